// Every synchronisation the user starts is seen to end: one done says so in the host window's title
// for a moment, whether or not its progress dialog had time to show (a first fetch of the factory
// memory ends in well under a second, before the dialog's delay); a failed one says so in its box
// and a cancelled one by its cancel, so neither puts the note up. A library command's entries moved
// to or from the device are no synchronisation to the user: done, they say nothing.
#include "SyncFixtures.h"

#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "WindowManager/SyncPrompt.h"
#include "forms/synchronization.h"
#include "frame/FakeDialogs.h"
#include "support/RunUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace sync_done_note {

const QString kTitle = QStringLiteral("Mixorra 2 - Tovra4000");

// The server on the simulator, online, its workspace in a host window of the host's own title.
struct DoneRig {
  SimulatorFixture f;
  FakeDialogs boxes;
  QWidget host;
  explicit DoneRig(int noteMs)
  {
    host.setWindowTitle(kTitle);
    f.server->assignContext(new QWidget(&host));
    f.server->setHardOnline();
    f.server->setSyncDoneInterval(noteMs);
  }
  ~DoneRig()
  {
    f.server->assignContext(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

bool progressDialogShown()
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<PrivateIMPClientProgressHandler*>(w); dialog && dialog->isVisible())
      return true;
  return false;
}

TMemAPIBasic::LibrarySelection* entry150()
{
  auto* selection = new TMemAPIBasic::LibrarySelection;
  (*selection)[QChar('E')][150] = true;
  return selection;
}

// The job that Synchronization > Re-Synchronize... starts, without All Libs: its result.
HRESULT resynchronize(SimulatorFixture& f, bool send)
{
  return f.server->spawnSyncJob(send, false, nullptr);
}

enum class Job { kPromptFetch, kPromptSend, kSelectiveFetch, kSelectiveSend };
enum class Cable { kAnswering, kAnsweringAllLibs, kSilent, kCancelled };

TEST(SyncDoneNote, AJobDoneSaysSoInTheTitleForAMomentHoweverShortItWas)
{
  const struct {
    const char* name;
    Job job;
    Cable cable;
    const char* note;  // the title's note after the job, none for null
  } cases[] = {
      {"the first fetch of all libraries", Job::kPromptFetch, Cable::kAnswering,
       "Synchronization done: Tovra4000 -> PC"},
      {"a send without All Libs", Job::kPromptSend, Cable::kAnswering, "Synchronization done: PC -> Tovra4000"},
      {"a send with All Libs", Job::kPromptSend, Cable::kAnsweringAllLibs, "Synchronization done: PC -> Tovra4000"},
      {"a fetch of an entry the device stored", Job::kSelectiveFetch, Cable::kAnswering, nullptr},
      {"the Library window's send of an entry", Job::kSelectiveSend, Cable::kAnswering, nullptr},
      {"a fetch that fails", Job::kPromptFetch, Cable::kSilent, nullptr},
      {"a selective fetch that fails", Job::kSelectiveFetch, Cable::kSilent, nullptr},
      {"a cancelled fetch", Job::kSelectiveFetch, Cable::kCancelled, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DoneRig rig(300);
    SimulatorFixture& f = rig.f;
    ASSERT_TRUE(f.server->isOnlineState());
    // Entry 150 holds a record, so that a send of it dumps it.
    const QByteArray record = f.effectRecord(1);
    ASSERT_FALSE(record.isEmpty());
    ASSERT_EQ(f.server->setData(6, 150, record.constData(), quint32(record.size()), 4063, 0), 0);
    const bool answering = c.cable == Cable::kAnswering || c.cable == Cable::kAnsweringAllLibs;
    if (!answering) {
      f.transport->setAnswering(false);
      f.server->setParamReplyTimeout(c.cable == Cable::kSilent ? 20 : 50000);
      f.server->libMapper(false).value('E')->setTimeout(c.cable == Cable::kSilent ? 20 : 50000);
    }
    QTimer cancel;
    cancel.setSingleShot(true);
    QObject::connect(&cancel, &QTimer::timeout, [&] { f.server->cancelSyncrohnization(); });
    if (c.cable == Cable::kCancelled)
      cancel.start(100);
    // Frames of the screen while the job runs: whether its dialog ever showed.
    bool dialogSeen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { dialogSeen = dialogSeen || progressDialogShown(); });
    look.start(20);

    const bool send = c.job == Job::kPromptSend || c.job == Job::kSelectiveSend;
    QElapsedTimer took;
    took.start();
    if (c.job == Job::kPromptFetch || c.job == Job::kPromptSend) {
      NS_SyncPrompt::setDialogRunner([&](synchronization& d) {
        (send ? d.pc2console_item : d.console2pc_item)->setChecked(true);
        d.allLibs_item->setChecked(!send || c.cable == Cable::kAnsweringAllLibs);
        return int(QDialog::Accepted);
      });
      f.server->askUser2sync();
      NS_SyncPrompt::setDialogRunner(nullptr);
    } else {
      const HRESULT result = f.server->selectiveSync(send, entry150());
      if (c.cable == Cable::kAnswering) {
        EXPECT_EQ(result, S_OK) << "the entry moved, and nothing said of it";
      }
    }
    const qint64 ms = took.elapsed();
    look.stop();
    const QString after = rig.host.windowTitle();
    if (c.note) {
      EXPECT_EQ(after, kTitle + QStringLiteral(" - [%1]").arg(QString::fromLatin1(c.note)));
      EXPECT_EQ(f.server->syncDoneNoteShown(), QString::fromLatin1(c.note));
      EXPECT_TRUE(rig.boxes.warnings.isEmpty());
      // For a moment: then the title is the host's own again.
      EXPECT_TRUE(runUntil([&] { return rig.host.windowTitle() == kTitle; }));
      EXPECT_EQ(f.server->syncDoneNoteShown(), QString());
    } else {
      EXPECT_FALSE(after.contains(QStringLiteral("Synchronization done"))) << qPrintable(after);
      EXPECT_EQ(f.server->syncDoneNoteShown(), QString());
      EXPECT_EQ(rig.boxes.warnings.size(), c.cable == Cable::kSilent ? 1 : 0);
    }
    std::printf("%-34s %5lld ms, dialog %s; the title after it: %s\n", c.name, static_cast<long long>(ms),
                dialogSeen ? "shown" : "never shown", qPrintable(after));
    std::fflush(stdout);
  }
}

// A second job that ends while the note shows puts its own words there and gives it its whole moment
// again; the title never holds two such notes.
TEST(SyncDoneNote, ASecondJobReplacesTheNote)
{
  DoneRig rig(60000);
  SimulatorFixture& f = rig.f;
  ASSERT_EQ(resynchronize(f, false), S_OK);
  ASSERT_EQ(rig.host.windowTitle(), kTitle + QStringLiteral(" - [Synchronization done: Tovra4000 -> PC]"));
  ASSERT_EQ(resynchronize(f, true), S_OK);
  EXPECT_EQ(rig.host.windowTitle(), kTitle + QStringLiteral(" - [Synchronization done: PC -> Tovra4000]"));
  // The note names no component: a caption made of the title leaves it out.
  EXPECT_EQ(f.server->componentName(), kTitle);
}

// Two jobs of one direction in a row, the second ending while the first one's note shows: each is
// said, the second for a whole moment of its own, and the title then is the host's own again.
TEST(SyncDoneNote, ASecondJobOfTheSameDirectionIsSaidToo)
{
  for (const bool send : {false, true}) {
    SCOPED_TRACE(send ? "two sends" : "two fetches");
    const QString noted = kTitle + (send ? QStringLiteral(" - [Synchronization done: PC -> Tovra4000]")
                                         : QStringLiteral(" - [Synchronization done: Tovra4000 -> PC]"));
    DoneRig rig(60000);
    SimulatorFixture& f = rig.f;
    ASSERT_EQ(resynchronize(f, send), S_OK);
    ASSERT_EQ(rig.host.windowTitle().toStdString(), noted.toStdString());
    ASSERT_EQ(resynchronize(f, send), S_OK);
    EXPECT_EQ(rig.host.windowTitle().toStdString(), noted.toStdString());
    EXPECT_FALSE(f.server->syncDoneNoteShown().isEmpty());
    // The moment ends (made short now), and takes the one note away.
    f.server->setSyncDoneInterval(50);
    ASSERT_EQ(resynchronize(f, send), S_OK);
    EXPECT_EQ(rig.host.windowTitle().toStdString(), noted.toStdString());
    EXPECT_TRUE(runUntil([&] { return rig.host.windowTitle() == kTitle; })) << qPrintable(rig.host.windowTitle());
  }
}

}  // namespace sync_done_note
