// The console channel strip and mixer window: the form without a server, the stacking and sizes,
// the View-menu queries, the channel a position shows per layer and pair mode, the coalesced layer
// event, names and numbers, the channel map of multi-range bindings and the mixer's private data.
#include "forms/ChannelStrip.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "Widgets/CFader.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMeter.h"
#include "Widgets/CNameEditor.h"
#include "forms/MainMixerLayerWindow.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include "memAPI2/MemElementNumbers.h"
#include "support/ConsoleHarness.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QSet>
#include <QTest>

namespace {

// Common ground of the tests: a mixer window opened through the harness, strips looked up by
// object name, and writes sent through the harness. A layer or pair-mode change only posts an
// event to each strip, so a test must call deliver() before it reads a strip's new channel, number
// or controls.
class ChannelStripTest : public ConsoleHarnessTest {
protected:
  TMemAPI& server() { return harness.s(); }
  void write(int element, int param, int channel, long v) { harness.write(element, param, channel, v); }
  // The mixer window opened by its identifier, its strips on the console's layer; a slave is the
  // additional view.
  MainMixerLayerWindow* makeMixer(bool slave = false)
  {
    // The master and the additional view share one editor identifier. The master comes straight
    // from openEditor(); the additional view is created by the server, so it has to be picked out
    // afterwards by isSlaveWindow(). Both paths record a failure when nothing opens, and a caller
    // that goes on then holds a null pointer.
    if (!slave) {
      auto* mixer = harness.openEditor<MainMixerLayerWindow>(TMemAPIBasic::kEditorMixer);
      if (!mixer)
        ADD_FAILURE() << "no mixer window opened";
      return mixer;
    }
    server().editor_mixer_additionalView();
    // The queued events run before the search, so that a window whose creation was posted can be
    // found.
    deliver();
    for (QWidget* w : harness.findAll(TMemAPIBasic::kEditorMixer))
      if (auto* mixer = qobject_cast<MainMixerLayerWindow*>(w); mixer && mixer->isSlaveWindow())
        return mixer;
    ADD_FAILURE() << "no additional mixer view opened";
    return nullptr;
  }
  static void deliver() { ConsoleHarness::deliver(); }
  // Finds a strip by the name its group gave it, and returns null when there is none. Name and
  // position agree for the sixteen strips of a mixer, but not for the numbers 57 to 59, which the
  // group names differently.
  ChannelStrip* strip(MainMixerLayerWindow* m, int position)
  {
    return m->findChild<ChannelStrip*>(QStringLiteral("ChannelStrip%1").arg(position));
  }
  QString number(ChannelStrip* s) { return s->findChild<CLabelDisplay*>("chIndex_display")->text(); }
  CNameEditor* nameOf(ChannelStrip* s) { return s->findChild<CNameEditor*>("chName_display"); }
  // A widget the strip lacks counts as hidden, so expecting false also proves that the widget
  // exists. isHidden() reads the widget's own hide flag: a control inside a hidden parent does not
  // count as hidden here.
  static bool hidden(ChannelStrip* s, const char* name)
  {
    QWidget* w = s->findChild<QWidget*>(QString::fromLatin1(name));
    return !w || w->isHidden();
  }
  // The console's layer, as the console's layer key selects it.
  void showLayer(int layer)
  {
    // Setting the notifier makes the strips post their events; deliver() then runs them, so the
    // channels are already reassigned when this returns.
    server().layerNotifier()->setValue(layer);
    deliver();
  }
};

}  // namespace

TEST_F(ChannelStripTest, APreloaderStripBuildsItsFormWithoutAServer)
{
  // A null server must be enough to build the whole form. The strip has no parent either, so the
  // test deletes it itself.
  auto* s = new ChannelStrip(nullptr, "preload object", 0);
  EXPECT_EQ(s->objectName(), "preload object");
  EXPECT_EQ(s->windowTitle(), "Mixer");
  for (const char* name :
       {"wholeStrip", "HiLight", "Source", "sourcePopup", "Routing", "CompositeRouter", "Fader", "pan", "surroundFrame",
        "surroundControl", "meter", "on", "onGray", "fader", "select", "w_auto"})
    EXPECT_NE(s->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_EQ(s->findChild<QWidget*>("wholeStrip")->width(), 37);
  EXPECT_FALSE(s->findChild<QWidget*>("pan")->isHidden());
  EXPECT_TRUE(s->findChild<QWidget*>("surroundFrame")->isHidden());
  EXPECT_EQ(s->userAssignInfo(), nullptr);
  // A layer change normally leaves one pending event. Here the count has to stay 0, since there is
  // no server to work out a channel from.
  s->layerChanged(1);
  EXPECT_EQ(s->pendingLayerEvents(), 0) << "without a server nothing is posted";
  // A null name falls back to the class name, while the name given above is kept as it is.
  EXPECT_EQ(ChannelStrip(nullptr, nullptr, 0).objectName(), "ChannelStrip");
  delete s;
}

TEST_F(ChannelStripTest, SectionsRegisterOnceAndTheViewQueriesRefuseUnknownIndices)
{
  ChannelStrip s;
  // The first strip type decides which sections are registered: type 2 gives ten and leaves
  // AUX9_12 hidden, type 0 gives eleven. A later call with another type must not register them
  // again, or the section indices used by the View menu and the stored mask would shift.
  s.setStripType(2);
  ASSERT_EQ(s.getNumLayers(), 10);
  const QStringList names = {"Source", "Routing", "Phase", "Insert", "Gate", "Comp", "EQ", "Delay", "AUX1_4", "AUX5_8"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(s.GetLayerName(unsigned(i)), names.at(i));
  EXPECT_TRUE(s.findChild<QWidget*>("AUX9_12")->isHidden());
  s.setStripType(0);
  EXPECT_EQ(s.getNumLayers(), 10) << "a second strip type adds nothing";
  // Ten sections have the indices 0 to 9, so 10 is the first one out of range and gives an empty
  // name.
  EXPECT_TRUE(s.GetLayerName(10).isEmpty());
  EXPECT_FALSE(s.isLayerHidden(42));
  s.Hide(42, true);
  s.Hide(-1, true);
  // Neither 42 nor -1 may leave a trace in the state, because that value is what the mixer stores
  // as its mask.
  EXPECT_EQ(s.getState(), 0u);
  ChannelStrip type0;
  type0.setStripType(0);
  EXPECT_EQ(type0.getNumLayers(), 11);
  EXPECT_EQ(type0.GetLayerName(10), "AUX9_12");
}

TEST_F(ChannelStripTest, TheMixerStacksSixteenStripsAndFollowsTheAuxSections)
{
  MainMixerLayerWindow* m = makeMixer();
  EXPECT_EQ(m->windowTitle(), "Layer");
  for (int p = 0; p < 16; ++p)
    ASSERT_NE(strip(m, p), nullptr) << p;
  ChannelStrip* first = strip(m, 0);
  // The height of the stacked sections sets the height of the group and, through it, that of the
  // window.
  EXPECT_EQ(first->stackedHeight(), 620);
  ChannelGroup* group = TMemAPIBasic::findChannelGroup(m);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group, m->group());
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(first->findChild<QWidget*>("fader")), group);
  // Sixteen strips of 37 pixels make 592. The window adds 4 pixels each way, 592 + 4 = 596 and 620
  // + 4 = 624, and its maximum size is the same, so it cannot be pulled larger than its strips.
  EXPECT_EQ(group->size(), QSize(592, 620));
  EXPECT_EQ(m->maximumSize(), QSize(596, 624));
  EXPECT_EQ(m->size(), QSize(596, 624));
  // Hiding both aux sections also removes the aux label.
  for (ChannelStrip* s : group->findChildren<ChannelStrip*>()) {
    // Sections 8 and 9 are AUX1_4 and AUX5_8. They are collapsed on each strip, and the group
    // shrinks by 620 - 546 = 74 pixels for the two sections and their label.
    s->collapseLayer(8, true);
    s->collapseLayer(9, true);
  }
  EXPECT_TRUE(first->auxHidden());
  EXPECT_EQ(group->size(), QSize(592, 546));
  EXPECT_TRUE(first->findChild<QWidget*>("AuxTxt")->isHidden());
  first->collapseLayer(9, false);
  // One open aux section is enough to bring the label back; auxHidden() is true only while both
  // are collapsed.
  EXPECT_FALSE(first->auxHidden());
  EXPECT_FALSE(first->findChild<QWidget*>("AuxTxt")->isHidden());
  // Collapsed sections still count, so the indices stay stable.
  EXPECT_EQ(group->GetNumLayers(), 10);
  EXPECT_FALSE(group->getLayerVisible(8));
  // Only the first strip reopened section 9 and the other fifteen still hide it, yet the group
  // reports it visible: its answer does not need the strips to agree.
  EXPECT_TRUE(group->getLayerVisible(9));
}

TEST_F(ChannelStripTest, PositionsShowTheirChannelsPerLayerAndPairMode)
{
  MainMixerLayerWindow* m = makeMixer();
  // Without pair mode a strip shows layer * 16 + position, so layer 1, position 15 is channel 31.
  // In pair mode layers 0 and 1 take the even and the odd channels, position * 2 + layer: layer 0,
  // position 15 is 30 and layer 1, position 0 is 1. Layer 2 is 32 + position in both modes. The
  // number keeps counting by position, so channel 2 at position 1 reads "2" and channel 1 on layer
  // 1 reads "17".
  struct Case {
    int layer;
    bool pair;
    int position;
    int channel;
    const char* number;
  } cases[] = {{0, false, 0, 0, "1"},   {0, false, 15, 15, "16"}, {1, false, 0, 16, "17"}, {1, false, 15, 31, "32"},
               {0, true, 1, 2, "2"},    {0, true, 15, 30, "16"},  {1, true, 0, 1, "17"},   {1, true, 15, 31, "32"},
               {2, false, 0, 32, "33"}, {2, true, 8, 40, ""},     {2, true, 15, 47, ""}};
  for (const Case& c : cases) {
    write(Elem::kScenePairMode, 0, 0, c.pair ? 1 : 0);
    server().layerNotifier()->setValue(c.layer);
    deliver();
    ChannelStrip* s = strip(m, c.position);
    EXPECT_EQ(s->channel(), c.channel) << c.layer << " " << c.pair << " " << c.position;
    // An empty number in the table means that the label is not compared, as for the buses 40 and
    // 47.
    if (*c.number) {
      EXPECT_EQ(number(s), c.number) << c.channel;
    }
    EXPECT_EQ(m->activeLayer(), c.layer);
  }
}

TEST_F(ChannelStripTest, LayerChangesBeforeTheEventRunsGiveOneAssignment)
{
  MainMixerLayerWindow* m = makeMixer();
  ChannelStrip* s = strip(m, 3);
  s->layerChanged(1);
  s->layerChanged(2);
  s->layerChanged(0);
  // Three changes share one pending event, and the event uses the last layer asked for. That is
  // layer 0 again, so position 3 ends on channel 3. Going back to the shown layer does not
  // withdraw the event already posted.
  EXPECT_EQ(s->pendingLayerEvents(), 1);
  deliver();
  EXPECT_EQ(s->pendingLayerEvents(), 0);
  EXPECT_EQ(s->channel(), 3);
  // The layer already shown does nothing; a pair-mode change recomputes all the same.
  s->layerChanged(0);
  EXPECT_EQ(s->pendingLayerEvents(), 0);
  // The channel of a position depends on the pair mode as well as on the layer, so this has to
  // post an event although the layer is unchanged.
  s->pairModeChanged(1);
  EXPECT_EQ(s->pendingLayerEvents(), 1);
  deliver();
}

TEST_F(ChannelStripTest, AStripBindsThroughTheConsoleChannelMap)
{
  // Console channels run without gaps, binding channels do not. Up to 55 both are equal, 56 to 73
  // bind 12 higher (58 at 70), and from 74 on they bind 92 higher (74 at 166, 85 at 177). Both
  // ends of each range are listed, since an error in a limit shows there first.
  struct {
    int console;
    int binding;
  } cases[] = {{0, 0},    {55, 55},  {56, 68},  {57, 69},  {58, 70}, {73, 85},
               {74, 166}, {81, 173}, {82, 174}, {85, 177}, {86, 178}};
  for (const auto& c : cases) {
    EXPECT_EQ(TServerValues::consoleBindingChannel(c.console), c.binding) << c.console;
    // The way back covers bindings below 178 only. 178 and above come back unchanged, so console
    // channel 86 does not survive the round trip.
    EXPECT_EQ(TServerValues::consoleChannelOfBinding(c.binding), c.binding >= 178 ? c.binding : c.console) << c.binding;
  }
  EXPECT_EQ(ChannelStrip::getChannelId(true, 33), 49);
  // In pair mode channel 3 stands at position 1 of the second layer, so its number is 16 + 1 + 1 =
  // 18. Without pair mode it is simply 3 + 1 = 4.
  EXPECT_EQ(ChannelStrip::getChannelId(true, 3), 18);
  EXPECT_EQ(ChannelStrip::getChannelId(false, 3), 4);
}

TEST_F(ChannelStripTest, GroupNamesAndTheSurroundMode)
{
  MainMixerLayerWindow* m = makeMixer();
  ChannelStrip* s = strip(m, 0);
  // Channels 74 to 81 are the groups A to H and 82 to 85 the groups Q to T, so 82 is the first
  // after the jump in the letters. setChannel() alone is not enough here: setChNames() refreshes
  // the texts that are compared.
  s->setChannel(74);
  s->setChNames();
  EXPECT_EQ(number(s), "GroupA");
  EXPECT_EQ(s->findChild<QLineEdit*>("chName_display")->text(), "GrpA");
  s->setChannel(82);
  s->setChNames();
  EXPECT_EQ(number(s), "GroupQ");
  m->setSoundMode(kSoundSurround);
  EXPECT_TRUE(m->group()->surroundMode());
  for (ChannelStrip* each : m->group()->findChildren<ChannelStrip*>())
    EXPECT_TRUE(each->surroundModeActive());
}

TEST_F(ChannelStripTest, PrivateDataKeepsTheMaskAndTheLayer)
{
  MainMixerLayerWindow* m = makeMixer();
  QVariant v;
  // The stored value packs the layer above bit 24 and the section mask below it: 0x02000123 is
  // layer 2 with mask 0x123, that is bits 0, 1, 5 and 8. Saving must give back the same number.
  m->ppd_load(QVariant(uint(0x02000123)));
  for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>())
    EXPECT_EQ(s->getState(), 0x123u);
  EXPECT_EQ(m->activeLayer(), 2);
  m->ppd_save(v);
  EXPECT_EQ(v.toUInt(), 0x02000123u);
  MainMixerLayerWindow fresh(nullptr, "fresh", 0);
  QVariant none;
  // Without a channel group there is no mask to read, so the variant stays invalid instead of
  // holding a 0 that would later load as layer 0 with an empty mask.
  fresh.ppd_save(none);
  EXPECT_FALSE(none.isValid()) << "no group: nothing stored";
}

TEST_F(ChannelStripTest, ASlaveWindowsLayerStaysItsOwn)
{
  MainMixerLayerWindow* master = makeMixer();
  MainMixerLayerWindow* slave = makeMixer(true);
  server().layerNotifier()->setValue(1);
  deliver();
  // The slave's own layer must reach neither the master nor the model: the slave shows 2 * 16 + 0
  // = 32 while the master and the parameter read below both stay at 1.
  slave->setLayer(2);
  deliver();
  EXPECT_EQ(strip(slave, 0)->channel(), 32);
  EXPECT_EQ(master->activeLayer(), 1);
  EXPECT_EQ(server().getIndParam(264, 23, 0), 1);
}

TEST_F(ChannelStripTest, TheEditorPageSizeIsKeptOnceAsked)
{
  EXPECT_EQ(server().editor_mixer_size(), QSize(996, 716));
  // From here on the size that was set is returned, not the default the first call gave.
  server().change_editor_mixer_size(QSize(800, 600));
  EXPECT_EQ(server().editor_mixer_size(), QSize(800, 600));
}

TEST_F(ChannelStripTest, TheStripsShowWhatTheDeviceSendsAndSendNothingBack)
{
  MainMixerLayerWindow* m = harness.openEditor<MainMixerLayerWindow>(TMemAPIBasic::kEditorMixer);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m, harness.find(TMemAPIBasic::kEditorMixer));
  EXPECT_EQ(m->objectName(), "Tovra4000;23");
  ASSERT_NE(ConsoleHarness::frameOf(m), nullptr);
  EXPECT_EQ(ConsoleHarness::frameOf(m)->mdiArea(), harness.area());
  // Opening the window causes traffic of its own. It has to settle before the transport is
  // cleared, or it would be taken for an answer to the pair-mode change.
  ASSERT_TRUE(harness.settle());
  harness.transport->clear();
  // The device switches pair mode on: the strips interleave the pairs.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kScenePairMode, 0, 0, 1));
  EXPECT_EQ(strip(m, 1)->channel(), 2);
  EXPECT_EQ(strip(m, 15)->channel(), 30);
  // The re-bound meters ask for their data; no parameter change goes back to the device.
  for (const QByteArray& sent : harness.transport->messages())
    EXPECT_NE(quint8(sent.at(2)) & 0xF0, 0x10) << sent.toHex(' ').constData();
  // The device's meter data reaches the meter of the strip that shows input 2.
  harness.sendPresence();
  auto* meter = strip(m, 1)->findChild<CMeter*>("meter");
  ASSERT_NE(meter, nullptr);
  // In pair mode the strip at position 1 shows channel 2, so the data is sent for channel 2 and
  // not for 1. The meter may take a moment to show it, which is why the check below waits for the
  // value.
  harness.sendMeters(0, 0, 2, {3329});
  EXPECT_TRUE(ConsoleHarness::showsWhen([&] { return meter->value() == 6; })) << meter->value();
}

TEST_F(ChannelStripTest, TheGroupNamesItsStripsAfterThePositionsNumbers)
{
  MainMixerLayerWindow* m = makeMixer();
  QStringList names;
  // Direct children only, so that the list holds the group's own strips in the order they were
  // added.
  for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    names.append(s->objectName());
  QStringList expected;
  for (int p = 0; p < 16; ++p)
    expected.append(QStringLiteral("ChannelStrip%1").arg(p));
  EXPECT_EQ(names, expected);
  EXPECT_EQ(m->group()->firstStrip(), strip(m, 0));
  EXPECT_EQ(m->group()->type(), 2);
  // The numbers 57, 58 and 59 are named 58, 60 and 62.
  MainMixerLayerWindow window(nullptr, "window", 0);
  // Declared after the window it is built on, so it is destroyed first, while that window still
  // exists.
  ChannelGroup group(&window, 2, &window, ChannelGroup::kUniqueName);
  for (int c : {56, 57, 58, 59, 60})
    group.addChannelStrip(c, server());
  QStringList odd;
  for (ChannelStrip* s : group.findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    odd.append(s->objectName());
  // The name "ChannelStrip60" appears twice, for the numbers 58 and 60, so the test compares the
  // whole ordered list and does not look those strips up by name. The shifted name leaves the
  // position alone: the strip called 58 still answers 57.
  EXPECT_EQ(odd,
            (QStringList{"ChannelStrip56", "ChannelStrip58", "ChannelStrip60", "ChannelStrip62", "ChannelStrip60"}));
  EXPECT_EQ(group.findChild<ChannelStrip*>("ChannelStrip58")->position(), 57);
}

TEST_F(ChannelStripTest, TheViewMenuListsTheTenSectionsAndTogglesThemOnEveryStrip)
{
  MainMixerLayerWindow* m = makeMixer();
  QMenu view;
  server().populateViewMenu(m->group(), &view);
  QStringList texts;
  for (QAction* a : view.actions())
    texts.append(a->text());
  EXPECT_EQ(texts, (QStringList{"Show Source in Layer", "Show Routing in Layer", "Show Phase in Layer",
                                "Show Insert in Layer", "Show Gate in Layer", "Show Comp in Layer", "Show EQ in Layer",
                                "Show Delay in Layer", "Show AUX1-4 in Layer", "Show AUX5-8 in Layer"}));
  for (QAction* a : view.actions())
    EXPECT_TRUE(a->isChecked()) << a->text().toStdString();
  // The Gate item hides the section on every strip of its group, whichever mixer is active.
  MainMixerLayerWindow* other = makeMixer(true);
  ASSERT_NE(other, nullptr);
  // The other mixer is made active on purpose: a menu filled for one group must go on acting on
  // that group.
  harness.area()->setActiveSubWindow(ConsoleHarness::frameOf(other));
  view.actions().at(4)->trigger();
  for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(s->isLayerHidden(4)) << s->objectName().toStdString();
    EXPECT_TRUE(hidden(s, "Gate"));
  }
  // Without the Gate section the group loses 620 - 590 = 30 pixels.
  EXPECT_EQ(m->group()->size(), QSize(592, 590));
  EXPECT_FALSE(strip(other, 0)->isLayerHidden(4));
  // The window menu's View acts on the active mixer.
  server().changeLayer(4);
  EXPECT_TRUE(strip(other, 0)->isLayerHidden(4));
  // This strip hid the section earlier. Had changeLayer() toggled this mixer as well, the section
  // would be showing again.
  EXPECT_TRUE(strip(m, 0)->isLayerHidden(4));
  server().populateViewMenu(m->group(), &view);
  EXPECT_FALSE(view.actions().at(4)->isChecked());
}

TEST_F(ChannelStripTest, ThreeLayerChangesPostOneEventAndAssignTheLastLayer)
{
  MainMixerLayerWindow* m = makeMixer();
  ChannelStrip* s = strip(m, 3);
  // The counter has to exist before the first change, as it counts the events posted from then on.
  MarshallEventCounter posts;
  s->layerChanged(1);
  s->layerChanged(0);
  s->layerChanged(2);
  deliver();
  EXPECT_EQ(posts.to("ChannelStrip"), 1);
  // The last layer asked for is 2, so position 3 shows 32 + 3 = 35, with the number 36.
  EXPECT_EQ(s->channel(), 35);
  EXPECT_EQ(number(s), "36");
  // The strip's controls are bound at its channel.
  auto* fader = s->findChild<CFader*>("fader");
  ASSERT_TRUE(fader->connected());
  EXPECT_EQ(fader->mem_absCh(), 35);
}

TEST_F(ChannelStripTest, TheRemoteLayerShowsTheUserAssignedChannels)
{
  MainMixerLayerWindow* m = makeMixer();
  const int bank = 2;
  // Remote value 5 makes the remote layer follow a table the user fills. In that table the
  // parameter is the position and the channel is the bank, so a write to another bank than the one
  // selected just below would change nothing on the strips.
  write(Elem::kSetupRemote, 0, 0, 5);
  write(Elem::kSetupUserAssignLayer, 0, 0, bank);
  write(Elem::kUserAssignableLayer, 0, bank, 105);  // bus 1
  write(Elem::kUserAssignableLayer, 1, bank, 0);
  write(Elem::kUserAssignableLayer, 2, bank, 40);  // outside the table: the model keeps 0
  write(Elem::kUserAssignableLayer, 3, bank, 1);  // input 1
  write(Elem::kUserAssignableLayer, 4, bank, 97);  // AUX 1
  write(Elem::kUserAssignableLayer, 5, bank, 112);  // bus 8
  ASSERT_TRUE(harness.showWritten());
  showLayer(3);
  EXPECT_NE(strip(m, 0)->userAssignInfo(), nullptr);
  // Table values are not console channels: 105 becomes bus channel 40, 112 becomes 47, 97 becomes
  // AUX channel 48 and 1 becomes input channel 0. Positions holding 0 fall back to the remote
  // channel 58 + position, which gives 59 and 60 here and 58 + 15 = 73 for the last strip.
  const int channels[] = {40, 59, 60, 0, 48, 47};
  for (int p = 0; p < 6; ++p)
    EXPECT_EQ(strip(m, p)->channel(), channels[p]) << p;
  EXPECT_EQ(strip(m, 15)->channel(), 73);
  QString busName;
  QPixmap picture;
  // The expected name is read from the server's own name table, so the check does not depend on
  // how a bus is spelled.
  server().getDisplayStringForValue(ConsoleChannel::kFirstBus, kChannelNameTableId, busName, picture,
                                    ConsoleChannel::kFirstBus, 0);
  EXPECT_EQ(number(strip(m, 0)), busName);
  EXPECT_EQ(number(strip(m, 3)), "1");
  EXPECT_EQ(number(strip(m, 1)), "2") << "a remote channel shows its position";
  // A new assignment from the device recomputes that strip.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kUserAssignableLayer, 1, bank, 32));
  // Table value 32 is input 32, which is channel 31. The strip leaves its remote channel without a
  // new layer change.
  EXPECT_EQ(strip(m, 1)->channel(), 31);
  // Back on a normal layer the record goes.
  showLayer(0);
  EXPECT_EQ(strip(m, 0)->userAssignInfo(), nullptr);
  EXPECT_EQ(strip(m, 0)->channel(), 0);
}

TEST_F(ChannelStripTest, RemoteChannelsShowTheirPositionAndADawTargetHidesItsControls)
{
  MainMixerLayerWindow* m = makeMixer();
  // The remote value decides what a remote strip offers: 3 gives the fixed name "DAW" and no
  // controls, 1 gives keys, a fader and an editable name, and 0 gives an empty name that cannot be
  // edited.
  write(Elem::kSetupRemote, 0, 0, 3);
  ASSERT_TRUE(harness.showWritten());
  showLayer(3);
  for (int p : {0, 7, 15}) {
    ChannelStrip* s = strip(m, p);
    // Sixteen remote channels follow each other from 58, so position 7 is channel 65 but still
    // shows the number 8.
    EXPECT_EQ(s->channel(), 58 + p);
    EXPECT_EQ(number(s), QString::number(p + 1)) << "the remote channels lie beyond the channel names";
    EXPECT_EQ(nameOf(s)->text(), "DAW");
    EXPECT_TRUE(nameOf(s)->isReadOnly());
    for (const char* name :
         {"select", "fader", "fader_display", "solo", "w_auto", "meter", "on", "onGray", "pan", "display_common"})
      EXPECT_TRUE(hidden(s, name)) << p << " " << name;
  }
  // A user-defined remote shows its keys and fader, and a name of its own.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupRemote, 0, 0, 1));
  ChannelStrip* s = strip(m, 2);
  EXPECT_EQ(s->channel(), 60);
  EXPECT_FALSE(nameOf(s)->isReadOnly());
  EXPECT_TRUE(nameOf(s)->text().isEmpty());
  for (const char* name : {"select", "fader", "fader_display", "on"})
    EXPECT_FALSE(hidden(s, name)) << name;
  for (const char* name : {"solo", "w_auto", "meter", "onGray"})
    EXPECT_TRUE(hidden(s, name)) << name;
  // Another target: no name at all.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupRemote, 0, 0, 0));
  EXPECT_TRUE(nameOf(s)->text().isEmpty());
  EXPECT_TRUE(nameOf(s)->isReadOnly());
}

TEST_F(ChannelStripTest, EveryLayerValueOfTheLayerKeysShowsItsChannels)
{
  MainMixerLayerWindow* m = makeMixer();
  // Calls the strips directly instead of setting the console's layer, so layer values can be tried
  // on this window alone.
  auto toLayer = [&](int layer) {
    for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
      s->layerChanged(layer);
    deliver();
  };
  // Layers 3 and 5 both give the remote channels 58 + position and keep a record. Layer 4 gives
  // the group masters 74 + position, which end at 85, so position 12 lands on 86 and has no
  // number. Layers 6, 8 and 9 start at 86, one past the last master: position 15 gives 101 and
  // position 3 gives 89. The last row checks that a strip returns from there to an ordinary
  // channel.
  struct {
    int layer;
    int position;
    int channel;
    const char* number;
    bool remoteRecord;
    // clang-format off
  } cases[] = {
      {3, 0, 58, "1", true},      {4, 0, 74, "GroupA", false}, {4, 7, 81, "GroupH", false}, {4, 8, 82, "GroupQ", false},
      {4, 11, 85, "GroupT", false}, {4, 12, 86, "", false},    {5, 4, 62, "5", true},       {6, 0, 86, "", false},
      {8, 15, 101, "", false},    {9, 3, 89, "", false},       {1, 0, 16, "17", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    toLayer(c.layer);
    ChannelStrip* s = strip(m, c.position);
    EXPECT_EQ(s->channel(), c.channel) << c.layer << " " << c.position;
    EXPECT_EQ(number(s), c.number) << c.layer << " " << c.position;
    EXPECT_EQ(s->userAssignInfo() != nullptr, c.remoteRecord) << c.layer;
  }
  // A position without a channel binds nothing and shows no key.
  toLayer(6);
  ChannelStrip* none = strip(m, 0);
  for (const char* name :
       {"select", "fader", "fader_display", "solo", "w_auto", "meter", "on", "onGray", "sourcePopup", "insertButton"})
    EXPECT_TRUE(hidden(none, name)) << name;
  EXPECT_TRUE(nameOf(none)->text().isEmpty());
  // The fader must be released as well as hidden; a binding left from the layer before would still
  // write to that channel.
  EXPECT_FALSE(none->findChild<CFader*>("fader")->connected());
}

TEST_F(ChannelStripTest, GroupMasterAndRemoteStripsWriteOnlyTheirOwnParameters)
{
  MainMixerLayerWindow* m = makeMixer();
  for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    s->layerChanged(4);
  deliver();
  // Collects the faders of the eight buses, eight AUX channels, two stereo channels and the
  // inputs. Comparing it before and after a move shows whether a strip wrote to a channel it does
  // not stand for.
  auto snapshot = [&] {
    QList<long> v;
    for (int c = 0; c < 8; ++c)
      v << harness.value(Elem::kBusFader, 0, c) << harness.value(Elem::kAUXFader, 0, c);
    for (int c = 0; c < 2; ++c)
      v << harness.value(Elem::kStereoFader, 0, c);
    for (int c = 0; c < ConsoleChannel::kInputCount; ++c)
      v << harness.value(Elem::kInputFader, 0, c);
    return v;
  };
  const QList<long> before = snapshot();
  // Input fader group B: the group masters hold no channel in this model, so its fader writes
  // nothing at all.
  auto* master = strip(m, 1)->findChild<CFader*>("fader");
  // Position 1 on layer 4 is console channel 75, and the masters count from 74, so the fader is
  // bound to channel 1 of its element.
  EXPECT_EQ(master->mem_channel(), 1);
  ASSERT_TRUE(harness.settle());
  // Cleared once the bus is quiet, so that any message counted afterwards comes from the fader.
  harness.transport->clear();
  master->setValue(700);
  ASSERT_TRUE(harness.settle());
  EXPECT_EQ(harness.value(Elem::kInFaderGrpMaster, 0, 1), 0);
  EXPECT_EQ(harness.transport->count(), 0);
  EXPECT_EQ(snapshot(), before);

  // A user-defined remote: its faders write the remote's own parameters.
  write(Elem::kSetupRemote, 0, 0, 1);
  ASSERT_TRUE(harness.showWritten());
  for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    s->layerChanged(3);
  deliver();
  ASSERT_TRUE(harness.settle());
  harness.transport->clear();
  auto* remote = strip(m, 2)->findChild<CFader*>("fader");
  ASSERT_TRUE(remote->connected());
  EXPECT_EQ(remote->mem_library(), strip(m, 3)->findChild<CFader*>("fader")->mem_library());
  // Neighbouring strips differ in the parameter index, not in the channel: each remote fader is a
  // parameter of its own on channel 0.
  EXPECT_EQ(remote->mem_index() + 1, strip(m, 3)->findChild<CFader*>("fader")->mem_index())
      << "remote channels bind past the stereo range, one fader parameter per position";
  EXPECT_EQ(remote->mem_channel(), 0);
  const long remoteBefore = harness.value(Elem::kRemote, remote->mem_index(), 0);
  // The new value is chosen to differ from the present one, since setting an equal value would
  // prove nothing.
  remote->setValue(remoteBefore == 100 ? 101 : 100);
  EXPECT_NE(harness.value(Elem::kRemote, remote->mem_index(), 0), remoteBefore);
  EXPECT_EQ(snapshot(), before);
  // A position whose remote channel the element lacks writes nothing.
  auto* beyond = strip(m, 14)->findChild<CFader*>("fader");
  ASSERT_TRUE(harness.settle());
  harness.transport->clear();
  // The fader's own value is the reference here, because the model has no value for this position
  // to compare with.
  beyond->setValue(beyond->value() == 100 ? 101 : 100);
  ASSERT_TRUE(harness.settle());
  EXPECT_EQ(harness.transport->count(), 0);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ChannelStripTest, TheOnKeyFollowsTheSoloRuleAlone)
{
  MainMixerLayerWindow* m = makeMixer();
  ChannelStrip* input = strip(m, 0);
  EXPECT_FALSE(hidden(input, "on"));
  EXPECT_TRUE(hidden(input, "onGray")) << "a DSP-on value the model lacks counts as on";
  // The console solos another channel: this input is muted by solo.
  write(Elem::kBackupSolo, 3, 0, 0);
  write(Elem::kSetupSoloChOn, 1, 0, 0);
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupSolo, 5, 0, 1));
  EXPECT_TRUE(hidden(input, "on"));
  EXPECT_FALSE(hidden(input, "onGray"));
  // The second strip is the control: it has no solo-safe flag set here, so it must stay grey while
  // the first one is lit again.
  EXPECT_FALSE(hidden(strip(m, 1), "onGray"));
  // Solo-safe: lit as ever.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupSoloChOn, 1, 0, 1));
  EXPECT_FALSE(hidden(input, "on"));
  EXPECT_TRUE(hidden(input, "onGray"));
  EXPECT_FALSE(hidden(strip(m, 1), "onGray"));
  // Soloing in a mode that keeps the others playing.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kBackupSolo, 3, 0, 1));
  EXPECT_FALSE(hidden(strip(m, 1), "on"));
  ASSERT_TRUE(harness.writeAsDevice(Elem::kBackupSolo, 3, 0, 3));
  EXPECT_FALSE(hidden(strip(m, 1), "onGray"));
  // The solo ends.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupSolo, 5, 0, 0));
  EXPECT_FALSE(hidden(strip(m, 1), "on"));
  // A bus does not follow the solo rule.
  showLayer(2);
  ChannelStrip* bus = strip(m, 8);
  // Layer 2 holds both kinds: positions 0 to 7 are the inputs 32 to 39 and position 8 is channel
  // 40, the first bus.
  ASSERT_EQ(bus->channel(), 40);
  EXPECT_FALSE(hidden(bus, "on"));
  EXPECT_TRUE(hidden(bus, "onGray"));
}

TEST_F(ChannelStripTest, TheSurroundModeShowsEveryInputsPanner)
{
  MainMixerLayerWindow* m = makeMixer();
  showLayer(2);
  m->setSoundMode(kSoundSurround);
  for (int p = 0; p < 16; ++p) {
    ChannelStrip* s = strip(m, p);
    // Layer 2 mixes channels 32 to 47, so positions 0 to 7 must show the surround panner and 8 to
    // 15 must not. The stereo pan knob goes from all sixteen, since surround mode leaves the buses
    // without either.
    const bool input = s->channel() < 40;
    EXPECT_EQ(hidden(s, "surroundFrame"), !input) << p;
    EXPECT_TRUE(hidden(s, "pan")) << p;
  }
  showLayer(0);
  for (int p = 0; p < 16; ++p) {
    EXPECT_FALSE(hidden(strip(m, p), "surroundFrame")) << p;
    EXPECT_TRUE(hidden(strip(m, p), "pan")) << p;
  }
  // Back to stereo: the pan knobs again.
  emit server().surroundModeChanged(kSoundStereo);
  for (int p = 0; p < 16; ++p) {
    EXPECT_TRUE(hidden(strip(m, p), "surroundFrame")) << p;
    EXPECT_FALSE(hidden(strip(m, p), "pan")) << p;
  }
}

TEST_F(ChannelStripTest, AStoredLayerOfFifteenIsNotApplied)
{
  MainMixerLayerWindow* m = makeMixer();
  showLayer(1);
  // Layer 15 stands for "no layer": the window stays on layer 1, but the mask in the low bits,
  // here 5, is still taken over.
  m->ppd_load(QVariant(uint(0x0F000005)));
  EXPECT_EQ(m->activeLayer(), 1);
  EXPECT_EQ(strip(m, 0)->channel(), 16);
  for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>())
    EXPECT_EQ(s->getState(), 5u);
  // An invalid value clears the mask and selects layer 0.
  m->ppd_load(QVariant());
  EXPECT_EQ(strip(m, 0)->getState(), 0u);
  EXPECT_EQ(m->activeLayer(), 0);
  // A window that never had a layer stores 15.
  MainMixerLayerWindow fresh(nullptr, "fresh", 0);
  ChannelGroup* group = new ChannelGroup(&fresh, 2, &fresh, ChannelGroup::kUniqueName);
  group->addChannelStrip(0, server());
  QVariant v;
  fresh.ppd_save(v);
  // With a group but no layer yet the mask is 0 and the layer 15, so loading this value later
  // changes no layer.
  EXPECT_EQ(v.toUInt(), 0x0F000000u);
}

TEST_F(ChannelStripTest, ADoubleClickOnTheNumberOpensTheSelectedChannelWindowForConsoleChannels)
{
  MainMixerLayerWindow* m = makeMixer();
  ChannelStrip* s = strip(m, 5);
  QTest::mouseDClick(s->findChild<QWidget*>("chIndex_display"), Qt::LeftButton);
  deliver();
  EXPECT_NE(harness.find(TMemAPIBasic::kEditorSelectedChannel), nullptr);
  server().window_closeAll(0);
  deliver();
  // Closed windows are deleted later. Without this flush the search below could still find the old
  // one. The mixer is closed too, so the pointers m and s must be fetched anew before they are
  // used again.
  EditorWorkspace::flushDeletes();
  ASSERT_EQ(harness.find(TMemAPIBasic::kEditorSelectedChannel), nullptr);
  // A remote channel opens nothing.
  write(Elem::kSetupRemote, 0, 0, 1);
  ASSERT_TRUE(harness.showWritten());
  m = makeMixer();
  showLayer(3);
  s = strip(m, 5);
  // Position 5 of the remote layer is 58 + 5 = 63. The test then double-clicks both the number and
  // the strip's own surface near its corner, as either could open the window.
  ASSERT_EQ(s->channel(), 63);
  QTest::mouseDClick(s->findChild<QWidget*>("chIndex_display"), Qt::LeftButton);
  QTest::mouseDClick(s, Qt::LeftButton, {}, QPoint(2, 2));
  deliver();
  EXPECT_EQ(harness.find(TMemAPIBasic::kEditorSelectedChannel), nullptr);
}

TEST_F(ChannelStripTest, AnEditedNameIsWrittenAndAnAbortedOneRestored)
{
  MainMixerLayerWindow* m = makeMixer();
  ChannelStrip* s = strip(m, 0);
  CNameEditor* editor = nameOf(s);
  ASSERT_FALSE(editor->isReadOnly());
  editor->setFocus();
  // The old name is selected first, so the typed letters replace it and are not added to it.
  editor->selectAll();
  QTest::keyClicks(editor, "Kik");
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(harness.showWritten());
  // A name is stored one character per parameter and filled up with spaces, so "Kik" gives K, i, k
  // and a space in parameter 3. The editor's text is trimmed before comparing for the same reason.
  EXPECT_EQ(harness.value(Elem::kInputChannelName, 0, 0), 'K');
  EXPECT_EQ(harness.value(Elem::kInputChannelName, 1, 0), 'i');
  EXPECT_EQ(harness.value(Elem::kInputChannelName, 2, 0), 'k');
  EXPECT_EQ(harness.value(Elem::kInputChannelName, 3, 0), ' ');
  EXPECT_EQ(editor->text().trimmed(), "Kik");
  // Escape throws an edit away.
  editor->setFocus();
  editor->selectAll();
  QTest::keyClicks(editor, "Sn");
  QTest::keyClick(editor, Qt::Key_Escape);
  ASSERT_TRUE(harness.showWritten());
  EXPECT_EQ(editor->text().trimmed(), "Kik");
  // The model must still hold K and not S: the aborted letters may not have been written while
  // they were typed.
  EXPECT_EQ(harness.value(Elem::kInputChannelName, 0, 0), 'K');
}

TEST_F(ChannelStripTest, ASelectKeySelectsTheConsoleChannelItStandsFor)
{
  MainMixerLayerWindow* m = makeMixer();
  showLayer(2);
  struct {
    int position;
    int channel;
  } cases[] = {{8, 40}, {15, 47}, {0, 32}};
  // Position 8 on layer 2 stands for 32 + 8 = 40. The key must select that console channel, not
  // the position or the number inside its own kind.
  for (const auto& c : cases) {
    ChannelStrip* s = strip(m, c.position);
    ASSERT_EQ(s->channel(), c.channel);
    QTest::mouseClick(s->findChild<QWidget*>("select"), Qt::LeftButton);
    deliver();
    EXPECT_EQ(server().currentChannel(), c.channel) << c.position;
  }
}

TEST_F(ChannelStripTest, TheMixerFrameStaysInsideTheWorkspaceBesideAnotherWindow)
{
  // Another window is opened first, so the mixer is placed beside it and not in an empty
  // workspace.
  QWidget* other = harness.open(TMemAPIBasic::kEditorSelectedChannel);
  ASSERT_NE(other, nullptr);
  MainMixerLayerWindow* m = makeMixer();
  QMdiSubWindow* frame = ConsoleHarness::frameOf(m);
  ASSERT_NE(frame, nullptr);
  const QRect room(QPoint(0, 0), harness.area()->viewport()->size());
  EXPECT_GE(frame->x(), 0);
  EXPECT_GE(frame->y(), 0);
  // QRect::right() is x + width - 1 for both rectangles, so a frame that ends exactly at the edge
  // still passes.
  EXPECT_LE(frame->geometry().right(), room.right()) << "the grown frame stays in the workspace";
  EXPECT_EQ(m->size(), QSize(596, 624));
}

// The View menu ticks "Show AUX1-4/5-8 in Layer" while the strips show those sections: a ticked
// section shows its sends in every strip of a layer, never an empty block, also while every send
// stands at its lowest level (as the device starts).
TEST_F(ChannelStripTest, ATickedAuxSectionShowsItsSendsInEveryStrip)
{
  MainMixerLayerWindow* m = makeMixer();
  ASSERT_NE(m, nullptr);
  ChannelGroup* group = m->group();
  ASSERT_NE(group, nullptr);
  for (int layer : {0, 1}) {
    showLayer(layer);
    // Indices 8 and 9 are the sections AUX1_4 and AUX5_8, each paired with the widget that holds
    // its sends. The group's answer is checked first, as the test is about strips that disagree
    // with it.
    for (const auto& [index, composite] : {std::pair{8, "CompositeAux1"}, std::pair{9, "CompositeAux2"}}) {
      ASSERT_TRUE(group->getLayerVisible(index)) << layer << " " << composite;
      for (int p = 0; p < 16; ++p) {
        ChannelStrip* s = strip(m, p);
        QWidget* sends = s->findChild<QWidget*>(QString::fromLatin1(composite));
        ASSERT_NE(sends, nullptr);
        // isVisibleTo() also takes the parents between the block and its strip into account, but
        // not whether the window itself is on the screen.
        EXPECT_TRUE(sends->isVisibleTo(s)) << "layer " << layer << " strip " << p << ": " << composite << " hidden";
        // Every send at its lowest level lights no bar: the block still shows its four send slots.
        const QImage drawn = sends->grab().toImage();
        // An empty block would be painted in one plain colour. Counting the different pixel
        // colours and asking for at least three shows that something is drawn, without fixing the
        // exact look.
        QSet<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y)
          for (int x = 0; x < drawn.width(); ++x)
            colours.insert(drawn.pixel(x, y));
        EXPECT_GE(colours.size(), 3) << "layer " << layer << " strip " << p << ": " << composite << " empty";
      }
    }
  }
}
