#pragma once
// The threads of the whole process, for a program's last steps. A stopped thread has returned from
// its work when QThread::wait() returns, but the system thread under it still runs its own exit a
// moment longer; a program that leaves main() then (or a leak check at exit that stops every thread)
// must wait for those exits.

namespace NS_ProcessThreads {

// How many threads the process has now (1 where the system cannot tell).
int count();

// Ends the idle threads of the toolkit's global thread pool, then waits until the calling thread is
// the process's only one, at most timeoutMs. A thread that lives on (the window system's event reader
// while the toolkit's application lives) ends the wait once the count has not changed for settleMs:
// the exits under way are through by then. Returns true when the calling thread is alone.
bool waitUntilAlone(int timeoutMs, int settleMs);

}  // namespace NS_ProcessThreads
