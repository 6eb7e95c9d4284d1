// The combo boxes' lists in every dialog of the editor, online with the simulator: each drops down
// whole, every entry in full view (TComboLists.h). The check itself fails on a list that drops down
// cut.
#include "TComboLists.h"
#include "TOnlineEditor.h"
#include "TWhileModal.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include "KernelLayer/support/PanelLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NS_WindowAudit::OnlineEditor;
using NS_WindowAudit::whileModal;

// Moves the window to the top of the screen's free area, where a list that opens over the combo box
// with its current entry on it has no room above.
void toTopOfScreen(QWidget* window)
{
  const QRect area = window->screen()->availableGeometry();
  window->move(area.left() + 40, area.top());
  settleEvents();
}

// A dialog in the panel look with a combo box of three port entries, the last one current, shown
// at the top of the screen and active.
struct PortDialog {
  QDialog dialog;
  QComboBox* combo;
  PortDialog()
  {
    NS_PanelLook::useForApplication();
    NS_PanelLook::applyToDialog(&dialog);
    auto* column = new QVBoxLayout(&dialog);
    combo = new QComboBox(&dialog);
    combo->setObjectName(QStringLiteral("portCombo"));
    combo->addItems({QStringLiteral("Not Assigned"), QStringLiteral("Tovra4000 Simulator"), QStringLiteral("Desk")});
    combo->setCurrentIndex(2);
    column->addWidget(combo);
    dialog.show();
    dialog.activateWindow();
    runUntil([this] { return dialog.isActiveWindow(); });
    toTopOfScreen(&dialog);
  }
};

QString listFailuresText(const QStringList& lines)
{
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The panel look's list drops down whole, also at the top of the screen; a list whose rows have
// less room than their entries need fails, naming the entries cut.
TEST(ComboListsAudit, TheCheckFailsOnAListThatDropsDownCut)
{
  PortDialog whole;
  EXPECT_EQ(
      listFailuresText(NS_WindowAudit::auditComboLists(&whole.dialog, QStringLiteral("test dialog"))).toStdString(),
      "");

  PortDialog cut;
  // The list's rows kept to less than its entries' height, as a list measured before its rows
  // took their look is.
  cut.combo->view()->setMaximumHeight(30);
  const QStringList failures = NS_WindowAudit::auditComboLists(&cut.dialog, QStringLiteral("test dialog"));
  ASSERT_FALSE(failures.isEmpty());
  EXPECT_TRUE(listFailuresText(failures).contains(QStringLiteral("\"Not Assigned\" is")))
      << listFailuresText(failures).toStdString();
  for (const QString& failure : failures)
    EXPECT_TRUE(failure.startsWith(QStringLiteral("test dialog: portCombo: its list drops down")))
        << failure.toStdString();
}

// Every dialog of the editor's commands with a combo box: its lists drop down whole where the
// dialog opens and at the top of the screen.
TEST(ComboListsAudit, EveryListOfTheDialogsDropsDownWhole)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  TMemAPI& server = *editor.server();
  QWidget* parent = server.mainWidget();
  const struct {
    const char* name;
    std::function<void()> open;
    int leastLists;  // the combo boxes the dialog has at least
  } commands[] = {
      {"System Setup", [&] { server.askUser2systemSetup(); }, 2},
      {"Tovra Setup", [&] { server.askUser2consoleSetup(); }, 0},
      {"Synchronization", [&] { server.askUser2sync(); }, 0},
      {"Pairing", [&] { server.doPairingDialog(0, parent); }, 0},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    QStringList failures;
    int lists = 0;
    EXPECT_TRUE(whileModal(command.open, [&](QDialog* dialog) {
      ASSERT_TRUE(runUntil([dialog] { return dialog->isActiveWindow(); }));
      lists = int(dialog->findChildren<QComboBox*>().size());
      const QString name = QString::fromLatin1(command.name);
      failures << NS_WindowAudit::auditComboLists(dialog, name);
      toTopOfScreen(dialog);
      failures << NS_WindowAudit::auditComboLists(dialog, name + QStringLiteral(" at the top of the screen"));
    }));
    for (const QString& failure : failures)
      ADD_FAILURE() << failure.toStdString();
    EXPECT_GE(lists, command.leastLists);
  }
}
