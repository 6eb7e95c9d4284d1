// A library entry sent to the device counts as sent only once the device's copy, read back, equals
// what was sent: a lost dump or a silent device fails the send, and the copy read back never
// replaces the editor's entry.
#include "SyncFixtures.h"
#include "memAPI2/library/LibraryKinds.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr int kEntry = 150;  // wire index 149
constexpr int kWire = 149;

HRESULT send(SimulatorFixture& f, ProgressRecorder& progress)
{
  auto* selection = new TMemAPIBasic::LibrarySelection;
  (*selection)[QChar('E')][kEntry] = true;
  HRESULT result = -1;
  std::thread job([&] { result = f.server->syncConsoleWithPc(true, &progress, selection); });
  job.join();
  return result;
}

// The editor's entry 150 holds a factory record; the device's holds another one.
struct SendFixture : SimulatorFixture {
  QByteArray mine, theirs;
  SendFixture()
  {
    for (int n = 1; n < 123 && theirs.isEmpty(); ++n) {
      const QByteArray r = effectRecord(n);
      if (r.isEmpty())
        continue;
      if (mine.isEmpty())
        mine = r;
      else if (r != mine)
        theirs = r;
    }
    EXPECT_FALSE(theirs.isEmpty());
    EXPECT_EQ(server->setData(kLibEffect, kEntry, mine.constData(), quint32(mine.size()), 4063, 0), 0);
    simulator.setBulkImage('E', kWire, theirs);
    server->libMapper(false).value('E')->setTimeout(50);
    simulator.clearReceived();
  }
};

TEST(SendConfirmation, ASentEntryIsReadBackAndCountsOnceTheCopiesAgree)
{
  SendFixture f;
  ProgressRecorder progress;
  EXPECT_EQ(send(f, progress), S_OK);
  EXPECT_TRUE(progress.aborts().isEmpty());
  EXPECT_EQ(f.simulator.bulkImage('E', kWire), f.mine);
  // The dump, then the request of the same entry.
  QList<int> statuses;
  for (const auto& m : f.bulkMessages())
    if (m.letter == 'E' && m.index == kWire)
      statuses.append(m.status);
  EXPECT_EQ(statuses, (QList<int>{0x00, 0x20}));
  EXPECT_EQ(f.effectRecord(kEntry), f.mine);
}

TEST(SendConfirmation, ALostDumpOrASilentDeviceFailsTheSendAndTheEditorKeepsItsEntry)
{
  const struct {
    const char* name;
    bool takingDumps;
    bool answering;
    long result;
  } cases[] = {
      {"the dump is lost", false, true, long(E_FAIL)},
      {"the device does not answer", true, false, 1460},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SendFixture f;
    f.transport->setTakingDumps(c.takingDumps);
    f.transport->setAnswering(c.answering);
    ProgressRecorder progress;
    EXPECT_EQ(send(f, progress), HRESULT(c.result));
    EXPECT_EQ(progress.aborts(), QList<int>{int(c.result)});
    // The device's own copy, when it came, was compared and not taken over.
    EXPECT_EQ(f.effectRecord(kEntry), f.mine);
  }
}

}  // namespace
