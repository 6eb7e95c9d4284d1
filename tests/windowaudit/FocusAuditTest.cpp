// The keyboard focus shown in every dialog and box of the editor: each control the Tab key reaches
// shows a mark a user sees (TFocusMarks.h); and the panel's own controls that take the focus by a
// click (the faders, the knobs, the text sliders) are left out of the Tab chain. The check itself
// fails on a control whose focus look is taken away.
#include "TFocusMarks.h"
#include "TOnlineEditor.h"
#include "TWhileModal.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "Widgets/CDial.h"
#include "Widgets/CFader.h"
#include "Widgets/CTextSlider.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NS_WindowAudit::OnlineEditor;
using NS_WindowAudit::whileModal;

void reportAll(const QStringList& failures)
{
  for (const QString& failure : failures)
    ADD_FAILURE() << failure.toStdString();
}

// Shows a window of its own and waits until it is the active one, as a user's click would make it.
bool showActive(QWidget* window)
{
  window->show();
  window->activateWindow();
  return runUntil([window] { return window->isActiveWindow(); });
}

}  // namespace

// A dialog in the panel look with a combo box, a check box and a button; with the combo boxes'
// focus look taken away the check names the combo box, and only it.
TEST(FocusAudit, TheCheckFailsOnAControlThatDoesNotShowTheFocus)
{
  // The application's palette as the editor makes it.
  NS_PanelLook::useForApplication();
  QDialog dialog;
  NS_PanelLook::applyToDialog(&dialog);
  auto* column = new QVBoxLayout(&dialog);
  auto* combo = new QComboBox(&dialog);
  combo->setObjectName(QStringLiteral("portCombo"));
  combo->addItems({QStringLiteral("Not Assigned"), QStringLiteral("Desk")});
  auto* check = new QCheckBox(QStringLiteral("Store"), &dialog);
  check->setObjectName(QStringLiteral("storeCheck"));
  auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
  button->setObjectName(QStringLiteral("okButton"));
  for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(check), static_cast<QWidget*>(button)})
    column->addWidget(w);
  ASSERT_TRUE(showActive(&dialog));
  QStringList reached;
  EXPECT_EQ(NS_WindowAudit::auditFocusMarks(&dialog, QStringLiteral("test dialog"), &reached).join(QLatin1Char('\n')),
            QString());
  EXPECT_EQ(reached,
            (QStringList{QStringLiteral("storeCheck"), QStringLiteral("okButton"), QStringLiteral("portCombo")}));

  // The combo boxes drawn alike with the focus and without it.
  const QColor edge = QColor::fromRgb(NS_PanelLook::colours().edge);
  combo->setStyleSheet(QStringLiteral(".QComboBox:focus { border: 1px solid %1; padding: 2px 6px; }"
                                      ".QComboBox { border: 1px solid %1; padding: 2px 6px; }")
                           .arg(edge.name()));
  settleEvents();
  const QStringList failures = NS_WindowAudit::auditFocusMarks(&dialog, QStringLiteral("test dialog"));
  ASSERT_EQ(failures.size(), 1) << failures.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test dialog: portCombo: shows the focus in")))
      << failures[0].toStdString();
}

// Every dialog and box the editor's commands open, the file dialogs and the progress dialog of a
// synchronisation: each control the Tab key reaches shows the focus.
TEST(FocusAudit, EveryControlTheTabKeyReachesInTheDialogsShowsTheFocus)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  TMemAPI& server = *editor.server();
  NS_Utilities::TUserDialogs& dialogs = NS_Utilities::userDialogs();
  QWidget* parent = server.mainWidget();
  const QString caption = server.componentName();
  QString filter;
  const struct {
    const char* name;
    std::function<void()> open;
    int leastControls;  // the controls the Tab key reaches at least
  } commands[] = {
      {"System Setup", [&] { server.askUser2systemSetup(); }, 8},
      {"Tovra Setup", [&] { server.askUser2consoleSetup(); }, 4},
      {"Synchronization", [&] { server.askUser2sync(); }, 4},
      {"Pairing", [&] { server.doPairingDialog(0, parent); }, 4},
      {"About", [&] { server.doAbout(); }, 1},
      {"question box",
       [&] { dialogs.question(parent, caption, QStringLiteral("Save changes?"), true, dialogs.Cancel); }, 3},
      {"asking box",
       [&] { dialogs.ask(parent, caption, QStringLiteral("Storing. - Are you sure ?"), dialogs.No, dialogs.No); }, 2},
      {"confirming box", [&] { dialogs.confirmChange(parent, caption, QStringLiteral("Recall?")); }, 2},
      {"warning box", [&] { dialogs.warning(parent, caption, QStringLiteral("Not Available in Compare Mode!")); }, 1},
      {"open file dialog",
       [&] {
         dialogs.openFileName(QDir::tempPath(), QStringLiteral("Library (*.VKQ)"), QStringLiteral("Open"), &filter);
       },
       10},
      {"save file dialog",
       [&] {
         dialogs.saveFileName(QDir::tempPath(), QStringLiteral("Library (*.VKQ)"), QStringLiteral("Save As"), &filter);
       },
       10},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    QStringList failures;
    QStringList reached;
    EXPECT_TRUE(whileModal(command.open, [&](QDialog* dialog) {
      ASSERT_TRUE(runUntil([dialog] { return dialog->isActiveWindow(); }));
      failures = NS_WindowAudit::auditFocusMarks(dialog, QString::fromLatin1(command.name), &reached);
    }));
    reportAll(failures);
    EXPECT_GE(reached.size(), command.leastControls);
  }

  PrivateIMPClientProgressHandler progress(&server, nullptr);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setModal(false);
  progress.MPProgress(nullptr, 5, 10, nullptr);
  ASSERT_TRUE(showActive(&progress));
  QStringList reached;
  reportAll(NS_WindowAudit::auditFocusMarks(&progress, QStringLiteral("progress dialog"), &reached));
  EXPECT_EQ(reached, QStringList{QStringLiteral("QPushButton")}) << "its Cancel button";
  progress.hide();
  server.window_closeAll(0);
  EditorWorkspace::flushDeletes();
}

// The editor's windows whose keys (the on/off buttons) the Tab key reaches: the one that holds the
// focus shows it, as the dialogs' controls do.
TEST(FocusAudit, EveryKeyTheTabKeyReachesInTheEditorWindowsShowsTheFocus)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  TMemAPI& server = *editor.server();
  const struct {
    const char* name;
    std::function<QWidget*()> open;
  } windows[] = {
      {"effect editor", [&] { return server.open_any_editor(TMemAPIBasic::kEditorGeneric, nullptr, 0); }},
      {"stereo panel", [&] { return server.editor_stereo_helper(-1); }},
      {"mixer", [&] { return server.editor_mixer_helper(-1, nullptr); }},
      {"selected channel", [&] { return server.editor_selectedChannel_helper(-1); }},
      {"surround editor", [&] { return server.editor_surround_helper(-1); }},
      {"graphic EQ", [&] { return server.editor_geq_helper(-1); }},
      {"meter window", [&] { return server.editor_meterWindow_helper(-1); }},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    QPointer<QWidget> opened = w.open();
    ASSERT_TRUE(opened);
    settleEvents();
    // The window a user sees: the workspace's frame round the editor, or the dock that holds it.
    QWidget* window = opened->window();
    for (QWidget* up = opened; up; up = up->parentWidget())
      if (qobject_cast<QMdiSubWindow*>(up) || qobject_cast<QDockWidget*>(up)) {
        window = up;
        break;
      }
    ASSERT_TRUE(showActive(opened->window()));
    opened->setFocus(Qt::OtherFocusReason);
    settleEvents();
    QStringList reached;
    reportAll(NS_WindowAudit::auditFocusMarks(window, QString::fromLatin1(w.name), &reached));
    EXPECT_FALSE(reached.isEmpty()) << "no key took the focus";
    server.window_closeAll(0);
    EditorWorkspace::flushDeletes();
  }
}

// The mixer, with its faders, knobs and text sliders: the Tab key never gives them the focus; a
// click does.
TEST(FocusAudit, TheFadersKnobsAndTextSlidersTakeTheFocusByAClickOnly)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  QPointer<QWidget> mixer = editor.server()->editor_mixer_helper(-1, nullptr);
  ASSERT_TRUE(mixer);
  settleEvents();
  QWidget* window = mixer->window();
  ASSERT_TRUE(showActive(window));
  const auto faders = mixer->findChildren<CFader*>();
  const auto knobs = mixer->findChildren<CDial*>();
  const auto sliders = mixer->findChildren<CTextSlider*>();
  ASSERT_FALSE(faders.isEmpty());
  ASSERT_FALSE(knobs.isEmpty());
  ASSERT_FALSE(sliders.isEmpty());
  // Round the whole Tab chain of the workspace's window.
  mixer->setFocus(Qt::TabFocusReason);
  QList<QWidget*> reached;
  for (int i = 0; i < 500; ++i) {
    QWidget* from = QApplication::focusWidget();
    ASSERT_NE(from, nullptr);
    QTest::keyClick(from, Qt::Key_Tab);
    settleEvents();
    QWidget* to = QApplication::focusWidget();
    if (!to || reached.contains(to))
      break;
    reached << to;
  }
  for (QWidget* w : reached)
    EXPECT_FALSE(qobject_cast<CFader*>(w) || qobject_cast<CDial*>(w) || qobject_cast<CTextSlider*>(w))
        << w->metaObject()->className() << " " << w->objectName().toStdString() << " takes the focus by the Tab key";
  for (QWidget* w : {static_cast<QWidget*>(faders.first()), static_cast<QWidget*>(knobs.first()),
                     static_cast<QWidget*>(sliders.first())}) {
    SCOPED_TRACE(w->metaObject()->className());
    ASSERT_TRUE(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settleEvents();
    EXPECT_TRUE(w->hasFocus());
  }
  editor.server()->window_closeAll(0);
  EditorWorkspace::flushDeletes();
}
