// The console meter window: its form and tabs, the meter rows, the meter modes of the input and
// master pages, the pair modes of the input blocks, the meter requests it leaves behind and the
// saved tab.
#include "forms/MeterWindowHelper.h"
#include "forms/NS_MeterCommon.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "memAPI2/MemElementNumbers.h"
#include "support/ConsoleHarness.h"

#include <QFrame>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

namespace {

// Index given with Elem::kSetupMeterSetup in the mode writes below; the value written, 0, 1 or 2,
// puts the input page's meters on kMeterChannel, kMeterCompGR or kMeterGateGR.
constexpr int kModeInput = 7;

class MeterWindowTest : public ConsoleHarnessTest {
protected:
  // Can yield null, so the tests assert on the pointer before they use it.
  MeterWindowHelper* open() { return harness.openEditor<MeterWindowHelper>(TMemAPIBasic::kEditorMeterWindow); }
  static QWidget* shownPage(MeterWindowHelper* w) { return w->meterWidgetStack->currentWidget(); }
  // The meters of a row (the frame's meters at that height), left to right.
  static QList<CMeter*> row(QWidget* frame, int y)
  {
    // findChildren also descends into nested widgets, while y() and x() count from a meter's own
    // parent, so the search assumes meters that sit directly on the frame.
    QList<CMeter*> found;
    for (CMeter* m : frame->findChildren<CMeter*>())
      if (m->y() == y)
        found.append(m);
    // findChildren gives no left-to-right order, and the tests use the position in this list as
    // the slot number, so the sort by x is what makes at(i) mean slot i.
    std::sort(found.begin(), found.end(), [](CMeter* a, CMeter* b) { return a->x() < b->x(); });
    return found;
  }
  static bool samePicture(const QPixmap& a, const char* name)
  {
    QString n = QString::fromLatin1(name);
    // QPixmap has no equality operator, so the pictures are compared pixel by pixel as images.
    return a.toImage() == NS_Utilities::loadPixmap(n).toImage();
  }
};

}  // namespace

TEST_F(MeterWindowTest, OpensAtItsSizeAndATabPressShowsItsPage)
{
  MeterWindowHelper* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "Tovra4000;29");
  EXPECT_EQ(w->windowTitle(), "Meter");
  EXPECT_EQ(w->size(), QSize(423, 605));
  // -1 stands for no tab chosen yet, although the stack already shows the input page.
  EXPECT_EQ(w->currentTab(), -1);
  EXPECT_EQ(shownPage(w)->objectName(), "WPageInputCH");
  EXPECT_EQ(w->meterWidgetStack->count(), 5);
  // A window built directly, without the editor machinery, has this name instead of the one with
  // the number that open() gives.
  EXPECT_EQ(MeterWindowHelper(nullptr, nullptr, 0).objectName(), "BRASK9KMeterWindow");

  // The spy has to exist before the press, since it records only signals emitted after it is
  // connected.
  QSignalSpy tabs(w, &BRASK9KMeterWindow::changeTab);
  // The point lies on the third tab, index 2. A press without a release is enough to switch.
  QTest::mousePress(w->tabSwitcher, Qt::LeftButton, Qt::NoModifier, QPoint(190, 33));
  EXPECT_EQ(shownPage(w)->objectName(), "WPageEffect1_8");
  ASSERT_EQ(tabs.count(), 1);
  EXPECT_EQ(tabs.at(0).at(0).toInt(), 2);
  EXPECT_EQ(w->tabSwitcher->getCurrentImageID(), 2);
  // The current tab, a negative one and one past the pages change nothing.
  for (int t : {2, -1, 5}) {
    w->tabChanged(t);
    EXPECT_EQ(w->currentTab(), 2) << t;
  }
  // Still the one signal from the press: the three ignored calls must not emit changeTab either.
  EXPECT_EQ(tabs.count(), 1);
}

TEST_F(MeterWindowTest, TheInputRowsStepInGroupsOfEight)
{
  MeterWindowHelper* w = open();
  ASSERT_NE(w, nullptr);
  const QList<CMeter*> first = row(w->input_meter_frame, 57);
  ASSERT_EQ(first.size(), 24);
  // Slot i stands at 63 + 13 * i + 6 * (i / 8). Slot 8 is at 63 + 104 + 6 = 173 and slot 23 at 63
  // + 299 + 12 = 374.
  EXPECT_EQ(first.at(0)->x(), 63);
  EXPECT_EQ(first.at(1)->x(), 76);
  EXPECT_EQ(first.at(8)->x(), 173);
  EXPECT_EQ(first.at(23)->x(), 374);
  const QList<CMeter*> second = row(w->input_meter_frame, 181);
  ASSERT_EQ(second.size(), 24);
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(NS_MeterCommon::meterChannel(first.at(i)), i);
    EXPECT_EQ(NS_MeterCommon::meterChannel(second.at(i)), 24 + i);
    // The meters of the row share one address, so the channel alone tells them apart.
    EXPECT_EQ(first.at(i)->namedAddress(), first.at(0)->namedAddress());
  }
  EXPECT_EQ(row(w->input_meter_frame, 306).size(), 1) << "rows 3 and 4 keep their single placeholder";
  // The stereo meters sit on the stereo range of the level address.
  EXPECT_EQ(NS_MeterCommon::meterChannel(w->meter_stereo_l), 68);
  EXPECT_EQ(NS_MeterCommon::meterChannel(w->stereo_meterR), 69);
  EXPECT_TRUE(w->stereo_meterL->memAPIReady());
}

// The master page's rows lie on the slots of its picture and on their channels of the level address
// (buses 40-47, AUX outputs 48-59, matrix outputs 60-67, the stereo meters 68 and 69); the first
// slots of input rows 3 and 4 have no input of the device behind them and stay unbound through the
// meter modes; the effects 1-2 page shows units 1 and 2.
TEST_F(MeterWindowTest, TheMasterRowsSitOnTheirSlotsAndChannels)
{
  MeterWindowHelper* w = open();
  ASSERT_NE(w, nullptr);
  struct Slot {
    int x;
    int channel;
  };
  // Places are 16 pixels apart with 6 more after each four: slot 4 of grouped(40, 8) is at 63 + 64
  // + 6 = 133 on channel 44.
  auto grouped = [](int first, int count) {
    QList<Slot> places;
    for (int i = 0; i < count; ++i)
      places.append({63 + 16 * i + 6 * (i / 4), first + i});
    return places;
  };
  // Places are listed by rising x, because row() sorts the meters that way: the last bus is at
  // 181, before the first matrix output at 288.
  QList<Slot> top = grouped(40, 8);
  for (int i = 0; i < 8; ++i)
    top.append({288 + 13 * i, 60 + i});
  QList<Slot> bottom = grouped(48, 12);
  bottom.append({365, 68});
  bottom.append({375, 69});
  const struct {
    int y;
    QList<Slot> places;
  } rows[] = {{57, top}, {181, bottom}};
  for (const auto& r : rows) {
    const QList<CMeter*> meters = row(w->master_meter_frame, r.y);
    ASSERT_EQ(meters.size(), r.places.size()) << r.y;
    for (int i = 0; i < meters.size(); ++i) {
      EXPECT_EQ(meters.at(i)->x(), r.places.at(i).x) << r.y << " slot " << i;
      EXPECT_EQ(NS_MeterCommon::meterChannel(meters.at(i)), r.places.at(i).channel) << r.y << " slot " << i;
      EXPECT_EQ(meters.at(i)->mem_absCh(), r.places.at(i).channel) << r.y << " slot " << i;
    }
  }
  // Mode 0 comes last, so the window is back on the level address for the effect checks below.
  for (int mode : {2, 1, 0}) {
    ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupMeterSetup, kModeInput, 0, mode));
    for (const char* name : {"meter_49", "meter_73"}) {
      auto* m = w->findChild<CMeter*>(QString::fromLatin1(name));
      ASSERT_NE(m, nullptr);
      EXPECT_FALSE(m->connected()) << name << " in mode " << mode;
      // An unbound meter must stand at rest in either kind of mode. A reduction meter rests at its
      // maximum, meaning no reduction, and a level meter at its minimum.
      EXPECT_EQ(m->value(), m->reductionMode() ? m->maxValue() : m->minValue()) << name << " in mode " << mode;
    }
  }
  const struct {
    const char* meter;
    int unit;
  } effects[] = {{"effect_1_input", 0}, {"effect_1_output", 0}, {"effect_2_input", 1}, {"effect_2_output", 1}};
  for (const auto& e : effects) {
    auto* m = w->findChild<CMeter*>(QString::fromLatin1(e.meter));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->connected()) << e.meter;
    EXPECT_EQ(m->mem_channel(), e.unit) << e.meter;
  }
}

TEST_F(MeterWindowTest, AMasterHelperGroupOfZeroMakesNoGap)
{
  QWidget frame;
  auto* placeholder = new CMeter(&frame, "m");
  // Only the size of this picture matters; its pixels are never set.
  placeholder->setMeterImage(QPixmap(7, 72));
  placeholder->move(10, 5);
  NS_MeterCommon::master_helper(&frame, harness.s(), placeholder, 0, 4, 0);
  const QList<CMeter*> meters = row(&frame, 5);
  // Four meters in all, the placeholder's place included.
  ASSERT_EQ(meters.size(), 4);
  // With a group of 0 the step is just 2 pixels, so the meters stand at 10, 12, 14 and 16.
  EXPECT_EQ(meters.at(3)->x(), 10 + 3 * 2);
  QWidget grouped;
  auto* p4 = new CMeter(&grouped, "m");
  p4->setMeterImage(QPixmap(7, 72));
  NS_MeterCommon::master_helper(&grouped, harness.s(), p4, 0, 5, 4);
  // This placeholder was not moved, so its row starts at 0, 0. The fifth meter opens the second
  // group of four: 64 + 6 = 70.
  EXPECT_EQ(row(&grouped, 0).at(4)->x(), 16 * 4 + 6);
}

TEST_F(MeterWindowTest, InputMeterModesKeepTheChannelsAndSwitchTheBackground)
{
  MeterWindowHelper* w = open();
  ASSERT_NE(w, nullptr);
  // The list is taken once and used through all modes, so a mode change has to rebind these same
  // meters and not replace them.
  const QList<CMeter*> meters = w->input_meter_frame->findChildren<CMeter*>();
  // Channels as opened, the reference each mode is checked against.
  QList<int> channels;
  for (CMeter* m : meters)
    channels.append(NS_MeterCommon::meterChannel(m));
  // The level mode stands last because the checks after the loop need it. The semicolon in an
  // address makes the prefix match the whole name, not just its beginning.
  struct {
    int mode;
    const char* address;
    bool reduction;
    const char* background;
  } modes[] = {{2, "FEkMeterInputRaw/kMeterGateGR", true, "MeterBRASK9KInputCHGR.png"},
               {1, "FEkMeterInputRaw/kMeterCompGR;", true, "MeterBRASK9KInputCHGR.png"},
               {0, "FEkMeterInputRaw/kMeterChannel;", false, "MeterBRASK9KInputCH.png"}};
  for (const auto& m : modes) {
    ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupMeterSetup, kModeInput, 0, m.mode)) << m.mode;
    for (int i = 0; i < meters.size(); ++i) {
      EXPECT_TRUE(meters.at(i)->namedAddress().startsWith(QString::fromLatin1(m.address))) << m.mode;
      EXPECT_EQ(meters.at(i)->reductionMode(), m.reduction) << m.mode;
      EXPECT_EQ(NS_MeterCommon::meterChannel(meters.at(i)), channels.at(i)) << m.mode;
    }
    EXPECT_TRUE(samePicture(CWidgetPaintBase::backgroundPicture(w->input_meter_frame), m.background)) << m.mode;
  }
  // Back on the level address, the bus meters of row 2 are bound again.
  const QList<CMeter*> second = row(w->input_meter_frame, 181);
  EXPECT_TRUE(second.at(23)->memAPIReady());
  // Slot 23 of the second row is channel 24 + 23 = 47, the last bus.
  EXPECT_EQ(second.at(23)->mem_absCh(), 47);
}

TEST_F(MeterWindowTest, PairingBlockZeroMovesItsMetersAndBack)
{
  MeterWindowHelper* w = open();
  ASSERT_NE(w, nullptr);
  const QList<CMeter*> first = row(w->input_meter_frame, 57);
  const QList<CMeter*> second = row(w->input_meter_frame, 181);
  ASSERT_TRUE(harness.writeAsDevice(Elem::kScenePairMode, 0, 0, 1));
  EXPECT_EQ(w->blockPairMode(0), 1);
  // Channel 1 leaves slot 1 for slot 16, and slot 1 shows channel 2 in its place.
  EXPECT_EQ(NS_MeterCommon::meterChannel(first.at(1)), 2);
  EXPECT_EQ(NS_MeterCommon::meterChannel(first.at(16)), 1);
  EXPECT_EQ(NS_MeterCommon::meterChannel(second.at(8)), 32) << "block 1 keeps its channels";
  // The stereo meters belong to no input block, so pairing must leave them alone.
  EXPECT_EQ(NS_MeterCommon::meterChannel(w->meter_stereo_l), 68);
  // A meter mode change keeps the moved channels.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupMeterSetup, kModeInput, 0, 1));
  // Fails if the mode change works the channel out from the slot again, which would give 16.
  EXPECT_EQ(NS_MeterCommon::meterChannel(first.at(16)), 1);
  // Unpairing happens while the meters are on the reduction address, so the way back must not
  // depend on the level mode.
  ASSERT_TRUE(harness.writeAsDevice(Elem::kScenePairMode, 0, 0, 0));
  EXPECT_EQ(NS_MeterCommon::meterChannel(first.at(1)), 1);
  EXPECT_EQ(NS_MeterCommon::meterChannel(first.at(16)), 16);
}

TEST_F(MeterWindowTest, MeterRequestsAreBalancedAfterRebindingAndClosing)
{
  // Counted before the window opens, so that closing it can be checked against a state without its
  // requests.
  const int before = harness.s().meterRequestCount();
  // A QPointer turns null when its widget is destroyed, which lets the test see below that the
  // window went with its frame.
  QPointer<MeterWindowHelper> w = open();
  ASSERT_TRUE(w);
  const int opened = harness.s().meterRequestCount();
  EXPECT_GT(opened, before);
  for (int mode : {2, 1, 0})
    ASSERT_TRUE(harness.writeAsDevice(Elem::kSetupMeterSetup, kModeInput, 0, mode));
  ASSERT_TRUE(harness.writeAsDevice(Elem::kScenePairMode, 0, 0, 1));
  ASSERT_TRUE(harness.writeAsDevice(Elem::kScenePairMode, 0, 0, 0));
  // Modes and pairing are both back where they began, so a higher count means a rebind kept its
  // old request and a lower one that a meter lost its own.
  EXPECT_EQ(harness.s().meterRequestCount(), opened);
  delete ConsoleHarness::frameOf(w);
  ConsoleHarness::deliver();
  EXPECT_TRUE(w.isNull());
  // The closed window's meters must have withdrawn every request they made.
  EXPECT_EQ(harness.s().meterRequestCount(), before);
}

TEST_F(MeterWindowTest, TheSavedTabIsRestored)
{
  MeterWindowHelper* w = open();
  ASSERT_NE(w, nullptr);
  QVariant saved;
  w->ppd_save(saved);
  EXPECT_EQ(saved, QVariant(-1)) << "no tab chosen yet";
  // 4 is the last of the five pages, so the restored tab cannot be mistaken for the first page a
  // new window shows.
  w->tabChanged(4);
  w->ppd_save(saved);
  // A second window, built without the harness, starts with no tab chosen, so what it shows after
  // loading comes from the saved value alone.
  MeterWindowHelper other(nullptr, nullptr, 0);
  other.ppd_load(saved);
  EXPECT_EQ(other.currentTab(), 4);
  EXPECT_EQ(other.meterWidgetStack->currentWidget()->objectName(), "WPageStereo");
  // The tab number, the page and the tab picture are separate states, and loading has to set all
  // three.
  EXPECT_EQ(other.tabSwitcher->getCurrentImageID(), 4);
}
