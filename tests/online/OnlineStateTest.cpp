// The online state: the user's switch and the device's presence, their broadcasts and the start-up
// requests, the presence timer, the "Offline Edit" item, the blink clock, the sampling rate of an
// offline document and the automix note in the window title.
#include "OnlineFixtures.h"

#include "PlixPluginWrapper/CForeignWindowWrapper.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CLibraryBase.h"
#include "platform/carbon/NativeWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The spies are members, so they connect once the ServerFixture base has made `server` and before
// the test body runs. Their counts therefore begin with the first thing a test does. Pass `made`
// to run the server on a TMemAPI object of the test's own, as the automix tests do.
struct OnlineFixture : ServerFixture {
  explicit OnlineFixture(TMemAPI* made = nullptr) : ServerFixture(made) {}
  // Three separate signals: `changed` follows the user's switch, `state` the online state that
  // results from switch and presence, and `present` counts presence replies, including those that
  // change nothing.
  QSignalSpy changed{server.get(), &TServerValues::onlineChanged};
  QSignalSpy state{server.get(), &TServerValues::onlineStateChanged};
  QSignalSpy present{server.get(), &TServerValues::mixerOnline};

  // Takes the argument of each onlineStateChanged in the order of emission, so one comparison
  // checks both number and order: {true, false} means one broadcast of going online and then one
  // of going offline.
  QList<bool> states() const
  {
    QList<bool> out;
    for (const QList<QVariant>& args : state)
      out.append(args.at(0).toBool());
    return out;
  }
  QList<bool> switches() const
  {
    QList<bool> out;
    for (const QList<QVariant>& args : changed)
      out.append(args.at(0).toBool());
    return out;
  }
  // Keeps the status 3n messages since the last clear() of the transport. Parameter changes (1n)
  // and bulk requests (2n) do not count here.
  QStringList requests() const { return hexList(requestsOf(transport->messages())); }
};

TEST(OnlineState, AfterConstructionTheSwitchIsOnAndNoDeviceIsPresent)
{
  OnlineFixture f;
  // The switch alone does not make the editor online: isOnlineState() also needs a device that has
  // replied. onlineOfflineStatus() is about the switch, so it stays false here although no device
  // is there.
  EXPECT_TRUE(f.server->online());
  EXPECT_FALSE(f.server->isOnlineState());
  EXPECT_FALSE(f.server->onlineOfflineStatus());
  EXPECT_EQ(f.server->hardOnlineInterval(), 10000);
  EXPECT_TRUE(f.requests().isEmpty());
}

TEST(OnlineState, PresenceReplyBringsTheEditorOnlineAndSendsTheStartUpRequests)
{
  OnlineFixture f;
  // On the GUI thread the reply is handled before setHardOnline() returns, so the checks below
  // need no event loop.
  f.server->setHardOnline();
  EXPECT_TRUE(f.server->isOnlineState());
  EXPECT_EQ(f.present.count(), 1);
  EXPECT_EQ(f.states(), QList<bool>{true});
  // Presence leaves the user's switch alone, hence no onlineChanged.
  EXPECT_TRUE(f.changed.isEmpty());
  EXPECT_EQ(f.requests(), hexList(kStartupRequests));
  QTimer* timer = f.server->hardOnlineTimer();
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 10000);
  // A coarse timer could take the editor offline up to 5 % early.
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);

  // A further reply restarts the timer and broadcasts nothing.
  f.transport->clear();
  // The transport was cleared just before, so an empty request list shows that the start-up
  // requests belong to the change to online and not to every reply.
  f.server->setHardOnline();
  EXPECT_EQ(f.present.count(), 2);
  EXPECT_EQ(f.states(), QList<bool>{true});
  EXPECT_TRUE(f.requests().isEmpty());
  EXPECT_TRUE(timer->isActive());
  // The timer is restarted and not replaced, so a pointer fetched earlier stays usable.
  EXPECT_EQ(f.server->hardOnlineTimer(), timer);
}

TEST(OnlineState, SilenceForThePresenceIntervalTakesTheEditorOffline)
{
  OnlineFixture f;
  // Set before the first reply, so that the timer starts with 40 ms and not with the default 10000
  // ms.
  f.server->setHardOnlineInterval(40);
  f.server->setHardOnline();
  ASSERT_TRUE(f.server->isOnlineState());
  // The first broadcast came with the reply; the second can come only from the timer, which needs
  // the event loop that runUntil() runs.
  ASSERT_TRUE(runUntil([&] { return f.state.count() == 2; }));
  EXPECT_EQ(f.states(), (QList<bool>{true, false}));
  EXPECT_FALSE(f.server->isOnlineState());
  EXPECT_TRUE(f.server->online()) << "the user's switch stays on";

  // The next reply brings it back, with the start-up requests again.
  f.transport->clear();
  f.server->setHardOnline();
  EXPECT_EQ(f.states(), (QList<bool>{true, false, true}));
  EXPECT_EQ(f.requests(), hexList(kStartupRequests));
}

TEST(OnlineState, RepliesWithinTheIntervalKeepTheDevicePresent)
{
  OnlineFixture f;
  f.server->setHardOnlineInterval(3000);
  f.server->setHardOnline();
  // Each reply comes well before the last one's interval has run out.
  for (int i = 0; i < 4; ++i) {
    QTimer* timer = f.server->hardOnlineTimer();
    // Waits until less than 2500 of the 3000 ms remain, so about 500 ms have gone by before the
    // next reply and a slow machine still has ample time. Had the timer run out in between,
    // states() would hold a false.
    ASSERT_TRUE(runUntil([&] { return timer->remainingTime() < 2500; }));
    f.server->setHardOnline();
    EXPECT_EQ(f.states(), QList<bool>{true});
  }
  // No more replies from here on: the last restart runs out, and the second broadcast is the first
  // false.
  ASSERT_TRUE(runUntil([&] { return f.state.count() == 2; }));
  EXPECT_EQ(f.states(), (QList<bool>{true, false}));
}

TEST(OnlineState, PresenceFromTheMidiThreadIsHandledOnTheGuiThread)
{
  OnlineFixture f;
  QThread* seen = nullptr;
  // A direct connection runs the lambda in the thread that emits, so `seen` names that thread. An
  // automatic connection would move the call to the server's thread and hide an emission from the
  // wrong one.
  QObject::connect(
      f.server.get(), &TServerValues::onlineStateChanged, f.server.get(),
      [&](bool) { seen = QThread::currentThread(); }, Qt::DirectConnection);
  std::thread reader([&] { f.server->setHardOnline(); });
  // After the join the call has returned, but no event loop has run on this thread yet. The state
  // must still be offline; the runUntil() below delivers what was posted.
  reader.join();
  EXPECT_FALSE(f.server->isOnlineState()) << "nothing happens off the GUI thread";
  ASSERT_TRUE(runUntil([&] { return f.server->isOnlineState(); }));
  EXPECT_EQ(seen, QThread::currentThread());
  EXPECT_EQ(f.present.count(), 1);

  f.server->setHardOnlineInterval(1);
  // The way back takes the same route: a call from a second thread, then the GUI thread's events
  // until the state is offline.
  std::thread silence([&] { f.server->setHardOffline(); });
  silence.join();
  ASSERT_TRUE(runUntil([&] { return !f.server->isOnlineState(); }));
  EXPECT_EQ(f.states(), (QList<bool>{true, false}));
}

TEST(OnlineState, UserSwitchOffAndOnWhilePresentBroadcastsAndAsksAgain)
{
  OnlineFixture f;
  f.server->setHardOnline();
  // Drops the start-up requests of the first arrival, so the checks below see just what the switch
  // causes.
  f.transport->clear();

  // Switching off does not forget the device. That is why setOnline(true) below brings the state
  // back at once, with no new presence reply, and sends the five requests again.
  f.server->setOnline(false);
  EXPECT_EQ(f.switches(), QList<bool>{false});
  EXPECT_EQ(f.states(), (QList<bool>{true, false}));
  EXPECT_FALSE(f.server->isOnlineState());
  EXPECT_TRUE(f.requests().isEmpty());

  f.server->setOnline(true);
  EXPECT_EQ(f.switches(), (QList<bool>{false, true}));
  EXPECT_EQ(f.states(), (QList<bool>{true, false, true}));
  EXPECT_EQ(f.requests(), hexList(kStartupRequests));
}

TEST(OnlineState, SettingTheSwitchToItsValueEmitsNothing)
{
  OnlineFixture f;
  // Three of the calls set the value the switch already has: both setOnline(true) and the second
  // setOnline(false). That leaves one onlineChanged, and two state broadcasts: true from the
  // presence reply and false from the first switching off.
  f.server->setOnline(true);
  f.server->setHardOnline();
  f.server->setOnline(true);
  f.server->setOnline(false);
  f.server->setOnline(false);
  EXPECT_EQ(f.switches(), QList<bool>{false});
  EXPECT_EQ(f.states(), (QList<bool>{true, false}));
}

TEST(OnlineState, UserSwitchOnWithoutADeviceSendsNoRequests)
{
  OnlineFixture f;
  f.server->toggleOnlineState();
  f.server->toggleOnlineState();
  EXPECT_EQ(f.switches(), (QList<bool>{false, true}));
  // The state is broadcast on a change of the switch even when it stays false, as in both toggles
  // here. Receivers must cope with the same value twice in a row.
  EXPECT_EQ(f.states(), (QList<bool>{false, false}));
  EXPECT_TRUE(f.requests().isEmpty());
  EXPECT_EQ(f.present.count(), 0);
}

TEST(OnlineState, OfflineEditItemIsTheUserSwitch)
{
  OnlineFixture f;
  // Declared after the fixture and so destroyed before it: the menu and its item go while the
  // server still exists.
  QMainWindow window;
  auto* workspace = new QMdiArea(&window);
  window.setCentralWidget(workspace);
  // The item is looked up by its texts below, with the mnemonic's ampersand in the menu title.
  // Changing either text leaves `item` null and stops the test at the ASSERT.
  f.server->insertMenuBarElements(workspace, window.menuBar());
  QAction* item = nullptr;
  for (QAction* menu : window.menuBar()->actions())
    if (menu->menu() && menu->text() == QStringLiteral("&Synchronization"))
      for (QAction* a : menu->menu()->actions())
        if (a->text() == QStringLiteral("Offline Edit"))
          item = a;
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isCheckable());
  // Checked means offline, so the item shows the inverse of online().
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(f.server->onlineOfflineStatus());

  // The user picks the item: the switch goes off and the item shows it.
  item->trigger();
  EXPECT_FALSE(f.server->online());
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(f.server->onlineOfflineStatus());
  // The switch turned elsewhere: the item follows.
  f.server->setOnline(true);
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(f.server->onlineOfflineStatus());
  item->trigger();
  item->trigger();
  EXPECT_TRUE(f.server->online());
  EXPECT_FALSE(item->isChecked());
  // One entry for each change: trigger, setOnline(true), trigger, trigger. Setting the item's
  // check mark from the switch must not act as a pick by the user, or more entries would appear.
  EXPECT_EQ(f.switches(), (QList<bool>{false, true, false, true}));
}

TEST(OnlineState, ConnectedReceiversFollowTheSwitch)
{
  OnlineFixture f;
  QAction mirror(nullptr);
  mirror.setCheckable(true);
  // The receiver gets the switch's value as it is, so `mirror` is checked while online, the
  // opposite of the "Offline Edit" item. A null receiver is refused with false.
  EXPECT_TRUE(f.server->connectOnlineOfflineMenuItem(&mirror, SLOT(setChecked(bool))));
  EXPECT_FALSE(f.server->connectOnlineOfflineMenuItem(nullptr, SLOT(setChecked(bool))));
  f.server->setOnline(false);
  EXPECT_FALSE(mirror.isChecked());
  f.server->setOnline(true);
  // A new action starts unchecked, so this check is the one that proves the signal arrived.
  EXPECT_TRUE(mirror.isChecked());
}

TEST(OnlineState, OfflineDocumentTakesItsSamplingRateFromTheWordClock)
{
  // A temporary server tells the highest word clock this model takes; cases above it are skipped
  // in the loop.
  const long maximum = ServerFixture().server->getIndParamMax(162, 0, 0);
  struct Case {
    long wordClock;
    long code;
  };
  // The code follows the word clock up to 3 and stays there: 2 gives 2, while 4 and 7 both give 3.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {7, 3}};
  for (const Case& c : cases) {
    if (c.wordClock > maximum)
      continue;
    // A new server for each case, so that a lock reported for one clock does not carry over to the
    // next.
    OnlineFixture f;
    // A word-clock source is taken only while it reports lock: the internal clocks 0-3
    // (kBackupIntClock), the word-clock input 4 (kBackupWCIn).
    if (c.wordClock <= 3)
      f.server->setIndParam(287, 0, int(c.wordClock), 1, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
    else
      f.server->setIndParam(288, 0, 0, 1, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
    // Comes after the lock report, since a source without lock would not be taken and the ASSERT
    // below would stop the test.
    f.server->setIndParam(162, 0, 0, c.wordClock, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
    ASSERT_EQ(f.server->getIndParam(162, 0, 0), c.wordClock);
    // Starts from a rate that differs from the expected one (2 where 1 is expected, otherwise 1),
    // so the check can pass only if setupSampleFreq() wrote the value.
    f.server->setIndParam(291, 0, 0, c.code == 1 ? 2 : 1, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
    // Lets pending work finish before the clear; what the transport holds at the end then stems
    // from setupSampleFreq().
    ASSERT_TRUE(f.settle());
    f.transport->clear();
    f.server->setupSampleFreq();
    EXPECT_EQ(f.server->getIndParam(291, 0, 0), c.code) << "word clock " << c.wordClock;
    ASSERT_TRUE(f.settle());
    EXPECT_TRUE(f.transport->messages().isEmpty()) << "nothing goes to the device";
  }
}

TEST(OnlineState, OnlineTheSamplingRateIsLeftToTheDevice)
{
  OnlineFixture f;
  f.server->setHardOnline();
  // Word clock 0 would give code 0 in an offline document, as in the table of the test above. With
  // a device present the rate set below must stay 2.
  f.server->setIndParam(162, 0, 0, 0, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  f.server->setIndParam(291, 0, 0, 2, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  f.server->setupSampleFreq();
  EXPECT_EQ(f.server->getIndParam(291, 0, 0), 2);
}

TEST(OnlineState, BlinkClockIsSharedAndFlipsThePhase)
{
  OnlineFixture f;
  QTimer* clock = f.server->blinkingTimer();
  ASSERT_NE(clock, nullptr);
  // One clock for all callers, so whatever blinks by it blinks in step.
  EXPECT_EQ(f.server->blinkingTimer(), clock);
  EXPECT_TRUE(clock->isActive());
  EXPECT_FALSE(clock->isSingleShot());
  EXPECT_EQ(clock->interval(), 512);
  EXPECT_FALSE(f.server->blinkingTimerOnOff());
  // Toggled twice by hand, which returns the phase to off. The wait below needs that start, as it
  // looks for the phase to turn on.
  f.server->toggleBlinkOnOffState();
  EXPECT_TRUE(f.server->blinkingTimerOnOff());
  f.server->toggleBlinkOnOffState();
  // The clock itself flips it.
  clock->setInterval(1);
  ASSERT_TRUE(runUntil([&] { return f.server->blinkingTimerOnOff(); }));
}

TEST(OnlineState, PresenceMakesTheBlinkClock)
{
  OnlineFixture f;
  f.server->setHardOnline();
  QTimer* clock = f.server->blinkingTimer();
  ASSERT_NE(clock, nullptr);
  // As a child of the server the clock is deleted with it; callers must not delete it.
  EXPECT_EQ(clock->parent(), f.server.get());
}

TEST(OnlineState, WhileClosingDownNothingIsEmittedOrMade)
{
  OnlineFixture f;
  f.server->setHardOnline();
  ASSERT_NE(f.server->blinkingTimer(), nullptr);
  // The counts so far are kept, because going online has already emitted; afterwards they must not
  // grow.
  const int presence = f.present.count();
  const int broadcasts = f.state.count();
  f.server->requestTermination();
  // Both timers existed a moment ago, yet the getters now return null. Callers must check for that
  // while the editor closes down.
  EXPECT_EQ(f.server->blinkingTimer(), nullptr);
  EXPECT_EQ(f.server->hardOnlineTimer(), nullptr);
  f.server->setHardOnline();
  f.server->setHardOffline();
  f.server->setOnline(false);
  EXPECT_EQ(f.present.count(), presence);
  EXPECT_EQ(f.state.count(), broadcasts);
  EXPECT_TRUE(f.changed.isEmpty());
}

TEST(OnlineState, AutomixNoteInTheWindowTitle)
{
  // The device object goes to the fixture and is not deleted here.
  auto* device = new AutomixDevice;
  device->sequenceStatus = 0;  // playing
  OnlineFixture f(device);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Studio A"));
  auto* workspace = new QMdiArea(&window);
  window.setCentralWidget(workspace);
  f.server->assignContext(workspace);
  const QString running = QStringLiteral("Studio A - [Automix Is Running]");

  // Offline nothing runs; the title says why the editor is offline (the recording transport names
  // no port).
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Studio A - [Offline: no MIDI input or output port is chosen]"));

  f.server->setHardOnline();
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(window.windowTitle(), running);
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(window.windowTitle(), running) << "the note is added once";

  // Offline again, the automix no longer runs: the note goes, the offline note comes.
  f.server->setOnline(false);
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Studio A - [Offline Edit]"));
  // The window is declared after the fixture and dies first, so the server has to let go of the
  // workspace before that.
  f.server->assignContext(nullptr);
}

// The host's native window around the editor carries the note in its own title.
TEST(OnlineState, AutomixNoteInTheHostWindowsTitle)
{
  auto* device = new AutomixDevice;
  device->sequenceStatus = 0;  // playing
  OnlineFixture f(device);
  // Carbon orders a Rect as top, left, bottom, right: this one is 400 high and 600 wide, the
  // numbers the wrapper gets below.
  const Rect bounds{30, 20, 30 + 400, 20 + 600};
  WindowRef native = 0;
  ASSERT_EQ(CreateNewWindow(&bounds, &native), noErr);
  // Reads the title anew from the native window at each call. The Copy function hands over a
  // reference, released here after QString has taken its own copy; a failure gives an empty
  // string, which fails the comparison.
  auto titleOf = [&] {
    CFStringRef text = nullptr;
    if (CopyWindowTitleAsCFString(native, &text) != noErr || !text)
      return QString();
    const QString result = QString::fromUtf16(text->text.data(), qsizetype(text->text.size()));
    CFRelease(text);
    return result;
  };
  {
    const QString title = QStringLiteral("Mixorra Studio");
    // The length counts UTF-16 units, 14 for this title. The reference made here is released once
    // the window has its title.
    CFStringRef text = CFStringCreateWithCharacters(
        kCFAllocatorDefault, reinterpret_cast<const UniChar*>(title.utf16()), CFIndex(title.size()));
    SetWindowTitleWithCFString(native, text);
    CFRelease(text);
  }
  QPointer<CForeignWindowWrapper> wrapper = new CForeignWindowWrapper(native, 600, 400);
  auto* workspace = new QMdiArea(wrapper);
  wrapper->setCentralWidget(workspace);
  f.server->assignContext(workspace);

  f.server->setHardOnline();
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(titleOf(), QStringLiteral("Mixorra Studio - [Automix Is Running]"));
  f.server->setOnline(false);
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(titleOf(), QStringLiteral("Mixorra Studio - [Offline Edit]"));

  // The order matters: the server lets go of the workspace, then the wrapper is deleted together
  // with that workspace, and the native window it wrapped goes last.
  f.server->assignContext(nullptr);
  delete wrapper.data();
  DisposeWindow(native);
}

// This model's device has no automix: its status reads 0, which is no playback.
TEST(OnlineState, ADeviceWithoutAutomixNeverShowsTheNote)
{
  OnlineFixture f;
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Studio A"));
  auto* workspace = new QMdiArea(&window);
  window.setCentralWidget(workspace);
  f.server->assignContext(workspace);
  // For an AutomixDevice a status of 0 means playing. Here parameter 341 has no channels, and the
  // same 0 must not count as playback.
  ASSERT_EQ(f.server->getNumChannels(341), 0u);
  ASSERT_EQ(f.server->getIndParam(341, 0, 0), 0);
  // The device has to be present, otherwise the title would carry an offline note and the last
  // comparison could not hold.
  f.server->setHardOnline();
  ASSERT_TRUE(f.server->isOnlineState());
  EXPECT_FALSE(f.server->automixPlaybackRunning());
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Studio A"));
  f.server->assignContext(nullptr);
}

TEST(OnlineState, AutomixWithoutAWorkspaceOnlyKeepsTheState)
{
  auto* device = new AutomixDevice;
  device->sequenceStatus = 0;  // playing
  OnlineFixture f(device);
  f.server->setHardOnline();
  // With no workspace there is no title to mark; the call must simply get through.
  f.server->toggleAutomixOnOffState();
  // A workspace assigned afterwards starts from "not running": the next toggle marks its title.
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("B"));
  auto* workspace = new QMdiArea(&window);
  window.setCentralWidget(workspace);
  f.server->assignContext(workspace);
  f.server->toggleAutomixOnOffState();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("B - [Automix Is Running]"));
  f.server->assignContext(nullptr);
}

}  // namespace
