// The task heap shared by the host and its plug-ins: strings, port lists and page lists handed
// across the interface come from here and are freed by the receiver.
#pragma once

#include <cstddef>

void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* block);
