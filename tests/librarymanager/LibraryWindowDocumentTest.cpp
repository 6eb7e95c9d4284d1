// The Library window's file list as a document: its two file types, the form chosen by the
// dialog's filter, the picked path opened as it is, saving with the chosen type's extension, and
// the stored demonstration file (also the one the screenshot opens).
#include "LibraryWindowFixture.h"

#include "KernelLayer/document/VariantStream.h"
#include "Widgets/COnOffButton.h"
#include "memAPI2/container/CSmtDataEncoder.h"

#include "support/FullDisk.h"
#include "support/KilledSave.h"
#include "support/SpecialFiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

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
  EXPECT_TRUE(window->textLabel1_7->text().contains(QStringLiteral("console")))
      << window->textLabel1_7->text().toStdString();
  EXPECT_FALSE(fileList()->documentDirty());

  open(own, kOwnFilter);
  EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("OWN FORM        "));
  EXPECT_EQ(fileList()->fileName(), own);

  EXPECT_TRUE(dialogs.messages.isEmpty());
  // The console's file read in the device's own form: its record numbers name no entry there, so
  // nothing of it is taken and the list keeps the file it shows.
  open(console, kOwnFilter);
  EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("OWN FORM        "));
  EXPECT_EQ(fileList()->fileName(), own);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages.first(),
            QStringLiteral("Could not open '%1' for reading: None of its 1 records is an entry of this library in "
                           "this file type")
                .arg(console));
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

// The bad files of the tests: each as the disk, a crash or another program may leave it.
struct BadFile {
  const char* what;
  QByteArray bytes;
  const char* reason;  // what the message says is wrong
};

QByteArray dataFile(const char* name)
{
  QFile file(QStringLiteral(TOVRA_LIBRARY_TEST_DATA "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray randomBytes(int count)
{
  QByteArray bytes;
  quint32 x = 0x2545F491u;
  for (int i = 0; i < count; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    bytes.append(char(x & 0xFF));
  }
  return bytes;
}

struct LibraryBadFiles : LibraryDocument {
  QList<BadFile> badFiles()
  {
    // A scene library file: a container of the scene category.
    CSmtDataEncoder scene;
    scene.Start(768, 16);
    const QByteArray record = effectRecord(1, "SCENE");
    scene.SetData(16, 1, record.constData(), quint32(record.size()));
    quint32 size = 0;
    const quint8* sceneBytes = scene.End(&size);
    return {
        {"truncated", dataFile("Truncated.VKQ"), "The file is cut short: it ends inside its records"},
        {"random", randomBytes(512), "The file is not a library file"},
        {"empty", QByteArray(), "The file is empty"},
        {"text", QByteArray("these are no library records"), "The file is not a library file"},
        {"wrong kind", QByteArray(reinterpret_cast<const char*>(sceneBytes), qsizetype(size)),
         "The file holds another kind of library"},
        {"bad checksum", dataFile("Damaged.VKQ"), "The record of No. 2 is damaged: its checksum does not match"},
    };
  }
  QString put(const QString& name, const QByteArray& bytes)
  {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  static QByteArray contents(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }
  // What the user sees of the list, and its document state.
  QStringList shown()
  {
    QStringList rows;
    for (int r = 0; r < 10; ++r)
      rows << fileList()->lib_GetTitle(r);
    return rows << window->textLabel1_7->text() << fileList()->fileName()
                << QString::number(fileList()->documentDirty()) << QString::number(fileList()->documentSaved());
  }
};

TEST_F(LibraryBadFiles, ABadFileIsReportedAndChangesNothingOfAnOpenLibrary)
{
  ASSERT_TRUE(dir.isValid());
  const QString good = put(QStringLiteral("good.VKQ"), dataFile("Demo.VKQ"));
  open(good, kOwnFilter);
  ASSERT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("STUDIO HALL     "));
  ASSERT_TRUE(dialogs.messages.isEmpty());
  for (const BadFile& bad : badFiles()) {
    // A change not saved yet: the user lets it go for the file to come.
    setFileEntry(7, effectRecord(3, "UNSAVED"));
    ASSERT_TRUE(fileList()->documentDirty());
    const QString path = put(QStringLiteral("bad.VKQ"), bad.bytes);
    const QStringList before = shown();
    dialogs.messages.clear();
    dialogs.answer = NS_Utilities::TUserDialogs::No;
    open(path, kOwnFilter);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Could not open '%1' for reading: %2").arg(path, QLatin1String(bad.reason))})
        << bad.what;
    EXPECT_EQ(shown(), before) << bad.what << ": the rows, the name and the dirty and saved state stay";
    EXPECT_EQ(contents(path), bad.bytes) << bad.what;
    // The same file opened without a dialog (as the host's screenshot does).
    dialogs.messages.clear();
    EXPECT_EQ(window->openLibraryFile(path), E_FAIL) << bad.what;
    EXPECT_EQ(dialogs.messages.size(), 1) << bad.what;
    EXPECT_EQ(shown(), before) << bad.what;
    // Saving writes the library the list still shows into its own file, never into the bad one.
    dialogs.answer.reset();
    window->cOnOffButton23->click();
    EXPECT_FALSE(fileList()->documentDirty()) << bad.what;
    EXPECT_EQ(contents(path), bad.bytes) << bad.what;
    EXPECT_EQ(fileList()->fileName(), good) << bad.what;
  }
  EXPECT_EQ(dialogs.saveDialogs, 0);
}

TEST_F(LibraryBadFiles, ABadFileInAnEmptyListLeavesItWithoutAFileAndSavingAsksForAName)
{
  ASSERT_TRUE(dir.isValid());
  for (const BadFile& bad : badFiles()) {
    const QString path = put(QStringLiteral("bad.VKQ"), bad.bytes);
    const QStringList before = shown();
    dialogs.messages.clear();
    open(path, kOwnFilter);
    ASSERT_EQ(dialogs.messages.size(), 1) << bad.what;
    EXPECT_TRUE(dialogs.messages.first().contains(path)) << bad.what;
    EXPECT_EQ(shown(), before) << bad.what;
    EXPECT_TRUE(window->textLabel1_7->text().contains(QStringLiteral("No File"))) << bad.what;
    // Saving asks for a name; cancelled, nothing is written.
    const int asked = dialogs.saveDialogs;
    dialogs.savePath.clear();
    window->cOnOffButton23->click();
    EXPECT_EQ(dialogs.saveDialogs, asked + 1) << bad.what;
    EXPECT_EQ(contents(path), bad.bytes) << bad.what;
  }
}

TEST_F(LibraryBadFiles, AFileReadInPartSaysWhatWasLeftOutAndIsNeverWrittenOver)
{
  ASSERT_TRUE(dir.isValid());
  // Own form: two records whose numbers name no entry of the effect disk, between good ones.
  const QByteArray record = effectRecord(2, "KEPT");
  CSmtDataEncoder encoder;
  encoder.Start(768, 52);
  for (int number : {123, 10, 124, 240})
    encoder.SetData(52, quint16(number), record.constData(), quint32(record.size()));
  quint32 size = 0;
  const quint8* bytes = encoder.End(&size);
  const QByteArray original(reinterpret_cast<const char*>(bytes), qsizetype(size));
  const QString path = put(QStringLiteral("part.VKQ"), original);
  open(path, kOwnFilter);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages.first(),
            QStringLiteral("'%1' was opened in part: 2 of its 4 records could not be read and were left out. The "
                           "file itself is left as it is; saving asks for a new name.")
                .arg(path));
  EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("KEPT            "));
  EXPECT_EQ(fileList()->lib_GetTitle(1), QStringLiteral("KEPT            "));
  EXPECT_FALSE(fileList()->documentSaved());
  EXPECT_FALSE(fileList()->documentDirty());
  // A change, then Save: it asks for a name; cancelled, the file stays as it was.
  setFileEntry(5, effectRecord(4, "NEW"));
  dialogs.savePath.clear();
  window->cOnOffButton23->click();
  EXPECT_EQ(dialogs.saveDialogs, 1);
  EXPECT_EQ(contents(path), original);
  // Saved under a new name, the list is that file's from then on.
  dialogs.savePath = dir.filePath(QStringLiteral("whole"));
  window->cOnOffButton23->click();
  EXPECT_EQ(fileList()->fileName(), dir.filePath(QStringLiteral("whole.VKQ")));
  EXPECT_TRUE(fileList()->documentSaved());
  EXPECT_EQ(contents(path), original);
}

TEST_F(LibraryBadFiles, APathThatIsNoFileIsRefusedInWordsAndLeftAsItIs)
{
  ASSERT_TRUE(dir.isValid());
  // No document is larger than 64 MiB.
  for (const SpecialFile& special :
       makeSpecialFiles(dir.path(), QStringLiteral("library"), QStringLiteral(".VKQ"), qint64(64) << 20)) {
    const QByteArray before = specialFileState(special.path);
    const QStringList shownBefore = shown();
    dialogs.messages.clear();
    // With no writer at the pipe and no end to the device, a reader that blocked or read on would
    // never come back here.
    open(special.path, kOwnFilter);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Could not open '%1' for reading: it %2").arg(special.path, special.says)})
        << special.what;
    EXPECT_EQ(shown(), shownBefore) << special.what;
    dialogs.messages.clear();
    EXPECT_EQ(window->openLibraryFile(special.path), E_FAIL) << special.what;
    EXPECT_EQ(dialogs.messages.size(), 1) << special.what;
    EXPECT_EQ(specialFileState(special.path), before) << special.what << ": left as it is";
  }
}

TEST_F(LibraryBadFiles, SavingOverARefusedFileAsksWithNoAsTheDefault)
{
  ASSERT_TRUE(dir.isValid());
  const QByteArray unreadable = randomBytes(512);
  const QString path = put(QStringLiteral("bad.VKQ"), unreadable);
  open(path, kOwnFilter);
  ASSERT_EQ(dialogs.messages.size(), 1);
  setFileEntry(3, effectRecord(3, "NEW WORK"));
  // Save asks for a name; the user types the refused file's and presses Return at the question.
  dialogs.savePath = path;
  dialogs.questions.clear();
  dialogs.defaults.clear();
  window->cOnOffButton23->click();
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions.first(),
            QStringLiteral("A file called %1 already exists. It could not be read when it was opened: The file is not "
                           "a library file. Do you want to overwrite it?")
                .arg(path));
  EXPECT_EQ(dialogs.defaults.first(), NS_Utilities::TUserDialogs::No);
  EXPECT_EQ(dialogs.escapes.first(), NS_Utilities::TUserDialogs::No);
  EXPECT_EQ(contents(path), unreadable) << "Return keeps the unreadable file";
  EXPECT_TRUE(fileList()->documentDirty());
  // Only a clear Yes replaces it.
  dialogs.answer = NS_Utilities::TUserDialogs::Yes;
  window->cOnOffButton23->click();
  EXPECT_NE(contents(path), unreadable);
  EXPECT_EQ(fileList()->fileName(), path);
  EXPECT_FALSE(fileList()->documentDirty());
  // The file is this list's now: a later overwrite question is the usual one.
  dialogs.answer.reset();
  dialogs.questions.clear();
  window->cOnOffButton24->click();
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions.first(),
            QStringLiteral("A file called %1 already exists. Do you want to overwrite it?").arg(path));
}

TEST_F(LibraryBadFiles, ASaveIntoTheFolderLeavesFilesOfAnotherFormBesideOtherLibraries)
{
  ASSERT_TRUE(dir.isValid());
  const QString good = put(QStringLiteral("good.VKQ"), dataFile("Demo.VKQ"));
  // Files "<library>.XXXXXX" beside a library and beside one never saved: the form earlier versions
  // gave temporary files, and a user's names have it too, so that no save may take them for its own.
  SaveInChild killed(SaveKind::NamedTemporary, good, QByteArray(4096, 'L'));
  ASSERT_TRUE(killed.started());
  killed.kill();
  SaveInChild first(SaveKind::NamedTemporary, dir.filePath(QStringLiteral("first.VKQ")), QByteArray(4096, 'F'));
  ASSERT_TRUE(first.started());
  first.kill();
  const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  ASSERT_EQ(before.size(), 3);

  setFileEntry(2, effectRecord(2, "SAVED"));
  dialogs.savePath = dir.filePath(QStringLiteral("other.VKQ"));
  window->cOnOffButton23->click();
  QStringList after = before;
  after << QStringLiteral("other.VKQ");
  after.sort();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), after);
  EXPECT_EQ(contents(good), dataFile("Demo.VKQ"));
  for (const QString& name : before) {
    if (name != QStringLiteral("good.VKQ")) {
      EXPECT_EQ(contents(dir.filePath(name)), QByteArray(2048, name.startsWith(QStringLiteral("first")) ? 'F' : 'L'))
          << name.toStdString();
    }
  }
}

TEST_F(LibraryDocument, TheDemonstrationFileOpensWithItsTitlesAndMarks)
{
  const QString path = QStringLiteral(TOVRA_LIBRARY_TEST_DATA "/Demo.VKQ");
  ASSERT_EQ(window->openLibraryFile(path), 0);
  const struct {
    int row;
    const char* title;
    int type;
  } rows[] = {{0, "STUDIO HALL     ", CLibraryList::kRowNormal},
              {1, "VOCAL PLATE     ", CLibraryList::kRowNormal},
              {2, "DRUM ROOM       ", CLibraryList::kRowProtected},
              {5, "TAPE ECHO       ", CLibraryList::kRowNormal},
              {8, "", CLibraryList::kRowEmpty}};
  for (const auto& r : rows) {
    EXPECT_EQ(fileList()->getItemType(r.row), r.type) << r.row;
    if (*r.title) {
      EXPECT_EQ(fileList()->lib_GetTitle(r.row), QString::fromLatin1(r.title)) << r.row;
    }
  }
  EXPECT_EQ(fileList()->fileName(), path);
}

// CLOSE of a changed library asks whether to save it, naming the file it would be saved to: its own,
// or for a list that has no file yet the name its save proposes, which it does not keep.
TEST_F(LibraryDocument, CloseOfAChangedLibraryAsksNamingItsFile)
{
  const QString path = QStringLiteral(TOVRA_LIBRARY_TEST_DATA "/Demo.VKQ");
  setPreference(kPref_ConfirmLibraryStore, 0);
  const struct {
    bool withFile;
    QString question;
  } cases[] = {{true, QStringLiteral("Save changes to %1?").arg(path)},
               {false, QStringLiteral("Save changes to Untitled.VKQ?")}};
  for (const auto& c : cases) {
    if (c.withFile) {
      ASSERT_EQ(window->openLibraryFile(path), 0);
    }
    select(fileList(), {8});
    window->btnStoreClick();
    ASSERT_TRUE(fileList()->documentDirty());
    dialogs.questions.clear();
    dialogs.answer = NS_Utilities::TUserDialogs::Cancel;
    window->cOnOffButton22->click();
    EXPECT_EQ(dialogs.questions, QStringList{c.question}) << c.withFile;
    EXPECT_TRUE(fileList()->documentDirty()) << "Cancel keeps the changes";
    EXPECT_EQ(fileList()->fileName(), c.withFile ? path : QString()) << "and the list's file";
    dialogs.answer = NS_Utilities::TUserDialogs::No;
    window->cOnOffButton22->click();
    EXPECT_FALSE(fileList()->documentDirty());
    EXPECT_EQ(fileList()->fileName(), QString()) << "CLOSE leaves the list without a file";
    dialogs.answer.reset();
  }
}

// Yes to CLOSE's question about a list that has no file saves it under the name the user picks, and
// the list takes that file; with the save dialog cancelled the list keeps its changes and no name.
TEST_F(LibraryDocument, YesToCloseOfAListWithoutAFileSavesUnderThePickedName)
{
  ASSERT_TRUE(dir.isValid());
  setPreference(kPref_ConfirmLibraryStore, 0);
  select(fileList(), {2});
  window->btnStoreClick();
  ASSERT_TRUE(fileList()->documentDirty());
  dialogs.answer = NS_Utilities::TUserDialogs::Yes;
  dialogs.savePath = QString();
  window->cOnOffButton22->click();
  EXPECT_EQ(dialogs.questions.value(0), QStringLiteral("Save changes to Untitled.VKQ?"));
  EXPECT_TRUE(fileList()->documentDirty()) << "a cancelled save dialog keeps the changes";
  EXPECT_EQ(fileList()->fileName(), QString());

  const QString picked = dir.filePath(QStringLiteral("kept.VKQ"));
  dialogs.savePath = picked;
  window->cOnOffButton22->click();
  EXPECT_TRUE(QFile::exists(picked));
  EXPECT_FALSE(fileList()->documentDirty());
  dialogs.answer.reset();
}

// A disk that cannot take a library file whole (a file-size limit, a full file system): Save fails
// with the sentence that names the file and the system's reason, the old file stays byte for byte,
// no temporary file is left, and the list shows what it showed, still changed, under its file.
TEST_F(LibraryBadFiles, ASaveTheDiskCannotTakeWholeIsRefusedInWords)
{
  ASSERT_TRUE(dir.isValid());
  TFullFolder full;
  struct Disk {
    const char* what;
    QString folder;
    int reason;
  };
  QList<Disk> disks{{"under a file-size limit", dir.path(), EFBIG}};
  if (full.available())
    disks.append({"on a full file system", full.path(), ENOSPC});
  for (const Disk& disk : disks) {
    SCOPED_TRACE(disk.what);
    const QString path = QDir(disk.folder).filePath(QStringLiteral("Demo.VKQ"));
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(dataFile("Demo.VKQ"));
    }
    open(path, kOwnFilter);
    ASSERT_EQ(fileList()->fileName(), path);
    setFileEntry(9, effectRecord(9, "NEW WORK"));
    fileList()->setDocumentDirty(true);
    const QStringList before = shown();
    dialogs.messages.clear();
    const int asked = dialogs.saveDialogs;
    {
      std::optional<TFileSizeLimit> limit;
      if (disk.reason == EFBIG)
        limit.emplace(512);
      else
        full.fill();
      window->cOnOffButton23->click();
    }
    EXPECT_EQ(dialogs.saveDialogs, asked) << "the list's own file is saved without a question";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Document \"%1\" not saved. Writing the file failed: %2.")
                                                .arg(path, QString::fromLocal8Bit(std::strerror(disk.reason)))});
    EXPECT_EQ(contents(path), dataFile("Demo.VKQ")) << "the old file stays byte for byte";
    QStringList files = QDir(disk.folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral(".filler"));
    EXPECT_EQ(files, QStringList{QStringLiteral("Demo.VKQ")}) << "no temporary file is left";
    EXPECT_EQ(shown(), before) << "the rows, the name and the dirty and saved state stay";
    full.makeRoom();
    // The next disk's file opens without a question about this one.
    fileList()->setDocumentDirty(false);
  }
  if (!full.available())
    GTEST_SKIP() << full.why().toStdString();
}

}  // namespace

namespace {

using Button = NS_Utilities::TUserDialogs::Button;
constexpr Button kYes = NS_Utilities::TUserDialogs::Yes;
constexpr Button kNo = NS_Utilities::TUserDialogs::No;
constexpr Button kCancel = NS_Utilities::TUserDialogs::Cancel;

// A library saved in the console's form, then given an entry that form cannot take (an effect of
// this device's own that the console lacks), not saved yet.
struct LibraryConsoleSave : LibraryBadFiles {
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    setFileEntry(0, effectRecord(4, "GOOD"));
    dialogs.savePath = dir.filePath(QStringLiteral("Live"));
    dialogs.saveFilter = kConsoleFilter;
    window->cOnOffButton24->click();
    path = dir.filePath(QStringLiteral("Live.B9J"));
    ASSERT_EQ(fileList()->fileName(), path);
    saved = contents(path);
    setFileEntry(4, effectRecord(98, "NO CONSOLE FORM"));
    fileList()->setDocumentDirty(true);
    dialogs.messages.clear();
    dialogs.questions.clear();
    dialogs.cancels.clear();
    dialogs.savePath.clear();
    dialogs.saveFilter.clear();
  }
  static QString failure(const QString& file)
  {
    return QStringLiteral("Document \"%1\" not saved. An entry could not be converted: No. 5 (\"NO CONSOLE FORM\") of "
                          "the FILE list has no form in a Lib File [Digital Mixer]; saved as a Lib File, the library "
                          "keeps every entry.")
        .arg(file);
  }
  QString offer() const
  {
    return QStringLiteral("The changes to %1 were not saved. Save them under another name? No drops the changes.")
        .arg(path);
  }
  QString path;
  QByteArray saved;
};

TEST_F(LibraryConsoleSave, SaveSaysWhichEntryTheConsoleFormCannotTake)
{
  window->cOnOffButton23->click();
  EXPECT_EQ(dialogs.messages, QStringList{failure(path)});
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_EQ(contents(path), saved) << "the old file stays byte for byte";
  EXPECT_TRUE(fileList()->documentDirty());
  EXPECT_EQ(fileList()->fileName(), path);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Live.B9J")});
}

// At quit (only Yes and No) the failed save is said once, then the user saves under another name
// or drops the changes knowingly: the quit always ends.
TEST_F(LibraryConsoleSave, AtQuitAFailedSaveIsSaidAndTheQuitEnds)
{
  const QString saveQuestion = QStringLiteral("Save changes to %1?").arg(path);
  struct Quit {
    const char* what;
    QList<Button> answers;
    const char* savePath;  // what the save-as dialog answers (empty: cancelled)
    QString saveFilter;
    const char* savedAs;  // the file the library is saved in at the end, or empty
    int failures;  // boxes that say a save failed
  };
  const Quit quits[] = {
      {"No at the offer drops the changes", {kYes, kNo}, "", QString(), "", 1},
      {"saved elsewhere in the device's own form", {kYes, kYes}, "Live", kOwnFilter, "Live.VKQ", 1},
      {"the other name's dialog cancelled, then No", {kYes, kYes, kNo}, "", QString(), "", 1},
      {"elsewhere in the console's form fails too, then No", {kYes, kYes, kNo}, "Other", kConsoleFilter, "", 2},
  };
  for (const Quit& quit : quits) {
    SCOPED_TRACE(quit.what);
    // The console file opened again (dropped changes leave the list without a file).
    fileList()->setDocumentDirty(false);
    window->cOnOffButton22->click();
    open(path, kConsoleFilter);
    ASSERT_EQ(fileList()->fileName(), path);
    setFileEntry(4, effectRecord(98, "NO CONSOLE FORM"));
    fileList()->setDocumentDirty(true);
    dialogs.messages.clear();
    dialogs.questions.clear();
    dialogs.cancels.clear();
    dialogs.answers = quit.answers;
    dialogs.savePath = *quit.savePath ? dir.filePath(QLatin1String(quit.savePath)) : QString();
    dialogs.saveFilter = quit.saveFilter;
    EXPECT_FALSE(window->checkForFileAbort(true)) << "the quit goes on";
    EXPECT_TRUE(dialogs.answers.isEmpty()) << "every answer was asked for";
    QStringList asked{saveQuestion};
    for (int i = 1; i < quit.answers.size(); ++i)
      asked << offer();
    EXPECT_EQ(dialogs.questions, asked);
    EXPECT_EQ(dialogs.cancels, QList<bool>(quit.answers.size(), false)) << "no Cancel at quit";
    QStringList failures{failure(path)};
    if (quit.failures > 1)
      failures << failure(dir.filePath(QStringLiteral("Other.B9J")));
    EXPECT_EQ(dialogs.messages, failures);
    EXPECT_FALSE(fileList()->documentDirty()) << "saved or dropped knowingly";
    EXPECT_EQ(contents(path), saved) << "the console file stays byte for byte";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Other.B9J"))));
    if (*quit.savedAs) {
      const QString elsewhere = dir.filePath(QLatin1String(quit.savedAs));
      EXPECT_EQ(fileList()->fileName(), elsewhere);
      // What was saved there holds the entry the console's form could not take.
      window->cOnOffButton22->click();
      open(elsewhere, kOwnFilter);
      EXPECT_EQ(fileList()->lib_GetTitle(4), QStringLiteral("NO CONSOLE FORM "));
      QFile::remove(elsewhere);
    }
  }
}

// Where the question offers Cancel (CLOSE, OPEN, the window's close), Cancel after a failed save
// keeps the library open with its changes.
TEST_F(LibraryConsoleSave, CancelAfterAFailedSaveKeepsTheChanges)
{
  dialogs.answers = {kYes, kCancel};
  window->cOnOffButton22->click();
  EXPECT_EQ(dialogs.questions, (QStringList{QStringLiteral("Save changes to %1?").arg(path), offer()}));
  EXPECT_EQ(dialogs.cancels, (QList<bool>{true, true}));
  EXPECT_EQ(dialogs.messages, QStringList{failure(path)});
  EXPECT_TRUE(fileList()->documentDirty());
  EXPECT_EQ(fileList()->fileName(), path);
  EXPECT_EQ(fileList()->lib_GetTitle(4), QStringLiteral("NO CONSOLE FORM "));
  EXPECT_EQ(contents(path), saved);
}

// Bytes after a library's container: said at the open, and the first save keeps the file as it
// was beside it, so that nothing of it is lost.
TEST_F(LibraryBadFiles, BytesAfterTheLibraryAreSaidAndKeptBesideItByTheFirstSave)
{
  ASSERT_TRUE(dir.isValid());
  const QByteArray library = dataFile("Demo.VKQ");
  ASSERT_FALSE(library.isEmpty());
  struct Tail {
    const char* what;
    QByteArray after;
    const char* userFile;  // a file of the user's at the backup's name, or empty
    const char* keptAs;
  };
  const Tail tails[] = {
      {"a second library appended", dataFile("Demo.VKQ"), "", "Tail.VKQ~"},
      {"one byte", QByteArray("\n"), "", "Tail.VKQ~"},
      {"notes of the user", QByteArray("notes: the hall is for the choir\n"), "", "Tail.VKQ~"},
      {"the backup's name taken by the user", QByteArray("take 2"), "Tail.VKQ~", "Tail.VKQ~2"},
  };
  for (const Tail& tail : tails) {
    SCOPED_TRACE(tail.what);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Tail.VKQ"));
    const QByteArray original = library + tail.after;
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(original);
    }
    const QByteArray users("the user's own copy");
    if (*tail.userFile) {
      QFile file(folder.filePath(QLatin1String(tail.userFile)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(users);
    }
    const QString keptAs = folder.filePath(QLatin1String(tail.keptAs));
    dialogs.messages.clear();
    open(path, kOwnFilter);
    const QString bytes = tail.after.size() == 1 ? QStringLiteral("1 byte after its end, which this editor does not "
                                                                  "read. A save does not keep it")
                                                 : QStringLiteral("%1 bytes after its end, which this editor does not "
                                                                  "read. A save does not keep them")
                                                       .arg(tail.after.size());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("'%1' has %2: the first save over the file keeps it as it is now as '%3'.")
                              .arg(path, bytes, keptAs)});
    EXPECT_EQ(fileList()->fileName(), path);
    EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("STUDIO HALL     "));
    EXPECT_EQ(contents(path), original) << "opening changes nothing";
    // A save with no change: the file loses what it held after the library, the backup keeps it.
    dialogs.messages.clear();
    window->cOnOffButton23->click();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contents(keptAs), original) << "the old file beside it, byte for byte";
    EXPECT_EQ(contents(path).size(), library.size());
    if (*tail.userFile) {
      EXPECT_EQ(contents(folder.filePath(QLatin1String(tail.userFile))), users) << "the user's file is kept";
    }
    // The file holds the library alone now: a second save keeps no second copy.
    window->cOnOffButton23->click();
    QStringList expected{QStringLiteral("Tail.VKQ"), QStringLiteral("Tail.VKQ~")};
    if (*tail.userFile)
      expected << QStringLiteral("Tail.VKQ~2");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    dialogs.messages.clear();
    open(path, kOwnFilter);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the saved file is whole";
    EXPECT_EQ(fileList()->lib_GetTitle(0), QStringLiteral("STUDIO HALL     "));
    window->cOnOffButton22->click();
  }
}

// A library file another program changed since the list opened or saved it: SAVE asks, naming it;
// No keeps the other program's file byte for byte (the library goes under another name, or
// nowhere when that is cancelled), and only Yes replaces it.
TEST_F(LibraryBadFiles, AFileChangedByAnotherProgramIsReplacedOnlyOnYes)
{
  ASSERT_TRUE(dir.isValid());
  struct Change {
    const char* what;
    std::function<QByteArray(const QByteArray&)> change;  // what the other program makes of the file
  };
  const Change changes[] = {
      {"another library saved over it", [](const QByteArray&) { return dataFile("Damaged.VKQ"); }},
      {"bytes appended", [](const QByteArray& was) { return was + QByteArray("appended"); }},
      {"one byte changed, the size kept",
       [](const QByteArray& was) {
         QByteArray now = was;
         now[now.size() - 1] = char(now.at(now.size() - 1) ^ 0x01);
         return now;
       }},
      {"cut short", [](const QByteArray& was) { return was.left(was.size() / 2); }},
  };
  struct Answer {
    const char* what;
    Button answer;
    const char* elsewhere;  // what the save-as dialog answers (empty: cancelled)
    bool replaced;
  };
  const Answer answers[] = {
      {"No, and no other name", kNo, "", false},
      {"No, saved under another name", kNo, "Mine", false},
      {"Yes", kYes, "", true},
  };
  for (const Change& change : changes)
    for (const Answer& answer : answers) {
      SCOPED_TRACE(std::string(change.what) + ", " + answer.what);
      const QString path = put(QStringLiteral("Shared.VKQ"), dataFile("Demo.VKQ"));
      QFile::remove(dir.filePath(QStringLiteral("Mine.VKQ")));
      open(path, kOwnFilter);
      ASSERT_EQ(fileList()->fileName(), path);
      setFileEntry(9, effectRecord(9, "MY WORK"));
      fileList()->setDocumentDirty(true);
      const QByteArray theirs = change.change(contents(path));
      put(QStringLiteral("Shared.VKQ"), theirs);
      dialogs.questions.clear();
      dialogs.messages.clear();
      dialogs.answers = {answer.answer};
      dialogs.savePath = *answer.elsewhere ? dir.filePath(QLatin1String(answer.elsewhere)) : QString();
      dialogs.saveFilter = kOwnFilter;
      window->cOnOffButton23->click();
      ASSERT_EQ(dialogs.questions.size(), 1);
      EXPECT_EQ(dialogs.questions.first(),
                QStringLiteral("The file %1 was changed by another program since it was opened or saved here. "
                               "Replace it? No keeps it and saves under another name.")
                    .arg(path));
      EXPECT_EQ(dialogs.defaults.last(), kNo) << "Return keeps the other program's file";
      EXPECT_TRUE(dialogs.messages.isEmpty());
      if (answer.replaced) {
        EXPECT_NE(contents(path), theirs);
        EXPECT_FALSE(fileList()->documentDirty());
      } else {
        EXPECT_EQ(contents(path), theirs) << "the other program's file byte for byte";
      }
      if (*answer.elsewhere) {
        const QString mine = dir.filePath(QStringLiteral("Mine.VKQ"));
        EXPECT_EQ(fileList()->fileName(), mine);
        EXPECT_FALSE(fileList()->documentDirty());
        EXPECT_TRUE(QFile::exists(mine));
      } else if (!answer.replaced) {
        EXPECT_EQ(fileList()->fileName(), path);
        EXPECT_TRUE(fileList()->documentDirty()) << "the changes are still only in the list";
      }
      // What this list wrote itself is no change: the next save asks nothing.
      if (answer.replaced || *answer.elsewhere) {
        dialogs.questions.clear();
        setFileEntry(8, effectRecord(8, "MORE WORK"));
        window->cOnOffButton23->click();
        EXPECT_TRUE(dialogs.questions.isEmpty());
      }
      dialogs.answers.clear();
      fileList()->setDocumentDirty(false);
      window->cOnOffButton22->click();
    }
}

TEST_F(LibraryBadFiles, AFileNoOtherProgramChangedIsSavedWithoutAQuestion)
{
  ASSERT_TRUE(dir.isValid());
  const QString path = put(QStringLiteral("Mine.VKQ"), dataFile("Demo.VKQ"));
  open(path, kOwnFilter);
  for (int round = 0; round < 3; ++round) {
    setFileEntry(9, effectRecord(9 - round, "MY WORK"));
    window->cOnOffButton23->click();
  }
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_FALSE(fileList()->documentDirty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Mine.VKQ")});
}

}  // namespace
