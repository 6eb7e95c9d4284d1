// The host's session file: a file that cannot be read or that the plug-in refuses is kept byte for
// byte and the run's session goes beside it; saves are whole and keep the previous good session;
// a session that cannot be saved where it is to go is found at start; the notices reach a window.
#include "session/HostResultTexts.h"
#include "session/THostNotices.h"
#include "session/THostSessionFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QByteArray contents(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void put(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The plug-in's side: takes what begins with "GOOD", refuses the rest as the editor does.
HRESULT editor(const QByteArray& bytes)
{
  return bytes.startsWith("GOOD") ? S_OK : E_FAIL;
}

bool runningAsRoot()
{
  return geteuid() == 0;
}

}  // namespace

TEST(HostSessionFile, AFileThatCannotBeLoadedIsKeptAndTheSessionGoesBesideIt)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  QByteArray large(int(THostSessionFile::kMaxBytes + 1), 'G');
  const struct {
    const char* what;
    QByteArray bytes;
    const char* why;
  } cases[] = {
      {"garbage", QByteArray::fromHex("00000100ffff17c3"), "the editor cannot read it; it is damaged, cut short or of another version"},
      {"refused", QByteArray("these are no session bytes"), "the editor cannot read it"},
      {"empty", QByteArray(), "it is empty"},
      {"too large", large, "too large to be a session"},
  };
  for (const auto& c : cases) {
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    put(file, c.bytes);
    put(file + QStringLiteral(".1"), "an earlier run's");
    THostSessionFile session(file);
    QString problem;
    EXPECT_FALSE(session.load(editor, &problem)) << c.what;
    EXPECT_TRUE(session.refused()) << c.what;
    EXPECT_EQ(session.target(), file + QStringLiteral(".2")) << c.what << ": the first free name";
    EXPECT_TRUE(problem.contains(QLatin1String(c.why))) << c.what << ": " << problem.toStdString();
    EXPECT_TRUE(problem.startsWith(QStringLiteral("The session %1 could not be loaded: ").arg(file))) << c.what;
    EXPECT_TRUE(problem.endsWith(QStringLiteral("It is kept as it is, and the session of this run will be saved as %1.")
                                     .arg(session.target())))
        << c.what;
    // At quit the run's session goes beside it; the file and the earlier one stay as they were.
    EXPECT_TRUE(session.save("GOOD run", &problem)) << c.what;
    EXPECT_EQ(contents(file), c.bytes) << c.what;
    EXPECT_EQ(contents(file + QStringLiteral(".1")), QByteArray("an earlier run's")) << c.what;
    EXPECT_EQ(contents(file + QStringLiteral(".2")), QByteArray("GOOD run")) << c.what;
    EXPECT_FALSE(QFile::exists(THostSessionFile::backupName(file))) << c.what;
  }
}

TEST(HostSessionFile, AnUnreadableFileIsKept)
{
  if (runningAsRoot())
    GTEST_SKIP() << "permission bits do not keep root from reading a file";
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("locked.session"));
  put(file, "GOOD but locked");
  QFile::setPermissions(file, QFileDevice::WriteOwner);
  THostSessionFile session(file);
  QString problem;
  EXPECT_FALSE(session.load(editor, &problem));
  EXPECT_TRUE(problem.contains(QStringLiteral("it cannot be read"))) << problem.toStdString();
  EXPECT_TRUE(session.save("GOOD run", &problem));
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(contents(file), QByteArray("GOOD but locked"));
  EXPECT_EQ(contents(file + QStringLiteral(".1")), QByteArray("GOOD run"));
}

TEST(HostSessionFile, AGoodSessionIsReplacedWholeAfterItsBackup)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("studio.session"));
  // No file yet: nothing to load, and the first save makes it.
  THostSessionFile first(file);
  QString problem;
  EXPECT_TRUE(first.load(editor, &problem));
  EXPECT_TRUE(first.save("GOOD one", &problem));
  EXPECT_EQ(contents(file), QByteArray("GOOD one"));
  EXPECT_FALSE(QFile::exists(THostSessionFile::backupName(file)));

  THostSessionFile second(file);
  EXPECT_TRUE(second.load(editor, &problem));
  EXPECT_TRUE(second.save("GOOD two", &problem));
  EXPECT_EQ(contents(file), QByteArray("GOOD two"));
  EXPECT_EQ(contents(THostSessionFile::backupName(file)), QByteArray("GOOD one"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("studio.session"), QStringLiteral("studio.session~")}))
      << "no temporary file is left";

  // A file that came there during a run that loaded none is not written over.
  const QString late = dir.filePath(QStringLiteral("late.session"));
  THostSessionFile third(late);
  EXPECT_TRUE(third.load(editor, &problem));
  put(late, "written by another program");
  EXPECT_TRUE(third.save("GOOD three", &problem));
  EXPECT_EQ(contents(late), QByteArray("written by another program"));
  EXPECT_EQ(contents(late + QStringLiteral(".1")), QByteArray("GOOD three"));
}

TEST(HostSessionFile, ASessionThatCannotBeSavedIsFoundAtStart)
{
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
      {"a folder", dir.path(), QStringLiteral("it is a folder")},
  };
  for (const auto& c : cases) {
    THostSessionFile session(c.file);
    QString problem;
    EXPECT_FALSE(session.checkWritable(&problem)) << c.what;
    EXPECT_EQ(problem, QStringLiteral("The session %1 cannot be saved: %2. The work of this run will not be kept in a "
                                      "session unless that is mended before the host quits.")
                           .arg(c.file, c.why))
        << c.what;
    if (c.file == dir.path()) {
      // Nothing is written over the folder: the session goes beside it.
      EXPECT_TRUE(session.save("GOOD run", &problem)) << c.what;
      EXPECT_EQ(contents(dir.path() + QStringLiteral(".1")), QByteArray("GOOD run"));
      QFile::remove(dir.path() + QStringLiteral(".1"));
      continue;
    }
    // The save at quit fails too, and writes nothing anywhere.
    EXPECT_FALSE(session.save("GOOD run", &problem)) << c.what;
    EXPECT_TRUE(problem.startsWith(QStringLiteral("The session could not be saved as "))) << c.what;
  }
  EXPECT_EQ(contents(dir.filePath(QStringLiteral("plain"))), QByteArray("a file, not a folder"));

  THostSessionFile good(dir.filePath(QStringLiteral("studio.session")));
  QString problem;
  EXPECT_TRUE(good.checkWritable(&problem)) << problem.toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plain")})
      << "the check leaves nothing behind";
}

TEST(HostSessionFile, AReadOnlyFolderIsFoundAtStart)
{
  if (runningAsRoot())
    GTEST_SKIP() << "permission bits do not keep root from writing; the file-as-folder cases stand for it";
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  THostSessionFile session(folder + QStringLiteral("/studio.session"));
  QString problem;
  EXPECT_FALSE(session.checkWritable(&problem));
  EXPECT_TRUE(problem.contains(QStringLiteral("takes no new file"))) << problem.toStdString();
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(HostNotices, ANoticeGoesToTheTerminalAndIntoAWindowOfItsOwn)
{
  ASSERT_TRUE(qobject_cast<QApplication*>(QCoreApplication::instance()));
  THostNotices notices;
  notices.report(QStringLiteral("The session /a/b could not be loaded: it is empty."));
  ASSERT_EQ(notices.openWindows().size(), 1);
  QMessageBox* box = notices.openWindows().first();
  EXPECT_EQ(box->text(), QStringLiteral("The session /a/b could not be loaded: it is empty."));
  EXPECT_EQ(box->windowTitle(), QLatin1String(THostNotices::kCaption));
  EXPECT_FALSE(box->isModal()) << "the host goes on";
  notices.say(QStringLiteral("saved beside"));
  EXPECT_EQ(notices.openWindows().size(), 1) << "said on the terminal only";
  EXPECT_EQ(notices.reported().size(), 2);
  // Closed by the user, the window goes; the rest are closed before the toolkit goes.
  box->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(notices.openWindows().isEmpty());
  notices.report(QStringLiteral("another"));
  notices.closeWindows();
  EXPECT_TRUE(notices.openWindows().isEmpty());
}

TEST(HostResultTexts, CodesBecomeWords)
{
  for (HRESULT code : {E_FAIL, E_ABORT, E_UNEXPECTED, E_OUTOFMEMORY, E_INVALIDARG, E_NOINTERFACE, E_NOTIMPL,
                       HRESULT(0x80001234u)}) {
    const QString text = hostResultText(code);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("0x"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[0-9]")))) << text.toStdString();
  }
}
