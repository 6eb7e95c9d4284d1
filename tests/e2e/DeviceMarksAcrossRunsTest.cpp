// What the editor knows about the device outlives the run: edits made offline, or a synchronisation
// that failed, leave the host window's title saying that the device may lack what the editor shows,
// in the next run and the ones after, until a synchronisation ends done; a run with neither starts
// with a clean title, as every run after that synchronisation does. Each run is the plug-in in the
// stand-in host with a fresh device simulator, its session loaded from the run before.
#include "online/OnlineFixtures.h"

#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "SessionBytes.h"
#include "frame/FakeDialogs.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace device_marks_runs {

const QString kOfflineEdits = QStringLiteral(" - [Online: edits made offline have not reached the Tovra4000]");
const QString kCableNote = QStringLiteral(" - [Edits May Not Have Reached The Tovra4000]");

// The notes the editor has put after the host window's own title.
QString notesOf(TMemAPIBasic& server)
{
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString whole = title.hostWindowTitle(server.mainWidget());
  return whole.mid(title.withoutNotes(whole).size());
}

TMemAPIBasic::LibrarySelection* entry150()
{
  auto* selection = new TMemAPIBasic::LibrarySelection;
  (*selection)[QChar('E')][150] = true;
  return selection;
}

enum class Work { kNothing, kOfflineEdit, kFailedSync, kFetch };

// One run: the session of the run before loaded (none for the first), online, the work done, the
// title's notes once the editor is online with the device, and the session saved at the end.
struct EditorRun {
  QString notesAtStart;
  QString notesAtEnd;
  QByteArray session;
};

EditorRun runOnce(const QByteArray& session, Work work)
{
  FakeDialogs dialogs;
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  EXPECT_TRUE(host.connected());
  EditorRun run;
  if (!session.isEmpty()) {
    EXPECT_EQ(loadSessionBytes(host.outer(), session), S_OK);
  }
  ActivePage page(host);
  EXPECT_TRUE(page.activated());
  TMemAPI& server = *host.server();
  EXPECT_TRUE(runUntil([&] { return server.isOnlineState() && host.device().requestsAnswered() >= 5; }));
  // The title's notes once the online state has settled.
  runUntil([] { return false; }, 0.3);
  run.notesAtStart = notesOf(server);
  switch (work) {
  case Work::kNothing:
    break;
  case Work::kOfflineEdit:
    // Offline Edit, a change of the effect's tempo, online again: the device never got it.
    server.setOnline(false);
    server.setIndParam(87, 50, 0, 1000, TServerValues::dirtyAllFlags(), kPostToDevice);
    EXPECT_TRUE(runUntil([&] { return server.offlineEditsMade(); }));
    server.setOnline(true);
    EXPECT_TRUE(runUntil([&] { return server.isOnlineState(); }));
    break;
  case Work::kFailedSync:
    // The cable loses everything while a fetch waits for its entry.
    host.setCableFaults(QStringLiteral("drop=1"));
    server.libMapper(false).value('E')->setTimeout(200);
    EXPECT_NE(server.selectiveSync(false, entry150()), S_OK);
    EXPECT_EQ(dialogs.warnings.size(), 1);
    host.setCableFaults(QString());
    EXPECT_TRUE(runUntil([&] { return server.isOnlineState(); }));
    break;
  case Work::kFetch:
    // The synchronisation dialog's fetch of the whole memory, All Libs ticked.
    EXPECT_EQ(server.spawnSyncJob(false, true, nullptr), S_OK);
    break;
  }
  runUntil([] { return false; }, 0.3);
  run.notesAtEnd = notesOf(server);
  EXPECT_EQ(saveSessionBytes(host.outer(), &run.session), S_OK);
  return run;
}

TEST(DeviceMarksAcrossRuns, TheTitleSaysWhatTheDeviceMayLackUntilASynchronisationIsDone)
{
  const struct {
    const char* name;
    Work first;
    QString note;  // the notes at each start until the fetch
  } cases[] = {
      {"offline edits", Work::kOfflineEdit, kOfflineEdits},
      {"a failed synchronisation", Work::kFailedSync, kCableNote},
      {"neither", Work::kNothing, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorRun first = runOnce({}, c.first);
    EXPECT_EQ(first.notesAtStart, QString());
    EXPECT_EQ(first.notesAtEnd, c.note);
    // Two restarts with nothing done: the note stays, said once.
    QByteArray session = first.session;
    for (int restart = 1; restart <= 2; ++restart) {
      SCOPED_TRACE(restart);
      const EditorRun again = runOnce(session, Work::kNothing);
      EXPECT_EQ(again.notesAtStart, c.note);
      EXPECT_EQ(again.notesAtEnd, c.note);
      session = again.session;
      std::printf("%-26s restart %d: the title's notes \"%s\"\n", c.name, restart, qPrintable(again.notesAtStart));
    }
    // A fetch done takes the mark away, and the next run starts clean.
    const EditorRun fetched = runOnce(session, Work::kFetch);
    EXPECT_EQ(fetched.notesAtEnd, QStringLiteral(" - [Synchronization done: Tovra4000 -> PC]"));
    const EditorRun clean = runOnce(fetched.session, Work::kNothing);
    EXPECT_EQ(clean.notesAtStart, QString());
    std::printf("%-26s after a fetch and a restart: the title's notes \"%s\"\n", c.name,
                qPrintable(clean.notesAtStart));
    std::fflush(stdout);
  }
}

}  // namespace device_marks_runs
