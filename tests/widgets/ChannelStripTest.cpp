// The console channel strip and mixer window: the form without a server, the stacking and sizes,
// the View-menu queries, the channel a position shows per layer and pair mode, the coalesced layer
// event, names and numbers, the channel map of multi-range bindings and the mixer's private data.
#include "ChannelStrip.h"
#include "CLabelDisplay.h"
#include "CMeter.h"
#include "MainMixerLayerWindow.h"
#include "SimpleNotifier.h"

#include "support/ConsoleHarness.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>

namespace {

constexpr int kPairModeElement = 4;

class ChannelStripTest : public ConsoleHarnessTest {
protected:
  TMemAPI& server() { return harness.s(); }
  void write(int element, int param, int channel, long v) { harness.write(element, param, channel, v); }
  // The mixer window opened by its identifier, its strips on the console's layer; a slave is the
  // additional view.
  MainMixerLayerWindow* makeMixer(bool slave = false)
  {
    if (!slave) {
      auto* mixer = harness.openEditor<MainMixerLayerWindow>(TMemAPIBasic::kEditorMixer);
      if (!mixer)
        ADD_FAILURE() << "no mixer window opened";
      return mixer;
    }
    server().editor_mixer_additionalView();
    deliver();
    for (QWidget* w : harness.findAll(TMemAPIBasic::kEditorMixer))
      if (auto* mixer = qobject_cast<MainMixerLayerWindow*>(w); mixer && mixer->isSlaveWindow())
        return mixer;
    ADD_FAILURE() << "no additional mixer view opened";
    return nullptr;
  }
  static void deliver() { ConsoleHarness::deliver(); }
  ChannelStrip* strip(MainMixerLayerWindow* m, int position)
  {
    return m->findChild<ChannelStrip*>(QStringLiteral("ChannelStrip%1").arg(position));
  }
  QString number(ChannelStrip* s) { return s->findChild<CLabelDisplay*>("chIndex_display")->text(); }
};

}  // namespace

TEST_F(ChannelStripTest, APreloaderStripBuildsItsFormWithoutAServer)
{
  auto* s = new ChannelStrip(nullptr, "preload object", 0);
  EXPECT_EQ(s->objectName(), "preload object");
  EXPECT_EQ(s->windowTitle(), "Mixer");
  for (const char* name : {"wholeStrip", "HiLight", "Source", "sourcePopup", "Routing", "CompositeRouter", "Fader", "pan",
                           "surroundFrame", "surroundControl", "meter", "on", "onGray", "fader", "select", "w_auto"})
    EXPECT_NE(s->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_EQ(s->findChild<QWidget*>("wholeStrip")->width(), 37);
  EXPECT_FALSE(s->findChild<QWidget*>("pan")->isHidden());
  EXPECT_TRUE(s->findChild<QWidget*>("surroundFrame")->isHidden());
  EXPECT_EQ(s->userAssignInfo(), nullptr);
  s->layerChanged(1);
  EXPECT_EQ(s->pendingLayerEvents(), 0) << "without a server nothing is posted";
  EXPECT_EQ(ChannelStrip(nullptr, nullptr, 0).objectName(), "ChannelStrip");
  delete s;
}

TEST_F(ChannelStripTest, SectionsRegisterOnceAndTheViewQueriesRefuseUnknownIndices)
{
  ChannelStrip s;
  s.setStripType(2);
  ASSERT_EQ(s.getNumLayers(), 10);
  const QStringList names = {"Source", "Routing", "Phase", "Insert", "Gate", "Comp", "EQ", "Delay", "AUX1_4", "AUX5_8"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(s.GetLayerName(unsigned(i)), names.at(i));
  EXPECT_TRUE(s.findChild<QWidget*>("AUX9_12")->isHidden());
  s.setStripType(0);
  EXPECT_EQ(s.getNumLayers(), 10) << "a second strip type adds nothing";
  EXPECT_TRUE(s.GetLayerName(10).isEmpty());
  EXPECT_FALSE(s.isLayerHidden(42));
  s.Hide(42, true);
  s.Hide(-1, true);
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
  EXPECT_EQ(first->stackedHeight(), 620);
  ChannelGroup* group = TMemAPIBasic::findChannelGroup(m);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group, m->group());
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(first->findChild<QWidget*>("fader")), group);
  EXPECT_EQ(group->size(), QSize(592, 620));
  EXPECT_EQ(m->maximumSize(), QSize(596, 624));
  EXPECT_EQ(m->size(), QSize(596, 624));
  // Hiding both aux sections also removes the aux label.
  for (ChannelStrip* s : group->findChildren<ChannelStrip*>()) {
    s->collapseLayer(8, true);
    s->collapseLayer(9, true);
  }
  EXPECT_TRUE(first->auxHidden());
  EXPECT_EQ(group->size(), QSize(592, 546));
  EXPECT_TRUE(first->findChild<QWidget*>("AuxTxt")->isHidden());
  first->collapseLayer(9, false);
  EXPECT_FALSE(first->auxHidden());
  EXPECT_FALSE(first->findChild<QWidget*>("AuxTxt")->isHidden());
  EXPECT_EQ(group->GetNumLayers(), 10);
  EXPECT_FALSE(group->getLayerVisible(8));
  EXPECT_TRUE(group->getLayerVisible(9));
}

TEST_F(ChannelStripTest, PositionsShowTheirChannelsPerLayerAndPairMode)
{
  MainMixerLayerWindow* m = makeMixer();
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
    write(kPairModeElement, 0, 0, c.pair ? 1 : 0);
    server().layerNotifier()->setValue(c.layer);
    deliver();
    ChannelStrip* s = strip(m, c.position);
    EXPECT_EQ(s->channel(), c.channel) << c.layer << " " << c.pair << " " << c.position;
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
  EXPECT_EQ(s->pendingLayerEvents(), 1);
  deliver();
  EXPECT_EQ(s->pendingLayerEvents(), 0);
  EXPECT_EQ(s->channel(), 3);
  // The layer already shown does nothing; a pair-mode change recomputes all the same.
  s->layerChanged(0);
  EXPECT_EQ(s->pendingLayerEvents(), 0);
  s->pairModeChanged(1);
  EXPECT_EQ(s->pendingLayerEvents(), 1);
  deliver();
}

TEST_F(ChannelStripTest, AStripBindsThroughTheConsoleChannelMap)
{
  struct {
    int console;
    int binding;
  } cases[] = {{0, 0}, {55, 55}, {56, 68}, {57, 69}, {58, 70}, {73, 85}, {74, 166}, {81, 173}, {82, 174}, {85, 177}, {86, 178}};
  for (const auto& c : cases) {
    EXPECT_EQ(TMemAPIBasic::consoleBindingChannel(c.console), c.binding) << c.console;
    EXPECT_EQ(TMemAPIBasic::consoleChannelOfBinding(c.binding), c.binding >= 178 ? c.binding : c.console) << c.binding;
  }
  EXPECT_EQ(ChannelStrip::getChannelId(true, 33), 49);
  EXPECT_EQ(ChannelStrip::getChannelId(true, 3), 18);
  EXPECT_EQ(ChannelStrip::getChannelId(false, 3), 4);
}

TEST_F(ChannelStripTest, GroupNamesAndTheSurroundMode)
{
  MainMixerLayerWindow* m = makeMixer();
  ChannelStrip* s = strip(m, 0);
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
  m->ppd_load(QVariant(uint(0x02000123)));
  for (ChannelStrip* s : m->group()->findChildren<ChannelStrip*>())
    EXPECT_EQ(s->getState(), 0x123u);
  EXPECT_EQ(m->activeLayer(), 2);
  m->ppd_save(v);
  EXPECT_EQ(v.toUInt(), 0x02000123u);
  MainMixerLayerWindow fresh(nullptr, "fresh", 0);
  QVariant none;
  fresh.ppd_save(none);
  EXPECT_FALSE(none.isValid()) << "no group: nothing stored";
}

TEST_F(ChannelStripTest, ASlaveWindowsLayerStaysItsOwn)
{
  MainMixerLayerWindow* master = makeMixer();
  MainMixerLayerWindow* slave = makeMixer(true);
  server().layerNotifier()->setValue(1);
  deliver();
  slave->setLayer(2);
  deliver();
  EXPECT_EQ(strip(slave, 0)->channel(), 32);
  EXPECT_EQ(master->activeLayer(), 1);
  EXPECT_EQ(server().getIndParam(264, 23, 0), 1);
}

TEST_F(ChannelStripTest, TheEditorPageSizeIsKeptOnceAsked)
{
  EXPECT_EQ(server().editor_mixer_size(), QSize(996, 716));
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
  ASSERT_TRUE(harness.settle());
  harness.transport->clear();
  // The device switches pair mode on: the strips interleave the pairs.
  ASSERT_TRUE(harness.writeAsDevice(kPairModeElement, 0, 0, 1));
  EXPECT_EQ(strip(m, 1)->channel(), 2);
  EXPECT_EQ(strip(m, 15)->channel(), 30);
  // The re-bound meters ask for their data; no parameter change goes back to the device.
  for (const QByteArray& sent : harness.transport->messages())
    EXPECT_NE(quint8(sent.at(2)) & 0xF0, 0x10) << sent.toHex(' ').constData();
  // The device's meter data reaches the meter of the strip that shows input 2.
  harness.sendPresence();
  auto* meter = strip(m, 1)->findChild<CMeter*>("meter");
  ASSERT_NE(meter, nullptr);
  harness.sendMeters(0, 0, 2, {3329});
  EXPECT_TRUE(ConsoleHarness::showsWhen([&] { return meter->value() == 6; })) << meter->value();
}
