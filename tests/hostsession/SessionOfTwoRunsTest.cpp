// Two runs of the host on one session file never lose either's session: the second learns at start
// that the session is in use (the first holds its lock) and saves beside it; without the lock, a
// run never replaces a file that changed after it loaded it. A killed run leaves no hold behind.
// The state folder of a user without HOME comes from the user database, never the root.
#include "session/THostSessionFile.h"

#include "hostsession/SessionTestSupport.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <pwd.h>

namespace {

// A run of the host on the file: checked at start (the lock taken) or, as a host before locks did,
// only loaded.
struct SessionRun {
  // The check comes before the load, as at the start of the host, so the lock is asked for before
  // the file is read. Without the check, writable stays false and atStart empty, which says
  // nothing about the file itself.
  SessionRun(const QString& file, bool checked) : session(file)
  {
    if (checked)
      writable = session.checkWritable(&atStart);
    loaded = session.load(editor, &loadSaid);
  }
  // Whatever hold the check took lasts as long as this member, so destroying the SessionRun is
  // what ends the run.
  THostSessionFile session;
  bool writable = false;
  bool loaded = false;
  QString atStart;
  QString loadSaid;
};

}  // namespace

// Both passes expect the same files at the end but get there differently. With the lock the second
// run knows at start that it must save beside the file; without it, the save finds that the file
// is no longer the one it loaded.
TEST(HostSessionOfTwoRuns, NeitherRunsSessionIsLostAndAThirdRunKeepsBoth)
{
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "the second run finds the lock" : "runs without the lock");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "GOOD at first");
    // Held by pointer so that each run can be ended at a chosen moment, and not at the end of the
    // block in reverse order.
    auto first = std::make_unique<SessionRun>(file, locked);
    // Loaded before the first run saves, so both start from "GOOD at first". That is the case in
    // which the later save could wipe out the earlier one.
    auto second = std::make_unique<SessionRun>(file, locked);
    EXPECT_TRUE(first->loaded);
    EXPECT_TRUE(second->loaded) << "the second run works on the session too";
    if (locked) {
      EXPECT_TRUE(first->writable) << first->atStart.toStdString();
      EXPECT_FALSE(second->writable);
      EXPECT_EQ(second->atStart.toStdString(),
                (QStringLiteral("The session %1 is in use by another run of the host: this run loads "
                                "it, and its session will be saved beside it as %1.N, the first free name.")
                     .arg(file))
                    .toStdString());
      EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".lock")));
    }
    // The first quits, then the second.
    QString said;
    EXPECT_TRUE(first->session.save("GOOD of the first run", &said));
    // A save that went to its own place leaves the sentence empty.
    EXPECT_EQ(said.toStdString(), "");
    // The first run's hold is gone before the second saves, and the second must still not take the
    // file: it loaded the older content.
    first.reset();
    EXPECT_TRUE(second->session.save("GOOD of the second run", &said));
    // With the lock the reason was told at start and is not repeated. Without it, this is the
    // first the user hears, so the reason is added.
    EXPECT_EQ(said.toStdString(),
              (locked ? QStringLiteral("The session of this run was saved as %1.1; %1 was left as it is.").arg(file)
                      : QStringLiteral("The session of this run was saved as %1.1; %1 was left as it is: %1 was "
                                       "changed after this run loaded it.")
                            .arg(file))
                  .toStdString());
    second.reset();
    EXPECT_EQ(contents(file), QByteArray("GOOD of the first run"));
    EXPECT_EQ(contents(file + QStringLiteral(".1")), QByteArray("GOOD of the second run"));

    // A third run on the file takes it and keeps the first run's session as its backup.
    SessionRun third(file, locked);
    EXPECT_TRUE(third.loaded);
    // Equal to locked because only a checked run sets writable. With the other two gone, the check
    // of the third finds the file free.
    EXPECT_EQ(third.writable, locked) << third.atStart.toStdString();
    EXPECT_TRUE(third.session.save("GOOD of the third run", &said));
    EXPECT_EQ(said.toStdString(), "");
    EXPECT_EQ(contents(file), QByteArray("GOOD of the third run"));
    // The third run loaded "GOOD of the first run", so its save may replace the file and backs up
    // just that. The .1 file is no part of this and stays.
    EXPECT_EQ(contents(THostSessionFile::backupName(file)), QByteArray("GOOD of the first run"));
    EXPECT_EQ(contents(file + QStringLiteral(".1")), QByteArray("GOOD of the second run"));
  }
}

// The hold has to end with the process and not with its clean-up, so the holder is a child that is
// killed outright.
TEST(HostSessionOfTwoRuns, AKilledRunLeavesNoHoldAndAQuitRunNoLockFile)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "GOOD at first");
  int held[2];
  // The pipe keeps the two processes in step: the parent's read waits until the child has finished
  // its check.
  ASSERT_EQ(::pipe(held), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(held[0]);
    // The child never leaves this block. Its object stays alive and holds the session, and the
    // child does not run on into the rest of the test.
    THostSessionFile session(file);
    QString problem;
    const char answer = session.checkWritable(&problem) ? 'y' : 'n';
    (void)::write(held[1], &answer, 1);
    for (;;)
      ::pause();
  }
  ::close(held[1]);
  char answer = 0;
  ASSERT_EQ(::read(held[0], &answer, 1), 1);
  ::close(held[0]);
  EXPECT_EQ(answer, 'y') << "the run in the child holds the session";
  {
    // A live holder in another process turns this run away, to .1. The block ends this object
    // before the child is killed.
    THostSessionFile meanwhile(file);
    QString problem;
    EXPECT_FALSE(meanwhile.checkWritable(&problem));
    EXPECT_EQ(meanwhile.target(), file + QStringLiteral(".1"));
  }
  ::kill(child, SIGKILL);
  // Waiting for the child makes sure that it is gone, and its hold with it, before the next check.
  // The signal alone does not promise that.
  int status = 0;
  ::waitpid(child, &status, 0);
  {
    // Whatever the killed run left beside the session must not count as a hold. This run takes the
    // session and clears up when the block ends.
    THostSessionFile after(file);
    QString problem;
    EXPECT_TRUE(after.checkWritable(&problem)) << problem.toStdString();
    EXPECT_EQ(after.target(), file);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("studio.session")})
      << "a run that is over leaves no lock file";
}

TEST(HostSessionOfTwoRuns, TheLockAndTheWindowSizesBesideAreTheSessionsOwnFiles)
{
  const TWholeFileSave::OwnName own = THostSessionFile::ownNames(QStringLiteral("/a/studio.session"));
  for (const char* name : {"studio.session", "studio.session~", "studio.session.lock", "studio.session.window",
                           "studio.session.3", "studio.session.3.window"})
    EXPECT_TRUE(own(QString::fromLatin1(name))) << name;
  for (const char* name : {"studio.sessions", "studio.session.x", "studio.session.3.lock", "other.session"})
    EXPECT_FALSE(own(QString::fromLatin1(name))) << name;
}

// The state folder may be made below a home that exists, but the home itself may not. The failed
// check and the failed save both have to leave the disk as it was.
TEST(HostStateFolder, IsMadeOnlyInAHomeThatIsThere)
{
  QTemporaryDir dir;
  const QString home = dir.filePath(QStringLiteral("gone"));
  EnvironmentVariable missingHome("HOME", QFile::encodeName(home));
  // An empty value counts as not set, so the path is built from HOME as .local/state/tovra4k.
  EnvironmentVariable noState("XDG_STATE_HOME", QByteArray());
  // A session whose folder is not there goes to the state folder, which is not made.
  const QString file = dir.filePath(QStringLiteral("nowhere/studio.session"));
  THostSessionFile session(file);
  QString problem;
  EXPECT_FALSE(session.checkWritable(&problem));
  EXPECT_EQ(problem.toStdString(),
            QStringLiteral("The session %1 cannot be saved: the folder %2 does not exist, and the state folder "
                           "%3/.local/state/tovra4k takes none either (the home folder %3 does not exist). The work "
                           "of this run will not be kept in a session unless that is mended before the host quits.")
                .arg(file, dir.filePath(QStringLiteral("nowhere")), home)
                .toStdString());
  EXPECT_FALSE(session.save("GOOD run", &problem));
  EXPECT_FALSE(QFileInfo::exists(home)) << "no home made";
  // The folder is still empty: neither "gone" nor "nowhere" was made on the way to the failure.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Three sources in turn: no HOME, a HOME at the root, and a user without any entry. The first two
// give the folder from the user database, the last gives none.
TEST(HostStateFolder, WithoutHomeItComesFromTheUserDatabaseAndNeverFromTheRoot)
{
  EnvironmentVariable noHome("HOME", QByteArray());
  EnvironmentVariable noState("XDG_STATE_HOME", QByteArray());
  const passwd* user = ::getpwuid(::geteuid());
  ASSERT_TRUE(user && user->pw_dir);
  EXPECT_EQ(THostSessionFile::stateFolder(),
            QDir::cleanPath(QFile::decodeName(user->pw_dir)) + QStringLiteral("/.local/state/tovra4k"));
  {
    // Taken as it stands, this would put the state folder at /.local/state/tovra4k, so it has to
    // be treated like an unset HOME.
    EnvironmentVariable rootHome("HOME", "/");
    EXPECT_EQ(THostSessionFile::stateFolder(),
              QDir::cleanPath(QFile::decodeName(user->pw_dir)) + QStringLiteral("/.local/state/tovra4k"))
        << "a home at the root is none";
  }

  // A user the system does not know has no home at all: a session whose folder takes nothing can
  // then be saved nowhere, and says so.
  QTemporaryDir dir;
  // The unknown user has to pass through this folder to reach the locked one.
  openToAll(dir.path());
  const QString locked = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(locked));
  QFile::setPermissions(locked, QFileDevice::Permissions(0x5555));
  const QString file = locked + QStringLiteral("/studio.session");
  const PlainUserAnswer answer = asUser(
      [&] {
        // Three lines: the state folder, what the check says, and what the save says. The first is
        // expected to be empty, so the joined text starts with a line break.
        QStringList said;
        said << THostSessionFile::stateFolder();
        THostSessionFile session(file);
        QString problem;
        said << (session.checkWritable(&problem) ? QStringLiteral("writable") : problem);
        said << (session.save("GOOD run", &problem) ? session.target() : problem);
        return said.join(QLatin1Char('\n'));
      },
      kUnknownUser);
  // Opened again before the skip, so that the folder can be removed on either way out.
  QFile::setPermissions(locked, QFileDevice::Permissions(0x7777));
  if (!answer.ran)
    GTEST_SKIP() << answer.whyNot.toStdString();
  const QStringList expected = {
      QString(),
      QStringLiteral(
          "The session %1 cannot be saved: the folder %2 takes no new file (Permission denied), and there is "
          "no state folder either (the user has no home folder). The work of this run will not be kept in "
          "a session unless that is mended before the host quits.")
          .arg(file, locked),
      QStringLiteral("The session could not be saved: %1 takes no file, and there is no state folder either (the user "
                     "has no home folder).")
          .arg(file),
  };
  EXPECT_EQ(answer.text.toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}
