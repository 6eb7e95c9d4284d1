// The plug-in in the stand-in host, talking to the device simulator over the host's MIDI ports:
// it goes online with the simulator's presence replies, values changed at the device reach the
// model, values changed in the model reach the device, and a silent device takes it offline.
#include "online/OnlineFixtures.h"

#include "memAPI2/library/CLibraryBase.h"
#include "support/HostWithSimulator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A channel parameter of library base 1: element 27, parameter 0, channel 2.
const TovraSimulator::Address kDeviceChannelValue{1, 27, 0, 2};

TEST(HostWithSimulator, GoesOnlineWithThePresenceReplyAndFetchesTheStartUpValues)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  ASSERT_TRUE(host.portsOpen());
  // The device runs at 48 kHz; the editor's fresh model says 96 kHz.
  host.device().setValue(kDeviceSampleRate, 1);
  TMemAPI* server = host.server();
  ASSERT_EQ(server->getIndParam(291, 0, 0), 3);
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  ASSERT_TRUE(runUntil([&] { return host.device().requestsAnswered() >= 5; }));
  ASSERT_TRUE(runUntil([&] { return server->getIndParam(291, 0, 0) == 1; }));
}

TEST(HostWithSimulator, AValueChangedAtTheDeviceReachesTheModelWithoutComingBack)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  const long value = server->getIndParam(27, 0, 2) == 7 ? 8 : 7;
  const int taken = host.device().changesTaken();
  host.simulator().changeValue(kDeviceChannelValue, qint32(value));
  ASSERT_TRUE(runUntil([&] { return server->getIndParam(27, 0, 2) == value; }));

  // A change made afterwards in the model arrives at the device: the device's own change, which
  // the editor never sends back, is not before it.
  const long next = value + 1;
  server->setIndParam(27, 0, 2, next, TServerValues::dirtyAllFlags(), kPostToDevice);
  ASSERT_TRUE(runUntil([&] { return host.device().value(kDeviceChannelValue) == next; }));
  EXPECT_EQ(host.device().changesTaken(), taken + 1);
}

TEST(HostWithSimulator, AValueChangedInTheModelReachesTheDevice)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  const TovraSimulator::Address effectType{1, 87, 49, 0};
  const long type = server->getIndParam(87, 49, 0) == 5 ? 6 : 5;
  server->setIndParam(87, 49, 0, type, TServerValues::dirtyAllFlags(), kPostToDevice);
  ASSERT_TRUE(runUntil([&] { return host.device().value(effectType) == type; }));
}

TEST(HostWithSimulator, ASilentDeviceTakesTheEditorOfflineAndBackOnline)
{
  HostWithSimulator host(40);
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  // Presence every 40 ms keeps a 400 ms presence time alive.
  server->setHardOnlineInterval(400);
  QSignalSpy states(server, &TServerValues::onlineStateChanged);
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));

  host.simulator().setPresenceEnabled(false);
  ASSERT_TRUE(runUntil([&] { return !server->isOnlineState(); }));
  ASSERT_FALSE(states.isEmpty());
  EXPECT_FALSE(states.last().at(0).toBool());
  EXPECT_TRUE(server->online()) << "the user's switch is untouched";

  host.simulator().setPresenceEnabled(true);
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  EXPECT_TRUE(states.last().at(0).toBool());
}

TEST(HostWithSimulator, OfflineEditKeepsTheDeviceOutOfIt)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  server->setOnline(false);
  EXPECT_FALSE(server->isOnlineState());
  const long before = host.device().value(kDeviceChannelValue);
  const long edited = server->getIndParam(27, 0, 2) == 11 ? 12 : 11;
  server->setIndParam(27, 0, 2, edited, TServerValues::dirtyAllFlags(), kPostToDevice);
  // The task has looked at the change (and the port has dropped it) after two whole scans.
  MemAPITask* task = server->memApiTaskObject();
  ASSERT_NE(task, nullptr);
  for (int round = 0; round < 2; ++round) {
    const quint64 start = task->scans();
    task->alert();
    ASSERT_TRUE(runUntil([&] { return task->scans() >= start + 2; }));
  }

  // Back online the editor asks for the start-up values again; the offline edit stayed local.
  const int requests = host.device().requestsAnswered();
  server->setOnline(true);
  ASSERT_TRUE(runUntil([&] { return host.device().requestsAnswered() >= requests + 5; }));
  EXPECT_EQ(host.device().value(kDeviceChannelValue), before);
  EXPECT_EQ(server->getIndParam(27, 0, 2), edited);
}

// The library function requests go to the device, and its replies drive the editor's library.
TEST(HostWithSimulator, LibraryFunctionsGoThroughTheDevice)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  TMemAPI* server = host.server();
  ASSERT_TRUE(runUntil([&] { return server->isOnlineState(); }));
  CLibraryBase* effects = server->libraryAt(6);
  ASSERT_NE(effects, nullptr);
  auto editorHas = [&](int entry) {
    server->lock();
    const bool valid = effects->HasValidData(quint16(entry));
    server->unlock();
    return valid;
  };
  ASSERT_FALSE(editorHas(130));

  // Store of unit 0 into entry 130: the device stores, and its reply stores in the editor.
  EXPECT_EQ(server->postFunctionRequest(6, 0, 0, 130, 0x1020), 0);
  ASSERT_TRUE(runUntil([&] { return host.device().library().entry(130).valid; }));
  ASSERT_TRUE(runUntil([&] { return editorHas(130); }));

  // An entry renamed at the device: its title reply renames it in the editor.
  QByteArray reply = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x44, 0x01, 0x02});
  reply.append("Renamed At Desk ");
  reply.append(char(0xF7));
  host.simulator().sendToEditor(reply);
  auto editorTitle = [&] {
    quint8 title[CLibraryBase::kTitleBufferSize] = {};
    server->lock();
    effects->GetTitle(130, title);
    server->unlock();
    return QByteArray(reinterpret_cast<const char*>(title), int(CLibraryBase::kTitleLength));
  };
  ASSERT_TRUE(runUntil([&] { return editorTitle() == QByteArray("Renamed At Desk "); }));

  // A protected entry at the device refuses the store: no reply, nothing changes in the editor.
  ASSERT_TRUE(host.device().library().entry(1).protect);
  const int answered = host.device().functionsAnswered();
  EXPECT_EQ(server->postFunctionRequest(6, 0, 0, 1, 0x1020), 0);
  EXPECT_EQ(server->postCompareRequest(), 0);
  // The compare is answered after the refused store, which therefore had its turn.
  ASSERT_TRUE(runUntil([&] { return host.device().functionsAnswered() == answered + 1; }));
  EXPECT_TRUE(host.device().library().comparing());
}

}  // namespace
