// The host's guard that a quit asked for by signal always ends the process. The signal handler marks
// the quit and quits the main loop (THostLoop); it tells the watchdog (notice()), whose thread of
// its own says that the host quits, then watches the main thread get through: the main loop to
// answer within a few seconds (a quit asked for during the start, the start's longer bound), the
// rest of the quit within a longer bound. One request is one quit: the signals that come before the
// host has said so, or within a second of the first (a terminal's kill that reaches the host and
// its process group, a logout's SIGTERM and SIGHUP), count as one.
// The main thread is judged by whether it still makes progress, read from its own processor clock,
// not by the time on the wall: on a busy machine it runs slowly but runs, and gets through. It is
// stuck when it has not run at all for the phase's bound (a toolkit wait that never returns, a
// thread the system refused), or when it has run for the bound's length of its own processor time
// without getting through (a loop that never ends); twelve times the bound on the wall ends even a
// thread that runs now and then without getting anywhere. Then, or when a second signal comes later,
// the watchdog takes the run's last steps that need no other thread (letting the session's lock go),
// says in a sentence why the host ends and what is lost, and ends the process with 1.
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
  // the quit (the session saved, the editor let go), each of standing still and of processor time.
  struct Bounds {
    int answerMs = 5000;
    int quitMs = 60000;
  };
  // How often the watchdog reads the main thread's processor clock while a quit is under way.
  static constexpr int kProgressLookMs = 100;
  // A phase's bound on the wall, in bounds: for a thread that runs now and then and never gets through.
  static constexpr int kWallBounds = 12;
  // Signals closer than this to the first one are the same request.
  static constexpr int kSameRequestMs = 1000;
  // How long the end of the main loop waits for the watchdog's sentence that the host quits.
  static constexpr int kSaidBoundMs = 2000;
  // What the run loses when it ends this way, said at the end ("the session of this run is not
  // saved"), after the steps it can still take on its own thread.
  using LastSteps = std::function<QString()>;

  // On the main thread, the one whose progress is watched.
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
  [[noreturn]] void end(const QString& why);

  const Bounds m_bounds;
  pthread_t m_thread{};
  bool m_watching = false;  // the thread could be started (where it could not, the start check refuses the run)
};
