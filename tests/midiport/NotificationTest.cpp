// The ports-changed notification: the port object refreshes its lists and reselects its ports, on
// the GUI thread whichever thread the host notifies on.

#include "PortFixtures.h"

#include "PlixPluginWrapper/CompIMPNotificationSink.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(PortsChanged, FromAnotherThreadTheListsAreRefreshedOnTheGuiThread)
{
  ConnectedInstance instance;
  ASSERT_EQ(instance.connected, S_OK);
  TInputOutput* io = instance.io();
  io->selectPorts(kInB, kOutA);
  instance.client->takeOperations();

  // Port B is unplugged and a new one appears.
  const QUuid added = QUuid::createUuid();
  instance.client->setPorts({{3, kInA, QStringLiteral("Port A")}, {8, added, QStringLiteral("Port C")}},
                            {{4, kOutA, QStringLiteral("Out A")}});
  std::thread host([&] { instance.client->announcePortsChanged(); });
  host.join();
  ASSERT_TRUE(runMainLoopUntil([&] { return io->plugs(false).contains(added); }));
  EXPECT_EQ(instance.client->listThread(), QThread::currentThread());
  EXPECT_FALSE(io->plugs(false).contains(kInB));
  // The vanished input is closed at the host and kept as the selection, without a number.
  const QList<PortOperation> ops = instance.client->takeOperations();
  ASSERT_EQ(ops.size(), 1);
  EXPECT_EQ(ops[0].operation, ULONG(kMPPortClose));
  EXPECT_EQ(ops[0].port, kInB);
  EXPECT_EQ(io->inputPort().uuidPort, kInB);
  EXPECT_EQ(io->inputPort().open, 0u);

  // It comes back: the next notification opens it again.
  instance.client->setPorts({{3, kInA, QStringLiteral("Port A")}, {7, kInB, QStringLiteral("Port B")}},
                            {{4, kOutA, QStringLiteral("Out A")}});
  instance.client->announcePortsChanged();  // on the GUI thread: handled at once
  EXPECT_EQ(io->inputPort().open, 1u);
  EXPECT_EQ(io->inputPortId(), 7u);
}

TEST(PortsChanged, OtherNotificationsAndMissingPortObjectsAreIgnored)
{
  ConnectedInstance instance;
  auto* sink = queryAs<IMPNotificationSink>(static_cast<IMPInitialise*>(instance.outer), IID_IMPNotificationSink);
  ASSERT_NE(sink, nullptr);
  tagMPMSG other{};
  other.identifier = IID_IMPServices;
  EXPECT_EQ(sink->MPNotify(other), S_FALSE);
  tagMPMSG changed{};
  changed.identifier = MPMSG_PortsChanged;
  EXPECT_EQ(sink->MPNotify(changed), S_OK);
  instance.outer->MPDisconnect();
  EXPECT_EQ(sink->MPNotify(changed), S_FALSE);  // no port object any more
  sink->Release();
}

}  // namespace
