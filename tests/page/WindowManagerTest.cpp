// The least of the window manager that the editor page calls.
#include "PageFixtures.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

// Exercises the server's window handling directly, without activating a page. Each test connects a
// fresh component and, where a workspace is needed, hands the server a QMdiArea of its own. The
// server does not keep that workspace alive: deleting it clears the main widget and removes the
// menus that were inserted for it.
TEST(WindowManager, EditorSizeDefaultAndStored)
{
  ConnectedPage c;
  EXPECT_EQ(c.server()->editor_mixer_size(), QSize(996, 716));
  c.server()->change_editor_mixer_size(QSize(1200, 800));
  EXPECT_EQ(c.server()->editor_mixer_size(), QSize(1200, 800));
  // A default QSize is invalid (-1 x -1); storing it brings back the default instead of keeping
  // 1200 x 800.
  c.server()->change_editor_mixer_size(QSize());
  EXPECT_EQ(c.server()->editor_mixer_size(), QSize(996, 716)) << "an invalid size is not a size";
}

TEST(WindowManager, WithoutSavedWindowsNothingIsPosted)
{
  ConnectedPage c;
  EXPECT_TRUE(c.server()->uiState().isEmpty());
  EXPECT_FALSE(c.server()->triggerSavedUILoading());
  EXPECT_EQ(c.server()->checkForPageDeactivate(), 1);
  EXPECT_EQ(c.server()->componentName(), QStringLiteral("Tovra4000"));
  EXPECT_EQ(c.server()->editor_defaultWindow(), nullptr) << "no workspace to open in";
}

TEST(WindowManager, ContextAndClosingTheEditorWindows)
{
  ConnectedPage c;
  // Has no parent, so the test owns it and deletes it below.
  auto* workspace = new QMdiArea;
  c.server()->assignContext(workspace);
  EXPECT_EQ(c.server()->mainWidget(), workspace);
  // Assigning the same workspace again must leave it in place.
  c.server()->assignContext(workspace);
  EXPECT_EQ(c.server()->mainWidget(), workspace);
  EXPECT_NE(c.server()->editor_defaultWindow(), nullptr) << "the effect editor opens in the workspace";

  QPointer<QMdiSubWindow> one = workspace->addSubWindow(new QWidget);
  QPointer<QMdiSubWindow> two = workspace->addSubWindow(new QWidget);
  // With this attribute a close would delete the window, so a QPointer that is still set proves it
  // was not closed.
  one->setAttribute(Qt::WA_DeleteOnClose);
  two->setAttribute(Qt::WA_DeleteOnClose);
  // Close All closes the windows the server made, not others of the workspace.
  c.server()->closeAllEditors();
  // Deletion on close is deferred; delivering it now keeps the checks below from passing merely
  // because it is still pending.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(one.isNull());
  EXPECT_FALSE(two.isNull());

  delete workspace;
  EXPECT_EQ(c.server()->mainWidget(), nullptr);
}

TEST(WindowManager, MenusAreChildrenOfTheWorkspaceAndGoWithIt)
{
  ConnectedPage c;
  QMainWindow window;
  auto* workspace = new QMdiArea(&window);
  window.setCentralWidget(workspace);
  c.server()->insertMenuBarElements(workspace, window.menuBar());
  EXPECT_EQ(menuTitles(window.menuBar()), QStringList({"&File", "&Edit", "&Windows", "&Synchronization", "Help"}));
  EXPECT_EQ(menuEntries(window.menuBar(), "&Windows"),
            QStringList({"Close", "Close All", "-", "Library", "Effect Editor", "ZOLAN"}));
  EXPECT_EQ(menuEntries(window.menuBar(), "Help"), QStringList({"Manual", "-", "Info for Tovra4000 Editor"}));
  // One QMenu for each title; findChildren also searches deeper levels, so a submenu under the
  // workspace would raise the count.
  EXPECT_EQ(workspace->findChildren<QMenu*>().size(), 5);

  // The add-on reverb entry follows the loaded effect type when the menu opens.
  QMenu* windows = nullptr;
  for (QAction* a : window.menuBar()->actions())
    if (a->text() == QStringLiteral("&Windows"))
      windows = a->menu();
  ASSERT_NE(windows, nullptr);
  // The last entry, "ZOLAN" in the list above.
  QAction* reverb = windows->actions().last();
  c.server()->setIndParam(87, 49, 0, 53, TServerValues::dirtyAllFlags(), kPostNone);
  // Emitted by hand to run the update without opening a menu: type 53 enables the entry, type 12
  // disables it.
  emit windows->aboutToShow();
  EXPECT_TRUE(reverb->isEnabled());
  c.server()->setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  emit windows->aboutToShow();
  EXPECT_FALSE(reverb->isEnabled());

  // The window and its menu bar outlive the workspace, so the bar can be checked for leftover
  // entries.
  delete workspace;
  EXPECT_TRUE(window.menuBar()->actions().isEmpty()) << "the menus went with the workspace";
}
