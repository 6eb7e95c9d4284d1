// The system's non-fatal assertion: a failed check prints
// ASSERT: "<expression>" in <file> (<line>) through the toolkit's warning output and goes on.
#pragma once

void tovraAssertFailed(const char* expression, const char* file, int line);

#define TOVRA_ASSERT(cond) ((cond) ? static_cast<void>(0) : tovraAssertFailed(#cond, __FILE__, __LINE__))
