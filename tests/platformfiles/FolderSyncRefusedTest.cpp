// A folder the save cannot sync (here one its user may write into but not read, which cannot be
// opened to be synced; a file system that refuses to sync a folder is met the same way) leaves the
// save done, the new file under its name, since no other way to the disk is left: the step is
// seen as no sync of the folder, never as one, so that the check of the save's steps says so.
#include "platform/files/WholeFileSave.h"

#include "support/AsPlainUser.h"
#include "support/SaveStepsSeen.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FolderSyncRefused, AFolderThatCannotBeSyncedLeavesTheSaveDoneAndIsSeenAsNoSync)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  openToAll(dir.path());
  const QString folder = dir.filePath(QStringLiteral("drop box"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // Every user may make and rename files in it, nobody may read it (root may all the same).
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::WriteOther |
                                                QFileDevice::ExeOther));
  const QString file = folder + QStringLiteral("/Live.VKQ");
  const PlainUserAnswer answer = asPlainUser([&file] {
    const SaveStepsSeen steps;
    QString error;
    const bool saved = TWholeFileSave::writeWhole(
        file, "new", [](const QString&) { return true; }, &error);
    return QStringLiteral("%1%2\n%3")
        .arg(saved ? QStringLiteral("saved") : QStringLiteral("not saved: "), error, steps.problemsOf(file));
  });
  QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
  if (!answer.ran)
    GTEST_SKIP() << answer.whyNot.toStdString();
  EXPECT_EQ(answer.text.toStdString(),
            QStringLiteral("saved\n%1: its folder was not synced after the rename (steps seen: written, synced, "
                           "renamed, not synced)")
                .arg(file)
                .toStdString());
  EXPECT_EQ(contents(file), QByteArray("new"));
}
