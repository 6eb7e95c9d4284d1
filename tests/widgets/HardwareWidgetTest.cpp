// The channel selector: its limits, pair stepping, following and locking, carrying calls over from
// other threads, the surround editor's re-binding, the presence watchdog and the name relay.
#include "KernelLayer/proxies/NameObserver.h"
#include "Widgets/CHardwareWidget.h"
#include "forms/SurroundEditor.h"

#include "memAPI2/MemElementNumbers.h"
#include "support/ConsoleHarness.h"

#include <QSignalSpy>
#include <QThread>

namespace {

// Each test puts selectors into a window, binds that window to the harness's server, then moves
// them through their own calls or through the server's selection. Signal spies and the counter of
// carried-over calls record what came of it. Changes made at the server, and calls made on another
// thread, reach a selector only when the event loop runs, so the tests call deliver() or
// showsWhen() before they check. Calls made on a selector in the GUI thread are mostly checked at
// once.
class HardwareWidgetTest : public ConsoleHarnessTest {
protected:
  // The interval is static, so it outlives a test. Restoring it here also covers a test that an
  // ASSERT leaves early.
  ~HardwareWidgetTest() override { CHardwareWidget::setWatchdogInterval(CHardwareWidget::kWatchdogMs); }
  TMemAPI& server() { return harness.s(); }
  void write(int element, int param, int channel, long v) { harness.write(element, param, channel, v); }
  void bind(QObject* widget, int channel) { server().assignServerChannel(widget, channel); }
  // The lock is set before the binding so that the binding refresh already meets a locked
  // selector. The parent, not the selector, is what gets bound, and it owns the selector returned.
  CHardwareWidget* makeSelector(QWidget* parent, bool locked = false)
  {
    auto* hw = new CHardwareWidget(parent);
    hw->setLocked(locked);
    bind(parent, 0);
    return hw;
  }
  void setPairMode(bool on) { write(Elem::kScenePairMode, 0, 0, on ? 1 : 0); }
  static void deliver() { ConsoleHarness::deliver(); }
  // The tests count signals and delete selectors right after this returns, so they rely on f
  // having ended by then.
  static void onWorker(const std::function<void()>& f) { ConsoleHarness::onWorker(f); }

  // Tests that keep a child selector on the stack depend on it being destroyed before this window,
  // which would otherwise delete it as its child.
  QWidget window;
};

// A surround editor stand-in that counts its re-bindings.
class CountingSurround : public SurroundEditor {
public:
  CountingSurround() : SurroundEditor(nullptr, "surround", 0) {}
  // The base is not called, so the editor keeps its binding and the list holds the channels in the
  // order they arrived.
  void rebindToChannel(int channel) override { rebinds.append(channel); }
  QList<int> rebinds;
};

}  // namespace

TEST_F(HardwareWidgetTest, ConstructionLeavesTheSelectorUnboundAndNameless)
{
  // The name passed here is dropped: objectName() stays empty.
  CHardwareWidget hw(&window, "given");
  EXPECT_TRUE(hw.objectName().isEmpty());
  EXPECT_EQ(hw.ownChannel(), -1);
  EXPECT_FALSE(hw.isLocked());
  EXPECT_FALSE(hw.isOnline());
  EXPECT_FALSE(hw.onlyInputs());
  EXPECT_FALSE(hw.connectionState());
  ASSERT_NE(hw.nameObserver(), nullptr);
  EXPECT_EQ(hw.nameObserver()->parent(), &hw);
  EXPECT_STREQ(hw.metaObject()->className(), "CHardwareWidget");
  // Without a server nothing moves.
  QSignalSpy spy(&hw, &CHardwareWidget::channelChanged);
  // Channel 3 is within the limits, so only the absence of a server holds the selector back.
  hw.changeChannel(3);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(hw.ownChannel(), -1);
}

TEST_F(HardwareWidgetTest, ChannelsOutsideTheLimitsAreRefused)
{
  CHardwareWidget* hw = makeSelector(&window);
  QSignalSpy spy(hw, &CHardwareWidget::channelChanged);
  // The highest channel is 57, or 39 with inputs only: 58 and 40 are each one too far, 57 and 39
  // the last that move. The last case leaves the selector on 39 for the check after the loop.
  struct {
    int channel;
    bool onlyInputs;
    bool moves;
  } cases[] = {{-1, false, false}, {58, false, false}, {40, true, false}, {57, false, true}, {39, true, true}};
  for (const auto& c : cases) {
    hw->setOnlyInputs(c.onlyInputs);
    spy.clear();
    hw->changeChannel(c.channel);
    EXPECT_EQ(spy.count(), c.moves ? 1 : 0) << c.channel;
    if (c.moves) {
      EXPECT_EQ(hw->ownChannel(), c.channel);
      EXPECT_EQ(spy.at(0).at(0).toInt(), c.channel);
    }
  }
  // The channel it stands on emits nothing.
  spy.clear();
  hw->changeChannel(39);
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(HardwareWidgetTest, PairStepping)
{
  CHardwareWidget* hw = makeSelector(&window, true);
  setPairMode(true);
  // In pair mode the even channels 0 to 46 come first, then the odd ones from 1 to 45, then single
  // steps from 47. So 46 goes on to 1, 45 to 47, and 1 back to 46. At the ends, 0 and 57, the
  // selector stays.
  struct {
    int from;
    bool next;
    int to;
  } cases[] = {{46, true, 1},  {45, true, 47},  {47, true, 48}, {0, true, 2},  {56, true, 57}, {57, true, 57},
               {1, false, 46}, {48, false, 47}, {2, false, 0},  {0, false, 0}, {50, false, 49}};
  for (const auto& c : cases) {
    hw->setValueSilent(c.from);
    c.next ? hw->nextChannel() : hw->prevChannel();
    EXPECT_EQ(hw->ownChannel(), c.to) << c.from << (c.next ? " next" : " previous");
  }
  // Without pair mode the same starting points step by one: 46 goes to 47 instead of 1, and 1 back
  // to 0 instead of 46.
  setPairMode(false);
  hw->setValueSilent(46);
  hw->nextChannel();
  EXPECT_EQ(hw->ownChannel(), 47);
  hw->setValueSilent(1);
  hw->prevChannel();
  EXPECT_EQ(hw->ownChannel(), 0);
}

TEST_F(HardwareWidgetTest, InputsOnlyStepsFromItsOwnChannelWhileTheConsoleIsAboveTheInputs)
{
  CHardwareWidget* hw = makeSelector(&window);
  hw->setOnlyInputs(true);
  hw->changeChannel(10);
  // No delivery is needed here: an unlocked selector writes the console's selection within the
  // call.
  ASSERT_EQ(server().currentChannel(), 10);
  // The console selects a bus: the limited selector stays.
  server().setCurrentChannel(44);
  deliver();
  EXPECT_EQ(hw->ownChannel(), 10);
  // Counted from the console's 44 the next channel would be 45, past the input limit of 39.
  // Counted from its own 10 it is 11.
  hw->nextChannel();
  EXPECT_EQ(hw->ownChannel(), 11);
  hw->prevChannel();
  hw->prevChannel();
  EXPECT_EQ(hw->ownChannel(), 9);
}

TEST_F(HardwareWidgetTest, AnUnlockedSelectorSelectsAndALockedOneNeverWritesTheSelection)
{
  QWidget second;
  CHardwareWidget* follower = makeSelector(&window);
  CHardwareWidget* locked = new CHardwareWidget(&second);
  locked->setLocked(true);
  // A locked selector takes the channel of the binding, 7, while an unlocked one goes to the
  // console's.
  server().assignServerChannel(&second, 7);
  EXPECT_EQ(locked->ownChannel(), 7);
  EXPECT_EQ(locked->currentChannel(), 7);
  EXPECT_TRUE(follower->connectionState());

  // Both spies start after the bindings, so moves made by a binding refresh are not counted.
  QSignalSpy followed(follower, &CHardwareWidget::channelChanged);
  QSignalSpy ownMoves(locked, &CHardwareWidget::channelChanged);
  const long selection = server().currentChannel();
  locked->nextChannel();
  locked->nextChannel();
  deliver();
  EXPECT_EQ(locked->ownChannel(), 9);
  ASSERT_EQ(ownMoves.count(), 2);
  EXPECT_EQ(ownMoves.at(1).at(0).toInt(), 9);
  EXPECT_EQ(server().currentChannel(), selection) << "the locked selector wrote the console's selection";
  EXPECT_EQ(followed.count(), 0);

  // The unlocked selector moves the console; the locked one stays.
  follower->changeChannel(20);
  deliver();
  EXPECT_EQ(server().currentChannel(), 20);
  EXPECT_EQ(locked->ownChannel(), 9);
  // The console moves: the unlocked selector follows once.
  followed.clear();
  server().setCurrentChannel(33);
  deliver();
  EXPECT_EQ(follower->ownChannel(), 33);
  EXPECT_EQ(followed.count(), 1);
}

TEST_F(HardwareWidgetTest, ALockedSelectorWithoutAChannelAnswersTheConsolesChannel)
{
  server().setCurrentChannel(12);
  deliver();
  CHardwareWidget hw(&window);
  hw.setLocked(true);
  // Only the server is set, since a binding would also give the locked selector a channel.
  hw.setServer(&server());
  // -1 stands for no channel, as after construction. currentChannel() then falls back on the
  // server's 12.
  hw.setValueSilent(-1);
  EXPECT_EQ(hw.currentChannel(), 12);
}

TEST_F(HardwareWidgetTest, CallsFromAnotherThreadAreCarriedOver)
{
  CHardwareWidget* hw = makeSelector(&window);
  QSignalSpy moves(hw, &CHardwareWidget::channelChanged);
  QSignalSpy online(hw, &CHardwareWidget::connectionChanged);
  MarshallEventCounter posts;
  onWorker([hw] {
    hw->changeChannel(25);
    // 99 is refused on the worker already, before anything is posted.
    hw->changeChannel(99);
    hw->setMixerOnline();
  });
  EXPECT_EQ(moves.count(), 0) << "nothing is stored or emitted on the worker";
  EXPECT_TRUE(ConsoleHarness::showsWhen([&] { return moves.count() == 1 && online.count() == 1; }));
  // The channel in range and the presence are carried over; the channel past the limits is not.
  EXPECT_EQ(posts.withInt(), 1);
  // One post carries the channel 25, the other is the presence, which has no number.
  EXPECT_EQ(posts.to("CHardwareWidget"), 2);
  EXPECT_EQ(hw->ownChannel(), 25);
  EXPECT_TRUE(hw->isOnline());
}

TEST_F(HardwareWidgetTest, ASelectorDeletedBeforeItsPostRunsIsLeftAlone)
{
  auto* hw = makeSelector(&window);
  CHardwareWidget* kept = makeSelector(&window);
  QSignalSpy keptMoves(kept, &CHardwareWidget::channelChanged);
  MarshallEventCounter posts;
  onWorker([hw, kept] {
    for (CHardwareWidget* selector : {hw, kept}) {
      selector->changeChannel(5);
      selector->setMixerOnline();
    }
  });
  // The worker has finished but the event loop has not run, so two posts for this selector are
  // still waiting. Qt removes the pending events of an object when it is destroyed.
  delete hw;
  EXPECT_TRUE(ConsoleHarness::showsWhen([&] { return keptMoves.count() == 1 && kept->isOnline(); }));
  // One more round, so that a leftover call would run before the posts are counted.
  deliver();
  // The calls for the deleted selector went with it: only the two of the selector still there ran.
  EXPECT_EQ(posts.to("CHardwareWidget"), 2);
  EXPECT_EQ(kept->ownChannel(), 5);
}

TEST_F(HardwareWidgetTest, ASurroundEditorIsReboundOncePerMoveAndNotAtTheBindingRefresh)
{
  CountingSurround editor;
  auto* hw = editor.findChild<CHardwareWidget*>(QStringLiteral("HARDWARE"));
  ASSERT_NE(hw, nullptr) << "the editor's own selector, deep in its form";
  // A re-binding must therefore find the editor further up than the selector's direct parent.
  ASSERT_NE(hw->parentWidget(), &editor);
  server().setCurrentChannel(3);
  deliver();
  bind(&editor, 0);
  deliver();
  EXPECT_EQ(hw->ownChannel(), 3) << "the binding refresh brings it to the console's channel";
  EXPECT_TRUE(editor.rebinds.isEmpty());
  // Created after the binding, so that only the posts of the two moves count.
  MarshallEventCounter posts;
  // Both moves come before the delivery. If the posts were merged or read the channel late, 4
  // would be missing from the list.
  hw->changeChannel(4);
  hw->changeChannel(6);
  deliver();
  EXPECT_EQ(editor.rebinds, (QList<int>{4, 6}));
  EXPECT_EQ(posts.withInt(), 2) << "one re-bind post per move";
  EXPECT_EQ(posts.plain(), 0);
}

TEST_F(HardwareWidgetTest, TheWatchdogRepeatsUntilTheNextPresenceReply)
{
  // Shortened before the selector is made, so the test need not wait for the normal interval.
  CHardwareWidget::setWatchdogInterval(20);
  CHardwareWidget* hw = makeSelector(&window);
  QSignalSpy spy(hw, &CHardwareWidget::connectionChanged);
  // Two presence replies from the device's port.
  harness.sendPresence();
  harness.sendPresence();
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(1).at(0).toInt(), 1);
  EXPECT_TRUE(hw->isOnline());
  // Entries 0 and 1 are the presence replies, 2 and 3 come from the watchdog. A second 0 shows
  // that it reports again although the selector is already offline.
  ASSERT_TRUE(ConsoleHarness::showsWhen([&] { return spy.count() >= 4; }));
  EXPECT_EQ(spy.at(2).at(0).toInt(), 0);
  EXPECT_EQ(spy.at(3).at(0).toInt(), 0);
  EXPECT_FALSE(hw->isOnline());
  harness.sendPresence();
  // More zeros may have come in during the wait, so the last entry is read instead of a fixed
  // index.
  EXPECT_EQ(spy.last().at(0).toInt(), 1);
  // A disconnected selector no longer hears presence replies.
  hw->setConnectionState(false);
  spy.clear();
  hw->setWatchdogInterval(CHardwareWidget::kWatchdogMs);
  // Emitted at the server itself, so the silence comes from the cut connection and not from the
  // device's port.
  emit server().mixerOnline();
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(HardwareWidgetTest, UserNamesAreRelayedTrimmed)
{
  CHardwareWidget hw(&window);
  QSignalSpy longName(&hw, &CHardwareWidget::channelCustomName);
  QSignalSpy shortName(&hw, &CHardwareWidget::channelCustomNameShort);
  // The flag picks the signal: false is the long name, true the short one. Only the outer blanks
  // go, the one inside "Kick In" stays.
  emit hw.nameObserver()->nameChange(false, QStringLiteral("  Kick In  "));
  emit hw.nameObserver()->nameChange(true, QStringLiteral(" Kk "));
  ASSERT_EQ(longName.count(), 1);
  EXPECT_EQ(longName.at(0).at(0).toString(), "Kick In");
  ASSERT_EQ(shortName.count(), 1);
  EXPECT_EQ(shortName.at(0).at(0).toString(), "Kk");
}

TEST_F(HardwareWidgetTest, TheBuiltInNameFollowsEveryMove)
{
  CHardwareWidget* hw = makeSelector(&window, true);
  // Watched only after the binding, so the single name counted belongs to the move to 56.
  QSignalSpy rom(hw, &CHardwareWidget::channelRomName);
  hw->changeChannel(56);
  ASSERT_EQ(rom.count(), 1);
  EXPECT_EQ(rom.at(0).at(0).toString(), "STEREO-L");
}
