// A file the user protected against writing is never replaced by a whole-file save, though the
// folder takes the new file: one whose permissions give nobody writing (refused for root too, whom
// the system lets write it), and, for a user without root's rights, one that user may not write.
// The save fails as the system refuses a write into the file, and leaves it as it was.
#include "platform/files/KeptCopy.h"
#include "platform/files/ProtectedFile.h"
#include "platform/files/WholeFileSave.h"

#include "support/AsPlainUser.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool libraryFileName(const QString& name)
{
  return name.endsWith(QStringLiteral(".VKQ"));
}

mode_t permissionsOf(const QString& path)
{
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

const QByteArray kProtectedBytes("the library the user protected");

}  // namespace

TEST(ProtectedFileSave, AFileTheUserProtectedIsLeftAsItWasAndTheSaveSaysTheSystemsWords)
{
  const bool root = ::geteuid() == 0;
  const struct {
    const char* what;
    mode_t mode;
    bool plainUser;  // saved by a user without root's rights (a child that gave them up)
    bool throughLink;  // saved through a link at another name, which the save follows
  } cases[] = {
      {"nobody may write it (mode 444)", 0444, false, false},
      {"only read for its owner (mode 400)", 0400, false, false},
      {"reached through a link", 0444, false, true},
      {"another user's file the user of the run may not write", 0644, true, false},
      {"its permissions give nobody writing, for a user without root's rights", 0444, true, false},
  };
  for (const auto& c : cases) {
    if (c.plainUser && !root)
      continue;  // only root makes a file of another user's, and gives up its rights for the save
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder takes new files, for the user of the save too.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString file = dir.filePath(QStringLiteral("Live.VKQ"));
    put(file, kProtectedBytes);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
    QString saved = file;
    if (c.throughLink) {
      saved = dir.filePath(QStringLiteral("Link.VKQ"));
      ASSERT_TRUE(QFile::link(file, saved));
    }
    // What the save met, in words: made by the test's user, or in a child that gave up root's
    // rights (asPlainUser).
    const auto save = [&saved] {
      const bool seen = ProtectedFile::isProtected(saved);
      TWholeFileSave out(saved, libraryFileName);
      const bool refused = !out.open();
      return QStringLiteral("%1, %2, %3: %4")
          .arg(seen ? QStringLiteral("seen protected") : QStringLiteral("not seen protected"),
               refused ? QStringLiteral("refused") : QStringLiteral("opened"),
               out.refusedProtectedFile() ? QStringLiteral("said protected") : QStringLiteral("not said protected"),
               out.errorString());
    };
    QString met;
    if (c.plainUser) {
      const PlainUserAnswer answer = asPlainUser(save);
      if (!answer.ran)
        GTEST_SKIP() << answer.whyNot.toStdString();
      met = answer.text;
    } else {
      met = save();
    }
    EXPECT_EQ(met.toStdString(), QStringLiteral("seen protected, refused, said protected: %1")
                                     .arg(QString::fromLocal8Bit(std::strerror(EACCES)))
                                     .toStdString())
        << "the save went past the file's protection";
    EXPECT_EQ(contents(file), kProtectedBytes);
    EXPECT_EQ(permissionsOf(file), c.mode);
    QStringList expected{QStringLiteral("Live.VKQ")};
    if (c.throughLink)
      expected.prepend(QStringLiteral("Link.VKQ"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name), expected)
        << "no temporary file is left";
  }
}

// What the save may write stays so: a file the user may write, a link that the save replaces
// (what it names is not the save's to judge), and a file that is not there yet.
TEST(ProtectedFileSave, WhatTheUserMayWriteIsSavedAsBefore)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString writable = dir.filePath(QStringLiteral("Open.VKQ"));
  put(writable, "old");
  ASSERT_EQ(::chmod(QFile::encodeName(writable).constData(), 0200), 0);
  const QString protectedFile = dir.filePath(QStringLiteral("Kept.VKQ"));
  put(protectedFile, kProtectedBytes);
  ASSERT_EQ(::chmod(QFile::encodeName(protectedFile).constData(), 0444), 0);
  const QString link = dir.filePath(QStringLiteral("Link.VKQ"));
  ASSERT_TRUE(QFile::link(protectedFile, link));
  const QString fresh = dir.filePath(QStringLiteral("Fresh.VKQ"));
  QString error;
  EXPECT_FALSE(ProtectedFile::isProtected(writable)) << "its owner may write it";
  EXPECT_TRUE(TWholeFileSave::writeWhole(writable, "new", libraryFileName, &error)) << error.toStdString();
  EXPECT_EQ(permissionsOf(writable), mode_t(0200));
  EXPECT_TRUE(TWholeFileSave::writeWhole(link, "a file of its own", libraryFileName, &error,
                                         TWholeFileSave::LinkAtName::Replaced))
      << error.toStdString();
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_EQ(contents(link), QByteArray("a file of its own"));
  EXPECT_EQ(contents(protectedFile), kProtectedBytes);
  EXPECT_FALSE(ProtectedFile::isProtected(fresh));
  EXPECT_TRUE(TWholeFileSave::writeWhole(fresh, "new", libraryFileName, &error)) << error.toStdString();
  EXPECT_EQ(contents(fresh), QByteArray("new"));
}

// A file the program makes empty to take its name, and fills at once (a copy kept beside a file),
// is its own to write whatever the user's mask leaves: never one that looks protected to its save.
TEST(ProtectedFileSave, ACopyMadeUnderAMaskThatLeavesNobodyWritingIsStillWritten)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const mode_t mask = ::umask(0277);
  QString keptAs;
  QString error;
  const bool kept = KeptCopy::keep(dir.filePath(QStringLiteral("studio.session")), "as it was", &keptAs, &error);
  ::umask(mask);
  ASSERT_TRUE(kept) << error.toStdString();
  EXPECT_EQ(contents(keptAs), QByteArray("as it was"));
}
