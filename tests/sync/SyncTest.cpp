// Library synchronisation against the device simulator: what a fetch and a send put on the wire,
// in which order, the selective form, and how time-outs, lost or damaged blocks and a cancel end it.
#include "SyncFixtures.h"
#include "memAPI2/library/LibraryKinds.h"

#include "KernelLayer/sync/BulkTaskThread.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Request {
  char letter;
  int index;
  bool operator==(const Request& o) const { return letter == o.letter && index == o.index; }
};

std::ostream& operator<<(std::ostream& out, const Request& r)
{
  return out << r.letter << r.index;
}

QList<Request> requests(const SimulatorFixture& f)
{
  QList<Request> out;
  for (const auto& m : f.bulkMessages())
    if (m.status == 0x20)
      out.append({m.letter, m.index});
  return out;
}

// The stages of the reports (the first line of each text, the second says what it waits for),
// each once as it first follows another.
QStringList textsInOrder(const QList<ProgressRecorder::Report>& reports)
{
  QStringList out;
  for (const auto& r : reports) {
    const QString stage = r.text.section(QLatin1Char('\n'), 0, 0);
    if (out.isEmpty() || out.last() != stage)
      out.append(stage);
  }
  return out;
}

// Runs a synchronisation on a thread of its own (never the GUI thread) and returns its result.
HRESULT runSync(SimulatorFixture& f, bool fetch, bool allLibs, IMPClientProgressHandler* progress,
                TMemAPIBasic::LibrarySelection* selection = nullptr)
{
  HRESULT result = -1;
  std::thread job([&] {
    result = fetch ? f.server->syncPcWithConsole(allLibs, progress, selection)
                   : f.server->syncConsoleWithPc(allLibs, progress, selection);
  });
  job.join();
  return result;
}

TMemAPIBasic::LibrarySelection* selectionOf(char letter, std::initializer_list<std::pair<int, bool>> entries)
{
  auto* selection = new TMemAPIBasic::LibrarySelection;
  for (const auto& e : entries)
    (*selection)[QChar(letter)][e.first] = e.second;
  return selection;
}

int firstValidEffectEntry(TMemAPI& server)
{
  for (int n = 1; n < 256; ++n)
    if (server.hasValidData(kLibEffect, quint16(n)))
      return n;
  return -1;
}

TEST(LibrarySync, AFetchRequestsEachLibraryInTurn)
{
  for (const bool allLibs : {true, false}) {
    SCOPED_TRACE(allLibs);
    SimulatorFixture f;
    QList<Request> expected{{'S', 256}, {'P', 256}};
    if (allLibs)
      for (int wire = 122; wire <= 220; ++wire)
        expected.append({'E', wire});
    expected.append({'E', 256});
    ProgressRecorder progress;
    EXPECT_EQ(runSync(f, true, allLibs, &progress), S_OK);
    // Each request goes out once the previous reply has been read; the scene memory is not moved.
    EXPECT_EQ(requests(f), expected);
    EXPECT_TRUE(progress.aborts().isEmpty());
    const auto reports = progress.reports();
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().value, reports.last().total);
    EXPECT_EQ(textsInOrder(reports),
              (QStringList{"Configuring Tovra4000: Prologue", "Setup Memory", "Program Change Table", "Effect Library",
                           "Configuring Tovra4000: Epilogue", ""}));
    // The prologue's and the epilogue's parameter requests frame the bulk requests.
    const QList<QByteArray> received = f.simulator.received();
    ASSERT_GT(received.size(), expected.size() + 2);
    EXPECT_EQ(quint8(received.first()[3]), 0x1E);
    EXPECT_EQ(quint8(received.last()[3]), 0x1E);
  }
}

TEST(LibrarySync, AFetchedEntryReplacesTheEditorsAndAnEmptyOneClearsIt)
{
  SimulatorFixture f;
  const int source = firstValidEffectEntry(*f.server);
  ASSERT_GT(source, 0);
  const QByteArray image = f.effectRecord(source);
  ASSERT_FALSE(image.isEmpty());
  // Entry 150 travels as wire index 149; entry 151 holds data in the editor and none in the device.
  f.simulator.setBulkImage('E', 149, image);
  ASSERT_EQ(f.server->setData(kLibEffect, 151, image.constData(), quint32(image.size()), 4063, 0), 0);
  EXPECT_EQ(runSync(f, true, true, nullptr, selectionOf('E', {{150, true}, {151, true}})), S_OK);
  EXPECT_EQ(f.editorImage('E', 150), image);
  EXPECT_FALSE(f.server->hasValidData(kLibEffect, 151));
}

TEST(LibrarySync, ASelectionMovesItsTrueEntriesOnlyWithoutPrologueOrEpilogue)
{
  SimulatorFixture f;
  EXPECT_EQ(runSync(f, true, true, nullptr, selectionOf('E', {{150, true}, {151, false}})), S_OK);
  EXPECT_EQ(requests(f), (QList<Request>{{'E', 149}}));
  EXPECT_EQ(f.simulator.received().size(), 1);
}

TEST(LibrarySync, ASendDumpsEveryImageInBlocksAndShowsTheEditBufferAgain)
{
  SimulatorFixture f;
  const int valid = firstValidEffectEntry(*f.server);
  ASSERT_GT(valid, 0);
  // Entry 150 holds data, entry 151 none.
  const QByteArray image = f.effectRecord(valid);
  ASSERT_EQ(f.server->setData(kLibEffect, 150, image.constData(), quint32(image.size()), 4063, 0), 0);
  f.server->clear(kLibEffect, 151, 4063);
  ProgressRecorder progress;
  EXPECT_EQ(runSync(f, false, true, &progress), S_OK);
  EXPECT_TRUE(progress.aborts().isEmpty());

  // Every dump arrives whole, in blocks 0 .. last of (size + 3071) / 3072, and equals the editor's.
  const struct {
    char letter;
    int index;
    int wire;
  } images[] = {{'S', 256, 256}, {'P', 256, 256}, {'E', 256, 256}, {'E', 150, 149}};
  for (const auto& i : images) {
    SCOPED_TRACE(std::string(1, i.letter) + std::to_string(i.index));
    const QByteArray expected = f.editorImage(quint8(i.letter), i.index);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(f.simulator.bulkImage(i.letter, i.wire), expected);
    QList<int> blocks;
    int last = -1;
    for (const auto& m : f.bulkMessages())
      if (m.status == 0x00 && m.letter == i.letter && m.index == i.wire) {
        blocks.append(m.block);
        last = m.last;
      }
    const int lastBlock = int((expected.size() + 3071) / 3072) - 1;
    EXPECT_EQ(last, lastBlock);
    QList<int> all;
    for (int b = 0; b <= lastBlock; ++b)
      all.append(b);
    EXPECT_EQ(blocks, all);
  }

  const QList<QByteArray> received = f.simulator.received();
  // The empty entry 151 (wire 150, parameter index 151): protection off, then the clear request.
  const QByteArray protectOff = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x14, 0x04, 0x01, 0x17, 0x00, 0x00, 0xF7});
  const QByteArray clearRequest = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x64, 0x01, 0x17, 0xF7});
  const int at = int(received.indexOf(protectOff));
  ASSERT_GE(at, 0);
  ASSERT_LT(at + 1, received.size());
  EXPECT_EQ(received[at + 1], clearRequest);
  // Then the emptied entry is asked for again: the device must answer that it holds nothing.
  ASSERT_LT(at + 2, received.size());
  const QByteArray readBack = received[at + 2];
  ASSERT_EQ(readBack.size(), 16);
  EXPECT_EQ(quint8(readBack[2]) & 0xF0, 0x20);
  EXPECT_EQ(readBack[12], 'E');
  EXPECT_EQ((quint8(readBack[13]) << 7) | quint8(readBack[14]), 150);

  // After the effect edit buffer and its read-back: the display page shown again (256 = 0,
  // 257 = 1, 257 = 0).
  int lastEditDump = -1;
  for (int n = 0; n < received.size(); ++n)
    if (quint8(received[n][2]) == 0x00 && quint8(received[n][3]) == 0x7E && received[n][14] == 'E' &&
        ((quint8(received[n][15]) << 7) | quint8(received[n][16])) == 256)
      lastEditDump = n;
  ASSERT_GE(lastEditDump, 0);
  ASSERT_LT(lastEditDump + 1, received.size());
  EXPECT_EQ(quint8(received[lastEditDump + 1][2]) & 0xF0, 0x20);
  ++lastEditDump;
  ASSERT_LT(lastEditDump + 3, received.size());
  const int elements[] = {256, 257, 257};
  const int values[] = {0, 1, 0};
  for (int k = 0; k < 3; ++k) {
    bool request = true;
    TovraSimulator::Address address;
    qint32 value = -1;
    ASSERT_TRUE(f.simulator.parse(received[lastEditDump + 1 + k], request, address, value));
    EXPECT_FALSE(request);
    NS_LookupUtility::element_s expected{};
    ASSERT_TRUE(f.server->getLibBaseInfo(static_cast<unsigned long>(elements[k]), 0, expected));
    EXPECT_EQ(address.base, expected.libraryBase);
    EXPECT_EQ(address.element, expected.elementIndex);
    EXPECT_EQ(address.value, expected.valueIndex);
    EXPECT_EQ(value, values[k]);
  }
  // The epilogue sends its parameters last; the final report closes the progress.
  EXPECT_EQ(quint8(received.last()[3]), 0x1E);
  EXPECT_EQ(progress.reports().last().value, progress.reports().last().total);
}

TEST(LibrarySync, MissingRepliesEndInTheTimeOut)
{
  // A device that stays silent, loses a block or damages one: 1460, aborted, no final progress.
  const struct {
    const char* name;
    SimulatorBulkStore::Faults faults;
  } cases[] = {
      {"silent", {true, -1, -1}},
      {"lost block", {false, 1, -1}},
      {"bad checksum", {false, -1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatorFixture f;
    f.server->libMapper(false).value('E')->setTimeout(30);
    f.simulator.setBulkImage('E', 149, QByteArray(7000, char(0x55)));
    f.simulator.setBulkFaults(c.faults);
    ProgressRecorder progress;
    EXPECT_EQ(runSync(f, true, true, &progress, selectionOf('E', {{150, true}})), HRESULT(1460));
    EXPECT_EQ(progress.aborts(), QList<int>{1460});
    for (const auto& r : progress.reports())
      EXPECT_LT(r.value, r.total);
  }
}

TEST(LibrarySync, AnImageOfSeveralBlocksIsFetchedWhole)
{
  SimulatorFixture f;
  f.server->libMapper(false).value('E')->setTimeout(5000);
  f.simulator.setBulkImage('E', 149, QByteArray(7000, char(0x55)));
  ProgressRecorder progress;
  EXPECT_EQ(runSync(f, true, true, &progress, selectionOf('E', {{150, true}})), S_OK);
  EXPECT_TRUE(progress.aborts().isEmpty());
  // The reader counted the three blocks into the progress; the final report closes it.
  const auto reports = progress.reports();
  ASSERT_FALSE(reports.isEmpty());
  EXPECT_EQ(reports.last().value, reports.last().total);
  EXPECT_EQ(reports.last().text, QString());
}

TEST(LibrarySync, APrologueWithoutReplyStopsBeforeTheLibraries)
{
  SimulatorFixture f;
  f.transport->setAnswering(false);
  f.server->setParamReplyTimeout(20);
  ProgressRecorder progress;
  EXPECT_EQ(runSync(f, true, true, &progress), HRESULT(1460));
  EXPECT_EQ(progress.aborts(), QList<int>{1460});
  EXPECT_TRUE(requests(f).isEmpty());
  // No epilogue: the one request of the prologue is all the device saw.
  EXPECT_EQ(f.simulator.received().size(), 1);
}

TEST(LibrarySync, ACancelDuringAWaitIsSilent)
{
  SimulatorFixture f;
  f.transport->setAnswering(false);
  ProgressRecorder progress;
  HRESULT result = -1;
  std::thread job([&] { result = f.server->syncPcWithConsole(true, &progress, selectionOf('E', {{150, true}})); });
  ASSERT_TRUE(waitUntil([&] { return f.server->paramChangeHandlerPending(); }));
  f.server->cancelSyncrohnization();
  job.join();
  EXPECT_EQ(result, S_OK);
  EXPECT_TRUE(progress.aborts().isEmpty());
  EXPECT_FALSE(f.server->bulkTaskRunning());
}

TEST(LibrarySync, WithoutTransportNothingStarts)
{
  SimulatorFixture f;
  f.server->assignTransport(nullptr);
  EXPECT_EQ(runSync(f, true, true, nullptr, selectionOf('E', {{150, true}})), E_UNEXPECTED);
  EXPECT_EQ(runSync(f, false, true, nullptr), E_UNEXPECTED);
  EXPECT_TRUE(f.simulator.received().isEmpty());
}

}  // namespace
