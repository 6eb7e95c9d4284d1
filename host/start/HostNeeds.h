// What a run of the host takes from the system, as measured of runs on a display with the device
// simulator, its session and the editor's windows open (the file handles in /proc/<pid>/fd and the
// threads in /proc/<pid>/task, at their highest from start to quit), and the margin kept above it.
#pragma once

#include <sys/resource.h>

namespace HostNeeds {

constexpr rlim_t kFileHandlesTaken = 0;
constexpr rlim_t kThreadsTaken = 0;
// Twice what a run takes: a session saved at quit, a port opened, a dialog's threads.
constexpr rlim_t kFileHandles = 2 * kFileHandlesTaken;
constexpr rlim_t kThreads = 2 * kThreadsTaken;

}  // namespace HostNeeds
