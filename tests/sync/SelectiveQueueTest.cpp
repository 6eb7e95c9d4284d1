// The external-store queue: entries the device stored of its own accord gather in one waiting
// fetch, which its timer moves once no synchronisation runs; and the server's sound-mode preset.
#include "SyncFixtures.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

// A store reply of the device for an effect entry it stored itself.
QByteArray externalStore(int entry)
{
  // The entry number goes out in two 7-bit halves, high part first, because SysEx data bytes must
  // stay below 0x80: entry 150 becomes 0x01, 0x16. It is the entry number itself, not the wire
  // index one lower.
  return bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x24, (entry >> 7) & 0x7F, entry & 0x7F, 0x7F, 0x7F, 0xF7});
}

// Delivers events and timers on the GUI thread until the condition holds (generous bound).
bool processUntil(const std::function<bool()>& done, double boundSeconds = 30.0)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!done()) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // processing any event.
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() objects alone when no event loop runs, so their
    // deletion is delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

// Wire indexes of the bulk requests (status 0x20) for effects, in message order; a dump has status
// 0x00 and is left out.
QList<int> effectRequests(const SimulatorFixture& f)
{
  QList<int> out;
  for (const auto& m : f.bulkMessages())
    if (m.status == 0x20 && m.letter == 'E')
      out.append(m.index);
  return out;
}

// Feeds the message straight into the server on the calling thread, past the transport, so it
// arrives even while the transport is set not to answer. The simulator's own memory stays as it
// was.
void storeOnDevice(SimulatorFixture& f, int entry)
{
  const QByteArray m = externalStore(entry);
  f.server->read(int(m.size()), m.constData());
}

TEST(ExternStoreQueue, StoreRepliesGatherInOneFetch)
{
  SimulatorFixture f;
  f.server->setExternStoreInterval(20);
  int jobs = 0;
  QObject::connect(f.server.get(), &TServerValues::LCDBackColorChanged, [&] { ++jobs; });
  for (int entry : {150, 151, 152})
    storeOnDevice(f, entry);
  TMemAPIBasic::LibrarySelection expected;
  for (int entry : {150, 151, 152})
    expected[QChar('E')][entry] = true;
  // No events are processed between the stores and these checks, so the timer cannot have expired
  // and the selection is still waiting.
  EXPECT_EQ(f.server->selectiveQueueSize(), 1);
  EXPECT_EQ(f.server->pendingSelection(), expected);

  // The third request is seen while the job may still be running, so the wait also covers its end
  // and its colour signal, which the count below relies on.
  ASSERT_TRUE(processUntil([&] { return effectRequests(f).size() == 3 && !f.server->bulkTaskRunning() && jobs > 0; }));
  // One job fetched the three entries (their wire indexes one lower), nothing else.
  EXPECT_EQ(effectRequests(f), (QList<int>{149, 150, 151}));
  EXPECT_EQ(jobs, 1);
  EXPECT_EQ(f.server->selectiveQueueSize(), 0);
  EXPECT_FALSE(f.server->externStoreTimerActive());
}

TEST(ExternStoreQueue, AStoreDuringASynchronisationIsFetchedAfterIt)
{
  SimulatorFixture f;
  f.server->setExternStoreInterval(10);
  // With a silent device, this long time-out keeps the synchronisation waiting while the short
  // timer expires several times.
  f.server->libMapper(false).value('E')->setTimeout(5000);
  f.transport->setAnswering(false);
  // The synchronisation blocks its caller until it ends, so it gets a thread of its own and leaves
  // this one free to run the timer.
  std::thread running([&] { f.server->syncPcWithConsole(true, nullptr, nullptr); });
  ASSERT_TRUE(waitUntil([&] { return f.server->bulkTaskRunning(); }));
  storeOnDevice(f, 160);
  // The timer need not exist as soon as the store returns; it is awaited because the connection
  // below needs the object.
  ASSERT_TRUE(processUntil([&] { return f.server->findChild<QTimer*>(QStringLiteral("externStoreTimer")); }));
  QTimer* timer = f.server->findChild<QTimer*>(QStringLiteral("externStoreTimer"));
  int expiries = 0;
  QObject::connect(timer, &QTimer::timeout, [&] { ++expiries; });
  // While the synchronisation runs every expiry starts the timer again and fetches nothing.
  ASSERT_TRUE(processUntil([&] { return expiries >= 3; }));
  EXPECT_TRUE(f.server->externStoreTimerActive());
  EXPECT_EQ(f.server->selectiveQueueSize(), 1);
  EXPECT_TRUE(effectRequests(f).isEmpty());

  f.server->cancelSyncrohnization();
  // The join processes no events, so the waiting fetch cannot start before the device answers
  // again. It then asks for wire index 159, which is entry 160.
  running.join();
  f.transport->setAnswering(true);
  ASSERT_TRUE(processUntil([&] { return effectRequests(f).contains(159) && !f.server->bulkTaskRunning(); }));
  EXPECT_EQ(f.server->selectiveQueueSize(), 0);
}

TEST(ExternStoreQueue, NewestFirstAndAQueuedSendStaysASend)
{
  SimulatorFixture f;
  // An interval far longer than the test keeps the timer from taking the entries before they are
  // inspected.
  f.server->setExternStoreInterval(60000);
  f.transport->setAnswering(false);
  std::thread running([&] { f.server->syncPcWithConsole(true, nullptr, nullptr); });
  ASSERT_TRUE(waitUntil([&] { return f.server->bulkTaskRunning(); }));
  // A job towards the device refused while one runs is queued as a send ...
  auto* send = new TMemAPIBasic::LibrarySelection;
  (*send)[QChar('E')][256] = true;
  bool queued = false;
  EXPECT_EQ(f.server->spawnSyncJob(true, true, send, &queued), E_FAIL);
  EXPECT_TRUE(queued);
  // ... and the device's stores do not join it: they wait in a fetch of their own, on top.
  storeOnDevice(f, 170);
  EXPECT_EQ(f.server->selectiveQueueSize(), 2);
  f.server->cancelSyncrohnization();
  running.join();

  // Starts as the opposite of what is expected, so a false below shows that the call wrote it.
  bool towardsDevice = true;
  // The queue gives up the newest selection first and the caller then owns it; once empty it
  // returns null.
  std::unique_ptr<TMemAPIBasic::LibrarySelection> newest(f.server->takePendingSelection(&towardsDevice));
  ASSERT_TRUE(newest);
  EXPECT_FALSE(towardsDevice);
  EXPECT_TRUE(newest->value(QChar('E')).value(170, false));
  std::unique_ptr<TMemAPIBasic::LibrarySelection> older(f.server->takePendingSelection(&towardsDevice));
  ASSERT_TRUE(older);
  EXPECT_TRUE(towardsDevice);
  EXPECT_TRUE(older->value(QChar('E')).value(256, false));
  EXPECT_EQ(f.server->takePendingSelection(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ExternStoreQueue, TheResetEmptiesTheQueueAndStopsItsTimer)
{
  SimulatorFixture f;
  f.server->setExternStoreInterval(60000);
  storeOnDevice(f, 150);
  // Waits until the timer really runs, otherwise the reset would have nothing to stop.
  ASSERT_TRUE(processUntil([&] { return f.server->externStoreTimerActive(); }));
  f.server->reset2defaults();
  EXPECT_EQ(f.server->selectiveQueueSize(), 0);
  EXPECT_FALSE(f.server->externStoreTimerActive());
}

TEST(ServerPresets, TheSoundModeChangesOnceAndTheResetMakesItStereo)
{
  SimulatorFixture f;
  // Starting from stereo matters: the first change below must be a real one to be signalled.
  ASSERT_FALSE(f.server->prefs().surroundModeActive());
  QList<ESoundSelector> modes;
  int surround = 0;
  int stereo = 0;
  QObject::connect(f.server.get(), &TServerValues::surroundModeChanged, [&](ESoundSelector m) { modes.append(m); });
  QObject::connect(f.server.get(), &TServerValues::surroundModeActivated, [&] { ++surround; });
  QObject::connect(f.server.get(), &TServerValues::stereoModeActivated, [&] { ++stereo; });

  f.server->setSoundMode(kSoundSurround);
  // Setting the mode already held emits nothing, so each list and counter below grows by one only.
  f.server->setSoundMode(kSoundSurround);
  EXPECT_TRUE(f.server->prefs().surroundModeActive());
  EXPECT_EQ(f.server->prefs().getProperty(kPref_SurroundMode), QVariant(1));
  EXPECT_EQ(modes, QList<ESoundSelector>{kSoundSurround});
  EXPECT_EQ(surround, 1);

  f.server->reset2defaults();
  EXPECT_FALSE(f.server->prefs().surroundModeActive());
  EXPECT_EQ(modes, (QList<ESoundSelector>{kSoundSurround, kSoundStereo}));
  EXPECT_EQ(stereo, 1);
  f.server->setSoundMode(kSoundStereo);
  EXPECT_EQ(modes.size(), 2);
}

TEST(ServerPresets, TheDefaultPatchesOfTheConsole)
{
  SimulatorFixture f;
  // Kept because a refused channel is compared with the value it had before the setup.
  QList<long> before;
  for (int ch = 0; ch < ConsoleChannel::kInputCount; ++ch)
    before.append(f.server->getIndParam(105, 0, ch));
  f.server->inPatchAutoSetup();
  f.server->outPatchAutoSetup();
  for (int ch = 0; ch < ConsoleChannel::kInputCount; ++ch) {
    // Channels 0-31 take inputs 1-32 and the later ones start at 41 (channel 32), skipping 33-40.
    // The refused inputs 17-24 belong to channels 16-23.
    const long input = ch < 32 ? ch + 1 : ch + 9;
    // The console's patch limits refuse the inputs 17-24 (no card there): those channels keep theirs.
    EXPECT_EQ(f.server->getIndParam(105, 0, ch), input >= 17 && input <= 24 ? before[ch] : input) << ch;
  }
  // The outputs run 1-8 twice: p = 7 gives 8 and p = 8 gives 1 again.
  for (int p = 0; p < 16; ++p)
    EXPECT_EQ(f.server->getIndParam(109, quint32(p), 0), p % 8 + 1) << p;
  for (int ch = 0; ch < 4; ++ch)
    EXPECT_EQ(f.server->getIndParam(110, 0, ch), ch + 9) << ch;
  for (int ch = 0; ch < 2; ++ch)
    EXPECT_EQ(f.server->getIndParam(116, 0, ch), ch + 29) << ch;
}

TEST(ServerPresets, RemoteChannelsAndTheOneEntrySynchronisation)
{
  SimulatorFixture f;
  // Numbers 58 to 73 map to 0 to 15 by subtracting 58. The neighbours 57 and 74 give 0 as well, so
  // a result of 0 does not tell 58 from a number out of range.
  const std::pair<int, int> channels[] = {{58, 0}, {63, 5}, {73, 15}, {74, 0}, {57, 0}};
  for (const auto& c : channels)
    EXPECT_EQ(f.server->translateRemoteCh(c.first), c.second) << c.first;
  // The request is checked with no events processed in between, so the call must have sent it by
  // the time it returns.
  TMemAPIBasic::automixLibSync_bridge(f.server.get(), 6, 150, 0);
  EXPECT_EQ(effectRequests(f), QList<int>{149});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
