// An editor document with bytes after its end, in the stand-in host online with the device
// simulator: Ctrl+O says those bytes in the words a library file uses, and the first Ctrl+S keeps
// the file as it was beside it ("<file>~") before it writes the document over it.
#include "online/OnlineFixtures.h"

#include "frame/FakeDialogs.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The value the user turns between the saves: the Effect Editor's first parameter.
constexpr unsigned long kElement = 87;
constexpr unsigned long kParam = 17;

// A key of the host window's File menu, pressed where the editor's keys go.
void press(TMemAPIBasic& server, Qt::Key key)
{
  QTest::keyClick(server.mainWidget(), key, Qt::ControlModifier);
  runUntil([] { return false; }, 0.05);
}

void turn(TMemAPIBasic& server, long value)
{
  server.setIndParam(kElement, kParam, 0, value, TServerValues::dirtyAllFlags(), kPostToDevice);
}

}  // namespace

TEST(DocumentBytesAfterEnd, SaidAtOpenAndKeptAsTheFileWasBeforeTheFirstSave)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("studio.Tovra"));
  const QString kept = path + QLatin1Char('~');
  FakeDialogs dialogs;
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  ASSERT_TRUE(host.connected());
  TMemAPIBasic& server = *host.server();
  ActivePage page(host);
  ASSERT_TRUE(page.activated());
  ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
  ASSERT_NE(qobject_cast<QMdiArea*>(server.mainWidget()), nullptr);

  // A document saved, and then 1,000 bytes that are none of it appended to its file.
  turn(server, 3);
  dialogs.fileAnswers = {path};
  press(server, Qt::Key_S);
  ASSERT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
  const QByteArray document = contents(path);
  ASSERT_GT(document.size(), 4096) << "Ctrl+S saved no document at " << path.toStdString();
  QByteArray tail(1000, '\0');
  for (int i = 0; i < tail.size(); ++i)
    tail[i] = char(0x5a ^ i);
  const QByteArray original = document + tail;
  put(path, original);

  // Ctrl+O says the bytes, and where the file will be kept, and opens the document.
  turn(server, 5);
  server.setDocumentDirty(false);
  dialogs.warnings.clear();
  dialogs.fileAnswers = {path};
  press(server, Qt::Key_O);
  EXPECT_TRUE(dialogs.fileAnswers.isEmpty()) << "Ctrl+O asked for no file";
  EXPECT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(dialogs.warnings.join(QLatin1Char('\n')).toStdString(),
            QStringLiteral("'%1' has 1000 bytes after its end, which this editor does not read. A save does not keep "
                           "them: the first save over the file keeps it as it is now as '%2'.")
                .arg(path, kept)
                .toStdString());
  EXPECT_EQ(server.fileName(), path);
  EXPECT_EQ(server.getIndParam(kElement, kParam, 0), 3) << "the document was opened";
  EXPECT_TRUE(contents(path) == original) << "an open changes nothing of the file";
  EXPECT_FALSE(QFileInfo::exists(kept)) << "the copy is made by the save that needs it";

  // The first Ctrl+S after an edit keeps the file as it was, then writes the document alone.
  turn(server, 4);
  dialogs.warnings.clear();
  press(server, Qt::Key_S);
  EXPECT_TRUE(dialogs.fileAnswers.isEmpty());
  EXPECT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(dialogs.warnings.isEmpty())
      << "the copy is where the open said: " << dialogs.warnings.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(contents(kept) == original) << "the file as it was, its 1000 bytes with it: " << contents(kept).size();
  const QByteArray saved = contents(path);
  EXPECT_FALSE(saved.endsWith(tail)) << "the file holds the document alone";
  EXPECT_FALSE(server.documentDirty());

  // A second save has a file of the document's own: it keeps no other copy.
  turn(server, 6);
  press(server, Qt::Key_S);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(), "studio.Tovra studio.Tovra~");
  EXPECT_TRUE(contents(kept) == original) << "the copy is left as it was";

  // The file's new bytes are a whole document: it opens without a word, with the last edit.
  turn(server, 2);
  server.setDocumentDirty(false);
  dialogs.fileAnswers = {path};
  press(server, Qt::Key_O);
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(server.getIndParam(kElement, kParam, 0), 6);
}
