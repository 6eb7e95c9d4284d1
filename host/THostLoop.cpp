#include "THostLoop.h"

#include "platform/carbon/NativeWindow.h"

#include <csignal>
#include <cstdio>

volatile std::sig_atomic_t THostLoop::s_signalled = 0;
std::atomic<void (*)(int)> THostLoop::s_notice{nullptr};

THostLoop::THostLoop()
{
  s_signalled = 0;
  // The loop exists before a signal can ask it to quit.
  GetMainEventLoop();

  handleQuitSignals(&THostLoop::onSignal);
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // A handler, not SIG_IGN: the programs the host starts (the desktop's viewer) get the default
  // back when they are executed.
  action.sa_handler = &THostLoop::onWriteFailure;
  for (const int signalNumber : kWriteFailureSignals)
    sigaction(signalNumber, &action, nullptr);
  action.sa_handler = &THostLoop::onIgnored;
  for (const int signalNumber : kIgnoredSignals)
    sigaction(signalNumber, &action, nullptr);

  m_closeUPP = NewEventHandlerUPP(&THostLoop::onWindowClose);
  const EventTypeSpec closing = {kEventClassWindow, kEventWindowClose};
  InstallApplicationEventHandler(m_closeUPP, 1, &closing, this, &m_closeHandler);
}

THostLoop::~THostLoop()
{
  if (m_closeHandler)
    RemoveEventHandler(m_closeHandler);
  DisposeEventHandlerUPP(m_closeUPP);

  handleQuitSignals(SIG_DFL);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : kWriteFailureSignals)
    sigaction(signalNumber, &action, nullptr);
  for (const int signalNumber : kIgnoredSignals)
    sigaction(signalNumber, &action, nullptr);
}

void THostLoop::handleQuitSignals(void (*handler)(int))
{
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signalNumber : kQuitSignals)
    sigaction(signalNumber, &action, nullptr);
  // Those the C library keeps for its threads come before SIGRTMIN, and are left to it.
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
    sigaction(signalNumber, &action, nullptr);
}

int THostLoop::run()
{
  RunApplicationEventLoop();
  // The host window's connection broke: the way out is that of a close (the editor's windows are
  // the toolkit's, on a connection of its own), but the run failed: it says so and ends with 1.
  if (NativeWindowDisplayLost()) {
    std::fprintf(stderr, "tovra4k-host: the connection to the display broke and took the host window with it\n");
    return 1;
  }
  return 0;
}

bool THostLoop::endedBySignal() const
{
  return s_signalled != 0;
}

void THostLoop::holdQuit(bool windowShown)
{
  if (endedBySignal() || !windowShown)
    requestQuit();
}

void THostLoop::requestQuit()
{
  QuitApplicationEventLoop();
}

void THostLoop::postWindowClosed(void* window)
{
  EventRef event = nullptr;
  if (CreateEvent(kEventClassWindow, kEventWindowClose, &event) != noErr)
    return;
  SetEventUserData(event, window);
  PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
  ReleaseEvent(event);
}

void THostLoop::setSignalNotice(void (*notice)(int))
{
  s_notice = notice;
}

void THostLoop::onSignal(int signalNumber)
{
  // Async-signal-safe: stores, a write to the loop's wake-up descriptor and the notice's own.
  s_signalled = 1;
  QuitApplicationEventLoop();
  if (void (*notice)(int) = s_notice.load())
    notice(signalNumber);
}

void THostLoop::onWriteFailure(int)
{
  // The write that raised it fails with EPIPE or EFBIG; a message to a terminal that is gone is
  // dropped, a save takes the way of a full disk.
}

void THostLoop::onIgnored(int) {}

OSStatus THostLoop::onWindowClose(EventHandlerCallRef, EventRef, void*)
{
  requestQuit();
  return noErr;
}
