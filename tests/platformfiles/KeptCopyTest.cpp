// The copy kept of a file before it is written over: under the first copy name nothing has
// ("<file>~", "<file>~2", ...), never over a user's file or through a link; and what a save of a
// copy killed before it was whole left (its temporary file and the empty file it made to take the
// copy's name) is removed by the clearing of the copies' unfinished saves, each name said, while a
// copy that is whole or a user's, and a save still under way, are left alone.
#include "platform/files/KeptCopy.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString keptCopyNames(const QString& folder)
{
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(QLatin1Char(' '));
}

QString keptCopyTemporary(const QString& name, const char* letters)
{
  return name + QStringLiteral(".tovra4k-save-") + QLatin1String(letters) + QStringLiteral(".tmp");
}

}  // namespace

TEST(KeptCopy, ACopyTakesTheFirstNameNothingHasAndLeavesWhatIsThereAsItWas)
{
  const QByteArray file = "the file as it was, with bytes after its end";
  const QByteArray users = "the user's own";
  const struct {
    const char* what;
    QStringList users;  // the user's files beside it ("->" a link to notes.txt)
    const char* keptAs;
  } cases[] = {
      {"nothing beside it", {}, "live.dat~"},
      {"the first name the user's", {QStringLiteral("live.dat~")}, "live.dat~2"},
      {"two names the user's", {QStringLiteral("live.dat~"), QStringLiteral("live.dat~2")}, "live.dat~3"},
      {"a link at the first name", {QStringLiteral("->live.dat~")}, "live.dat~2"},
      {"the names of other forms the user's",
       {QStringLiteral("live.dat~1"), QStringLiteral("live.dat.bak")},
       "live.dat~"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("live.dat"));
    put(path, file);
    put(dir.filePath(QStringLiteral("notes.txt")), users);
    for (const QString& name : c.users) {
      if (name.startsWith(QStringLiteral("->")))
        ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("notes.txt")), dir.filePath(name.mid(2))));
      else
        put(dir.filePath(name), users);
    }
    EXPECT_EQ(KeptCopy::freeName(path), dir.filePath(QLatin1String(c.keptAs)));
    QString keptAs;
    QString error;
    ASSERT_TRUE(KeptCopy::keep(path, file, &keptAs, &error)) << error.toStdString();
    EXPECT_EQ(keptAs, dir.filePath(QLatin1String(c.keptAs)));
    EXPECT_EQ(contents(keptAs), file);
    EXPECT_FALSE(QFileInfo(keptAs).isSymLink());
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("notes.txt"))), users) << "what a link names is never written";
    for (const QString& name : c.users) {
      if (!name.startsWith(QStringLiteral("->"))) {
        EXPECT_EQ(contents(dir.filePath(name)), users) << name.toStdString();
      }
    }
  }
}

TEST(KeptCopy, TheCopyNamesAreTheOnesItMakesAndNoOther)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("studio.session"));
  const TWholeFileSave::OwnName copies = KeptCopy::names(path, QStringLiteral(".device"));
  EXPECT_EQ(KeptCopy::name(path, 1, QStringLiteral(".device")), path + QStringLiteral(".device~"));
  EXPECT_EQ(KeptCopy::name(path, 2, QStringLiteral(".device")), path + QStringLiteral(".device~2"));
  for (const char* name :
       {"studio.session.device~", "studio.session.device~2", "studio.session.device~10", "studio.session.device~1000"})
    EXPECT_TRUE(copies(QLatin1String(name))) << name;
  for (const char* name : {"studio.session.device", "studio.session.device~1", "studio.session.device~0",
                           "studio.session.device~02", "studio.session.device~1001", "studio.session~",
                           "other.session.device~", "studio.session.device~.bak", "studio.session.device~~"})
    EXPECT_FALSE(copies(QLatin1String(name))) << name;
  // A name too long for its copy's tail has the copy's name cut to the file system's limit.
  const QString longPath = dir.filePath(QString(250, QLatin1Char('n')));
  const QString longCopy = KeptCopy::name(longPath, 2, QStringLiteral(".device"));
  EXPECT_EQ(QFile::encodeName(QFileInfo(longCopy).fileName()).size(), 255);
  EXPECT_TRUE(longCopy.endsWith(QStringLiteral(".device~2")));
  EXPECT_TRUE(KeptCopy::names(longPath, QStringLiteral(".device"))(QFileInfo(longCopy).fileName()));
}

TEST(KeptCopy, WhatAKilledSaveOfACopyLeftIsRemovedAndEveryNameGiven)
{
  const QByteArray file = "the file itself, which holds all the copy was to hold";
  const QByteArray half = "half of the copy";
  const struct {
    const char* what;
    QStringList empty;  // empty files beside the file
    QStringList whole;  // files that hold something beside the file
    QStringList leftovers;  // temporary files of killed saves
    QStringList removed;  // said removed, in the folder's order
    QString after;  // the folder's names after the clearing
  } cases[] = {
      {"the temporary file and the empty file it made",
       {QStringLiteral("live.dat~")},
       {},
       {keptCopyTemporary(QStringLiteral("live.dat~"), "Cp00Cp")},
       {keptCopyTemporary(QStringLiteral("live.dat~"), "Cp00Cp"), QStringLiteral("live.dat~")},
       QStringLiteral("live.dat")},
      {"the temporary file alone",
       {},
       {},
       {keptCopyTemporary(QStringLiteral("live.dat~"), "Cp00Cp")},
       {keptCopyTemporary(QStringLiteral("live.dat~"), "Cp00Cp")},
       QStringLiteral("live.dat")},
      {"the second copy's, the first copy whole",
       {QStringLiteral("live.dat~2")},
       {QStringLiteral("live.dat~")},
       {keptCopyTemporary(QStringLiteral("live.dat~2"), "Cp22Cp")},
       {keptCopyTemporary(QStringLiteral("live.dat~2"), "Cp22Cp"), QStringLiteral("live.dat~2")},
       QStringLiteral("live.dat live.dat~")},
      {"a temporary file beside a whole copy",
       {},
       {QStringLiteral("live.dat~")},
       {keptCopyTemporary(QStringLiteral("live.dat~"), "Cp00Cp")},
       {keptCopyTemporary(QStringLiteral("live.dat~"), "Cp00Cp")},
       QStringLiteral("live.dat live.dat~")},
      {"an empty file of a copy's name and no leftover",
       {QStringLiteral("live.dat~")},
       {},
       {},
       {},
       QStringLiteral("live.dat live.dat~")},
      {"the file's own temporary file, which is not the copies' to clear",
       {},
       {},
       {keptCopyTemporary(QStringLiteral("live.dat"), "Fl00Fl")},
       {},
       QStringLiteral("live.dat ") + keptCopyTemporary(QStringLiteral("live.dat"), "Fl00Fl")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("live.dat"));
    put(path, file);
    for (const QString& name : c.empty)
      put(dir.filePath(name), QByteArray());
    for (const QString& name : c.whole)
      put(dir.filePath(name), file);
    for (const QString& name : c.leftovers)
      put(dir.filePath(name), half);
    QStringList removed;
    KeptCopy::clearUnfinishedSaves(path, &removed);
    QStringList expected;
    for (const QString& name : c.removed)
      expected << dir.filePath(name);
    EXPECT_EQ(removed.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(keptCopyNames(dir.path()).toStdString(), c.after.toStdString());
    for (const QString& name : c.whole)
      EXPECT_EQ(contents(dir.filePath(name)), file);
  }
}

TEST(KeptCopy, ACopyStillBeingSavedIsLeftToItsSave)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("live.dat"));
  put(path, QByteArray("the file"));
  const QString copy = dir.filePath(QStringLiteral("live.dat~"));
  put(copy, QByteArray());
  const QString temporary = keptCopyTemporary(copy, "Sv00Sv");
  put(temporary, QByteArray("half of a copy still being written"));
  // The save under way holds its temporary file's lock.
  const int held = ::open(QFile::encodeName(temporary).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  QStringList removed;
  KeptCopy::clearUnfinishedSaves(path, &removed);
  ::close(held);
  EXPECT_TRUE(removed.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(copy));
  EXPECT_TRUE(QFileInfo::exists(temporary));
}
