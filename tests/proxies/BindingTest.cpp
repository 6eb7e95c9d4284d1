// Binding a window's tree, the operations of process (default, paste, copy, alternative default),
// rebinding and re-addressing, the meter rule, and bound objects that go away while an update is
// queued or a direct relay delivers.
#include "ProxyFixtures.h"

#include "KernelLayer/observers/ObserverProxy.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The cases give TestBoundWidget objects a symbolic address and then call assignServerChannel on a
// window or on the widget itself, which completes the address with a channel and attaches the
// object to the observer of that key. Values are then followed both ways: from the widget to the
// model by user input, reset and paste, and from the model back to the widget by queued updates.
// Those updates run only when the GUI thread handles posted events, so a case has to settle or
// pump before it counts refreshes. The threaded cases depend on the opposite: the GUI thread must
// stay idle until the overlap they need exists.
TEST(Binding, WalkWritesNothingAndRefreshesEachObjectOnceAfterAllAreAttached)
{
  ProxyFixture f;
  QWidget window;
  QWidget* strip = new QWidget(&window);
  std::vector<TestBoundWidget*> widgets;
  for (int i = 0; i < 12; ++i) {
    // Odd indices go into the nested strip, so the walk has to descend below the window's direct
    // children. With the address chosen by i % 3, both addresses occur at both levels: 0 and 6 are
    // channel-on widgets in the window, 3 and 9 in the strip.
    auto* w = new TestBoundWidget(i % 2 ? strip : &window);
    w->setNamedAddress(i % 3 ? QStringLiteral("FEkInputFader") : QStringLiteral("FEkInputChannelOn"));
    widgets.push_back(w);
  }
  // Channel -1 leaves the notifier unbound, so the spy and the lambda below are in place before
  // its first value is emitted by the walk.
  CSimpleNotifier* notifier = CSimpleNotifier::Create(f.s(), strip, QStringLiteral("FEkInputFader"), -1);
  QSignalSpy emitted(notifier, &CSimpleNotifier::valueChanged);
  // Every object is attached before the first refresh: the refresh of one sees all connected.
  int refreshedBeforeAllAttached = 0;
  QObject::connect(notifier, &CSimpleNotifier::valueChanged, [&] {
    for (TestBoundWidget* w : widgets)
      if (!w->connected())
        ++refreshedBeforeAllAttached;
  });
  f.s().assignServerChannel(&window, 7);
  for (TestBoundWidget* w : widgets) {
    EXPECT_TRUE(w->connected());
    EXPECT_EQ(w->refreshes.load(), 1);
    EXPECT_EQ(w->writes.load(), 0);
    EXPECT_EQ(w->silentCount(), 0);
    EXPECT_FALSE(w->signalsBlocked());
    EXPECT_TRUE(w->eventFilterInstalled());
  }
  EXPECT_EQ(emitted.count(), 1);
  EXPECT_EQ(refreshedBeforeAllAttached, 0);
  EXPECT_EQ(notifier->getValue(), f.s().getIndParam(kElInputFader, 0, 7));
  EXPECT_TRUE(f.settle());
  // Counted after settling, so that a message still on its way to the device would be included.
  EXPECT_EQ(f.transport->count(), 0);
  // Binding again installs the event filter only once and refreshes once more.
  f.s().assignServerChannel(&window, 7);
  for (TestBoundWidget* w : widgets)
    EXPECT_EQ(w->refreshes.load(), 2);
}

TEST(Binding, RebindingDropsTheOldKeyAndReaddressingUnbinds)
{
  ProxyFixture f;
  TestBoundWidget w;
  w.setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&w, 5);
  const quint32 key5 = TServerValues::buildUniqueKey(kElInputFader, 0, 5);
  const quint32 key6 = TServerValues::buildUniqueKey(kElInputFader, 0, 6);
  ASSERT_NE(f.s().findObserver(key5), nullptr);
  EXPECT_EQ(f.s().findObserver(key5)->attachedCount(), 1);
  f.s().assignServerChannel(&w, 6);
  // The observer of channel 5 outlives its last attachment: findObserver still returns it, with a
  // count of 0. The pointer is used unchecked here because the assertion above has shown that it
  // exists.
  EXPECT_EQ(f.s().findObserver(key5)->attachedCount(), 0);
  EXPECT_EQ(f.s().findObserver(key6)->attachedCount(), 1);
  // A new address: unregistered and not connected until the window binds again.
  w.setNamedAddress(QStringLiteral("FEkInputChannelOn"));
  EXPECT_FALSE(w.connected());
  EXPECT_EQ(f.s().findObserver(key6)->attachedCount(), 0);
  // Changes the very parameter the widget listened to before it was re-addressed. otherValue picks
  // a value different from the current one, so the change is real and would wake a leftover
  // registration.
  f.s().setIndParam(kElInputFader, 0, 6, otherValue(f.s(), kElInputFader, 0, 6, f.s().getIndParam(kElInputFader, 0, 6)),
                    TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_TRUE(f.settle());
  const int before = w.refreshes.load();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(w.refreshes.load(), before);
  f.s().assignServerChannel(&w, 6);
  EXPECT_TRUE(w.connected());
  EXPECT_EQ(f.s().findObserver(TServerValues::buildUniqueKey(kElInputChannelOn, 0, 6))->attachedCount(), 1);
}

TEST(Binding, DefaultPasteCopyAndAlternativeDefault)
{
  ProxyFixture f;
  TestBoundWidget w;
  w.setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&w, 2);
  const long def = f.s().getIndParamDefault(kElInputFader, 0, 2);
  // Starting away from the default makes the reset below visible; starting at it would let the
  // check pass without a write.
  const long start = otherValue(f.s(), kElInputFader, 0, 2, def);
  w.userSets(start);
  ASSERT_EQ(f.s().getIndParam(kElInputFader, 0, 2), start);

  // Default: through the object's own write path to the model.
  w.reset2defaults(0);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 2), def);
  EXPECT_EQ(w.value, def);

  // Copy writes one 12-byte record of the address and the current value.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  w.copyParameters(out, 0);
  buffer.close();
  ASSERT_EQ(buffer.data().size(), TParamInfo::kStreamSize);
  {
    QDataStream in(buffer.data());
    TParamInfoReader record(&in);
    ASSERT_TRUE(record.valid());
    EXPECT_EQ(record.channel, 2);
    EXPECT_EQ(record.libraryBase, 1);
    EXPECT_EQ(record.elementIndex, kElInputFader);
    EXPECT_EQ(record.paramIndex, 0);
    EXPECT_EQ(record.value, def);
  }
  // Copying only reads: the model still holds the default.
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 2), def);

  // Paste of a record of this element takes its value; of another element changes nothing.
  auto pasted = [&](int element, long value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    TParamInfo r;
    r.elementIndex = qint16(element);
    r.paramIndex = 0;
    r.libraryBase = 1;
    // The record names channel 9 while the widget is bound to channel 2. The checks read channel
    // 2, so a paste goes to the widget's own address and the record's channel does not redirect
    // it.
    r.channel = 9;
    r.value = qint32(value);
    // A temporary: the record is in the byte array by the end of this statement, before the
    // reading stream is opened on it.
    TParamInfoWriter(r, &out);
    QDataStream in(bytes);
    w.pasteParameters(in, 0);
  };
  pasted(kElInputFader, start);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 2), start);
  // The model holds start at this point, so carrying def under the wrong element would show up as
  // a changed value.
  pasted(kElBusEQ, def);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 2), start);
  // A stream without a whole record changes nothing.
  QByteArray cut(7, '\0');
  QDataStream shortStream(cut);
  w.pasteParameters(shortStream, 0);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 2), start);

  // Alternative default: kInputFader has one (823); kInputChannelOn has none and keeps its value.
  w.reset2AltDefaults(0);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 2), 823);
  TestBoundWidget on;
  on.setNamedAddress(QStringLiteral("FEkInputChannelOn"));
  f.s().assignServerChannel(&on, 2);
  const long onValue = f.s().getIndParam(kElInputChannelOn, 0, 2);
  on.reset2AltDefaults(0);
  EXPECT_EQ(f.s().getIndParam(kElInputChannelOn, 0, 2), onValue);
  // Counting writes rules out the case where the same value was written back, which the comparison
  // above could not detect.
  EXPECT_EQ(on.writes.load(), 0);

  // A model change is applied silently: nothing is written back.
  const int writes = w.writes.load();
  f.s().setIndParamAndDirty(kElInputFader, 0, 2, start, TServerValues::dirtyAllFlags());
  EXPECT_TRUE(f.settle());
  EXPECT_TRUE(pumpUntil([&] { return w.value == start; }));
  EXPECT_EQ(w.writes.load(), writes);
}

TEST(Binding, InformationOfTheParameter)
{
  ProxyFixture f;
  TestBoundWidget w;
  double value = -1, min = -1, max = -1;
  bool valid = false;
  // Without an address there is no range to report, so the call must return false and leave the
  // valid flag false.
  EXPECT_FALSE(w.getInformation(value, min, max, valid));
  EXPECT_FALSE(valid);
  w.setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&w, 4);
  ASSERT_TRUE(w.getInformation(value, min, max, valid));
  EXPECT_TRUE(valid);
  EXPECT_EQ(min, double(f.s().getIndParamMin(kElInputFader, 0, 4)));
  EXPECT_EQ(max, double(f.s().getIndParamMax(kElInputFader, 0, 4)));
  const long target = otherValue(f.s(), kElInputFader, 0, 4, long(value));
  // The fraction is dropped, not rounded: a target of 100 is passed as 100.75 and must arrive as
  // 100, where rounding would give 101.
  w.setInformation(double(target) + 0.75);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 4), target);
}

TEST(Binding, MetersBindByChannelBelowTheirLimit)
{
  ProxyFixture f;
  struct MeterCase {
    int limit;
    int channel;
    bool connected;
  };
  // A meter connects when its channel is below the limit: with 58, channel 57 connects and 58 does
  // not. A limit of -1 connects at no channel tried here.
  const MeterCase cases[] = {{58, 0, true},  {58, 57, true},  {58, 58, false}, {58, 90, false},
                             {40, 39, true}, {40, 40, false}, {-1, 3, false}};
  for (const MeterCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limit << " at " << c.channel);
    QWidget window;
    auto* meter = new TestBoundWidget(&window, c.limit);
    // isVisible is true for a child only while its window is shown, so the window must be shown
    // before the check below can mean anything.
    window.show();
    f.s().assignServerChannel(&window, c.channel);
    EXPECT_EQ(meter->connected(), c.connected);
    EXPECT_TRUE(meter->isVisible());  // no address: never hidden
  }
}

TEST(Binding, ToolkitFaceIsRealProperties)
{
  TestBoundWidget w;
  const QMetaObject* meta = w.metaObject();
  for (const char* name : {"namedAddress", "undoEnable", "numDefaultKind"})
    EXPECT_GE(meta->indexOfProperty(name), 0) << name;
  // Slots are looked up by their text, so type names such as UINT8 and UInt32 must be spelled as
  // in the declaration; an alias of the same type would not be found.
  for (const char* slot : {"process(const UINT8*,int,UInt32)", "setNamedAddress(QString)", "setUndoEnable(bool)",
                           "setNumDefaultKind(int)", "reloadMemoryAPIValues()"})
    EXPECT_GE(meta->indexOfSlot(QMetaObject::normalizedSignature(slot)), 0) << slot;
  // setProperty returns true only for a declared property. For an unknown name Qt adds a dynamic
  // property and returns false, so the result is part of the check.
  EXPECT_TRUE(w.setProperty("undoEnable", false));
  EXPECT_FALSE(w.isUndoEnable());
  EXPECT_TRUE(w.setProperty("numDefaultKind", 2));
  EXPECT_TRUE(isAltDefaultEffectiveObject(&w));
  w.setNumDefaultKind(0);
  EXPECT_FALSE(isDefaultEffectiveObject(&w));
  // Constructed state.
  TestBoundWidget fresh;
  EXPECT_EQ(fresh.mem_element(), -4);
  EXPECT_EQ(fresh.mem_channel(), -3);
  EXPECT_EQ(fresh.mem_index(), -1);
  EXPECT_EQ(fresh.mem_library(), 1);
  EXPECT_EQ(fresh.rangeCount(), 0);
  EXPECT_TRUE(fresh.isUndoEnable());
  EXPECT_EQ(fresh.numDefaultKind(), 1);
  EXPECT_FALSE(fresh.connected());
}

TEST(Binding, UpdateQueuedForAWidgetThatIsDestroyed)
{
  ProxyFixture f;
  auto* w = new TestBoundWidget;
  w->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(w, 3);
  // A direct relay: the task calls process on its own thread, which queues one update.
  f.s().registerObserver(w, TServerValues::buildUniqueKey(kElInputFader, 1, 3), nullptr, true);
  // The change arrives on another thread, as the device's values do.
  std::thread input([&] {
    // Flipping the lowest bit always gives a different value, 4 to 5 or 5 to 4. Parameter index 1
    // is not the widget's own index 0, so the change arrives through the relay registered above.
    f.s().setIndParamAndDirty(kElInputFader, 1, 3, f.s().getIndParam(kElInputFader, 1, 3) ^ 1,
                              TServerValues::dirtyAllFlags());
  });
  input.join();
  // The update must still be queued when the widget is deleted, so posted events must not be
  // handled between here and the delete.
  ASSERT_TRUE(waitUntil([&] { return w->eventPending(); }));
  const int destroyed = TestBoundWidget::destroyedBodies.load();
  delete w;
  EXPECT_EQ(TestBoundWidget::destroyedBodies.load(), destroyed + 1);
  // The queued update finds its object gone and does nothing.
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
}

TEST(Binding, WidgetDestroyedWhileADirectRelayDelivers)
{
  ProxyFixture f;
  auto* w = new TestBoundWidget;
  w->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(w, 3);
  const quint32 key = TServerValues::buildUniqueKey(kElInputFader, 1, 3);
  f.s().registerObserver(w, key, nullptr, true);
  // Set before the thread starts, so that the first delivery is already held inside the object.
  w->holdDelivery.store(true);
  auto change = [&] {
    f.s().setIndParamAndDirty(kElInputFader, 1, 3, f.s().getIndParam(kElInputFader, 1, 3) ^ 1,
                              TServerValues::dirtyAllFlags());
  };
  std::thread input(change);
  // Once entered is set, the other thread is inside the object. Deleting earlier could miss the
  // overlap, and joining first would remove it.
  ASSERT_TRUE(waitUntil([&] { return w->entered.load(); }));
  // The destructor waits for the delivery under way, and nothing reaches the object afterwards.
  delete w;
  input.join();
  std::thread again(change);
  again.join();
  EXPECT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  ASSERT_NE(f.s().findObserver(key), nullptr);
  // The relay was registered by hand under a second key, and the destructor has detached that one
  // too.
  EXPECT_EQ(f.s().findObserver(key)->attachedCount(), 0);
}

TEST(Binding, ChangeOffTheGuiThreadPostsOneUpdateWhilePending)
{
  ProxyFixture f;
  TestBoundWidget w;
  w.setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&w, 3);
  const int before = w.refreshes.load();
  std::thread worker([&] {
    for (int i = 0; i < 5; ++i)
      w.process(nullptr, 0, 0);
  });
  worker.join();
  EXPECT_EQ(w.pendingEvents(), 1);
  // Only events addressed to the server are delivered, and the refresh still happens: the update
  // is posted to the server, not to the widget.
  QCoreApplication::sendPostedEvents(f.server.get());
  EXPECT_EQ(w.refreshes.load(), before + 1);
  EXPECT_FALSE(w.eventPending());
}

}  // namespace
