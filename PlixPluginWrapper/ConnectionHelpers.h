// Connecting a sink to a connection point of a host object.
#pragma once

#include "platform/com/ComBase.h"

// 1 when the sink was advised to the source's point for the identifier (cookie filled), else 0.
// Without keepSinkReference the reference the point took on the sink is given back at once.
int ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepSinkReference, ULONG* cookie);
// 1 when the cookie was unadvised, else 0; the sink's references are as they were on failure.
int ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepSinkReference, ULONG cookie);
