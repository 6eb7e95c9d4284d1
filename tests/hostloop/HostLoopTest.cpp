// The host program's loop ends cleanly on SIGINT, SIGTERM or a window-close event.
#include "THostLoop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>

namespace {
void signalFromLoop(EventLoopTimerRef, void* userData)
{
  std::raise(*static_cast<int*>(userData));
}
void signalFromAnotherThread(EventLoopTimerRef, void* userData)
{
  const int sig = *static_cast<int*>(userData);
  std::thread([sig] { kill(getpid(), sig); }).detach();
}
void closeWindow(EventLoopTimerRef, void*)
{
  THostLoop::postWindowClosed();
}
void giveUp(EventLoopTimerRef, void* userData)
{
  *static_cast<bool*>(userData) = true;
  THostLoop::requestQuit();
}

// Runs the host's loop with `trigger` firing once it runs; true when the loop ended before the bound.
bool runEndsBy(EventLoopTimerProcPtr trigger, void* userData, bool* bySignal = nullptr)
{
  THostLoop loop;
  bool timedOut = false;
  EventLoopTimerRef t = nullptr;
  EventLoopTimerRef bound = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.0, trigger, userData, &t);
  InstallEventLoopTimer(GetMainEventLoop(), 30.0, 0.0, &giveUp, &timedOut, &bound);
  EXPECT_EQ(loop.run(), 0);
  RemoveEventLoopTimer(t);
  RemoveEventLoopTimer(bound);
  if (bySignal)
    *bySignal = loop.endedBySignal();
  return !timedOut;
}
}  // namespace

TEST(HostLoop, SignalsEndTheLoop)
{
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    bool bySignal = false;
    EXPECT_TRUE(runEndsBy(&signalFromLoop, &sig, &bySignal));
    EXPECT_TRUE(bySignal);
    bySignal = false;
    EXPECT_TRUE(runEndsBy(&signalFromAnotherThread, &sig, &bySignal));
    EXPECT_TRUE(bySignal);
  }
}

TEST(HostLoop, WindowCloseEndsTheLoop)
{
  bool bySignal = true;
  EXPECT_TRUE(runEndsBy(&closeWindow, nullptr, &bySignal));
  EXPECT_FALSE(bySignal) << "the user's own quit";
}

// After a quit by signal, or with the host's window gone from the display, the quit is held for the
// host's way out: a loop run then ends at once. A quit by the window's close with the window shown
// is not.
TEST(HostLoop, AQuitBySignalOrWithoutTheWindowIsHeldForTheWayOut)
{
  for (const bool bySignal : {true, false})
    for (const bool windowShown : {true, false}) {
      SCOPED_TRACE(std::string(bySignal ? "by signal" : "by the window's close") +
                   (windowShown ? ", the window shown" : ", the window gone"));
      THostLoop loop;
      EventLoopTimerRef t = nullptr;
      int sig = SIGTERM;
      if (bySignal)
        InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.0, &signalFromAnotherThread, &sig, &t);
      else
        InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.0, &closeWindow, nullptr, &t);
      loop.run();
      RemoveEventLoopTimer(t);
      loop.holdQuit(windowShown);
      EXPECT_EQ(RunCurrentEventLoop(kEventDurationNoWait),
                bySignal || !windowShown ? eventLoopQuitErr : eventLoopTimedOutErr);
    }
}

TEST(HostLoop, SignalsGetTheirDefaultActionBackAfterTheLoop)
{
  {
    THostLoop loop;
  }
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  EXPECT_EQ(current.sa_handler, SIG_DFL);
}
