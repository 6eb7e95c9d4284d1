// The on/off button: plain, inverted and bit-mask toggles, the select keys of console channels with
// their stereo halves and blinking partner, the click delay, the push triggers, the question before
// a bit-mask change, defaults, pastes and copies, and updates from other threads.
#include "Widgets/COnOffButton.h"

#include "BoundWidgetFixtures.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "memAPI2/MemElementNumbers.h"

#include <QBuffer>
#include <QDataStream>
#include <QPixmapCache>
#include <QTest>

#include <thread>

using namespace TestAddress;

namespace {

// QColor::fromRgb ignores the alpha part, so the picture is opaque whatever the top byte says.
QPixmap filled(int w, int h, QRgb colour)
{
  QPixmap p(w, h);
  p.fill(QColor::fromRgb(colour));
  return p;
}

// Builds buttons as children of the fixture's window, which then owns them. The optional shape
// step runs first, so that select mode or a bit mask is already set when binding reads the
// parameter. The address also has to be set before the bind.
class OnOffButtonTest : public BoundWidgetTest {
protected:
  // A button with its pictures, set up by `shape` before it is bound.
  COnOffButton* makeButton(const char* name, const char* address, int channel,
                           const std::function<void(COnOffButton*)>& shape = {})
  {
    auto* b = new COnOffButton(&window, name);
    if (shape)
      shape(b);
    b->setOffState(filled(20, 12, 0xff202020u));
    b->setOnState(filled(20, 12, 0xff20c020u));
    b->setTrackingState(filled(20, 12, 0xffc0a020u));
    b->setNamedAddress(address);
    bind(b, channel);
    return b;
  }
  // A click as the mouse makes it, and the end of its click delay.
  static void click(COnOffButton* b)
  {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    // Without this wait the next click would fall into the delay and be ignored. A failed ASSERT
    // here leaves only this helper, not the calling test.
    ASSERT_TRUE(runUntil([&] { return !b->tracking(); }));
  }
};

}  // namespace

// A clip value of 0 means the on value is 1; any other clip value here is itself the on value. The
// comparison is exact: with clip 0 a model value of 7 shows off, and with clip 7 a value of 1
// does.
TEST_F(OnOffButtonTest, TheOnValueIsBoolClipValueOrOneAndShowsOnOnlyForIt)
{
  struct Case {
    int clip;
    long model;
    bool shownOn;
    long writtenOn;
  };
  const Case cases[] = {{0, 1, true, 1}, {0, 7, false, 1}, {7, 7, true, 7}, {7, 1, false, 7}, {7, 0, false, 7}};
  int channel = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip * 100 + c.model);
    write(Elem::kInputInsert, kInsertLocParam, channel, c.model);
    auto* b = new COnOffButton(&window);
    b->setBoolClipValue(c.clip);
    b->setNamedAddress(kInsertLoc);
    bind(b, channel);
    EXPECT_TRUE(b->connected());
    EXPECT_EQ(b->isOn(), c.shownOn);
    // Going to the opposite state first makes the next setOn(true) a real change even for a button
    // that already showed on.
    b->setOn(!c.shownOn);
    b->setOn(true);
    EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, channel), c.writtenOn);
    b->setOn(false);
    EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, channel), 0);
    // Each case takes a fresh channel, since the earlier buttons live on in the window and stay
    // bound to theirs.
    ++channel;
  }
}

// Inversion swaps both directions: reading 0 shows on, switching on writes 0, and switching off
// writes the clip value, here 5.
TEST_F(OnOffButtonTest, InvertedLogicShowsZeroAsOnAndWritesTheOnValueWhenSwitchedOff)
{
  write(Elem::kInputInsert, kInsertLocParam, 2, 0);
  auto* b = new COnOffButton(&window);
  b->setInvertedLogic(true);
  b->setBoolClipValue(5);
  b->setNamedAddress(kInsertLoc);
  bind(b, 2);
  EXPECT_TRUE(b->isOn());
  b->setOn(false);
  EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 2), 5);
  EXPECT_FALSE(b->isOn()) << "the model's 5 shows off";
  b->setOn(true);
  EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 2), 0);
}

TEST_F(OnOffButtonTest, ABitMaskSetsAndClearsOnlyItsBitsWithTheChannelBit)
{
  write(Elem::kInputInsert, kInsertLocParam, 1, 0x31);
  auto* b = new COnOffButton(&window);
  b->setBitMask(0x0C);
  b->setNamedAddress(kInsertLoc);
  bind(b, 1);
  EXPECT_FALSE(b->isOn());
  b->setOn(true);
  // 0x31 gains the mask 0x0C and the bit of channel 1, 0x02: 0x31 | 0x0C | 0x02 = 0x3F.
  EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 1), 0x3F);
  EXPECT_TRUE(b->isOn());
  b->setOn(false);
  // Only the mask is cleared, 0x3F without 0x0C being 0x33. The channel bit 0x02 stays set, yet
  // the button shows off because the mask bits are gone.
  EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 1), 0x33);
  EXPECT_FALSE(b->isOn());
}

TEST_F(OnOffButtonTest, AMaskEqualToTheChannelBitAlwaysShowsOnAndNoBitFromChannel32On)
{
  write(Elem::kInputInsert, kInsertLocParam, 3, 0);
  auto* own = new COnOffButton(&window);
  // The mask 8 is exactly the bit of channel 3. Neither 0 nor 0x40 contains it, and the button
  // shows on all the same.
  own->setBitMask(1 << 3);
  own->setNamedAddress(kInsertLoc);
  bind(own, 3);
  EXPECT_TRUE(own->isOn());
  write(Elem::kInputInsert, kInsertLocParam, 3, 0x40);
  EXPECT_TRUE(own->isOn());

  // Channel 33: a shift by 33 is no bit of the value; the mask alone counts.
  write(Elem::kInputChannelOn, 0, 33, 0);
  auto* high = new COnOffButton(&window);
  high->setBitMask(1);
  high->setNamedAddress(kChannelOn);
  bind(high, 33);
  EXPECT_FALSE(high->isOn());
  high->setOn(true);
  // Only mask bit 0 is written. Shifting a 32-bit int by 33 is undefined in C++, so the channel
  // must not be turned into a bit here.
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 33), 1);
  EXPECT_TRUE(high->isOn());
}

TEST(OnOffButtonFunctions, GetCurrentChannelFollowsTheLayerAndTheRemoteTarget)
{
  ServerFixture fixture;
  TMemAPI& s = *fixture.server;
  struct Case {
    int layer;
    int remoteTarget;
    int selected;
    int remoteStrip;
    int expected;
  };
  // Layers 0 to 2 give the selected channel whatever the remote strip is. On layer 3 the remote
  // target decides: 5 still gives the selected channel, while 2 and 0 give the strip plus 58, so
  // strip 4 becomes 62 and strip 0 becomes 58.
  const Case cases[] = {
      {0, 0, 12, 9, 12}, {1, 0, 3, 9, 3},           {2, 0, 20, 9, 20},
      {3, 5, 7, 9, 7},   {3, 2, 7, 4, 4 + 48 + 10}, {3, 0, 1, 0, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer * 1000 + c.remoteTarget * 100 + c.selected);
    const unsigned long mask = TServerValues::dirtyAllFlags();
    s.setIndParam(150, 0, 0, c.remoteTarget, mask, kPostNone);
    s.setIndParam(264, 24, 0, c.selected, mask, kPostNone);
    s.setIndParam(264, 25, 0, c.remoteStrip, mask, kPostNone);
    s.setIndParam(264, 23, 0, c.layer, mask, kPostNone);
    // If the server had not taken the layer or the target, the expected channel would be judged on
    // the wrong inputs.
    ASSERT_EQ(s.getIndParam(264, 23, 0), c.layer);
    ASSERT_EQ(s.getIndParam(150, 0, 0), c.remoteTarget);
    EXPECT_EQ(getCurrentChannel(s), c.expected);
  }
  EXPECT_TRUE(isPaired(56));
  // Only the first channel of the stereo pair 56 and 57 reports as paired.
  EXPECT_FALSE(isPaired(57));
  EXPECT_FALSE(isPaired(0));
}

TEST_F(OnOffButtonTest, TheStereoSelectKeySelectsTheOtherHalfWhenItsHalfIsSelected)
{
  server().setCurrentChannel(56);
  auto* stereo = makeButton("stereo", kSelectKey, 56, [](COnOffButton* k) { k->setSelectMode(true); });
  ASSERT_TRUE(stereo->connected());
  EXPECT_EQ(stereo->ownChannel(), 56);
  EXPECT_TRUE(stereo->isOn());
  click(stereo);
  // The key is bound to 56, but a click while 56 is selected moves the selection to 57, and the
  // next click moves it back.
  EXPECT_EQ(server().currentChannel(), 57);
  click(stereo);
  EXPECT_EQ(server().currentChannel(), 56);
}

TEST_F(OnOffButtonTest, TheSelectKeyOfTheSelectedChannelCannotBeSwitchedOff)
{
  server().setCurrentChannel(3);
  auto* key3 = makeButton("key3", kSelectKey, 3, [](COnOffButton* k) { k->setSelectMode(true); });
  auto* key4 = makeButton("key4", kSelectKey, 4, [](COnOffButton* k) { k->setSelectMode(true); });
  EXPECT_TRUE(key3->isOn());
  EXPECT_FALSE(key4->isOn());
  // A plain toggle would switch off here; a select key stays on, since its channel is still the
  // selected one.
  click(key3);
  EXPECT_TRUE(key3->isOn());
  EXPECT_EQ(server().currentChannel(), 3);
  click(key4);
  EXPECT_EQ(server().currentChannel(), 4);
  EXPECT_TRUE(key4->isOn());
  // Nobody clicked key3: it goes off because the selection moved to channel 4.
  EXPECT_FALSE(key3->isOn());
}

TEST_F(OnOffButtonTest, TheKeyOfAPairedChannelBlinksWhileItsPartnerIsSelected)
{
  write(Elem::kInputPair, 0, 0, 1);
  write(Elem::kInputPair, 0, 1, 1);
  server().setCurrentChannel(1);
  auto* key0 = makeButton("key0", kSelectKey, 0, [](COnOffButton* k) { k->setSelectMode(true); });
  auto* key1 = makeButton("key1", kSelectKey, 1, [](COnOffButton* k) { k->setSelectMode(true); });
  EXPECT_TRUE(key0->pairMode());
  // Key 0 blinks because channel 1, its partner, is selected; key 1 belongs to the selected
  // channel and is steadily on.
  EXPECT_TRUE(key0->blinking());
  EXPECT_FALSE(key1->blinking());
  EXPECT_TRUE(key1->isOn());
  // The blinking key shows the server's blink phase.
  const QPixmap before = key0->staticPixmap();
  server().toggleBlinkOnOffState();
  // A different cache key means that another pixmap is shown, so the phase change reached the
  // button.
  EXPECT_NE(key0->staticPixmap().cacheKey(), before.cacheKey());

  // Another channel selected: no more blinking, once the server tells of the change.
  server().setCurrentChannel(5);
  server().emitChannelChanged();
  ASSERT_TRUE(runUntil([&] { return !key0->blinking(); }));
  // Pair mode off: no blinking either.
  server().setCurrentChannel(1);
  // The partner is selected again, so the pair flag is what must stop the blinking. Only channel
  // 0's own flag is cleared; channel 1 keeps its flag.
  write(Elem::kInputPair, 0, 0, 0);
  EXPECT_FALSE(key0->pairMode());
  EXPECT_FALSE(key0->blinking());
}

TEST_F(OnOffButtonTest, APressDuringTheClickDelayIsIgnoredAndTheTrackingPictureStaysForTheDelay)
{
  write(Elem::kInputChannelOn, 0, 4, 0);
  auto* b = makeButton("mute", kChannelOn, 4);
  b->setClickDelay(20);
  // A new button starts with 100; the 20 set above belongs to that one button.
  EXPECT_EQ(COnOffButton(nullptr).clickDelay(), 100);
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->tracking());
  // Equal cache keys mean the very same pixmap, not just one that looks alike.
  EXPECT_EQ(b->staticPixmap().cacheKey(), b->trackingState().cacheKey());
  EXPECT_FALSE(b->isOn()) << "the change comes with the release";
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 4), 1);
  EXPECT_TRUE(b->tracking()) << "the tracking picture stays for the delay";
  // A second click during the delay changes nothing.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
  // Had the second click been taken, the button would have toggled back to off and written 0.
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 4), 1);
  ASSERT_TRUE(runUntil([&] { return !b->tracking(); }));
  EXPECT_EQ(b->staticPixmap().cacheKey(), b->onState().cacheKey());
  click(b);
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 4), 0);
}

TEST_F(OnOffButtonTest, PushTriggersTakeTheChangeOnThePress)
{
  write(Elem::kInputChannelOn, 0, 5, 0);
  auto* b = makeButton("push", kChannelOn, 5);
  // Only the on trigger changes; switching off keeps the default, the release.
  b->setOnStateTrigger(COnOffButton::buttonPush);
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 5), 1);
  // The release that ends this press must not toggle the button a second time. No wait follows it,
  // and the next press has to be taken all the same.
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->isOn());
  // Switching off still waits for the release.
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->isOn());
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(b->isOn());
}

TEST_F(OnOffButtonTest, NoToLinkGeqLeavesTheParameterAndYesApplies)
{
  write(Elem::kInputInsert, kInsertLocParam, 6, 0x01);
  auto* b = makeButton("geqLink", kInsertLoc, 6, [](COnOffButton* k) { k->setBitMask(0x10); });
  {
    // The object answers the question and records its text and caption. Its scope ends before the
    // next one starts, so each block has one answer and a list of its own.
    AnsweringDialogs dialogs(NS_Utilities::TUserDialogs::No);
    click(b);
    EXPECT_EQ(dialogs.texts, QStringList{"Link GEQ?"});
    EXPECT_EQ(dialogs.captions, QStringList{server().componentName()});
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(b->isDown());
    // After No the button is off and up again, and neither the mask nor the channel bit was
    // written.
    EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 6), 0x01);
    EXPECT_FALSE(b->tracking());
  }
  {
    AnsweringDialogs dialogs(NS_Utilities::TUserDialogs::Yes);
    click(b);
    EXPECT_TRUE(b->isOn());
    // Yes writes 0x01 | 0x10 | 0x40 = 0x51: the old bit, the mask and the bit of channel 6.
    EXPECT_EQ(value(Elem::kInputInsert, kInsertLocParam, 6), 0x01 | 0x10 | (1 << 6));
    click(b);
    // The wording follows the direction of the change: linking when the button goes on, unlinking
    // when it goes off.
    EXPECT_EQ(dialogs.texts, (QStringList{"Link GEQ?", "Unlink GEQ?"}));
    EXPECT_FALSE(b->isOn());
  }
}

TEST_F(OnOffButtonTest, DefaultsAndPastesAreWrittenCopiesAreRecorded)
{
  // Starting from 0 makes the default of 1 a visible change.
  write(Elem::kInputChannelOn, 0, 7, 0);
  auto* b = makeButton("mute7", kChannelOn, 7);
  EXPECT_FALSE(b->isOn());
  b->reset2defaults(0);
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 7), 1) << "the default of kChannelOn is 1";

  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // The stream and its buffer end with this block, so the bytes are complete before they are
    // read back.
    b->copyParameters(out, 0);
  }
  ASSERT_EQ(bytes.size(), 12);
  QDataStream in(bytes);
  TParamInfoReader copied(&in);
  EXPECT_EQ(copied.elementIndex, Elem::kInputChannelOn);
  EXPECT_EQ(copied.channel, 7);
  EXPECT_EQ(copied.value, 1);

  // A record of this parameter is taken; one of another parameter is not.
  const auto paste = [&](int element, int param, int v) {
    TParamInfo r;
    r.elementIndex = qint16(element);
    r.paramIndex = quint8(param);
    r.libraryBase = 1;
    r.channel = 7;
    r.value = v;
    QByteArray record;
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    r.write(out);
    // Writing leaves the position at the end; without going back the paste would find nothing to
    // read.
    buffer.seek(0);
    QDataStream stream(&buffer);
    b->pasteParameters(stream, 0);
  };
  paste(Elem::kInputChannelOn, 0, 0);
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 7), 0);
  // The value 1 differs from the current 0, so a record wrongly taken would show at once.
  paste(Elem::kInputInsert, 0, 1);
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 7), 0);
}

TEST_F(OnOffButtonTest, PicturesAreRescaledToTheOffPictureAndCachedUnderTheButtonsKeys)
{
  auto* b = new COnOffButton(&window, "scaled");
  b->setOffState(filled(40, 20, 0xff000000u));
  b->setOnState(filled(20, 10, 0xff00ff00u));
  // The square picture is stretched to 40 by 20 as well: the off picture's size counts, not the
  // proportions of the others.
  b->setTrackingState(filled(10, 10, 0xffff0000u));
  EXPECT_EQ(b->size(), QSize(40, 20));
  EXPECT_EQ(b->minimumSize(), QSize(40, 20));
  EXPECT_EQ(b->onState().size(), QSize(40, 20));
  EXPECT_EQ(b->trackingState().size(), QSize(40, 20));
  QPixmap cached;
  // The key is the prefix followed by the object name, so buttons with the same name would share
  // an entry.
  EXPECT_TRUE(QPixmapCache::find(QString(ON_STATE_CACHE_KEY) + "scaled", &cached));
  EXPECT_EQ(cached.size(), QSize(40, 20));
  EXPECT_TRUE(QPixmapCache::find(QString(TRACKING_STATE_CACHE_KEY) + "scaled", &cached));
  EXPECT_STREQ(ON_STATE_CACHE_KEY, "COnOffButton/onStateCache/");
  EXPECT_STREQ(TRACKING_STATE_CACHE_KEY, "COnOffButton/trackingStateCache/");
  // The look is the current picture: the erase picture follows the state.
  b->setOn(true);
  // This button was never bound, so state and picture change without any parameter.
  EXPECT_EQ(b->erasePixmap().cacheKey(), b->onState().cacheKey());
  b->setOn(false);
  EXPECT_EQ(b->erasePixmap().cacheKey(), b->offState().cacheKey());
}

TEST_F(OnOffButtonTest, ProcessOffTheGuiThreadPostsOneUpdate)
{
  write(Elem::kInputChannelOn, 0, 8, 0);
  auto* b = makeButton("far", kChannelOn, 8);
  EXPECT_FALSE(b->isOn());
  // The value changes behind the button's back (it watches no key now), then two updates come from
  // a worker thread.
  b->disconnectMemAPI();
  // A button still connected would follow this write by itself, and the worker's update would have
  // nothing left to show.
  write(Elem::kInputChannelOn, 0, 8, 1);
  EXPECT_FALSE(b->isOn());
  std::thread worker([&] {
    b->process(nullptr, 0, 0);
    b->process(nullptr, 0, 0);
  });
  // After the join both calls are finished, so the count is final and read without a race.
  worker.join();
  EXPECT_EQ(b->pendingEvents(), 1) << "coalesced into one update";
  EXPECT_FALSE(b->isOn()) << "nothing touched off the GUI thread";
  ASSERT_TRUE(pumpUntil([&] { return b->pendingEvents() == 0; }));
  // The arguments passed to process() were null and zero, so the 1 shown here was read from the
  // parameter when the update ran.
  EXPECT_TRUE(b->isOn());
}

TEST_F(OnOffButtonTest, AccessorsStoreWhatTheyAreGiven)
{
  // Lives on the stack although it has a parent: it is destroyed before the window and takes
  // itself off the window's list of children.
  COnOffButton b(&window);
  EXPECT_EQ(b.numDefaultKind(), 0);
  b.setInvertedLogic(true);
  b.setBitMask(0x30);
  b.setBoolClipValue(9);
  b.setClickDelay(250);
  b.setDisableAutoHide(true);
  b.setOffStateTrigger(COnOffButton::buttonPush);
  b.setDisabledUI(true);
  EXPECT_TRUE(b.invertedLogic());
  EXPECT_EQ(b.bitMask(), 0x30);
  EXPECT_EQ(b.boolClipValue(), 9);
  EXPECT_EQ(b.clickDelay(), 250);
  EXPECT_TRUE(b.disableAutoHide());
  EXPECT_EQ(b.offStateTrigger(), COnOffButton::buttonPush);
  // Setting the off trigger leaves the on trigger at its default.
  EXPECT_EQ(b.onStateTrigger(), COnOffButton::buttonRelease);
  EXPECT_TRUE(b.disabledUI());
  // The flag can also be read by name through Qt's property system.
  EXPECT_TRUE(b.property("disabledUI").toBool());
  // A disabled button takes no press.
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_FALSE(b.isOn());
  WarningCatcher warnings;
  b.process_bridge();
  EXPECT_TRUE(warnings.saw("\"false\""));
}

TEST_F(OnOffButtonTest, ADeletedButtonGetsNoMoreUpdates)
{
  write(Elem::kInputChannelOn, 0, 9, 0);
  auto* b = makeButton("gone", kChannelOn, 9);
  std::thread worker([&] { b->process(nullptr, 0, 0); });
  worker.join();
  // One update must still be waiting when the button is deleted, or the test would prove nothing.
  ASSERT_EQ(b->pendingEvents(), 1);
  // Qt removes the events still posted to an object when that object is destroyed.
  delete b;
  // The queued update and later changes of its parameter find nobody (the sanitizers watch).
  write(Elem::kInputChannelOn, 0, 9, 1);
  ASSERT_TRUE(fixture.settle());
  ASSERT_TRUE(pumpUntil([] { return true; }));
  QCoreApplication::sendPostedEvents();
  // The server takes the write as usual; only the button is gone.
  EXPECT_EQ(value(Elem::kInputChannelOn, 0, 9), 1);
}
