// Where editor windows open: wholly inside the visible workspace, beside the windows already open
// and not over them, as far as the room allows.
#include "PageFixtures.h"

#include "KernelLayer/server/EditorWindowOpening.h"
#include "WindowManager/WindowPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
  NS_EditorWindows::opening().showEditorWindow(library);
  const QRect smaller = NS_WindowPlacement::visibleArea(*workspace);
  if (second->width() <= smaller.width() && second->height() <= smaller.height()) {
    EXPECT_TRUE(smaller.contains(second->geometry())) << "shown again inside the smaller workspace";
  } else {
    EXPECT_TRUE(smaller.contains(second->geometry().topLeft())) << "its corner inside the smaller workspace";
  }
  c.server()->closeAllEditors();
}
