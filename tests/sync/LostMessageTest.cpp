// A synchronisation over a cable that loses one chosen message: the clear of an emptied entry, the
// protection-off before a record, the dump of the effect edit buffer, of the setup memory or of the
// program change table, a read-back reply, a fetched entry's reply, the prologue's first reply. A
// job is done only when the device holds what the editor holds; one that is not says where it
// stopped, in its last progress, and leaves the editor's edits in doubt until a job is done.
#include "LosingTransport.h"
#include "SyncFixtures.h"

#include "KernelLayer/sync/BulkTaskThread.h"
#include "memAPI2/library/LibraryKinds.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr int kLossTimeoutMs = 150;

using LossSelection = TMemAPIBasic::LibrarySelection;

LossSelection* oneEntry(char letter, std::initializer_list<int> entries)
{
  auto* selection = new LossSelection;
  for (int e : entries)
    (*selection)[QChar(letter)][e] = true;
  return selection;
}

HRESULT runJob(SimulatorFixture& f, bool fetch, IMPClientProgressHandler* progress, LossSelection* selection)
{
  HRESULT result = -1;
  std::thread job([&] {
    result = fetch ? f.server->syncPcWithConsole(true, progress, selection)
                   : f.server->syncConsoleWithPc(true, progress, selection);
  });
  job.join();
  return result;
}

// The server of the fixture with short reply time-outs and the losing cable in place of its own.
void useLosingCable(SimulatorFixture& f, LosingTransport::Pick sent, LosingTransport::Pick answer,
                    std::function<void()> firstWrite = {})
{
  for (const char letter : {'S', 'P', 'E'})
    if (TLibraryInfo* info = f.server->libMapper(false).value(quint8(letter), nullptr))
      info->setTimeout(kLossTimeoutMs);
  f.server->setParamReplyTimeout(kLossTimeoutMs);
  f.server->assignTransport(
      new LosingTransport(f.simulator, f.serverPointer, std::move(sent), std::move(answer), std::move(firstWrite)));
  f.transport = nullptr;
}

// The first record of the editor's factory entries that differs from `unlike`.
QByteArray factoryRecord(SimulatorFixture& f, const QByteArray& unlike = {})
{
  for (int n = 1; n < 123; ++n) {
    const QByteArray r = f.effectRecord(n);
    if (!r.isEmpty() && r != unlike)
      return r;
  }
  return {};
}

struct Case {
  const char* what;
  bool fetch;
  char letter;
  int index;  // the one entry the job moves (256: the current data)
  LosingTransport::Pick sent;
  LosingTransport::Pick answer;
  bool done;  // the loss leaves nothing to tell (the device holds what was sent)
  const char* stop;  // the last progress of a failed job
};

TEST(LostMessage, AJobIsDoneOnlyWhenTheDeviceHoldsItAndAFailureSaysWhereItStopped)
{
  const Case cases[] = {
      {"nothing lost, a send of an emptied entry", false, 'E', 151, {}, {}, true, ""},
      {"the clear of an emptied entry",
       false,
       'E',
       151,
       LosingTransport::function(0x10, 10),
       {},
       false,
       "Stopped at Effect Library, entry 151: the Tovra4000 holds other data than was sent."},
      // The device takes the record whatever its protection; the loss changes nothing there.
      {"the protection-off before a record", false, 'E', 150, LosingTransport::function(0x14, 12), {}, true, ""},
      {"the dump of the effect edit buffer",
       false,
       'E',
       256,
       LosingTransport::dump('E', 256),
       {},
       false,
       "Stopped at Effect Library, current data: the Tovra4000 holds other data than was sent."},
      {"the dump of the setup memory",
       false,
       'S',
       256,
       LosingTransport::dump('S', 256),
       {},
       false,
       "Stopped at Setup Memory, current data: the Tovra4000 holds other data than was sent."},
      {"the dump of the program change table",
       false,
       'P',
       256,
       LosingTransport::dump('P', 256),
       {},
       false,
       "Stopped at Program Change Table, current data: the Tovra4000 holds other data than was sent."},
      {"a read-back reply",
       false,
       'E',
       150,
       {},
       LosingTransport::dump('E', 149),
       false,
       "Stopped at Effect Library, entry 150: no reply came from the Tovra4000."},
      {"a fetched entry's reply",
       true,
       'E',
       150,
       {},
       LosingTransport::dump('E', 149),
       false,
       "Stopped at Effect Library, entry 150: no reply came from the Tovra4000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatorFixture f;
    const QByteArray record = factoryRecord(f);
    const QByteArray other = factoryRecord(f, record);
    ASSERT_FALSE(record.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    ASSERT_NE(record, other);
    // Both ends hold different things before the job.
    const int wire = c.index < 256 ? c.index - 1 : c.index;
    if (c.letter == 'E' && c.index == 151) {
      f.server->clear(kLibEffect, 151, TServerValues::dirtyAllWOkarvFlags());
      f.simulator.setBulkImage('E', 150, record);
    } else if (c.letter == 'E' && c.index == 150) {
      ASSERT_EQ(f.server->setData(kLibEffect, 150, record.constData(), quint32(record.size()),
                                  TServerValues::dirtyAllWOkarvFlags(), 0),
                0);
      f.simulator.setBulkImage('E', 149, c.fetch ? other : QByteArray());
    } else if (c.letter == 'E') {
      // The first word of unit 0's program.
      const TovraSimulator::Address word = TovraSimulator::effectAddress(TovraSimulator::kFirstWord, 0);
      f.simulator.setValue(word, f.simulator.value(word) == 1 ? 2 : 1);
    } else {
      QByteArray junk = f.editorImage(quint8(c.letter), 256);
      ASSERT_FALSE(junk.isEmpty());
      for (char& b : junk)
        b = char(~b);
      f.simulator.setBulkImage(c.letter, 256, junk);
    }
    ASSERT_NE(f.editorImage(quint8(c.letter), c.index), f.simulator.bulkImage(c.letter, wire));

    useLosingCable(f, c.sent, c.answer);
    ProgressRecorder progress;
    const HRESULT result = runJob(f, c.fetch, &progress, oneEntry(c.letter, {c.index}));
    const QByteArray editor = f.editorImage(quint8(c.letter), c.index);
    const QByteArray device = f.simulator.bulkImage(c.letter, wire);
    if (result == S_OK) {
      EXPECT_EQ(editor, device) << "done, and the two ends differ";
    }
    EXPECT_EQ(result == S_OK, c.done) << result;
    const auto reports = progress.reports();
    ASSERT_FALSE(reports.isEmpty());
    if (c.done) {
      EXPECT_TRUE(progress.aborts().isEmpty());
      EXPECT_FALSE(f.server->cableFailureSeen());
      continue;
    }
    EXPECT_EQ(progress.aborts(), QList<int>{int(result)});
    EXPECT_EQ(reports.last().text, QString::fromUtf8(c.stop));
    EXPECT_LT(reports.last().value, reports.last().total);
    // The failure leaves the edits in doubt until a job of the whole memory is done: one of an
    // entry speaks for that entry alone.
    EXPECT_TRUE(f.server->cableFailureSeen());
    EXPECT_EQ(runJob(f, true, nullptr, oneEntry('E', {150})), S_OK);
    EXPECT_TRUE(f.server->cableFailureSeen());
    EXPECT_EQ(runJob(f, true, nullptr, nullptr), S_OK);
    EXPECT_FALSE(f.server->cableFailureSeen());
  }
}

TEST(LostMessage, TheStageIsSaidBeforeTheFirstReplyAndALostPrologueReplyNamesIt)
{
  SimulatorFixture f;
  ProgressRecorder progress;
  QList<ProgressRecorder::Report> beforeFirstRequest;
  useLosingCable(f, {}, LosingTransport::parameterChange(), [&] { beforeFirstRequest = progress.reports(); });
  const HRESULT result = runJob(f, true, &progress, nullptr);
  EXPECT_EQ(result, HRESULT(1460));
  ASSERT_FALSE(beforeFirstRequest.isEmpty()) << "nothing was said before the first request went";
  // The stage, then the setting the first request asks for.
  EXPECT_EQ(beforeFirstRequest.value(beforeFirstRequest.size() - 2).text,
            TBulkTaskThread::prologueText() + QStringLiteral("\nWaiting for the Tovra4000's settings"));
  EXPECT_EQ(beforeFirstRequest.last().text,
            TBulkTaskThread::prologueText() + QStringLiteral("\nWaiting for the sampling rate (setting 1 of 38)"));
  EXPECT_EQ(beforeFirstRequest.last().value, 0);
  EXPECT_GT(beforeFirstRequest.last().total, 0);
  ASSERT_FALSE(progress.reports().isEmpty());
  EXPECT_EQ(progress.reports().last().text,
            QStringLiteral("Stopped at Configuring Tovra4000: Prologue, the sampling rate: no reply came from the "
                           "Tovra4000."));
  EXPECT_TRUE(f.server->cableFailureSeen());
}

TEST(LostMessage, ACancelledJobLeavesTheDoubtAndADamagedAnswerRaisesIt)
{
  SimulatorFixture f;
  EXPECT_FALSE(f.server->cableFailureSeen());
  // An answer whose checksum is wrong is refused, and a refusal of a damaged message is a failing
  // cable.
  f.simulator.setBulkImage('E', 149, QByteArray(100, char(0x22)));
  f.simulator.setBulkFaults({false, -1, 0});
  f.server->libMapper(false).value('E')->setTimeout(kLossTimeoutMs);
  EXPECT_EQ(runJob(f, true, nullptr, oneEntry('E', {150})), HRESULT(1460));
  EXPECT_TRUE(f.server->cableFailureSeen());
  f.simulator.setBulkFaults({});
  // A cancel is no job done: the doubt stays.
  f.transport->setAnswering(false);
  HRESULT result = -1;
  std::thread job([&] { result = f.server->syncPcWithConsole(true, nullptr, oneEntry('E', {150})); });
  ASSERT_TRUE(waitUntil([&] { return f.server->paramChangeHandlerPending(); }));
  f.server->cancelSyncrohnization();
  job.join();
  EXPECT_TRUE(f.server->cableFailureSeen());
  f.transport->setAnswering(true);
  // A send of an entry done speaks for that entry alone; a send of the whole memory ends the doubt.
  EXPECT_EQ(runJob(f, false, nullptr, oneEntry('E', {150})), S_OK);
  EXPECT_TRUE(f.server->cableFailureSeen());
  EXPECT_EQ(runJob(f, false, nullptr, nullptr), S_OK);
  EXPECT_FALSE(f.server->cableFailureSeen());
}

}  // namespace
