// The tape-deck form: label colours and picture categories by tape type, the record look and its
// meter sources, the VU-adjust switch, and the unit's VU type read at binding, on this system's
// model (whose backup-effect element lacks the VU values) and on a fixture model that has them.
#include "RegistryFixtures.h"

#include "KernelLayer/meters/MeterObserverProxy.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMovieWidget.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CToggleControl.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "online/OnlineFixtures.h"
#include "support/PrintedLines.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace AddOnValues;

constexpr int kLeftType = 16;  // kEffectParam1
constexpr int kRightType = 20;  // kEffectParam5
constexpr int kSpeed = 24;  // kEffectParam9
constexpr int kBackupEffect = int(Elem::kBackupEffect);
constexpr int kEffectVUType = 45;

const char* const kLeftLabels[] = {"lHighDisplay", "lHighDisplay_2", "lHighDisplay_2_2"};
const char* const kRightLabels[] = {"lHighDisplay_2_2_2_2", "lHighDisplay_2_2_2_2_2", "lHighDisplay_2_2_2_2_2_2"};
const char* const kLeftDials[] = {"farLeftDial", "leftTopDial", "bottomLeftDial"};
const char* const kRightDials[] = {"farRightDial", "rightTopDial", "lowDial"};
const char* const kMeterRow[] = {"LevelMeter1", "LevelMeter2", "VuMeter1", "VuMeter2"};

void prepareUnit(TMemAPIBasic& s, int unit)
{
  s.setIndParam(kAddOnEnable, 0, 85, long(1), TServerValues::dirtyAllFlags(), kPostNone);
  s.setIndParam(kEffect, kType, unit, long(FxType::kReelvane), TServerValues::dirtyAllFlags(), kPostNone);
  s.setIndParam(kEffect, kUtility, unit, long(1), TServerValues::dirtyAllFlags(), kPostNone);
}

QColor textColour(Reelvane* w, const char* label)
{
  return w->findChild<CLabelDisplay*>(label)->palette().color(QPalette::WindowText);
}

QColor sideColour(int type)
{
  return type <= 1 ? QColor(255, 0, 0) : QColor(255, 255, 255);
}

// The look of a VU-adjust mode: the dial, enabled, in place of the second meter pair (mode 1), or
// the second meter pair with the dial hidden and disabled (mode 0); the switch lit in mode 1.
bool showsVUAdjustLook(Reelvane* w, int mode)
{
  auto* dial = w->findChild<CDial*>("vuAdjustDial");
  return w->vuAdjustMode() == mode && dial->isVisibleTo(w) == (mode == 1) && dial->isEnabled() == (mode == 1) &&
         w->findChild<CPixmapMeter*>("LevelMeter2")->isVisibleTo(w) == (mode == 0) &&
         w->findChild<CPixmapMeter*>("VuMeter2")->isVisibleTo(w) == (mode == 0) &&
         w->findChild<CToggleControl*>("vuAdjustToggle")->currentImage() == mode;
}

// Whether the dial and the second meter pair are shown together, as every child is after the frame
// has shown the form; the pair, made after the dial, lies over it, so that the form looks there as
// it would with the dial hidden.
bool showsBothVUControls(Reelvane* w)
{
  auto* dial = w->findChild<CDial*>("vuAdjustDial");
  if (!dial->isVisibleTo(w) || !w->findChild<CPixmapMeter*>("LevelMeter2")->isVisibleTo(w) ||
      !w->findChild<CPixmapMeter*>("VuMeter2")->isVisibleTo(w))
    return false;
  const QImage shown = w->grab(dial->geometry()).toImage();
  dial->hide();
  const QImage beneath = w->grab(dial->geometry()).toImage();
  dial->show();
  return shown == beneath;
}

class TapeDeck : public ::testing::Test {
protected:
  RegistryFixture f;
  Reelvane* open(int unit)
  {
    prepareUnit(f.s(), unit);
    return qobject_cast<Reelvane*>(f.s().editor_reel_vane_helper(-1, unit));
  }
  void set(int param, int unit, long v)
  {
    f.s().setIndParam(kEffect, param, unit, v, TServerValues::dirtyAllFlags(), kPostNone);
  }
  // The unit switched off and on again: the form greys out and comes back.
  bool greyAndRestore(Reelvane* w, int unit)
  {
    auto* background = w->findChild<QWidget*>("Background");
    set(kUtility, unit, 0);
    if (!runUntil([&] { return !background->isVisibleTo(w); }, 10))
      return false;
    set(kUtility, unit, 1);
    return runUntil([&] { return background->isVisibleTo(w); }, 10);
  }
};

TEST_F(TapeDeck, ColoursAndPicturesFollowTheTapeTypes)
{
  Reelvane* w = open(0);
  ASSERT_NE(w, nullptr);
  QStringList texts;
  for (const char* label : kLeftLabels) {
    texts << w->findChild<CLabelDisplay*>(label)->text();
    EXPECT_FALSE(texts.last().isEmpty()) << label;
  }
  for (int left = 0; left < 4; ++left) {
    const int right = 3 - left;
    set(kLeftType, 0, left);
    set(kRightType, 0, right);
    ASSERT_TRUE(runUntil([&] { return w->leftImageId() == left && w->rightImageId() == right; }, 10)) << left;
    for (const char* label : kLeftLabels)
      EXPECT_EQ(textColour(w, label), sideColour(left)) << label << " type " << left;
    for (const char* label : kRightLabels)
      EXPECT_EQ(textColour(w, label), sideColour(right)) << label << " type " << right;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(w->findChild<CLabelDisplay*>(kLeftLabels[i])->text(), texts[i]) << "a recoloured value keeps its text";
    EXPECT_EQ(textColour(w, "lHighDisplay_2_2_2"), sideColour(left)) << "the VU-adjust value follows the playing side";
    for (const char* dial : kLeftDials)
      EXPECT_EQ(w->findChild<CDial*>(dial)->imageCategory(), left) << dial;
    for (const char* dial : kRightDials)
      EXPECT_EQ(w->findChild<CDial*>(dial)->imageCategory(), right) << dial;
    EXPECT_EQ(w->findChild<CToggleControl*>("MakeUpToggle")->currentImage(), left);
    EXPECT_EQ(w->findChild<CPixmapSwitcher*>("leftPixmapSwitcher")->getCurrentImageID(), left);
    EXPECT_EQ(w->findChild<CPixmapSwitcher*>("rightPixmapSwitcher")->getCurrentImageID(), right);
    for (const char* meter : kMeterRow)
      EXPECT_EQ(w->findChild<CPixmapMeter*>(meter)->currentImage(), left) << meter;
  }
  // Recording: the VU-adjust value, the VU-adjust dial and the meter row take the right side's type.
  w->handleRecord(true);
  EXPECT_EQ(textColour(w, "lHighDisplay_2_2_2"), sideColour(0));
  set(kRightType, 0, 2);
  ASSERT_TRUE(runUntil([&] { return w->rightImageId() == 2; }, 10));
  w->handleRecord(true);
  EXPECT_EQ(textColour(w, "lHighDisplay_2_2_2"), sideColour(2));
}

TEST_F(TapeDeck, TheRecordLookMovesTheReelsAndTheLevelMeters)
{
  Reelvane* w = open(2);
  ASSERT_NE(w, nullptr);
  auto* left = w->findChild<CPixmapSwitcher*>("leftPixmapSwitcher");
  auto* right = w->findChild<CPixmapSwitcher*>("rightPixmapSwitcher");
  auto* level1 = w->findChild<CPixmapMeter*>("LevelMeter1");
  auto* level2 = w->findChild<CPixmapMeter*>("LevelMeter2");
  EXPECT_EQ(w->recordState(), 0) << "this system's model has no VU type: the record look is off";
  EXPECT_EQ(left->imageGroup(), 0);
  EXPECT_EQ(level1->namedAddress(), "FEkMeterEffectRaw/kMeterVU3");
  EXPECT_EQ(level2->namedAddress(), "FEkMeterEffectRaw/kMeterVU4");

  w->handleRecord(true);
  EXPECT_EQ(w->recordState(), 1);
  EXPECT_EQ(left->imageGroup(), 1);
  EXPECT_EQ(right->imageGroup(), 1);
  EXPECT_EQ(right->pos(), QPoint(left->x() + left->width(), left->y()))
      << "the right reel starts where the left one ends";
  EXPECT_EQ(level1->namedAddress(), "FEkMeterEffectRaw/kMeterVU5");
  EXPECT_EQ(level2->namedAddress(), "FEkMeterEffectRaw/kMeterVU6");
  EXPECT_EQ(level1->mem_channel(), 2);
  EXPECT_EQ(level2->mem_channel(), 2);
  EXPECT_EQ(w->findChild<CPixmapMeter*>("VuMeter1")->namedAddress(), "FEkMeterEffectRaw/kMeterVU1");
  EXPECT_EQ(w->findChild<CPixmapMeter*>("VuMeter2")->namedAddress(), "FEkMeterEffectRaw/kMeterVU2");

  w->handleRecord(false);
  EXPECT_EQ(left->imageGroup(), 0);
  EXPECT_EQ(level1->namedAddress(), "FEkMeterEffectRaw/kMeterVU3");
  EXPECT_EQ(level2->namedAddress(), "FEkMeterEffectRaw/kMeterVU4");
  EXPECT_EQ(level1->mem_channel(), 2);
}

// The form names its meter sources before it is bound and binds them with the form; its VU meters
// name meter values this device does not send, which ask for the unit's levels they are read
// from. Nothing is reported on the way.
TEST_F(TapeDeck, OpensWithoutAReportAndAsksForTheUnitsLevels)
{
  PrintedLines printed;
  {
    Reelvane unbound(nullptr, nullptr, {});
    EXPECT_EQ(unbound.findChild<CPixmapMeter*>("LevelMeter1")->namedAddress(), "FEkMeterEffectRaw/kMeterVU3");
    EXPECT_EQ(unbound.findChild<CPixmapMeter*>("LevelMeter2")->namedAddress(), "FEkMeterEffectRaw/kMeterVU4");
  }
  Reelvane* w = open(1);
  ASSERT_NE(w, nullptr);
  for (const char* name : kMeterRow) {
    auto* meter = w->findChild<CPixmapMeter*>(name);
    ASSERT_NE(meter, nullptr);
    const int element = f.s().translateElementIndex(meter->mem_library(), meter->mem_element());
    EXPECT_EQ(element, 384) << name;
    EXPECT_TRUE(TMeterObserverProxy::hasMeterChannel(ulong(element), ulong(meter->mem_index()), meter->mem_channel()))
        << name;
  }
  EXPECT_TRUE(TMeterObserverProxy::hasMeterChannel(384, 19, 3)) << "the last effect meter";
  w->handleRecord(true);
  w->handleRecord(false);
  EXPECT_EQ(printed.count(QStringLiteral("\"m_memapi\"")), 0) << printed.summary();
  EXPECT_EQ(printed.count(QStringLiteral("kNumMeterAllTotal")), 0) << printed.summary();
  EXPECT_EQ(printed.count(QStringLiteral("status == noErr")), 0) << printed.summary();
}

TEST_F(TapeDeck, TwoVUAdjustPressesComeBackToTheStart)
{
  Reelvane* w = open(0);
  ASSERT_NE(w, nullptr);
  auto* toggle = w->findChild<CToggleControl*>("vuAdjustToggle");
  auto lookIs = [&](int mode) { return showsVUAdjustLook(w, mode); };
  // Opening shows every child (the frame's first evaluation): the second meter pair over the
  // disabled dial, the switch unlit.
  EXPECT_EQ(w->vuAdjustMode(), 0);
  EXPECT_TRUE(showsBothVUControls(w)) << "a new form shows the second meter pair";
  EXPECT_FALSE(w->findChild<CDial*>("vuAdjustDial")->isEnabled());
  EXPECT_EQ(toggle->currentImage(), 0);
  const QImage unlit = toggle->grab().toImage();
  QTest::mouseClick(toggle, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return lookIs(1); }, 10));
  EXPECT_NE(toggle->grab().toImage(), unlit) << "the switch shows the adjusting mode";
  // Grey and back: every child is shown, the second meter pair beside the dial, and the mode stays.
  ASSERT_TRUE(greyAndRestore(w, 0));
  EXPECT_TRUE(showsBothVUControls(w));
  EXPECT_EQ(w->vuAdjustMode(), 1);
  QTest::mouseClick(toggle, Qt::LeftButton);
  ASSERT_TRUE(runUntil([&] { return lookIs(0); }, 10));
  EXPECT_EQ(toggle->grab().toImage(), unlit);
}

TEST_F(TapeDeck, BackFromGreyItShowsBothVUControlsUntilTheyAreNextUpdated)
{
  Reelvane* w = open(0);
  ASSERT_NE(w, nullptr);
  auto* toggle = w->findChild<CToggleControl*>("vuAdjustToggle");
  enum Change { kTapeType, kRecord, kVUAdjustPress };
  const struct {
    int mode;
    Change change;
    int modeAfter;
    const char* what;
    // clang-format off
  } cases[] = {
      {0, kTapeType, 0, "tape type, mode 0"},          {1, kTapeType, 1, "tape type, mode 1"},
      {0, kRecord, 0, "record, mode 0"},               {1, kRecord, 1, "record, mode 1"},
      {0, kVUAdjustPress, 1, "VU-adjust press, mode 0"}, {1, kVUAdjustPress, 0, "VU-adjust press, mode 1"},
  };
  // clang-format on
  int tapeType = w->leftImageId();
  for (const auto& c : cases) {
    // Two presses bring each mode in by the switch, whatever the last case left.
    for (int press = 0; press < 2 && !showsVUAdjustLook(w, c.mode); ++press)
      QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return showsVUAdjustLook(w, c.mode); }, 10)) << c.what;
    ASSERT_TRUE(greyAndRestore(w, 0)) << c.what;
    EXPECT_TRUE(showsBothVUControls(w)) << c.what;
    EXPECT_EQ(w->vuAdjustMode(), c.mode) << c.what;
    EXPECT_EQ(w->findChild<CDial*>("vuAdjustDial")->isEnabled(), c.mode == 1) << "the dial keeps its state, " << c.what;
    switch (c.change) {
    case kTapeType:
      tapeType = (tapeType + 1) % 4;
      set(kLeftType, 0, tapeType);
      ASSERT_TRUE(runUntil([&] { return w->leftImageId() == tapeType; }, 10)) << c.what;
      break;
    case kRecord:
      w->handleRecord(w->recordState() == 0);
      break;
    case kVUAdjustPress:
      QTest::mouseClick(toggle, Qt::LeftButton);
      break;
    }
    EXPECT_TRUE(runUntil([&] { return showsVUAdjustLook(w, c.modeAfter); }, 10)) << c.what;
  }
}

TEST_F(TapeDeck, TheSpeedSwitchSetsTheAnimationSpeed)
{
  // The unit takes the tape deck first: a new type brings its own starting words.
  prepareUnit(f.s(), 0);
  set(kSpeed, 0, 1);
  Reelvane* w = open(0);
  ASSERT_NE(w, nullptr);
  auto* movie = w->findChild<CMovieWidget*>("tapeMovie");
  EXPECT_EQ(movie->movieCount(), 2) << "both tape animations come from the image library";
  EXPECT_TRUE(w->playbackSpeed());
  EXPECT_EQ(movie->speed(), 100);
  set(kSpeed, 0, 0);
  ASSERT_TRUE(runUntil([&] { return movie->speed() == 50; }, 10));
  w->setPlaybackSpeed(true);
  EXPECT_EQ(movie->speed(), 100);
}

TEST_F(TapeDeck, WithoutTheVUValuesTheRecordSwitchAndVUAdjustStayUnbound)
{
  ASSERT_LE(f.s().getNumParams(kBackupEffect), unsigned(kEffectVUType)) << "this system's element 300";
  Reelvane* w = open(1);
  ASSERT_NE(w, nullptr);
  auto* record = w->findChild<CToggleControl*>("recordToggleControl");
  auto* dial = w->findChild<CDial*>("vuAdjustDial");
  EXPECT_FALSE(record->memAPIReady());
  EXPECT_FALSE(dial->memAPIReady());
  EXPECT_FALSE(record->getState());
  f.transport->clear();
  QTest::mouseClick(record, Qt::LeftButton);
  dial->setValue(dial->value() + 1);
  RegistryFixture::flush();
  EXPECT_EQ(f.s().getIndParam(kBackupEffect, kEffectVUType, 1), 0);
  EXPECT_EQ(f.transport->count(), 0) << "nothing is sent for values the model does not hold";
}

// A server whose backup-effect element has the VU type and VU adjustment as two more parameters
// (this system's element table stops before them), with the VU type of each unit preset.
class VUFixtureServer : public TMemAPI {
public:
  VUFixtureServer() : TMemAPI(nullptr) {}
  long vuType[4] = {0, 0, 0, 0};
  unsigned long getNumParams(unsigned long element) const override
  {
    return element == kBackupEffect ? kEffectVUType + 2 : TMemAPI::getNumParams(element);
  }
  long getIndParam(unsigned long element, unsigned long param, int channel, unsigned char flags) const override
  {
    if (element == kBackupEffect && param == unsigned(kEffectVUType) && channel >= 0 && channel < 4)
      return vuType[channel];
    return TMemAPI::getIndParam(element, param, channel, flags);
  }
};

TEST(TapeDeckFixture, AUnitWhoseVUTypeIsSetOpensInTheRecordLook)
{
  auto* server = new VUFixtureServer;
  auto* transport = new RecordingTransport;
  server->assignTransport(transport);
  ASSERT_TRUE(pumpUntil([&] { return server->memApiTaskObject() != nullptr; }));
  server->vuType[3] = 1;
  {
    EditorWorkspace workspace(server);
    prepareUnit(*server, 3);
    prepareUnit(*server, 0);
    auto* recording = qobject_cast<Reelvane*>(server->editor_reel_vane_helper(-1, 3));
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->recordState(), 1);
    EXPECT_TRUE(recording->findChild<CToggleControl*>("recordToggleControl")->getState());
    EXPECT_TRUE(recording->findChild<CToggleControl*>("recordToggleControl")->memAPIReady());
    EXPECT_EQ(recording->findChild<CPixmapSwitcher*>("leftPixmapSwitcher")->imageGroup(), 1);
    EXPECT_EQ(recording->findChild<CPixmapMeter*>("LevelMeter1")->namedAddress(), "FEkMeterEffectRaw/kMeterVU5");
    EXPECT_EQ(recording->findChild<CPixmapMeter*>("LevelMeter2")->mem_channel(), 3);

    auto* playing = qobject_cast<Reelvane*>(server->editor_reel_vane_helper(-1, 0));
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->recordState(), 0);
    EXPECT_EQ(playing->findChild<CPixmapMeter*>("LevelMeter1")->namedAddress(), "FEkMeterEffectRaw/kMeterVU3");
  }
  server->requestTermination();
  delete server;
}

}  // namespace

namespace {

// A unit whose tape types and switches are set before the form opens: the form shows them at once.
TEST_F(TapeDeck, AFormOpensOnTheUnitsTapeTypesAndSwitches)
{
  prepareUnit(f.s(), 0);
  set(kLeftType, 0, 3);
  set(kRightType, 0, 2);
  set(kSpeed, 0, 1);
  ASSERT_EQ(f.s().getIndParam(kEffect, kLeftType, 0), 3);
  Reelvane* w = open(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->leftImageId(), 3);
  EXPECT_EQ(w->rightImageId(), 2);
  EXPECT_EQ(w->findChild<CPixmapSwitcher*>("leftPixmapSwitcher")->getCurrentImageID(), 3);
  EXPECT_EQ(w->findChild<CPixmapSwitcher*>("rightPixmapSwitcher")->getCurrentImageID(), 2);
  EXPECT_TRUE(w->playbackSpeed());
  EXPECT_EQ(w->findChild<CMovieWidget*>("tapeMovie")->speed(), 100);
}

}  // namespace
