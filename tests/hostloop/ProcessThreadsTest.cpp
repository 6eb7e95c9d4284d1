// The wait for the process's other threads at a program's end.
#include "threads/ProcessThreads.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

TEST(ProcessThreads, ThreadsThatEndedAndThePoolsIdleOnesAreWaitedFor)
{
  ASSERT_TRUE(NS_ProcessThreads::waitUntilAlone(10000, 1000));
  EXPECT_EQ(NS_ProcessThreads::count(), 1);

  std::unique_ptr<QThread> thread(QThread::create([] {}));
  thread->start();
  std::atomic<bool> ran{false};
  QThreadPool::globalInstance()->start([&ran] { ran = true; });
  EXPECT_GE(NS_ProcessThreads::count(), 2);
  ASSERT_TRUE(thread->wait(10000));
  // The pool's thread stays idle for its expiry time: the wait ends it.
  EXPECT_TRUE(NS_ProcessThreads::waitUntilAlone(10000, 1000));
  EXPECT_TRUE(ran);
  EXPECT_EQ(NS_ProcessThreads::count(), 1);
}

TEST(ProcessThreads, AThreadThatLivesOnIsNotWaitedForPastTheSettlingTime)
{
  std::atomic<bool> release{false};
  std::unique_ptr<QThread> thread(QThread::create([&release] {
    while (!release)
      QThread::yieldCurrentThread();
  }));
  thread->start();
  EXPECT_FALSE(NS_ProcessThreads::waitUntilAlone(60000, 50));
  EXPECT_GE(NS_ProcessThreads::count(), 2);
  release = true;
  ASSERT_TRUE(thread->wait(10000));
  EXPECT_TRUE(NS_ProcessThreads::waitUntilAlone(10000, 1000));
}
