// The Library window's file list as a document: its two file types, the form chosen by the
// dialog's filter, the picked path opened as it is, saving with the chosen type's extension, and
// the stored demonstration file (also the one the screenshot opens).
#include "LibraryWindowFixture.h"

#include "COnOffButton.h"
#include "VariantStream.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

const QString kOwnFilter = QStringLiteral("Lib File( *.VKQ)");
const QString kConsoleFilter = QStringLiteral("Lib File [Digital Mixer]( *.B9J)");

struct LibraryDocument : LibraryWindow {
  // Writes the fixture's own disk to the path in the console's or the device's own form.
  void writeFile(const QString& path, bool console)
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream stream(&file);
    stream.setVersion(NS_VariantStream::kStoredVersion);
    ASSERT_EQ(disks->WriteCurrentDisk(stream, console), 0);
  }
  void open(const QString& path, const QString& filter)
  {
    dialogs.openPath = path;
    dialogs.openFilter = filter;
    window->cOnOffButton21->click();
  }
  QTemporaryDir dir;
};

TEST_F(LibraryDocument, TheFileListOffersItsTwoFileTypesOnce)
{
  const QString both = kOwnFilter + QStringLiteral(";;") + kConsoleFilter;
  EXPECT_EQ(fileList()->prompt(), both);
  fileList()->setLibTitles(6);
  fileList()->setLibTitles(6);
  EXPECT_EQ(fileList()->prompt(), both) << "a kind chosen again registers nothing twice";
  open(QString(), QString());
  ASSERT_EQ(dialogs.offeredFilters.size(), 1);
  EXPECT_EQ(dialogs.offeredFilters.first(), both);
}

TEST_F(LibraryDocument, TheChosenFilterGivesTheFormAndThePickedPathOpensAsItIs)
{
  ASSERT_TRUE(dir.isValid());
  setDisk(0, effectRecord(2, "CONSOLE FORM"));
  const QString console = dir.filePath(QStringLiteral("console.dat"));
  writeFile(console, true);
  setDisk(0, effectRecord(3, "OWN FORM"));
  const QString own = dir.filePath(QStringLiteral("own.lib"));
  writeFile(own, false);

  open(console, kConsoleFilter);
  EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("CONSOLE FORM    "));
  EXPECT_EQ(fileList()->fileName(), console) << "no extension appended to the picked path";
  EXPECT_TRUE(window->textLabel1_7->text().contains(QStringLiteral("console"))) << window->textLabel1_7->text().toStdString();
  EXPECT_FALSE(fileList()->documentDirty());

  open(own, kOwnFilter);
  EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("OWN FORM        "));
  EXPECT_EQ(fileList()->fileName(), own);

  // The console's file read in the device's own form: its record numbers name no entry there.
  open(console, kOwnFilter);
  EXPECT_EQ(fileList()->getItemType(0), CLibraryList::kRowEmpty);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibraryDocument, SavingAsTheConsoleTypeWritesTheConsoleFormUnderItsExtension)
{
  ASSERT_TRUE(dir.isValid());
  setFileEntry(4, effectRecord(4, "SAVED"));
  dialogs.savePath = dir.filePath(QStringLiteral("saved"));
  dialogs.saveFilter = kConsoleFilter;
  window->cOnOffButton24->click();
  const QString written = dir.filePath(QStringLiteral("saved.B9J"));
  ASSERT_TRUE(QFile::exists(written));
  EXPECT_EQ(fileList()->fileName(), written);
  EXPECT_FALSE(fileList()->documentDirty());

  window->cOnOffButton22->click();
  EXPECT_EQ(fileList()->getItemType(4), CLibraryList::kRowEmpty) << "closed";
  open(written, kConsoleFilter);
  EXPECT_EQ(fileList()->lib_GetTitle(4), QStringLiteral("SAVED           "));
}

TEST_F(LibraryDocument, AFailedSaveLeavesTheOldFileAndTheDocumentDirty)
{
  ASSERT_TRUE(dir.isValid());
  const QString kept = dir.filePath(QStringLiteral("kept.B9J"));
  {
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old contents");
  }
  setFileEntry(0, effectRecord(0, "GOOD"));
  setFileEntry(1, QByteArray(40, 'x'));  // no entry the console's form can take
  fileList()->setDocumentDirty(true);
  dialogs.savePath = dir.filePath(QStringLiteral("kept"));
  dialogs.saveFilter = kConsoleFilter;
  window->cOnOffButton24->click();
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("old contents"));
  EXPECT_TRUE(fileList()->documentDirty());
  EXPECT_NE(fileList()->fileName(), kept);
}

TEST_F(LibraryDocument, AFileThatIsNoLibraryFileIsNotTakenForTheDocument)
{
  ASSERT_TRUE(dir.isValid());
  const QString other = dir.filePath(QStringLiteral("notes.VKQ"));
  {
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("these are no library records");
  }
  open(other, kOwnFilter);
  EXPECT_FALSE(fileList()->documentSaved());
  EXPECT_TRUE(fileList()->documentDirty());
  EXPECT_EQ(window->openLibraryFile(other), E_FAIL);
  EXPECT_FALSE(fileList()->documentSaved());

  // Saving asks for a name rather than writing over the file; cancelled, the file stays.
  dialogs.savePath.clear();
  window->cOnOffButton23->click();
  EXPECT_EQ(dialogs.saveDialogs, 1);
  QFile file(other);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("these are no library records"));
}

TEST_F(LibraryDocument, TheDemonstrationFileOpensWithItsTitlesAndMarks)
{
  const QString path = QStringLiteral(TOVRA_LIBRARY_TEST_DATA "/Demo.VKQ");
  ASSERT_EQ(window->openLibraryFile(path), 0);
  const struct {
    int row;
    const char* title;
    int type;
  } rows[] = {{0, "STUDIO HALL     ", CLibraryList::kRowNormal},   {1, "VOCAL PLATE     ", CLibraryList::kRowNormal},
              {2, "DRUM ROOM       ", CLibraryList::kRowProtected}, {5, "TAPE ECHO       ", CLibraryList::kRowNormal},
              {8, "", CLibraryList::kRowEmpty}};
  for (const auto& r : rows) {
    EXPECT_EQ(fileList()->getItemType(r.row), r.type) << r.row;
    if (*r.title) {
      EXPECT_EQ(fileList()->lib_GetTitle(r.row), QString::fromLatin1(r.title)) << r.row;
    }
  }
  EXPECT_EQ(fileList()->fileName(), path);
}

}  // namespace
