// What a run of the host takes from the system, as measured of runs on a display with the device
// simulator, its session and the editor's page open, from start to quit: the file handles in
// /proc/<pid>/fd and the threads in /proc/<pid>/task at their highest (26 and 18 on a machine of
// 15 cores; 26 is also the smallest limit of open files under which a run still kept its session
// at quit), and what the host asks for: more than twice that, for the ports of a sequencer, the
// editor's dialogs and the toolkit's painting threads, which grow with the cores.
#pragma once

#include <sys/resource.h>

namespace HostNeeds {

constexpr rlim_t kFileHandlesTaken = 26;
constexpr rlim_t kThreadsTaken = 18;
constexpr rlim_t kFileHandles = 64;
constexpr rlim_t kThreads = 40;

static_assert(kFileHandles > 2 * kFileHandlesTaken && kThreads > 2 * kThreadsTaken);

}  // namespace HostNeeds
