// The host program's main loop driver: runs the native main event loop until a quit is asked for,
// by a signal (each one whose default would end the process, below) or by a
// window-close event (the host window's close box, File > Quit, and the window gone from the
// display: destroyed by another program or lost with the display's connection). While it lives a
// write to a reader that has gone (SIGPIPE) or past the limit of the file size (SIGXFSZ) fails as
// a write to a full disk does, and the process goes on; the programs it starts get both signals'
// default back.
#pragma once

#include "platform/carbon/CarbonEvents.h"

#include <atomic>
#include <csignal>

class THostLoop {
public:
  THostLoop();
  ~THostLoop();
  THostLoop(const THostLoop&) = delete;
  THostLoop& operator=(const THostLoop&) = delete;

  // Runs the main loop until asked to quit; returns the process's exit code: 0, or 1 when the
  // connection to the display broke.
  int run();
  // The signals that ask the host to quit, as SIGTERM does: its session is saved. They are every
  // signal whose default ends the process and that a user or the system sends (Ctrl-C, Ctrl-\, a
  // closed terminal, a CPU-time limit reached, a power failure's warning, the timers' signals), and
  // each real-time signal; the faults of the process itself (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
  // SIGABRT, SIGTRAP, SIGSYS) and SIGKILL and SIGSTOP keep the system's way.
  static constexpr int kQuitSignals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                         SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPWR,  SIGSTKFLT};
  // The signals that ask nothing of a program that did not ask for them: ignored (a handler that
  // does nothing).
  static constexpr int kIgnoredSignals[] = {SIGIO};
  // The signals whose only use is to say that a write failed; the write's error says it too.
  static constexpr int kWriteFailureSignals[] = {SIGPIPE, SIGXFSZ};

  // Whether a quit signal has asked the loop to quit since it was made.
  bool endedBySignal() const;
  // After run(): a quit asked for by signal is asked for once more, so that it holds on the host's
  // way out: a window the editor opens then (the question whether to save a changed file) is
  // answered as Escape answers it, and the host ends without waiting for anyone. A quit by the
  // window's close or File > Quit leaves those questions to the user, over the host's window; with
  // that window gone (windowShown false: destroyed by another program, lost with the display's
  // connection) there is nothing to ask them over, and the quit holds as a signal's does.
  void holdQuit(bool windowShown);

  // Asks the loop to quit. Safe from any thread.
  static void requestQuit();
  // Who else hears of each quit signal, from the signal handler (async-signal-safe work
  // only): the quit's watchdog. None by default.
  static void setSignalNotice(void (*notice)(int signalNumber));

  // The hook by which a host window ends the program: posts the window-close event
  // (kEventClassWindow, kEventWindowClose) that the driver's handler answers with a quit.
  static void postWindowClosed(void* window = nullptr);

private:
  static void onSignal(int signalNumber);
  static void onWriteFailure(int signalNumber);
  static void onIgnored(int signalNumber);
  // Sets the handler of each quit signal, the real-time ones with them.
  static void handleQuitSignals(void (*handler)(int));
  static OSStatus onWindowClose(EventHandlerCallRef next, EventRef event, void* userData);

  static volatile std::sig_atomic_t s_signalled;
  static std::atomic<void (*)(int)> s_notice;

  EventHandlerUPP m_closeUPP = nullptr;
  EventHandlerRef m_closeHandler = nullptr;
};
