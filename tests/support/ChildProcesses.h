// Whether a test may start a program of its own. The thread sanitizer's runtime stops in the
// toolkit's start of a child process (the clone it makes), so a tree built with it starts none: its
// tests leave out what a child program would show, and say so.
#pragma once

#include "platform/threads/ThreadSanitizer.h"

#ifdef TOVRA_THREAD_SANITIZER
constexpr bool kChildProcessesStart = false;
#else
constexpr bool kChildProcessesStart = true;
#endif
