// The host program's lock on its session: something at the lock's name that cannot lock (a folder,
// a FIFO, a link) is refused at start in a sentence, nothing written; a lock file removed or
// replaced while a run holds it is said at quit, and that run's session goes beside the file, never
// over the session of a run that took the lock since.
#include "session/THostSessionFile.h"

#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/stat.h>

namespace {

// The tests pass the session's own folder as the state home too, so one listing of that folder
// shows what a run wrote for either.
HostProcess::Options runOn(const QString& file, const QString& stateHome)
{
  return {{QStringLiteral("--session"), file}, stateHome, {}, {}, {}};
}

// The System filter brings in named pipes and links that lead nowhere, which a plain file listing
// leaves out. Sorting by name lets two listings be compared directly.
QStringList entriesOf(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A session as the host saves it, made by a run of its own.
QByteArray savedByARun()
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("made.session"));
  HostProcess run(runOn(file, dir.path()));
  // A gtest ASSERT cannot stand in a function that returns a value, so a failed run yields empty
  // bytes and the caller's size check fails instead.
  if (!run.running())
    return QByteArray();
  run.signal(SIGTERM);
  // The file is read only after the run has ended, since the session is saved at the quit. The
  // bytes are returned, not the path, because the folder goes with this scope.
  return run.ended() == 0 ? contents(file) : QByteArray();
}

}  // namespace

TEST(HostSessionLock, ALockThatCannotLockIsRefusedAtStartAndNothingIsWritten)
{
  const struct {
    const char* what;
    std::function<bool(const QString& lock)> make;
    // The words the refusal uses for what stands at the lock's name; both link cases share "a
    // link", whether or not the target exists.
    const char* kind;
  } cases[] = {
      {"a folder", [](const QString& lock) { return QDir().mkdir(lock); }, "a folder"},
      {"a named pipe", [](const QString& lock) { return ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0; },
       "a named pipe"},
      {"a link to a lock file",
       [](const QString& lock) {
         put(lock + QStringLiteral(".real"), QByteArray());
         return QFile::link(lock + QStringLiteral(".real"), lock);
       },
       "a link"},
      {"a link that leads nowhere",
       [](const QString& lock) { return QFile::link(lock + QStringLiteral(".gone"), lock); }, "a link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "a session of an earlier run");
    const QString lock = file + QStringLiteral(".lock");
    ASSERT_TRUE(c.make(lock));
    // Listed after make, so the obstacle itself and the link's ".real" target count as already
    // there.
    const QStringList before = entriesOf(dir.path());
    // Two runs, as a user would start them: neither may take the session.
    for (int run = 0; run < 2; ++run) {
      HostProcess host(runOn(file, dir.path()));
      // No signal is sent: the host has to end by itself, with status 1.
      EXPECT_EQ(host.ended(), 1) << host.said();
      // The whole output is compared, so one extra line fails the case. The second round gives the
      // same sentence only if the first left the obstacle in place.
      EXPECT_EQ(host.said(), QStringLiteral("tovra4k-host: The session %1 cannot be locked: %2 is %3, not a lock "
                                            "file, and every run would take the session as its own. Remove %2 and "
                                            "start the host again.\n")
                                 .arg(file, lock, QLatin1String(c.kind))
                                 .toStdString());
    }
    EXPECT_EQ(entriesOf(dir.path()), before) << "nothing written";
    EXPECT_EQ(contents(file), QByteArray("a session of an earlier run"));
  }
}

TEST(HostSessionLock, ARunWhoseLockWasRemovedSavesBesideTheFileAndLeavesTheNextRunsLock)
{
  const QByteArray earlier = savedByARun();
  ASSERT_GT(earlier.size(), 100);
  for (const bool anotherRunTakesIt : {false, true}) {
    SCOPED_TRACE(anotherRunTakesIt ? "another run took the session meanwhile" : "the lock file was removed");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    const QString lock = file + QStringLiteral(".lock");
    put(file, earlier);
    HostProcess first(runOn(file, dir.path()));
    ASSERT_TRUE(first.running()) << first.said();
    // Removed only once the run is up, as the lock file has to exist by then for the removal to
    // succeed.
    ASSERT_TRUE(QFile::remove(lock));
    // Declared outside the if so that the second run is still up while the first quits; it stays
    // null in the round without one.
    std::unique_ptr<HostProcess> second;
    if (anotherRunTakesIt) {
      second = std::make_unique<HostProcess>(runOn(file, dir.path()));
      ASSERT_TRUE(second->running()) << second->said();
      EXPECT_FALSE(second->output().contains(QStringLiteral("in use"))) << "its lock is a new one: " << second->said();
    }
    first.signal(SIGTERM);
    EXPECT_EQ(first.ended(), 0) << first.said();
    // With studio.session as %1, the first run's session goes to studio.session.1.
    EXPECT_TRUE(first.output().contains(QStringLiteral("tovra4k-host: The session of this run was saved as %1.1; %1 "
                                                       "was left as it is: %2 was removed or replaced while this "
                                                       "run held the session, and another run may hold it now.\n")
                                            .arg(file, lock)))
        << first.said();
    EXPECT_GT(contents(file + QStringLiteral(".1")).size(), 100);
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".1.window"))) << "the window size beside its session";
    // This has to be checked before the second run quits, because that quit replaces the file.
    EXPECT_EQ(contents(file), earlier) << "the file is left to the run that holds it";
    if (second) {
      EXPECT_TRUE(QFileInfo::exists(lock)) << "the second run's lock stays while it runs";
      second->signal(SIGTERM);
      EXPECT_EQ(second->ended(), 0) << second->said();
      EXPECT_GT(contents(file).size(), 100);
      // The backup holds what the file held just before the second run's save, so the earlier
      // bytes here show that the first run never wrote over it.
      EXPECT_EQ(contents(THostSessionFile::backupName(file)), earlier) << "the second run saved over the file";
    }
    // Without a second run, the first must not have made the lock again; with one, the second's
    // own quit has removed it.
    EXPECT_FALSE(QFileInfo::exists(lock)) << "no lock left";
  }
}
