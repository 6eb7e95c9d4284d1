// A quit asked for by signal always ends the host program: when its main loop does not answer (held
// here by the host's test hook, as a toolkit wait that never returns holds it, or as a loop that
// never ends runs on), the host says so in a sentence within its bound and ends with 1, its
// session's lock let go; a second signal that comes a while after the first ends it at once, while
// two that come together are one request. A main loop that answers late but runs all the while, as
// on a busy machine, quits and saves its session.
#include "support/HostProcess.h"
#include "support/HostProgram.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

TEST(HostQuitAlwaysEnds, AHostWhoseMainLoopIsHeldEndsOnASignalInASentence)
{
  enum Second { None, AtOnce, TwoSecondsLater };
  const struct {
    const char* what;
    const char* hold;  // how the main loop is held
    Second second;  // a SIGINT after the SIGTERM
    const char* boundMs;  // the bound the main loop has to answer
    const char* why;  // the sentence's reason, before what the run loses
  } cases[] = {
      {"one SIGTERM", "1", None, "2000", "the main loop made no progress for 2 seconds and did not answer the quit"},
      // Two signals at once are one request (a terminal's kill that reaches the host twice): the
      // bound ends it.
      {"a SIGINT at once after the SIGTERM", "1", AtOnce, "2000",
       "the main loop made no progress for 2 seconds and did not answer the quit"},
      // A loop that runs on is ended by the processor time it spends, whatever the wall says.
      {"one SIGTERM to a loop that runs on", "busy", None, "2000",
       "the main loop ran 2 seconds of processor time and did not answer the quit"},
      // A bound far longer than the test waits: only the second signal can end it.
      {"a SIGINT two seconds after the SIGTERM", "1", TwoSecondsLater, "60000",
       "a second signal asked the host to end at once"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "a session of an earlier run");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.path());
    environment.insert(QStringLiteral("TOVRA4K_HOST_TEST_HOLD_LOOP"), QLatin1String(c.hold));
    environment.insert(QStringLiteral("TOVRA4K_HOST_QUIT_BOUND_MS"), QLatin1String(c.boundMs));
    QProcess host;
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(hostProgram(), {QStringLiteral("--session"), file});
    ASSERT_TRUE(host.waitForStarted(30000));
    QByteArray output;
    ASSERT_TRUE(waitForOutput(host, output, "the main loop is held")) << output.toStdString();
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".lock"))) << "the run holds its session";
    // Two signals of one kind may reach the process as one: the second is an interrupt.
    signalRunning(host, SIGTERM);
    if (c.second == AtOnce)
      signalRunning(host, SIGINT);
    if (c.second == TwoSecondsLater) {
      ASSERT_TRUE(waitForOutput(host, output, "quitting on SIGTERM")) << output.toStdString();
      // The gap between the two signals is what is tested: a request of its own.
      ::usleep(2000 * 1000);
      signalRunning(host, SIGINT);
    }
    if (!host.waitForFinished(45000)) {
      host.kill();
      host.waitForFinished(30000);
      FAIL() << "the host did not end";
    }
    output += host.readAll();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), 1) << output.toStdString();
    const QString said =
        QStringLiteral("tovra4k-host: %1, and it ends now: the session of this run is not saved (%2 is "
                       "left as it is) nor is its window size.\n")
            .arg(QLatin1String(c.why), file);
    EXPECT_TRUE(output.endsWith(said.toLocal8Bit())) << output.toStdString();
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock"))) << "the ending process let the lock go";
    EXPECT_EQ(contents(file), QByteArray("a session of an earlier run"));
  }
}

TEST(HostQuitAlwaysEnds, AMainLoopThatAnswersLateButRunsAllTheWhileSavesItsSession)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  // Held in short spells of work until twice the bound after the signal, as on a busy machine.
  HostProcess host({{QStringLiteral("--session"), file},
                    dir.path(),
                    {{QStringLiteral("TOVRA4K_HOST_TEST_HOLD_LOOP"), QStringLiteral("slow")},
                     {QStringLiteral("TOVRA4K_HOST_QUIT_BOUND_MS"), QStringLiteral("2000")}},
                    {},
                    {}});
  ASSERT_TRUE(host.says("the main loop is held")) << host.said();
  host.signal(SIGTERM);
  EXPECT_EQ(host.ended(), 0) << host.said();
  EXPECT_TRUE(host.output().contains(QStringLiteral("the main loop goes on"))) << host.said();
  EXPECT_FALSE(host.output().contains(QStringLiteral("ends now"))) << host.said();
  EXPECT_GT(contents(file).size(), 100) << "the session is saved";
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));
}
