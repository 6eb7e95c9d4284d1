// The host's session file: a file that cannot be read or that the plug-in refuses is kept byte for
// byte and the run's session goes beside it; saves are whole and keep the previous good session;
// a session that cannot be saved where it is to go is found at start; the notices reach a window.
#include "session/HostResultTexts.h"
#include "session/THostNotices.h"
#include "session/THostSessionFile.h"

#include "hostsession/SessionTestSupport.h"

#include "support/KilledSave.h"
#include "support/SpecialFiles.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

// Runs THostSessionFile as the host does over one run: an optional checkWritable at start, a load
// that hands the bytes to an editor callback, and a save at the end. Each step may move target()
// away from the file that was asked for, so the tests compare the returned sentence, target() and
// the bytes on disk together. The contents that are to load start with GOOD, and a new object on
// the same path stands for a new run. Results from runs under another user come back as text and
// are compared outside. The last two tests cover the notices' queue of boxes and the wording of
// result codes.
TEST(HostSessionFile, AFileThatCannotBeLoadedIsKeptAndTheSessionGoesBesideIt)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  // One byte over the limit, the smallest size that must be turned away.
  QByteArray large(int(THostSessionFile::kMaxBytes + 1), 'G');
  const struct {
    const char* what;
    QByteArray bytes;
    const char* why;
    // clang-format off
  } cases[] = {
      {"garbage", QByteArray::fromHex("00000100ffff17c3"), "the editor cannot read it; it is damaged, cut short or of another version"},
      {"refused", QByteArray("these are no session bytes"), "the editor cannot read it"},
      {"empty", QByteArray(), "it is empty"},
      {"too large", large, "it is larger than 16777220 bytes"},
  };
  // clang-format on
  for (const auto& c : cases) {
    // removeRecursively takes the folder itself away too, so it is made again. Without the
    // clearing, the .2 saved by one case would push the next case's free name to .3.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    put(file, c.bytes);
    // With .1 taken, the first free name is .2, which shows that the search steps past a name in
    // use and does not write over it.
    put(file + QStringLiteral(".1"), "an earlier run's");
    THostSessionFile session(file);
    QString problem;
    EXPECT_FALSE(session.load(editor, &problem)) << c.what;
    EXPECT_TRUE(session.refused()) << c.what;
    // The new target is settled by the failed load and not by the save, since the sentence load
    // gives back already names it.
    EXPECT_EQ(session.target(), file + QStringLiteral(".2")) << c.what << ": the first free name";
    EXPECT_TRUE(problem.contains(QLatin1String(c.why))) << c.what << ": " << problem.toStdString();
    EXPECT_TRUE(problem.startsWith(QStringLiteral("The session %1 could not be loaded: ").arg(file))) << c.what;
    EXPECT_TRUE(problem.endsWith(
        QStringLiteral("It is kept as it is, and the session of this run will be saved as %1.").arg(session.target())))
        << c.what;
    // At quit the run's session goes beside it; the file and the earlier one stay as they were.
    EXPECT_TRUE(session.save("GOOD run", &problem)) << c.what;
    // The bytes are compared even for the empty and the too large file, as a refusal must neither
    // fill, cut nor rename what was there.
    EXPECT_EQ(contents(file), c.bytes) << c.what;
    EXPECT_EQ(contents(file + QStringLiteral(".1")), QByteArray("an earlier run's")) << c.what;
    EXPECT_EQ(contents(file + QStringLiteral(".2")), QByteArray("GOOD run")) << c.what;
    // A backup is made when a save replaces the file. Here nothing was replaced, so none may
    // exist.
    EXPECT_FALSE(QFile::exists(THostSessionFile::backupName(file))) << c.what;
  }
}

// Root can read a file whatever its mode, so the load and the save run as a plain user. The lambda
// gives back one text with a line for each of the two steps, and the checks are made on that text
// here.
TEST(HostSessionFile, AnUnreadableFileIsKept)
{
  // A file its owner alone may write: a user without root's rights cannot read it.
  QTemporaryDir dir;
  // The plain user has to enter this folder and make the .1 file in it.
  openToAll(dir.path());
  const QString file = dir.filePath(QStringLiteral("locked.session"));
  put(file, "GOOD but locked");
  QFile::setPermissions(file, QFileDevice::WriteOwner);
  const PlainUserAnswer answer = asPlainUser([&] {
    THostSessionFile session(file);
    QString problem;
    QStringList said;
    // A step that goes well gives a fixed word or the target, and one that fails gives its
    // sentence, so a wrong outcome can be read in the failed comparison.
    said << (session.load(editor, &problem) ? QStringLiteral("loaded") : problem);
    said << (session.save("GOOD run", &problem) ? session.target() : problem);
    return said.join(QLatin1Char('\n'));
  });
  // Where the test cannot act as another user there is no answer to check, so it is skipped and
  // does not count as failed.
  if (!answer.ran)
    GTEST_SKIP() << answer.whyNot.toStdString();
  const QStringList said = answer.text.split(QLatin1Char('\n'));
  // This has to stop the test, because both lines are indexed next. A sentence with a line break
  // in it would also show up here as a wrong count.
  ASSERT_EQ(said.size(), 2) << answer.text.toStdString();
  EXPECT_TRUE(said[0].contains(QStringLiteral("it cannot be read"))) << said[0].toStdString();
  EXPECT_EQ(said[1], file + QStringLiteral(".1")) << "the session of the run goes beside it";
  // The read right comes back first, or contents() could not read the file when the test itself
  // runs without root's rights.
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(contents(file), QByteArray("GOOD but locked"));
  EXPECT_EQ(contents(file + QStringLiteral(".1")), QByteArray("GOOD run"));
}

// Three cases of what a save finds at its target: no file, the file that this run loaded, and a
// file that this run never loaded. Only the second is replaced, and only then is a backup made.
TEST(HostSessionFile, AGoodSessionIsReplacedWholeAfterItsBackup)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  // No file yet: nothing to load, and the first save makes it.
  THostSessionFile first(file);
  QString problem;
  // A missing file is no failure: load returns true, and the target stays the file itself.
  EXPECT_TRUE(first.load(editor, &problem));
  EXPECT_TRUE(first.save("GOOD one", &problem));
  EXPECT_EQ(contents(file), QByteArray("GOOD one"));
  EXPECT_FALSE(QFile::exists(THostSessionFile::backupName(file)));

  THostSessionFile second(file);
  EXPECT_TRUE(second.load(editor, &problem));
  EXPECT_TRUE(second.save("GOOD two", &problem));
  EXPECT_EQ(contents(file), QByteArray("GOOD two"));
  // The backup holds what the file held just before this save, so one step back is possible after
  // each replacement.
  EXPECT_EQ(contents(THostSessionFile::backupName(file)), QByteArray("GOOD one"));
  // Hidden files are listed too, so a temporary file with a leading dot would be found as well.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("studio.session"), QStringLiteral("studio.session~")}))
      << "no temporary file is left";

  // A file that came there during a run that loaded none is not written over.
  const QString late = dir.filePath(QStringLiteral("late.session"));
  THostSessionFile third(late);
  // The load has to come before the file is put there: the object then knows that it found
  // nothing, and a file at save time must be someone else's.
  EXPECT_TRUE(third.load(editor, &problem));
  put(late, "written by another program");
  EXPECT_TRUE(third.save("GOOD three", &problem));
  EXPECT_EQ(contents(late), QByteArray("written by another program"));
  EXPECT_EQ(contents(late + QStringLiteral(".1")), QByteArray("GOOD three"));
}

// A save clears the temporary file of a killed one, but must not take a file for such a leftover
// by the shape of its name alone. Both .window and .before have to survive with their bytes.
TEST(HostSessionFile, ASaveClearsWhatAKilledSaveLeftAndKeepsTheSessionsOwnFiles)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "GOOD old");
  // Its window size, and a file of the user's, each of a name of the shape earlier versions gave a
  // temporary file ("window" and "before" are six letters).
  put(file + QStringLiteral(".window"), "1200 800\n");
  put(file + QStringLiteral(".before"), "GOOD the user's copy");
  // The save runs in a child process so that it can be killed partway, which gives it no chance to
  // remove its temporary file.
  SaveInChild killed(SaveKind::Program, file, "GOOD of the killed save", THostSessionFile::ownNames(file));
  ASSERT_TRUE(killed.started());
  killed.kill();
  // The session, .window, .before and the killed save's temporary file make four. If the leftover
  // were missing, the rest of the test would prove nothing.
  ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
  THostSessionFile session(file);
  QString problem;
  ASSERT_TRUE(session.load(editor, &problem));
  ASSERT_TRUE(session.save("GOOD new", &problem)) << problem.toStdString();
  // Four names again, but the leftover is gone and the backup of "GOOD old" has come in its place.
  // A count alone would not show the difference, so the names are compared.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{QStringLiteral("studio.session"), QStringLiteral("studio.session.before"),
                         QStringLiteral("studio.session.window"), QStringLiteral("studio.session~")}));
  EXPECT_EQ(contents(file + QStringLiteral(".window")), QByteArray("1200 800\n"));
  EXPECT_EQ(contents(file + QStringLiteral(".before")), QByteArray("GOOD the user's copy"));
}

// Each special file goes through a whole run: the load is refused with its own reason, the save
// goes to .1, and the state of the special file is the same before and after.
TEST(HostSessionFile, ASessionThatIsNoFileIsRefusedAndKeptWithoutHanging)
{
  QTemporaryDir dir;
  for (const SpecialFile& special : makeSpecialFiles(dir.path(), QStringLiteral("studio"), QStringLiteral(".session"),
                                                     THostSessionFile::kMaxBytes)) {
    // Taken before the object exists, so that a change made by the load or by the save would both
    // show at the end.
    const QByteArray before = specialFileState(special.path);
    THostSessionFile session(special.path);
    QString problem;
    // A pipe without a writer or an endless device never comes back from a reader that waits or
    // reads on; the editor never sees its bytes.
    bool handed = false;
    // This loader accepts whatever it gets. If bytes did reach it, load would return true and the
    // flag would be set, so the mistake shows twice.
    EXPECT_FALSE(session.load(
        [&](const QByteArray&) {
          handed = true;
          return S_OK;
        },
        &problem))
        << special.what;
    EXPECT_FALSE(handed) << special.what;
    // Both values go into one arg call, which fills the places in a single pass, so a percent sign
    // in a path is not taken for a place. In "%1.1" the path is followed by the literal ".1".
    EXPECT_EQ(problem,
              QStringLiteral("The session %1 could not be loaded: it %2. It is kept as it is, and the session of "
                             "this run will be saved as %1.1.")
                  .arg(special.path, special.says))
        << special.what;
    EXPECT_TRUE(session.save("GOOD run", &problem)) << special.what;
    EXPECT_EQ(contents(special.path + QStringLiteral(".1")), QByteArray("GOOD run")) << special.what;
    EXPECT_EQ(specialFileState(special.path), before) << special.what << ": left as it is";
  }
}

// When neither the session nor a file beside it can be made, the run goes to the state folder
// under the session's own file name. The reason names the nearest cause: for
// plain/inner/studio.session that is "plain", the file in the way, and not the missing "inner".
TEST(HostSessionFile, ASessionWhoseFolderTakesNothingGoesIntoTheStateFolder)
{
  StateHome state;
  QTemporaryDir dir;
  put(dir.filePath(QStringLiteral("plain")), "a file, not a folder");
  const struct {
    const char* what;
    QString file;
    QString why;
  } cases[] = {
      {"missing folder", dir.filePath(QStringLiteral("gone/deeper/studio.session")),
       QStringLiteral("the folder %1 does not exist").arg(dir.filePath(QStringLiteral("gone/deeper")))},
      {"under a file", dir.filePath(QStringLiteral("plain/studio.session")),
       QStringLiteral("%1 is a file, not a folder").arg(dir.filePath(QStringLiteral("plain")))},
      {"under a file, deeper", dir.filePath(QStringLiteral("plain/inner/studio.session")),
       QStringLiteral("%1 is a file, not a folder").arg(dir.filePath(QStringLiteral("plain")))},
  };
  // The names in the order the cases take them: the first case gets studio.session, the second .1
  // and the third .2, because the state folder is not cleared between them.
  const QStringList saved = {QStringLiteral("studio.session"), QStringLiteral("studio.session.1"),
                             QStringLiteral("studio.session.2")};
  int run = 0;
  for (const auto& c : cases) {
    THostSessionFile session(c.file);
    QString problem;
    // False means that the session cannot go to its own place, not that it is lost: target() then
    // names where it will go.
    EXPECT_FALSE(session.checkWritable(&problem)) << c.what;
    // Each run's session takes the first free name there: an earlier run's is never written over.
    const QString target = state.folder() + QLatin1Char('/') + saved[run++];
    EXPECT_EQ(problem, QStringLiteral("The session %1 cannot be saved there: %2. The session of this run will be saved "
                                      "as %3.")
                           .arg(c.file, c.why, target))
        << c.what;
    EXPECT_EQ(session.target(), target) << c.what;
    // A session that cannot be saved in its place is still no load failure when no file is there.
    EXPECT_TRUE(session.load(editor, &problem)) << c.what << ": nothing there to load";
    EXPECT_TRUE(session.save("GOOD run", &problem)) << c.what << problem.toStdString();
    EXPECT_EQ(contents(target), QByteArray("GOOD run")) << c.what;
  }
  EXPECT_EQ(contents(dir.filePath(QStringLiteral("plain"))), QByteArray("a file, not a folder"));

  // A folder as the session: the session goes beside it.
  THostSessionFile folder(dir.path());
  QString problem;
  EXPECT_FALSE(folder.checkWritable(&problem));
  EXPECT_EQ(problem,
            QStringLiteral("The session %1 cannot be saved there: it is a folder. The session of this run will "
                           "be saved as %1.1.")
                .arg(dir.path()));
  EXPECT_TRUE(folder.save("GOOD run", &problem));
  EXPECT_EQ(contents(dir.path() + QStringLiteral(".1")), QByteArray("GOOD run"));
  // This file lies outside the temporary folder, which therefore does not take it away at the end.
  QFile::remove(dir.path() + QStringLiteral(".1"));

  {
    // The inner block ends this run before the folder is listed, as what the check puts beside the
    // session may stay until the object goes.
    THostSessionFile good(dir.filePath(QStringLiteral("studio.session")));
    EXPECT_TRUE(good.checkWritable(&problem)) << problem.toStdString();
    EXPECT_EQ(good.target(), good.file());
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plain")})
      << "the check leaves nothing behind once the run is over";
}

// A good check at start is no promise for the end of the run. The save must look at the place
// again and choose another, as it can no longer ask the user.
TEST(HostSessionFile, AFolderThatGoesDuringTheRunGivesWayToTheStateFolder)
{
  StateHome state;
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("project"));
  ASSERT_TRUE(QDir().mkpath(folder));
  THostSessionFile session(folder + QStringLiteral("/studio.session"));
  QString problem;
  // Without this the target might have been the state folder from the start, and the removal below
  // would test nothing.
  ASSERT_TRUE(session.checkWritable(&problem)) << problem.toStdString();
  ASSERT_TRUE(session.load(editor, &problem));
  // The folder is removed while the host runs: the session of the run is still kept.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  EXPECT_TRUE(session.save("GOOD run", &problem)) << problem.toStdString();
  // The target is read after the save, because the save is what changed it.
  EXPECT_EQ(session.target(), state.folder() + QStringLiteral("/studio.session"));
  EXPECT_EQ(contents(session.target()), QByteArray("GOOD run"));
}

// Each case compares up to two sentences. The one at quit gives the reason only when none was
// given at start: the checked link ends with "left as it is", while the unchecked one goes on to
// say what the link is.
TEST(HostSessionFile, TheStartAndQuitSentencesSayTheTrueReason)
{
  StateHome state;
  QTemporaryDir dir;
  const QString dangling = dir.filePath(QStringLiteral("dangle"));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
  // 300 letters are more than common file systems take in one name (often 255 bytes), so the
  // folder can be neither made nor found.
  const QString longFolder = dir.filePath(QString(300, QLatin1Char('n')));
  const QString inLongFolder = longFolder + QStringLiteral("/studio.session");
  const QString inState = state.folder() + QStringLiteral("/studio.session");
  // The order of the cases counts. The first two share a folder that is not cleared, so the first
  // saves as .1 and the second finds that taken and expects .2.
  const struct {
    const char* what;
    QString file;
    bool checked;  // as the host does at start, or only loaded and saved
    QString atStart;
    QString atQuit;
    QString savedAs;
  } cases[] = {
      {"a link to no file, at start", dangling, true,
       QStringLiteral("The session %1 cannot be saved there: it is a link to a file that does not exist. The session "
                      "of this run will be saved as %1.1.")
           .arg(dangling),
       QStringLiteral("The session of this run was saved as %1.1; %1 was left as it is.").arg(dangling),
       dangling + QStringLiteral(".1")},
      {"a link to no file, at quit", dangling, false, QString(),
       QStringLiteral("The session of this run was saved as %1.2; %1 was left as it is: %1 is a link to a file that "
                      "does not exist.")
           .arg(dangling),
       dangling + QStringLiteral(".2")},
      {"a folder name too long", inLongFolder, true,
       QStringLiteral("The session %1 cannot be saved there: the folder %2 has a name too long for the file system. "
                      "The session of this run will be saved as %3.")
           .arg(inLongFolder, longFolder, inState),
       QStringLiteral("The session of this run was saved as %1; %2 was left as it is.").arg(inState, inLongFolder),
       inState},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    THostSessionFile session(c.file);
    QString problem;
    // An unchecked case has no start sentence, so its empty atStart is not compared.
    if (c.checked) {
      EXPECT_FALSE(session.checkWritable(&problem));
      EXPECT_EQ(problem.toStdString(), c.atStart.toStdString());
    }
    // A separate string keeps what the load says apart from the sentence of the check and that of
    // the save.
    QString loadProblem;
    EXPECT_TRUE(session.load(editor, &loadProblem))
        << "nothing there to load, said once: " << loadProblem.toStdString();
    // A save that succeeds elsewhere returns true and still fills the sentence, so the caller has
    // to look at both.
    EXPECT_TRUE(session.save("GOOD run", &problem));
    EXPECT_EQ(problem.toStdString(), c.atQuit.toStdString());
    EXPECT_EQ(contents(c.savedAs), QByteArray("GOOD run"));
  }
  EXPECT_TRUE(QFileInfo(dangling).isSymLink()) << "the link is left as it is";
  // Writing through the link would have made this file, so its absence shows that the save did not
  // follow it.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
}

// Three runs, each giving three lines: a read-only file sends the session beside it, a locked
// folder sends it to the state folder, and with that locked too it goes nowhere. The session still
// loads each time, since reading is allowed throughout.
TEST(HostSessionFile, AReadOnlySessionIsFoundAtStartAndTheRunsSessionIsKept)
{
  // As a user without root's rights: a file of mode 444 in a folder that takes files, a folder that
  // takes none, and a state folder that takes none either.
  StateHome state;
  QTemporaryDir dir;
  openToAll(dir.path());
  openToAll(state.dir.path());
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "GOOD but read-only");
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  const QString lockedFolder = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(lockedFolder));
  put(lockedFolder + QStringLiteral("/studio.session"), "GOOD in a locked folder");
  // In Qt's permission flags each digit is one class of users, and 5 is read and execute. The
  // folder can be entered and its session read, but no file can be made in it.
  QFile::setPermissions(lockedFolder, QFileDevice::Permissions(0x5555));

  const PlainUserAnswer answer = asPlainUser([&] {
    QStringList said;
    // The same order as a run of the host: check, load, save. When a save fails its sentence is
    // added where the target would stand, so the line count stays at three for each run.
    const auto run = [&](const QString& path) {
      THostSessionFile session(path);
      QString problem;
      said << (session.checkWritable(&problem) ? QStringLiteral("writable") : problem);
      QString loadProblem;
      said << (session.load(editor, &loadProblem) ? QStringLiteral("loaded") : loadProblem);
      said << (session.save("GOOD run", &problem) ? session.target() : problem);
    };
    run(file);
    run(lockedFolder + QStringLiteral("/studio.session"));
    // Locked only now, because the second run needs it open. That run made the folder as the plain
    // user, who may therefore change its mode here.
    QFile::setPermissions(state.folder(), QFileDevice::Permissions(0x5555));
    run(lockedFolder + QStringLiteral("/studio.session"));
    // Given back so that the folder's contents can be removed afterwards.
    QFile::setPermissions(state.folder(), QFileDevice::Permissions(0x7777));
    return said.join(QLatin1Char('\n'));
  });
  if (!answer.ran) {
    // The skip leaves the test here, so the rights are restored first, or the temporary folder
    // could not be emptied without root's rights.
    QFile::setPermissions(lockedFolder, QFileDevice::Permissions(0x7777));
    GTEST_SKIP() << answer.whyNot.toStdString();
  }
  const QString& answers = answer.text;
  // The third run fails both at start and at quit, and the two sentences differ: the first still
  // offers that the trouble may be mended before the host quits, the second states that the
  // session could not be saved.
  const QString locked = lockedFolder + QStringLiteral("/studio.session");
  // clang-format off
  const QStringList expected = {
      QStringLiteral("The session %1 cannot be saved there: the file is not writable. The session of this run will be "
                     "saved as %1.1.")
          .arg(file),
      QStringLiteral("loaded"),
      file + QStringLiteral(".1"),
      QStringLiteral("The session %1 cannot be saved there: the folder %2 takes no new file (Permission denied). The "
                     "session of this run will be saved as %3/studio.session.")
          .arg(locked, lockedFolder, state.folder()),
      QStringLiteral("loaded"),
      state.folder() + QStringLiteral("/studio.session"),
      QStringLiteral("The session %1 cannot be saved: the folder %2 takes no new file (Permission denied), and the "
                     "state folder %3 takes none either (the folder %3 takes no new file (Permission denied)). The work "
                     "of this run will not be kept in a session unless that is mended before the host quits.")
          .arg(locked, lockedFolder, state.folder()),
      QStringLiteral("loaded"),
      QStringLiteral("The session could not be saved: %1 takes no file, and the state folder %2 takes none either (the "
                     "folder %2 takes no new file (Permission denied)).")
          .arg(locked, state.folder()),
  };
  // clang-format on
  EXPECT_EQ(answers.toStdString(), expected.join(QLatin1Char('\n')).toStdString());
  EXPECT_EQ(contents(file), QByteArray("GOOD but read-only")) << "the read-only file is left as it is";
  EXPECT_EQ(contents(file + QStringLiteral(".1")), QByteArray("GOOD run"));
  EXPECT_EQ(contents(locked), QByteArray("GOOD in a locked folder"));
  // Written by the second run. The third, which found the folder locked, left it alone.
  EXPECT_EQ(contents(state.folder() + QStringLiteral("/studio.session")), QByteArray("GOOD run"));
  QFile::setPermissions(lockedFolder, QFileDevice::Permissions(0x7777));
}

// Here the state folder does not exist yet and its parent is locked, so the reason has to be
// "cannot be made". A folder that exists but is locked is reported as taking no new file instead.
TEST(HostSessionFile, AStateFolderThatCannotBeMadeIsSaidSoWithTheSystemsReason)
{
  // The state folder's parent takes no new folder for a user without root's rights.
  StateHome state;
  QTemporaryDir dir;
  openToAll(dir.path());
  const QString lockedFolder = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(lockedFolder));
  QFile::setPermissions(lockedFolder, QFileDevice::Permissions(0x5555));
  // The parent is locked and not the state folder itself, which would first have to be made for
  // that.
  QFile::setPermissions(state.dir.path(), QFileDevice::Permissions(0x5555));
  const QString file = lockedFolder + QStringLiteral("/studio.session");
  const PlainUserAnswer answer = asPlainUser([&] {
    THostSessionFile session(file);
    QString problem;
    session.checkWritable(&problem);
    return problem;
  });
  // Both folders are opened before the skip and the checks, so they can be removed whichever way
  // the test ends.
  QFile::setPermissions(state.dir.path(), QFileDevice::Permissions(0x7777));
  QFile::setPermissions(lockedFolder, QFileDevice::Permissions(0x7777));
  if (!answer.ran)
    GTEST_SKIP() << answer.whyNot.toStdString();
  EXPECT_EQ(answer.text.toStdString(),
            QStringLiteral("The session %1 cannot be saved: the folder %2 takes no new file (Permission denied), and "
                           "the state folder %3 takes none either (the folder %3 cannot be made (Permission denied)). "
                           "The work of this run will not be kept in a session unless that is mended before the host "
                           "quits.")
                .arg(file, lockedFolder, state.folder())
                .toStdString());
  // A failed attempt must leave no folder behind.
  EXPECT_FALSE(QFileInfo::exists(state.folder()));
}

// The whole file has 32 bytes. With 12 taken as the session 20 are left over, and with 31 taken 1
// is left, which also tries the singular wording. The copy holds all 32 bytes, not just the rest.
TEST(HostSessionFile, BytesAfterTheEndOfTheSessionAreSaidAtLoadAndKeptInACopyNoSaveWritesOver)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  put(file, "GOOD session and what came after");
  QString problem;
  // The editor takes the first twelve bytes as its session, or all but the last; the second copy
  // takes the next name.
  for (const auto& [taken, said, copy] : {std::tuple{qint64(12), "20 bytes after its end; they are", "~2"},
                                          std::tuple{qint64(31), "1 byte after its end; it is", "~3"}}) {
    SCOPED_TRACE(said);
    // The saves of the pass before replaced the file, so the bytes are put back.
    put(file, "GOOD session and what came after");
    THostSessionFile session(file);
    ASSERT_TRUE(session.checkWritable(&problem)) << problem.toStdString();
    // The value is copied into the lambda under its own name, since a structured binding cannot be
    // captured directly before C++20. The loader reports through used how many bytes the editor
    // took.
    const auto takesSome = [taken = taken](const QByteArray& bytes, qint64* used) {
      *used = taken;
      return editor(bytes);
    };
    // True together with a sentence: the session did load, and the text is a notice, not an error.
    // Wrapping the lambda in SizedLoader picks the form of load that asks for the used size.
    EXPECT_TRUE(session.load(THostSessionFile::SizedLoader(takesSome), &problem));
    EXPECT_EQ(problem.toStdString(), QStringLiteral("The session %1 has %2 kept in %1%3 with the file as it was.")
                                         .arg(file, QLatin1String(said), QLatin1String(copy))
                                         .toStdString());
    EXPECT_EQ(contents(file + QLatin1String(copy)), QByteArray("GOOD session and what came after"));
    EXPECT_TRUE(session.save("GOOD run", &problem)) << problem.toStdString();
    // One save would not be enough. The first moves the original bytes to "~", and the second
    // replaces them there with "GOOD run", so from then on only the numbered copy still has them.
    EXPECT_TRUE(session.save("GOOD second run", &problem)) << problem.toStdString();
    EXPECT_EQ(contents(file), QByteArray("GOOD second run"));
    EXPECT_EQ(contents(file + QStringLiteral("~")), QByteArray("GOOD run"));
    EXPECT_EQ(contents(file + QLatin1String(copy)), QByteArray("GOOD session and what came after"));
  }
  // The second pass took ~3 because ~2 was there, and must have left ~2 as it was.
  EXPECT_EQ(contents(file + QStringLiteral("~2")), QByteArray("GOOD session and what came after"));

  // A session that is read whole says nothing.
  THostSessionFile again(file);
  ASSERT_TRUE(again.checkWritable(&problem)) << problem.toStdString();
  // Emptied so that the last check looks only at what this load says.
  problem.clear();
  const auto takesAll = [](const QByteArray& bytes, qint64* used) {
    *used = bytes.size();
    return editor(bytes);
  };
  EXPECT_TRUE(again.load(THostSessionFile::SizedLoader(takesAll), &problem));
  EXPECT_EQ(problem.toStdString(), "");
}

// Reports made before a window exists wait in a queue. showOver opens the first, closing a box
// brings the next, and closeWindows ends the showing.
TEST(HostNotices, ANoticeGoesToTheTerminalAndOnceTheHostWindowIsUpIntoABoxOverIt)
{
  // Message boxes are widgets and need a QApplication. A plain core application would end the
  // program at the first box.
  ASSERT_TRUE(qobject_cast<QApplication*>(QCoreApplication::instance()));
  THostNotices notices;
  notices.report(QStringLiteral("The session /a/b could not be loaded: it is empty."));
  notices.report(QStringLiteral("the built-in device starts from its factory memory"));
  EXPECT_TRUE(notices.openWindows().isEmpty()) << "no window to go over yet";
  notices.showOver(0);
  ASSERT_EQ(notices.openWindows().size(), 1) << "one box at a time";
  QMessageBox* box = notices.openWindows().first();
  EXPECT_EQ(box->text(), QStringLiteral("The session /a/b could not be loaded: it is empty."));
  EXPECT_EQ(box->windowTitle(), QLatin1String(THostNotices::kCaption));
  EXPECT_EQ(box->windowModality(), Qt::WindowModal) << "modal to the window it concerns; the host goes on";
  notices.say(QStringLiteral("saved beside"));
  EXPECT_EQ(notices.openWindows().size(), 1) << "said on the terminal only";
  // The two reports and the one say are all recorded, whether or not a box was opened for them.
  EXPECT_EQ(notices.reported().size(), 3);
  // Closed by the user, the box goes and the next comes; the rest are closed before the toolkit goes.
  box->close();
  // No event loop runs in the test, so the deletion posted when the box closed is delivered by
  // hand. The pointer box must not be used after this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(notices.openWindows().size(), 1);
  // The line was reported with a small first letter and no full stop, and the box adds both. The
  // first notice was a sentence already and came through unchanged.
  EXPECT_EQ(notices.openWindows().first()->text(),
            QStringLiteral("The built-in device starts from its factory memory."))
      << "a terminal line stands in its box as a sentence";
  // Reported while a box is open, this one waits. closeWindows must close the open box without
  // letting the waiting one come up after it.
  notices.report(QStringLiteral("another"));
  notices.closeWindows();
  EXPECT_TRUE(notices.openWindows().isEmpty());
}

// The last code is given as a raw number and not by a named constant: it too must get words, and
// the number itself must not slip into the text. The check for digits covers decimal as well as
// hexadecimal forms.
TEST(HostResultTexts, CodesBecomeWords)
{
  for (HRESULT code :
       {E_FAIL, E_ABORT, E_UNEXPECTED, E_OUTOFMEMORY, E_INVALIDARG, E_NOINTERFACE, E_NOTIMPL, HRESULT(0x80001234u)}) {
    const QString text = hostResultText(code);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("0x"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[0-9]")))) << text.toStdString();
  }
}
