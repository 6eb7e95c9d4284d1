// A file the user protected against writing is never replaced by a whole-file save, though the
// folder takes the new file: one whose permissions give nobody writing (refused for root too, whom
// the system lets write it), and, for a user without root's rights, one that user may not write.
// The save fails as the system refuses a write into the file, and leaves it as it was.
#include "platform/files/KeptCopy.h"
#include "platform/files/ProtectedFile.h"
#include "platform/files/WholeFileSave.h"

#include "support/TestFiles.h"
#include "support/UnprivilegedFileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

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
    bool asPlainUser;  // saved with the file access of a user without root's rights
    bool throughLink;  // saved through a link at another name, which the save follows
  } cases[] = {
      {"nobody may write it (mode 444)", 0444, false, false},
      {"only read for its owner (mode 400)", 0400, false, false},
      {"reached through a link", 0444, false, true},
      {"another user's file the user of the run may not write", 0644, true, false},
      {"its permissions give nobody writing, for a user without root's rights", 0444, true, false},
  };
  for (const auto& c : cases) {
    if (c.asPlainUser && !root)
      continue;  // only root makes a file of another user's, and drops its rights for the save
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
    bool refused = false;
    bool protectedSaid = false;
    QString error;
    {
      std::optional<UnprivilegedFileAccess> user;
      if (c.asPlainUser)
        user.emplace();
      EXPECT_TRUE(ProtectedFile::isProtected(saved));
      TWholeFileSave out(saved, libraryFileName);
      refused = !out.open();
      protectedSaid = out.refusedProtectedFile();
      error = out.errorString();
    }
    EXPECT_TRUE(refused) << "the save went past the file's protection";
    EXPECT_TRUE(protectedSaid);
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EACCES)));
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
