// Where the editor's boxes and dialogs open: over the window the user acted in, its child and
// centred on it, also a box that is given no parent or a parent whose window is no longer on screen
// (a grid of choices closed before its question), and the file dialogs; a failed synchronisation's
// box beside its progress dialog. The check itself fails on a box away from its window, on one that
// is not its window's child and on one over the window it should stand beside.
#include "TBoxPlacement.h"
#include "TOnlineEditor.h"
#include "TWhileModal.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace BoxPlacementAudit {

using NS_WindowAudit::auditBoxBeside;
using NS_WindowAudit::auditBoxOverWindow;
using NS_WindowAudit::OnlineEditor;

bool shown(QWidget& window)
{
  window.show();
  return runUntil([&] { return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed(); });
}

void reportAll(const QStringList& failures)
{
  for (const QString& failure : failures)
    ADD_FAILURE() << failure.toStdString();
}

TEST(BoxPlacementAuditChecks, FailOnABoxAwayFromItsWindowNotItsChildOrOverTheWindowItStandsBeside)
{
  QWidget window;
  window.setWindowTitle(QStringLiteral("test window"));
  window.setGeometry(200, 150, 600, 400);
  ASSERT_TRUE(shown(window));

  // Shown, a dialog of the window's is centred on it.
  QDialog box(&window);
  box.resize(200, 100);
  ASSERT_TRUE(shown(box));
  settleEvents();
  EXPECT_EQ(auditBoxOverWindow(&box, &window, QStringLiteral("box")), QStringList());
  box.move(0, 0);
  ASSERT_TRUE(runUntil([&] { return box.pos() == QPoint(0, 0); }));
  QStringList failures = auditBoxOverWindow(&box, &window, QStringLiteral("box"));
  ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("box: stands away from its window: the box at ")))
      << failures[0].toStdString();

  // Centred on the window but a window of its own.
  QDialog alone;
  alone.resize(200, 100);
  alone.move(window.frameGeometry().center() - QPoint(100, 50) + QPoint(1, 1));
  ASSERT_TRUE(shown(alone));
  failures = auditBoxOverWindow(&alone, &window, QStringLiteral("alone"));
  ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(failures[0], QStringLiteral("alone: is not the child of the window it opens over (test window)"));

  // Beside another window: below it passes; over it, or far from it, fails.
  QDialog other(&window);
  other.setGeometry(250, 200, 300, 100);
  ASSERT_TRUE(shown(other));
  box.move(250, 308);
  ASSERT_TRUE(runUntil([&] { return box.pos() == QPoint(250, 308); }));
  EXPECT_EQ(auditBoxBeside(&box, &other, &window, QStringLiteral("box")), QStringList());
  box.move(260, 220);
  ASSERT_TRUE(runUntil([&] { return box.pos() == QPoint(260, 220); }));
  failures = auditBoxBeside(&box, &other, &window, QStringLiteral("box"));
  ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("box: covers the window it stands beside")))
      << failures[0].toStdString();
  box.move(250, 500);
  ASSERT_TRUE(runUntil([&] { return box.pos() == QPoint(250, 500); }));
  failures = auditBoxBeside(&box, &other, &window, QStringLiteral("box"));
  ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("box: stands away from the window it stands beside")))
      << failures[0].toStdString();
}

TEST(BoxPlacementAudit, EveryBoxTheEditorShowsOpensOverTheWindowTheUserActsIn)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  QWidget* parent = server.mainWidget();
  ASSERT_NE(parent, nullptr);
  QWidget* window = parent->window();
  ASSERT_TRUE(window->isVisible());
  // The user acts in the editor's window.
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(runUntil([&] { return QApplication::activeWindow() == window; }));
  NS_Utilities::TUserDialogs& dialogs = NS_Utilities::userDialogs();
  const QString caption = server.componentName();
  // A grid of choices of the window's, closed before it asks.
  QWidget closedPopup(parent, Qt::Popup);
  QString filter;
  const struct {
    const char* name;
    std::function<void()> open;
  } boxes[] = {
      {"question box",
       [&] { dialogs.question(parent, caption, QStringLiteral("Save changes?"), true, dialogs.Cancel); }},
      {"asking box",
       [&] { dialogs.ask(parent, caption, QStringLiteral("Storing. - Are you sure ?"), dialogs.Yes, dialogs.No); }},
      {"confirming box", [&] { dialogs.confirmChange(parent, caption, QStringLiteral("Change Surround Mode?")); }},
      {"warning box", [&] { dialogs.warning(parent, caption, QStringLiteral("Read only  or  Protected.")); }},
      {"warning box without a parent",
       [&] { dialogs.warning(nullptr, caption, QStringLiteral("Not Available in Compare Mode!")); }},
      {"question of a closed grid of choices",
       [&] { dialogs.confirmChange(&closedPopup, caption, QStringLiteral("Modifying patch.\nAre you sure?")); }},
      {"open file dialog",
       [&] {
         dialogs.openFileName(QDir::tempPath(), QStringLiteral("Library (*.VKQ)"), QStringLiteral("Open"), &filter);
       }},
      {"save file dialog",
       [&] {
         dialogs.saveFileName(QDir::tempPath(), QStringLiteral("Library (*.VKQ)"), QStringLiteral("Save As"), &filter);
       }},
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    QStringList failures;
    EXPECT_TRUE(NS_WindowAudit::whileModal(box.open, [&](QDialog* dialog) {
      failures = auditBoxOverWindow(dialog, window, QString::fromLatin1(box.name));
    })) << "no box came up";
    reportAll(failures);
  }

  // A failed synchronisation's box beside the job's dialog, which stays behind it.
  PrivateIMPClientProgressHandler progress(&server, parent);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setModal(false);
  progress.MPProgress(nullptr, 5, 10, nullptr);
  ASSERT_TRUE(shown(progress));
  QStringList failures;
  EXPECT_TRUE(NS_WindowAudit::whileModal(
      [&] {
        dialogs.warningBeside(
            parent, caption + QStringLiteral(" - Synchronization"),
            QStringLiteral("Synchronization failed.\n\nPlease ensure that your cables are connected."),
            QStringLiteral("Stopped at Effect Library, entry 145: no reply came from the Tovra4000."), &progress);
      },
      [&](QDialog* dialog) {
        failures = auditBoxBeside(dialog, &progress, window, QStringLiteral("failed synchronisation's box"));
      }))
      << "no box came up";
  reportAll(failures);
  progress.hide();
}

}  // namespace BoxPlacementAudit
