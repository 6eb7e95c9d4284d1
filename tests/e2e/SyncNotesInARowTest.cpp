// Synchronisations one after the other, as a user runs them in the stand-in host online with the
// device simulator: Synchronization > Re-Synchronize..., a direction chosen, OK; two fetches, then two
// sends. Each job that ends done says so in the host window's title, also one that ends while the
// note of the one before of the same direction still shows.
#include "online/OnlineFixtures.h"

#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "OnlineHostPage.h"
#include "WindowManager/SyncPrompt.h"
#include "forms/synchronization.h"
#include "frame/FakeDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdio>

namespace sync_notes_in_a_row {

// The notes the editor has put after the host window's own title.
QString notesOf(TMemAPIBasic& server)
{
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString whole = title.hostWindowTitle(server.mainWidget());
  return whole.mid(title.withoutNotes(whole).size());
}

// The page's menu command of that text (the host window's menu bar holds the editor's menus).
QAction* command(TMemAPIBasic& server, const QString& text)
{
  QWidget* top = server.mainWidget() ? server.mainWidget()->window() : nullptr;
  if (top)
    for (QAction* action : top->findChildren<QAction*>())
      if (action->text() == text)
        return action;
  return nullptr;
}

// What the device has taken and answered so far: it grows with every job that reached it.
int deviceWork(const TovraSimulator& device)
{
  return device.requestsAnswered() + device.functionsAnswered() + device.changesTaken() + device.bulkDumpsTaken();
}

TEST(SyncNotesInARow, EveryJobDoneIsSaidAlsoASecondOfTheSameDirection)
{
  FakeDialogs dialogs;
  OnlineHostPage run;
  ASSERT_TRUE(run.online());
  TMemAPI& server = run.server();
  TovraSimulator& device = run.host().device();
  runUntil([] { return false; }, 0.3);
  ASSERT_EQ(notesOf(server), QString());
  // Every job ends within the note's moment of the one before.
  server.setSyncDoneInterval(600000);
  QAction* resync = command(server, QStringLiteral("Re-Synchronize..."));
  ASSERT_NE(resync, nullptr);
  // The command chosen, the direction chosen in its prompt without All Libs, OK: how many prompts came.
  const auto resynchronize = [&](bool send) {
    int prompts = 0;
    NS_SyncPrompt::setDialogRunner([&](synchronization& d) {
      ++prompts;
      (send ? d.pc2console_item : d.console2pc_item)->setChecked(true);
      d.allLibs_item->setChecked(false);
      return int(QDialog::Accepted);
    });
    resync->trigger();
    NS_SyncPrompt::setDialogRunner(nullptr);
    return prompts;
  };

  const struct {
    const char* name;
    bool send;
    const char* note;
  } jobs[] = {
      {"the first fetch", false, " - [Synchronization done: Tovra4000 -> PC]"},
      {"a second fetch", false, " - [Synchronization done: Tovra4000 -> PC]"},
      {"the first send", true, " - [Synchronization done: PC -> Tovra4000]"},
      {"a second send", true, " - [Synchronization done: PC -> Tovra4000]"},
  };
  for (const auto& job : jobs) {
    SCOPED_TRACE(job.name);
    const int workBefore = deviceWork(device);
    EXPECT_EQ(resynchronize(job.send), 1);
    EXPECT_GT(deviceWork(device), workBefore);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    const QString notes = notesOf(server);
    EXPECT_EQ(notes.toStdString(), job.note);
    std::printf("%-16s the title's notes after it: \"%s\"\n", job.name, qPrintable(notes));
    std::fflush(stdout);
  }
  // The moment of the last one ends (made short now) and takes its note away.
  server.setSyncDoneInterval(50);
  EXPECT_EQ(resynchronize(true), 1);
  EXPECT_TRUE(runUntil([&] { return notesOf(server).isEmpty(); })) << qPrintable(notesOf(server));
}

}  // namespace sync_notes_in_a_row
