// The host program's loop ends cleanly on SIGINT, SIGTERM or a window-close event.
#include "THostLoop.h"

#include <gtest/gtest.h>

#include <csignal>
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
bool runEndsBy(EventLoopTimerProcPtr trigger, void* userData)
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
    return !timedOut;
}
} // namespace

TEST(HostLoop, SignalsEndTheLoop)
{
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        EXPECT_TRUE(runEndsBy(&signalFromLoop, &sig));
        EXPECT_TRUE(runEndsBy(&signalFromAnotherThread, &sig));
    }
}

TEST(HostLoop, WindowCloseEndsTheLoop)
{
    EXPECT_TRUE(runEndsBy(&closeWindow, nullptr));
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
