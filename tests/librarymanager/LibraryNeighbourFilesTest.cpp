// What lies beside a library file: the user's own copies, dated backups and notes, of it and of
// other libraries, stay byte for byte through its opening and its saves; a temporary file a killed
// save of that library left (of the program's own form) is removed when the library is next opened
// or saved, and said once; a library in a folder that takes no new file is refused in words that
// name the folder, and one the user protected against writing is refused as its open.
#include "LibraryWindowFixture.h"

#include "Widgets/COnOffButton.h"

#include "support/LeftoverSentences.h"
#include "support/ProtectedFileCases.h"
#include "support/SaveStepsSeen.h"
#include "support/TestFiles.h"
#include "support/UnprivilegedFileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNeighbourLibraryFilter = QStringLiteral("Lib File( *.VKQ)");

QByteArray neighbourDemoFile()
{
  QFile file(QStringLiteral(TOVRA_LIBRARY_TEST_DATA "/Demo.VKQ"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name of a temporary file of a save of the file.
QString neighbourTemporaryOf(const QString& path, const char* letters)
{
  return path + QStringLiteral(".tovra4k-save-") + QLatin1String(letters) + QStringLiteral(".tmp");
}

QStringList neighbourFolderNames(const QString& folder)
{
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

struct LibraryNeighbours : LibraryWindow {
  void open(const QString& path)
  {
    dialogs.openPath = path;
    dialogs.openFilter = kNeighbourLibraryFilter;
    window->cOnOffButton21->click();
  }
  void saveChanged(const char* title)
  {
    setFileEntry(3, effectRecord(3, title));
    fileList()->setDocumentDirty(true);
    window->cOnOffButton23->click();
  }
  QString leftoversSaid(const QString& file, const QStringList& removed) const
  {
    return removedTemporariesSaid(QStringLiteral("document"), file, removed);
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(LibraryNeighbours, TheUsersOwnFilesBesideALibraryStayByteForByteThroughItsOpeningAndSaves)
{
  ASSERT_TRUE(dir.isValid());
  const QString live = dir.filePath(QStringLiteral("Live.VKQ"));
  put(live, neighbourDemoFile());
  // Copies, dated backups, takes and notes, of this library and of others, in any case, names of
  // the form earlier versions gave temporary files, and another library's real leftover.
  const QStringList users{
      QStringLiteral("Live.VKQ.backup"),
      QStringLiteral("Live.VKQ.241225"),
      QStringLiteral("Live.VKQ.orig01"),
      QStringLiteral("Live.VKQ.take01"),
      QStringLiteral("Live.vkq.BACKUP"),
      QStringLiteral("Notes.VKQ.README"),
      QStringLiteral("Live.B9J.export"),
      QStringLiteral("Live.VKQ.bak"),
      QStringLiteral("Live.VKQ.BAK"),
      QStringLiteral("Live.VKQ~"),
      QStringLiteral("Live.VKQ.2024-12-25"),
      QStringLiteral("LIVE.VKQ.ABCDEF"),
      QStringLiteral("Live.VKQ.Ab12Cd"),
      QStringLiteral("Live.VKQ.tmp"),
      QStringLiteral("Live.VKQ.TOVRA4K-SAVE-AB12CD.TMP"),
      QStringLiteral("Live.VKQ (unfinished save)"),
      QStringLiteral("Other.VKQ"),
      QStringLiteral("Other.VKQ.backup"),
      QStringLiteral("Other.VKQ.tovra4k-save-Ot00Ot.tmp"),
      QStringLiteral("Other.B9J.tovra4k-save-Ot11Ot.tmp"),
  };
  for (const QString& name : users)
    put(dir.filePath(name), "the user's own " + name.toUtf8());
  const QStringList before = neighbourFolderNames(dir.path());

  open(live);
  ASSERT_EQ(fileList()->fileName(), live);
  // Two saves of the library and one under a new name beside it.
  saveChanged("FIRST");
  saveChanged("SECOND");
  dialogs.savePath = dir.filePath(QStringLiteral("Live Copy.VKQ"));
  window->cOnOffButton24->click();
  ASSERT_EQ(fileList()->fileName(), dir.filePath(QStringLiteral("Live Copy.VKQ")));

  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
  for (const QString& name : users)
    EXPECT_EQ(contents(dir.filePath(name)), "the user's own " + name.toUtf8()) << name.toStdString();
  QStringList after = before;
  after << QStringLiteral("Live Copy.VKQ");
  after.sort();
  EXPECT_EQ(neighbourFolderNames(dir.path()), after) << "nothing removed or renamed";
}

TEST_F(LibraryNeighbours, AKilledSavesTemporaryIsRemovedWhenItsLibraryIsNextOpenedOrSavedAndSaidOnce)
{
  ASSERT_TRUE(dir.isValid());
  const QString live = dir.filePath(QStringLiteral("Live.VKQ"));
  const QString other = dir.filePath(QStringLiteral("Other.VKQ"));
  put(live, neighbourDemoFile());
  put(other, neighbourDemoFile());
  const QString otherLeftover = neighbourTemporaryOf(other, "Ot00Ot");
  put(otherLeftover, "half of another library's save");
  const struct {
    const char* what;
    bool atOpen;  // the leftover is there when the library is opened, else when it is saved
  } cases[] = {{"when it is opened", true}, {"when it is saved", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.messages.clear();
    window->cOnOffButton22->click();  // closed
    const QString leftover = neighbourTemporaryOf(live, c.atOpen ? "Op00Op" : "Sv00Sv");
    if (c.atOpen)
      put(leftover, "half of a save that was killed");
    open(live);
    ASSERT_EQ(fileList()->fileName(), live);
    if (!c.atOpen)
      put(leftover, "half of a save that was killed");
    saveChanged("SAVED");
    saveChanged("AGAIN");
    EXPECT_EQ(dialogs.messages, QStringList{leftoversSaid(live, {leftover})}) << "said once";
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_EQ(contents(otherLeftover), QByteArray("half of another library's save")) << "another library's stays";
    EXPECT_FALSE(fileList()->documentDirty());
  }
  // The other library's goes when that library is opened.
  dialogs.messages.clear();
  window->cOnOffButton22->click();
  open(other);
  EXPECT_EQ(dialogs.messages, QStringList{leftoversSaid(other, {otherLeftover})});
  EXPECT_EQ(neighbourFolderNames(dir.path()), (QStringList{QStringLiteral("Live.VKQ"), QStringLiteral("Other.VKQ")}));
}

// A save killed while it wrote the copy the first save keeps of a library with bytes after its end
// leaves the copy's temporary file and the empty file that took the copy's name: the library's
// next open (or save) removes both and says so, naming each, and the copy is then kept under the
// name freed. A copy that is whole, or the user's, stays.
TEST_F(LibraryNeighbours, WhatAKilledSaveOfALibrarysCopyLeftIsRemovedAndSaidByTheNextOpenOrSave)
{
  ASSERT_TRUE(dir.isValid());
  const QByteArray original = neighbourDemoFile() + QByteArray("notes: the hall is for the choir\n");
  const QByteArray users = "the user's own copy";
  const struct {
    const char* what;
    bool atOpen;  // the leftovers are there when the library is opened, else when it is saved
    const char* firstCopy;  // what "Live.VKQ~" holds before: "" nothing, "empty" the empty file made
    const char* leftoverOf;  // the copy whose temporary file the killed save left
    const char* emptied;  // the empty file said removed, or ""
    const char* keptAs;  // where the save keeps the file as it was
  } cases[] = {
      {"the first copy's, at the open", true, "empty", "Live.VKQ~", "Live.VKQ~", "Live.VKQ~"},
      {"the first copy's, at the save", false, "empty", "Live.VKQ~", "Live.VKQ~", "Live.VKQ~"},
      {"the first copy's, its empty file gone", true, "", "Live.VKQ~", "", "Live.VKQ~"},
      {"the second copy's, the first the user's", true, "users", "Live.VKQ~2", "Live.VKQ~2", "Live.VKQ~2"},
      {"a whole copy's", true, "whole", "Live.VKQ~", "", "Live.VKQ~2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    const QString live = folder.filePath(QStringLiteral("Live.VKQ"));
    put(live, original);
    const QString first = folder.filePath(QStringLiteral("Live.VKQ~"));
    const QString leftoverOf = folder.filePath(QLatin1String(c.leftoverOf));
    const QString leftover = neighbourTemporaryOf(leftoverOf, "Cp00Cp");
    const QString firstCopy = QLatin1String(c.firstCopy);
    const QString emptied = *c.emptied ? folder.filePath(QLatin1String(c.emptied)) : QString();
    const QString keptAs = folder.filePath(QLatin1String(c.keptAs));
    const auto leave = [&] {
      if (firstCopy == QStringLiteral("users"))
        put(first, users);
      else if (firstCopy == QStringLiteral("whole"))
        put(first, original);
      else if (firstCopy == QStringLiteral("empty"))
        put(first, QByteArray());
      if (leftoverOf != first)
        put(leftoverOf, QByteArray());
      put(leftover, original.left(original.size() / 2));
    };
    QString said = leftoversSaid(live, {leftover});
    if (!emptied.isEmpty())
      said += QLatin1Char(' ') + removedEmptiesSaid(QStringLiteral("document"), live, {emptied});
    const QString bytesAfter = QStringLiteral("'%1' has 33 bytes after its end, which this editor does not read. A "
                                              "save does not keep them: the first save over the file keeps it as it "
                                              "is now as '%2'.");
    dialogs.messages.clear();
    window->cOnOffButton22->click();  // closed
    if (c.atOpen)
      leave();
    open(live);
    ASSERT_EQ(fileList()->fileName(), live);
    QStringList messages;
    if (c.atOpen)
      messages << said << bytesAfter.arg(live, keptAs);
    else
      messages << bytesAfter.arg(live, first);
    EXPECT_EQ(dialogs.messages.join(QLatin1Char('\n')).toStdString(), messages.join(QLatin1Char('\n')).toStdString());
    if (!c.atOpen)
      leave();
    dialogs.messages.clear();
    saveChanged("SAVED");
    messages.clear();
    // The copy goes under the name the open said: the one the killed save had taken is free again.
    if (!c.atOpen)
      messages << said;
    EXPECT_EQ(dialogs.messages.join(QLatin1Char('\n')).toStdString(), messages.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(contents(keptAs), original) << "the file as it was, byte for byte";
    EXPECT_FALSE(QFileInfo::exists(leftover));
    QStringList expected{QStringLiteral("Live.VKQ"), QLatin1String(c.keptAs)};
    if (firstCopy == QStringLiteral("users") || firstCopy == QStringLiteral("whole"))
      expected << QStringLiteral("Live.VKQ~");
    if (firstCopy == QStringLiteral("users")) {
      EXPECT_EQ(contents(first), users);
    }
    expected.sort();
    expected.removeDuplicates();
    EXPECT_EQ(neighbourFolderNames(folder.path()).join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
  }
}

TEST_F(LibraryNeighbours, AKilledFirstSaveOfALibraryIsKeptUnderANameThatSaysSo)
{
  ASSERT_TRUE(dir.isValid());
  const QString fresh = dir.filePath(QStringLiteral("Fresh.VKQ"));
  put(neighbourTemporaryOf(fresh, "Fs9sT1"), "half of a first save");
  setFileEntry(2, effectRecord(2, "FRESH"));
  dialogs.savePath = fresh;
  window->cOnOffButton24->click();
  const QString kept = dir.filePath(QStringLiteral("Fresh.VKQ (unfinished save)"));
  EXPECT_EQ(dialogs.messages, QStringList{keptFirstSaveSaid(QStringLiteral("document"), kept)});
  EXPECT_EQ(contents(kept), QByteArray("half of a first save"));
  EXPECT_EQ(fileList()->fileName(), fresh);
  EXPECT_EQ(neighbourFolderNames(dir.path()),
            (QStringList{QStringLiteral("Fresh.VKQ"), QStringLiteral("Fresh.VKQ (unfinished save)")}));
}

TEST_F(LibraryNeighbours, ALibraryInAFolderThatTakesNoNewFileIsRefusedInWordsThatNameTheFolder)
{
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath(QStringLiteral("read-only"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString live = folder + QStringLiteral("/Live.VKQ");
  put(live, neighbourDemoFile());
  const auto everyone = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
  const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  QFile::setPermissions(dir.path(), everyone);
  QFile::setPermissions(live, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther | writable);
  QFile::setPermissions(folder, everyone);
  open(live);
  ASSERT_EQ(fileList()->fileName(), live);
  {
    const UnprivilegedFileAccess user;
    saveChanged("NOT SAVED");
  }
  QFile::setPermissions(folder, everyone | QFileDevice::WriteOwner);
  QFile::setPermissions(dir.path(), everyone | QFileDevice::WriteOwner);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(
      dialogs.messages.first(),
      QStringLiteral("Document \"%1\" not saved: a save writes the new file beside the old one before it replaces "
                     "it, and the folder %2 takes no new file (%3).")
          .arg(live, folder, QString::fromLocal8Bit(std::strerror(EACCES))));
  EXPECT_EQ(contents(live), neighbourDemoFile());
  EXPECT_TRUE(fileList()->documentDirty());
}

// A library file the user protected against writing, in a folder that takes new files: SAVE
// refuses it with the open's failure, the file keeps its bytes and permissions, and the library
// stays changed; refused for root too (nobody may write a file of mode 444), and for a user
// without root's rights who may not write the file. A save of a file the user may write reaches
// the disk before it is renamed over the old one.
TEST_F(LibraryNeighbours, ALibraryFileTheUserProtectedIsRefusedAndKeptAsItWas)
{
  ASSERT_TRUE(dir.isValid());
  QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
  for (const ProtectedFileCase& c : kProtectedFileCases) {
    if (!c.runs())
      continue;
    SCOPED_TRACE(c.what);
    const QString live = dir.filePath(QStringLiteral("Protected.VKQ"));
    QFile::remove(live);
    put(live, neighbourDemoFile());
    fileList()->setDocumentDirty(false);  // the last case's change is dropped
    open(live);
    ASSERT_EQ(fileList()->fileName(), live);
    ASSERT_EQ(::chmod(QFile::encodeName(live).constData(), c.mode), 0);
    dialogs.messages.clear();
    {
      std::optional<UnprivilegedFileAccess> user;
      c.takeAccess(user);
      saveChanged("NOT SAVED");
    }
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Could not open '%1' for writing: %2")
                                                .arg(live, QString::fromLocal8Bit(std::strerror(EACCES)))});
    EXPECT_EQ(contents(live), neighbourDemoFile()) << "the protected file was replaced";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(live).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_TRUE(fileList()->documentDirty());
    EXPECT_EQ(neighbourFolderNames(dir.path()), QStringList{QStringLiteral("Protected.VKQ")});
    QFile::setPermissions(live, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  // Writable again: the save goes through, each step in its order.
  const SaveStepsSeen steps;
  dialogs.messages.clear();
  saveChanged("SAVED");
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_FALSE(fileList()->documentDirty());
  EXPECT_EQ(steps.problemsOf(dir.filePath(QStringLiteral("Protected.VKQ"))).toStdString(), "");
}
