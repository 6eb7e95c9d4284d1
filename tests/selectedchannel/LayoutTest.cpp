// The selected-channel window's channel types and layout: the fixed size, group panel, fader scale
// and small panels per type, the covers of the sections a type or a channel lacks, and the cover
// operations.
#include "SelectedChannelFixtures.h"

#include "Widgets/StateDisplayWidget.h"
#include "forms/data/SelectedChannelForm.h"
#include "support/PrintedLines.h"

namespace {

QList<QWidget*> covers(QWidget* parent)
{
  QList<QWidget*> found;
  for (QWidget* w : parent->findChildren<QWidget*>(QStringLiteral("blankWidget"), Qt::FindDirectChildrenOnly))
    found << w;
  return found;
}

}  // namespace

TEST_F(SelectedChannelTest, ChannelNumbersMapToTheirTypes)
{
  SelectedChannel w;
  const int cases[][2] = {{0, 0},  {39, 0}, {40, 1}, {47, 1},  {48, 2},  {55, 2},  {56, 4},
                          {57, 4}, {58, 5}, {73, 5}, {74, -1}, {-1, -1}, {200, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(w.channelType(c[0]), c[1]) << c[0];
}

TEST_F(SelectedChannelTest, EachChannelTypeLaysTheWindowOut)
{
  SelectedChannel* w = open(0);
  ASSERT_NE(w, nullptr);
  const struct {
    int channel;
    QSize size;
    const char* groupPanel;
    int scale;
    const char* smallPanel;  // shown in the fader panel, or null
    bool remote;
  } cases[] = {
      {5, {721, 580}, "inputGroupA_P", 1, nullptr, false},
      {41, {615, 580}, "faderMuteGroupQX", 0, "faderPanelSmall", false},
      {50, {615, 580}, "faderMuteGroupQX", 0, nullptr, false},
      {56, {615, 580}, "faderMuteGroupQX", 0, "faderPanelSmallMatrix", false},
      {60, {193, 561}, "faderMuteGroupQX", 0, "faderPanelSmallMatrix", true},
      {3, {721, 580}, "inputGroupA_P", 1, nullptr, false},
  };
  for (const auto& c : cases) {
    show(w, c.channel);
    EXPECT_EQ(w->layoutChannelType(), w->channelType(c.channel)) << c.channel;
    EXPECT_EQ(w->minimumSize(), c.size) << c.channel;
    EXPECT_EQ(w->maximumSize(), c.size) << c.channel;
    EXPECT_TRUE(shown(w, c.groupPanel)) << c.channel;
    EXPECT_EQ(shown(w, "inputGroupA_P") + shown(w, "faderMuteGroupQX"), 1) << c.channel;
    EXPECT_EQ(child<StateDisplayWidget>(w, "faderScaleState")->value(), c.scale) << c.channel;
    for (const char* small : {"faderPanelSmall", "faderPanelSmallMatrix"})
      EXPECT_EQ(shown(w, small), c.smallPanel && !strcmp(small, c.smallPanel)) << c.channel << " " << small;
    EXPECT_EQ(shown(w, "remoteChannel"), c.remote) << c.channel;
  }
}

TEST_F(SelectedChannelTest, AnAuxMasterCoversTheBusToStereoPanelInGrey)
{
  SelectedChannel* w = open(41);
  show(w, 50);
  QWidget* cover = w->smallFaderShield();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->objectName(), "blankWidget");
  EXPECT_EQ(cover->parentWidget(), child(w, "faderPanel"));
  EXPECT_EQ(cover->geometry(), QRect(13, 12, 47, 223));
  EXPECT_EQ(cover->palette().color(QPalette::Window), QColor(100, 100, 100));
  EXPECT_TRUE(cover->isVisibleTo(w));
  EXPECT_FALSE(shown(w, "faderPanelSmall"));
  show(w, 56);
  EXPECT_EQ(w->smallFaderShield(), nullptr) << "the stereo channel removes the grey cover";
  for (QWidget* stereoCover : {w->soloShield(), w->pairShield(), w->linkShield()})
    ASSERT_NE(stereoCover, nullptr);
  EXPECT_EQ(w->soloShield()->palette().color(QPalette::Window), QColor(100, 100, 100));
  EXPECT_EQ(w->linkShield()->palette().color(QPalette::Window), QColor(83, 94, 116));
  EXPECT_FALSE(shown(w, "blankSoloGroup"));
  EXPECT_FALSE(shown(w, "pairBlank"));
  EXPECT_FALSE(shown(w, "linkGroup"));
}

TEST_F(SelectedChannelTest, FromInputToBusTheInputSectionsAreBlankedAndBackToInputUncovered)
{
  SelectedChannel* w = open(2);
  ASSERT_NE(w, nullptr);
  for (QWidget* cover : {w->gateShield(), w->delayShield(), w->phaseShield(), w->inputPatchShield(), w->soloShield(),
                         w->pairShield(), w->linkShield(), w->smallFaderShield(), w->faderPanelShield()})
    EXPECT_EQ(cover, nullptr);
  show(w, 44);
  const QColor blue(83, 94, 116);
  const struct {
    QWidget* cover;
    const char* section;
    QRect geometry;
  } blanked[] = {
      {w->gateShield(), "gateBlankGroup", {5, 5, 278, 207}},
      {w->delayShield(), "gainMixGroup", {150, 10, 100, 67}},
      {w->phaseShield(), "phaseBlankGroup", {4, 44, 81, 30}},
      {w->inputPatchShield(), "inputPatchBlank", {210, 13, 59, 34}},
  };
  for (const auto& b : blanked) {
    ASSERT_NE(b.cover, nullptr) << b.section;
    EXPECT_EQ(b.cover->objectName(), "blankWidget") << b.section;
    EXPECT_EQ(b.cover->parentWidget(), child(w, b.section)->parentWidget()) << b.section;
    EXPECT_EQ(b.cover->geometry(), b.geometry) << b.section;
    EXPECT_EQ(b.cover->palette().color(QPalette::Window), blue) << b.section;
    EXPECT_TRUE(b.cover->isVisibleTo(w)) << b.section;
    EXPECT_FALSE(shown(w, b.section)) << b.section;
  }
  show(w, 7);
  for (QWidget* cover : {w->gateShield(), w->delayShield(), w->phaseShield(), w->inputPatchShield()})
    EXPECT_EQ(cover, nullptr);
  for (const char* section : {"gateBlankGroup", "gainMixGroup", "phaseBlankGroup", "inputPatchBlank"})
    EXPECT_TRUE(shown(w, section)) << section;
  for (const char* parent : {"gate", "delay_phase", "channel_select"})
    EXPECT_TRUE(covers(child(w, parent)).isEmpty()) << parent;
}

// An input past CH32 has no gate and no delay feedback or mix on this device: the window covers
// those sections as a bus covers them (the gate's cover inset, the blanked sections' colour), their
// captions and values with them, and keeps the phase switch and the input patch it has. The covers
// follow the channel within the inputs, also after a bus, and go on CH1.
TEST_F(SelectedChannelTest, AnInputPastCH32CoversTheSectionsItLacksAsABusDoes)
{
  SelectedChannel* w = open(0);
  ASSERT_NE(w, nullptr);
  const QColor blue(83, 94, 116);
  for (int channel : {32, 39, 44, 33}) {
    show(w, channel);
    ASSERT_NE(w->gateShield(), nullptr) << channel;
    EXPECT_EQ(w->gateShield()->geometry(), QRect(5, 5, 278, 207)) << channel;
    EXPECT_EQ(w->gateShield()->palette().color(QPalette::Window), blue) << channel;
    EXPECT_TRUE(w->gateShield()->isVisibleTo(w)) << channel;
    EXPECT_FALSE(shown(w, "gateBlankGroup")) << channel;
    ASSERT_NE(w->delayShield(), nullptr) << channel;
    EXPECT_EQ(w->delayShield()->geometry(), QRect(150, 10, 100, 67)) << channel;
    EXPECT_EQ(w->delayShield()->palette().color(QPalette::Window), blue) << channel;
    EXPECT_FALSE(shown(w, "gainMixGroup")) << channel;
    if (channel < 40) {
      EXPECT_EQ(w->phaseShield(), nullptr) << channel;
      EXPECT_EQ(w->inputPatchShield(), nullptr) << channel;
      EXPECT_TRUE(shown(w, "phaseOnOffButton")) << channel;
    }
  }
  EXPECT_EQ(covers(child(w, "gate")).size(), 1) << "one cover, kept from channel to channel";
  show(w, 0);
  for (QWidget* cover : {w->gateShield(), w->delayShield(), w->phaseShield(), w->inputPatchShield()})
    EXPECT_EQ(cover, nullptr);
  for (const char* name : {"gate_threshold", "gate_threshold_display", "input_delay_mix", "inp_delay_gain_display"})
    EXPECT_TRUE(shown(w, name)) << name;
  for (const char* parent : {"gate", "delay_phase"})
    EXPECT_TRUE(covers(child(w, parent)).isEmpty()) << parent;
}

TEST_F(SelectedChannelTest, MovingWithinOneTypeRebindsWithoutALayout)
{
  SelectedChannel* w = open(5);
  const int bindings = w->bindingCount();
  QWidget* gateCover = w->gateShield();
  show(w, 6);
  EXPECT_EQ(w->bindingCount(), bindings + 1);
  EXPECT_EQ(w->gateShield(), gateCover);
  EXPECT_EQ(w->minimumSize(), QSize(721, 580));
}

TEST_F(SelectedChannelTest, CoverOperationsKeepOneCoverAndShowingWithoutACoverOnlyShows)
{
  SelectedChannel w;
  QColor blue(83, 94, 116);
  QWidget* section = w.findChild<QWidget*>("gateBlankGroup");
  QWidget* first = w.blankWidget(true, *section, nullptr, blue);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(w.blankWidget(true, *section, first, blue), first);
  EXPECT_EQ(covers(section->parentWidget()).size(), 1);
  EXPECT_EQ(w.blankWidget(false, *section, first, blue), nullptr);
  EXPECT_TRUE(covers(section->parentWidget()).isEmpty());
  EXPECT_TRUE(section->isVisibleTo(&w));
  EXPECT_EQ(w.blankWidget(false, *section, nullptr, blue), nullptr);
  EXPECT_TRUE(section->isVisibleTo(&w));
  // Twice through the setter: still one cover.
  w.setSolo(true);
  w.setSolo(true);
  EXPECT_EQ(covers(w.findChild<QWidget*>("faderPanel")).size(), 1);
  w.setSolo(false);
  EXPECT_EQ(w.soloShield(), nullptr);
  // The fader panel's disabled form: a dimmed picture of the panel in its place.
  w.setFaderPanelEnabled(false);
  ASSERT_NE(w.faderPanelShield(), nullptr);
  EXPECT_EQ(w.faderPanelShield()->objectName(), "disableShield");
  EXPECT_EQ(w.faderPanelShield()->geometry(), w.findChild<QWidget*>("faderPanel")->geometry());
  EXPECT_FALSE(w.findChild<QWidget*>("faderPanel")->isVisibleTo(&w));
  w.setFaderPanelEnabled(true);
  EXPECT_EQ(w.faderPanelShield(), nullptr);
  EXPECT_TRUE(w.findChild<QWidget*>("faderPanel")->isVisibleTo(&w));
}

TEST_F(SelectedChannelTest, TheMatrixPanelAddsItsWidthWhileShown)
{
  SelectedChannel w;
  QWidget* fader = w.findChild<QWidget*>("faderPanel");
  w.matrixSetVisible(false);
  EXPECT_EQ(fader->x(), 543) << "hiding twice moves once";
  w.matrixSetVisible(true);
  EXPECT_EQ(fader->x(), 843);
  EXPECT_EQ(w.minimumWidth(), 1023);
  w.setFaderPanelSize(false);
  EXPECT_EQ(w.minimumWidth(), 915);
  w.matrixSetVisible(false);
  EXPECT_EQ(w.minimumWidth(), 615);
  EXPECT_EQ(fader->x(), 543);
}

// A control the bound channel lacks hides itself when it is bound (CH33 has no gate thresholds, no
// delay mix or feedback gain on this device); the display of its value goes with it, on every
// channel the window can show and back again.
TEST_F(SelectedChannelTest, NoValueShowsWithoutItsControl)
{
  SelectedChannel* w = open(0);
  ASSERT_NE(w, nullptr);
  QList<QPair<QString, QString>> pairs;
  for (int i = 0; i < NS_SelectedChannelForm::kConnectionCount; ++i) {
    const auto& row = NS_SelectedChannelForm::kConnections[i];
    if (row.sender && row.receiver && !strcmp(row.signal, "textualValueChange(QString)"))
      pairs << qMakePair(QString::fromLatin1(row.sender), QString::fromLatin1(row.receiver));
  }
  ASSERT_FALSE(pairs.isEmpty());
  QStringList seen;
  int hiddenControls = 0;
  PrintedLines printed;
  for (int channel : {0, 31, 32, 33, 39, 40, 48, 56, 58, 73, 32, 0}) {
    show(w, channel);
    // The gate's type and key-in source show with the gate, on the channels that have one.
    if (channel < 40) {
      for (const char* name : {"sc_gate_type", "popupMenu_2"})
        EXPECT_EQ(shown(w, name), channel < 32) << channel << " " << name;
    }
    for (const auto& pair : pairs) {
      QWidget* control = w->findChild<QWidget*>(pair.first);
      QWidget* display = w->findChild<QWidget*>(pair.second);
      ASSERT_TRUE(control && display) << pair.first.toStdString();
      hiddenControls += control->isHidden() ? 1 : 0;
      if (display->isVisibleTo(w) && !control->isVisibleTo(w))
        seen << QStringLiteral("channel %1: %2 shows without %3").arg(channel).arg(pair.second, pair.first);
    }
    // Back on a channel that has them, the controls and their values show again.
    if (channel == 0) {
      for (const char* name : {"gate_threshold_display", "inp_delay_mix_display", "inp_delay_gain_display"})
        EXPECT_TRUE(shown(w, name)) << name;
    }
  }
  EXPECT_GT(hiddenControls, 0) << "some channel lacks a control";
  EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(printed.count(QStringLiteral("ASSERT")), 0) << printed.summary();
}
