// The document base: filters, extensions, captions, header checks and the save, load and discard
// dialogue with the dialogs injected.
#include "KernelLayer/document/DocuSaveLoad.h"
#include "FakeDialogs.h"

#include "support/FullDisk.h"
#include "support/LeftoverSentences.h"
#include "support/SpecialFiles.h"
#include "support/TestFiles.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using NS_Utilities::TDocuSaveLoad;
using NS_Utilities::TUserDialogs;

namespace {

// A document whose contents are one string.
class TestDocument : public TDocuSaveLoad {
public:
  // The first extension registered has index 0. It is the default and the one taken when a filter
  // is empty or unknown.
  TestDocument() { RegisterExtension(QStringLiteral(".Tovra"), QStringLiteral("Editor File")); }

  QString moduleName() const override { return QStringLiteral("Tovra4000"); }
  void newSession() override {}
  HRESULT saveViaStream(QDataStream& stream, int index) override
  {
    lastIndex = index;
    if (failSave) {
      // With failOnce set the flag clears itself here, so the save after this one succeeds.
      // Without it each later save fails too.
      failSave = !failOnce;
      // With no reason set, the base class falls back to its own sentence, "The document could not
      // be written".
      if (!saveProblem.isEmpty())
        setSaveProblem(saveProblem);
      return E_FAIL;
    }
    stream << contents;
    return S_OK;
  }
  HRESULT loadViaStream(QDataStream& stream, int index) override
  {
    lastIndex = index;
    stream >> contents;
    // Data that ends too early leaves the stream in a state other than Ok, which makes the load
    // fail.
    return stream.status() == QDataStream::Ok ? S_OK : E_FAIL;
  }
  void eraseCurrentDocument() override
  {
    // The count lets a test tell a load refused before the old contents were dropped from one that
    // went ahead.
    ++erased;
    contents.clear();
  }
  void updateDocumentStatus(QString& name) override
  {
    // Takes the name and marks the document as saved and unchanged, the state the tests look for
    // after a successful save or load.
    setFileName(name);
    setDocumentSaved(true);
    setDocumentDirty(false);
  }
  const char* hostAppName() const override { return "Tovra4000"; }
  HRESULT checkDocument(const QByteArray& bytes, int, QString* problem) override
  {
    // Keeps what the base class handed over, so a test can see that the whole file arrived, or
    // that nothing did.
    checked = bytes;
    *problem = checkProblem;
    // A count above zero makes the open warn about the extra bytes and the first save keep a copy
    // of the file.
    setBytesAfterEnd(bytesAfterEnd);
    return checkResult;
  }

  QString contents = QStringLiteral("mix");
  // S_OK lets the load go on, S_FALSE loads the file in part with a warning, and E_FAIL refuses it
  // before the current contents are erased.
  HRESULT checkResult = S_OK;
  QString checkProblem;
  QByteArray checked;
  bool failSave = false;
  bool failOnce = false;  // only the next save fails
  QString saveProblem;  // why a failing save says it failed
  qint64 bytesAfterEnd = 0;  // what the check finds after the document's end
  // The index last passed to a stream method; -1 means that neither has run yet.
  int lastIndex = -1;
  int erased = 0;
};

// Reads a file back with a plain stream, independent of the document class, so a save is checked
// by what is really on disk.
QString readDocument(const QString& path)
{
  QFile file(path);
  // A marker instead of an empty string, so that a missing file cannot pass for a saved empty
  // document.
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("<missing>");
  QDataStream in(&file);
  // The version has to agree with the one documents are saved in; documentBytes sets the same one.
  in.setVersion(QDataStream::Qt_3_3);
  QString text;
  in >> text;
  return text;
}

// The bytes a document of that text is saved as.
QByteArray documentBytes(const QString& text)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_3_3);
  // A string goes out as a four-byte length followed by two bytes for each character: "mix" takes
  // 4 + 6 = 10 bytes and "theirs" takes 4 + 12 = 16.
  out << text;
  return bytes;
}

// The document is not handed the dialogs directly. Tests queue replies in fileAnswers,
// filterAnswers and answers, and read back what was shown from fileDialogs, questions, criticals
// and warnings. The temporary folder goes away with the fixture.
class DocuSaveLoad : public ::testing::Test {
protected:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  FakeDialogs dialogs;
  TestDocument doc;
};

}  // namespace

TEST_F(DocuSaveLoad, PromptAndExtensions)
{
  // Each entry is the description followed by "( *" and the extension, and entries are joined by
  // ";;", the separator Qt's file dialogs expect.
  EXPECT_EQ(doc.prompt(), QStringLiteral("Editor File( *.Tovra)"));
  doc.RegisterExtension(QStringLiteral(".lib"), QStringLiteral("Lib File"));
  EXPECT_EQ(doc.prompt(), QStringLiteral("Editor File( *.Tovra);;Lib File( *.lib)"));
  // Registering a second extension leaves the first one as the default.
  EXPECT_EQ(doc.defaultExt(), QStringLiteral(".Tovra"));

  struct Case {
    const char* name;
    QString filter;
    const char* result;
    int index;
  };
  // The filter picks the extension without regard to case, and an extension already on the name is
  // replaced: "mix.Tovra" with the Lib filter becomes "mix.lib". A dot in the folder does not
  // count as the start of an extension, so "a.dir/mix" becomes "a.dir/mix.Tovra".
  const Case cases[] = {
      {"mix.txt", QStringLiteral("Editor File( *.Tovra)"), "mix.Tovra", 0},
      {"mix", QStringLiteral("Lib File( *.lib)"), "mix.lib", 1},
      {"mix.Tovra", QStringLiteral("lib FILE( *.LIB)"), "mix.lib", 1},
      {"a.dir/mix", QString(), "a.dir/mix.Tovra", 0},
      {"a.dir/mix.old", QStringLiteral("nothing known"), "a.dir/mix.Tovra", 0},
      {"Untitled", QString(), "Untitled.Tovra", 0},
  };
  for (const Case& c : cases) {
    QString name = QString::fromLatin1(c.name);
    // The name is changed in place, and the returned value is the index of the extension that was
    // used.
    EXPECT_EQ(doc.appendExt(name, c.filter), c.index) << c.name;
    EXPECT_EQ(name, QString::fromLatin1(c.result)) << c.name;
  }
  doc.ReplaceExtension(1, QStringLiteral(".lbr"));
  // Only indexes 0 and 1 exist here, so replacing at 5 or at -1 is ignored and the prompt below
  // shows just the change to ".lbr".
  doc.ReplaceExtension(5, QStringLiteral(".x"));
  doc.ReplaceExtension(-1, QStringLiteral(".x"));
  EXPECT_EQ(doc.prompt(), QStringLiteral("Editor File( *.Tovra);;Lib File( *.lbr)"));
}

TEST_F(DocuSaveLoad, DialogCaptionsByKind)
{
  // The position in this table is the kind number, so the order matters. Kind 0 adds nothing to
  // the name.
  const char* suffixes[] = {"",
                            " - Library",
                            " - Scene",
                            " - Channel",
                            " - Gate",
                            " - Compressor",
                            " - Equalizer",
                            " - GEQ",
                            " - Effect",
                            " - Input Patch",
                            " - Output Patch",
                            " - Bus To Stereo",
                            " - Surround Monitor",
                            " - Automix"};
  for (int kind = 0; kind < 14; ++kind)
    EXPECT_EQ(doc.makeDialogCaption(nullptr, kind), QStringLiteral("Tovra4000") + QLatin1String(suffixes[kind]))
        << kind;
  // Kinds on either side of the range 0 to 13 give the bare name instead of reading past the
  // table.
  EXPECT_EQ(doc.makeDialogCaption(nullptr, 14), QStringLiteral("Tovra4000"));
  EXPECT_EQ(doc.makeDialogCaption(nullptr, -1), QStringLiteral("Tovra4000"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("Session A"));
  QWidget child(&window);
  // The title is taken from the window that holds the child, since the child has none of its own.
  EXPECT_EQ(doc.makeDialogCaption(&child, 6), QStringLiteral("Session A - Equalizer"));
  window.setWindowTitle(QString());
  // With an empty window title the caption falls back to the product name, and the suffix for the
  // kind is still added.
  EXPECT_EQ(doc.makeDialogCaption(&child, 6), QStringLiteral("Tovra4000 - Equalizer"));
}

TEST_F(DocuSaveLoad, HeaderChecks)
{
  // The header is one string of fields parted by semicolons. The second field holds the version
  // and the fourth the console's name.
  const QVariant four(QStringLiteral("Version;1.00;Console;Tovra4000"));
  EXPECT_TRUE(doc.checkFileFormat(1.0f, four));
  // For a wanted 1.0, version 1.99 passes and 2.10 below does not: a higher minor number is
  // accepted while a different whole number is refused.
  EXPECT_TRUE(doc.checkFileFormat(1.0f, QVariant(QStringLiteral("Version;1.99;Console;Tovra4000"))));
  EXPECT_FALSE(doc.checkFileFormat(1.0f, QVariant(QStringLiteral("Version;2.10;Console;Tovra4000"))));
  EXPECT_FALSE(doc.checkFileFormat(1.0f, QVariant(QStringLiteral("Version;1.00;Console"))));
  // A version field that is not a number is refused rather than taken for a match.
  EXPECT_FALSE(doc.checkFileFormat(1.0f, QVariant(QStringLiteral("Version;x;Console;Tovra4000"))));
  EXPECT_TRUE(doc.checkFileFormat(1.0f, QVariant(QStringLiteral(";;Version;;1.00;Console;Tovra4000"))))
      << "empty fields are dropped";
  EXPECT_TRUE(doc.checkFileFormat(QStringLiteral("Tovra4000"), four));
  EXPECT_FALSE(doc.checkFileFormat(QStringLiteral("Brask9000"), four));
  // The console's name is compared with regard to case.
  EXPECT_FALSE(doc.checkFileFormat(QStringLiteral("tovra4000"), four));
  // Three fields are too few, even though the wanted word is among them.
  EXPECT_FALSE(doc.checkFileFormat(QStringLiteral("Console"), QVariant(QStringLiteral("Version;1.00;Console"))));
}

TEST_F(DocuSaveLoad, FirstSaveAsksForANameTheSecondDoesNot)
{
  doc.setDocumentDirty(true);
  // The name is typed with a foreign extension. The chosen filter turns it into "mix.Tovra", which
  // is then both the file on disk and the document's name.
  dialogs.fileAnswers << path("mix.txt");
  dialogs.filterAnswers << QStringLiteral("Editor File( *.Tovra)");
  EXPECT_EQ(doc.save(nullptr, 0), S_OK);
  ASSERT_EQ(dialogs.fileDialogs.size(), 1);
  // The document has no name yet, so the dialog starts from "Untitled" with the default extension.
  EXPECT_EQ(dialogs.fileDialogs[0].start, QStringLiteral("Untitled.Tovra"));
  EXPECT_EQ(dialogs.fileDialogs[0].caption, QStringLiteral("Choose a filename to save under"));
  EXPECT_EQ(dialogs.fileDialogs[0].filter, QStringLiteral("Editor File( *.Tovra)"));
  EXPECT_EQ(doc.fileName(), path("mix.Tovra"));
  EXPECT_TRUE(doc.documentSaved());
  EXPECT_FALSE(doc.documentDirty());
  EXPECT_EQ(readDocument(path("mix.Tovra")), QStringLiteral("mix"));

  // Changed contents make it visible that the second save really wrote the file and did not merely
  // skip the dialog.
  doc.contents = QStringLiteral("second");
  EXPECT_EQ(doc.save(nullptr, 0), S_OK);
  EXPECT_EQ(dialogs.fileDialogs.size(), 1) << "no dialog the second time";
  EXPECT_EQ(readDocument(path("mix.Tovra")), QStringLiteral("second"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("mix.Tovra")})
      << "no temporary left";
}

TEST_F(DocuSaveLoad, CancelledDialogsAbort)
{
  // No file name is queued, which the fake file dialog treats as a cancel.
  EXPECT_EQ(quint32(doc.save(nullptr, 0)), quint32(E_ABORT));
  doc.setDocumentSaved(true);
  doc.setFileName(path("kept.Tovra"));
  EXPECT_EQ(quint32(doc.saveAs(nullptr, 0)), quint32(E_ABORT));
  EXPECT_TRUE(doc.documentSaved()) << "a cancelled save-as keeps the saved flag";
  // The same with the flag cleared: a cancelled save-as must leave the flag as it found it, not
  // just set it to true.
  doc.setDocumentSaved(false);
  EXPECT_EQ(quint32(doc.saveAs(nullptr, 0)), quint32(E_ABORT));
  EXPECT_FALSE(doc.documentSaved());
}

TEST_F(DocuSaveLoad, OverwritePromptKeepsTheOldFileOnNo)
{
  {
    // The inner block closes the file, and so flushes it, before the save looks at it.
    QFile old(path("mix.Tovra"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  dialogs.fileAnswers << path("mix.Tovra");
  dialogs.answers << TUserDialogs::No;
  // Kind 8 is passed to show that it reaches the caption of the question, which ends in "Effect".
  EXPECT_EQ(quint32(doc.save(nullptr, 8)), quint32(E_ABORT));
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0].text,
            QStringLiteral("A file called %1 already exists. Do you want to overwrite it?").arg(path("mix.Tovra")));
  EXPECT_EQ(dialogs.questions[0].caption, QStringLiteral("Tovra4000 - Effect"));
  EXPECT_FALSE(dialogs.questions[0].withCancel);
  // Closing the question with Escape counts as No, so a file is not overwritten by accident.
  EXPECT_EQ(dialogs.questions[0].escape, TUserDialogs::No);
  // Declining the overwrite is also reported, so the user is not left believing that the document
  // was written.
  EXPECT_EQ(dialogs.criticals, QStringList{QStringLiteral("Document \"%1\" not saved.").arg(path("mix.Tovra"))});
  QFile old(path("mix.Tovra"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
}

TEST_F(DocuSaveLoad, OverwriteYesReplacesTheFileAsAWhole)
{
  {
    QFile old(path("mix.Tovra"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  dialogs.fileAnswers << path("mix.Tovra");
  // One Yes is queued, for the overwrite question.
  dialogs.answers << TUserDialogs::Yes;
  EXPECT_EQ(doc.save(nullptr, 0), S_OK);
  EXPECT_EQ(readDocument(path("mix.Tovra")), QStringLiteral("mix"));
}

TEST_F(DocuSaveLoad, FailedSaveLeavesTheOldFileAndTheFlags)
{
  doc.setDocumentDirty(true);
  dialogs.fileAnswers << path("mix.Tovra");
  // The first save gives the document its name and puts "mix" on disk, the old file that the
  // failure below must not harm.
  ASSERT_EQ(doc.save(nullptr, 0), S_OK);
  doc.setDocumentDirty(true);
  doc.contents = QStringLiteral("new");
  doc.failSave = true;
  // The document already has a name, so no dialog is involved and the failure comes from
  // saveViaStream.
  EXPECT_EQ(quint32(doc.save(nullptr, 0)), quint32(E_FAIL));
  EXPECT_EQ(readDocument(path("mix.Tovra")), QStringLiteral("mix")) << "the old file is untouched";
  EXPECT_TRUE(doc.documentDirty());
  // The saved flag stays as well: the document still belongs to its old file, and a later save can
  // go there without asking for a name.
  EXPECT_TRUE(doc.documentSaved());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary left";
}

TEST_F(DocuSaveLoad, UnwritableFolderGivesTheOpenFailure)
{
  // The folder "missing" does not exist, so the file cannot be created and the failure comes
  // before the document is streamed.
  dialogs.fileAnswers << path("missing/mix.Tovra");
  EXPECT_EQ(quint32(doc.save(nullptr, 0)), quint32(E_FAIL));
  ASSERT_EQ(dialogs.criticals.size(), 1);
  // Just the start is compared, because the system's own reason follows and its wording varies.
  EXPECT_TRUE(dialogs.criticals[0].startsWith(
      QStringLiteral("Could not open '%1' for writing: ").arg(path("missing/mix.Tovra"))))
      << dialogs.criticals[0].toStdString();
}

TEST_F(DocuSaveLoad, LoadAsksAboutUnsavedChangesFirst)
{
  dialogs.fileAnswers << path("mix.Tovra");
  ASSERT_EQ(doc.save(nullptr, 0), S_OK);
  doc.setDocumentDirty(true);
  doc.contents = QStringLiteral("changed");
  // Cancel ends the load before a file is chosen, so no file name has to be queued.
  dialogs.answers << TUserDialogs::Cancel;
  EXPECT_EQ(quint32(doc.load(nullptr, 0)), quint32(E_ABORT));
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save changes to %1?").arg(path("mix.Tovra")));
  EXPECT_TRUE(dialogs.questions[0].withCancel);
  // Escape means Cancel where the question offers it, which keeps the changes. Without a Cancel
  // button it means No, as the must-decide test shows.
  EXPECT_EQ(dialogs.questions[0].escape, TUserDialogs::Cancel);
  EXPECT_EQ(doc.contents, QStringLiteral("changed")) << "nothing changes";
  EXPECT_TRUE(doc.documentDirty());
  EXPECT_EQ(doc.erased, 0);

  // No: the changes are dropped and the chosen file is loaded.
  dialogs.answers << TUserDialogs::No;
  dialogs.fileAnswers << path("mix.Tovra");
  EXPECT_EQ(doc.load(nullptr, 0), S_OK);
  EXPECT_EQ(dialogs.fileDialogs.last().caption, QStringLiteral("Choose a document to load"));
  EXPECT_EQ(doc.contents, QStringLiteral("mix"));
  // Still one erase in total: the cancelled load did none and this one did exactly one.
  EXPECT_EQ(doc.erased, 1);
  EXPECT_FALSE(doc.documentDirty());
  EXPECT_TRUE(doc.documentSaved());
}

TEST_F(DocuSaveLoad, LoadOfAMissingFileRestoresTheDirtyFlag)
{
  doc.setDocumentDirty(true);
  // No gives up the changes, but the chosen file then cannot be opened. Giving them up must not
  // take effect, so the flag has to be set again afterwards.
  dialogs.answers << TUserDialogs::No;
  dialogs.fileAnswers << path("none.Tovra");
  // A file that cannot be opened gives E_ABORT here, while a failed check or a failed read gives
  // E_FAIL. Index 2 is what puts "Scene" into the caption below.
  EXPECT_EQ(quint32(doc.load(nullptr, 2)), quint32(E_ABORT));
  ASSERT_EQ(dialogs.criticals.size(), 1);
  EXPECT_TRUE(
      dialogs.criticals[0].startsWith(QStringLiteral("Could not open '%1' for reading: ").arg(path("none.Tovra"))));
  EXPECT_EQ(dialogs.captions.last(), QStringLiteral("Tovra4000 - Scene"));
  EXPECT_TRUE(doc.documentDirty());
  EXPECT_EQ(doc.erased, 0);
}

TEST_F(DocuSaveLoad, FailedLoadLeavesTheDocumentDirtyWithoutAFile)
{
  {
    QFile bad(path("bad.Tovra"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Two bytes are fewer than the four of a string's length, so reading runs past the end. The
    // length is given because the data starts with a zero byte, at which a plain C string would
    // stop.
    bad.write("\x00\x00", 2);
  }
  dialogs.fileAnswers << path("bad.Tovra");
  // The check accepts the file by default, so the failure arises in loadViaStream, after the point
  // where a refusal would still have kept the old contents.
  EXPECT_EQ(quint32(doc.load(nullptr, 0)), quint32(E_FAIL));
  EXPECT_TRUE(doc.documentDirty());
  // The document no longer matches a file, so it must not count as saved; otherwise the next save
  // could write over a good file without asking.
  EXPECT_FALSE(doc.documentSaved());
}

TEST_F(DocuSaveLoad, AFileRefusedByItsCheckChangesNothingAndIsReported)
{
  dialogs.fileAnswers << path("good.Tovra");
  // The document is tied to a good file first, so the test can see that a refused load leaves that
  // name in place.
  ASSERT_EQ(doc.save(nullptr, 0), S_OK);
  {
    QFile other(path("other.Tovra"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    QDataStream out(&other);
    out.setVersion(QDataStream::Qt_3_3);
    out << QStringLiteral("other");
  }
  QFile other(path("other.Tovra"));
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  const QByteArray otherBytes = other.readAll();
  other.close();

  // Changes let go of for the file to come stay when the file is refused.
  doc.contents = QStringLiteral("changed");
  // Unsaved changes make the load ask first. The No queued below agrees to lose them, yet the
  // refusal has to bring them back.
  doc.setDocumentDirty(true);
  doc.checkResult = E_FAIL;
  doc.checkProblem = QStringLiteral("The file is cut short");
  dialogs.answers << TUserDialogs::No;
  dialogs.fileAnswers << path("other.Tovra");
  EXPECT_EQ(quint32(doc.load(nullptr, 0)), quint32(E_FAIL));
  EXPECT_EQ(doc.checked, otherBytes) << "the check sees the whole file";
  // No erase has happened: the check runs on the bytes of the file before the current document is
  // touched.
  EXPECT_EQ(doc.erased, 0);
  EXPECT_EQ(doc.contents, QStringLiteral("changed"));
  EXPECT_TRUE(doc.documentDirty());
  EXPECT_TRUE(doc.documentSaved());
  EXPECT_EQ(doc.fileName(), path("good.Tovra"));
  EXPECT_EQ(
      dialogs.criticals,
      QStringList{QStringLiteral("Could not open '%1' for reading: The file is cut short").arg(path("other.Tovra"))});

  // Read in part: loaded, but not taken for the file, and the user is told what was left out.
  doc.checkResult = S_FALSE;
  doc.checkProblem = QStringLiteral("1 of its 2 records could not be read and were left out");
  dialogs.answers << TUserDialogs::No;
  dialogs.fileAnswers << path("other.Tovra");
  EXPECT_EQ(doc.load(nullptr, 0), S_OK);
  EXPECT_EQ(doc.contents, QStringLiteral("other"));
  // Were it marked as saved, the next save would silently replace the file with a version that
  // lacks the records left out.
  EXPECT_FALSE(doc.documentSaved());
  EXPECT_FALSE(doc.documentDirty());
  ASSERT_EQ(dialogs.warnings.size(), 1);
  // The box says more after this sentence, so just its start is compared.
  EXPECT_TRUE(dialogs.warnings[0].startsWith(
      QStringLiteral("'%1' was opened in part: 1 of its 2 records could not be read and were left out.")
          .arg(path("other.Tovra"))));
  // So a save asks for a name.
  const int asked = int(dialogs.fileDialogs.size());
  // No name is queued, so the save is aborted. The dialog count in the next line shows that it did
  // ask.
  EXPECT_EQ(quint32(doc.save(nullptr, 0)), quint32(E_ABORT));
  EXPECT_EQ(int(dialogs.fileDialogs.size()), asked + 1);
}

TEST_F(DocuSaveLoad, APathThatIsNoFileIsRefusedInWordsBeforeAnythingChanges)
{
  dialogs.fileAnswers << path("good.Tovra");
  ASSERT_EQ(doc.save(nullptr, 0), S_OK);
  // No document is larger than 64 MiB.
  for (const SpecialFile& special :
       makeSpecialFiles(dir.path(), QStringLiteral("doc"), QStringLiteral(".Tovra"), qint64(64) << 20)) {
    // The state is recorded before the load, so the last check of the round can show that the
    // refused path was not altered.
    const QByteArray before = specialFileState(special.path);
    // The list grows with each message, so it is emptied to hold just this round's.
    dialogs.criticals.clear();
    dialogs.fileAnswers << special.path;
    // With no writer at the pipe and no end to the device, a reader that blocked or read on would
    // never come back here.
    EXPECT_EQ(quint32(doc.load(nullptr, 0)), quint32(E_FAIL)) << special.what;
    EXPECT_EQ(dialogs.criticals,
              QStringList{QStringLiteral("Could not open '%1' for reading: it %2").arg(special.path, special.says)})
        << special.what;
    // The save above does not fill the checked bytes, so anything found here would have come from
    // the refused path.
    EXPECT_TRUE(doc.checked.isEmpty()) << special.what << ": nothing of it reached the document";
    EXPECT_EQ(doc.erased, 0) << special.what;
    EXPECT_EQ(doc.fileName(), path("good.Tovra")) << special.what;
    EXPECT_EQ(specialFileState(special.path), before) << special.what << ": left as it is";
  }
}

TEST_F(DocuSaveLoad, MustDecideOffersNoCancelAndAsksUntilDone)
{
  doc.setDocumentDirty(true);
  doc.failSave = true;
  // Yes, but the save fails: said, then another name is offered (its dialog cancelled, offered
  // again); then No drops the changes.
  dialogs.answers << TUserDialogs::Yes << TUserDialogs::Yes << TUserDialogs::No;
  // One name for two dialogs. The first Yes asks for a name because the document has none, gets
  // a.Tovra and fails. The second Yes finds no name queued and counts as cancelled. The third
  // answer, No, ends it: three questions, but one message.
  dialogs.fileAnswers << path("a.Tovra");
  EXPECT_EQ(doc.discardCurrentDocument(nullptr, 0, true), S_OK);
  EXPECT_EQ(dialogs.criticals,
            QStringList{
                QStringLiteral("Document \"%1\" not saved. The document could not be written.").arg(path("a.Tovra"))});
  const QString offer =
      QStringLiteral("The changes were not saved. Save them under another name? No drops the changes.");
  ASSERT_EQ(dialogs.questions.size(), 3);
  // With no file name the question is short; a named document is asked "Save changes to" and its
  // name.
  EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save changes?"));
  EXPECT_EQ(dialogs.questions[1].text, offer);
  EXPECT_EQ(dialogs.questions[2].text, offer);
  for (const auto& q : dialogs.questions) {
    EXPECT_FALSE(q.withCancel);
    EXPECT_EQ(q.escape, TUserDialogs::No);
  }
  // Dropping the changes leaves a document that is neither dirty nor tied to a file.
  EXPECT_FALSE(doc.documentDirty());
  EXPECT_FALSE(doc.documentSaved());

  TestDocument clean;
  EXPECT_EQ(clean.discardCurrentDocument(nullptr, 0, false), S_OK) << "a clean document asks nothing";
  EXPECT_EQ(dialogs.questions.size(), 3);
}

TEST_F(DocuSaveLoad, RemoveFileAsksBeforeRemoving)
{
  // Nothing stands at this path, and that already counts as removed.
  EXPECT_TRUE(doc.removeFile(path("none"), nullptr, 0));
  {
    QFile f(path("x.Tovra"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // One answer for each of the two calls below: the first keeps the file and the second removes
  // it.
  dialogs.answers << TUserDialogs::No << TUserDialogs::Yes;
  EXPECT_FALSE(doc.removeFile(path("x.Tovra"), nullptr, 0));
  EXPECT_TRUE(QFile::exists(path("x.Tovra")));
  EXPECT_TRUE(doc.removeFile(path("x.Tovra"), nullptr, 0));
  EXPECT_FALSE(QFile::exists(path("x.Tovra")));
}

// A disk that cannot take the document whole: the save fails with the sentence that names the file
// and the system's reason, the old file stays byte for byte, no temporary file is left and the
// document keeps its name and its dirty and saved state. A small document fails when its buffered
// bytes go out at the end, a large one in the middle of its stream.
struct RefusedSave {
  const char* what;
  qsizetype characters;  // of the document's contents
};
// In bytes these are 4 + 2 × 100 = 204 and 4 + 2 × 204800 = 409604, so one stays in the buffer
// until the end and the other overflows it on the way.
const RefusedSave kRefusedSaves[] = {{"a small document", 100}, {"a large document", 200 * 1024}};

// Both tests differ in how the disk is made to refuse, so they pass in the save, the folder
// listing and the expected system error and share the checks.
class DocuSaveLoadOnAFullDisk : public DocuSaveLoad {
protected:
  // Saves the document over the file it was saved to before and checks what the failure leaves.
  void expectRefused(const RefusedSave& refused, const QString& file, const QStringList& folderFiles, int reason,
                     const std::function<QStringList()>& filesNow, const std::function<HRESULT()>& save)
  {
    SCOPED_TRACE(refused.what);
    const QByteArray old = contents(file);
    // The state is set by hand in each round, so the second size starts from the same name and
    // flags as the first and no dialog is needed.
    doc.setFileName(file);
    doc.setDocumentSaved(true);
    doc.setDocumentDirty(true);
    doc.contents = QString(refused.characters, QLatin1Char('n'));
    dialogs.criticals.clear();
    dialogs.captions.clear();
    // The save is a callback so that a caller can restrict the disk for the save alone and leave
    // the checks after it unaffected.
    EXPECT_EQ(quint32(save()), quint32(E_FAIL));
    // The expected reason comes from strerror with the same error number, so the comparison holds
    // whatever language the system uses.
    EXPECT_EQ(dialogs.criticals, QStringList{QStringLiteral("Document \"%1\" not saved. Writing the file failed: %2.")
                                                 .arg(file, QString::fromLocal8Bit(std::strerror(reason)))});
    EXPECT_EQ(dialogs.captions, QStringList{QStringLiteral("Tovra4000")});
    EXPECT_EQ(contents(file), old) << "the old file stays byte for byte";
    EXPECT_EQ(filesNow(), folderFiles) << "no temporary file is left";
    EXPECT_EQ(doc.fileName(), file);
    EXPECT_TRUE(doc.documentDirty());
    EXPECT_TRUE(doc.documentSaved());
  }
};

TEST_F(DocuSaveLoadOnAFullDisk, UnderAFileSizeLimit)
{
  const QString file = path("mix.Tovra");
  dialogs.fileAnswers << file;
  // This save runs without a limit and leaves the small file that each refused save must preserve.
  ASSERT_EQ(doc.save(nullptr, 0), S_OK);
  for (const RefusedSave& refused : kRefusedSaves)
    expectRefused(
        refused, file, {QStringLiteral("mix.Tovra")}, EFBIG,
        [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); },
        [&] {
          // The limit lasts until this lambda returns. Even the small document is larger than it,
          // and the reads and checks that follow run without it.
          const TFileSizeLimit limit(64);
          return doc.save(nullptr, 0);
        });
}

TEST_F(DocuSaveLoadOnAFullDisk, OnAFullFileSystem)
{
  // Room for the large document once the filler is gone.
  TFullFolder full(2 * 1024 * 1024);
  // Where no such file system can be made the test is skipped with the reason, rather than failed.
  if (!full.available())
    GTEST_SKIP() << full.why().toStdString();
  const QString file = full.filePath(QStringLiteral("mix.Tovra"));
  dialogs.fileAnswers << file;
  ASSERT_EQ(doc.save(nullptr, 0), S_OK);
  // The disk is filled after the first save, since that one has to succeed to leave an old file.
  full.fill();
  for (const RefusedSave& refused : kRefusedSaves)
    expectRefused(
        refused, file, {QStringLiteral("mix.Tovra")}, ENOSPC, [&] { return full.files(); },
        [&] { return doc.save(nullptr, 0); });
  // With room again the same save goes through.
  full.makeRoom();
  // The contents are still those of the large case, 409604 bytes, which fit easily into the
  // folder's 2 MiB once the filler is gone.
  EXPECT_EQ(doc.save(nullptr, 0), S_OK);
  EXPECT_EQ(readDocument(file), doc.contents);
}

// A document its stream cannot write is refused in one sentence that names the file and gives the
// document's own reason; nothing of the file changes.
TEST_F(DocuSaveLoad, AStreamThatCannotWriteSaysWhy)
{
  const struct {
    const char* what;
    QString problem;
    // What the message should contain, without the final stop, because the expected sentence adds
    // one. A reason that brings its own stop must not end in two.
    QString says;
  } cases[] = {
      {"the document's reason", QStringLiteral("An entry could not be converted: No. 5 has no form there"),
       QStringLiteral("An entry could not be converted: No. 5 has no form there")},
      {"a reason ending in a stop", QStringLiteral("The file could not be written."),
       QStringLiteral("The file could not be written")},
      {"no reason given", QString(), QStringLiteral("The document could not be written")},
  };
  const QString file = path("mix.Tovra");
  dialogs.fileAnswers << file;
  ASSERT_EQ(doc.save(nullptr, 0), S_OK);
  // Taken once: if a round damaged the file, its comparison with these bytes fails, and so do
  // those of the rounds after it.
  const QByteArray old = contents(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc.setDocumentDirty(true);
    // failOnce stays false, so the flag holds through the round and the save cannot succeed on a
    // second try.
    doc.failSave = true;
    doc.saveProblem = c.problem;
    dialogs.criticals.clear();
    EXPECT_EQ(quint32(doc.save(nullptr, 0)), quint32(E_FAIL));
    EXPECT_EQ(dialogs.criticals, QStringList{QStringLiteral("Document \"%1\" not saved. %2.").arg(file, c.says)});
    EXPECT_EQ(contents(file), old);
    EXPECT_TRUE(doc.documentDirty());
    // Hidden entries are listed too, so a leftover temporary with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mix.Tovra")});
  }
}

// After a failed save the offer of another name: Yes saves there, No drops the changes, and
// Cancel (where the question has it) keeps them; the question "Save changes?" is not asked again.
TEST_F(DocuSaveLoad, AFailedSaveIsFollowedByTheOfferOfAnotherName)
{
  const struct {
    const char* what;
    bool mustDecide;
    QList<TUserDialogs::Button> answers;
    HRESULT result;
    bool dirty;
    // The file expected to hold the document afterwards; an empty string means that no other name
    // is given.
    const char* savedIn;
  } cases[] = {
      {"Yes saves under the other name", true, {TUserDialogs::Yes, TUserDialogs::Yes}, S_OK, false, "other.Tovra"},
      {"No drops the changes", true, {TUserDialogs::Yes, TUserDialogs::No}, S_OK, false, ""},
      {"Cancel keeps them", false, {TUserDialogs::Yes, TUserDialogs::Cancel}, E_ABORT, true, ""},
      {"No without must-decide drops them too", false, {TUserDialogs::Yes, TUserDialogs::No}, S_OK, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each round, since a round changes the name, the flags and the one-time
    // failure.
    TestDocument failing;
    failing.setFileName(path("kept.Tovra"));
    // With a name and the saved flag set, the first Yes goes straight to kept.Tovra without a file
    // dialog.
    failing.setDocumentSaved(true);
    failing.setDocumentDirty(true);
    failing.failSave = true;
    failing.saveProblem = QStringLiteral("It cannot be written in this form");
    dialogs.questions.clear();
    dialogs.criticals.clear();
    dialogs.answers = c.answers;
    // The other name takes the document (its stream writes there).
    failing.failOnce = true;
    // A name is queued just for the row that saves elsewhere. The assignment also clears what an
    // earlier round may have left.
    dialogs.fileAnswers = *c.savedIn ? QStringList{path(c.savedIn)} : QStringList{};
    EXPECT_EQ(quint32(failing.discardCurrentDocument(nullptr, 0, c.mustDecide)), quint32(c.result));
    // Exactly two questions: the one about the changes, answered Yes, and the offer made after the
    // save failed.
    ASSERT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save changes to %1?").arg(path("kept.Tovra")));
    EXPECT_EQ(dialogs.questions[1].text,
              QStringLiteral("The changes to %1 were not saved. Save them under another name? No drops the changes.")
                  .arg(path("kept.Tovra")));
    // Cancel appears just where the caller allows the changes to stay undecided.
    EXPECT_EQ(dialogs.questions[1].withCancel, !c.mustDecide);
    EXPECT_EQ(
        dialogs.criticals,
        QStringList{
            QStringLiteral("Document \"%1\" not saved. It cannot be written in this form.").arg(path("kept.Tovra"))});
    EXPECT_EQ(failing.documentDirty(), c.dirty);
    if (*c.savedIn) {
      // A save under the other name moves the document there; it does not merely write a copy.
      EXPECT_EQ(failing.fileName(), path(c.savedIn));
      EXPECT_EQ(readDocument(path(c.savedIn)), QStringLiteral("mix"));
    }
    // The file was never on disk, and the failed save must not leave an empty or partial one at
    // its name.
    EXPECT_FALSE(QFile::exists(path("kept.Tovra")));
  }
}

// A file with bytes after the document's end: said at the open, and the first save over it keeps
// it whole beside it under the first name there that is free (a link there is never written
// through); later saves keep no more copies.
TEST_F(DocuSaveLoad, BytesAfterTheEndAreKeptBesideTheFileByTheFirstSave)
{
  const struct {
    const char* what;
    // The expected name below follows from this: "mix.Tovra~" when that is free, and "mix.Tovra~2"
    // when a file or a link already stands there.
    const char* taken;  // what stands at the backup's name before, or empty
    bool link;
    const char* keptAs;
  } cases[] = {
      {"the backup's name free", "", false, "mix.Tovra~"},
      {"a file of the user's at that name", "mix.Tovra~", false, "mix.Tovra~2"},
      {"a link at that name", "mix.Tovra~", true, "mix.Tovra~2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("mix.Tovra"));
    // The tail is 16 characters long. Together with the 16 bytes of "theirs" the file has 32
    // bytes, and the kept copy must hold all of them.
    const QByteArray original = documentBytes(QStringLiteral("theirs")) + QByteArray("tail of 16 bytes");
    put(file, original);
    const QString victim = folder.filePath(QStringLiteral("victim"));
    // The link points at this file. If the backup were written through the link, its contents
    // would change.
    put(victim, "the user's");
    if (*c.taken) {
      const QString at = folder.filePath(QLatin1String(c.taken));
      if (c.link)
        ASSERT_TRUE(QFile::link(victim, at));
      else
        put(at, "the user's own copy");
    }
    TestDocument document;
    document.bytesAfterEnd = 16;
    dialogs.warnings.clear();
    // Loads a given path directly, so no file name has to be queued for a dialog.
    ASSERT_EQ(document.loadDocumentFile(nullptr, 0, file, 0), S_OK);
    const QString keptAs = folder.filePath(QLatin1String(c.keptAs));
    // The warning names the copy before it exists, so the name it promises must be the one the
    // save later uses.
    EXPECT_EQ(dialogs.warnings,
              QStringList{QStringLiteral("'%1' has 16 bytes after its end, which this editor does not read. A save "
                                         "does not keep them: the first save over the file keeps it as it is now as "
                                         "'%2'.")
                              .arg(file, keptAs)});
    // From here a check reports nothing after the end, as fits the file once it has been saved.
    document.bytesAfterEnd = 0;
    EXPECT_EQ(document.save(nullptr, 0), S_OK);
    EXPECT_EQ(contents(keptAs), original);
    // The saved file still reads as the document, while its extra bytes now exist just in the kept
    // copy.
    EXPECT_EQ(readDocument(file), QStringLiteral("theirs"));
    EXPECT_EQ(contents(victim), QByteArray("the user's"));
    if (*c.taken && !c.link) {
      EXPECT_EQ(contents(folder.filePath(QLatin1String(c.taken))), QByteArray("the user's own copy"));
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The first save has already replaced the file that had the tail. The second has nothing to
    // keep, so the folder's listing stays the same.
    EXPECT_EQ(document.save(nullptr, 0), S_OK);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), before);
    // Still just the warning from the open; neither save added one.
    EXPECT_EQ(dialogs.warnings.size(), 1);
  }
}

// A file another program changed since the document was read from it: a save asks before it is
// replaced, Return keeps it, and No saves under another name.
TEST_F(DocuSaveLoad, AFileChangedSinceItWasReadIsReplacedOnlyOnYes)
{
  const struct {
    const char* what;
    TUserDialogs::Button answer;
    // The name given in the second dialog, or empty when that dialog is to be cancelled.
    const char* elsewhere;
    bool replaced;
  } cases[] = {
      {"No, the other name's dialog cancelled", TUserDialogs::No, "", false},
      {"No, saved under another name", TUserDialogs::No, "mine.Tovra", false},
      {"Yes", TUserDialogs::Yes, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = path("shared.Tovra");
    // The fixture's document and folder serve all rounds, so the file is removed to start each one
    // without an overwrite question.
    QFile::remove(file);
    dialogs.fileAnswers = QStringList{file};
    // Without the saved flag the save asks for a name again. This brings the document back to
    // shared.Tovra after the round that moved it to mine.Tovra.
    doc.setDocumentSaved(false);
    ASSERT_EQ(doc.save(nullptr, 0), S_OK);
    ASSERT_EQ(doc.fileName(), file);
    // Another program writes the file.
    put(file, "another program's");
    // Different from both the file's earlier text and the other program's bytes, so whichever
    // version ends up on disk can be told apart.
    doc.contents = QStringLiteral("mine");
    dialogs.questions.clear();
    dialogs.answers = {c.answer};
    dialogs.fileAnswers = *c.elsewhere ? QStringList{path(c.elsewhere)} : QStringList{};
    const HRESULT result = doc.save(nullptr, 0);
    // One question in each row: choosing No leads straight to the file dialog without asking
    // anything further.
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].text,
              QStringLiteral("The file %1 was changed by another program since it was opened or saved here. Replace "
                             "it? No keeps it and saves under another name.")
                  .arg(file));
    EXPECT_EQ(dialogs.questions[0].defaultButton, TUserDialogs::No);
    if (c.replaced) {
      EXPECT_EQ(result, S_OK);
      EXPECT_EQ(readDocument(file), QStringLiteral("mine"));
    } else {
      // Whether or not the other name was given, No leaves the other program's bytes alone.
      EXPECT_EQ(contents(file), QByteArray("another program's"));
    }
    if (*c.elsewhere) {
      EXPECT_EQ(result, S_OK);
      EXPECT_EQ(doc.fileName(), path(c.elsewhere));
      EXPECT_EQ(readDocument(path(c.elsewhere)), QStringLiteral("mine"));
      // Removed so that the file does not stay in the folder for later rounds.
      QFile::remove(path(c.elsewhere));
    } else if (!c.replaced) {
      // No followed by a cancelled dialog saves nothing, and the document keeps its name.
      EXPECT_EQ(quint32(result), quint32(E_ABORT));
      EXPECT_EQ(doc.fileName(), file);
    }
  }
}

namespace {

// Dialogs that let something happen beside the file while the save's question is open.
struct DialogsWhileAsked : FakeDialogs {
  // Runs before the answer is given, which is after the save has decided to ask and before it goes
  // on to write. When it is empty the dialogs behave like the plain fake ones.
  std::function<void()> whileAsked;
  Button ask(QWidget* parent, const QString& caption, const QString& text, Button defaultButton, Button escape) override
  {
    if (whileAsked)
      whileAsked();
    // Recording the question and taking the queued answer are left to the base class, so tests
    // inspect these dialogs in the usual way.
    return FakeDialogs::ask(parent, caption, text, defaultButton, escape);
  }
};

}  // namespace

// A save of another editor killed while this save's question was open leaves its temporary file
// beside the document, or beside the copy this save keeps of it, after this save's first clearing:
// the save still removes it, and says so in a box of its own in the sentence the open uses, each
// file named once. A user's file of another name and a link at a leftover's name stay, unnamed.
TEST(DocuSaveLoadLeftovers, WhatAKilledSaveLeftWhileTheSavesQuestionWasOpenIsRemovedAndSaid)
{
  // What the hook puts beside each file: something the save must remove, or one of two things it
  // must leave alone.
  enum class Beside { Leftover, UsersFile, Link };
  const struct {
    const char* what;
    Beside beside;
  } cases[] = {
      {"a leftover of its own form", Beside::Leftover},
      {"a user's file of another name", Beside::UsersFile},
      {"a link at a leftover's name", Beside::Link},
  };
  // The files the save writes: the document and the copy it keeps of the file as it was.
  const struct {
    const char* what;
    const char* name;
    // A leftover is named after the file it was meant for, followed by ".tovra4k-save-", six
    // characters and ".tmp". The user's names share the beginning but not that form, so a match on
    // the beginning alone would delete too much.
    const char* leftover;
    const char* users;
  } files[] = {
      {"the document", "mix.Tovra", "mix.Tovra.tovra4k-save-Dc00Dc.tmp", "mix.Tovra.take01"},
      {"its kept copy", "mix.Tovra~", "mix.Tovra~.tovra4k-save-Cp00Cp.tmp", "mix.Tovra~.before"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogsWhileAsked dialogs;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("mix.Tovra"));
    const QByteArray original = documentBytes(QStringLiteral("theirs"));
    put(file, original + QByteArray("tail of 16 bytes"));
    // The target of the links. Its bytes are checked at the end to show that nothing was done to
    // it through a link.
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    put(notes, "the user's notes");
    TestDocument document;
    document.bytesAfterEnd = 16;
    // The open has to see the 16 extra bytes, because they are what makes the later save keep a
    // copy and so write two files instead of one.
    ASSERT_EQ(document.loadDocumentFile(nullptr, 0, file, 0), S_OK);
    document.bytesAfterEnd = 0;
    // Another program writes the file; while this save asks whether to replace it, the other
    // editor's saves are killed.
    const QByteArray changed = original + QByteArray("another program's tail");
    // The file now differs from what was loaded, which makes the save ask and gives the hook its
    // moment. The kept copy must hold these newer bytes, not those of the open.
    put(file, changed);
    // Both lists are filled by the hook during the save, so they are still empty here and are read
    // after it.
    QStringList staying;
    QStringList removed;
    dialogs.whileAsked = [&] {
      for (const auto& f : files) {
        const QString at = folder.filePath(QLatin1String(c.beside == Beside::UsersFile ? f.users : f.leftover));
        if (c.beside == Beside::Link)
          ASSERT_TRUE(QFile::link(notes, at));
        else
          put(at, "what stands there");
        (c.beside == Beside::Leftover ? removed : staying) << at;
      }
    };
    dialogs.answers = {TUserDialogs::Yes};
    // Drops the warning given at the open, so that what is compared below comes from the save
    // alone.
    dialogs.warnings.clear();
    ASSERT_EQ(document.save(nullptr, 0), S_OK);
    // The hook runs once for each question, so a single question also means that the extra files
    // were put there once.
    ASSERT_EQ(dialogs.questions.size(), 1);

    // Nothing is expected to be said when nothing was removed. Otherwise one box names both
    // leftovers together.
    const QStringList said = removed.isEmpty()
                                 ? QStringList()
                                 : QStringList{removedTemporariesSaid(QStringLiteral("document"), file, removed)};
    // The lists are joined into plain text, so a failure shows the differing sentence in readable
    // form.
    EXPECT_EQ(dialogs.warnings.join(QLatin1Char('\n')).toStdString(), said.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(readDocument(file), QStringLiteral("theirs"));
    EXPECT_EQ(contents(folder.filePath(QStringLiteral("mix.Tovra~"))), changed) << "the file as it was is kept";
    for (const QString& at : staying) {
      if (c.beside == Beside::Link) {
        // Asked of the entry itself. Reading its contents would follow the link and say nothing
        // about whether the link is still there.
        EXPECT_TRUE(QFileInfo(at).isSymLink()) << at.toStdString();
      } else {
        EXPECT_EQ(contents(at), QByteArray("what stands there")) << at.toStdString();
      }
    }
    EXPECT_EQ(contents(notes), QByteArray("the user's notes"));
    // Leftovers are not added to this list, so one that survived would show up as an extra name.
    QStringList expected{QStringLiteral("mix.Tovra"), QStringLiteral("mix.Tovra~"), QStringLiteral("notes.txt")};
    for (const QString& at : staying)
      expected << QFileInfo(at).fileName();
    // The folder is listed by name, so the expected names are put in order as well.
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
  }
}
