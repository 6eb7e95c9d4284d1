// The stand-in host program: it loads the built bundle, connects the plug-in, keeps its session in
// the file it is given and ends cleanly.
#include "support/AsPlainUser.h"
#include "support/SpecialFiles.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Runs the built host executable as a child process and judges it by its exit code, its output and
// the files it leaves. Runs that reach the main loop go through runHost, which quits the host once
// it reports its loop; runs that end by themselves, such as refusals, help and the port listing,
// start a QProcess directly. TOVRA_BUILD_DIR and TOVRA_BUNDLE_DIR must be set to find the program
// and the bundle. Tests that name a session keep it in a temporary folder of their own and check
// it as raw bytes: a four-byte length, high byte first, then content whose text is UTF-16, also
// high byte first.
QString hostProgram()
{
  return qEnvironmentVariable("TOVRA_BUILD_DIR") + QStringLiteral("/bin/tovra4k-host");
}

// The initial values describe a failed run. They stay in place when the host does not start or has
// to be killed, so a check for exit code 0 fails then without any further flag.
struct HostRun {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QByteArray errors;
};

// Starts the host, waits until its loop runs, asks it to quit and waits for its end. A host that
// never gets that far within a generous bound is asked to quit all the same; one that does not end
// then is killed (and the run is a crash).
HostRun runHost(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                const std::function<void()>& inChild = {})
{
  QProcess host;
  host.setProcessEnvironment(environment);
  host.setProcessChannelMode(QProcess::SeparateChannels);
  // The modifier runs in the child between fork and exec, so it can change the child's rights
  // without touching those of the test process.
  if (inChild)
    host.setChildProcessModifier(inChild);
  host.start(hostProgram(), arguments);
  HostRun run;
  if (!host.waitForStarted(30000))
    return run;
  const QDeadlineTimer bound(120000);
  // The loop ends when the marker is seen, when the host has ended by itself or when the bound has
  // passed. The output is gathered in one array and searched as a whole, so a marker that arrives
  // in two pieces is found too.
  while (!run.errors.contains("main loop running") && host.state() == QProcess::Running && !bound.hasExpired()) {
    host.waitForReadyRead(1000);
    run.errors += host.readAllStandardError();
  }
  // On Unix this sends SIGTERM, which the host has to take as a request to quit: the tests expect
  // exit code 0 and a saved session after it.
  host.terminate();
  if (!host.waitForFinished(60000)) {
    host.kill();
    host.waitForFinished(60000);
    run.errors += host.readAllStandardError();
    return run;
  }
  // What the host writes while it quits arrives only now; the lines that say where the session was
  // saved are among it.
  run.errors += host.readAllStandardError();
  run.exitCode = host.exitCode();
  run.status = host.exitStatus();
  return run;
}

// Reads the first four bytes as one number, high byte first: 00 00 01 2C gives 300. The array must
// hold at least four bytes, which the callers assert before. The step through quint8 keeps a byte
// of 0x80 or more from being sign-extended into the higher bits.
quint32 bigEndian(const QByteArray& bytes)
{
  return (quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16) | (quint32(quint8(bytes[2])) << 8) |
         quint32(quint8(bytes[3]));
}

}  // namespace

// Three runs over one session file: the first writes it, the second loads and saves it, and the
// third shows that loading and saving no longer change it.
TEST(HostProgram, LoadsConnectsAndSavesTheSession)
{
  QTemporaryDir dir;
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  // The point is what each run loaded and saved: the simulator's cable loses every message, so that
  // no answer of the device reaches the model before the quit, however fast or slow the run.
  const QStringList arguments{QStringLiteral("--bundle"),     bundle,
                              QStringLiteral("--session"),    session,
                              QStringLiteral("--sim-faults"), QStringLiteral("drop=1")};
  const HostRun first = runHost(arguments);
  EXPECT_EQ(first.status, QProcess::NormalExit) << first.errors.toStdString();
  EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
  EXPECT_TRUE(first.errors.contains("loaded and connected")) << first.errors.toStdString();

  QFile file(session);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the session was written at quit";
  const QByteArray blob = file.readAll();
  file.close();
  ASSERT_GT(blob.size(), 4);
  // The length does not count its own four bytes: a file of 104 bytes has to start with 100.
  EXPECT_EQ(bigEndian(blob), quint32(blob.size() - 4));
  const QString header = QStringLiteral("Version;1.00;Console;Tovra4000");
  QByteArray utf16;
  // The text is searched for as the file holds it, two bytes for each character with the high byte
  // first, so "V" becomes 00 56.
  for (QChar c : header) {
    utf16.append(char(c.unicode() >> 8));
    utf16.append(char(c.unicode() & 0xFF));
  }
  EXPECT_TRUE(blob.contains(utf16)) << "the document's version header";

  // The next start loads it, and saves what it loaded.
  const HostRun second = runHost(arguments);
  EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
  EXPECT_FALSE(second.errors.contains("refused")) << second.errors.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray reloaded = file.readAll();
  file.close();
  // Only the sizes are compared here, because the first load may still change a mark in the
  // content. The comparison byte for byte follows with the third run.
  EXPECT_EQ(reloaded.size(), blob.size());
  // Loading the effect's current data marks the effect in the scene's current data, so from the
  // second start on the session is saved as it was loaded.
  const HostRun third = runHost(arguments);
  EXPECT_EQ(third.exitCode, 0) << third.errors.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), reloaded);
  file.close();
  // The session each run replaced is kept as the backup.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("studio.session"), QStringLiteral("studio.session.device"),
                         QStringLiteral("studio.session.window"), QStringLiteral("studio.session~")}))
      << "the session, the built-in device's memory and the host window's size beside it and the backup";
  // The backup holds what the third run replaced, which is the second run's file; hence the
  // comparison with reloaded and not with blob.
  QFile backup(session + QLatin1Char('~'));
  ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
  EXPECT_EQ(backup.readAll(), reloaded);
}

TEST(HostProgram, TheSessionKeepsTheHostWindowsLastSize)
{
  // Without a display the host's windows lie on a screen of 1012 x 756: the first size fills it
  // but for the window's frame.
  const QByteArray firstSize = "(996 x 716)";
  // A kept size is used only if it is readable, within range and fits the screen; otherwise the
  // window opens with the first size. The record is written anew at quit from the size shown, so
  // "2000 1500" opens as 996 x 716 and leaves "996 716" behind.
  const struct {
    const char* what;
    QByteArray kept;  // the size record beside the session before the start; empty: none
    QByteArray shown;  // the size the host window opens with
    QByteArray keptAfter;  // the record after quit
  } cases[] = {
      {"no size kept yet: the screen's available area", "", firstSize, "996 716\n"},
      {"a kept size", "900 600\n", "(900 x 600)", "900 600\n"},
      {"a kept size larger than the screen", "2000 1500\n", firstSize, "996 716\n"},
      {"a record out of range", "12 99999\n", firstSize, "996 716\n"},
      {"a record that is no size", "wide and high", firstSize, "996 716\n"},
  };
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString session = dir.filePath(QStringLiteral("studio.session"));
    QFile record(session + QStringLiteral(".window"));
    // An empty entry means that no record file exists at all, not that there is an empty one.
    if (!c.kept.isEmpty()) {
      ASSERT_TRUE(record.open(QIODevice::WriteOnly));
      record.write(c.kept);
      record.close();
    }
    const HostRun run = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), session});
    EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("editor page active in the host window " + c.shown))
        << c.what << ": " << run.errors.toStdString();
    // The same QFile serves for writing before the run and for reading after it, which is why it
    // is closed above before the host starts.
    ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(record.readAll(), c.keptAfter) << c.what;
  }
}

namespace {

// Gives the text as the session holds it, high byte first and without a length or byte order mark,
// so that the result can be searched for and replaced inside a session's bytes. Two texts of equal
// length give equally many bytes.
QByteArray utf16(const QString& text)
{
  QByteArray bytes;
  for (QChar c : text) {
    bytes.append(char(c.unicode() >> 8));
    bytes.append(char(c.unicode() & 0xFF));
  }
  return bytes;
}

// A file that cannot be opened gives the text "(missing)", which shows up readably when a
// comparison fails. It is nine bytes long and so passes a check for more than four, but its first
// bytes do not match its length, so the length check that follows still fails.
QByteArray contents(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The host's own lines on the terminal say nothing in hexadecimal.
bool hostLinesInWords(const QByteArray& errors)
{
  // Only lines with the host's own prefix are judged; other output on the same channel may contain
  // hexadecimal numbers.
  for (const QByteArray& line : errors.split('\n'))
    if (line.startsWith("tovra4k-host:") && line.contains("0x"))
      return false;
  return true;
}

}  // namespace

TEST(HostProgram, ARefusedSessionIsKeptAndTheRunsSessionIsSavedBesideIt)
{
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("good.session"));
  // A real run makes the good session from which the damaged ones are derived, so the cases follow
  // the format that the built plug-in writes.
  ASSERT_EQ(runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), good}).exitCode, 0);
  const QByteArray blob = contents(good);
  ASSERT_GT(blob.size(), 100);
  QByteArray otherVersion = blob;
  const QByteArray version = utf16(QStringLiteral("Version;1.00;"));
  ASSERT_GE(otherVersion.indexOf(version), 0);
  // Both version texts have 13 characters, that is 26 bytes, so the length at the start of the
  // file stays right and the version is the only thing to refuse.
  otherVersion.replace(otherVersion.indexOf(version), version.size(), utf16(QStringLiteral("Version;2.00;")));

  // The first two cases disagree with their own length: the garbage announces 0x00000100 = 256
  // bytes while 202 follow, and the truncated session still announces its full size. The third is
  // sound in its form and differs only in its version.
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"garbage", QByteArray::fromHex("00000100ffff") + QByteArray(200, char(0xA5))},
      {"truncated", blob.left(blob.size() / 2)},
      {"another version", otherVersion},
  };
  for (const auto& c : cases) {
    const QString session = dir.filePath(QStringLiteral("bad.session"));
    {
      // The block closes the file before the host starts, so that the host finds all of its bytes
      // on disk.
      QFile file(session);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    const HostRun run = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), session});
    const std::string errors = run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << c.what << errors;
    // One call of arg() fills every %1, and "%1.1" becomes the session's path followed by ".1".
    EXPECT_TRUE(run.errors.contains(
        QStringLiteral("The session %1 could not be loaded: the editor cannot read it; it is damaged, cut short or of "
                       "another version. It is kept as it is, and the session of this run will be saved as %1.1.")
            .arg(session)
            .toUtf8()))
        << c.what << errors;
    EXPECT_TRUE(run.errors.contains(
        QStringLiteral("The session of this run was saved as %1.1; %1 was left as it is.").arg(session).toUtf8()))
        << c.what << errors;
    EXPECT_TRUE(hostLinesInWords(run.errors)) << c.what << errors;
    EXPECT_EQ(contents(session), c.bytes) << c.what << ": the refused file is kept byte for byte";
    const QByteArray beside = contents(session + QStringLiteral(".1"));
    ASSERT_GT(beside.size(), 4) << c.what;
    EXPECT_EQ(bigEndian(beside), quint32(beside.size() - 4)) << c.what;
    // A backup is made when a session is replaced. The refused one stays where it is, so there
    // must be none.
    EXPECT_FALSE(QFile::exists(session + QLatin1Char('~'))) << c.what;
    // All cases use the same path. Without this removal the checks of the next case could read the
    // session saved in this one.
    QFile::remove(session + QStringLiteral(".1"));
  }
}

TEST(HostProgram, ASessionThatIsNoFileIsRefusedAndTheRunsSessionIsSavedBesideIt)
{
  QTemporaryDir dir;
  // The size handed over is 16 MiB and four bytes, 16777216 + 4 = 16777220; four bytes is also the
  // size of the length in front of a session's content.
  QList<SpecialFile> specials =
      makeSpecialFiles(dir.path(), QStringLiteral("studio"), QStringLiteral(".session"), (qint64(16) << 20) + 4);
  for (const SpecialFile& special : specials) {
    // The state is taken before the run and compared after it, since these paths cannot all be
    // read and compared like a regular file's bytes.
    const QByteArray before = specialFileState(special.path);
    const HostRun run = runHost({QStringLiteral("--bundle"), qEnvironmentVariable("TOVRA_BUNDLE_DIR"),
                                 QStringLiteral("--session"), special.path});
    const std::string errors = run.errors.toStdString();
    EXPECT_EQ(run.status, QProcess::NormalExit) << special.what << errors;
    EXPECT_EQ(run.exitCode, 0) << special.what << errors;
    // Passing both texts to one arg() call fills them in a single pass, so a percent sign in the
    // path is not taken for a place to fill.
    EXPECT_TRUE(
        run.errors.contains(QStringLiteral("The session %1 could not be loaded: it %2. It is kept as it is, and "
                                           "the session of this run will be saved as %1.1.")
                                .arg(special.path, special.says)
                                .toUtf8()))
        << special.what << errors;
    EXPECT_TRUE(run.errors.contains(
        QStringLiteral("The session of this run was saved as %1.1; %1 was left as it is.").arg(special.path).toUtf8()))
        << special.what << errors;
    // The run has to end with a complete session of its own, although the path it was given could
    // not be used.
    const QByteArray beside = contents(special.path + QStringLiteral(".1"));
    ASSERT_GT(beside.size(), 4) << special.what;
    EXPECT_EQ(bigEndian(beside), quint32(beside.size() - 4)) << special.what;
    EXPECT_EQ(specialFileState(special.path), before) << special.what << ": left as it is";
  }
}

TEST(HostProgram, ASessionThatCannotBeSavedWhereItIsToGoIsSavedElsewhereAndSaidSo)
{
  QTemporaryDir dir;
  QTemporaryDir stateHome;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The fallback folder is moved into a temporary one for the child alone, so the run does not
  // touch the user's real state folder.
  environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome.path());
  const QString plain = dir.filePath(QStringLiteral("plain"));
  {
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a file, not a folder");
  }
  // A path under a regular file cannot be written, whoever runs the host: the state folder takes it.
  const QString session = plain + QStringLiteral("/studio.session");
  // The fallback keeps the session's file name and puts it into the folder tovra4k below the state
  // folder.
  const QString saved = stateHome.path() + QStringLiteral("/tovra4k/studio.session");
  const HostRun run = runHost(
      {QStringLiteral("--bundle"), qEnvironmentVariable("TOVRA_BUNDLE_DIR"), QStringLiteral("--session"), session},
      environment);
  const std::string errors = run.errors.toStdString();
  const qsizetype reported = run.errors.indexOf(
      QStringLiteral(
          "The session %1 cannot be saved there: %2 is a file, not a folder. The session of this run will be "
          "saved as %3.")
          .arg(session, plain, saved)
          .toUtf8());
  // The position is asserted first, because a missing message gives -1, and -1 would pass the
  // comparison of the order below.
  ASSERT_GE(reported, 0) << errors;
  EXPECT_LT(reported, run.errors.indexOf("loaded and connected")) << "before any work";
  EXPECT_EQ(run.exitCode, 0) << errors;
  EXPECT_TRUE(run.errors.contains(
      QStringLiteral("The session of this run was saved as %1; %2 was left as it is.").arg(saved, session).toUtf8()))
      << errors;
  EXPECT_TRUE(hostLinesInWords(run.errors)) << errors;
  // The file that stood in the way must neither be replaced by a folder nor written to.
  EXPECT_EQ(contents(plain), QByteArray("a file, not a folder"));
  const QByteArray blob = contents(saved);
  ASSERT_GT(blob.size(), 4);
  EXPECT_EQ(bigEndian(blob), quint32(blob.size() - 4));
}

TEST(HostProgram, AReadOnlySessionIsSaidAtStartAndTheRunsSessionIsSavedBesideIt)
{
  // Root writes a file that only its owner may write: run as root, the test runs the host as a user
  // without its rights, for whom root's session is read-only; run as another user, the session is
  // one of the user's own that nobody may write.
  if (runningAsRoot()) {
    // An empty action is tried as the plain user first. Where the system does not allow the change
    // of user, the test is skipped and says why.
    const PlainUserAnswer probe = asPlainUser([] { return QString(); });
    if (!probe.ran)
      GTEST_SKIP() << probe.whyNot.toStdString();
  }
  QTemporaryDir dir;
  // Every digit of the Qt permission value stands for one class of users, and 7 grants reading,
  // writing and entering. QTemporaryDir gives access to its owner only, so without this the host
  // could not save beside the session as another user.
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  // A good session of an earlier run, then made read-only.
  ASSERT_EQ(runHost({QStringLiteral("--bundle"), qEnvironmentVariable("TOVRA_BUNDLE_DIR"), QStringLiteral("--session"),
                     session})
                .exitCode,
            0);
  const QByteArray before = contents(session);
  // As root the file's ownership is enough to keep the plain user from writing, so the permissions
  // stay. For any other user the owner's right to write has to be taken away as well.
  if (!runningAsRoot())
    QFile::setPermissions(session, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  // The first run made the size record as the test's own user. It is opened to all, so that the
  // session is the one file here the second run is meant to find read-only.
  QFile::setPermissions(session + QStringLiteral(".window"), QFileDevice::Permissions(0x6666));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The host may run as another user now, so its home and state folders are moved below the opened
  // folder, and the runtime folder, which belongs to the user running the test, is removed from
  // its environment.
  environment.insert(QStringLiteral("HOME"), dir.path());
  environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  const HostRun run = runHost(
      {QStringLiteral("--bundle"), qEnvironmentVariable("TOVRA_BUNDLE_DIR"), QStringLiteral("--session"), session},
      environment, [] {
        // This runs in the child before the host program is started. If root's rights cannot be
        // dropped the child ends here, because a host with those rights could write the session
        // and the test would check nothing. _exit leaves out the exit handlers inherited from the
        // test process.
        if (runningAsRoot() && !dropRootsRights(kNobody))
          ::_exit(3);
      });
  const std::string errors = run.errors.toStdString();
  EXPECT_EQ(run.exitCode, 0) << errors;
  const qsizetype reported = run.errors.indexOf(
      QStringLiteral("The session %1 cannot be saved there: the file is not writable. The session of "
                     "this run will be saved as %1.1.")
          .arg(session)
          .toUtf8());
  ASSERT_GE(reported, 0) << errors;
  // The user is to learn at the start, and not only at quit, that the session will go elsewhere.
  EXPECT_LT(reported, run.errors.indexOf("loaded and connected")) << "before any work";
  EXPECT_TRUE(run.errors.contains(
      QStringLiteral("The session of this run was saved as %1.1; %1 was left as it is.").arg(session).toUtf8()))
      << errors;
  EXPECT_EQ(contents(session), before);
  const QByteArray beside = contents(session + QStringLiteral(".1"));
  ASSERT_GT(beside.size(), 4) << errors;
  EXPECT_EQ(bigEndian(beside), quint32(beside.size() - 4));
}

TEST(HostProgram, WithoutADisplayThePlugInDrawsOffScreen)
{
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // All three variables have to go: the test run may itself have chosen a platform, and the host
  // would then follow that choice instead of finding out that there is no display.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    environment.remove(QString::fromLatin1(name));
  const HostRun run = runHost({QStringLiteral("--bundle"), qEnvironmentVariable("TOVRA_BUNDLE_DIR")}, environment);
  EXPECT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("drawn off screen")) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("loaded and connected")) << run.errors.toStdString();
}

TEST(HostProgram, MissingBundleOrBadArgumentsEndWithAnError)
{
  // These hosts end by themselves, so nothing asks them to quit. One QProcess is used for the
  // three starts, which works only because each start waits for the previous process to have
  // finished.
  QProcess host;
  host.start(hostProgram(), {QStringLiteral("--bundle"), QStringLiteral("/nonexistent.bundle")});
  ASSERT_TRUE(host.waitForFinished(60000));
  EXPECT_EQ(host.exitCode(), 1);
  EXPECT_TRUE(host.readAllStandardError().contains("no plug-in bundle"));

  // Exit code 2 stands for arguments the host cannot use, here an option without its value and
  // then an unknown option, while a bundle that cannot be loaded gives 1.
  host.start(hostProgram(), {QStringLiteral("--session")});
  ASSERT_TRUE(host.waitForFinished(60000));
  EXPECT_EQ(host.exitCode(), 2);
  host.start(hostProgram(), {QStringLiteral("--no-such-option")});
  ASSERT_TRUE(host.waitForFinished(60000));
  EXPECT_EQ(host.exitCode(), 2);
}

// A bundle the host cannot load is refused in a sentence that says what is wrong with it: no folder,
// a folder whose Info.plist is missing, empty or damaged, or an Info.plist that names no executable
// or one outside the bundle (named as it was given).
TEST(HostProgram, ABundleThatCannotBeLoadedIsRefusedInWordsThatFitTheCase)
{
  // This entry takes the place of %1 in the Info.plist texts below. In the expected sentences %1
  // is the bundle's folder instead.
  const QByteArray identifier = "<key>CFBundleIdentifier</key><string>com.example.refused</string>";
  const struct {
    const char* what;
    const char* info;  // the Info.plist's bytes; null: none
    const char* said;  // %1 stands for the bundle's folder
  } cases[] = {
      {"no Info.plist", nullptr, "the bundle at %1 has no readable Info.plist: it does not exist"},
      {"an empty Info.plist", "", "the bundle at %1 has no readable Info.plist: it is empty"},
      {"an Info.plist cut short", "<plist><dict><key>CFBundleIdentifier</key>",
       "the bundle at %1 has no readable Info.plist: it is not a well-formed property list (value expected after key "
       "CFBundleIdentifier)"},
      {"an Info.plist that is no property list", "<html></html>",
       "the bundle at %1 has no readable Info.plist: it is not a well-formed property list (not a property list)"},
      {"an Info.plist whose top is no dictionary", "<plist><array/></plist>",
       "the bundle at %1 has no readable Info.plist: its top value is not a dictionary"},
      {"no executable named", "<plist><dict>%1</dict></plist>",
       "cannot load the bundle at %1: its Info.plist names no executable"},
      {"an empty executable name", "<plist><dict>%1<key>CFBundleExecutable</key><string></string></dict></plist>",
       "cannot load the bundle at %1: its Info.plist names no executable"},
      {"an executable outside the bundle",
       "<plist><dict>%1<key>CFBundleExecutable</key><string>../../evil</string></dict></plist>",
       "cannot load the bundle at %1: its Info.plist names the executable \"../../evil\", which is not a file name "
       "inside the bundle"},
  };
  QTemporaryDir dir;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
  // Starts the host with a bundle it should refuse and returns its exit code and error text. A
  // refusal ends the process without a request to quit; a host that is still running after 60 s is
  // killed and reported as -1, which matches no expected code.
  const auto refused = [&](const QString& bundle) {
    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(hostProgram(), {QStringLiteral("--bundle"), bundle});
    if (!host.waitForFinished(60000)) {
      host.kill();
      host.waitForFinished(60000);
      return std::pair{-1, QStringLiteral("(the host did not end within 60 s)")};
    }
    return std::pair{host.exitCode(), QString::fromUtf8(host.readAllStandardError())};
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a folder of its own, named after the case with dashes for the spaces, so no
    // case finds another's Info.plist.
    const QString bundle = dir.filePath(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-')));
    ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/Contents")));
    // Null leaves Contents without an Info.plist, while an empty text still creates the file, with
    // no bytes in it.
    if (c.info) {
      QFile info(bundle + QStringLiteral("/Contents/Info.plist"));
      ASSERT_TRUE(info.open(QIODevice::WriteOnly));
      info.write(QByteArray(c.info).replace("%1", identifier));
    }
    const auto [code, errors] = refused(bundle);
    EXPECT_EQ(code, 1) << errors.toStdString();
    // The host's prefix and the line's end are part of the text searched for, so the sentence must
    // stand alone on its line with nothing after the reason. The inner arg() fills in the folder
    // before the sentence goes into the line.
    EXPECT_TRUE(errors.contains(QStringLiteral("tovra4k-host: %1\n").arg(QString::fromLatin1(c.said).arg(bundle))))
        << errors.toStdString();
  }
  // Where no folder is, there is no bundle at all.
  const QString missing = dir.filePath(QStringLiteral("missing.bundle"));
  // Here not even the folder exists, and the sentence differs from the one for a folder without an
  // Info.plist.
  const auto [code, errors] = refused(missing);
  EXPECT_EQ(code, 1) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QStringLiteral("tovra4k-host: no plug-in bundle at %1\n").arg(missing)))
      << errors.toStdString();
}

TEST(HostProgram, HelpPrintsTheOptionsAndEndsWell)
{
  // The last case adds --session without a value, which alone ends with exit code 2; after --help
  // it must not matter.
  for (const QStringList& arguments : {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")},
                                       QStringList{QStringLiteral("--help"), QStringLiteral("--session")}}) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    QProcess host;
    host.start(hostProgram(), arguments);
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    // Help that was asked for is a result and not an error, so it belongs on standard output and
    // standard error stays empty.
    const QByteArray help = host.readAllStandardOutput();
    for (const char* option : {"--session FILE", "--list-ports", "--midi-in ID", "--midi-out ID", "--bundle DIR",
                               "--sim-faults SPEC", "--sim-value ELEMENT,PARAM,CHANNEL=VALUE", "--sim-signal"})
      EXPECT_TRUE(help.contains(option)) << option << " is not listed:\n" << help.toStdString();
    EXPECT_TRUE(host.readAllStandardError().isEmpty());
  }
}

namespace {

// The identifier of the port of that name, from the host's port listing (inputs first).
QString listedPort(const QString& name, bool output)
{
  QProcess host;
  host.start(hostProgram(), {QStringLiteral("--list-ports")});
  host.waitForFinished(60000);
  const QStringList lines = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'));
  // The flag turns when the heading of the outputs is reached. A line counts only on the wanted
  // side, so a name listed both as input and as output gives the right one of its two identifiers.
  bool outputs = false;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("MIDI outputs")))
      outputs = true;
    if (outputs == output && line.contains(name)) {
      const qsizetype open = line.indexOf(QLatin1Char('{'));
      // Takes the text from the opening to the closing brace, both included: with the braces at 20
      // and 57 that is 57 - 20 + 1 = 38 characters, the length the callers assert.
      return line.mid(open, line.indexOf(QLatin1Char('}')) - open + 1);
    }
  }
  // A port that is not listed gives an empty string, which the callers' check of the length
  // catches.
  return QString();
}

// Whether the session file holds the text (as the document's UTF-16 strings hold it).
bool sessionHolds(const QString& session, const QString& text)
{
  QFile file(session);
  // A file that cannot be opened counts as not holding the text. A check that a text is absent
  // therefore means something only beside one that another text is present in the same file, as in
  // the test below.
  if (!file.open(QIODevice::ReadOnly))
    return false;
  QByteArray utf16;
  for (QChar c : text) {
    utf16.append(char(c.unicode() >> 8));
    utf16.append(char(c.unicode() & 0xFF));
  }
  // This is a plain search through the bytes: it tells that the text occurs, not in which part of
  // the document.
  return file.readAll().contains(utf16);
}

}  // namespace

TEST(HostProgram, AFirstRunTakesTheHostsPortsAndASessionsPortsWin)
{
  const QString simulatorIn = listedPort(QStringLiteral("Tovra4000 Simulator"), false);
  const QString simulatorOut = listedPort(QStringLiteral("Tovra4000 Simulator"), true);
  const QString loopbackIn = listedPort(QStringLiteral("Loopback In"), false);
  const QString loopbackOut = listedPort(QStringLiteral("Loopback Out"), true);
  // A missing port would leave an empty identifier, and the searches below would then prove
  // nothing; so the test ends here if one of the four was not found.
  for (const QString& id : {simulatorIn, simulatorOut, loopbackIn, loopbackOut})
    ASSERT_EQ(id.size(), 38) << id.toStdString();
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  QTemporaryDir dir;

  // No session and no setup: the simulator the host offers.
  const QString first = dir.filePath(QStringLiteral("first.session"));
  const HostRun plain = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), first});
  EXPECT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
  EXPECT_TRUE(sessionHolds(first, simulatorIn));
  EXPECT_TRUE(sessionHolds(first, simulatorOut));

  // Ports on the command line: those.
  const QString chosen = dir.filePath(QStringLiteral("chosen.session"));
  // The identifiers given here must replace the simulator, which the run before took by itself.
  const HostRun loopback =
      runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), chosen, QStringLiteral("--midi-in"),
               loopbackIn, QStringLiteral("--midi-out"), loopbackOut});
  EXPECT_EQ(loopback.exitCode, 0) << loopback.errors.toStdString();
  EXPECT_TRUE(sessionHolds(chosen, loopbackIn));
  EXPECT_TRUE(sessionHolds(chosen, loopbackOut));
  EXPECT_FALSE(sessionHolds(chosen, simulatorIn));

  // That session again without a choice: its ports stay.
  const HostRun again = runHost({QStringLiteral("--bundle"), bundle, QStringLiteral("--session"), chosen});
  EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
  EXPECT_TRUE(sessionHolds(chosen, loopbackIn));
  EXPECT_FALSE(sessionHolds(chosen, simulatorIn));
}

// Quitting right after the start, while the editor is still going online, with several hosts at once
// (each slowing the others down): every run ends with 0 and nothing from the sanitizers, so no thread
// is left running or half-ended while the process exits.
TEST(HostProgram, QuitsCleanlyWhileItsThreadsAreStillBusy)
{
  const QString bundle = qEnvironmentVariable("TOVRA_BUNDLE_DIR");
  const QString loopbackIn = listedPort(QStringLiteral("Loopback In"), false);
  const QString loopbackOut = listedPort(QStringLiteral("Loopback Out"), true);
  ASSERT_EQ(loopbackIn.size(), 38);
  QTemporaryDir dir;
  constexpr int kRounds = 3;
  constexpr int kAtOnce = 4;
  for (int round = 0; round < kRounds; ++round) {
    // QProcess can be neither copied nor moved, so the vector holds pointers and can grow while
    // the processes run.
    std::vector<std::unique_ptr<QProcess>> hosts;
    std::vector<QByteArray> errors(kAtOnce);
    for (int i = 0; i < kAtOnce; ++i) {
      // The name is made of the round and the number of the host, so no two of the 12 runs share a
      // session file.
      QStringList arguments{QStringLiteral("--bundle"), bundle, QStringLiteral("--session"),
                            dir.filePath(QStringLiteral("quit-%1-%2.session").arg(round).arg(i))};
      // Hosts 1 and 3 use the loopback ports and hosts 0 and 2 the ports the host picks, so both
      // kinds of connection are being set up at the same time.
      if (i % 2)
        arguments << QStringLiteral("--midi-in") << loopbackIn << QStringLiteral("--midi-out") << loopbackOut;
      hosts.push_back(std::make_unique<QProcess>());
      hosts.back()->setProcessChannelMode(QProcess::SeparateChannels);
      hosts.back()->start(hostProgram(), arguments);
    }
    // All hosts have been started by now. Each is asked to quit as soon as its loop is seen
    // running, while the ones after it in the list go on working and keep the machine busy.
    for (int i = 0; i < kAtOnce; ++i) {
      QProcess& host = *hosts[size_t(i)];
      ASSERT_TRUE(host.waitForStarted(30000));
      while (!errors[size_t(i)].contains("main loop running") && host.state() == QProcess::Running) {
        host.waitForReadyRead(1000);
        errors[size_t(i)] += host.readAllStandardError();
      }
      host.terminate();
    }
    // Waiting starts only after every host has been asked to quit, so that their ends can overlap;
    // waiting inside the loop above would end them one after the other.
    for (int i = 0; i < kAtOnce; ++i) {
      QProcess& host = *hosts[size_t(i)];
      ASSERT_TRUE(host.waitForFinished(120000));
      errors[size_t(i)] += host.readAllStandardError();
      const std::string text = errors[size_t(i)].toStdString();
      EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << "round " << round << ", host " << i << "\n" << text;
      EXPECT_EQ(host.exitCode(), 0) << "round " << round << ", host " << i << "\n" << text;
      // The sanitizers put their name, such as AddressSanitizer, into the reports they write to
      // standard error. The search finds a report even if the process still ended with 0.
      EXPECT_FALSE(errors[size_t(i)].contains("Sanitizer")) << text;
    }
  }
}
