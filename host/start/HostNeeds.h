// What a run of the host takes from the system, as measured of runs on a display with the device
// simulator, its session and the editor's page open, from start to quit, and what the start check
// asks for: twice that, for the ports of a sequencer, the editor's dialogs and the toolkit's
// painting threads, which grow with the cores.
//   file handles: in /proc/<pid>/fd at their highest, the three of the terminal included (30 of the
//     optimised build on a display, 26 of the sanitizers' build, 25 off screen);
//   threads: in /proc/<pid>/task at their highest (21 of the optimised build on a display, 17 of
//     the sanitizers' build, on a machine of 15 cores);
//   stack: the smallest limit of the stack (ulimit -s) under which a run still opened its page and
//     kept its session at quit (128 KB for the sanitizers' build, which overflowed at 96 KB; 96 KB for
//     the optimised one, which overflowed at 64 KB); each thread's stack is as large as the limit;
//   address space: VmPeak of /proc/<pid>/status of a run of the optimised build on a display (1627
//     MB at most; the threads' stacks and the allocator's arenas are most of it; a build with the
//     address sanitizer takes no limit of it at all);
//   processor time: user and system time of a run from start to quit, its page open and its session
//     saved (0.34 s of the sanitizers' build off screen, 0.6 s on a virtual display; 2 s taken, for
//     a page at work with the device).
#pragma once

#include <sys/resource.h>

namespace HostNeeds {

constexpr rlim_t kFileHandlesTaken = 30;
constexpr rlim_t kThreadsTaken = 21;
constexpr rlim_t kStackTakenKiB = 128;
constexpr rlim_t kAddressSpaceTakenMiB = 1627;
constexpr rlim_t kCpuSecondsTaken = 2;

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

// Processor time the run must still have when it starts; the quit that a CPU-time limit asks for
// (SIGXCPU) has as much before the hard limit ends the process.
constexpr rlim_t cpuSeconds()
{
  return kMargin * kCpuSecondsTaken;
}

// How long a display or the plug-in's module may take to answer at start.
constexpr int kAnswerBoundMs = 10000;

}  // namespace HostNeeds
