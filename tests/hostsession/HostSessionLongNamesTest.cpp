// Sessions whose names are as long as the file system takes: the temporary file of each save, the
// backup, the lock, the window size and the names beside the session stay within the limit of a
// name (the session's name in them cut short where the suffix would pass it), so a run on such a
// session keeps it and its window size like any other; a name longer than the limit is said at
// start with the name its session will truly be saved as.
#include "session/THostDeviceMemory.h"
#include "session/THostSessionFile.h"
#include "session/THostSessionLock.h"
#include "window/THostWindowSize.h"

#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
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
