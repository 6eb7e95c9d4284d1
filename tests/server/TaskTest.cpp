// The background task: alerts that come while a scan is already due or under way are carried by
// it and never lost, and an observer that writes while its element is being delivered gets its own
// delivery without disturbing the one under way.
#include "ServerFixtures.h"
#include "memAPI2/MemElementNumbers.h"

#include <gtest/gtest.h>

#include <QMap>

#include <functional>

namespace {

struct SentValue {
  int param;
  int channel;
  long value;
};

QList<SentValue> decode(const QList<QByteArray>& messages)
{
  QList<SentValue> out;
  for (const QByteArray& m : messages) {
    if (m.size() != 14)
      continue;
    out.append({quint8(m.at(7)), quint8(m.at(8)), long((quint8(m.at(11)) << 7) | quint8(m.at(12)))});
  }
  return out;
}

// Calls its action once, on the GUI thread, when it is first updated.
class WritingObject : public QObject, public TMemProxyBasic {
public:
  void process(const UINT8*, int, UInt32) override
  {
    if (!mainThreadRunning() || !action)
      return;
    std::function<void()> run = std::move(action);
    action = nullptr;
    run();
  }
  std::function<void()> action;
};

// Writes whose bits are left to the task (notifications suspended), each followed by an alert, with
// no settling in between: the task sends every channel's last value without any further alert, and
// never sends one value twice in a row.
TEST(Task, AlertsWhileAScanIsDueAreNotLost)
{
  ServerFixture f;
  ASSERT_TRUE(f.settle());
  MemAPITask* task = f.server->memApiTaskObject();
  ASSERT_NE(task, nullptr);
  constexpr int kChannels = 8;
  const long max = f.server->getIndParamMax(Elem::kInputFader, 0, 0);
  QMap<int, long> last;
  f.server->suspendNotifications();
  for (int i = 0; i < 400; ++i) {
    const int c = i % kChannels;
    const long now = f.server->getIndParam(Elem::kInputFader, 0, c);
    f.server->setIndParam(Elem::kInputFader, 0, c, now >= max ? 0 : now + 1, TServerValues::dirtyAllFlags(),
                          kPostToDevice);
    last[c] = f.server->getIndParam(Elem::kInputFader, 0, c);
    task->alert();
  }
  auto lastSent = [&] {
    QMap<int, long> sent;
    for (const SentValue& v : decode(f.transport->messages()))
      if (v.param == 0)
        sent[v.channel] = v.value;
    return sent;
  };
  EXPECT_TRUE(waitUntil([&] { return lastSent() == last; }));
  QMap<int, long> previous;
  for (const SentValue& v : decode(f.transport->messages())) {
    ASSERT_EQ(v.param, 0);
    if (previous.contains(v.channel)) {
      EXPECT_NE(previous[v.channel], v.value) << v.channel;
    }
    previous[v.channel] = v.value;
  }
  f.server->resumeNotifications();
  QCoreApplication::sendPostedEvents();
}

// An observer alerted while the task's delivery of its element is under way writes another
// parameter of the same element: that write is delivered on its own, and every change the outer
// delivery found still reaches the device once.
TEST(Task, ObserverWritingDuringItsElementsDelivery)
{
  ServerFixture f;
  ASSERT_TRUE(f.settle());
  auto next = [&](int param, int channel) {
    const long now = f.server->getIndParam(Elem::kInputFader, param, channel);
    return now >= f.server->getIndParamMax(Elem::kInputFader, param, channel) ? 0 : now + 1;
  };
  WritingObject writer;
  f.server->registerObserver(&writer, TServerValues::buildUniqueKey(Elem::kInputFader, 0, 1));
  const long nested = next(1, 1);
  writer.action = [&] {
    f.server->setIndParam(Elem::kInputFader, 1, 1, nested, TServerValues::dirtyAllFlags(), kPostToDevice);
  };
  // Two changes left for the next delivery of the element, then a third written on this thread.
  f.server->suspendNotifications();
  f.server->setIndParam(Elem::kInputFader, 0, 1, next(0, 1), TServerValues::dirtyAllFlags(), kPostToDevice);
  f.server->setIndParam(Elem::kInputFader, 0, 2, next(0, 2), TServerValues::dirtyAllFlags(), kPostToDevice);
  f.server->resumeNotifications();
  // Normally the element's delivery on this thread finds all three and alerts the observer in
  // the middle of it; whichever way the alert comes, the outcome below is the same.
  f.server->setIndParam(Elem::kInputFader, 0, 3, next(0, 3), TServerValues::dirtyAllFlags(), kPostToDevice);
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(writer.action);
  ASSERT_TRUE(f.settle());

  QMap<QPair<int, int>, QList<long>> sent;
  for (const SentValue& v : decode(f.transport->messages()))
    sent[{v.param, v.channel}].append(v.value);
  const QMap<QPair<int, int>, QList<long>> expected{
      {{0, 1}, {f.server->getIndParam(Elem::kInputFader, 0, 1)}},
      {{0, 2}, {f.server->getIndParam(Elem::kInputFader, 0, 2)}},
      {{0, 3}, {f.server->getIndParam(Elem::kInputFader, 0, 3)}},
      {{1, 1}, {nested}},
  };
  EXPECT_EQ(sent, expected);
  f.server->unregisterObserver(&writer, TServerValues::buildUniqueKey(Elem::kInputFader, 0, 1));
}

}  // namespace
