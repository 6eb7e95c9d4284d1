// What a run of the host takes from the system, as measured of runs on a display with the device
// simulator, its session and the editor's page open, from start to quit, and what the start check
// asks for: twice that, for the ports of a sequencer, the editor's dialogs and the toolkit's
// painting threads, which grow with the cores.
//   file handles: in /proc/<pid>/fd at their highest, the three of the terminal included (26 on a
//     display, 20 off screen);
//   threads: in /proc/<pid>/task at their highest (17 and 18 on a machine of 15 cores);
//   stack: the smallest limit of the stack (ulimit -s) under which a run of the sanitizers' build
//     still opened its page and kept its session at quit (128 KB; at 96 KB it overflowed); each
//     thread's stack is as large as the limit;
//   address space: VmPeak of /proc/<pid>/status of a run of the optimised build (the threads'
//     stacks and the allocator's arenas are most of it; a build with the address sanitizer takes no
//     limit of it at all).
#pragma once

#include <sys/resource.h>

namespace HostNeeds {

constexpr rlim_t kFileHandlesTaken = 26;
constexpr rlim_t kThreadsTaken = 18;
constexpr rlim_t kStackTakenKiB = 128;
constexpr rlim_t kAddressSpaceTakenMiB = 1200;

constexpr rlim_t kMargin = 2;

// Open files this run must still be able to open, beyond those open when it starts.
constexpr rlim_t fileHandles()
{
  return kMargin * kFileHandlesTaken;
}
// Threads the user must still be able to start.
constexpr rlim_t threads()
{
  return kMargin * kThreadsTaken;
}
constexpr rlim_t stackKiB()
{
  return kMargin * kStackTakenKiB;
}
// Address space still free for the run.
constexpr rlim_t addressSpaceMiB()
{
  return kMargin * kAddressSpaceTakenMiB;
}

// How long a display or the plug-in's module may take to answer at start.
constexpr int kAnswerBoundMs = 10000;

}  // namespace HostNeeds
