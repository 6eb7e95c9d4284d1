// A run of the host killed at any step of its quit's saves (the session's backup, the session, its
// window size, the built-in device's memory: each synced, each renamed over its file) leaves a next
// start that finds the editor and the built-in device equal, or whose title says that edits may not
// have reached the device (and the host says why), as root and as a user without root's rights.
// Each case: a first run keeps its session and the device's memory; a second, whose device gets
// another REV TIME at its start (as a change at the device the editor is told of), is killed at the
// step; then the next start, as the host makes it (the device with the memory kept beside the
// session, the session through the host's own keeper), in this process, where the title and both
// memories can be read, and the host program's own start after it.
#include "LibraryOnThePage.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "SessionBytes.h"
#include "SimulatorMemoryFile.h"
#include "frame/FakeDialogs.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "session/THostDeviceMemory.h"
#include "session/THostSessionFile.h"
#include "session/THostSessionKeeper.h"
#include "support/AsPlainUser.h"
#include "support/HostProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace quit_killed {

const QString kCableNote = QStringLiteral(" - [Edits May Not Have Reached The Tovra4000]");
const QByteArray kDoubtSaid = "the built-in device's memory was not kept with the session";

QByteArray fileBytes(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The notes the editor has put after the host window's own title.
QString notesOf(TMemAPIBasic& server)
{
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  const QString whole = title.hostWindowTitle(server.mainWidget());
  return whole.mid(title.withoutNotes(whole).size());
}

// REV TIME, the first word of effect unit 0 (its power-on type, a hall).
const TovraSimulator::Address kRevTime = TovraSimulator::effectAddress(TovraSimulator::kFirstWord, 0);
const TovraSimulator::Address kUnitType = TovraSimulator::effectAddress(TovraSimulator::kEffectType, 0);

// What the next start finds: REV TIME as the editor holds it and as the device does, and whether the
// title says that edits may not have reached the device.
struct NextStart {
  qint32 editor = 0;
  qint32 device = 0;
  bool noted = false;
};

// The next start of the session as the host makes it, in this process.
NextStart startAgain(const QString& session)
{
  FakeDialogs dialogs;
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  EXPECT_TRUE(host.connected());
  // The device starts from the memory kept beside the session; from its factory memory without one.
  std::optional<QByteArray> deviceSession = QByteArray();
  SimulatorMemoryFile::Memory memory;
  qsizetype used = 0;
  QByteArray keptWith;
  if (SimulatorMemoryFile::decode(fileBytes(THostDeviceMemory::fileFor(session)), memory, nullptr, &used, &keptWith) ==
      SimulatorMemoryFile::kOk) {
    host.device().restore(memory);
    deviceSession = keptWith.isEmpty() ? std::nullopt : std::optional<QByteArray>(keptWith);
  }
  THostSessionKeeper keeper(session);
  EXPECT_TRUE(keeper.checkAtStart());
  keeper.load([&](const QByteArray& bytes, qint64* taken) { return loadSessionBytes(host.outer(), bytes, taken); },
              deviceSession);
  ActivePage page(host);
  EXPECT_TRUE(page.activated());
  TMemAPI& server = *host.server();
  EXPECT_TRUE(runUntil([&] { return server.isOnlineState() && host.device().requestsAnswered() >= 5; }));
  NextStart found;
  const int type = host.device().value(kUnitType) & 0xFF;
  found.editor =
      FxTables::wordValue(type, 0, qint32(server.getIndParam(Elem::kEffect, Param::kEffect::kEffectParam1, 0)));
  found.device = host.device().value(kRevTime);
  // Where the two differ the note must come; where they are equal it may stand.
  found.noted = found.editor != found.device ? runUntil([&] { return notesOf(server).contains(kCableNote); })
                                             : notesOf(server).contains(kCableNote);
  return found;
}

struct KillPoint {
  const char* step;
  const char* tail;  // after the session's name
};

constexpr KillPoint kKillPoints[] = {
    {"synced", "~"},       {"renamed", "~"},       {"synced", ""},        {"renamed", ""},
    {"synced", ".window"}, {"renamed", ".window"}, {"synced", ".device"}, {"renamed", ".device"},
};

// What a host's child does before it runs the host: nothing (the test's own user), or give up root's
// rights.
using InChild = std::function<void()>;

// The runs of one case in folders of their own, open to the user they run as.
class KilledQuit {
public:
  explicit KilledQuit(InChild inChild) : m_inChild(std::move(inChild))
  {
    m_open = dir.isValid() && state.isValid() && QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)) &&
             QFile::setPermissions(state.path(), QFileDevice::Permissions(0x7777));
  }
  bool ready() const { return m_open; }

  HostProcess::Options options(const QStringList& more = {},
                               const QList<std::pair<QString, QString>>& environment = {}) const
  {
    HostProcess::Options o{
        QStringList{QStringLiteral("--session"), session} + more,
        state.path(),
        QList<std::pair<QString, QString>>{{QStringLiteral("HOME"), state.path()},
                                           {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}} +
            environment,
        {},
        {}};
    o.inChild = m_inChild;
    return o;
  }
  // A run to its quit: what it said.
  QString runToQuit(const QStringList& more = {}) const
  {
    HostProcess host(options(more));
    EXPECT_TRUE(host.running()) << host.said();
    host.signal(SIGTERM);
    EXPECT_EQ(host.ended(), 0) << host.said();
    return host.output();
  }
  // A run killed at the step of its quit's saves.
  void runKilled(const QStringList& more, const KillPoint& at) const
  {
    const QString name = QFileInfo(session).fileName() + QLatin1String(at.tail);
    HostProcess host(options(more, {{QStringLiteral("TOVRA4K_HOST_TEST_KILL_AT"),
                                     QStringLiteral("%1 %2").arg(QLatin1String(at.step), name)}}));
    EXPECT_TRUE(host.running()) << host.said();
    host.signal(SIGTERM);
    EXPECT_EQ(host.ended(), -1) << "the run was not killed at " << at.step << ' ' << name.toStdString() << '\n'
                                << host.said();
  }

  QTemporaryDir dir;
  QTemporaryDir state;
  const QString session = dir.filePath(QStringLiteral("studio.session"));

private:
  InChild m_inChild;
  bool m_open = false;
};

// Every kill point, each a case of its own; the device's change reaches the editor a moment after
// its start, and a case whose quit came first is run again (a few times at most).
void killAtEveryStep(const InChild& inChild)
{
  const FX_PRMCTL& record = FxTables::record(52, 0);
  for (const KillPoint& at : kKillPoints) {
    SCOPED_TRACE(std::string(at.step) + " studio.session" + at.tail);
    bool conclusive = false;
    for (int attempt = 1; attempt <= 4 && !conclusive; ++attempt) {
      KilledQuit runs(inChild);
      ASSERT_TRUE(runs.ready());
      runs.runToQuit();
      const QByteArray firstSession = fileBytes(runs.session);
      ASSERT_FALSE(firstSession.isEmpty());
      SimulatorMemoryFile::Memory kept;
      ASSERT_EQ(SimulatorMemoryFile::decode(fileBytes(THostDeviceMemory::fileFor(runs.session)), kept),
                SimulatorMemoryFile::kOk);
      TovraSimulator first;
      first.restore(kept);
      ASSERT_EQ(first.value(kUnitType) & 0xFF, 52) << "unit 0 holds another type than the hall";
      const qint32 before = first.value(kRevTime);
      const qint32 changed = before == record.max ? record.min : record.max;
      runs.runKilled({QStringLiteral("--sim-value"), QStringLiteral("87,16,0=%1").arg(changed)}, at);
      const NextStart next = startAgain(runs.session);
      // The change reached the editor before the quit saved the session (else the run says nothing
      // of what a kill does, and is run again).
      const bool sessionNew = fileBytes(runs.session) != firstSession;
      conclusive = !sessionNew || next.editor == changed;
      if (!conclusive)
        continue;
      std::printf("killed at %-8s studio.session%-8s: REV TIME %d in the editor, %d in the device, %s\n", at.step,
                  at.tail, next.editor, next.device, next.noted ? "the title's note" : "no note");
      std::fflush(stdout);
      EXPECT_TRUE(next.editor == next.device || next.noted)
          << "the editor holds " << next.editor << ", the device " << next.device << ", and the title says nothing";
      // The host's own start says so when the two may differ, and a run after it still has the note.
      HostProcess host(runs.options());
      EXPECT_TRUE(host.running()) << host.said();
      EXPECT_EQ(host.output().contains(QString::fromLatin1(kDoubtSaid)), next.editor != next.device) << host.said();
      host.signal(SIGTERM);
      EXPECT_EQ(host.ended(), 0) << host.said();
      const NextStart after = startAgain(runs.session);
      EXPECT_TRUE(after.editor == after.device || after.noted)
          << "the editor holds " << after.editor << ", the device " << after.device
          << ", and the title says nothing in the run after";
    }
    EXPECT_TRUE(conclusive) << "the device's change never reached the editor before the quit";
  }
}

TEST(QuitKilledAtEachSaveStep, TheNextStartFindsTheEditorAndTheDeviceEqualOrItsTitleSaysTheyMayDiffer)
{
  killAtEveryStep({});
}

TEST(QuitKilledAtEachSaveStep, AsAUserWithoutRootsRightsTheNextStartFindsThemEqualOrSaysTheyMayDiffer)
{
  if (!runningAsRoot())
    GTEST_SKIP() << "the test runs as a user without root's rights already; the case above is that user's";
  killAtEveryStep([] {
    if (!dropRootsRights(kNobody))
      ::_exit(3);
  });
}

}  // namespace quit_killed
