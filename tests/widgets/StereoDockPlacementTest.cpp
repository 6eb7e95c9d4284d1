// The master section's dock laid out from the editor's own values kept with the session: its edge,
// whether it floats and its frame, each checked, and a floating frame brought onto a screen. The
// toolkit's layout bytes kept beside them (for the earlier versions) never reach the toolkit's
// reader, even under a right check sum: damaged, they made it write out of bounds.
#include "forms/StereoTool.h"

#include "KernelLayer/document/CheckedLayout.h"
#include "KernelLayer/document/DockPlacement.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "WindowManager/MasterDock.h"
#include "platform/com/ComBase.h"
#include "support/ConsoleHarness.h"
#include "support/MasterSectionSessions.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace stereo_dock_placement {

using NS_MasterSectionSessions::edgeName;
using NS_MasterSectionSessions::layoutWithAnAreaPastTheFour;

QRect screenArea()
{
  return QGuiApplication::primaryScreen()->availableGeometry();
}

// The master section open in its dock at the right edge of the main window.
class StereoDockPlacementTest : public ConsoleHarnessTest {
protected:
  void SetUp() override
  {
    tool = harness.openEditor<StereoTool>(TMemAPIBasic::kEditorStereo);
    ASSERT_NE(tool, nullptr);
    dock = qobject_cast<CDockWindow*>(tool->dockWindow());
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(main->dockWidgetArea(dock), Qt::RightDockWidgetArea);
  }
  // Where the dock lies now.
  TDockPlacement placed() const { return {main->dockWidgetArea(dock), dock->isFloating(), dock->geometry()}; }
  // Docks it at the edge, or floats it in the frame.
  void put(const TDockPlacement& p) const
  {
    dock->setFloating(false);
    main->addDockWidget(p.edge, dock);
    if (p.floating) {
      dock->setFloating(true);
      dock->setGeometry(p.frame);
    }
    ConsoleHarness::deliver();
  }
  // A record the tool saved, with a value replaced (an invalid value: removed); floating, if asked.
  QVariant savedWith(const QString& key, const QVariant& value, bool floating = false) const
  {
    QVariant saved;
    tool->ppd_save(saved);
    QVariantMap record = saved.toMap();
    if (floating)
      record.insert("floating", true);
    if (value.isValid())
      record.insert(key, value);
    else
      record.remove(key);
    return record;
  }
  StereoTool* tool = nullptr;
  CDockWindow* dock = nullptr;
  QMainWindow* main = harness.page();
};

// The session of the report: a layout whose first dock area is past the four, with its right
// length and check sum, as an earlier version kept it. It loads, the toolkit never reads it, and
// the dock keeps the place it opened at; with the editor's own values beside it, they place it.
TEST_F(StereoDockPlacementTest, ADamagedLayoutWithARightCheckSumNeverReachesTheToolkit)
{
  const QByteArray damaged = layoutWithAnAreaPastTheFour(main->saveState());
  ASSERT_FALSE(damaged.isEmpty());
  const QVariant earlier = NS_CheckedLayout::recordOf(damaged);
  QByteArray whole;
  ASSERT_TRUE(NS_CheckedLayout::layoutOf(earlier, whole)) << "its check sum holds";

  EXPECT_EQ(tool->ppd_load(earlier), 0) << "a whole record of an earlier version loads";
  ConsoleHarness::deliver();
  EXPECT_EQ(main->dockWidgetArea(dock), Qt::RightDockWidgetArea) << "the default place";
  EXPECT_FALSE(dock->isFloating());
  EXPECT_FALSE(dock->isHidden());

  QVariantMap withPlacement =
      NS_DockPlacement::recordOf({Qt::LeftDockWidgetArea, false, dock->geometry()}, damaged).toMap();
  ASSERT_EQ(withPlacement.value("crc32"), earlier.toMap().value("crc32"));
  EXPECT_EQ(tool->ppd_load(withPlacement), 0);
  ConsoleHarness::deliver();
  EXPECT_EQ(main->dockWidgetArea(dock), Qt::LeftDockWidgetArea) << "where its edge says";
  EXPECT_FALSE(dock->isHidden());
}

// Each of the four edges and floating, saved and laid out again from the record after the dock was
// moved elsewhere; the record holds the editor's values beside the layout of the earlier versions.
TEST_F(StereoDockPlacementTest, TheDockComesBackAtItsEdgeFloatingInItsFrame)
{
  const QRect area = screenArea();
  const QRect floatingFrame(area.left() + 40, area.top() + 30, 120, 200);
  const TDockPlacement cases[] = {
      {Qt::LeftDockWidgetArea, false, {}},
      {Qt::RightDockWidgetArea, false, {}},
      {Qt::TopDockWidgetArea, false, {}},
      {Qt::BottomDockWidgetArea, false, {}},
      {Qt::LeftDockWidgetArea, true, floatingFrame},
  };
  for (const TDockPlacement& c : cases) {
    SCOPED_TRACE(testing::Message() << edgeName(c.edge) << (c.floating ? ", floating" : ""));
    put(c);
    const TDockPlacement before = placed();
    ASSERT_EQ(before.edge, c.edge);
    ASSERT_EQ(before.floating, c.floating);
    QVariant saved;
    ASSERT_EQ(tool->ppd_save(saved), 0);
    const QVariantMap record = saved.toMap();
    EXPECT_EQ(record.keys(), QStringList({"crc32", "edge", "floating", "frame", "layout", "length"}));
    EXPECT_EQ(record.value("edge"), QVariant(uint(c.edge)));
    EXPECT_EQ(record.value("floating"), QVariant(c.floating));
    EXPECT_EQ(record.value("frame"), QVariant(before.frame));
    EXPECT_EQ(record.value("layout").toByteArray(), main->saveState()) << "for the earlier versions";
    QByteArray earlierReads;
    EXPECT_TRUE(NS_CheckedLayout::layoutOf(saved, earlierReads)) << "an earlier version restores it";

    // Moved away: docked at the other side edge.
    put({c.edge == Qt::RightDockWidgetArea ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, false, {}});
    EXPECT_EQ(tool->ppd_load(saved), 0);
    EXPECT_NE(placed().edge, c.edge) << "not yet: one posted call later";
    // A quit that comes before the posted call saves the place loaded, not the one still shown.
    QVariant savedBeforeLaidOut;
    ASSERT_EQ(tool->ppd_save(savedBeforeLaidOut), 0);
    EXPECT_EQ(savedBeforeLaidOut.toMap().value("edge"), QVariant(uint(c.edge)));
    EXPECT_EQ(savedBeforeLaidOut.toMap().value("floating"), QVariant(c.floating));
    ConsoleHarness::deliver();
    const TDockPlacement after = placed();
    EXPECT_EQ(after.edge, c.edge);
    EXPECT_EQ(after.floating, c.floating);
    if (c.floating) {
      EXPECT_EQ(after.frame, before.frame);
    }
    EXPECT_FALSE(dock->isHidden());
  }
}

// A floating frame kept where no screen is now (a screen gone, another resolution) comes back onto
// the screen; one partly off it comes wholly on it.
TEST_F(StereoDockPlacementTest, AFloatingFrameOffEveryScreenComesBackOntoTheScreen)
{
  const QRect area = screenArea();
  const QRect frames[] = {
      {area.right() + 5000, area.bottom() + 4000, 120, 200},
      {-NS_DockPlacement::kFarthestEdge, -NS_DockPlacement::kFarthestEdge, 120, 200},
      {area.left() - 60, area.top() + 10, 120, 200},
      {area.right() - 20, area.bottom() - 20, 120, 200},
  };
  for (const QRect& frame : frames) {
    SCOPED_TRACE(testing::Message() << frame.x() << "," << frame.y());
    QVariantMap record = savedWith("floating", true).toMap();
    record.insert("frame", frame);
    EXPECT_EQ(tool->ppd_load(record), 0);
    ConsoleHarness::deliver();
    EXPECT_TRUE(dock->isFloating());
    const QRect placedFrame = dock->geometry();
    EXPECT_TRUE(area.contains(placedFrame.topLeft())) << placedFrame.x() << "," << placedFrame.y();
    EXPECT_TRUE(area.contains(placedFrame))
        << "wholly on the screen: " << placedFrame.width() << "x" << placedFrame.height();
    EXPECT_EQ(placedFrame, NS_DockPlacement::onScreen(QRect(frame.topLeft(), placedFrame.size()), {area}))
        << "moved the least";
    put({Qt::RightDockWidgetArea, false, {}});
  }
}

// The frame on a screen, as worked out: moved the least into the screen it covers most, cut to it.
TEST(DockFrameOnScreen, MovesTheLeastIntoTheScreenItCoversMost)
{
  const QRect left(0, 0, 1000, 800);
  const QRect right(1000, 0, 800, 600);
  const struct {
    const char* what;
    QRect frame;
    QList<QRect> screens;
    QRect expected;
  } cases[] = {
      {"wholly on the first", {10, 20, 100, 200}, {left, right}, {10, 20, 100, 200}},
      {"wholly on the second", {1100, 20, 100, 200}, {left, right}, {1100, 20, 100, 200}},
      {"mostly on the second, below its bottom", {1100, 500, 100, 200}, {left, right}, {1100, 400, 100, 200}},
      {"across both, mostly on the first", {950, 10, 100, 200}, {left, right}, {900, 10, 100, 200}},
      {"off every screen: onto the first", {-5000, 9000, 100, 200}, {left, right}, {0, 600, 100, 200}},
      {"larger than the screen: cut to it", {-10, -10, 3000, 3000}, {right}, {1000, 0, 800, 600}},
      {"no screen: as it is", {-5000, 9000, 100, 200}, {}, {-5000, 9000, 100, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NS_DockPlacement::onScreen(c.frame, c.screens), c.expected);
  }
}

// A record whose values are not the editor's own is refused whole and changes nothing: an edge that
// is not one of the four, a value of another type, a floating frame empty or beyond any screen, a
// value missing, or a layout that is not whole. A docked dock window needs no frame.
TEST_F(StereoDockPlacementTest, AValueNotOfTheEditorsIsRefusedAndChangesNothing)
{
  const int far = NS_DockPlacement::kFarthestEdge + 1;
  const struct {
    const char* what;
    QVariant record;
  } cases[] = {
      {"no edge", savedWith("edge", 0u)},
      {"two edges", savedWith("edge", uint(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea))},
      {"an edge past the four", savedWith("edge", 16u)},
      {"every edge", savedWith("edge", 0xffffffffu)},
      {"an edge of another type", savedWith("edge", int(Qt::RightDockWidgetArea))},
      {"the edge missing", savedWith("edge", QVariant())},
      {"floating of another type", savedWith("floating", 1)},
      {"floating missing", savedWith("floating", QVariant())},
      {"a frame of another type", savedWith("frame", QPoint(1, 2))},
      {"floating in an empty frame", savedWith("frame", QRect(10, 10, 0, 200), true)},
      {"floating in a frame of a negative size", savedWith("frame", QRect(10, 10, -40, 200), true)},
      {"floating in a frame beyond any screen", savedWith("frame", QRect(far, 10, 120, 200), true)},
      {"floating in a frame reaching beyond any screen", savedWith("frame", QRect(0, 10, far + 1, 200), true)},
      {"the frame missing", savedWith("frame", QVariant())},
      {"the layout cut short", savedWith("layout", QByteArray("\x00\x00\x00\xff", 4))},
      {"no check sum", savedWith("crc32", QVariant())},
      {"not a record", QVariant(uint(Qt::RightDockWidgetArea))},
      {"nothing", QVariant()},
  };
  put({Qt::LeftDockWidgetArea, false, {}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every record above, taken, would dock the dock window at the right edge or float it.
    EXPECT_EQ(tool->ppd_load(c.record), int(E_FAIL));
    ConsoleHarness::deliver();
    EXPECT_EQ(main->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(dock->isFloating());
    EXPECT_FALSE(dock->isHidden());
  }
  EXPECT_EQ(tool->ppd_load(savedWith("edge", uint(Qt::RightDockWidgetArea))), 0);
  ConsoleHarness::deliver();
  EXPECT_EQ(main->dockWidgetArea(dock), Qt::RightDockWidgetArea) << "a whole record still places it";
  // A docked dock window takes the place its edge gives: its frame, whatever it is, is not needed.
  put({Qt::LeftDockWidgetArea, false, {}});
  EXPECT_EQ(tool->ppd_load(savedWith("frame", QRect(far, far, 0, 0))), 0);
  ConsoleHarness::deliver();
  EXPECT_EQ(main->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  EXPECT_FALSE(dock->isFloating());
}

}  // namespace stereo_dock_placement
