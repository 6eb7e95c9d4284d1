/*
 * Blocks the main loop from inside one of its own timer callbacks, which gives the quit watchdog a
 * stuck or slow main thread to judge. holdForATest() stores the environment's choice before
 * installing the timer, and the callback reads it back through hold(). The loop must outlive the
 * timer, which keeps its address.
 */
#include "THostLoopHold.h"

#include "THostLoop.h"
#include "THostQuitWatchdog.h"

#include <QByteArray>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

long long clockNs(clockid_t clock)
{
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs this thread for that much of its own processor time.
void runFor(long long ns)
{
  const long long until = clockNs(CLOCK_THREAD_CPUTIME_ID) + ns;
  while (clockNs(CLOCK_THREAD_CPUTIME_ID) < until) {
  }
}

// Short spells of work with rests between them, until twice the answer bound after the quit signal.
void slowUntilAfterTheQuit(const THostLoop& loop)
{
  constexpr long long kSpellNs = 2000000;
  constexpr timespec kRest{0, 50000000};
  // With the default answer bound of 5000 ms this is 10 s; spells of 2 ms in about every 52 use
  // some 0.4 s of processor time, so the watchdog sees progress and none of its bounds is reached.
  const long long afterNs = 2LL * THostQuitWatchdog::boundsFromEnvironment().answerMs * 1000000LL;
  long long quitAtNs = 0;
  for (;;) {
    runFor(kSpellNs);
    ::nanosleep(&kRest, nullptr);
    if (!loop.endedBySignal())
      continue;
    const long long now = clockNs(CLOCK_MONOTONIC);
    if (quitAtNs == 0)
      quitAtNs = now;
    else if (now - quitAtNs >= afterNs)
      break;
  }
  std::fprintf(stderr, "tovra4k-host: the main loop goes on\n");
}

QByteArray& hold()
{
  static QByteArray how;
  return how;
}

void holdTheLoop(EventLoopTimerRef, void* loop)
{
  std::fprintf(stderr, "tovra4k-host: the main loop is held\n");
  if (hold() == "slow") {
    slowUntilAfterTheQuit(*static_cast<const THostLoop*>(loop));
    return;
  }
  if (hold() == "busy")
    for (;;)
      runFor(1000000000LL);
  // pause() returns after each handled signal, so a quit signal alone would otherwise end the
  // hold.
  for (;;)
    ::pause();
}

}  // namespace

namespace NS_HostLoopHold {

void holdForATest(THostLoop& loop)
{
  hold() = qgetenv("TOVRA4K_HOST_TEST_HOLD_LOOP");
  if (hold().isEmpty())
    return;
  static EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.0, &holdTheLoop, &loop, &timer);
}

}  // namespace NS_HostLoopHold
