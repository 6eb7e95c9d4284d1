// The host program checks at start what it needs from the system before the toolkit could abort
// or wait for ever: under a hard limit of open files or of processes too low for a run, and with a display that
// does not answer, it ends at once with 1 and its own sentence, takes no lock and writes nothing;
// a soft limit below the hard one it raises and runs. A command line that names no session file
// is refused like any other bad one.
#include "hostsession/SessionTestSupport.h"

#include "support/HostProgram.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Ended {
  bool normalExit = false;  // neither a signal nor a core dump ended it
  int code = -1;
  QString output;
};

// Runs the host to its end (it must end by itself); the modifier is run in the child before the
// host starts (limits set, another user become).
Ended runToEnd(
    const QStringList& arguments, const QProcessEnvironment& environment, const std::function<void()>& inChild = [] {})
{
  QProcess host;
  host.setProcessEnvironment(environment);
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.setChildProcessModifier(inChild);
  host.start(hostProgram(), arguments);
  Ended ended;
  if (!host.waitForStarted(30000) || !host.waitForFinished(120000)) {
    host.kill();
    host.waitForFinished(30000);
    ended.output = QStringLiteral("(the host did not end by itself) ") + QString::fromLocal8Bit(host.readAll());
    return ended;
  }
  ended.normalExit = host.exitStatus() == QProcess::NormalExit;
  ended.code = host.exitCode();
  ended.output = QString::fromLocal8Bit(host.readAll());
  return ended;
}

// Sets both limits of the resource (in the child: no allocation, no output).
void limitTo(int resource, rlim_t most)
{
  const rlimit limit{most, most};
  ::setrlimit(resource, &limit);
}

QProcessEnvironment environmentOf(const QString& stateHome)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
  return environment;
}

QStringList filesIn(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(HostStartChecks, AHardLimitTooLowForARunEndsItAtOnceInASentence)
{
  const struct {
    const char* what;
    std::function<void()> inChild;
    const char* said;
  } cases[] = {
      {"open files", [] { limitTo(RLIMIT_NOFILE, 23); },
       "tovra4k-host: The host needs 64 open files and this user may have only 23 (the hard limit of open files): "
       "raise it (as root, ulimit -Hn 64, or a nofile line in /etc/security/limits.conf) and start the host again.\n"},
      // The limit of processes binds no one as root: the run is a plain user's.
      {"processes and threads",
       [] {
         limitTo(RLIMIT_NPROC, 12);
         if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
           ::_exit(3);
       },
       "tovra4k-host: The host needs 40 threads and this user may have only 12 processes and threads in all (the hard "
       "limit of processes): raise it (as root, ulimit -Hu with more than 40, or an nproc line in "
       "/etc/security/limits.conf) and start the host again.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    openToAll(dir.path());
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "a session of an earlier run");
    openToAll(file);
    const Ended ended = runToEnd({QStringLiteral("--session"), file}, environmentOf(dir.path()), c.inChild);
    EXPECT_TRUE(ended.normalExit) << "no abort, no core dump: " << ended.output.toStdString();
    EXPECT_EQ(ended.code, 1) << ended.output.toStdString();
    EXPECT_EQ(ended.output.toStdString(), c.said);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("studio.session")}) << "no lock taken, nothing written";
    EXPECT_EQ(contents(file), QByteArray("a session of an earlier run"));
  }
}

TEST(HostStartChecks, ASoftLimitOfOpenFilesIsRaisedToTheHardOneAndTheRunGoesOn)
{
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 64)
    GTEST_SKIP() << "this test's own hard limit is too low for a run";
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  QProcess host;
  host.setProcessEnvironment(environmentOf(dir.path()));
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.setChildProcessModifier([] {
    rlimit soft{};
    ::getrlimit(RLIMIT_NOFILE, &soft);
    soft.rlim_cur = 8;
    ::setrlimit(RLIMIT_NOFILE, &soft);
  });
  host.start(hostProgram(), {QStringLiteral("--session"), file});
  ASSERT_TRUE(host.waitForStarted(30000));
  QByteArray output;
  ASSERT_TRUE(waitForOutput(host, output, "main loop running")) << output.toStdString();
  host.terminate();
  ASSERT_TRUE(host.waitForFinished(60000));
  output += host.readAll();
  EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
  EXPECT_GT(contents(file).size(), 100) << "the run kept its session";
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));
}

TEST(HostStartChecks, ADisplayThatDoesNotAnswerEndsTheRunAtOnceInASentence)
{
  const struct {
    const char* what;
    const char* display;  // null: none named
    const char* platform;  // null: the toolkit chooses
    const char* said;
  } cases[] = {
      {"a display with no server", ":987", nullptr,
       "tovra4k-host: The display :987 cannot be opened: no display server answers there, or it does not let this "
       "user in. Start the host on a running display, or without DISPLAY to draw its windows off screen.\n"},
      {"the xcb platform and no display", nullptr, "xcb",
       "tovra4k-host: The toolkit is to draw on a display (QT_QPA_PLATFORM=xcb) and DISPLAY names none: start the "
       "host on a display, or without QT_QPA_PLATFORM to draw its windows off screen.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "a session of an earlier run");
    QProcessEnvironment environment = environmentOf(dir.path());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (c.display)
      environment.insert(QStringLiteral("DISPLAY"), QLatin1String(c.display));
    if (c.platform)
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.platform));
    const Ended ended = runToEnd({QStringLiteral("--session"), file}, environment);
    EXPECT_TRUE(ended.normalExit) << "no abort, no core dump: " << ended.output.toStdString();
    EXPECT_EQ(ended.code, 1) << ended.output.toStdString();
    EXPECT_EQ(ended.output.toStdString(), c.said);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("studio.session")}) << "no lock left, nothing written";
  }
}

TEST(HostStartChecks, ACommandLineThatNamesNoSessionOrAValueTheDeviceCannotHoldIsRefused)
{
  const struct {
    QStringList arguments;
    const char* said;
  } cases[] = {
      {{QStringLiteral("--session=")}, "tovra4k-host: --session needs a value\n"},
      {{QStringLiteral("--session"), QString()}, "tovra4k-host: --session needs a value\n"},
      {{QStringLiteral("--session")}, "tovra4k-host: --session needs a value\n"},
      {{QStringLiteral("--bundle=")}, "tovra4k-host: --bundle needs a value\n"},
      // The effect type of unit 0 takes 0 to 85; the unit has four channels.
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,0=-5")},
       "tovra4k-host: --sim-value 87,49,0=-5: parameter 49 of element 87 takes 0 to 85\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,0=99999")},
       "tovra4k-host: --sim-value 87,49,0=99999: parameter 49 of element 87 takes 0 to 85\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,0=2147483647")},
       "tovra4k-host: --sim-value 87,49,0=2147483647: parameter 49 of element 87 takes 0 to 85\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("999,0,0=5")},
       "tovra4k-host: --sim-value 999,0,0=5: the device has no element 999\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,200,0=1")},
       "tovra4k-host: --sim-value 87,200,0=1: element 87 of the device has no parameter 200\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,4=1")},
       "tovra4k-host: --sim-value 87,49,4=1: element 87 of the device has only channels 0 to 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    QTemporaryDir dir;
    const Ended ended = runToEnd(c.arguments, environmentOf(dir.path()));
    EXPECT_TRUE(ended.normalExit) << ended.output.toStdString();
    EXPECT_EQ(ended.code, 2) << ended.output.toStdString();
    EXPECT_EQ(ended.output.toStdString(), c.said);
    EXPECT_EQ(filesIn(dir.path()), QStringList()) << "nothing written";
  }
}
