#pragma once
// The threads of the whole process, for a program's last steps. A stopped thread has returned from
// its work when QThread::wait() returns, but the system thread under it still runs its own exit a
// moment longer; a program that leaves main() then (or a leak check at exit that stops every thread)
// must wait for those exits.

namespace NS_ProcessThreads {

// How many threads the process has now (1 where the system cannot tell).
int count();

// Ends the idle threads of the toolkit's global thread pool and waits, at most timeoutMs, until the
// calling thread is the process's only one. Returns true when it is.
bool waitUntilAlone(int timeoutMs);

}  // namespace NS_ProcessThreads
