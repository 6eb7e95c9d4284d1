// The ports the user chose in File > System Setup... outlive the run as they were chosen: "Not
// Assigned" for both keeps the editor offline at the next start, with the title saying so, although
// the host offers the simulator's ports (which only a first run takes); "Not Assigned" for one keeps
// that one closed. Each run is the plug-in in the stand-in host, its session loaded from the run
// before.
#include "online/OnlineFixtures.h"

#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "SessionBytes.h"
#include "forms/SystemSetup.h"
#include "frame/FakeDialogs.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace ports_not_assigned {

const QString kNoPorts = QStringLiteral(" - [Offline: no MIDI input or output port is chosen]");

QString notesOf(TMemAPIBasic& server)
{
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString whole = title.hostWindowTitle(server.mainWidget());
  return whole.mid(title.withoutNotes(whole).size());
}

// The entry of the editor's menus, as the user finds it (the menus belong to the workspace).
QAction* menuEntry(TMemAPIBasic& server, const QString& text)
{
  if (!server.mainWidget())
    return nullptr;
  for (QAction* entry : server.mainWidget()->findChildren<QAction*>())
    if (entry->text() == text)
      return entry;
  return nullptr;
}

// File > System Setup...: "Not Assigned" made current for the ports named, then OK.
bool chooseNotAssigned(TMemAPIBasic& server, bool input, bool output)
{
  QAction* entry = menuEntry(server, QStringLiteral("System Setup..."));
  if (!entry)
    return false;
  bool pressed = false;
  bool returned = false;
  std::function<void()> press;
  press = [&] {
    if (returned)
      return;
    auto* setup = qobject_cast<SystemSetup*>(QApplication::activeModalWidget());
    if (!setup || !setup->isVisible()) {
      QTimer::singleShot(0, qApp, press);
      return;
    }
    if (input)
      setup->combobox_inp_item->setCurrentIndex(0);
    if (output)
      setup->combobox_iout_tem->setCurrentIndex(0);
    pressed = true;
    setup->buttonOk->click();
  };
  QTimer::singleShot(0, qApp, press);
  entry->trigger();
  returned = true;
  return pressed;
}

enum class Choice { kNone, kBothNotAssigned, kOutputNotAssigned };

struct PortsRun {
  QString notesAtStart;
  bool online = false;
  QUuid input, output;  // the ports open in the host at the start
  QByteArray session;
};

// One run on the simulator the host offers: the session of the run before loaded (none for the
// first), the page opened, the state once it settled, the choice made and the session saved.
PortsRun runOnce(const QByteArray& session, Choice choice)
{
  FakeDialogs dialogs;
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  EXPECT_TRUE(host.connected());
  if (!session.isEmpty()) {
    EXPECT_EQ(loadSessionBytes(host.outer(), session), S_OK);
  }
  ActivePage page(host);
  EXPECT_TRUE(page.activated());
  TMemAPI& server = *host.server();
  PortsRun run;
  // Online with the simulator, or said to be offline for want of a port.
  EXPECT_TRUE(runUntil([&] {
    return (server.isOnlineState() && host.device().requestsAnswered() >= 5) ||
           notesOf(server).startsWith(QStringLiteral(" - [Offline: no MIDI"));
  })) << "neither online nor said offline";
  runUntil([] { return false; }, 0.2);
  run.notesAtStart = notesOf(server);
  run.online = server.isOnlineState();
  run.input = host.ports().isOpen(SimulatorPortSource::inputId(), false) ? SimulatorPortSource::inputId() : QUuid();
  run.output = host.ports().isOpen(SimulatorPortSource::outputId(), true) ? SimulatorPortSource::outputId() : QUuid();
  switch (choice) {
  case Choice::kNone:
    break;
  case Choice::kBothNotAssigned:
    EXPECT_TRUE(chooseNotAssigned(server, true, true)) << "System Setup never came up";
    EXPECT_EQ(notesOf(server), kNoPorts);
    break;
  case Choice::kOutputNotAssigned:
    EXPECT_TRUE(chooseNotAssigned(server, false, true)) << "System Setup never came up";
    break;
  }
  EXPECT_EQ(saveSessionBytes(host.outer(), &run.session), S_OK);
  return run;
}

TEST(PortsNotAssignedAcrossRuns, BothNotAssignedStaysOfflineAtTheNextStarts)
{
  const PortsRun first = runOnce({}, Choice::kBothNotAssigned);
  EXPECT_TRUE(first.online) << "a first run takes the host's ports";
  QByteArray session = first.session;
  for (int restart = 1; restart <= 2; ++restart) {
    SCOPED_TRACE(restart);
    const PortsRun again = runOnce(session, Choice::kNone);
    EXPECT_FALSE(again.online);
    EXPECT_TRUE(again.input.isNull()) << "the simulator's input was taken";
    EXPECT_TRUE(again.output.isNull()) << "the simulator's output was taken";
    EXPECT_EQ(again.notesAtStart, kNoPorts);
    std::printf("Both ports \"Not Assigned\", start %d after: the title's notes \"%s\"\n", restart,
                qPrintable(again.notesAtStart));
    session = again.session;
  }
  std::fflush(stdout);
}

TEST(PortsNotAssignedAcrossRuns, OnePortNotAssignedStaysClosedAtTheNextStart)
{
  const PortsRun first = runOnce({}, Choice::kOutputNotAssigned);
  const PortsRun again = runOnce(first.session, Choice::kNone);
  EXPECT_FALSE(again.online);
  EXPECT_EQ(again.notesAtStart, QStringLiteral(" - [Offline: no MIDI output port is chosen]"));
  EXPECT_EQ(again.input, SimulatorPortSource::inputId());
  EXPECT_TRUE(again.output.isNull()) << "the simulator's output was taken";
}

}  // namespace ports_not_assigned
