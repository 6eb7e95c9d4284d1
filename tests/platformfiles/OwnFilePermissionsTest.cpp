// The permissions of the files the program makes: a copy of a file (a backup, a kept copy) takes
// those of the file it copies, under any mask, over those of an older copy at its name; a new file
// takes those the user's mask leaves, its owner keeping reading and writing, so that the program's
// next save of it never takes it for a file the user protected, and a later run can read it.
#include "platform/files/KeptCopy.h"
#include "platform/files/NewFile.h"
#include "platform/files/ProtectedFile.h"
#include "platform/files/WholeFileSave.h"

#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool anyNameOwn(const QString&)
{
  return true;
}

mode_t permissionsAt(const QString& path)
{
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
}

// The user's mask while this lives.
class UserMask {
public:
  explicit UserMask(mode_t mask) : m_before(::umask(mask)) {}
  ~UserMask() { ::umask(m_before); }
  UserMask(const UserMask&) = delete;
  UserMask& operator=(const UserMask&) = delete;

private:
  mode_t m_before;
};

}  // namespace

TEST(OwnFilePermissions, ACopyTakesThePermissionsOfTheFileItCopies)
{
  const struct {
    const char* what;
    mode_t original;
    mode_t mask;
  } cases[] = {
      {"a file of its owner's alone, under the usual mask", 0600, 022},
      {"a file its group may read, under a mask that leaves the owner nothing", 0640, 0777},
      {"a file everybody may read, under a mask that leaves the owner nothing", 0644, 0777},
      {"a file its group may write, under a mask that leaves others nothing", 0660, 077},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "the session as it was");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.original), 0);
    // An older backup of other permissions stands at the backup's name.
    const QString backup = file + QStringLiteral("~");
    put(backup, "an older backup");
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0604), 0);
    QString keptAs;
    QString error;
    bool kept = false;
    bool backedUp = false;
    {
      const UserMask mask(c.mask);
      backedUp = TWholeFileSave::writeWhole(backup, contents(file), anyNameOwn, &error,
                                            TWholeFileSave::LinkAtName::Replaced, {}, nullptr, file);
      kept = KeptCopy::keep(file, contents(file), &keptAs, &error);
    }
    ASSERT_TRUE(backedUp) << error.toStdString();
    ASSERT_TRUE(kept) << error.toStdString();
    EXPECT_EQ(keptAs, file + QStringLiteral("~2"));
    for (const QString& copy : {backup, keptAs}) {
      EXPECT_EQ(permissionsAt(copy), c.original) << copy.toStdString();
      EXPECT_EQ(contents(copy), QByteArray("the session as it was")) << copy.toStdString();
      EXPECT_FALSE(ProtectedFile::isProtected(copy)) << copy.toStdString();
    }
  }
}

TEST(OwnFilePermissions, ANewFileIsItsOwnersToReadAndWriteWhateverTheMaskLeaves)
{
  const struct {
    const char* what;
    mode_t mask;
    mode_t made;  // the permissions of a new file
  } cases[] = {
      {"the usual mask", 022, 0644},
      {"a mask that leaves others nothing", 077, 0600},
      {"a mask that leaves the owner no writing", 0277, 0600},
      {"a mask that leaves the owner nothing", 0777, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("mix.Tovra"));
    const QString made = dir.filePath(QStringLiteral("studio.session.1"));
    QString error;
    bool first = false;
    NewFileMaking making = NewFileMaking::Failed;
    {
      const UserMask mask(c.mask);
      first = TWholeFileSave::writeWhole(saved, "first", anyNameOwn, &error);
      making = makeNewFile(made, &error);
    }
    ASSERT_TRUE(first) << error.toStdString();
    ASSERT_EQ(making, NewFileMaking::Made) << error.toStdString();
    EXPECT_EQ(permissionsAt(saved), c.made);
    EXPECT_EQ(permissionsAt(made), c.made);
    // The program's next save of the file it made is no save over a protected file.
    EXPECT_FALSE(ProtectedFile::isProtected(saved));
    EXPECT_TRUE(TWholeFileSave::writeWhole(saved, "second", anyNameOwn, &error)) << error.toStdString();
    EXPECT_EQ(contents(saved), QByteArray("second"));
    EXPECT_EQ(permissionsAt(saved), c.made);
  }
}
