// The native main event loop: timers, the queue, quitting and file sources.
#include "platform/carbon/CarbonEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What logTimer records and how it should act. A quitAfter of 0 means that it never quits the
// loop.
struct TimerLog {
  std::vector<Clock::time_point> fires;
  int quitAfter = 0;
  bool removeInside = false;
};

void logTimer(EventLoopTimerRef timer, void* userData)
{
  auto* log = static_cast<TimerLog*>(userData);
  // The time is taken before anything else, so that removing or quitting does not delay it.
  log->fires.push_back(Clock::now());
  if (log->removeInside)
    RemoveEventLoopTimer(timer);
  if (log->quitAfter && int(log->fires.size()) >= log->quitAfter)
    QuitApplicationEventLoop();
}

// Ends the run of whichever loop it fires in; the argument checks also use it as a valid callback.
void quitNow(EventLoopTimerRef, void*)
{
  QuitApplicationEventLoop();
}

// A safety net so that a faulty loop cannot hang the test.
struct Bound {
  EventLoopTimerRef timer = nullptr;
  // With an interval of 0 it fires once. It has to be set up before the run it guards, since that
  // run blocks.
  explicit Bound(double seconds) { InstallEventLoopTimer(GetMainEventLoop(), seconds, 0, &quitNow, nullptr, &timer); }
  // Takes the unfired timer out again, so that its quit cannot end the run of a later test.
  ~Bound() { RemoveEventLoopTimer(timer); }
};

}  // namespace

TEST(MainEventLoop, TimerFiresAfterItsDelayAndThenAtItsInterval)
{
  TimerLog log;
  log.quitAfter = 5;
  EventLoopTimerRef timer = nullptr;
  // Read before the install, so the lower bounds hold however long the install takes. The fifth
  // firing, k = 4, comes at least 20 + 4 * 5 = 40 ms after it.
  const auto start = Clock::now();
  ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0.02, 0.005, NewEventLoopTimerUPP(&logTimer), &log, &timer),
            noErr);
  Bound bound(30.0);
  RunApplicationEventLoop();
  ASSERT_EQ(log.fires.size(), 5u);
  // Never early: the k-th firing comes no sooner than the delay plus k intervals.
  for (std::size_t k = 0; k < log.fires.size(); ++k)
    EXPECT_GE(log.fires[k] - start, std::chrono::milliseconds(20) + k * std::chrono::milliseconds(5)) << k;
  EXPECT_EQ(RemoveEventLoopTimer(timer), noErr);
  EXPECT_EQ(RemoveEventLoopTimer(timer), paramErr) << "a removed timer is gone";
}

TEST(MainEventLoop, TimerWithoutIntervalFiresOnceAndCanBeRearmed)
{
  TimerLog log;
  EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.0, &logTimer, &log, &timer);
  // quitAfter is 0 here, so nothing quits the loop and the run ends by its timeout.
  EXPECT_EQ(RunCurrentEventLoop(0.03), eventLoopTimedOutErr);
  EXPECT_EQ(log.fires.size(), 1u);
  // A timer without interval stays installed after firing, so the same reference can be given a
  // new time.
  SetEventLoopTimerNextFireTime(timer, 0.0);
  RunCurrentEventLoop(0.01);
  EXPECT_EQ(log.fires.size(), 2u);
  RemoveEventLoopTimer(timer);
}

TEST(MainEventLoop, TimerCanRemoveItselfInsideItsCallback)
{
  TimerLog log;
  log.removeInside = true;
  EventLoopTimerRef timer = nullptr;
  // Compared relative to this count, so timers that already sit in the shared main loop do not
  // matter.
  const UInt32 before = CountEventLoopTimers(GetMainEventLoop());
  InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.001, &logTimer, &log, &timer);
  EXPECT_EQ(CountEventLoopTimers(GetMainEventLoop()), before + 1);
  RunCurrentEventLoop(0.02);
  // At an interval of 1 ms a run of 20 ms would leave room for many firings; a single one shows
  // that the removal stopped the repeats.
  EXPECT_EQ(log.fires.size(), 1u);
  EXPECT_EQ(CountEventLoopTimers(GetMainEventLoop()), before);
}

TEST(MainEventLoop, QuitFromAnotherThreadEndsTheRun)
{
  Bound bound(30.0);
  // Empty until the timer's callback assigns a running thread to it; it must be joined before it
  // is destroyed.
  std::thread other;
  EventLoopTimerRef starter = nullptr;
  // The thread is started from a callback so that its quit comes while the run is already under
  // way.
  InstallEventLoopTimer(
      GetMainEventLoop(), 0.0, 0.0,
      [](EventLoopTimerRef, void* ud) {
        *static_cast<std::thread*>(ud) = std::thread([] { QuitApplicationEventLoop(); });
      },
      &other, &starter);
  const auto start = Clock::now();
  EXPECT_EQ(RunCurrentEventLoop(kEventDurationForever), eventLoopQuitErr);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(25)) << "ended by the quit, not the bound";
  other.join();
  RemoveEventLoopTimer(starter);
}

TEST(MainEventLoop, RunWithATimeoutReturnsWhenTheTimeIsUp)
{
  const auto start = Clock::now();
  EXPECT_EQ(RunCurrentEventLoop(0.01), eventLoopTimedOutErr);
  // The run may last longer than its timeout but never less.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(10));
  EXPECT_EQ(RunCurrentEventLoop(kEventDurationNoWait), eventLoopTimedOutErr);
}

TEST(MainEventLoop, RunOrServeFromASecondThreadWhileTheLoopRunsIsRefused)
{
  // Both start as noErr, so the checks pass only if the calls from the second thread really return
  // an error.
  struct FromOther {
    OSStatus run = noErr;
    OSStatus serve = noErr;
  } fromOther;
  EventLoopTimerRef probe = nullptr;
  InstallEventLoopTimer(
      GetMainEventLoop(), 0.0, 0.0,
      [](EventLoopTimerRef, void* ud) {
        auto* other = static_cast<FromOther*>(ud);
        // Joining inside the callback keeps the run active during both calls and makes their
        // results visible here. The loop's thread is blocked meanwhile, so a call that waited for
        // it would hang the test.
        std::thread([other] {
          other->run = RunCurrentEventLoop(0.0);
          other->serve = ServeMainEventLoopOnce();
        }).join();
        QuitApplicationEventLoop();
      },
      &fromOther, &probe);
  Bound bound(30.0);
  RunApplicationEventLoop();
  EXPECT_EQ(fromOther.run, paramErr);
  EXPECT_EQ(fromOther.serve, paramErr);
  RemoveEventLoopTimer(probe);
}

namespace {
// Filled by the handler during the run; the posting thread never touches it.
std::vector<UInt32> g_kinds;
OSStatus recordKind(EventHandlerCallRef, EventRef event, void*)
{
  g_kinds.push_back(GetEventKind(event));
  // Kind 99 is posted last and marks the end. It is recorded before the quit, so it appears in the
  // list too.
  if (GetEventKind(event) == 99)
    QuitApplicationEventLoop();
  return noErr;
}
}  // namespace

TEST(MainEventLoop, PostedEventsReachTheApplicationHandlersInOrderOnTheLoopThread)
{
  g_kinds.clear();
  const EventTypeSpec spec = {kEventClassCommand, kEventKindWildcard};
  EventHandlerRef handler = nullptr;
  InstallApplicationEventHandler(&recordKind, 1, &spec, nullptr, &handler);
  std::thread poster([] {
    for (UInt32 kind : {1u, 2u, 3u, 99u}) {
      EventRef event = nullptr;
      CreateEvent(kEventClassCommand, kind, &event);
      PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
      ReleaseEvent(event);  // the queue holds its own reference
    }
  });
  // All four events are queued before the run starts, so the expected order does not depend on
  // thread timing.
  poster.join();
  EXPECT_TRUE(g_kinds.empty()) << "nothing runs before the loop does";
  Bound bound(30.0);
  RunApplicationEventLoop();
  EXPECT_EQ(g_kinds, (std::vector<UInt32>{1, 2, 3, 99}));
  RemoveEventHandler(handler);
}

namespace {
struct SourceLog {
  int calls = 0;
  char byte = 0;
};
void readSource(EventLoopSourceRef, int fd, short, void* ud)
{
  auto* log = static_cast<SourceLog*>(ud);
  ++log->calls;
  // Reading the byte empties the pipe, so the descriptor is no longer ready and the callback is
  // not called again.
  if (::read(fd, &log->byte, 1) == 1)
    QuitApplicationEventLoop();
}
}  // namespace

TEST(MainEventLoop, FileSourceIsServedWhenItsDescriptorIsReady)
{
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  SourceLog log;
  EventLoopSourceRef source = nullptr;
  ASSERT_EQ(InstallEventLoopFileSource(GetMainEventLoop(), fds[0], POLLIN, &readSource, &log, &source), noErr);
  // The pipe is still empty, so the run times out without calling the source.
  EXPECT_EQ(RunCurrentEventLoop(0.01), eventLoopTimedOutErr);
  EXPECT_EQ(log.calls, 0);
  std::thread writer([&] { ASSERT_EQ(::write(fds[1], "x", 1), 1); });
  writer.join();
  Bound bound(30.0);
  RunApplicationEventLoop();
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(log.byte, 'x');
  // The source goes before its descriptor is closed, so the loop is not left watching a closed
  // one.
  EXPECT_EQ(RemoveEventLoopFileSource(source), noErr);
  close(fds[0]);
  close(fds[1]);
}

TEST(MainEventLoop, BadArgumentsAreRefused)
{
  EventLoopTimerRef timer = nullptr;
  // Each call here has one bad argument among usable ones: a null loop, callback, timer or event,
  // or a descriptor of -1.
  EXPECT_EQ(InstallEventLoopTimer(nullptr, 0, 0.001, &quitNow, nullptr, &timer), paramErr);
  EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0, 0.001, nullptr, nullptr, &timer), paramErr);
  EXPECT_EQ(RemoveEventLoopTimer(nullptr), paramErr);
  EXPECT_EQ(QuitEventLoop(nullptr), paramErr);
  EXPECT_EQ(PostEventToQueue(GetMainEventQueue(), nullptr, kEventPriorityStandard), paramErr);
  EventLoopSourceRef source = nullptr;
  EXPECT_EQ(InstallEventLoopFileSource(GetMainEventLoop(), -1, POLLIN, &readSource, nullptr, &source), paramErr);
}

namespace {
// Counts what one round of serving ran; inside holds the last answer that the nested loop got.
struct ServeLog {
  int timerFires = 0;
  int events = 0;
  SourceLog source;
  OSStatus inside = noErr;
};
void countFire(EventLoopTimerRef, void* ud)
{
  ++static_cast<ServeLog*>(ud)->timerFires;
}
OSStatus countEvent(EventHandlerCallRef, EventRef, void* ud)
{
  ++static_cast<ServeLog*>(ud)->events;
  return noErr;
}
// Like readSource but without the quit, which would change what serving returns. The byte must
// still be read, or the next round would find the descriptor ready again.
void readOnly(EventLoopSourceRef, int fd, short, void* ud)
{
  auto* log = static_cast<SourceLog*>(ud);
  ++log->calls;
  [[maybe_unused]] const ssize_t n = ::read(fd, &log->byte, 1);
}
void postCommand(UInt32 kind)
{
  EventRef event = nullptr;
  CreateEvent(kEventClassCommand, kind, &event);
  PostEventToQueue(GetMainEventQueue(), event, kEventPriorityStandard);
  // Drops only the creator's reference; the queued event keeps the queue's own.
  ReleaseEvent(event);
}
}  // namespace

// What another event system's loop sees of the main loop while the main loop's own run waits under it.
TEST(MainEventLoop, ServingOnceRunsWhatIsDueAndReturnsWithoutWaiting)
{
  ServeLog log;
  EventLoopTimerRef due = nullptr;
  EventLoopTimerRef later = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.0, &countFire, &log, &due);
  // Not due for a long time: serving neither fires it nor waits for it.
  InstallEventLoopTimer(GetMainEventLoop(), 3600.0, 0.0, &countFire, &log, &later);
  const EventTypeSpec commands = {kEventClassCommand, kEventKindWildcard};
  EventHandlerRef handler = nullptr;
  InstallApplicationEventHandler(&countEvent, 1, &commands, &log, &handler);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EventLoopSourceRef source = nullptr;
  InstallEventLoopFileSource(GetMainEventLoop(), fds[0], POLLIN, &readOnly, &log.source, &source);
  ASSERT_EQ(::write(fds[1], "s", 1), 1);
  // Now a due timer, a readable pipe and a queued event are all waiting, and a single round has to
  // serve the three.
  postCommand(7);

  EXPECT_EQ(ServeMainEventLoopOnce(), noErr);
  EXPECT_EQ(log.timerFires, 1);
  EXPECT_EQ(log.events, 1);
  EXPECT_EQ(log.source.calls, 1);
  EXPECT_EQ(log.source.byte, 's');
  // Nothing left to do: a second round does nothing.
  EXPECT_EQ(ServeMainEventLoopOnce(), noErr);
  // The timer had no interval, the event has left the queue and the pipe is empty, so the counts
  // stay at 1.
  EXPECT_EQ(log.timerFires, 1);
  EXPECT_EQ(log.events, 1);
  EXPECT_EQ(log.source.calls, 1);

  RemoveEventLoopFileSource(source);
  close(fds[0]);
  close(fds[1]);
  RemoveEventHandler(handler);
  RemoveEventLoopTimer(due);
  RemoveEventLoopTimer(later);
}

TEST(MainEventLoop, AQuitSeenWhileServingStaysPendingForTheRun)
{
  // Needed for the endless run below, which would hang if the quit had been lost.
  Bound bound(30.0);
  // No run is active yet. Serving reports the quit without using it up; only a run does that.
  QuitApplicationEventLoop();
  EXPECT_EQ(ServeMainEventLoopOnce(), eventLoopQuitErr);
  EXPECT_EQ(ServeMainEventLoopOnce(), eventLoopQuitErr) << "still pending";
  EXPECT_EQ(RunCurrentEventLoop(kEventDurationForever), eventLoopQuitErr) << "the run ends on it at once";
  EXPECT_EQ(ServeMainEventLoopOnce(), noErr) << "the run took it";
}

TEST(MainEventLoop, ServingFromInsideATimerOfTheRunSeesTheQuitAndTheRunEndsOnIt)
{
  // As a modal window's loop does, inside a callback of the run: it serves the loop until a quit
  // comes, here from another timer that fires meanwhile.
  ServeLog log;
  EventLoopTimerRef other = nullptr;
  InstallEventLoopTimer(
      GetMainEventLoop(), 0.0, 0.001,
      [](EventLoopTimerRef, void* ud) {
        // Testing for exactly 3 asks for the quit once, even if the timer fires again. The join
        // makes sure that it has been asked for before the callback returns.
        if (++static_cast<ServeLog*>(ud)->timerFires == 3)
          std::thread([] { QuitApplicationEventLoop(); }).join();
      },
      &log, &other);
  EventLoopTimerRef nested = nullptr;
  // Without an interval this fires once, so the nested loop is entered a single time and the run
  // waits beneath it.
  InstallEventLoopTimer(
      GetMainEventLoop(), 0.0, 0.0,
      [](EventLoopTimerRef, void* ud) {
        auto* l = static_cast<ServeLog*>(ud);
        // Spins without waiting: each round returns at once, with noErr until the quit is seen.
        while ((l->inside = ServeMainEventLoopOnce()) == noErr) {
        }
      },
      &log, &nested);
  Bound bound(30.0);
  EXPECT_EQ(RunCurrentEventLoop(kEventDurationForever), eventLoopQuitErr);
  EXPECT_EQ(log.inside, eventLoopQuitErr);
  // The first firings may come from the run or from the nested loop, and more may follow the
  // third, so only a minimum is checked.
  EXPECT_GE(log.timerFires, 3);
  RemoveEventLoopTimer(other);
  RemoveEventLoopTimer(nested);
}
