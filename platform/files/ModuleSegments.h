// How far into its file a module's loaded segments reach: the system maps each loadable segment
// (a program header of type PT_LOAD) from its offset for its file size, and a module cut short
// inside that part is mapped past its end, which the first touch of those pages ends with SIGBUS.
#pragma once

#include <QtGlobal>

namespace ModuleSegments {

// The end of the furthest loaded segment, in bytes from the start of the module open at the
// handle; -1 when it is no 64-bit module of this machine's byte order or its headers are cut short
// or out of bounds (the load says what it is).
qint64 loadedEnd(int handle);

}  // namespace ModuleSegments
