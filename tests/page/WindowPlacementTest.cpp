// Where editor windows open: wholly inside the visible workspace, beside the windows already open
// and not over them, as far as the room allows.
#include "PageFixtures.h"
#include "PlacementChecks.h"

#include "KernelLayer/serverdecl/EditorWindowFrames.h"
#include "KernelLayer/values/ServerValues.h"
#include "WindowManager/WindowPlacement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "support/SettleEvents.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
  const char* what;
  QRect visible;
  QSize size;
  QList<QRect> open;
  QPoint expected;
};

struct InsideCase {
  const char* what;
  QRect visible;
  QRect rect;
  QRect expected;
};

}  // namespace

TEST(WindowPlacement, ANewWindowGoesBesideTheOpenOnesInsideTheArea)
{
  const QRect area(0, 0, 1000, 700);
  // clang-format off
  const PlaceCase cases[] = {
      {"an empty workspace: the top-left corner", area, {400, 300}, {}, {0, 0}},
      {"right of the first window", area, {400, 300}, {QRect(0, 0, 500, 400)}, {500, 0}},
      {"no room to the right: below", area, {600, 250}, {QRect(0, 0, 500, 400)}, {0, 400}},
      {"the next free place, top to bottom", area, {400, 300}, {QRect(0, 0, 500, 400), QRect(500, 0, 500, 300)},
       {500, 300}},
      {"no free place: over the least of the others", area, {500, 400},
       {QRect(0, 0, 600, 400), QRect(600, 0, 400, 700), QRect(0, 400, 600, 300)}, {0, 0}},
      {"larger than the area: its top-left corner", QRect(10, 20, 300, 200), {400, 300}, {QRect(10, 20, 100, 100)},
       {10, 20}},
      {"the area's own corner when it does not start at zero", QRect(10, 20, 900, 600), {300, 200}, {}, {10, 20}},
      {"the one free place: right of one window and below another", QRect(0, 0, 1000, 500), {400, 200},
       {QRect(0, 0, 400, 300), QRect(600, 0, 400, 500), QRect(0, 350, 200, 150)}, {200, 300}},
      // Two windows side by side over the top of the area leave a strip below them lower than the
      // new window: it stands on the area's lower edge and covers the least of them.
      {"no free place: on the lower edge, over the least", QRect(0, 0, 1000, 700), {400, 500},
       {QRect(0, 0, 500, 400), QRect(500, 0, 500, 300)}, {500, 200}},
      {"no free place: against the right edge, over the least", QRect(0, 0, 1000, 700), {600, 300},
       {QRect(0, 0, 500, 700)}, {400, 0}},
  };
  // clang-format on
  for (const PlaceCase& c : cases) {
    const QPoint at = NS_WindowPlacement::placeBeside(c.visible, c.size, c.open);
    EXPECT_EQ(at, c.expected) << c.what;
    if (c.size.width() <= c.visible.width() && c.size.height() <= c.visible.height()) {
      EXPECT_TRUE(c.visible.contains(QRect(at, c.size))) << c.what << ": wholly inside";
    }
  }
}

TEST(WindowPlacement, AWindowShownAgainTakesItsPlaceOnlyWhereItCoversNone)
{
  struct RememberedCase {
    const char* what;
    QRect remembered;
    QList<QRect> open;
    QPoint expected;
  };
  const QRect area(0, 0, 1000, 700);
  // clang-format off
  const RememberedCase cases[] = {
      {"alone: its place", QRect(300, 200, 400, 300), {}, {300, 200}},
      {"beside the open windows: its place", QRect(500, 0, 400, 300), {QRect(0, 0, 500, 400)}, {500, 0}},
      {"its place now covered: beside the open one", QRect(0, 0, 400, 300), {QRect(0, 0, 500, 400)}, {500, 0}},
      {"partly over an open one: beside it", QRect(300, 100, 400, 300), {QRect(0, 0, 500, 400)}, {500, 0}},
      {"past the edge and free once inside: inside", QRect(800, 500, 400, 300), {QRect(0, 0, 500, 300)},
       {600, 400}},
      {"no room anywhere, its place the least covered: its place", QRect(0, 0, 1000, 700),
       {QRect(0, 0, 100, 100)}, {0, 0}},
      {"no free place: over the least, not its own", QRect(0, 0, 600, 500),
       {QRect(0, 0, 600, 400), QRect(600, 0, 400, 700)}, {0, 200}},
  };
  // clang-format on
  for (const RememberedCase& c : cases)
    EXPECT_EQ(NS_WindowPlacement::placeRemembered(area, c.remembered, c.open), c.expected) << c.what;
}

TEST(WindowPlacement, ASavedPlaceIsMovedInsideTheArea)
{
  const QRect area(0, 0, 800, 600);
  const InsideCase cases[] = {
      {"inside already", area, QRect(100, 100, 300, 200), QRect(100, 100, 300, 200)},
      {"past the right and lower edges", area, QRect(700, 500, 300, 200), QRect(500, 400, 300, 200)},
      {"left of and above the area", area, QRect(-50, -20, 300, 200), QRect(0, 0, 300, 200)},
      {"larger than the area: its corner inside", area, QRect(300, 300, 900, 700), QRect(0, 0, 900, 700)},
  };
  for (const InsideCase& c : cases)
    EXPECT_EQ(NS_WindowPlacement::keepInside(c.visible, c.rect), c.expected) << c.what;
}

TEST(WindowPlacement, EditorWindowsOpenInsideTheWorkspaceAndNotOverEachOther)
{
  ConnectedPage c;
  QMainWindow window;
  auto* workspace = new QMdiArea(&window);
  window.setCentralWidget(workspace);
  window.resize(1800, 1200);
  window.show();
  c.server()->assignContext(workspace);

  QWidget* effect = c.server()->open_any_editor(TMemAPIBasic::kEditorGeneric, nullptr, 0);
  QWidget* library = c.server()->open_any_editor(TMemAPIBasic::kEditorEffectLibrary, nullptr, 0);
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(library, nullptr);
  auto* first = qobject_cast<QMdiSubWindow*>(effect->parentWidget());
  auto* second = qobject_cast<QMdiSubWindow*>(library->parentWidget());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const QRect visible = NS_WindowPlacement::visibleArea(*workspace);
  EXPECT_TRUE(visible.contains(first->geometry())) << "effect editor inside the workspace";
  EXPECT_TRUE(visible.contains(second->geometry())) << "library inside the workspace";
  EXPECT_FALSE(first->geometry().intersects(second->geometry())) << "the library opens beside the effect editor";

  // Closed and shown again in a smaller workspace: it comes back inside what is visible.
  c.server()->closeEditorWindow(library, false);
  window.resize(first->width() + 40, first->height() + 40);
  QCoreApplication::processEvents();
  NS_EditorWindows::frames().showEditorWindow(library);
  const QRect smaller = NS_WindowPlacement::visibleArea(*workspace);
  if (second->width() <= smaller.width() && second->height() <= smaller.height()) {
    EXPECT_TRUE(smaller.contains(second->geometry())) << "shown again inside the smaller workspace";
  } else {
    EXPECT_TRUE(smaller.contains(second->geometry().topLeft())) << "its corner inside the smaller workspace";
  }
  c.server()->closeAllEditors();
}

namespace {

constexpr int kEffectTypeParam = 49;

// The host's window with the effect editor and the hall reverb open, as the editor page opens with
// a hall reverb loaded.
struct ReverbSession {
  ConnectedPage c;
  QMainWindow window;
  QMdiArea* workspace = new QMdiArea(&window);
  QWidget* effect = nullptr;
  QWidget* hall = nullptr;

  // The size of the host's window on a 1440 x 900 screen.
  explicit ReverbSession(const QSize& size = QSize(1440, 870))
  {
    window.setCentralWidget(workspace);
    window.resize(size);
    window.show();
    c.server()->assignContext(workspace);
    c.server()->setIndParam(Elem::kEffect, kEffectTypeParam, 0, long(FxType::kZolanHall),
                            TServerValues::dirtyAllFlags(), kPostToDevice);
    settleEvents();
    effect = c.server()->open_any_editor(TMemAPIBasic::kEditorGeneric, nullptr, 0);
    settleEvents();
    hall = c.server()->editor_reverb_hall_helper(-1, 0);
    settleEvents();
  }
  ~ReverbSession()
  {
    c.server()->closeAllEditors();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    c.server()->assignContext(nullptr);
  }
  QRect visible() const { return NS_WindowPlacement::visibleArea(*workspace); }
};

struct OpenCase {
  const char* what;
  std::function<QWidget*(TMemAPIBasic&)> open;
};

const OpenCase kWindowsToOpen[] = {
    {"the Library window", [](TMemAPIBasic& s) { return s.editor_EffectLibrary_helper(-1); }},
    {"the mixer", [](TMemAPIBasic& s) { return s.editor_mixer_helper(-1, nullptr); }},
    {"the selected channel", [](TMemAPIBasic& s) { return s.editor_selectedChannel_helper(-1); }},
    {"the surround editor", [](TMemAPIBasic& s) { return s.editor_surround_helper(-1); }},
    {"the meter window", [](TMemAPIBasic& s) { return s.editor_meterWindow_helper(-1); }},
    {"the GEQ window", [](TMemAPIBasic& s) { return s.editor_geq_helper(-1); }},
};

}  // namespace

TEST(WindowPlacement, EachWindowOpensBesideTheEffectEditorAndTheHallReverb)
{
  struct ScreenCase {
    const char* what;
    QSize window;
    bool room;  // whether every window finds a free place beside the two
  };
  // On 1440 x 900 the two leave a strip too low for any of these windows below them and too narrow
  // at their right: each covers the least of them. A larger screen has room for each.
  const ScreenCase screens[] = {{"1440 x 900", {1440, 870}, false}, {"2560 x 1440", {2560, 1410}, true}};
  for (const ScreenCase& screen : screens) {
    for (const OpenCase& c : kWindowsToOpen) {
      ReverbSession session(screen.window);
      QMdiSubWindow* effect = frameOf(session.effect);
      QMdiSubWindow* hall = frameOf(session.hall);
      ASSERT_NE(effect, nullptr);
      ASSERT_NE(hall, nullptr) << "the hall reverb opens with the reverb loaded";
      EXPECT_FALSE(effect->geometry().intersects(hall->geometry())) << "the hall reverb beside the effect editor";
      QWidget* window = c.open(*session.c.server());
      settleEvents();
      QMdiSubWindow* frame = frameOf(window);
      ASSERT_NE(frame, nullptr) << c.what;
      if (screen.room) {
        EXPECT_TRUE(hasFreePlace(session.visible(), frame->size(), openFrames(*session.workspace, frame)))
            << screen.what << ": room for " << c.what;
      }
      expectPlacedBeside(*session.workspace, session.visible(), frame, c.what);
    }
  }
}

TEST(WindowPlacement, WindowsOpenedOneAfterAnotherCoverOthersOnlyWithoutRoom)
{
  ReverbSession session;
  for (const OpenCase& c : kWindowsToOpen) {
    QWidget* window = c.open(*session.c.server());
    settleEvents();
    expectPlacedBeside(*session.workspace, session.visible(), frameOf(window), c.what);
  }
}

TEST(WindowPlacement, TheMasterDockLeavesTheOpenWindowsWhole)
{
  ReverbSession session;
  QMdiSubWindow* hall = frameOf(session.hall);
  ASSERT_NE(hall, nullptr);
  // The host's window a little wider than the two windows, as on a 1440 x 900 screen, whatever the
  // font makes of their sizes here.
  const int margin = session.window.width() - session.visible().width();
  session.window.resize(hall->geometry().right() + 1 + 20 + margin, session.window.height());
  settleEvents();
  const QRect hallBefore = hall->geometry();
  ASSERT_TRUE(session.visible().contains(hallBefore));
  QWidget* panel = session.c.server()->editor_stereo_helper(-1);
  ASSERT_NE(panel, nullptr);
  auto* dock = qobject_cast<QDockWidget*>(panel->parentWidget());
  ASSERT_NE(dock, nullptr);
  settleEvents();
  ASSERT_TRUE(dock->isVisible());
  EXPECT_GT(hallBefore.right(), session.visible().right()) << "the dock takes room the hall reverb held";

  const auto expectWhole = [&](const char* when) {
    const QRect visible = session.visible();
    for (QMdiSubWindow* frame : session.workspace->subWindowList()) {
      if (!frame->isVisible())
        continue;
      EXPECT_TRUE(visible.contains(frame->geometry()))
          << when << ": " << qPrintable(frame->widget()->objectName()) << " at "
          << qPrintable(describe(frame->geometry())) << " cut by the dock: the workspace shows "
          << qPrintable(describe(visible));
    }
    EXPECT_FALSE(session.workspace->horizontalScrollBar()->isVisible()) << when << ": no scroll bar for the dock";
    EXPECT_FALSE(session.workspace->verticalScrollBar()->isVisible()) << when << ": no scroll bar for the dock";
    // A window the dock made room for covers another only where the workspace has no room for it.
    for (QMdiSubWindow* frame : session.workspace->subWindowList()) {
      if (!frame->isVisible())
        continue;
      const QList<QRect> others = openFrames(*session.workspace, frame);
      if (!hasFreePlace(visible, frame->size(), others))
        continue;
      for (const QRect& other : others)
        EXPECT_FALSE(frame->geometry().intersects(other))
            << when << ": " << qPrintable(frame->widget()->objectName()) << " at "
            << qPrintable(describe(frame->geometry())) << " covers " << qPrintable(describe(other));
    }
  };
  expectWhole("docked at the right edge");

  // Docked at the left edge instead, with the hall reverb back where the dock first cut it.
  hall->move(hallBefore.topLeft());
  session.window.addDockWidget(Qt::LeftDockWidgetArea, dock);
  settleEvents();
  ASSERT_EQ(session.window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  expectWhole("docked at the left edge");
}

TEST(WindowPlacement, AWindowReopenedAfterAnotherOpenedGoesBesideIt)
{
  ConnectedPage c;
  QMainWindow window;
  auto* workspace = new QMdiArea(&window);
  window.setCentralWidget(workspace);
  window.resize(2400, 1400);
  window.show();
  c.server()->assignContext(workspace);
  TMemAPIBasic& server = *c.server();

  // Windows > Close All, then Ctrl+4: the Library alone, at the top left.
  server.doCloseAllWindows();
  settleEvents();
  QMdiSubWindow* library = frameOf(server.editor_EffectLibrary_helper(-1));
  settleEvents();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->pos(), QPoint(0, 0));
  // Ctrl+W, then Ctrl+8: the Effect Editor takes the top left.
  server.doCloseWindow();
  settleEvents();
  ASSERT_FALSE(library->isVisible());
  QMdiSubWindow* effect = frameOf(server.editor_generic_helper(-1, -1));
  settleEvents();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->pos(), QPoint(0, 0));
  // Ctrl+4 again: the Library's place is taken, it comes back beside the Effect Editor.
  ASSERT_EQ(frameOf(server.editor_EffectLibrary_helper(-1)), library);
  settleEvents();
  ASSERT_TRUE(library->isVisible());
  const QRect visible = NS_WindowPlacement::visibleArea(*workspace);
  ASSERT_TRUE(hasFreePlace(visible, library->size(), {effect->geometry()})) << "room beside the Effect Editor";
  EXPECT_FALSE(library->geometry().intersects(effect->geometry()))
      << "the Library at " << qPrintable(describe(library->geometry())) << " over the Effect Editor at "
      << qPrintable(describe(effect->geometry()));
  EXPECT_TRUE(visible.contains(library->geometry()));

  // Closed and reopened with its place free: it comes back where it was.
  const QPoint place = library->pos();
  server.doCloseWindow();
  settleEvents();
  ASSERT_FALSE(library->isVisible());
  server.editor_EffectLibrary_helper(-1);
  settleEvents();
  EXPECT_EQ(library->pos(), place);
  server.closeAllEditors();
}

// A window closed by Windows > Close All (which deletes it) or by Ctrl+W (which hides it) and opened
// again takes its last place where that covers no open window; where an open window covers it now,
// it goes beside. The hall reverb, a window of one effect unit, keeps its own place too.
TEST(WindowPlacement, CloseAllKeepsEachWindowsLastPlaceAsCtrlWDoes)
{
  struct CloseCase {
    const char* how;
    std::function<void(TMemAPIBasic&)> close;
    bool deletes;
  };
  const CloseCase closes[] = {
      {"Close All", [](TMemAPIBasic& s) { s.doCloseAllWindows(); }, true},
      {"Ctrl+W", [](TMemAPIBasic& s) { s.doCloseWindow(); }, false},
  };
  for (const CloseCase& close : closes) {
    SCOPED_TRACE(close.how);
    ReverbSession session(QSize(2560, 1410));
    TMemAPIBasic& server = *session.c.server();
    QPointer<QMdiSubWindow> library = frameOf(server.editor_EffectLibrary_helper(-1));
    ASSERT_NE(library, nullptr);
    settleEvents();
    // Moved to the middle of the workspace, over nothing.
    const QRect visible = session.visible();
    const QPoint middle(visible.width() / 2 - library->width() / 2, visible.height() - library->height() - 20);
    library->move(middle);
    ASSERT_EQ(coveredBy(library->geometry(), openFrames(*session.workspace, library)), 0);
    const QRect hallPlace = frameOf(session.hall)->geometry();

    // Closed, and opened again alone: its place.
    if (close.deletes) {
      close.close(server);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_TRUE(library.isNull()) << "Close All deletes the window";
    } else {
      session.workspace->setActiveSubWindow(library);
      close.close(server);
      ASSERT_FALSE(library->isVisible());
    }
    settleEvents();
    library = frameOf(server.editor_EffectLibrary_helper(-1));
    ASSERT_NE(library, nullptr);
    settleEvents();
    EXPECT_EQ(library->pos(), middle) << "the Library at " << qPrintable(describe(library->geometry()));
    if (close.deletes) {
      QMdiSubWindow* hall = frameOf(server.editor_reverb_hall_helper(-1, 0));
      ASSERT_NE(hall, nullptr);
      settleEvents();
      EXPECT_EQ(hall->geometry(), hallPlace) << "the hall reverb at " << qPrintable(describe(hall->geometry()));
    }

    // Closed again, and its place covered meanwhile: beside the window over it.
    session.workspace->setActiveSubWindow(library);
    close.close(server);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settleEvents();
    QMdiSubWindow* effect = frameOf(server.editor_generic_helper(-1, -1));
    ASSERT_NE(effect, nullptr);
    settleEvents();
    effect->move(middle);
    library = frameOf(server.editor_EffectLibrary_helper(-1));
    ASSERT_NE(library, nullptr);
    settleEvents();
    expectPlacedBeside(*session.workspace, visible, library, "the Library opened again over the Effect Editor's place");
  }
}
