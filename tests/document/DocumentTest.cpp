// The editor document: its body and device memory records, the documents and containers that are
// refused, the round trip through a document file and the host's session, and the document
// commands.
#include "DocumentStreams.h"
#include "server/ServerFixtures.h"

#include "frame/FakeDialogs.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/document/VariantStream.h"
#include "memAPI2/container/CSmtDataDecoder.h"
#include "memAPI2/container/CSmtDataEncoder.h"
#include "support/FullDisk.h"
#include "support/PrintedLines.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct Record {
  quint8 kind;
  quint16 index;
  QByteArray payload;
};

QList<Record> records(const QByteArray& container, bool* whole = nullptr)
{
  QList<Record> found;
  CSmtDataDecoder decoder;
  if (!decoder.Start(768, container.constData(), quint32(container.size()), 0)) {
    if (whole)
      *whole = false;
    return found;
  }
  quint8 kind = 0;
  quint16 index = 0;
  quint32 size = 0;
  while (const quint8* data = decoder.GetData(&kind, &index, &size))
    found.append({kind, index, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))});
  if (whole)
    *whole = !decoder.Malformed();
  return found;
}

QByteArray encode(const QList<Record>& list)
{
  CSmtDataEncoder encoder;
  EXPECT_EQ(encoder.Start(768, 0), 1);
  for (const Record& r : list)
    EXPECT_NE(encoder.SetData(r.kind, r.index, r.payload.constData(), quint32(r.payload.size())), 0u);
  quint32 size = 0;
  const quint8* bytes = encoder.End(&size);
  return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
}

// The effect library's edit image copied into one of its entries, so that the entry is carried.
void fillEffectEntry(TMemAPI& server, int entry)
{
  TGetSetDataInterface* accessor = server.libMapper(false).value('E')->accessor();
  unsigned long size = accessor->getDataInfo(true, 0, 0);
  ASSERT_GT(size, 0u);
  std::vector<quint8> image(size);
  ASSERT_EQ(accessor->getData(true, 0, 0, image.data(), size, 256, false), 0);
  ASSERT_EQ(accessor->setData(false, quint16(entry), 0, image.data(), size, false), 0);
}

// A server whose device memory part fails, as when the disk is full.
class FailingDevicePart : public TMemAPI {
public:
  FailingDevicePart() : TMemAPI(nullptr) {}
  HRESULT saveViaStream(QDataStream& stream, int kind) override
  {
    return kind == 2 ? E_FAIL : TMemAPI::saveViaStream(stream, kind);
  }
};

const QString kHeader = QStringLiteral("Version;1.00;Console;Tovra4000");

// The names that new sessions take in turn: the first, the next after a document was opened in
// between (which does not restart the count), and the first of another server.
QStringList untitledNamesInTurn(std::vector<bool>* savedOrDirty = nullptr)
{
  ServerFixture f;
  FakeDialogs dialogs;
  QStringList names;
  if (!f.server->performNewSession())
    return names;
  names << f.server->fileName();
  if (savedOrDirty)
    *savedOrDirty = {f.server->documentSaved(), f.server->documentDirty()};
  const QByteArray document = saveDocument(*f.server, 0);
  if (loadDocument(*f.server, document, 0) != S_OK)
    return names;
  QString opened = QStringLiteral("/tmp/opened.Tovra");
  f.server->updateDocumentStatus(opened);
  if (!f.server->performNewSession())
    return names;
  names << f.server->fileName();
  ServerFixture other;
  if (other.server->performNewSession())
    names << other.server->fileName();
  return names;
}

}  // namespace

// The counter of untitled documents starts with the process and counts for every server.
TEST(DocumentCommands, NewSessionsAreNumberedForTheLifeOfTheProcess)
{
  // In a process that has numbered none before: the steps run in a fresh run of this program
  // (the threadsafe style starts one for the statement), whatever the tests before this one did.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::fprintf(stderr, "names: %s\n", qPrintable(untitledNamesInTurn().join(QStringLiteral(", "))));
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "names: Untitled 1, Untitled 2, Untitled 3\n");

  // In this one the count goes on from wherever it stands, a new session unsaved and unchanged.
  std::vector<bool> savedOrDirty;
  const QStringList names = untitledNamesInTurn(&savedOrDirty);
  ASSERT_EQ(names.size(), 3) << qPrintable(names.join(QStringLiteral(", ")));
  bool numbered = false;
  const int first = names[0].mid(int(qstrlen("Untitled "))).toInt(&numbered);
  ASSERT_TRUE(numbered && names[0].startsWith(QStringLiteral("Untitled "))) << qPrintable(names[0]);
  for (int i = 1; i < 3; ++i)
    EXPECT_EQ(names[i], QStringLiteral("Untitled %1").arg(first + i));
  EXPECT_EQ(savedOrDirty, (std::vector<bool>{false, false}));
}

TEST(DocumentBody, ItemsInOrderWithTheDeviceRecords)
{
  ServerFixture f;
  TMemAPI& server = *f.server;
  fillEffectEntry(server, 150);
  server.setIndParam(301, 0, 0, 3, TServerValues::dirtyAllFlags(), kPostNone);
  server.setIndParam(334, 1, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
  const QByteArray document = saveDocument(server, 0);
  const QByteArray devicePart = saveDocument(server, 2);

  const QByteArray header = variantBytes(QVariant(kHeader));
  EXPECT_TRUE(document.startsWith(header));
  const QByteArray tail = devicePart + variantBytes(QVariant(int(server.getIndParam(301, 0, 0)))) +
                          variantBytes(QVariant(int(server.getIndParam(334, 1, 0))));
  EXPECT_TRUE(document.endsWith(tail)) << "device memory, then the two values as int variants";
  EXPECT_GT(document.size(), header.size() + tail.size()) << "the user-interface block lies between";

  // The device part: its header, then the length-prefixed container.
  QDataStream in(devicePart);
  in.setVersion(NS_VariantStream::kStoredVersion);
  QVariant partHeader;
  ASSERT_TRUE(NS_VariantStream::readVariant(in, partHeader));
  EXPECT_EQ(partHeader.toString(), QStringLiteral("Tovra4000 - Binary Data"));
  quint32 length = 0;
  in >> length;
  const QByteArray container = devicePart.mid(devicePart.size() - qsizetype(length));
  ASSERT_EQ(qsizetype(length) + 4 + variantBytes(partHeader).size(), devicePart.size());
  EXPECT_EQ(container, server.deviceImage());

  bool whole = false;
  const QList<Record> found = records(container, &whole);
  EXPECT_TRUE(whole);
  QList<QPair<int, int>> seen;
  for (const Record& r : found) {
    seen.append(qMakePair(int(r.kind), int(r.index)));
    TLibraryInfo* info = nullptr;
    for (TLibraryInfo* candidate : server.libMapper(false))
      if (candidate->recordKind() == r.kind)
        info = candidate;
    ASSERT_NE(info, nullptr);
    const bool edit = r.index >= 256;
    EXPECT_EQ(qsizetype(info->accessor()->getDataInfo(edit, 0, 0)), r.payload.size()) << r.kind;
  }
  // S, m, E (the filled entry, then the current data), P: in document order.
  const QList<QPair<int, int>> expected = {{0x50, 256}, {0x10, 256}, {0x34, 150}, {0x34, 256}, {0x60, 256}};
  EXPECT_EQ(seen, expected);

  // The bare form of kind 1 is the container alone.
  EXPECT_EQ(saveDocument(server, 1), container);
}

TEST(DocumentBody, OtherModesTouchNothing)
{
  ServerFixture f;
  for (int mode : {-5, -2, 3, 7}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    EXPECT_EQ(quint32(f.server->saveViaStream(out, mode)), quint32(E_FAIL)) << mode;
    EXPECT_TRUE(bytes.isEmpty()) << mode;
    qint64 position = -1;
    EXPECT_EQ(quint32(loadDocument(*f.server, saveDocument(*f.server, 0), mode, &position)), quint32(E_FAIL));
    EXPECT_EQ(position, 0) << mode << ": nothing read";
  }
}

TEST(DocumentBody, VersionIsCheckedTheModelIsNot)
{
  ServerFixture f;
  TMemAPI& server = *f.server;
  server.setIndParam(301, 0, 0, 4, TServerValues::dirtyAllFlags(), kPostNone);
  const QByteArray document = saveDocument(server, 0);
  const QByteArray header = variantBytes(QVariant(kHeader));
  const QByteArray rest = document.mid(header.size());
  server.setIndParam(301, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);

  EXPECT_EQ(
      quint32(loadDocument(server, variantBytes(QVariant(QStringLiteral("Version;2.00;Console;Tovra4000"))) + rest, 0)),
      quint32(E_FAIL));
  EXPECT_EQ(server.getIndParam(301, 0, 0), 1);
  EXPECT_EQ(loadDocument(server, variantBytes(QVariant(QStringLiteral("Version;1.50;Console;Other2000"))) + rest, 0),
            S_OK);
  EXPECT_EQ(server.getIndParam(301, 0, 0), 4);
}

TEST(DocumentBody, AChangedModelRoundTripsThePortsOnlyThroughTheSession)
{
  const QUuid input = QUuid::createUuid();
  const QUuid output = QUuid::createUuid();
  for (int mode : {0, -1}) {
    ServerFixture source;
    TMemAPI& server = *source.server;
    fillEffectEntry(server, 123);
    fillEffectEntry(server, 221);
    server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
    server.setIndParam(301, 0, 0, 5, TServerValues::dirtyAllFlags(), kPostNone);
    server.setIndParam(334, 1, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
    server.prefs().setProperty(kPref_ConsoleId, 3);
    server.prefs().setProperty(kPref_ConfirmLibraryRecall, 1);
    server.prefs().setProperty(kPref_InputPort, input.toString());
    server.prefs().setProperty(kPref_OutputPort, output.toString());
    const QByteArray document = saveDocument(server, mode);

    ServerFixture target;
    TMemAPI& loaded = *target.server;
    EXPECT_NE(loaded.deviceImage(), server.deviceImage());
    ASSERT_EQ(loadDocument(loaded, document, mode), S_OK) << mode;
    // Every record comes back but the scene's current data, in which the load itself marks a few
    // values (edit state); from there on the document is a fixed point.
    const QList<Record> got = records(loaded.deviceImage()), sent = records(server.deviceImage());
    ASSERT_EQ(got.size(), sent.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
      if (got.at(i).kind != 0x10) {
        EXPECT_EQ(got.at(i).payload, sent.at(i).payload) << mode << " kind " << int(got.at(i).kind);
      }
    }
    ServerFixture third;
    ASSERT_EQ(loadDocument(*third.server, saveDocument(loaded, mode), mode), S_OK);
    EXPECT_EQ(third.server->deviceImage(), loaded.deviceImage()) << mode;
    EXPECT_EQ(loaded.getIndParam(87, 49, 0), 12);
    EXPECT_EQ(loaded.getIndParam(301, 0, 0), 5);
    EXPECT_EQ(loaded.getIndParam(334, 1, 0), 1);
    EXPECT_EQ(loaded.prefs().consoleDeviceId(), 3);
    EXPECT_EQ(loaded.prefs().getProperty(kPref_ConfirmLibraryRecall), QVariant(1));
    EXPECT_EQ(loaded.prefs().getGUID(false) == input, mode == -1) << mode;
    EXPECT_EQ(loaded.prefs().getGUID(true) == output, mode == -1) << mode;
    EXPECT_EQ(saveDocument(*third.server, mode) == saveDocument(loaded, mode), true)
        << "a loaded document saves to the same bytes";
  }
}

TEST(DocumentBody, PreferencesSurviveANewSession)
{
  ServerFixture f;
  FakeDialogs dialogs;
  f.server->prefs().setProperty(kPref_ConfirmLibraryRecall, 1);
  f.server->setDocumentDirty(false);
  ASSERT_TRUE(f.server->performNewSession());
  EXPECT_EQ(f.server->prefs().getProperty(kPref_ConfirmLibraryRecall), QVariant(1));
}

TEST(DeviceRecords, ContainersThatAreNotWholeChangeNothing)
{
  ServerFixture source;
  fillEffectEntry(*source.server, 150);
  source.server->setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  const QByteArray good = source.server->deviceImage();
  const QList<Record> list = records(good);
  ASSERT_EQ(list.size(), 5);

  ServerFixture f;
  TMemAPI& server = *f.server;
  const QByteArray before = server.deviceImage();

  QList<Record> unknown = list;
  unknown.insert(2, {0x20, 4, QByteArray("unknown kind")});
  QList<Record> wrongSize = list;
  wrongSize[4].payload.chop(2);  // the program change table, after everything else was checked
  QList<Record> outside = list;
  outside.append({0x34, 12, list.at(2).payload});  // an effect entry the document does not carry
  QByteArray cut = good;
  cut.chop(6);
  struct Case {
    const char* name;
    QByteArray container;
    HRESULT result;
  };
  const Case cases[] = {
      {"cut short", cut, E_FAIL},
      {"a record of the wrong size", encode(wrongSize), E_FAIL},
      {"an entry outside the document's ranges", encode(outside), E_FAIL},
      {"garbage", QByteArray(64, '\x01'), E_FAIL},
      {"an unknown kind is skipped", encode(unknown), S_OK},
  };
  for (const Case& c : cases) {
    const PrintedLines printed;
    EXPECT_EQ(quint32(server.setDeviceImage(c.container)), quint32(c.result)) << c.name;
    EXPECT_EQ(printed.count(QStringLiteral("ASSERT")), 0)
        << c.name << ": a file's bytes are no mistake of the program\n"
        << printed.summary();
    if (c.result == S_OK) {
      EXPECT_EQ(records(server.deviceImage()).at(2).payload, list.at(2).payload) << c.name;
    } else {
      EXPECT_EQ(server.deviceImage(), before) << c.name << ": nothing taken over";
    }
  }

  // In a whole document: a bad device part refuses the document and takes nothing of it over.
  ServerFixture g;
  g.server->setIndParam(301, 0, 0, 2, TServerValues::dirtyAllFlags(), kPostNone);
  const QByteArray document = saveDocument(*g.server, 0);
  const QByteArray container = g.server->deviceImage();
  const qsizetype at = document.indexOf(container);
  ASSERT_GT(at, 0);
  QByteArray broken = document;
  broken[at] = char(9);  // the container's first header is no category header
  ServerFixture h;
  const QByteArray fresh = h.server->deviceImage();
  EXPECT_EQ(quint32(loadDocument(*h.server, broken, 0)), quint32(E_FAIL));
  EXPECT_EQ(h.server->deviceImage(), fresh);
  EXPECT_NE(h.server->getIndParam(301, 0, 0), 2);
}

TEST(DocumentCommands, EraseResetsTheModelAndStaysOfflineMeanwhile)
{
  ServerFixture f;
  TMemAPI& server = *f.server;
  // The model as a reset to its defaults leaves it: at the reset's own sampling rate, which is
  // not the one a new server starts at, and with the effect units' utility at that rate.
  server.reset2defaults();
  const QByteArray fresh = server.deviceImage();
  fillEffectEntry(server, 130);
  server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  server.setDocumentDirty(true);
  server.setDocumentSaved(true);
  QList<bool> online;
  int undoRebuilds = 0;
  QObject::connect(&server, &TServerValues::onlineChanged, [&](bool on) { online.append(on); });
  QObject::connect(&server, &TServerValues::undoStackRebuild, [&] {
    ++undoRebuilds;
    EXPECT_FALSE(server.online()) << "the reset runs offline";
  });
  ASSERT_TRUE(server.online());
  server.eraseCurrentDocument();
  EXPECT_EQ(online, (QList<bool>{false, true}));
  EXPECT_TRUE(server.online());
  EXPECT_EQ(undoRebuilds, 1);
  EXPECT_EQ(server.deviceImage(), fresh);
  EXPECT_FALSE(server.documentDirty());
  EXPECT_FALSE(server.documentSaved());

  // Offline before, offline after.
  server.setOnline(false);
  online.clear();
  server.eraseCurrentDocument();
  EXPECT_TRUE(online.isEmpty());
  EXPECT_FALSE(server.online());
}

TEST(DocumentCommands, NoNewSessionDuringAnAutomixPlaybackOnline)
{
  auto* device = new AutomixDevice;
  ServerFixture f(device);
  FakeDialogs dialogs;
  TMemAPI& server = *f.server;
  QString name = QStringLiteral("/tmp/kept.Tovra");
  server.updateDocumentStatus(name);
  server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  server.setDocumentDirty(true);
  server.setHardOnline();
  ASSERT_TRUE(server.isOnlineState());
  EXPECT_TRUE(server.actionPossible()) << "the sequence is stopped";
  device->sequenceStatus = 0;

  server.doNewSession();
  server.newSession();
  EXPECT_EQ(dialogs.warnings.size(), 2);
  EXPECT_EQ(dialogs.warnings.value(0),
            QStringLiteral(
                "This operation is not allowed during Automix Playback.\n\nPlease wait until the Automix is done."));
  EXPECT_EQ(dialogs.captions.value(0), server.componentName());
  EXPECT_TRUE(dialogs.questions.isEmpty()) << "not even asked about the document";
  EXPECT_EQ(server.fileName(), name);
  EXPECT_TRUE(server.documentDirty());
  EXPECT_EQ(server.getIndParam(87, 49, 0), 12);

  // Offline it may.
  server.setOnline(false);
  EXPECT_TRUE(server.actionPossible());
  server.setHardOffline();
}

// A device without the automix (its automix element has no channel, and its status reads 0) never
// plays one back: online, New and Open Session work.
TEST(DocumentCommands, NewAndOpenSessionOnlineOnADeviceWithoutAutomix)
{
  ServerFixture f;
  FakeDialogs dialogs;
  TMemAPI& server = *f.server;
  ASSERT_EQ(server.getNumChannels(341), 0u);
  ASSERT_EQ(server.getIndParam(341, 0, 0), 0);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString saved = dir.filePath(QStringLiteral("online.Tovra"));
  server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  dialogs.fileAnswers = {saved};
  server.saveSessionAs();
  ASSERT_TRUE(QFile::exists(saved));
  server.setHardOnline();
  ASSERT_TRUE(server.isOnlineState());
  EXPECT_FALSE(server.automixPlaybackRunning());
  EXPECT_TRUE(server.actionPossible());

  server.newSession();
  EXPECT_TRUE(server.fileName().startsWith(QStringLiteral("Untitled "))) << server.fileName().toStdString();
  EXPECT_NE(server.getIndParam(87, 49, 0), 12) << "the new session starts from the defaults";
  dialogs.fileAnswers = {saved};
  server.openSession();
  EXPECT_EQ(server.fileName(), saved);
  EXPECT_EQ(server.getIndParam(87, 49, 0), 12);
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join(QLatin1Char('\n')).toStdString();
  server.setHardOffline();
}

TEST(DocumentCommands, ANewSessionTheUserCancelsKeepsTheDocument)
{
  ServerFixture f;
  FakeDialogs dialogs;
  TMemAPI& server = *f.server;
  server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  server.setDocumentDirty(true);
  dialogs.answers = {NS_Utilities::TUserDialogs::Cancel};
  EXPECT_FALSE(server.performNewSession());
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(server.documentDirty());
  EXPECT_EQ(server.getIndParam(87, 49, 0), 12);
}

TEST(DocumentCommands, AFailedSaveLeavesTheOldFileAndTheDirtyState)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("session.Tovra"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old document");
  }
  FakeDialogs dialogs;
  std::unique_ptr<FailingDevicePart> server(new FailingDevicePart);
  QString name = path;
  server->updateDocumentStatus(name);
  server->setDocumentDirty(true);
  server->saveSession();
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old document"));
  EXPECT_TRUE(server->documentDirty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("session.Tovra")});
  server->requestTermination();
}

// A disk that cannot take the session document whole (a file-size limit, a full file system): the
// save fails with the sentence that names the file and the system's reason, the old file stays
// byte for byte, no temporary file is left and the document stays dirty under its name.
TEST(DocumentCommands, ASaveTheDiskCannotTakeWholeIsRefusedInWords)
{
  FakeDialogs dialogs;
  ServerFixture f;
  TMemAPI& server = *f.server;
  TFullFolder full(8 * 1024 * 1024);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Disk {
    const char* what;
    QString folder;
    int reason;
  };
  std::vector<Disk> disks{{"under a file-size limit", dir.path(), EFBIG}};
  if (full.available())
    disks.push_back({"on a full file system", full.path(), ENOSPC});
  for (const Disk& disk : disks) {
    SCOPED_TRACE(disk.what);
    const QString path = QDir(disk.folder).filePath(QStringLiteral("session.Tovra"));
    QString name = path;
    server.updateDocumentStatus(name);
    server.saveSession();
    ASSERT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    const QByteArray old = contents(path);
    ASSERT_GT(old.size(), 4096);
    server.setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
    server.setDocumentDirty(true);
    {
      std::optional<TFileSizeLimit> limit;
      if (disk.reason == EFBIG)
        limit.emplace(4096);
      else
        full.fill();
      server.saveSession();
    }
    EXPECT_EQ(dialogs.criticals, QStringList{QStringLiteral("Document \"%1\" not saved. Writing the file failed: %2.")
                                                 .arg(path, QString::fromLocal8Bit(std::strerror(disk.reason)))});
    EXPECT_EQ(contents(path), old) << "the old file stays byte for byte";
    QStringList files = QDir(disk.folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral(".filler"));
    EXPECT_EQ(files, QStringList{QStringLiteral("session.Tovra")}) << "no temporary file is left";
    EXPECT_TRUE(server.documentDirty());
    EXPECT_EQ(server.fileName(), path);
    full.makeRoom();
    dialogs.criticals.clear();
  }
  if (!full.available())
    GTEST_SKIP() << full.why().toStdString();
}

TEST(DocumentCommands, OpenReadsTheFileThatWasPicked)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString saved = dir.filePath(QStringLiteral("session.Tovra"));
  const QString path = dir.filePath(QStringLiteral("picked"));
  FakeDialogs dialogs;
  ServerFixture f;
  f.server->setIndParam(301, 0, 0, 6, TServerValues::dirtyAllFlags(), kPostNone);
  QString name = saved;
  f.server->updateDocumentStatus(name);
  f.server->saveSession();
  ASSERT_TRUE(QFile::copy(saved, path));

  ServerFixture g;
  dialogs.fileAnswers = {path};
  g.server->openSession();
  EXPECT_EQ(g.server->fileName(), path) << "opened as picked, without an extension added";
  EXPECT_EQ(g.server->getIndParam(301, 0, 0), 6);
  EXPECT_TRUE(dialogs.criticals.isEmpty());
}

TEST(DocumentCommands, PageDeactivationAndPreloadAlwaysGoOn)
{
  ServerFixture f;
  EXPECT_EQ(f.server->checkForPageDeactivate(), 1);
  f.server->preloadResources();
  QCoreApplication::sendPostedEvents();
}

TEST(DocumentCommands, AFileThatIsNoDocumentOfThisVersionIsRefusedBeforeTheDocumentChanges)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ServerFixture f;
  f.server->setIndParam(301, 0, 0, 6, TServerValues::dirtyAllFlags(), kPostNone);
  QByteArray otherVersion = saveDocument(*f.server, 0);
  const QByteArray version = variantBytes(QStringLiteral("Version;1.00;Console;Tovra4000"));
  ASSERT_TRUE(otherVersion.startsWith(version));
  otherVersion.replace(0, version.size(), variantBytes(QStringLiteral("Version;2.00;Console;Tovra4000")));
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"garbage", QByteArray::fromHex("00000100ffff17c3a5a5a5a5")},
      {"another version", otherVersion},
  };
  FakeDialogs dialogs;
  ServerFixture g;
  g.server->setIndParam(301, 0, 0, 3, TServerValues::dirtyAllFlags(), kPostNone);
  QString name = dir.filePath(QStringLiteral("current.Tovra"));
  g.server->updateDocumentStatus(name);
  for (const auto& c : cases) {
    const QString path = dir.filePath(QStringLiteral("bad.Tovra"));
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    dialogs.criticals.clear();
    dialogs.fileAnswers = {path};
    // Asked whether to save the changes, the user lets them go for the file to come.
    dialogs.answers = {NS_Utilities::TUserDialogs::No};
    g.server->openSession();
    ASSERT_EQ(dialogs.criticals.size(), 1) << c.what;
    EXPECT_TRUE(dialogs.criticals.first().startsWith(QStringLiteral("Could not open '%1' for reading: ").arg(path)))
        << c.what;
    EXPECT_EQ(g.server->getIndParam(301, 0, 0), 3) << c.what << ": the document was not erased";
    EXPECT_EQ(g.server->fileName(), name) << c.what;
    EXPECT_TRUE(g.server->documentSaved()) << c.what;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.bytes) << c.what;
  }
}

// Where a document file ends: bytes after the document are said at open (in the words a library
// file uses, one byte as one) and the document opens; another model's document, whose device part
// this editor does not take, ends where its device part and the two values after it end; a document
// cut short is refused as before, without a word of bytes after an end it lacks.
TEST(DocumentCommands, BytesAfterTheDocumentAreSaidAtOpen)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("opened.Tovra"));
  ServerFixture f;
  f.server->setIndParam(301, 0, 0, 6, TServerValues::dirtyAllFlags(), kPostNone);
  const QByteArray document = saveDocument(*f.server, 0);
  // Another model's header, and a device part container that does not start as this model's do.
  QByteArray otherModel = document;
  const QByteArray header = variantBytes(kHeader);
  ASSERT_TRUE(otherModel.startsWith(header));
  otherModel.replace(0, header.size(), variantBytes(QStringLiteral("Version;1.00;Console;Tovra2000")));
  const QByteArray deviceHeader = variantBytes(QStringLiteral("Tovra4000 - Binary Data"));
  const qsizetype container = otherModel.indexOf(deviceHeader) + deviceHeader.size() + 4;
  ASSERT_GT(container, deviceHeader.size() + 4);
  otherModel[container] = char(otherModel.at(container) ^ 0xff);
  const auto saysBytes = [&](const QString& count, const char* pronoun) {
    return QStringLiteral("'%1' has %2 after its end, which this editor does not read. A save does not keep %3: the "
                          "first save over the file keeps it as it is now as '%1~'.")
        .arg(path, count, QLatin1String(pronoun));
  };
  const struct {
    const char* what;
    QByteArray bytes;
    QString warning;  // empty: none
    bool takesDevicePart;
    bool opens;
  } cases[] = {
      {"the document alone", document, {}, true, true},
      {"one byte after it", document + QByteArray(1, '\0'), saysBytes(QStringLiteral("1 byte"), "it"), true, true},
      {"a second document after it", document + document,
       saysBytes(QStringLiteral("%1 bytes").arg(document.size()), "them"), true, true},
      {"another model's document with bytes after it", otherModel + "tail",
       saysBytes(QStringLiteral("4 bytes"), "them"), false, true},
      {"the document cut one byte short", document.left(document.size() - 1), {}, false, false},
  };
  FakeDialogs dialogs;
  ServerFixture g;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put(path, c.bytes);
    g.server->setIndParam(301, 0, 0, 3, TServerValues::dirtyAllFlags(), kPostNone);
    g.server->setDocumentDirty(false);
    dialogs.warnings.clear();
    dialogs.criticals.clear();
    dialogs.fileAnswers = {path};
    g.server->openSession();
    EXPECT_EQ(dialogs.warnings.join(QLatin1Char('\n')).toStdString(), c.warning.toStdString());
    EXPECT_EQ(dialogs.criticals.isEmpty(), c.opens) << dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    if (c.takesDevicePart) {
      EXPECT_EQ(g.server->getIndParam(301, 0, 0), 6) << "the document was opened";
    }
    EXPECT_TRUE(contents(path) == c.bytes) << "an open changes nothing of the file";
  }
}

TEST(DocumentCommands, OnlyAValueTheDeviceChangedMakesTheDocumentChanged)
{
  // The replies of going online to a device that stands where the editor does are no change: Ctrl+N
  // and Ctrl+O then ask nothing. A value the device changed is one.
  ServerFixture f;
  f.server->setIndParam(301, 0, 0, 6, TServerValues::dirtyAllFlags(), kPostNone);
  f.server->setDocumentDirty(false);
  const unsigned long mask = TServerValues::dirtyAllFlags();
  const struct {
    const char* what;
    long value;
    bool changed;
  } cases[] = {
      {"the value the model holds", 6, false},
      {"another value", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f.server->setDocumentDirty(false);
    f.server->setIndParamAndDirty(301, 0, 0, c.value, mask);
    EXPECT_EQ(f.server->getIndParam(301, 0, 0), c.value);
    EXPECT_EQ(f.server->documentDirty(), c.changed);
  }
}
