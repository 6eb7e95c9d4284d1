// The vintage equaliser window: its children against its table, the binding of its graph, the
// close bar's fold and unfold, the gain enable of bands 1 and 6, the flat switch pressed briefly and
// held, and the fold kept through a grey-out and restore.
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "registry/RegistryFixtures.h"
#include "support/EffectTypeNumbers.h"
#include "support/VintageEqWords.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CDial.h"
#include "Widgets/CHotspotLabel.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/CVEQGraph.h"
#include "forms/data/VeQForm.h"
#include "online/OnlineFixtures.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace NS_FormTable;

// Used as the parameter argument together with FxElem::kEffect and the unit as channel.
constexpr int kType = 49;
constexpr int kUtility = 53;
// Used as the element argument, unlike the two above: parameter 0 is written and the effect type
// takes the place of the channel.
constexpr int kAddOnEnable = 344;

// Each test writes parameters through the fixture's server, lets runUntil poll until the change
// has reached the window, then reads the widgets found by object name. User input goes the other
// way: a simulated mouse event hits a widget and the test reads the parameters back. A check that
// directly follows a server write needs such a wait first, or it may see the old state.
class VeQWindow : public ::testing::Test {
protected:
  RegistryFixture f;

  long value(int e, int p, int c) { return f.s().getIndParam(e, p, c); }
  void set(int e, int p, int c, long v) { f.s().setIndParam(e, p, c, v, TServerValues::dirtyAllFlags(), kPostNone); }
  // Writes channel 0, so setParam and paramOf reach only the window of unit 0.
  void setParam(int n, long v) { set(FxElem::kEffect, effectParam(n), 0, v); }
  long paramOf(int n) { return value(FxElem::kEffect, effectParam(n), 0); }
  // The type is enabled and loaded into the unit before its editor is requested. The result is
  // null if the editor is of another class, so tests assert it before use.
  VeqHelper* open(int unit = 0)
  {
    set(kAddOnEnable, 0, FxType::kVintageEq, 1);
    set(FxElem::kEffect, kType, unit, FxType::kVintageEq);
    set(FxElem::kEffect, kUtility, unit, 1);
    return qobject_cast<VeqHelper*>(f.s().editor_veq_helper(-1, unit));
  }
  // Searches the whole widget tree below w, so it also finds children that sit on the background.
  // It returns null when no child has both this name and type T.
  template <class T>
  static T* at(QWidget* w, const char* name)
  {
    return w->findChild<T*>(QString::fromLatin1(name));
  }
  // Null as long as no cover has been made, so a caller waiting for the first grey-out has to test
  // the pointer too.
  static QWidget* cover(QWidget* w) { return w->findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName)); }
  // A null point stands for the widget's centre. QPoint(0, 0) is null as well, so the exact top
  // left corner cannot be asked for.
  static void press(QWidget* w, QPoint at = QPoint())
  {
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
  }
  // The server's task has answered everything so far and its answers are delivered: the
  // sampling-rate notifier's first value, which clears the undo stacks, arrives before a step whose
  // undo the test counts, however late the task ran.
  void settleAndDeliver()
  {
    // Settling comes first, since answers posted while the task finishes would otherwise still be
    // queued when the undo steps are counted.
    EXPECT_TRUE(f.settle());
    QCoreApplication::sendPostedEvents();
  }
  static void release(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
  static void clickBar(VeQ* w, QPoint p)
  {
    // A press alone, without release, has to work the bar. The point is in the label's own
    // coordinates, so the same point hits the bar at y 381 and at y 189.
    QTest::mousePress(at<QWidget>(w, "closeBarLabel"), Qt::LeftButton, Qt::NoModifier, p);
  }
};

TEST_F(VeQWindow, ChildrenFollowTheTable)
{
  VeqHelper* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(w->metaObject()->superClass()->className(), "VeQ");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Equalizer448"));
  EXPECT_EQ(w->size(), QSize(530, 400));
  EXPECT_EQ(w->fullHeight(), 400);
  EXPECT_EQ(w->closedHeight(), 208);
  QWidget* background = at<QWidget>(w, "backGround");
  ASSERT_NE(background, nullptr);
  // One pass over the form's table checks every row in turn; the casts inside pick the further
  // checks that fit the child's class.
  for (int i = 0; i < NS_VeQForm::kChildCount; ++i) {
    const TFormChild& row = NS_VeQForm::kChildren[i];
    QWidget* c = at<QWidget>(w, row.name);
    ASSERT_NE(c, nullptr) << row.name;
    EXPECT_EQ(c->geometry(), QRect(row.geometry.x, row.geometry.y, row.geometry.width, row.geometry.height))
        << row.name;
    // Every control but the zoom buttons sits on the background.
    const bool onForm = QByteArray(row.name).startsWith("zoom") || c == background;
    EXPECT_EQ(c->parentWidget(), onForm ? static_cast<QWidget*>(w) : background) << row.name;
    // The address is compared only for children that are a TMemProxy and whose row has one; a null
    // address skips the check.
    if (auto* proxy = dynamic_cast<TMemProxy*>(c); proxy && row.address) {
      EXPECT_EQ(proxy->namedAddress(), QString::fromLatin1(row.address)) << row.name;
    }
    if (auto* dial = qobject_cast<CDial*>(c)) {
      // The two filter type dials have one picture for each of the types 0 to 3; the remaining
      // dials have 51.
      const bool type = QByteArray(row.name).endsWith("LC") || QByteArray(row.name).endsWith("HC");
      EXPECT_TRUE(dial->imageLookup()) << row.name;
      EXPECT_EQ(dial->nSubImages(), type ? 4 : 51) << row.name;
      EXPECT_EQ(dial->tableId(), row.extra) << row.name;
      EXPECT_EQ(dial->pathPrefix(), QStringLiteral("images/")) << row.name;
      EXPECT_EQ(dial->minimumSize(), c->size()) << row.name;
      // Every dial has its look's disabled picture; the gain dials the form's own.
      EXPECT_FALSE(dial->disabledState().isNull()) << row.name;
    }
    if (auto* label = qobject_cast<CLabelDisplay*>(c)) {
      EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(236, 236, 236)) << row.name;
      EXPECT_EQ(label->palette().color(QPalette::Window), QColor(59, 80, 94)) << row.name;
      EXPECT_EQ(label->alignment(), Qt::AlignCenter) << row.name;
    }
    if (auto* meter = qobject_cast<CPixmapMeter*>(c)) {
      EXPECT_EQ(meter->nSubImages(), 12) << row.name;
      EXPECT_EQ(meter->meterTableId(), 1130) << row.name;
      EXPECT_EQ(meter->subDirection(), CPixmapMeter::ColImages) << row.name;
      EXPECT_TRUE(meter->boundList().isEmpty()) << row.name;
    }
  }
  struct TToggle {
    const char* name;
    CToggleControl::operMode operation;
    CToggleControl::TMemLinkMode link;
  };
  const TToggle toggles[] = {
      {"sw1Toggle", CToggleControl::Simple2, CToggleControl::ButtonState},
      {"sw6Toggle", CToggleControl::Simple2, CToggleControl::ButtonState},
      {"driveCleanToggle", CToggleControl::VerticalSwitch, CToggleControl::OutState},
      {"typeToggle", CToggleControl::Push, CToggleControl::OutState},
      {"flatToggle", CToggleControl::Push, CToggleControl::ButtonState},
      {"zoomInButton", CToggleControl::Push, CToggleControl::ButtonState},
  };
  for (const TToggle& t : toggles) {
    auto* toggle = at<CToggleControl>(w, t.name);
    ASSERT_NE(toggle, nullptr) << t.name;
    EXPECT_EQ(toggle->operation(), t.operation) << t.name;
    EXPECT_EQ(toggle->memLinkMode(), t.link) << t.name;
  }
  EXPECT_EQ(at<CToggleControl>(w, "sw3Toggle")->frameDelay(), 20);
  EXPECT_EQ(at<CToggleControl>(w, "sw3Toggle")->trackingStateIndex(), 2);
  EXPECT_EQ(at<CToggleControl>(w, "typeToggle")->outStateNum(), 2);
  // The hot spot covers x 200 to 327 of the bar, with its middle at 264, the point the fold test
  // clicks.
  EXPECT_EQ(at<CHotspotLabel>(w, "closeBarLabel")->hotSpot(), QRect(200, 0, 128, 20));
  EXPECT_TRUE(at<CDial>(w, "volumeDialG1")->disableDblBuffering());
  EXPECT_TRUE(at<CDial>(w, "volumeDialG6")->disableDblBuffering());
  EXPECT_EQ(at<CDial>(w, "volumeDialG1")->maximumSize(), QSize(43, 42));
}

TEST_F(VeQWindow, GraphIsBoundToTheUnitAndFollowsItsBands)
{
  // Unit 1 is opened before unit 0, so a graph that ignored its form's unit and stayed on channel
  // 0 would show here.
  VeqHelper* other = open(1);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->property("effectUnitId"), QVariant(1));
  ASSERT_NE(other->graph(), nullptr);
  EXPECT_EQ(other->graph()->mem_channel(), 1) << "the graph edits the form's unit";
  EXPECT_EQ(other->graph()->converterCount(), 26) << "the form's evaluation builds the graph's converters";

  VeqHelper* w = open(0);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w, other);
  EXPECT_EQ(w->memAPI(), &f.s());
  CVEQGraph* graph = w->graph();
  EXPECT_FALSE(graph->pixmap().isNull());
  // Band 3's gain dial and the graph's model follow the same parameter.
  setParam(11, kZeroDb + 60);
  // Ten parameter steps make one dB: kZeroDb + 60 gives 6.0. The wait ends once the model has
  // moved past 5.9, and the next line checks the exact value.
  ASSERT_TRUE(runUntil([&] { return graph->model()->GetEqLevValue(3) > 5.9; }, 10));
  EXPECT_NEAR(graph->model()->GetEqLevValue(3), 6.0, 1e-4);
  EXPECT_EQ(at<CDial>(w, "volumeDialG3")->value(), int(kZeroDb + 60));
  EXPECT_FALSE(at<CLabelDisplay>(w, "G3Label")->text().isEmpty()) << "the dial's text reaches its label";
  // The push button steps the type switch's parameter.
  const long before = paramOf(27);
  auto* type = at<CToggleControl>(w, "typeToggle");
  press(type);
  release(type);
  // The parameter is 0 or 1, so 1 - before is the other state whichever one the window started
  // with.
  ASSERT_TRUE(runUntil([&] { return paramOf(27) == 1 - before; }, 10));
  // A second binding to the same server makes nothing more.
  w->postInitialize(f.s());
  EXPECT_EQ(w->memAPI(), &f.s());
  // Only direct children count, which leaves out notifiers owned by the controls. A binding that
  // was repeated in full would raise the number above 3.
  EXPECT_EQ(w->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
}

TEST_F(VeQWindow, CloseBarFoldsAndUnfoldsTheLowerHalf)
{
  VeqHelper* w = open();
  ASSERT_NE(w, nullptr);
  QWidget* bar = at<QWidget>(w, "closeBarLabel");
  QWidget* background = at<QWidget>(w, "backGround");
  // isHidden reads the widget's own hidden flag, so the result does not depend on whether the
  // window is on screen. This and lowerHalfHidden are not opposites: if only some of the three
  // widgets are hidden, both return false.
  auto lowerHalfShown = [&] {
    return !w->graph()->isHidden() && !at<QWidget>(w, "zoomInButton")->isHidden() &&
           !at<QWidget>(w, "zoomOutButton")->isHidden();
  };
  auto lowerHalfHidden = [&] {
    return w->graph()->isHidden() && at<QWidget>(w, "zoomInButton")->isHidden() &&
           at<QWidget>(w, "zoomOutButton")->isHidden();
  };
  EXPECT_EQ(w->barStatus(), 0);
  EXPECT_TRUE(lowerHalfShown());

  // Outside the hot spot (and on its edge) nothing happens.
  for (QPoint p : {QPoint(100, 10), QPoint(200, 10), QPoint(400, 10)}) {
    // The bar is pressed left of the hot spot, exactly on its left edge and right of it. The edge
    // counts as outside, though QRect::contains would by default accept x 200.
    clickBar(w, p);
    EXPECT_EQ(w->barStatus(), 0) << p.x();
  }
  clickBar(w, QPoint(264, 10));
  EXPECT_EQ(w->barStatus(), 1);
  // Folding takes 400 - 208 = 192 pixels off the height and moves the bar up by the same amount,
  // 381 - 192 = 189, so it stays 19 pixels above the bottom edge.
  EXPECT_EQ(w->size(), QSize(530, 208));
  EXPECT_EQ(bar->y(), 189);
  EXPECT_EQ(background->height(), 208);
  EXPECT_TRUE(lowerHalfHidden());
  ASSERT_NE(RegistryFixture::frameOf(w), nullptr);
  EXPECT_LT(RegistryFixture::frameOf(w)->height(), 400) << "the workspace frame follows the folded form";

  clickBar(w, QPoint(264, 10));
  EXPECT_EQ(w->barStatus(), 0);
  EXPECT_EQ(w->size(), QSize(530, 400));
  EXPECT_EQ(bar->y(), 381);
  EXPECT_EQ(background->height(), 400);
  EXPECT_TRUE(lowerHalfShown());

  // setBarStatus changes only what differs.
  w->setBarStatus(false);
  // The form is already unfolded here. Moving the bar by 192 regardless of the state would put it
  // at 573, and the repeated fold below would put it at -3.
  EXPECT_EQ(bar->y(), 381);
  w->setBarStatus(true);
  w->setBarStatus(true);
  EXPECT_EQ(bar->y(), 189);
  EXPECT_EQ(w->height(), 208);
  EXPECT_EQ(background->height(), 208);
  // The window's private data is the fold state.
  QVariant saved;
  EXPECT_EQ(w->ppd_save(saved), 0);
  EXPECT_EQ(saved, QVariant(1));
  // Loading applies the state at once: 0 unfolds the form that was folded when 1 was saved.
  EXPECT_EQ(w->ppd_load(QVariant(0)), 0);
  EXPECT_EQ(w->height(), 400);
  EXPECT_EQ(bar->y(), 381);
}

TEST_F(VeQWindow, OuterBandGainsFollowTheirFilterTypes)
{
  VeqHelper* w = open();
  ASSERT_NE(w, nullptr);
  struct TBand {
    int typeParam;
    const char* dial;
    const char* label;
    const char* other;
    int band;
  };
  // Each row pairs a type parameter with the gain dial and label it governs, and names the
  // opposite dial, which must not react.
  const TBand bands[] = {{1, "volumeDialG1", "G1Label", "volumeDialG6", 1},
                         {21, "volumeDialG6", "G6Label", "volumeDialG1", 6}};
  for (const TBand& b : bands) {
    // The opposite band is set to a type with gain, so its dial is enabled and a wrong coupling
    // between the bands would be noticed.
    setParam(b.typeParam == 1 ? 21 : 1, 2);
    // The order alternates between types without and with gain, so every step flips the enable
    // state: off, on, off, on.
    for (int type : {0, 3, 1, 2}) {
      SCOPED_TRACE(testing::Message() << b.dial << " type " << type);
      setParam(b.typeParam, type);
      ASSERT_TRUE(runUntil(
          [&] { return at<CDial>(w, b.typeParam == 1 ? "volumeDialLC" : "volumeDialHC")->value() == type; }, 10));
      // Types 0 and 1 are cut filters, which have no gain to set; 2 and 3 are shelves, which do.
      const bool gain = type >= 2;
      EXPECT_EQ(at<CDial>(w, b.dial)->isEnabled(), gain);
      EXPECT_EQ(at<CLabelDisplay>(w, b.label)->isEnabled(), gain);
      EXPECT_EQ(at<CLabelDisplay>(w, b.label)->isHidden(), !gain);
      EXPECT_TRUE(at<CDial>(w, b.other)->isEnabled()) << "the two outer bands are independent";
      EXPECT_EQ(b.band == 1 ? w->graph()->g1Status() : w->graph()->g6Status(), gain ? 1 : 0);
    }
  }
  // Shown again, the label keeps its text.
  setParam(3, kZeroDb + 30);
  ASSERT_TRUE(runUntil([&] { return !at<CLabelDisplay>(w, "G1Label")->text().isEmpty(); }, 10));
  const QString text = at<CLabelDisplay>(w, "G1Label")->text();
  setParam(1, 0);
  // Waiting for the label to be hidden first makes sure that the later wait sees it really shown
  // again, not merely never hidden.
  ASSERT_TRUE(runUntil([&] { return at<CLabelDisplay>(w, "G1Label")->isHidden(); }, 10));
  setParam(1, 3);
  ASSERT_TRUE(runUntil([&] { return !at<CLabelDisplay>(w, "G1Label")->isHidden(); }, 10));
  EXPECT_EQ(at<CLabelDisplay>(w, "G1Label")->text(), text);
}

TEST_F(VeQWindow, ShortFlatPressFlattensOnceWithOneUndoStep)
{
  VeqHelper* w = open();
  ASSERT_NE(w, nullptr);
  setParam(1, 0);  // band 1 a cut filter: flat switches it off
  setParam(4, 1);
  setParam(21, 3);  // band 6 a shelf: its switch stays
  setParam(24, 1);
  // The gains lie four parameters apart, 3 + 4 * (band - 1), so band 3 has parameter 11. All six
  // start off zero, otherwise flattening would leave nothing to see.
  for (int n : {3, 7, 11, 15, 19, 23})
    setParam(n, kZeroDb + 40);
  // A marker that a short press must leave alone; a reset to defaults is what the held press does.
  setParam(6, 50);
  // The graph's model has to know both filter types before the press, so that the window is in
  // step with the parameters.
  ASSERT_TRUE(
      runUntil([&] { return w->graph()->model()->GetEq1Sel() == 0 && w->graph()->model()->GetEq6Sel() == 3; }, 10));
  settleAndDeliver();
  const int undoBefore = int(f.s().undoData().size());
  auto* flat = at<CToggleControl>(w, "flatToggle");
  press(flat);
  // The press starts the timer and the release stops it. Released at once, it is far from its 1000
  // ms, and the results below are read without waiting, so they must be written during the press
  // or release itself.
  ASSERT_NE(w->flatTimer(), nullptr);
  EXPECT_TRUE(w->flatTimer()->isActive());
  EXPECT_EQ(w->flatTimer()->interval(), 1000);
  release(flat);
  EXPECT_FALSE(w->flatTimer()->isActive());
  EXPECT_EQ(int(f.s().undoData().size()), undoBefore + 1) << "one undo step of the 16 controls";
  for (int n : {3, 7, 11, 15, 19, 23})
    EXPECT_EQ(paramOf(n), kZeroDb) << "kEffectParam" << n;
  EXPECT_EQ(paramOf(4), 0) << "band 1 of a cut type is switched off";
  EXPECT_EQ(paramOf(24), 1);
  EXPECT_EQ(paramOf(6), 50) << "no reset to defaults on a short press";

  // The undo step brings back the switches of before the press.
  f.s().performUndoRedo(true);
  // Band 1's switch was 1 before the press and was cleared by it, so its return shows that the
  // undo step holds the switches as well as the gains.
  ASSERT_TRUE(runUntil([&] { return paramOf(4) == 1; }, 10));
}

TEST_F(VeQWindow, HeldFlatPressResetsToDefaultsEveryInterval)
{
  VeqHelper* w = open();
  ASSERT_NE(w, nullptr);
  // Shortened from 1000 ms and set before the press that starts the timer, so that several
  // timeouts come quickly.
  w->setFlatInterval(20);
  const long defaultFreq = f.s().getIndParamDefault(FxElem::kEffect, effectParam(6), 0);
  const long defaultAlgorithm = f.s().getIndParamDefault(FxElem::kEffect, effectParam(27), 0);
  // The start values must differ from the defaults, or the checks after the reset would pass
  // without any reset. A default of 10 gives 11, and any other gives 10.
  setParam(6, defaultFreq == 10 ? 11 : 10);
  setParam(27, 1 - defaultAlgorithm);
  settleAndDeliver();
  const int undoBefore = int(f.s().undoData().size());
  auto* flat = at<CToggleControl>(w, "flatToggle");
  press(flat);
  QSignalSpy resets(w->flatTimer(), &QTimer::timeout);
  // Two timeouts show that the timer repeats while the switch is held. The spy misses none by
  // being created after the press, as timeouts come from the event loop.
  ASSERT_TRUE(runUntil([&] { return resets.count() >= 2; }, 30));
  release(flat);
  EXPECT_FALSE(w->flatTimer()->isActive());
  EXPECT_EQ(paramOf(6), defaultFreq);
  EXPECT_EQ(paramOf(27), defaultAlgorithm) << "the default reset covers the algorithm selector";
  // The single step belongs to the press. With at least two resets behind it, a step for each
  // would make the count grow by three or more.
  EXPECT_EQ(int(f.s().undoData().size()), undoBefore + 1) << "the default resets record no undo step";
}

TEST_F(VeQWindow, FoldSurvivesGreyOutAndRestore)
{
  VeqHelper* w = open();
  ASSERT_NE(w, nullptr);
  w->setBarStatus(true);
  set(FxElem::kEffect, kUtility, 0, 0);
  // The cover appears only after the change has reached the window, so the pointer is tested
  // before its visibility.
  ASSERT_TRUE(runUntil([&] { return cover(w) && cover(w)->isVisible(); }, 10));
  EXPECT_TRUE(at<QWidget>(w, "backGround")->isHidden());
  EXPECT_EQ(w->height(), 208);
  set(FxElem::kEffect, kUtility, 0, 1);
  // On restore the cover is hidden and not deleted, so it can be used here without a null test.
  ASSERT_TRUE(runUntil([&] { return cover(w)->isHidden(); }, 10));
  EXPECT_FALSE(at<QWidget>(w, "backGround")->isHidden());
  // The zoom buttons are children of the form and not of the background, so hiding or showing the
  // background does not carry them along; the fold has to be applied to them again.
  EXPECT_TRUE(at<QWidget>(w, "zoomInButton")->isHidden()) << "the restore showed it, the fold hides it again";
  EXPECT_TRUE(at<QWidget>(w, "zoomOutButton")->isHidden());
  EXPECT_TRUE(w->graph()->isHidden());
  EXPECT_EQ(w->height(), 208);
  EXPECT_EQ(at<QWidget>(w, "closeBarLabel")->y(), 189);
}

TEST_F(VeQWindow, ClosesWhenItsUnitLoadsAnotherType)
{
  // A QPointer turns null when the window is destroyed. A plain pointer would dangle and could not
  // tell the test that the window has closed.
  QPointer<VeqHelper> w = open();
  ASSERT_FALSE(w.isNull());
  set(FxElem::kEffect, kType, 0, FxType::kReelvane);
  ASSERT_TRUE(runUntil(
      [&] {
        RegistryFixture::flush();
        return w.isNull();
      },
      10));
}

}  // namespace
