// The host's guard that a quit asked for by signal always ends the process. The signal handler only
// marks the quit (notice()); a thread of the watchdog's own then gives the main loop a few seconds
// to answer it (a quit asked for during the start, the start's longer bound) and the rest of the
// quit a longer bound. When the main thread does not get through in
// time (a toolkit wait that never returns, a thread the system refused), or when a second signal
// comes, the watchdog takes the run's last steps that need no other thread (letting the session's
// lock go), says in a sentence why the host ends and what is lost, and ends the process with 1.
#pragma once

#include <QString>

#include <functional>
#include <thread>

class THostQuitWatchdog {
public:
  // The bounds in milliseconds: for the main loop to answer a signalled quit, then for the rest of
  // the quit (the session saved, the editor let go).
  struct Bounds {
    int answerMs = 5000;
    int quitMs = 60000;
  };
  // What the run loses when it ends this way, said at the end ("the session of this run is not
  // saved"), after the steps it can still take on its own thread.
  using LastSteps = std::function<QString()>;

  explicit THostQuitWatchdog(Bounds bounds);
  ~THostQuitWatchdog();
  THostQuitWatchdog(const THostQuitWatchdog&) = delete;
  THostQuitWatchdog& operator=(const THostQuitWatchdog&) = delete;

  // The bounds of the environment's TOVRA4K_HOST_QUIT_BOUND_MS (the answer bound; the quit bound
  // twelve times it), else the plain ones.
  static Bounds boundsFromEnvironment();

  void setLastSteps(LastSteps steps);
  // The main loop starts to run: a quit asked for during the start (which has the longer bound)
  // must be answered within the short one from now.
  void loopStarts();
  // The main loop has answered the quit: the rest of the quit has the longer bound.
  void answered();
  // Async-signal-safe: a SIGINT or SIGTERM came.
  static void notice(int signalNumber);

private:
  void watch();
  [[noreturn]] void end(const char* why);

  const Bounds m_bounds;
  std::thread m_thread;
};
