// The editor's keys in the stand-in host, online with the device simulator, with several workspace
// windows open: each key belongs to one action only, Ctrl+W closes the active window alone, and the
// window beneath then takes the activation and the keys.
#include "online/OnlineFixtures.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"
#include "support/PrintedLines.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

class MenuKeys : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    s_host = new HostWithSimulator(50);
    s_page = new ActivePage(*s_host);
  }
  static void TearDownTestSuite()
  {
    // The page was built on a reference to the host, so it goes first.
    delete s_page;
    s_page = nullptr;
    delete s_host;
    s_host = nullptr;
  }
  void SetUp() override
  {
    // A fatal failure here keeps the test body from running, which is why the tests use server()
    // and workspace() without checking them again.
    ASSERT_TRUE(s_host->connected());
    ASSERT_TRUE(s_page->activated());
    ASSERT_TRUE(runUntil([] { return server().isOnlineState(); }));
    ASSERT_NE(workspace(), nullptr);
  }

  static TMemAPIBasic& server() { return *s_host->server(); }
  static QMdiArea* workspace() { return qobject_cast<QMdiArea*>(server().mainWidget()); }

  // The frame of that window, opened (or raised) as its menu entry or opener does.
  static QMdiSubWindow* open(TMemAPIBasic::EEditorIdentifier identifier)
  {
    QWidget* window = server().open_any_editor(identifier, nullptr, 0);
    // The condition never holds, so this wait runs out its limit and lets pending events be
    // handled before the frame is looked up.
    runUntil([] { return false; }, 0.05);
    // The opener returns the inner widget and its parent is the frame. The result is null when
    // nothing opened or the parent is not a workspace frame.
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
  }

  static HostWithSimulator* s_host;
  static ActivePage* s_page;
};

HostWithSimulator* MenuKeys::s_host = nullptr;
ActivePage* MenuKeys::s_page = nullptr;

// What an action is called in a failure: its text, and the menu or widget it belongs to.
QString describe(const QAction* action)
{
  const QObject* owner = action->parent();
  return QStringLiteral("\"%1\" of %2")
      .arg(action->text(), owner ? QString::fromLatin1(owner->metaObject()->className()) : QStringLiteral("nothing"));
}

}  // namespace

TEST_F(MenuKeys, NoTwoActionsOfTheHostWindowShareAKey)
{
  // Windows of each kind of frame: workspace windows and the menus of the host window.
  for (const TMemAPIBasic::EEditorIdentifier identifier :
       {TMemAPIBasic::kEditorGeneric, TMemAPIBasic::kEditorEffectLibrary})
    ASSERT_NE(open(identifier), nullptr) << "window " << int(identifier);
  server().editor_meterWindow();
  server().editor_mixer();
  runUntil([] { return false; }, 0.05);
  // The two editors opened above, the meter window and the mixer make four; windows left by other
  // tests may add to that.
  ASSERT_GE(workspace()->subWindowList().size(), 4);

  // Maps each key's text to the actions that claim it. An action with two shortcuts is entered
  // under both, and two actions on one key give a list of two, which fails below with both names.
  QMap<QString, QStringList> owners;
  for (const QAction* action : workspace()->window()->findChildren<QAction*>())
    for (const QKeySequence& key : action->shortcuts())
      if (!key.isEmpty())
        owners[key.toString()].append(describe(action));
  for (auto key = owners.cbegin(); key != owners.cend(); ++key)
    EXPECT_EQ(key.value().size(), 1) << key.key().toStdString() << ": "
                                     << key.value().join(QStringLiteral(", ")).toStdString();
  // Without these two checks, a search that found no shortcuts would pass the loop above.
  EXPECT_TRUE(owners.contains(QStringLiteral("Ctrl+W")));
  EXPECT_TRUE(owners.contains(QStringLiteral("Ctrl+Q")));
}

TEST_F(MenuKeys, CtrlWClosesTheActiveWindowAndNoOther)
{
  // Made before the keys are pressed, to catch Qt's warning about an ambiguous shortcut, which it
  // prints when several actions match one key.
  PrintedLines printed;
  QMdiSubWindow* library = open(TMemAPIBasic::kEditorEffectLibrary);
  // Opened last, so that it is the active window and the Library lies beneath it.
  QMdiSubWindow* editor = open(TMemAPIBasic::kEditorGeneric);
  ASSERT_NE(library, nullptr);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(library->isVisible());
  ASSERT_EQ(workspace()->activeSubWindow(), editor);
  // Qt matches window shortcuts only in the active window, so the host window must be active
  // before a key is sent.
  QApplication::setActiveWindow(workspace()->window());

  QTest::keyClick(editor->widget(), Qt::Key_W, Qt::ControlModifier);
  // The frame is read after it closes, so the test counts on closing to hide it, not delete it.
  EXPECT_TRUE(runUntil([&] { return !editor->isVisible(); })) << "the active window stays open";
  EXPECT_TRUE(library->isVisible()) << "another window closed with it";
  EXPECT_EQ(printed.count(QStringLiteral("Ambiguous")), 0) << printed.summary();

  // The next press closes the window made active.
  workspace()->setActiveSubWindow(library);
  ASSERT_EQ(workspace()->activeSubWindow(), library);
  QTest::keyClick(library->widget(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(runUntil([&] { return !library->isVisible(); }));
}

TEST_F(MenuKeys, TheWindowBeneathTakesTheKeysWhenTheActiveOneCloses)
{
  struct CloseCase {
    const char* what;
    std::function<void(QMdiSubWindow*)> close;
  };
  const CloseCase closes[] = {
      {"Ctrl+W", [](QMdiSubWindow* frame) { QTest::keyClick(frame->widget(), Qt::Key_W, Qt::ControlModifier); }},
      {"its close box", [](QMdiSubWindow* frame) { frame->close(); }},
  };
  // Each round ends with both windows closed, so the next one opens them again in the same order.
  for (const CloseCase& c : closes) {
    QMdiSubWindow* library = open(TMemAPIBasic::kEditorEffectLibrary);
    QMdiSubWindow* editor = open(TMemAPIBasic::kEditorGeneric);
    ASSERT_NE(library, nullptr);
    ASSERT_NE(editor, nullptr);
    QApplication::setActiveWindow(workspace()->window());
    ASSERT_EQ(workspace()->activeSubWindow(), editor);

    c.close(editor);
    ASSERT_TRUE(runUntil([&] { return !editor->isVisible(); })) << c.what << ": the Effect Editor stays open";
    EXPECT_TRUE(runUntil([&] { return workspace()->activeSubWindow() == library; }))
        << c.what << ": the Library beneath is not made the active window";
    // Read only after the wait for the activation, since the focus moves with it; null when no
    // widget has the focus.
    QWidget* keys = QApplication::focusWidget();
    EXPECT_TRUE(keys && library->isAncestorOf(keys))
        << c.what << ": the keys go to " << (keys ? keys->metaObject()->className() : "no widget");

    // The next Ctrl+W, where the keys now go, closes the Library.
    QTest::keyClick(keys ? keys : library->widget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(runUntil([&] { return !library->isVisible(); })) << c.what << ": the second Ctrl+W closes nothing";
  }
}

TEST_F(MenuKeys, RedoTakesCtrlYAndCtrlShiftZAndNeitherWhileComparing)
{
  QMdiSubWindow* editor = open(TMemAPIBasic::kEditorGeneric);
  ASSERT_NE(editor, nullptr);
  QApplication::setActiveWindow(workspace()->window());
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  for (QAction* action : workspace()->window()->findChildren<QAction*>()) {
    if (action->text() == QStringLiteral("Undo"))
      undo = action;
    if (action->text() == QStringLiteral("Redo"))
      redo = action;
  }
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  int undone = 0;
  int redone = 0;
  // A disabled action does not emit triggered, so the counters show what a key really set off.
  const QMetaObject::Connection undoCount = QObject::connect(undo, &QAction::triggered, [&] { ++undone; });
  const QMetaObject::Connection redoCount = QObject::connect(redo, &QAction::triggered, [&] { ++redone; });
  struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const KeyCase keys[] = {{"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
                          {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}};
  for (const KeyCase& k : keys) {
    // While comparing, neither key redoes.
    server().setIndParam(329, 0, 0, 1L, TServerValues::dirtyAllFlags(), kPostNone);
    ASSERT_TRUE(runUntil([&] { return !redo->isEnabled(); }));
    // Reset for each key, so the count of 1 expected below comes from this key's second press
    // alone.
    redone = 0;
    QTest::keyClick(editor->widget(), k.key, k.modifiers);
    EXPECT_EQ(redone, 0) << k.what << " redoes while comparing";
    server().setIndParam(329, 0, 0, 0L, TServerValues::dirtyAllFlags(), kPostNone);
    ASSERT_TRUE(runUntil([&] { return redo->isEnabled(); }));
    QTest::keyClick(editor->widget(), k.key, k.modifiers);
    EXPECT_EQ(redone, 1) << k.what << " does not redo";
  }
  // Never reset in the loop, so this covers all four presses, both while comparing and after.
  EXPECT_EQ(undone, 0) << "Ctrl+Shift+Z undoes";
  QTest::keyClick(editor->widget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(undone, 1) << "Ctrl+Z does not undo";
  // The actions belong to the shared host and outlive this test, while the lambdas refer to its
  // local counters.
  QObject::disconnect(undoCount);
  QObject::disconnect(redoCount);
}
