// The host program leaves the files of its session that the user protected against writing as they
// were, and says which it cannot keep: the built-in device's memory (FILE.device) and the window
// size (FILE.window) in the words of a session it cannot save, the session itself saved beside it as
// FILE.1 (found at start, or at the quit when protected during the run); as root, whom the system
// lets write every file (a file of mode 444), and as a user without root's rights (a file of root's
// that its owner alone may write, which root's runs would write).
#include "session/THostDeviceMemory.h"
#include "window/THostWindowSize.h"

#include "SimulatorMemoryFile.h"
#include "TovraSimulator.h"
#include "support/AsPlainUser.h"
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
#include <unistd.h>

namespace {

mode_t modeOfFile(const QString& path)
{
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void protect(const QString& path)
{
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0) << path.toStdString();
}

// Protects a file of the runs against their user: nobody may write it (mode 444), or, for runs of
// a user without root's rights, it becomes root's own (mode 644), which its owner alone may write.
void protectFrom(const QString& path, bool plainUser)
{
  if (!plainUser) {
    protect(path);
    return;
  }
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, 0), 0) << path.toStdString();
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

// The permissions protectFrom gave the file.
mode_t protectedMode(bool plainUser)
{
  return plainUser ? mode_t(0644) : mode_t(0444);
}

// The runs of the host on a session of the test's, in a state folder of its own, the folders open
// to the user they run as (a user without root's rights when asked).
struct SessionRuns {
  explicit SessionRuns(bool plainUser)
  {
    m_open = QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)) &&
             QFile::setPermissions(state.path(), QFileDevice::Permissions(0x7777));
    options = {{QStringLiteral("--session"), session}, state.path(), {{QStringLiteral("HOME"), state.path()}}, {}, {}};
    if (plainUser)
      options.inChild = [] {
        if (!dropRootsRights(kNobody))
          ::_exit(3);
      };
  }
  bool ready() const { return dir.isValid() && state.isValid() && m_open; }
  // One run to its quit, `meanwhile` done while it runs: what it said.
  QString run(const std::function<void()>& meanwhile = [] {}) const
  {
    HostProcess host(options);
    EXPECT_TRUE(host.running()) << host.said();
    meanwhile();
    host.signal(SIGTERM);
    EXPECT_EQ(host.ended(), 0) << host.said();
    return host.output();
  }

  QTemporaryDir dir;
  QTemporaryDir state;
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  HostProcess::Options options;

private:
  bool m_open = false;
};

}  // namespace

TEST(HostProtectedFiles, AFileOfTheSessionTheUserProtectedIsLeftAsItWasAndSaid)
{
  for (const bool plainUser : {false, true}) {
    if (plainUser && !runningAsRoot())
      continue;  // the run is of a user without root's rights already
    SCOPED_TRACE(plainUser ? "as a user without root's rights" : "as the user of the test");
    const SessionRuns runs(plainUser);
    ASSERT_TRUE(runs.ready());
    const QString& session = runs.session;
    const QString memory = session + QStringLiteral(".device");
    const QString window = session + QStringLiteral(".window");
    runs.run();
    ASSERT_TRUE(QFile::exists(memory));
    ASSERT_TRUE(QFile::exists(window));

    // The device's memory and the window size protected: the session is saved, they are not.
    protectFrom(memory, plainUser);
    protectFrom(window, plainUser);
    const QByteArray memoryBytes = contents(memory);
    const QByteArray windowBytes = contents(window);
    const QString second = runs.run();
    EXPECT_TRUE(
        second.contains(QStringLiteral("tovra4k-host: the built-in device's memory is not kept: its memory file "
                                       "%1 is not writable, and it is left as it is\n")
                            .arg(memory)))
        << second.toStdString();
    EXPECT_TRUE(second.contains(
        QStringLiteral("tovra4k-host: cannot keep the window size in %1: the file is not writable; it is left as it "
                       "is\n")
            .arg(window)))
        << second.toStdString();
    EXPECT_EQ(contents(memory), memoryBytes);
    EXPECT_EQ(contents(window), windowBytes);
    EXPECT_EQ(modeOfFile(memory), protectedMode(plainUser));
    EXPECT_EQ(modeOfFile(window), protectedMode(plainUser));

    // The session itself protected: found at start, its run's session saved beside it as FILE.1,
    // with the device's memory and the window size beside that.
    protectFrom(session, plainUser);
    const QByteArray sessionBytes = contents(session);
    const QString third = runs.run();
    EXPECT_TRUE(third.contains(QStringLiteral("tovra4k-host: The session %1 cannot be saved there: the file is not "
                                              "writable. The session of this run will be saved as %1.1.\n")
                                   .arg(session)))
        << third.toStdString();
    EXPECT_TRUE(third.contains(
        QStringLiteral("tovra4k-host: The session of this run was saved as %1.1; %1 was left as it is.\n")
            .arg(session)))
        << third.toStdString();
    EXPECT_TRUE(third.contains(
        QStringLiteral("tovra4k-host: the built-in device's memory is kept in %1.1.device\n").arg(session)))
        << third.toStdString();
    EXPECT_EQ(contents(session), sessionBytes);
    EXPECT_EQ(modeOfFile(session), protectedMode(plainUser));
    EXPECT_EQ(contents(memory), memoryBytes);
    EXPECT_EQ(contents(window), windowBytes);
    EXPECT_TRUE(QFile::exists(session + QStringLiteral(".1")));
  }
}

// A session the user protects while the run goes on is found so at the quit: the run's session is
// saved beside it, and the file keeps its bytes.
TEST(HostProtectedFiles, ASessionProtectedDuringTheRunIsLeftAsItIsAtTheQuit)
{
  for (const bool plainUser : {false, true}) {
    if (plainUser && !runningAsRoot())
      continue;
    SCOPED_TRACE(plainUser ? "as a user without root's rights" : "as the user of the test");
    const SessionRuns runs(plainUser);
    ASSERT_TRUE(runs.ready());
    const QString& session = runs.session;
    runs.run();
    const QByteArray sessionBytes = contents(session);
    ASSERT_FALSE(sessionBytes.isEmpty());
    const QString said = runs.run([&] { protectFrom(session, plainUser); });
    EXPECT_TRUE(said.contains(QStringLiteral("tovra4k-host: The session of this run was saved as %1.1; %1 was left as "
                                             "it is: %1 is not writable.\n")
                                  .arg(session)))
        << said.toStdString();
    EXPECT_EQ(contents(session), sessionBytes);
    EXPECT_EQ(modeOfFile(session), protectedMode(plainUser));
  }
}

// A link at the name of the window size or of the device's memory is replaced by the save, never
// written through: what it leads to is not judged, and stays as it was, protected or not.
TEST(HostProtectedFiles, ALinkAtTheNameOfAFileBesideTheSessionIsReplacedWhateverItLeadsTo)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  const QString usersFile = dir.filePath(QStringLiteral("notes.txt"));
  put(usersFile, "the user's protected notes");
  protect(usersFile);
  const QString window = THostWindowSize::fileFor(session);
  const QString memory = THostDeviceMemory::fileFor(session);
  ASSERT_TRUE(QFile::link(usersFile, window));
  ASSERT_TRUE(QFile::link(usersFile, memory));
  QString error;
  QString cleared;
  EXPECT_TRUE(THostWindowSize::save(session, QSize(800, 600), &error, &cleared)) << error.toStdString();
  THostDeviceMemory device(session);
  QString said;
  device.read(true, &said);
  EXPECT_TRUE(device.save(SimulatorMemoryFile::encode(TovraSimulator().memory()), session, &said, &cleared))
      << said.toStdString();
  EXPECT_FALSE(QFileInfo(window).isSymLink());
  EXPECT_FALSE(QFileInfo(memory).isSymLink());
  EXPECT_EQ(contents(usersFile), QByteArray("the user's protected notes"));
}
