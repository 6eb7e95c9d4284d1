// Notifiers: first refresh, equal and changed values, range notifiers, the writing notifier, the
// server's own notifiers and the signal emitters.
#include "ProxyFixtures.h"

#include "KernelLayer/observers/ObserverProxy.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/proxies/SimpleNotifier.h"

#include <QDataStream>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The cases bind notifiers to model parameters, change values from either side, and count the
// signals that come out. A CSimpleNotifier keeps the last value it saw and compares against it
// both when it is set and when the model wakes it, while CMorranNotifier skips that comparison.
// Changes made on a worker thread reach the notifiers only once the GUI thread runs, so the cases
// settle or pump before counting, and leave the queue alone where a stale value is wanted. The
// server's own notifiers and signals are checked the same way, including which thread they belong
// to and when they are emitted.
TEST(Notifier, FirstRefreshEmitsAndWritesNothing)
{
  ProxyFixture f;
  QObject parent;
  // Channel -1 creates the notifier without binding it, so the spies below can be attached before
  // the first value is emitted.
  auto* n = CSimpleNotifier::Create(f.s(), &parent, QStringLiteral("FEkInputFader"), -1);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->parent(), &parent);
  QSignalSpy changed(n, &CSimpleNotifier::valueChanged);
  QSignalSpy changedObj(n, &CSimpleNotifier::valueChangedObj);
  f.s().assignServerChannel(&parent, 4);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), f.s().getIndParam(kElInputFader, 0, 4));
  ASSERT_EQ(changedObj.count(), 1);
  // The second argument of valueChangedObj is the notifier itself, which lets one slot serve
  // several notifiers.
  EXPECT_EQ(changedObj.at(0).at(1).value<CSimpleNotifier*>(), n);
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);

  // An equal value emits and writes nothing; another is written and emitted.
  const long now = f.s().getIndParam(kElInputFader, 0, 4);
  n->setValue(int(now));
  EXPECT_EQ(changed.count(), 1);
  const long next = otherValue(f.s(), kElInputFader, 0, 4, now);
  n->setValue(int(next));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 4), next);
  // A model change to the held value emits nothing.
  n->process(nullptr, 0, 0);
  EXPECT_EQ(changed.count(), 2);
  // Pasting a record of another parameter leaves the value.
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  TParamInfo r;
  r.elementIndex = kElInputFader;
  // Element, library and channel match the notifier and only the index differs, 1 against 0, so
  // this single mismatch must be enough to reject the record.
  r.paramIndex = 1;
  r.libraryBase = 1;
  r.channel = 4;
  r.value = 0;
  TParamInfoWriter(r, &out);
  QDataStream in(bytes);
  n->pasteParameters(in, 0);
  EXPECT_EQ(n->getValue(), next);
  EXPECT_EQ(changed.count(), 2);
}

TEST(Notifier, CreateWithAChannelBindsAtOnceAndConnectsTheSlot)
{
  ProxyFixture f;
  QTimer receiver;
  // The interval of 1000000 ms is over 16 minutes, so the timer does not fire during the test;
  // being active is simply the trace left by a call of start().
  receiver.setInterval(1000000);
  // Given a channel, here 0, Create binds before it returns, so the slot has to be connected
  // inside Create to receive the first value. start() takes no argument, which Qt allows for a
  // signal that carries one.
  auto* n = CSimpleNotifier::Create(f.s(), &receiver, QStringLiteral("00kEffect/kEffectMix"), 0, SLOT(start()));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->parent(), &receiver);
  EXPECT_TRUE(n->connected());
  EXPECT_EQ(n->getValue(), f.s().getIndParam(kElEffect, 48, 0));
  // The first value came with the binding, through the connected slot.
  EXPECT_TRUE(receiver.isActive());
}

TEST(Notifier, RangeOfFourOnChannelEight)
{
  ProxyFixture f;
  QObject parent;
  // The range of 4 registers the notifier on the channels from the bound one upwards: bound to 8,
  // it listens to 8, 9, 10 and 11.
  auto* n = new CSimpleNotifierRange(&parent, nullptr, 4);
  n->setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&parent, 8);
  for (int ch = 8; ch <= 11; ++ch) {
    TObserverProxy* relay = f.s().findObserver(TServerValues::buildUniqueKey(kElInputFader, 0, quint32(ch)));
    ASSERT_NE(relay, nullptr) << ch;
    EXPECT_EQ(relay->attachedCount(), 1) << ch;
  }
  // Channel 12 is the first one past the range. Its observer may not have been created at all, so
  // null is accepted as well as an observer with nothing attached.
  TObserverProxy* twelve = f.s().findObserver(TServerValues::buildUniqueKey(kElInputFader, 0, 12));
  EXPECT_TRUE(twelve == nullptr || twelve->attachedCount() == 0);
  QSignalSpy changed(n, &CSimpleNotifier::valueChanged);
  // A change on channel 10 wakes it, but it re-reads channel 8 only: no signal.
  f.s().setIndParam(kElInputFader, 0, 10,
                    otherValue(f.s(), kElInputFader, 0, 10, f.s().getIndParam(kElInputFader, 0, 10)),
                    TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_TRUE(f.settle());
  // The wake from channel 10 has to be handled before the count is read, or a signal still in the
  // queue would go unnoticed.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(changed.count(), 0);
  const long eight = otherValue(f.s(), kElInputFader, 0, 8, f.s().getIndParam(kElInputFader, 0, 8));
  f.s().setIndParam(kElInputFader, 0, 8, eight, TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_TRUE(f.settle());
  EXPECT_TRUE(pumpUntil([&] { return changed.count() == 1; }));
  EXPECT_EQ(changed.at(0).at(0).toInt(), eight);
  // Disconnecting must release all four registrations, not only the one of the first channel.
  n->disconnectMemAPI();
  for (int ch = 8; ch <= 11; ++ch)
    EXPECT_EQ(f.s().findObserver(TServerValues::buildUniqueKey(kElInputFader, 0, quint32(ch)))->attachedCount(), 0);
  EXPECT_FALSE(n->connected());
}

TEST(Notifier, MorranNotifierWritesEqualValuesAndEmitsEveryChange)
{
  ProxyFixture f;
  QObject parent;
  auto* morran = new CMorranNotifier(&parent);
  morran->setNamedAddress(QStringLiteral("FEkInputFader"));
  // Both notifiers share the parent and the address, so the single assignServerChannel below binds
  // both to the same parameter and they start with the same held value.
  auto* simple = new CSimpleNotifier(&parent);
  simple->setNamedAddress(QStringLiteral("FEkInputFader"));
  QSignalSpy emitted(morran, &CSimpleNotifier::valueChanged);
  QSignalSpy emittedObj(morran, &CSimpleNotifier::valueChangedObj);
  f.s().assignServerChannel(&parent, 6);
  EXPECT_EQ(emitted.count(), 1);
  // The second argument tells the kind of change: 0 stands for a model change and is emitted,
  // while 1, used further down, is ignored.
  morran->process(nullptr, 0, 0);
  EXPECT_EQ(emitted.count(), 2);  // equal value, emitted again
  EXPECT_EQ(emittedObj.count(), 0);
  morran->process(nullptr, 1, 0);  // only model changes count
  EXPECT_EQ(emitted.count(), 2);

  // Both hold the old value while the model has changed behind them.
  const long held = f.s().getIndParam(kElInputFader, 0, 6);
  const long changed = otherValue(f.s(), kElInputFader, 0, 6, held);
  // Changed on another thread: the relay's update waits for the GUI thread.
  std::thread input([&] { f.s().setIndParamAndDirty(kElInputFader, 0, 6, changed, TServerValues::dirtyAllFlags()); });
  // No events are handled between this join and the two setValue calls. Otherwise both notifiers
  // would take the new value and neither would hold a stale one. As it stands, the model has
  // changed, simple sees held as its own value and skips the write, and morran writes held over
  // the model's value.
  input.join();
  simple->setValue(int(held));  // equal to its own: nothing written
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 6), changed);
  morran->setValue(int(held));  // written all the same
  EXPECT_EQ(f.s().getIndParam(kElInputFader, 0, 6), held);
  EXPECT_EQ(emittedObj.count(), 0);
}

TEST(Notifier, ServerNotifiersAreMadeOnceAndTheResetRemakesAllButCompare)
{
  ProxyFixture f;
  // The server makes its five notifiers when it is built.
  EXPECT_EQ(f.s().findChildren<CSimpleNotifier*>().size(), 5);
  CSimpleNotifier* fs = f.s().fsNotifier();
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(f.s().fsNotifier(), fs);
  EXPECT_EQ(fs->parent(), f.server.get());
  // The server's notifiers are bound through the event loop, so the connection has to be waited
  // for.
  EXPECT_TRUE(pumpUntil([&] { return fs->connected(); }));
  CSimpleNotifier* compare = f.s().compareNotifier();
  CSimpleNotifier* layer = f.s().layerNotifier();
  ASSERT_NE(compare, nullptr);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(f.s().findChildren<CSimpleNotifier*>().size(), 5);
  // A QPointer becomes null when its object is deleted, which shows deletion without touching a
  // dangling pointer. Comparing addresses would not do, since a new notifier may be placed at the
  // old address.
  QPointer<CSimpleNotifier> compareGuard(compare), layerGuard(layer), fsGuard(fs);
  // The qualified name calls the version of TMemAPIBasic directly, without virtual dispatch.
  f.s().TMemAPIBasic::reset2defaults();
  EXPECT_TRUE(layerGuard.isNull());
  EXPECT_TRUE(fsGuard.isNull());
  EXPECT_FALSE(compareGuard.isNull());
  EXPECT_EQ(f.s().findChildren<CSimpleNotifier*>().size(), 1);
  EXPECT_EQ(f.s().compareNotifier(), compare);
  EXPECT_NE(f.s().fsNotifier(), nullptr);
  // The count goes from 5 to 1 and then to 4: the reset itself makes nothing new, and the lookups
  // after it bring back three notifiers beside the kept compare notifier.
  EXPECT_EQ(f.s().findChildren<CSimpleNotifier*>().size(), 4);
}

TEST(Notifier, LayerNotifierDrivesTheInternalLayer)
{
  ProxyFixture f;
  CSimpleNotifier* layer = f.s().layerNotifier();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(pumpUntil([&] { return layer->connected(); }));
  // mem_element is relative to the notifier's library, while the model is addressed by the
  // translated element index.
  const int element = f.s().translateElementIndex(layer->mem_library(), layer->mem_element());
  const long now = f.s().getIndParam(quint32(element), quint32(layer->mem_index()), 0);
  const long next = otherValue(f.s(), element, layer->mem_index(), 0, now);
  // If the parameter offered no second value, the wait below would prove nothing, so the case
  // stops here.
  ASSERT_NE(next, now);
  f.s().setIndParam(element, layer->mem_index(), 0, next, TServerValues::dirtyAllFlags(), kPostToDevice);
  EXPECT_TRUE(f.settle());
  EXPECT_TRUE(pumpUntil([&] { return f.s().internalLayer() == int(next); }));
}

TEST(Notifier, SamplingRateChangeClearsUndo)
{
  ProxyFixture f;
  CSimpleNotifier* fs = f.s().fsNotifier();
  ASSERT_NE(fs, nullptr);
  // The notifier hears a change only once it is bound to the server.
  EXPECT_TRUE(pumpUntil([&] { return fs->connected(); }));
  // Attached after the binding, so that only a rebuild caused by the change below is counted.
  QSignalSpy rebuilt(f.server.get(), &TServerValues::undoStackRebuild);
  const int element = f.s().translateElementIndex(fs->mem_library(), fs->mem_element());
  f.s().setIndParamAndDirty(quint32(element), 0, 0,
                            otherValue(f.s(), element, 0, 0, f.s().getIndParam(quint32(element), 0, 0)),
                            TServerValues::dirtyAllFlags());
  EXPECT_TRUE(f.settle());
  EXPECT_TRUE(pumpUntil([&] { return rebuilt.count() >= 1; }));
}

TEST(Notifier, ServerNotifiersMadeOnAWorkerBelongToTheGuiThread)
{
  ProxyFixture f;
  CSimpleNotifier* made = nullptr;
  std::thread worker([&] { made = f.s().layerNotifier(); });
  worker.join();
  ASSERT_NE(made, nullptr);
  // The object was created by a call on the worker, yet it must have the GUI thread's affinity:
  // queued work for an object of the finished worker thread would not be delivered.
  EXPECT_EQ(made->thread(), QThread::currentThread());
  EXPECT_EQ(f.s().layerNotifier(), made);
  EXPECT_TRUE(pumpUntil([&] { return made->connected(); }));
  EXPECT_EQ(made->parent(), f.server.get());
  EXPECT_EQ(made->getValue(),
            f.s().getIndParam(quint32(f.s().translateElementIndex(made->mem_library(), made->mem_element())),
                              quint32(made->mem_index()), 0));
}

TEST(Notifier, CompareModeDisablesUndoAndRedo)
{
  ProxyFixture f;
  QMdiArea workspace;
  QMenuBar bar;
  f.s().assignContext(&workspace);
  f.s().insertMenuBarElements(&workspace, &bar);
  QList<QAction*> items;
  for (QMenu* menu : workspace.findChildren<QMenu*>())
    for (QAction* a : menu->actions())
      if (a->text() == QStringLiteral("Undo") || a->text() == QStringLiteral("Redo"))
        items.append(a);
  // Exactly one Undo and one Redo are expected. Their order in the list does not matter, because
  // both are always checked for the same state.
  ASSERT_EQ(items.size(), 2);
  CSimpleNotifier* compare = f.s().compareNotifier();
  ASSERT_NE(compare, nullptr);
  ASSERT_TRUE(compare->connected());
  const quint32 element = quint32(f.s().translateElementIndex(compare->mem_library(), compare->mem_element()));
  const quint32 param = quint32(compare->mem_index());
  // (getValue would take the new value before the delivery and so swallow the signal.)
  QSignalSpy changed(compare, &CSimpleNotifier::valueChanged);
  // Changes the mode from another thread and returns once the notifier has emitted. The count is
  // taken before the thread starts, so a signal from an earlier call cannot end the wait too soon.
  auto setCompare = [&](long on) {
    const int before = int(changed.count());
    std::thread input([&] { f.s().setIndParamAndDirty(element, param, 0, on, TServerValues::dirtyAllFlags()); });
    input.join();
    EXPECT_TRUE(pumpUntil([&] { return changed.count() > before; }));
    EXPECT_EQ(f.s().isNowComparing(), on == 1);
  };
  setCompare(1);
  EXPECT_FALSE(items[0]->isEnabled());
  EXPECT_FALSE(items[1]->isEnabled());
  setCompare(0);
  EXPECT_TRUE(items[0]->isEnabled());
  EXPECT_TRUE(items[1]->isEnabled());
  // The workspace is destroyed before the fixture, since locals go in reverse order, so the server
  // must let go of it first.
  f.s().assignContext(nullptr);
}

TEST(Emitters, ChannelChangedIsCoalescedAndOthersEmitOnTheGuiThread)
{
  ProxyFixture f;
  QSignalSpy channel(f.server.get(), &TServerValues::channelChanged);
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i)
      f.s().emitChannelChanged();
  });
  worker.join();
  // The worker has finished its three calls, but the GUI thread has handled no events yet, so
  // nothing may have been emitted.
  EXPECT_EQ(channel.count(), 0);
  EXPECT_TRUE(pumpUntil([&] { return channel.count() == 1; }));
  // Drains the queue once more, so that a second or third signal that was not merged would still
  // be counted.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(channel.count(), 1);
  EXPECT_EQ(channel.at(0).at(0).toInt(), f.s().currentChannel());
  // Also on the GUI thread the signal comes later.
  f.s().emitChannelChanged();
  EXPECT_EQ(channel.count(), 1);
  EXPECT_TRUE(pumpUntil([&] { return channel.count() == 2; }));

  QSignalSpy lib(f.server.get(), &TServerValues::memAPIInternalLibChanged);
  QSignalSpy colour(f.server.get(), &TServerValues::LCDBackColorChanged);
  f.s().emitInternalLibChanged();
  f.s().emitLCDBackColorChanged();
  // On the GUI thread these two signals are emitted inside the call, with no event handling in
  // between. From another thread, as below, the signal waits for the GUI thread.
  EXPECT_EQ(lib.count(), 1);
  EXPECT_EQ(colour.count(), 1);
  std::thread other([&] { f.s().emitInternalLibChanged(); });
  other.join();
  EXPECT_EQ(lib.count(), 1);
  EXPECT_TRUE(pumpUntil([&] { return lib.count() == 2; }));
}

TEST(Emitters, SurroundModeChange)
{
  ProxyFixture f;
  QList<ESoundSelector> mode;
  QObject::connect(f.server.get(), &TServerValues::surroundModeChanged, [&](ESoundSelector m) { mode.append(m); });
  QSignalSpy surround(f.server.get(), &TServerValues::surroundModeActivated);
  QSignalSpy stereo(f.server.get(), &TServerValues::stereoModeActivated);
  f.s().forceSurroundModeChange();
  ASSERT_EQ(mode.count(), 1);
  // The expected mode is taken from the preferences, so the case holds for either setting: exactly
  // one of the surround and stereo signals must accompany the general one.
  const bool on = f.s().prefs().surroundModeActive();
  EXPECT_EQ(mode.at(0), on ? kSoundSurround : kSoundStereo);
  EXPECT_EQ(surround.count(), on ? 1 : 0);
  EXPECT_EQ(stereo.count(), on ? 0 : 1);
}

}  // namespace

namespace {

TEST(Notifier, UserAssignableInfoOwnsItsNotifiers)
{
  // Declared outside the block, so that the guards outlive the info object and can be read after
  // its destruction.
  QPointer<CSimpleNotifier> kept[4];
  {
    TUserAssignableInfo info;
    for (const TUserAssignableInfo::TEntry& e : info.entries) {
      EXPECT_EQ(e.notifier, nullptr);
      EXPECT_EQ(e.number, -1);
    }
    for (int i = 0; i < 4; ++i) {
      // Created without a parent, so no QObject tree deletes these notifiers; if the guards are
      // null afterwards, the info object did it.
      info.entries[i].notifier = new CSimpleNotifier;
      info.entries[i].number = i;
      kept[i] = info.entries[i].notifier;
    }
  }
  for (const QPointer<CSimpleNotifier>& p : kept)
    EXPECT_TRUE(p.isNull());
}

}  // namespace
