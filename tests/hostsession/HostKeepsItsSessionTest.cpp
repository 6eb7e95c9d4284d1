// The host program keeping its session at quit: on a full disk or under a limit of the file size
// the session and its backup stay as they were, the session goes where there is room (said, a
// success) or nowhere (said, the host ends with a failure); two hosts on one session keep both
// sessions, with the window size beside each.
#include "session/THostSessionFile.h"

#include "support/FullDisk.h"
#include "support/HostProcess.h"
#include "support/HostProgram.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>

namespace {

// One run of the host program on a session, with its own state folder.
class HostRun {
public:
  // Starts the host and returns once the process is up, not once the session is loaded; running()
  // waits for that. A failed start is only remembered, so it shows as running() returning false.
  HostRun(const QString& session, const QString& stateHome, std::optional<rlim_t> fileSizeLimit = std::nullopt)
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
    m_process.setProcessEnvironment(environment);
    // The tests look for the host's messages in one text, so standard error is merged into the
    // standard output that readAll() reads.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Declared outside the if so that it lives until the constructor ends: a child takes its
    // resource limits from its parent when it is forked, so the limit has to be in place before
    // start().
    std::optional<TFileSizeLimit> limit;
    if (fileSizeLimit)
      limit.emplace(*fileSizeLimit);
    m_process.start(hostProgram(), {QStringLiteral("--session"), session});
    m_started = m_process.waitForStarted(30000);
  }
  // Whether the host runs its main loop.
  bool running() { return m_started && waitForOutput(m_process, m_output, "main loop running"); }
  // Ends the run as a terminal's kill does; its exit status (-1 when it did not end by itself).
  int quit()
  {
    m_process.terminate();
    return ended();
  }
  // Waits for the run to end (asked to by a signal from elsewhere); its exit status as quit()'s.
  int ended()
  {
    // Call this once per run: waitForFinished() also returns false for a process whose end was
    // already seen, which would read as -1 here. On a timeout the remaining output is not
    // collected either.
    if (!m_process.waitForFinished(60000))
      return -1;
    // Adds what came after running() stopped reading. The messages of the quit are therefore in
    // output() only after quit() or ended().
    m_output += m_process.readAll();
    // A run ended by a signal has no exit code of its own, so it gives -1 and cannot pass for the
    // 0 or 1 the tests expect.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
  }
  // Returns without waiting for the run to end, unlike quit(), so several runs can be signalled
  // before ended() is called on the first of them.
  void signal(int signalNumber) const { signalRunning(m_process, signalNumber); }
  QString output() const { return QString::fromLocal8Bit(m_output); }

private:
  QProcess m_process;
  QByteArray m_output;
  bool m_started = false;
};

// The expected messages take the reason from the error number, so they follow the system's own
// wording, for example "File too large" for EFBIG.
QString systemWords(int error)
{
  return QString::fromLocal8Bit(std::strerror(error));
}

// A session as the host saves it, made by a run of its own.
QByteArray hostSession()
{
  // Declared before the run, so the folder outlives the process that uses it. It is removed on
  // return, which is why the session is handed back as bytes and not as a path.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("made.session"));
  HostRun run(file, dir.path());
  // An empty array stands for a failed run. The callers' checks of the size (over 4096 or over 100
  // bytes) turn it into a test failure.
  if (!run.running() || run.quit() != 0)
    return QByteArray();
  return contents(file);
}

}  // namespace

TEST(HostKeepsItsSession, OnAFullDiskTheSessionAndItsBackupStayAndTheRunSaysWhereItsSessionWent)
{
  const QByteArray good = hostSession();
  ASSERT_GT(good.size(), 4096) << "a session larger than the limit below";
  const QByteArray older = "an older session";
  const QByteArray size = "1200 800\n";
  enum Place { FullFolder, FullFolderAndStateFolder, FileSizeLimit };
  const struct {
    const char* what;
    Place place;
  } cases[] = {
      // First, as it runs where no file system can be mounted (the rest is skipped there).
      {"a file-size limit", FileSizeLimit},
      {"a full folder, the state folder elsewhere", FullFolder},
      {"a full folder with the state folder in it", FullFolderAndStateFolder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, declared before the run so that it is still there while the host
    // saves into it.
    std::optional<TFullFolder> full;
    QTemporaryDir plain;
    QTemporaryDir stateHome;
    QString folder = plain.path();
    QString state = stateHome.path();
    if (c.place != FileSizeLimit) {
      full.emplace();
      if (!full->available())
        GTEST_SKIP() << full->why().toStdString();
      folder = full->path();
      // With the state folder inside the full one, the second place fails for want of room as
      // well, which leaves the session nowhere to go.
      if (c.place == FullFolderAndStateFolder)
        state = full->filePath(QStringLiteral("state"));
    }
    const QString file = folder + QStringLiteral("/studio.session");
    put(file, good);
    put(THostSessionFile::backupName(file), older);
    put(file + QStringLiteral(".window"), size);
    // The files go in first, since nothing could be put into the folder once it is filled.
    if (full)
      full->fill();
    // The limit binds the process and not a folder, so under it the save into the state folder
    // fails too, although the disk has room there. That is why this case expects the same failure
    // as the full state folder.
    HostRun run(file, state, c.place == FileSizeLimit ? std::optional<rlim_t>(4096) : std::nullopt);
    ASSERT_TRUE(run.running()) << run.output().toStdString();
    const int status = run.quit();
    const QString words = systemWords(c.place == FileSizeLimit ? EFBIG : ENOSPC);
    const QString inState = state + QStringLiteral("/tovra4k/studio.session");
    if (c.place == FullFolder) {
      EXPECT_EQ(status, 0) << "a session saved in the state folder is a success" << run.output().toStdString();
      // Each placeholder is replaced wherever it stands, so %2, the session's own path, appears
      // twice from one argument.
      EXPECT_TRUE(run.output().contains(QStringLiteral("tovra4k-host: The session of this run was saved as %1; %2 was "
                                                       "left as it is: %2 could not be written (%3).\n")
                                            .arg(inState, file, words)))
          << run.output().toStdString();
      EXPECT_GT(contents(inState).size(), 4096);
      EXPECT_TRUE(QFileInfo::exists(inState + QStringLiteral(".window"))) << "the window size goes with the session";
    } else {
      EXPECT_EQ(status, 1) << run.output().toStdString();
      EXPECT_TRUE(
          run.output().contains(QStringLiteral("tovra4k-host: The session of this run could be saved nowhere: %1 "
                                               "could not be written (%3); %2 could not be written (%3). %1 "
                                               "was left as it is.\n")
                                    .arg(file, inState, words)))
          << run.output().toStdString();
      // A failed save must not leave a cut-off session, or a window size without its session, in
      // the state folder.
      EXPECT_FALSE(QFileInfo::exists(inState));
      EXPECT_FALSE(QFileInfo::exists(inState + QStringLiteral(".window")));
    }
    EXPECT_EQ(contents(file), good);
    EXPECT_EQ(contents(THostSessionFile::backupName(file)), older);
    EXPECT_EQ(contents(file + QStringLiteral(".window")), size);
    // Hidden files are listed so that a leftover with a leading dot is found too; folders are not
    // listed, so the state folder inside the full one does not count. The names are in sorted
    // order with ".filler" first, and mid(1) drops it in the case without a full folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("studio.session"),
                           QStringLiteral("studio.session.window"), QStringLiteral("studio.session~")}
                   .mid(full ? 0 : 1)))
        << "no temporary file and no lock file is left";
  }
}

TEST(HostKeepsItsSession, TwoHostsOnOneSessionKeepBothSessionsThroughAThirdRun)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, hostSession());
  ASSERT_GT(contents(file).size(), 100);

  auto first = std::make_unique<HostRun>(file, dir.path());
  ASSERT_TRUE(first->running()) << first->output().toStdString();
  // Started only after the first run reached its main loop, so it is certain which of the two
  // holds the session.
  auto second = std::make_unique<HostRun>(file, dir.path());
  ASSERT_TRUE(second->running()) << second->output().toStdString();
  EXPECT_TRUE(second->output().contains(QStringLiteral("tovra4k-host: The session %1 is in use by another run of the "
                                                       "host: this run loads it, and its session will be saved "
                                                       "beside it as %1.N, the first free name.\n")
                                            .arg(file)))
      << second->output().toStdString();
  // The first quits, then the second.
  EXPECT_EQ(first->quit(), 0) << first->output().toStdString();
  // The session is free again by now, but the second run keeps to what it said at its start and
  // saves beside it. In the expected text "%1.1" is the path followed by ".1", so
  // studio.session.1.
  EXPECT_EQ(second->quit(), 0) << second->output().toStdString();
  EXPECT_TRUE(second->output().contains(
      QStringLiteral("tovra4k-host: The session of this run was saved as %1.1; %1 was left as it is.\n").arg(file)))
      << second->output().toStdString();
  // Read before the third run, whose save puts a new session under this name and moves these bytes
  // to the backup.
  const QByteArray ofTheFirst = contents(file);
  const QByteArray ofTheSecond = contents(file + QStringLiteral(".1"));
  EXPECT_GT(ofTheFirst.size(), 100);
  EXPECT_GT(ofTheSecond.size(), 100);
  EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".window")));
  EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".1.window"))) << "the window size goes with the session";

  HostRun third(file, dir.path());
  ASSERT_TRUE(third.running()) << third.output().toStdString();
  EXPECT_FALSE(third.output().contains(QStringLiteral("in use"))) << third.output().toStdString();
  EXPECT_EQ(third.quit(), 0) << third.output().toStdString();
  EXPECT_EQ(contents(THostSessionFile::backupName(file)), ofTheFirst) << "the first run's session is the backup";
  EXPECT_EQ(contents(file + QStringLiteral(".1")), ofTheSecond) << "the second run's session is kept";
  EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".lock")));
}

TEST(HostKeepsItsSession, RunsEndedByOneSignalEachKeepTheirSessionUnderANameOfTheirOwn)
{
  // A logout ends every run with SIGTERM at the same moment: the three runs beside the one that
  // holds the session each find the same first free name; each must still keep its own.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, hostSession());
  ASSERT_GT(contents(file).size(), 100);
  // Runs through all the rounds, so the session stays in use and every other run has to save
  // beside it.
  HostRun holder(file, dir.path());
  ASSERT_TRUE(holder.running()) << holder.output().toStdString();
  // The dot does not match a line break, so the captured name stays within one line of the output.
  static const QRegularExpression savedAs(QStringLiteral("The session of this run was saved as (.+); .+ was left as it "
                                                         "is\\.\n"));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<HostRun>> runs;
    // All three are in their main loop before any is signalled; otherwise they would not compete
    // for the same free name.
    for (int r = 0; r < 3; ++r) {
      runs.push_back(std::make_unique<HostRun>(file, dir.path()));
      ASSERT_TRUE(runs.back()->running()) << runs.back()->output().toStdString();
    }
    // A loop of its own: quit() would wait for each run's end before the next signal, and the runs
    // would then save one after another.
    for (const auto& run : runs)
      run->signal(SIGTERM);
    QSet<QString> names;
    for (const auto& run : runs) {
      EXPECT_EQ(run->ended(), 0) << run->output().toStdString();
      const QRegularExpressionMatch said = savedAs.match(run->output());
      ASSERT_TRUE(said.hasMatch()) << run->output().toStdString();
      const QString name = said.captured(1);
      EXPECT_TRUE(name.startsWith(file + QLatin1Char('.'))) << name.toStdString();
      EXPECT_GT(contents(name).size(), 100) << name.toStdString();
      EXPECT_TRUE(QFileInfo::exists(name + QStringLiteral(".window")))
          << "the window size beside its own session " << name.toStdString();
      names.insert(name);
    }
    // The set drops duplicates, so two runs naming the same file would give 2 here.
    EXPECT_EQ(names.size(), 3) << "each run names a file of its own";
    // Files of earlier rounds stay, so the counts grow to 3, 6 and 9. The pattern also takes in
    // names such as studio.session.1.window; the two anchored expressions below count the sessions
    // and the window sizes apart.
    const QStringList sessions = QDir(dir.path()).entryList({QStringLiteral("studio.session.*")}, QDir::Files);
    EXPECT_EQ(sessions.filter(QRegularExpression(QStringLiteral("^studio\\.session\\.[0-9]+$"))).size(),
              3 * (round + 1))
        << sessions.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sessions.filter(QRegularExpression(QStringLiteral("^studio\\.session\\.[0-9]+\\.window$"))).size(),
              3 * (round + 1))
        << sessions.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(holder.quit(), 0) << holder.output().toStdString();
  EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".lock")));
}

TEST(HostKeepsItsSession, AFileSizeLimitBelowTheSessionFailsTheSaveAsAFullDiskDoes)
{
  // Set in the host's own process, as a shell's `ulimit -f 4` does, with its signal's default
  // action (the end of the process, with a core) in place.
  const QByteArray good = hostSession();
  ASSERT_GT(good.size(), 4096) << "a session larger than the limit below";
  QTemporaryDir dir;
  QTemporaryDir stateHome;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, good);
  HostProcess run({{QStringLiteral("--session"), file},
                   stateHome.path(),
                   {},
                   [] {
                     // A program started by exec inherits ignored signals, so the default is set
                     // here in case the test's own process ignores this one.
                     std::signal(SIGXFSZ, SIG_DFL);
                     // The first value is the soft limit, the one the system enforces: 4 blocks of
                     // 1024 bytes. The hard limit stays open.
                     const rlimit limit{4096, RLIM_INFINITY};
                     ::setrlimit(RLIMIT_FSIZE, &limit);
                   },
                   {}});
  ASSERT_TRUE(run.running()) << run.said();
  run.signal(SIGTERM);
  // Under the default action the signal would end the process before the write could return EFBIG.
  // Status 1 together with the EFBIG sentence shows that the host did not leave that action in
  // place.
  EXPECT_EQ(run.ended(), 1) << "no end by SIGXFSZ: " << run.said();
  const QString inState = stateHome.path() + QStringLiteral("/tovra4k/studio.session");
  EXPECT_TRUE(run.output().contains(QStringLiteral("tovra4k-host: The session of this run could be saved nowhere: %1 "
                                                   "could not be written (%3); %2 could not be written (%3). %1 was "
                                                   "left as it is.\n")
                                        .arg(file, inState, systemWords(EFBIG))))
      << run.said();
  EXPECT_EQ(contents(file), good);
  // No window size was put here beforehand, so this also shows that none is written when the
  // session could not be saved.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList{QStringLiteral("studio.session")})
      << "no temporary file, no lock file and no window size is left";
}
