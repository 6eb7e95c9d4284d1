// An editor document the user protected against writing, in a folder that takes new files: Save
// refuses it with the open's failure, the file keeps its bytes and permissions and the document
// stays changed; refused for root too (nobody may write a file of mode 444), and for a user without
// root's rights who may not write the file. A save of a document the user may write reaches the
// disk before it is renamed over the old one.
#include "server/ServerFixtures.h"

#include "frame/FakeDialogs.h"

#include "support/ProtectedFileCases.h"
#include "support/SaveStepsSeen.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedFileAccess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

TEST(ProtectedDocument, ADocumentTheUserProtectedIsRefusedAndKeptAsItWas)
{
  ServerFixture f;
  FakeDialogs dialogs;
  TMemAPI& server = *f.server;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
  const QString path = dir.filePath(QStringLiteral("mix.Tovra"));
  QString name = path;
  server.updateDocumentStatus(name);
  server.saveSession();
  ASSERT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
  const QByteArray saved = contents(path);
  for (const ProtectedFileCase& c : kProtectedFileCases) {
    if (!c.runs())
      continue;
    SCOPED_TRACE(c.what);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
    server.setDocumentDirty(true);
    dialogs.criticals.clear();
    {
      std::optional<UnprivilegedFileAccess> user;
      c.takeAccess(user);
      server.saveSession();
    }
    EXPECT_EQ(dialogs.criticals, QStringList{QStringLiteral("Could not open '%1' for writing: %2")
                                                 .arg(path, QString::fromLocal8Bit(std::strerror(EACCES)))});
    EXPECT_EQ(contents(path), saved) << "the protected document was replaced";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_TRUE(server.documentDirty());
    EXPECT_EQ(server.fileName(), path);
  }
  // Writable again: the save goes through, each step in its order.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
  dialogs.criticals.clear();
  const SaveStepsSeen steps;
  server.saveSession();
  EXPECT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(server.documentDirty());
  EXPECT_NE(contents(path), saved);
  EXPECT_EQ(steps.problemsOf(path).toStdString(), "");
}
