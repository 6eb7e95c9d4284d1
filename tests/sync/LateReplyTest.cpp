// A reply that comes after its job gave up: the job has failed with its time-out, and the late
// dump changes nothing in the editor, whether it answers a fetch of the entry or the read-back of
// a send. A reply that comes while its request waits is taken as before.
#include "SyncFixtures.h"

#include "KernelLayer/serverdecl/DeviceInputRefusals.h"
#include "memAPI2/library/LibraryKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

constexpr int kLateEntry = 150;  // wire index 149
constexpr int kLateWire = 149;

// The editor's entry 150 holds one factory record, the device's another.
struct LateFixture : SimulatorFixture {
  QByteArray mine, theirs;
  LateFixture()
  {
    mine = effectRecord(3);
    theirs = effectRecord(9);
    EXPECT_FALSE(mine.isEmpty() || theirs.isEmpty() || mine == theirs);
    EXPECT_EQ(server->setData(kLibEffect, kLateEntry, mine.constData(), quint32(mine.size()), 4063, 0), 0);
    simulator.setBulkImage('E', kLateWire, theirs);
    server->libMapper(false).value('E')->setTimeout(30);
    simulator.clearReceived();
  }

  // A job of entry 150 alone, fetched or sent; its result.
  HRESULT job(bool fetch)
  {
    auto* selection = new TMemAPIBasic::LibrarySelection;
    (*selection)[QChar('E')][kLateEntry] = true;
    ProgressRecorder progress;
    HRESULT result = -1;
    std::thread run([&] {
      result = fetch ? server->syncPcWithConsole(true, &progress, selection)
                     : server->syncConsoleWithPc(true, &progress, selection);
    });
    run.join();
    return result;
  }

  // The device's answer to the entry's bulk request, read by the editor now.
  void answerLate()
  {
    unsigned char request[32];
    const int length = server->buildBulkRequestMsg(request, 'E', kLateWire);
    const QList<QByteArray> replies = simulator.handle(QByteArray(reinterpret_cast<const char*>(request), length));
    ASSERT_EQ(replies.size(), 1);
    server->read(int(replies[0].size()), replies[0].constData());
  }
};

TEST(LateReply, AReplyAfterItsJobTimedOutChangesNothingInTheEditor)
{
  const struct {
    const char* name;
    bool fetch;
    std::function<void(LateFixture&)> cable;
  } cases[] = {
      {"a fetch whose reply is late", true, [](LateFixture& f) { f.transport->setAnswering(false); }},
      {"a send whose read-back is late (the dump was lost, so the device keeps its own)", false,
       [](LateFixture& f) {
         f.transport->setTakingDumps(false);
         f.transport->setAnswering(false);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LateFixture f;
    c.cable(f);
    EXPECT_EQ(f.job(c.fetch), 1460);
    const quint64 unasked = f.server->inputRefusals().count(NS_DeviceInput::kUnaskedDump);
    f.answerLate();
    EXPECT_EQ(f.effectRecord(kLateEntry), f.mine) << "the editor keeps its entry";
    EXPECT_EQ(f.server->inputRefusals().count(NS_DeviceInput::kUnaskedDump), unasked + 1);
    EXPECT_EQ(f.simulator.bulkImage('E', kLateWire), f.theirs);
  }
}

TEST(LateReply, AReplyInTimeIsTaken)
{
  LateFixture f;
  EXPECT_EQ(f.job(true), S_OK);
  EXPECT_EQ(f.effectRecord(kLateEntry), f.theirs);
  EXPECT_EQ(f.server->inputRefusals().count(NS_DeviceInput::kUnaskedDump), 0u);
  // The edit buffer a compare asks for comes outside any job, and is taken too.
  f.server->postCompareResultRequest();
  EXPECT_EQ(f.server->inputRefusals().count(NS_DeviceInput::kUnaskedDump), 0u);
  EXPECT_EQ(f.editorImage('E', 256), f.simulator.bulkImage('E', 256));
}

}  // namespace
