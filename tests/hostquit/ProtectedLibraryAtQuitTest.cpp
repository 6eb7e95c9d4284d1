// The host lets its window go while the editor holds a changed library file that the user
// protected against writing: the quit's question saves it, the save is refused with the open's
// failure, the file keeps its bytes and its permissions, and the changes are dropped only when the
// user says so; refused for root too, and for a user without root's rights who may not write it.
#include "LibraryOnThePage.h"

#include "frame/FakeDialogs.h"
#include "support/ProtectedFileCases.h"
#include "support/TestFiles.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <sys/stat.h>

TEST(ProtectedLibraryAtQuit, TheQuitsSaveLeavesTheProtectedFileAsItWasAndSaysWhy)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
  for (const ProtectedFileCase& c : kProtectedFileCases) {
    if (!c.runs())
      continue;
    SCOPED_TRACE(c.what);
    LibraryOnThePage editor;
    ASSERT_TRUE(editor.ready());
    ActivePage& page = *editor.page;
    QPointer<CLibraryList> files = editor.files();
    FakeDialogs dialogs;
    const QString path = dir.filePath(QStringLiteral("Protected") + files->defaultExt());
    QFile::remove(path);
    dialogs.fileAnswers = {path};
    ASSERT_EQ(files->saveAs(files, 0), S_OK) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    const QByteArray saved = contents(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    files->setDocumentDirty(true);

    // Save at the quit's question; then, the save refused, no other name: the changes are dropped.
    dialogs.answers = {NS_Utilities::TUserDialogs::Yes, NS_Utilities::TUserDialogs::No};
    std::atomic<bool> deactivated{false};
    {
      std::optional<UnprivilegedFileAccess> user;  // the file access of the thread that saves
      c.takeAccess(user);
      std::thread hostThread([&] {
        page.page()->Deactivate();
        deactivated = true;
      });
      EXPECT_TRUE(runUntil([&] { return deactivated.load(); })) << "the quit never ended";
      hostThread.join();
    }
    EXPECT_EQ(dialogs.criticals, QStringList{QStringLiteral("Could not open '%1' for writing: %2")
                                                 .arg(path, QString::fromLocal8Bit(std::strerror(EACCES)))});
    ASSERT_GE(dialogs.questions.size(), 2);
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save changes to %1?").arg(path));
    EXPECT_EQ(contents(path), saved) << "the protected library file was replaced";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}
