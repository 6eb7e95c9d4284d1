// The wait for the process's other threads at a program's end. A sanitizer's runtime may keep a
// thread of its own, and a thread of an earlier test may still be on its way out, so each test
// follows the threads it starts by their own ids rather than by the process's count.
#include "platform/threads/ProcessThreads.h"
#include "platform/threads/ThreadSanitizer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <unistd.h>

namespace {

// How long a count that holds still ends a wait. A thread sanitizer's runtime keeps a thread of
// its own, and every wait there runs the whole time out: it is kept short there, and what the test
// holds the wait to is what it promises then.
#ifdef TOVRA_THREAD_SANITIZER
constexpr int kSettleMs = 1000;
constexpr bool kCanBeAlone = false;
#else
constexpr int kSettleMs = 30000;
constexpr bool kCanBeAlone = true;
#endif
constexpr int kBoundMs = 60000;

// Whether the thread of that id is still one of the process's (its exit not yet through).
bool lives(int tid)
{
  return QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(tid));
}

// Waits for the thread's exit to be through, within the generous bound.
bool exited(int tid)
{
  const QDeadlineTimer deadline(kBoundMs);
  while (lives(tid)) {
    if (deadline.hasExpired())
      return false;
    QThread::yieldCurrentThread();
  }
  return true;
}

// Waits until the id is set by the thread that reports it.
int reported(const std::atomic<int>& tid)
{
  const QDeadlineTimer deadline(kBoundMs);
  while (tid == 0 && !deadline.hasExpired())
    QThread::yieldCurrentThread();
  return tid;
}

// The global pool's idle threads stay until they are ended while it lives: the thread the pool
// keeps after its task would otherwise go by itself once its expiry time had passed.
class PoolThreadsNeverExpire {
public:
  PoolThreadsNeverExpire() : m_expiry(QThreadPool::globalInstance()->expiryTimeout())
  {
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
  }
  ~PoolThreadsNeverExpire() { QThreadPool::globalInstance()->setExpiryTimeout(m_expiry); }
  PoolThreadsNeverExpire(const PoolThreadsNeverExpire&) = delete;
  PoolThreadsNeverExpire& operator=(const PoolThreadsNeverExpire&) = delete;

private:
  const int m_expiry;
};

}  // namespace

TEST(ProcessThreads, ThreadsThatEndedAndThePoolsIdleOnesAreWaitedFor)
{
  const PoolThreadsNeverExpire neverExpire;
  std::atomic<int> threadTid{0};
  std::atomic<int> poolTid{0};
  std::unique_ptr<QThread> thread(QThread::create([&threadTid] { threadTid = int(::gettid()); }));
  thread->start();
  QThreadPool::globalInstance()->start([&poolTid] { poolTid = int(::gettid()); });
  ASSERT_TRUE(thread->wait(kBoundMs));
  ASSERT_NE(reported(poolTid), 0) << "the pool's task ran";
  ASSERT_NE(threadTid, 0);
  EXPECT_TRUE(lives(poolTid)) << "the pool keeps its thread idle";
  const bool alone = NS_ProcessThreads::waitUntilAlone(kBoundMs, kSettleMs);
  EXPECT_EQ(alone, kCanBeAlone);
  if (alone) {
    // The wait ended when the exits of both were through, and of every other thread.
    EXPECT_FALSE(lives(threadTid));
    EXPECT_FALSE(lives(poolTid));
    EXPECT_EQ(NS_ProcessThreads::count(), 1);
  }
  // The pool's idle thread, which would never go by itself here, was ended by the wait.
  EXPECT_TRUE(exited(poolTid));
  EXPECT_TRUE(exited(threadTid));
  EXPECT_EQ(NS_ProcessThreads::waitUntilAlone(kBoundMs, kSettleMs), kCanBeAlone);
}

TEST(ProcessThreads, AThreadThatLivesOnIsNotWaitedForPastTheSettlingTime)
{
  std::atomic<bool> release{false};
  std::atomic<int> tid{0};
  std::unique_ptr<QThread> thread(QThread::create([&release, &tid] {
    tid = int(::gettid());
    while (!release)
      QThread::yieldCurrentThread();
  }));
  thread->start();
  ASSERT_NE(reported(tid), 0);
  // Well before its bound of a minute, once the count has held for 50 ms.
  EXPECT_FALSE(NS_ProcessThreads::waitUntilAlone(60000, 50));
  EXPECT_TRUE(lives(tid));
  release = true;
  ASSERT_TRUE(thread->wait(kBoundMs));
  EXPECT_TRUE(exited(tid));
}
