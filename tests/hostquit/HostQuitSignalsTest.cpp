// The ways a Linux user ends a program started from a terminal each keep the run's session: a closed
// terminal (SIGHUP), a logout (SIGTERM and SIGHUP together), the other signals whose default would
// end the process, a reader of the host's output that went away, and one quit request that
// reaches the host twice (a terminal's kill of `timeout`, which passes it on to its process group).
#include "support/HostProcess.h"
#include "support/SessionOfARun.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// A folder with a good session in it, and the session's name.
struct SessionFolder {
  SessionFolder(const QByteArray& session) : file(dir.filePath(QStringLiteral("studio.session")))
  {
    put(file, session);
  }
  QStringList files() const
  {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir dir;
  QString file;
};

// What a run that quit and saved its session leaves: the session saved over the file, the earlier
// one as its backup, the window size beside it, and no lock.
void expectSavedOver(const SessionFolder& folder, const QByteArray& earlier)
{
  EXPECT_GT(contents(folder.file).size(), 100);
  EXPECT_EQ(contents(folder.file + QStringLiteral("~")), earlier) << "the earlier session is the backup";
  EXPECT_EQ(folder.files(), (QStringList{QStringLiteral("studio.session"), QStringLiteral("studio.session.device"),
                                         QStringLiteral("studio.session.window"), QStringLiteral("studio.session~")}))
      << "no lock and no temporary file is left";
}

}  // namespace

TEST(HostQuitSignals, EachSignalThatWouldEndTheHostQuitsItAndKeepsTheSession)
{
  const QByteArray earlier = sessionOfARun();
  ASSERT_GT(earlier.size(), 100);
  const struct {
    const char* what;
    std::vector<int> sent;  // at once
    const char* quitting;  // a pattern
  } cases[] = {
      // clang-format off
      {"a closed terminal", {SIGHUP}, "quitting on SIGHUP"},
      // Either may come first.
      {"a logout", {SIGTERM, SIGHUP}, "quitting on SIG(TERM|HUP)"},
      {"SIGUSR1", {SIGUSR1}, "quitting on SIGUSR1"},
      {"SIGUSR2", {SIGUSR2}, "quitting on SIGUSR2"},
      {"SIGALRM", {SIGALRM}, "quitting on SIGALRM"},
      // Ctrl-\\ in a terminal, one key from Ctrl-C.
      {"SIGQUIT", {SIGQUIT}, "quitting on SIGQUIT"},
      // The CPU-time limit reached (ulimit -t).
      {"SIGXCPU", {SIGXCPU}, "quitting on SIGXCPU"},
      // A power failure's warning.
      {"SIGPWR", {SIGPWR}, "quitting on SIGPWR"},
      {"SIGVTALRM", {SIGVTALRM}, "quitting on SIGVTALRM"},
      {"SIGPROF", {SIGPROF}, "quitting on SIGPROF"},
      {"SIGSTKFLT", {SIGSTKFLT}, "quitting on SIGSTKFLT"},
      {"a real-time signal", {SIGRTMIN + 3}, "quitting on SIGRTMIN\\+3"},
      {"the last real-time signal", {SIGRTMAX}, "quitting on SIGRTMIN\\+[0-9]+"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SessionFolder folder(earlier);
    HostProcess run({{QStringLiteral("--session"), folder.file}, folder.dir.path(), {}, {}, {}});
    ASSERT_TRUE(run.running()) << run.said();
    for (const int signalNumber : c.sent)
      run.signal(signalNumber);
    EXPECT_EQ(run.ended(), 0) << run.said();
    EXPECT_TRUE(run.output().contains(QRegularExpression(QLatin1String(c.quitting)))) << run.said();
    EXPECT_TRUE(run.output().contains(QStringLiteral("main loop ended"))) << run.said();
    EXPECT_FALSE(run.output().contains(QStringLiteral("second signal"))) << "one request, one quit: " << run.said();
    expectSavedOver(folder, earlier);
  }
}

TEST(HostQuitSignals, SigioThatTheHostDidNotAskForIsIgnored)
{
  const QByteArray earlier = sessionOfARun();
  ASSERT_GT(earlier.size(), 100);
  SessionFolder folder(earlier);
  HostProcess run({{QStringLiteral("--session"), folder.file}, folder.dir.path(), {}, {}, {}});
  ASSERT_TRUE(run.running()) << run.said();
  run.signal(SIGIO);
  // The run goes on: the quit that follows is the one SIGTERM asks for.
  run.signal(SIGTERM);
  EXPECT_EQ(run.ended(), 0) << run.said();
  EXPECT_TRUE(run.output().contains(QStringLiteral("quitting on SIGTERM"))) << run.said();
  EXPECT_FALSE(run.output().contains(QStringLiteral("SIGIO"))) << run.said();
  expectSavedOver(folder, earlier);
}

TEST(HostQuitSignals, AReaderOfTheOutputThatWentAwayCostsNoSession)
{
  const QByteArray earlier = sessionOfARun();
  ASSERT_GT(earlier.size(), 100);
  const struct {
    const char* what;
    const char* readUntil;  // the reader goes away once this came
  } cases[] = {
      // A pager that was quit while the host runs.
      {"a pager quit", "main loop running"},
      // `| head -n 1`: the reader goes after the first line, while the host still starts.
      {"a reader of one line", "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SessionFolder folder(earlier);
    HostProcess run({{QStringLiteral("--session"), folder.file}, folder.dir.path(), {}, {}, {}});
    ASSERT_TRUE(run.says(c.readUntil)) << run.said();
    run.closeOutput();
    run.signal(SIGTERM);
    EXPECT_EQ(run.ended(), 0) << "no end by SIGPIPE";
    expectSavedOver(folder, earlier);
  }
}

TEST(HostQuitSignals, OneQuitRequestThatReachesTheHostTwiceIsOneQuit)
{
  const QString timeout = QStandardPaths::findExecutable(QStringLiteral("timeout"));
  if (timeout.isEmpty())
    GTEST_SKIP() << "no timeout program";
  const QByteArray earlier = sessionOfARun();
  ASSERT_GT(earlier.size(), 100);
  // `timeout` passes a SIGTERM it gets to the host and then to its whole process group: the host
  // sees two at once. Twenty runs, four at a time.
  constexpr int kRuns = 20;
  constexpr int kAtOnce = 4;
  for (int first = 0; first < kRuns; first += kAtOnce) {
    std::vector<std::unique_ptr<SessionFolder>> folders;
    std::vector<std::unique_ptr<HostProcess>> runs;
    for (int r = 0; r < kAtOnce; ++r) {
      folders.push_back(std::make_unique<SessionFolder>(earlier));
      runs.push_back(std::make_unique<HostProcess>(HostProcess::Options{
          {QStringLiteral("600"), hostProgram(), QStringLiteral("--session"), folders.back()->file},
          folders.back()->dir.path(),
          {},
          {},
          timeout}));
    }
    for (int r = 0; r < kAtOnce; ++r) {
      SCOPED_TRACE(first + r);
      ASSERT_TRUE(runs[r]->running()) << runs[r]->said();
      runs[r]->signal(SIGTERM);
    }
    for (int r = 0; r < kAtOnce; ++r) {
      SCOPED_TRACE(first + r);
      EXPECT_EQ(runs[r]->ended(), 0) << runs[r]->said();
      EXPECT_FALSE(runs[r]->output().contains(QStringLiteral("second signal"))) << runs[r]->said();
      expectSavedOver(*folders[r], earlier);
    }
  }
}
