// Change delivery: observer keys, relays, the coalesced updates of bound objects on the GUI
// thread, bursts of writes from several threads, suspension, and objects that go away.
#include "ServerFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include "KernelLayer/observers/ObserverEvent.h"

#include <QSemaphore>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(Delivery, ObserverKeys)
{
  EXPECT_EQ(TServerValues::buildUniqueKey(27, 0, 0), 27u << 20);
  EXPECT_EQ(TServerValues::buildUniqueKey(412, 0xFFF, 0xFF), (412u << 20) | (0xFFu << 12) | 0xFFFu);
  EXPECT_NE(TServerValues::buildUniqueKey(1, 2, 3), TServerValues::buildUniqueKey(1, 3, 2));
}

TEST(Delivery, TwoObjectsOfOneKeyShareTheRelayAndBothAreUpdated)
{
  ServerFixture f;
  BoundObject a, b;
  const quint32 key = TServerValues::buildUniqueKey(Elem::kInputFader, 0, 4);
  f.server->registerObserver(&a, key);
  f.server->registerObserver(&b, key);
  TObserverProxy* relay = f.server->findObserver(key);
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->attachedCount(), 2);
  EXPECT_EQ(relay->thread(), QThread::currentThread());
  f.server->setIndParam(Elem::kInputFader, 0, 4, f.server->getIndParam(Elem::kInputFader, 0, 4) + 1,
                        TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_TRUE(pumpUntil([&] { return a.onGui.load() > 0 && b.onGui.load() > 0; }));
  f.server->unregisterObserver(&a, key);
  EXPECT_EQ(relay->attachedCount(), 1);
  EXPECT_EQ(f.server->findObserver(key), relay);
}

// Several threads write distinct parameters while the GUI thread delivers nothing; every change
// reaches the device once, and each bound object gets one update when the GUI thread delivers.
TEST(Delivery, BurstsFromSeveralThreads)
{
  ServerFixture f;
  constexpr int kThreads = 6;
  constexpr int kChannelsEach = 4;
  const long max = f.server->getIndParamMax(Elem::kInputFader, 0, 0);
  std::vector<std::unique_ptr<BoundObject>> queued, direct;
  for (int c = 0; c < kThreads * kChannelsEach; ++c) {
    queued.push_back(std::make_unique<BoundObject>());
    f.server->registerObserver(queued.back().get(), TServerValues::buildUniqueKey(Elem::kInputFader, 0, quint32(c)));
    // Direct delivery: the object is called on the writing thread and asks for an update.
    direct.push_back(std::make_unique<BoundObject>());
    f.server->registerObserver(direct.back().get(), TServerValues::buildUniqueKey(Elem::kInputFader, 1, quint32(c)),
                               nullptr, true);
  }
  QList<long> values;
  for (int c = 0; c < kThreads * kChannelsEach; ++c)
    values.append((f.server->getIndParam(Elem::kInputFader, 0, c) + 17 + c) % (max + 1));

  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&, t] {
      for (int repeat = 0; repeat < 50; ++repeat)
        for (int i = 0; i < kChannelsEach; ++i) {
          const int c = t * kChannelsEach + i;
          f.server->setIndParam(Elem::kInputFader, 0, c, values.at(c), TServerValues::dirtyAllFlags(), kPostToDevice);
          f.server->setIndParamAndDirty(Elem::kInputFader, 1, c, f.server->getIndParam(Elem::kInputFader, 1, c) ^ 1,
                                        TServerValues::dirtyAllFlags());
        }
    });
  }
  for (std::thread& w : writers)
    w.join();
  // Nothing has been delivered on the GUI thread yet, and at most one update per object waits.
  for (int c = 0; c < kThreads * kChannelsEach; ++c) {
    EXPECT_EQ(queued[c]->onGui.load(), 0);
    EXPECT_EQ(direct[c]->onGui.load(), 0);
    EXPECT_GT(direct[c]->offGui.load(), 1);
    EXPECT_LE(direct[c]->pendingEvents(), 1);
  }
  ASSERT_TRUE(f.waitForMessages(kThreads * kChannelsEach, false));
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  for (int c = 0; c < kThreads * kChannelsEach; ++c) {
    EXPECT_EQ(queued[c]->onGui.load(), 1) << c;
    EXPECT_EQ(direct[c]->onGui.load(), 1) << c;
    EXPECT_EQ(direct[c]->pendingEvents(), 0);
  }
  // One message per distinct change, with the value written; device values went nowhere.
  const QList<QByteArray> sent = f.transport->messages();
  ASSERT_EQ(sent.size(), kThreads * kChannelsEach);
  QSet<int> channels;
  for (const QByteArray& m : sent) {
    ASSERT_EQ(m.size(), 14);
    EXPECT_EQ(quint8(m.at(7)), 0);  // parameter 0 only
    const int c = quint8(m.at(8));
    channels.insert(c);
    EXPECT_EQ((quint8(m.at(11)) << 7) | quint8(m.at(12)), values[c]) << c;
  }
  EXPECT_EQ(channels.size(), kThreads * kChannelsEach);
}

TEST(Delivery, ObjectDestroyedWithAnUpdateQueuedIsNotCalled)
{
  ServerFixture f;
  auto bound = std::make_unique<BoundObject>();
  f.server->registerObserver(bound.get(), TServerValues::buildUniqueKey(Elem::kInputFader, 0, 9), nullptr, true);
  std::thread writer([&] {
    f.server->setIndParamAndDirty(Elem::kInputFader, 0, 9, f.server->getIndParam(Elem::kInputFader, 0, 9) + 1,
                                  TServerValues::dirtyAllFlags());
  });
  writer.join();
  ASSERT_EQ(bound->pendingEvents(), 1);
  std::shared_ptr<TMemProxyLife> life = bound->life();
  bound.reset();
  EXPECT_FALSE(life->alive.load());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(life->pending.loadAcquire(), 0);
  // Later changes of the key reach nobody.
  f.server->setIndParam(Elem::kInputFader, 0, 9, f.server->getIndParam(Elem::kInputFader, 0, 9) + 1,
                        TServerValues::dirtyAllFlags(), kPostNone);
  EXPECT_EQ(f.server->findObserver(TServerValues::buildUniqueKey(Elem::kInputFader, 0, 9))->attachedCount(), 0);
}

TEST(Delivery, SuspendedAlertsAreDroppedAndTheWriteIsAlertedAfterTheResume)
{
  ServerFixture f;
  BoundObject bound;
  f.server->registerObserver(&bound, TServerValues::buildUniqueKey(Elem::kInputFader, 0, 11));
  f.server->suspendNotifications();
  EXPECT_TRUE(f.server->blocked());
  f.server->setIndParam(Elem::kInputFader, 0, 11, f.server->getIndParam(Elem::kInputFader, 0, 11) + 1,
                        TServerValues::dirtyAllFlags(), kPostToDevice);
  // A scan still sends; nobody is told while suspended.
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 1);
  EXPECT_EQ(bound.onGui.load(), 0);
  f.server->resumeNotifications();
  EXPECT_TRUE(pumpUntil([&] { return bound.onGui.load() > 0; }));
  EXPECT_EQ(f.transport->count(), 1);
}

TEST(Delivery, ProhibitedNotificationsTellNobody)
{
  ServerFixture f;
  BoundObject bound;
  f.server->registerObserver(&bound, TServerValues::buildUniqueKey(Elem::kInputFader, 0, 12));
  // As a writer that prohibits them does it: under the server lock, so that the task's own scan of
  // the dirty bits (which tells the observers later) cannot come in between. Unprohibited, the write
  // on the GUI thread would tell the bound object at once.
  underServerLock(*f.server, [&] {
    f.server->prohibitNotifications();
    f.server->setIndParam(Elem::kInputFader, 0, 12, f.server->getIndParam(Elem::kInputFader, 0, 12) + 1,
                          TServerValues::dirtyAllFlags(), kPostToDevice);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(bound.onGui.load(), 0);
    EXPECT_EQ(bound.offGui.load(), 0);
    f.server->permitNotifications();
  });
  EXPECT_FALSE(f.server->blocked());
}

}  // namespace
