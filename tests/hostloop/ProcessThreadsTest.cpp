// The wait for the process's other threads at a program's end. A sanitizer's runtime may keep a
// thread of its own, so the counts are taken against the process's threads before the test.
#include "platform/threads/ProcessThreads.h"
#include "platform/threads/ThreadSanitizer.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// How long a count that holds still ends a wait. On a loaded machine a thread's last steps may
// stand still for more than a second: where the test's thread can be alone the wait ends when it
// is, and the time is a generous bound. A thread sanitizer's runtime keeps a thread of its own,
// and every wait there runs the whole time out: it is kept short.
#ifdef TOVRA_THREAD_SANITIZER
constexpr int kSettleMs = 1000;
#else
constexpr int kSettleMs = 30000;
#endif
constexpr int kBoundMs = 60000;

int settledCount()
{
  NS_ProcessThreads::waitUntilAlone(kBoundMs, kSettleMs);
  return NS_ProcessThreads::count();
}

}  // namespace

TEST(ProcessThreads, ThreadsThatEndedAndThePoolsIdleOnesAreWaitedFor)
{
  const int before = settledCount();
  std::unique_ptr<QThread> thread(QThread::create([] {}));
  thread->start();
  std::atomic<bool> ran{false};
  QThreadPool::globalInstance()->start([&ran] { ran = true; });
  EXPECT_GE(NS_ProcessThreads::count(), before + 1);
  ASSERT_TRUE(thread->wait(10000));
  // The pool's thread stays idle for its expiry time: the wait ends it.
  NS_ProcessThreads::waitUntilAlone(kBoundMs, kSettleMs);
  EXPECT_TRUE(ran);
  EXPECT_EQ(NS_ProcessThreads::count(), before);
  EXPECT_EQ(NS_ProcessThreads::waitUntilAlone(kBoundMs, kSettleMs), before == 1);
}

TEST(ProcessThreads, AThreadThatLivesOnIsNotWaitedForPastTheSettlingTime)
{
  const int before = settledCount();
  std::atomic<bool> release{false};
  std::unique_ptr<QThread> thread(QThread::create([&release] {
    while (!release)
      QThread::yieldCurrentThread();
  }));
  thread->start();
  // Well before its bound of a minute, once the count has held for 50 ms.
  EXPECT_FALSE(NS_ProcessThreads::waitUntilAlone(60000, 50));
  EXPECT_EQ(NS_ProcessThreads::count(), before + 1);
  release = true;
  ASSERT_TRUE(thread->wait(10000));
  NS_ProcessThreads::waitUntilAlone(kBoundMs, kSettleMs);
  EXPECT_EQ(NS_ProcessThreads::count(), before);
}
