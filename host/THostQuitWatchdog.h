// The host's guard that a quit asked for by signal always ends the process. The signal handler marks
// the quit and quits the main loop (THostLoop); it tells the watchdog (notice()), whose thread of
// its own says that the host quits, then gives the main loop a few seconds to answer (a quit asked
// for during the start, the start's longer bound) and the rest of the quit a longer bound. One
// request is one quit: the signals that come before the host has said so, or within a second of
// the first (a terminal's kill that reaches the host and its process group, a logout's SIGTERM and
// SIGHUP), count as one. When the main thread does not get through in time (a toolkit wait that
// never returns, a thread the system refused), or when a second signal comes later, the watchdog
// takes the run's last steps that need no other thread (letting the session's lock go), says in a
// sentence why the host ends and what is lost, and ends the process with 1.
#pragma once

#include <QString>

#include <functional>

#include <pthread.h>

class THostQuitWatchdog {
public:
  // Where the run is, each with its bound for a quit asked for by signal.
  enum class Phase {
    Starting,  // the start is under way: the quit bound
    Running,  // the main loop runs and is to answer within the answer bound
    Quitting,  // the loop answered; the rest of the quit has the quit bound
    Over,  // the run is over: the watchdog's thread returns
  };

  // The bounds in milliseconds: for the main loop to answer a signalled quit, then for the rest of
  // the quit (the session saved, the editor let go).
  struct Bounds {
    int answerMs = 5000;
    int quitMs = 60000;
  };
  // Signals closer than this to the first one are the same request.
  static constexpr int kSameRequestMs = 1000;
  // How long the end of the main loop waits for the watchdog's sentence that the host quits.
  static constexpr int kSaidBoundMs = 2000;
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
  // The main loop has answered the quit: the rest of the quit has the longer bound. After a quit
  // signal, returns once the host has said that it quits (within kSaidBoundMs), so that what the
  // host says next comes after it.
  void answered();
  // Async-signal-safe: a quit signal came.
  static void notice(int signalNumber);

private:
  static void* watchOn(void* self);
  void watch();
  void sayQuitting() const;
  int boundOf(Phase phase) const;
  static const char* lateWhy(Phase phase);
  [[noreturn]] void end(const char* why, int boundMs);

  const Bounds m_bounds;
  pthread_t m_thread{};
  bool m_watching = false;  // the thread could be started (where it could not, the start check refuses the run)
};
