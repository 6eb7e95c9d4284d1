// Sessions whose names are as long as the file system takes: the temporary file of each save, the
// backup, the lock, the window size and the names beside the session stay within the limit of a
// name (the session's name in them cut short where the suffix would pass it), so a run on such a
// session keeps it and its window size like any other; a name longer than the limit is said at
// start with the name its session will truly be saved as.
#include "session/THostDeviceMemory.h"
#include "session/THostSessionFile.h"
#include "session/THostSessionLock.h"
#include "window/THostWindowSize.h"

#include "platform/files/KeptCopy.h"

#include "SimulatorMemoryFile.h"

#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

HostProcess::Options longNameRun(const QString& file, const QString& stateHome)
{
  return {{QStringLiteral("--session"), file}, stateHome, {}, {}, {}};
}

QStringList entriesIn(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A session as the host saves it, made by a run of its own.
QByteArray sessionMadeByARun()
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("made.session"));
  HostProcess run(longNameRun(file, dir.path()));
  if (!run.running())
    return QByteArray();
  run.signal(SIGTERM);
  return run.ended() == 0 ? contents(file) : QByteArray();
}

// A session name of that many bytes, ending in ".session".
QString nameOfLength(int bytes)
{
  return QString(bytes - 8, QLatin1Char('s')) + QStringLiteral(".session");
}

}  // namespace

TEST(HostSessionLongNames, ASessionWhoseNameTakesTheWholeLimitKeepsItsSessionAndItsWindowSize)
{
  const QByteArray earlier = sessionMadeByARun();
  ASSERT_GT(earlier.size(), 100);
  // Runs four at a time, one a length, each on the session of an earlier run.
  constexpr int kAtOnce = 4;
  for (int first = 247; first <= 255; first += kAtOnce) {
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    std::vector<std::unique_ptr<HostProcess>> runs;
    for (int length = first; length <= 255 && length < first + kAtOnce; ++length) {
      dirs.push_back(std::make_unique<QTemporaryDir>());
      const QString file = dirs.back()->filePath(nameOfLength(length));
      put(file, earlier);
      runs.push_back(std::make_unique<HostProcess>(longNameRun(file, dirs.back()->path())));
    }
    for (size_t r = 0; r < runs.size(); ++r) {
      SCOPED_TRACE(first + int(r));
      ASSERT_TRUE(runs[r]->running()) << runs[r]->said();
      EXPECT_TRUE(QFileInfo::exists(THostSessionLock::lockName(dirs[r]->filePath(nameOfLength(first + int(r))))))
          << "the run holds its session";
      runs[r]->signal(SIGTERM);
    }
    for (size_t r = 0; r < runs.size(); ++r) {
      SCOPED_TRACE(first + int(r));
      const QString file = dirs[r]->filePath(nameOfLength(first + int(r)));
      EXPECT_EQ(runs[r]->ended(), 0) << runs[r]->said();
      EXPECT_FALSE(runs[r]->output().contains(QStringLiteral("could not"))) << runs[r]->said();
      EXPECT_FALSE(runs[r]->output().contains(QStringLiteral("cannot"))) << runs[r]->said();
      EXPECT_GT(contents(file).size(), 100);
      const QString backup = THostSessionFile::backupName(file);
      const QString window = THostWindowSize::fileFor(file);
      EXPECT_EQ(contents(backup), earlier) << "the earlier session is the backup";
      EXPECT_TRUE(QFileInfo::exists(window)) << "the window size is kept";
      QStringList left = {QFileInfo(file).fileName(), QFileInfo(backup).fileName(), QFileInfo(window).fileName(),
                          QFileInfo(THostDeviceMemory::fileFor(file)).fileName()};
      left.sort();
      EXPECT_EQ(entriesIn(dirs[r]->path()), left) << "no temporary file and no lock is left";
    }
  }
}

TEST(HostSessionLongNames, ANameLongerThanTheLimitIsSaidAtStartWithTheNameItsSessionGoesTo)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(nameOfLength(300));
  const QString beside = dir.filePath(QString(253, QLatin1Char('s')) + QStringLiteral(".1"));
  HostProcess run(longNameRun(file, dir.path()));
  ASSERT_TRUE(run.running()) << run.said();
  EXPECT_TRUE(run.output().contains(QStringLiteral("tovra4k-host: The session %1 cannot be saved there: its name is "
                                                   "too long for the file system. The session of this run will be "
                                                   "saved as %2.\n")
                                        .arg(file, beside)))
      << run.said();
  run.signal(SIGTERM);
  EXPECT_EQ(run.ended(), 0) << run.said();
  EXPECT_GT(contents(beside).size(), 100) << "the session went where the start said";
  EXPECT_TRUE(QFileInfo::exists(THostWindowSize::fileFor(beside)));
}

// Two sessions whose names take 254 bytes and differ only in their last bytes before ".tov": where
// their names beside them are cut to fit, each keeps its own device memory, window size and lock, also
// while both run at once.
TEST(HostSessionLongNames, TwoNamesThatDifferOnlyAtTheirEndsKeepADeviceMemoryEach)
{
  QTemporaryDir dir;
  const QString stem = QString(248, QLatin1Char('s'));
  const QString sessions[] = {dir.filePath(stem + QStringLiteral("AA.tov")),
                              dir.filePath(stem + QStringLiteral("BB.tov"))};
  ASSERT_EQ(QFile::encodeName(QFileInfo(sessions[0]).fileName()).size(), 254);
  const QString memories[] = {THostDeviceMemory::fileFor(sessions[0]), THostDeviceMemory::fileFor(sessions[1])};
  const QString windows[] = {THostWindowSize::fileFor(sessions[0]), THostWindowSize::fileFor(sessions[1])};
  EXPECT_NE(memories[0].toStdString(), memories[1].toStdString()) << "one device memory for two sessions";
  EXPECT_NE(windows[0].toStdString(), windows[1].toStdString()) << "one window size for two sessions";
  EXPECT_NE(THostSessionLock::lockName(sessions[0]).toStdString(),
            THostSessionLock::lockName(sessions[1]).toStdString());

  // Each session's clearing of what killed saves left takes its own names for its own, and not the other's.
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    const TWholeFileSave::OwnName own = THostSessionFile::ownNames(sessions[r]);
    for (const QString& name :
         {memories[r], windows[r], THostSessionFile::backupName(sessions[r]), THostSessionLock::lockName(sessions[r]),
          KeptCopy::name(sessions[r], 2, THostSessionFile::deviceMemoryTail())})
      EXPECT_TRUE(own(QFileInfo(name).fileName())) << name.toStdString();
    for (const QString& name : {memories[1 - r], windows[1 - r], THostSessionFile::backupName(sessions[1 - r])})
      EXPECT_FALSE(own(QFileInfo(name).fileName())) << name.toStdString();
  }

  // Both at once, the first with a value changed at its device: each starts from the factory memory,
  // as neither has a memory of its own yet, and keeps its own at quit.
  {
    HostProcess first(
        {{QStringLiteral("--session"), sessions[0], QStringLiteral("--sim-value"), QStringLiteral("87,49,0=40")},
         dir.path(),
         {},
         {},
         {}});
    HostProcess second(longNameRun(sessions[1], dir.path()));
    HostProcess* runs[] = {&first, &second};
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(r);
      ASSERT_TRUE(runs[r]->running()) << runs[r]->said();
      EXPECT_TRUE(runs[r]->output().contains(QStringLiteral("the built-in device starts from its factory memory: its "
                                                            "memory file %1 does not exist yet")
                                                 .arg(memories[r])))
          << runs[r]->said();
      EXPECT_FALSE(runs[r]->output().contains(QStringLiteral("in use"))) << runs[r]->said();
    }
    for (HostProcess* run : runs)
      run->signal(SIGTERM);
    for (int r = 0; r < 2; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(runs[r]->ended(), 0) << runs[r]->said();
      EXPECT_TRUE(
          runs[r]->output().contains(QStringLiteral("the built-in device's memory is kept in %1").arg(memories[r])))
          << runs[r]->said();
      EXPECT_TRUE(QFileInfo::exists(windows[r]));
    }
  }
  const QByteArray kept[] = {contents(memories[0]), contents(memories[1])};
  ASSERT_GT(kept[0].size(), 100);
  ASSERT_GT(kept[1].size(), 100);
  EXPECT_NE(kept[0], kept[1]) << "the value changed at the first session's device is in its memory alone";

  // One after the other: each run's device gets the memory of its own session.
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    HostProcess again(longNameRun(sessions[r], dir.path()));
    ASSERT_TRUE(again.running()) << again.said();
    EXPECT_TRUE(again.output().contains(QStringLiteral("the built-in device's memory comes from %1").arg(memories[r])))
        << again.said();
    again.signal(SIGTERM);
    EXPECT_EQ(again.ended(), 0) << again.said();
    // The same memory, with the check value of the session saved beside it this time.
    SimulatorMemoryFile::Memory now;
    SimulatorMemoryFile::Memory before;
    EXPECT_EQ(SimulatorMemoryFile::decode(contents(memories[r]), now), SimulatorMemoryFile::kOk);
    EXPECT_EQ(SimulatorMemoryFile::decode(kept[r], before), SimulatorMemoryFile::kOk);
    EXPECT_TRUE(now == before);
    std::printf("%s: its device memory %s\n", qPrintable(QFileInfo(sessions[r]).fileName().right(12)),
                qPrintable(QFileInfo(memories[r]).fileName().right(24)));
  }
  std::fflush(stdout);
  // Every name beside them within the limit, and nothing else left there.
  QStringList left;
  for (int r = 0; r < 2; ++r)
    left << QFileInfo(sessions[r]).fileName() << QFileInfo(THostSessionFile::backupName(sessions[r])).fileName()
         << QFileInfo(windows[r]).fileName() << QFileInfo(memories[r]).fileName();
  left.sort();
  EXPECT_EQ(entriesIn(dir.path()).filter(QStringLiteral("sss")), left);
  for (const QString& name : left)
    EXPECT_LE(QFile::encodeName(name).size(), 255) << name.toStdString();
}
