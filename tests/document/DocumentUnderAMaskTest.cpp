// An editor document saved first under a mask that leaves the owner of new files nothing (umask
// 0777) is its user's own to save again: the second save asks nothing (the file is the one this
// editor wrote, never one changed by another program or protected by the user) and replaces it.
#include "server/ServerFixtures.h"

#include "frame/FakeDialogs.h"

#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(DocumentUnderAMask, ADocumentSavedFirstUnderAMaskThatLeavesTheOwnerNothingIsSavedAgainWithoutAQuestion)
{
  ServerFixture f;
  FakeDialogs dialogs;
  TMemAPI& server = *f.server;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("mix.Tovra"));
  const mode_t before = ::umask(0777);
  QString name = path;
  server.updateDocumentStatus(name);
  server.saveSession();
  const QByteArray first = contents(path);
  server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  server.setDocumentDirty(true);
  server.saveSession();
  ::umask(before);
  EXPECT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.first().text.toStdString();
  EXPECT_FALSE(server.documentDirty());
  EXPECT_NE(contents(path), first) << "the second save did not replace the file";
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
}
