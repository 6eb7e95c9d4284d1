// The host program checks at start what it needs from the system before the toolkit could abort
// or wait for ever: under a hard limit of open files or of processes too low for a run, and with a display that
// does not answer, it ends at once with 1 and its own sentence, takes no lock and writes nothing;
// a soft limit below the hard one it raises and runs. A command line that names no session file
// is refused like any other bad one.
#include "hostsession/SessionTestSupport.h"

#include "start/HostNeeds.h"

#include "support/AsPlainUser.h"
#include "support/BundleCopy.h"
#include "support/HostProgram.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Ended {
  bool normalExit = false;  // neither a signal nor a core dump ended it
  int code = -1;
  QString output;
};

// Runs the host to its end (it must end by itself); the modifier is run in the child before the
// host starts (limits set, another user become).
// With shellLimits, the host is started by a shell that sets them first (as a user's `ulimit` does)
// and then starts it ("$0" "$@"), by itself unless they say how.
Ended runToEnd(
    const QStringList& arguments, const QProcessEnvironment& environment, const std::function<void()>& inChild = [] {},
    const QString& shellLimits = QString())
{
  QProcess host;
  host.setProcessEnvironment(environment);
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.setChildProcessModifier(inChild);
  if (shellLimits.isEmpty())
    host.start(hostProgram(), arguments);
  else
    host.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"),
                                                      shellLimits.contains(QStringLiteral("exec"))
                                                          ? shellLimits
                                                          : shellLimits + QStringLiteral(" && exec \"$0\" \"$@\""),
                                                      hostProgram()} +
                                              arguments);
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

// Whether the output is the sentence, where # in it stands for a number and * for any words.
bool saysWithNumbers(const QString& output, const QString& sentence)
{
  QString pattern = QRegularExpression::escape(sentence);
  pattern.replace(QStringLiteral("\\#"), QStringLiteral("[0-9]+")).replace(QStringLiteral("\\*"), QStringLiteral(".*"));
  return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                            QRegularExpression::DotMatchesEverythingOption)
      .match(output)
      .hasMatch();
}

QStringList filesIn(const QString& folder)
{
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A user of the test's own while it lives, whom no other program runs as: a limit of the user's
// processes then counts only what the test starts. Other tests run the host and their bodies as
// nobody at the same moment, and so may another checkout's tests on the same machine: each takes
// the first user of a range the system's user database does not know whose lock file (in /tmp,
// held with flock, let go when the process ends however it ends) no other program holds.
class OwnUser {
public:
  OwnUser()
  {
    for (uid_t user = kFirst; user < kFirst + kUsers && m_lock < 0; ++user) {
      const QByteArray path = QFile::encodeName(QStringLiteral("/tmp/tovra4k-test-user-%1.lock").arg(user));
      const int lock = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (lock < 0)
        continue;
      if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
        m_lock = lock;
        m_user = user;
      } else {
        ::close(lock);
      }
    }
  }
  ~OwnUser()
  {
    if (m_lock >= 0)
      ::close(m_lock);
  }
  OwnUser(const OwnUser&) = delete;
  OwnUser& operator=(const OwnUser&) = delete;
  bool held() const { return m_lock >= 0; }
  uid_t id() const { return m_user; }

private:
  static constexpr uid_t kFirst = 54400;
  static constexpr uid_t kUsers = 64;
  int m_lock = -1;
  uid_t m_user = 0;
};

// In the child: becomes the user (its group of the same number, no other groups), or ends the
// child with 3.
void become(uid_t user)
{
  if (!dropRootsRights(user))
    ::_exit(3);
}

}  // namespace

TEST(HostStartChecks, ALimitTooLowForARunEndsItAtOnceInASentence)
{
  using namespace HostNeeds;
  const QString filesSentence = QStringLiteral(
      "tovra4k-host: The host needs to open %1 files (a run takes up to %2) and may open only # more: its limit of "
      "open files is %3 and # are open already*. Close those, or raise the limit (as root, ulimit -Hn #, or a nofile "
      "line in /etc/security/limits.conf), and start the host again.\n");
  const QString stackSentence =
      QStringLiteral(
          "tovra4k-host: The host needs a stack of %1 KB (a run takes up to %2 KB) and this run's limit of "
          "the stack is %3 KB: raise it (ulimit -s 8192, the usual size; as root, ulimit -Hs or a stack line "
          "in /etc/security/limits.conf where the hard limit is lower) and start the host again.\n")
          .arg(stackKiB())
          .arg(kStackTakenKiB);
  const OwnUser user;
  ASSERT_TRUE(user.held()) << "no free user of the test's own";
  const uid_t limited = user.id();
  const struct {
    const char* what;
    std::function<void()> inChild;
    QString said;  // # stands for a number, * for any words
    QString shellLimits;  // set by the shell that starts the host
  } cases[] = {
      {"a hard limit of open files",
       [] { limitTo(RLIMIT_NOFILE, 23); },
       filesSentence.arg(fileHandles()).arg(kFileHandlesTaken).arg(23),
       {}},
      // The limit is high enough, but the program that started the host handed it 50 files.
      {"50 open files handed over under a limit of 64",
       [] {
         for (int i = 0; i < 50; ++i)
           (void)::dup(STDIN_FILENO);
         limitTo(RLIMIT_NOFILE, 64);
       },
       filesSentence.arg(fileHandles()).arg(kFileHandlesTaken).arg(64),
       {}},
      // The limit of processes binds no one as root: the run is a plain user's, of the test's own
      // (another program of the user would hold a part of the 12).
      {"processes and threads",
       [limited] {
         limitTo(RLIMIT_NPROC, 12);
         if (::geteuid() == 0)
           become(limited);
       },
       QStringLiteral("tovra4k-host: The host needs to start %1 threads (a run takes up to %2) and could start only # "
                      "more: this user may have 12 processes and threads in all, and its other programs hold the "
                      "rest. End some of them, or raise the limit (as root, ulimit -Hu, or an nproc line in "
                      "/etc/security/limits.conf), and start the host again.\n")
           .arg(threads())
           .arg(kThreadsTaken),
       {}},
      // Of 16 KB the system's loader of shared libraries, before any code of the host runs, takes
      // nearly all with the sanitizer's libraries; the environment, on the same stack, and where the
      // stack lands decide whether it fits: the run has only the environment it needs and is placed
      // without address randomisation (the limit set by the last program before it, so that no
      // other program starts under it), as the loader of the optimised build needs neither.
      {"a stack of 16 KB", [] {}, stackSentence.arg(16),
       QStringLiteral("exec env -i XDG_STATE_HOME=\"$XDG_STATE_HOME\" QT_QPA_PLATFORM=offscreen setarch -R /bin/sh -c "
                      "'ulimit -s 16 && exec \"$0\" \"$@\"' \"$0\" \"$@\"")},
      {"a stack of 64 KB", [] {}, stackSentence.arg(64), QStringLiteral("ulimit -s 64")},
      // As a user's `ulimit -t` sets it: the soft and the hard limit at once.
      {"a CPU-time limit of 3 seconds", [] {},
       QStringLiteral("tovra4k-host: The host needs %1 seconds of processor time before a limit of it and as many "
                      "more for its quit (a run's start and quit take up to %2 seconds), and this run's limit of it "
                      "is 3 seconds: raise it (ulimit -t unlimited; as root, ulimit -Ht or a cpu line in "
                      "/etc/security/limits.conf where the hard limit is lower) and start the host again.\n")
           .arg(cpuSeconds())
           .arg(kCpuSecondsTaken),
       QStringLiteral("ulimit -t 3")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    openToAll(dir.path());
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "a session of an earlier run");
    openToAll(file);
    const Ended ended =
        runToEnd({QStringLiteral("--session"), file}, environmentOf(dir.path()), c.inChild, c.shellLimits);
    EXPECT_TRUE(ended.normalExit) << "no abort, no core dump: " << ended.output.toStdString();
    EXPECT_EQ(ended.code, 1) << ended.output.toStdString();
    EXPECT_TRUE(saysWithNumbers(ended.output, c.said)) << ended.output.toStdString();
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("studio.session")}) << "no lock taken, nothing written";
    EXPECT_EQ(contents(file), QByteArray("a session of an earlier run"));
  }
}

TEST(HostStartChecks, ThreadsTheUsersOtherProgramsHoldAreNotTheRuns)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "another user's processes need root to be made";
  // A user of the test's own, whose other programs hold all but a few of the threads its limit
  // lets it have: the hard limit is above the threads a run needs, the threads left are not.
  const OwnUser user;
  ASSERT_TRUE(user.held()) << "no free user of the test's own";
  const uid_t holding = user.id();
  constexpr int kLimit = 45;
  constexpr int kHeld = 35;
  QProcess holder;
  holder.setChildProcessModifier([holding] {
    ::setpgid(0, 0);
    become(holding);
  });
  // Each reader holds a process of the user until the test closes their input.
  holder.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral("exec 3<&0; i=0; while [ $i -lt %1 ]; do cat <&3 >/dev/null & "
                                                     "i=$((i+1)); done; echo held; wait")
                                          .arg(kHeld)});
  ASSERT_TRUE(holder.waitForStarted(30000));
  QByteArray heldOutput;
  ASSERT_TRUE(waitForOutput(holder, heldOutput, "held")) << heldOutput.toStdString();
  QTemporaryDir dir;
  openToAll(dir.path());
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "a session of an earlier run");
  openToAll(file);
  const Ended ended = runToEnd({QStringLiteral("--session"), file}, environmentOf(dir.path()), [holding] {
    limitTo(RLIMIT_NPROC, kLimit);
    become(holding);
  });
  holder.closeWriteChannel();
  if (!holder.waitForFinished(60000))
    signalRunning(holder, SIGKILL, true);
  EXPECT_TRUE(ended.normalExit) << "no freeze, no abort: " << ended.output.toStdString();
  EXPECT_EQ(ended.code, 1) << ended.output.toStdString();
  EXPECT_TRUE(saysWithNumbers(
      ended.output, QStringLiteral("tovra4k-host: The host needs to start %1 threads (a run takes up to %2) and could "
                                   "start only # more: this user may have %3 processes and threads in all, and its "
                                   "other programs hold the rest. End some of them, or raise the limit (as root, "
                                   "ulimit -Hu, or an nproc line in /etc/security/limits.conf), and start the host "
                                   "again.\n")
                        .arg(HostNeeds::threads())
                        .arg(HostNeeds::kThreadsTaken)
                        .arg(kLimit)))
      << ended.output.toStdString();
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("studio.session")}) << "no lock taken, nothing written";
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
      // Numbers past the device's are in the right form: the sentence says what the device lacks.
      {{QStringLiteral("--sim-value"), QStringLiteral("1000,0,0=5")},
       "tovra4k-host: --sim-value 1000,0,0=5: the device has no element 1000\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,256,0=1")},
       "tovra4k-host: --sim-value 87,256,0=1: element 87 of the device has no parameter 256\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,256=1")},
       "tovra4k-host: --sim-value 87,49,256=1: element 87 of the device has only channels 0 to 3\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,200,0=1")},
       "tovra4k-host: --sim-value 87,200,0=1: element 87 of the device has no parameter 200\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,4=1")},
       "tovra4k-host: --sim-value 87,49,4=1: element 87 of the device has only channels 0 to 3\n"},
      // Element 91 has parameters but no channels: no channel of it can be given a value.
      {{QStringLiteral("--sim-value"), QStringLiteral("91,1,1=300")},
       "tovra4k-host: --sim-value 91,1,1=300: element 91 has no channels\n"},
      {{QStringLiteral("--sim-value"), QStringLiteral("91,1,0=300")},
       "tovra4k-host: --sim-value 91,1,0=300: element 91 has no channels\n"},
      // The "=" form of the simulator's options is read as the others' is.
      {{QStringLiteral("--sim-value=87,49,4=1")},
       "tovra4k-host: --sim-value 87,49,4=1: element 87 of the device has only channels 0 to 3\n"},
      {{QStringLiteral("--sim-faults=drop=2")},
       "tovra4k-host: --sim-faults: The rate of \"drop\" must be a number from 0 to 1, not \"2\".\n"},
      // Which of two sessions was meant is not for the host to guess.
      {{QStringLiteral("--session"), QStringLiteral("first.session"), QStringLiteral("--session=second.session")},
       "tovra4k-host: --session is given twice (first.session and second.session): name one\n"},
      // Nor which of two faulty cables.
      {{QStringLiteral("--sim-faults"), QStringLiteral("drop=0.1"), QStringLiteral("--sim-faults=drop=0.2")},
       "tovra4k-host: --sim-faults is given twice (drop=0.1 and drop=0.2): name one\n"},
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

TEST(HostStartChecks, ADisplayThatTakesTheConnectionAndNeverAnswersEndsTheStartInASentence)
{
  // A listener on a display's port that takes every connection and says nothing.
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  int display = -1;
  for (int n = 50; n < 100 && display < 0; ++n) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(6000 + n));
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
      display = n;
  }
  ASSERT_GE(display, 0) << "no free display port";
  ASSERT_EQ(::listen(listener, 16), 0);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "a session of an earlier run");
  QProcessEnvironment environment = environmentOf(dir.path());
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  const QString name = QStringLiteral("127.0.0.1:%1").arg(display);
  environment.insert(QStringLiteral("DISPLAY"), name);
  const Ended ended = runToEnd({QStringLiteral("--session"), file}, environment);
  ::close(listener);
  EXPECT_TRUE(ended.normalExit) << ended.output.toStdString();
  EXPECT_EQ(ended.code, 1) << ended.output.toStdString();
  EXPECT_EQ(ended.output.toStdString(),
            QStringLiteral("tovra4k-host: The display %1 does not answer: it took the connection and said nothing "
                           "within %2 seconds. Start the host on a running display, or without DISPLAY to draw its "
                           "windows off screen.\n")
                .arg(name)
                .arg(HostNeeds::kAnswerBoundMs / 1000)
                .toStdString());
  EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("studio.session")}) << "no lock taken, nothing written";
}

TEST(HostStartChecks, ABundleWhoseModuleIsANamedPipeEndsTheStartInASentence)
{
  // The build's bundle, its module a named pipe with no writer (a load would wait on it for ever).
  QTemporaryDir dir;
  const BundleCopy copy(dir.path(), QStringLiteral("piped.bundle"));
  ASSERT_TRUE(copy.made());
  const QString& bundle = copy.bundle;
  const QString& module = copy.module;
  ASSERT_EQ(::mkfifo(QFile::encodeName(module).constData(), 0644), 0);
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "a session of an earlier run");
  const Ended ended =
      runToEnd({QStringLiteral("--session"), file, QStringLiteral("--bundle"), bundle}, environmentOf(dir.path()));
  EXPECT_TRUE(ended.normalExit) << ended.output.toStdString();
  EXPECT_EQ(ended.code, 1) << ended.output.toStdString();
  EXPECT_EQ(ended.output.toStdString(),
            QStringLiteral("tovra4k-host: The plug-in's module %1 is a named pipe, not a file: the load would wait on "
                           "it or fail. Put the built module there (or name another bundle with --bundle) and start "
                           "the host again.\n")
                .arg(module)
                .toStdString());
  EXPECT_EQ(filesIn(dir.path()), (QStringList{QStringLiteral("piped.bundle"), QStringLiteral("studio.session")}))
      << "no lock taken, nothing written";
}

TEST(HostStartChecks, AModuleCutShortInsideItsLoadedPartEndsTheStartInASentence)
{
  // A copy of the build's bundle whose module lost its end (a copy that did not get through).
  QTemporaryDir dir;
  const BundleCopy copy(dir.path(), QStringLiteral("cut.bundle"));
  ASSERT_TRUE(copy.made());
  const QString& bundle = copy.bundle;
  const QString& module = copy.module;
  ASSERT_TRUE(QFile::copy(copy.builtModule, module));
  constexpr qint64 kCut = 1 << 20;
  ASSERT_TRUE(QFile::resize(module, kCut));
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "a session of an earlier run");
  const Ended ended =
      runToEnd({QStringLiteral("--session"), file, QStringLiteral("--bundle"), bundle}, environmentOf(dir.path()));
  EXPECT_TRUE(ended.normalExit) << "no SIGBUS, no core dump: " << ended.output.toStdString();
  EXPECT_EQ(ended.code, 1) << ended.output.toStdString();
  EXPECT_TRUE(saysWithNumbers(
      ended.output, QStringLiteral("tovra4k-host: The plug-in's module %1 is cut short: it has %2 bytes and the part "
                                   "the system loads runs to #, and a load would crash the host. Build or copy the "
                                   "module again (a copy still under way may not be through yet) and start the host "
                                   "again.\n")
                        .arg(module)
                        .arg(kCut)))
      << ended.output.toStdString();
  EXPECT_EQ(filesIn(dir.path()), (QStringList{QStringLiteral("cut.bundle"), QStringLiteral("studio.session")}))
      << "no lock taken, nothing written";
}

TEST(HostStartChecks, ACpuTimeLimitThatLeavesTheRunEnoughIsMetWithAQuitBeforeTheHardLimit)
{
  // As a user's `ulimit -t 600` sets it, the soft limit with the hard one: the run goes on, its soft
  // limit brought forward so that the SIGXCPU that quits it comes before the hard limit's end.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  QProcess host;
  host.setProcessEnvironment(environmentOf(dir.path()));
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ulimit -t 600 && exec \"$0\" \"$@\""),
                                         hostProgram(), QStringLiteral("--session"), file});
  ASSERT_TRUE(host.waitForStarted(30000));
  QByteArray output;
  ASSERT_TRUE(waitForOutput(host, output, "main loop running")) << output.toStdString();
  QFile limits(QStringLiteral("/proc/%1/limits").arg(host.processId()));
  ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
  const QByteArray table = limits.readAll();
  EXPECT_TRUE(QString::fromLatin1(table).contains(
      QRegularExpression(QStringLiteral("Max cpu time +%1 +600 +seconds").arg(600 - HostNeeds::cpuSeconds()))))
      << table.toStdString();
  // The system's SIGXCPU at that limit quits the run and keeps its session.
  signalRunning(host, SIGXCPU);
  ASSERT_TRUE(host.waitForFinished(60000));
  output += host.readAll();
  EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("quitting on SIGXCPU")) << output.toStdString();
  EXPECT_GT(contents(file).size(), 100) << "the run kept its session";
}
