// The MIDI port object: port lists from the host, selection through the host, sending.

#include "PortFixtures.h"

#include <gtest/gtest.h>

namespace {

// Drives the port object of a connected instance and checks what reaches the fake host: the port
// operations logged by its client and the events logged by its output. Selecting ports produces
// open, switch and close operations, and write() then sends to the port selected for output.
// takeOperations() empties the client's log, so a test calls it after its set-up and before the
// step it measures. Time stamps come from a static counter, so tests compare them with a value
// read beforehand. The last test selects nothing itself and leaves the choice to stored
// preferences.
TEST(PortObject, ListsTheHostsPortsAsNumberAndName)
{
  ConnectedInstance instance;
  ASSERT_EQ(instance.connected, S_OK);
  TInputOutput* io = instance.io();
  ASSERT_NE(io, nullptr);
  // The flag picks the direction: false asks for input ports, true for output ports.
  EXPECT_EQ(io->numberOfPlugs(false), 2);
  EXPECT_EQ(io->plugs(false).value(kInA), QStringLiteral("3;Port A"));
  EXPECT_EQ(io->plugs(true).value(kOutB), QStringLiteral("9;Out B"));
  EXPECT_EQ(io->portName(kOutA), QStringLiteral("4;Out A"));
  EXPECT_EQ(io->portName(QUuid::createUuid()), QStringLiteral("<unknown port name>"));
  EXPECT_EQ(io->portIdentity(QStringLiteral("7;Port B"), false), kInB);
  // The direction is part of the search: "7;Port B" is an input, so looking for it among the
  // outputs gives a null identity.
  EXPECT_TRUE(io->portIdentity(QStringLiteral("7;Port B"), true).isNull());
  unsigned long number = 99;
  EXPECT_TRUE(io->referPort(kOutB, true, &number));
  EXPECT_EQ(number, 9u);
  // A failed lookup also writes the number: it goes from the 9 of the previous call to 0, so a
  // caller can't go on using a stale port.
  EXPECT_FALSE(io->referPort(kOutB, false, &number));
  EXPECT_EQ(number, 0u);
}

TEST(PortObject, OpensSwitchesAndClosesThroughTheHostUnderItsIdentity)
{
  ConnectedInstance instance;
  TInputOutput* io = instance.io();
  FakeHostClient* host = instance.client;
  // Drops whatever was logged while connecting; the counts below then cover only this test's
  // calls.
  host->takeOperations();

  EXPECT_EQ(io->selectPorts(kInA, kOutA), 0);
  QList<PortOperation> ops = host->takeOperations();
  ASSERT_EQ(ops.size(), 2);
  EXPECT_EQ(ops[0].operation, ULONG(kMPPortOpen));
  EXPECT_EQ(ops[0].port, kInA);
  EXPECT_TRUE(ops[0].withIdentity);
  // The step through IMPInitialise fixes which IUnknown base is meant. Interface identity is
  // compared by address, and another interface's base could lie elsewhere in the same object.
  EXPECT_EQ(ops[0].owner, static_cast<IUnknown*>(static_cast<IMPInitialise*>(instance.outer)));
  EXPECT_EQ(ops[1].port, kOutA);
  // The port number is the part before the semicolon in the list entry: "3;Port A" gives 3.
  EXPECT_EQ(io->inputPortId(), 3u);
  EXPECT_EQ(io->portIdentity(TMIDIProxyInOut::ioOut), kOutA);
  EXPECT_EQ(io->outputPort().open, 1u);

  io->selectPorts(kInA, kOutA);  // already open: nothing at the host
  EXPECT_TRUE(host->takeOperations().isEmpty());

  // Going from one listed port to another while the first is open takes a single switch that names
  // the new port, not a close followed by an open.
  io->selectPort(kOutB, true);
  ops = host->takeOperations();
  ASSERT_EQ(ops.size(), 1);
  EXPECT_EQ(ops[0].operation, ULONG(kMPPortSwitch));
  EXPECT_EQ(ops[0].port, kOutB);
  EXPECT_EQ(io->outputPort().port, 9u);

  // An identity the host doesn't list can't be opened. What is left to do is close the port open
  // until now, so the operation carries kInA and not the new identity.
  const QUuid unlisted = QUuid::createUuid();
  io->selectPort(unlisted, false);
  ops = host->takeOperations();
  ASSERT_EQ(ops.size(), 1);
  EXPECT_EQ(ops[0].operation, ULONG(kMPPortClose));
  EXPECT_EQ(ops[0].port, kInA);
  EXPECT_EQ(io->inputPort().uuidPort, unlisted);  // recorded, closed, without a number
  EXPECT_EQ(io->inputPort().port, 0u);
  EXPECT_EQ(io->inputPort().open, 0u);
  EXPECT_TRUE(io->portIdentity(5).isNull());  // an unknown selector
}

TEST(PortObject, AFailedOpenLeavesThePortClosed)
{
  ConnectedInstance instance;
  instance.client->setFailOpen(true);
  instance.io()->selectPort(kInB, false);
  EXPECT_EQ(instance.io()->inputPort().open, 0u);
  // The number comes from the port list and not from the open, so it is set although the port is
  // closed. Code that needs a usable port has to look at open as well.
  EXPECT_EQ(instance.io()->inputPort().port, 7u);
}

TEST(PortObject, WithoutPortUseServicesAListedPortCountsAsOpen)
{
  ConnectedInstance instance(false);
  // The random output identity is in no list and stays closed, which shows that being listed
  // decides the open state here.
  instance.io()->selectPorts(kInA, QUuid::createUuid());
  EXPECT_EQ(instance.io()->inputPort().open, 1u);
  EXPECT_EQ(instance.io()->outputPort().open, 0u);
  EXPECT_TRUE(instance.client->takeOperations().isEmpty());
}

TEST(PortObject, DestructionClosesBothPortsInputFirst)
{
  ConnectedInstance instance;
  instance.io()->selectPorts(kInB, kOutB);
  // Removes the two opens from the log so that only the closes made by the disconnect remain.
  instance.client->takeOperations();
  instance.outer->MPDisconnect();  // withdraws and deletes the port object
  const QList<PortOperation> ops = instance.client->takeOperations();
  ASSERT_EQ(ops.size(), 2);
  EXPECT_EQ(ops[0].operation, ULONG(kMPPortClose));
  EXPECT_EQ(ops[0].port, kInB);
  EXPECT_EQ(ops[1].operation, ULONG(kMPPortClose));
  EXPECT_EQ(ops[1].port, kOutB);
}

TEST(PortObject, WriteSendsOneSystemExclusiveEventWithTheNextStamp)
{
  ConnectedInstance instance;
  TInputOutput* io = instance.io();
  io->selectPorts(kInA, kOutB);
  instance.server()->setOnline(true);
  const unsigned char message[] = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0xF7};
  // Reading the next stamp doesn't use it up: the first write below carries this very value and
  // the second one the value after it.
  const quint64 stamp = TInputOutput::nextTimeStamp();
  EXPECT_EQ(io->write(int(sizeof message), message), 1);
  EXPECT_EQ(io->write(int(sizeof message), message), 1);
  const QList<SentEvent> sent = instance.output->sent();
  ASSERT_EQ(sent.size(), 2);
  const tagMPEVENT& e = sent[0].record;
  EXPECT_EQ(e.dwKind, 0x10000u);
  EXPECT_EQ(e.dwReserved4, 0u);
  EXPECT_EQ(e.dwReserved8, 0u);
  EXPECT_EQ(e.dwPort, 9u);
  EXPECT_EQ(e.dwChannel, 0u);
  EXPECT_EQ(e.dwReserved20, 0u);
  EXPECT_EQ(e.qwTimeStamp, stamp);
  EXPECT_EQ(e.dwOne, 1u);
  // The leading 0xF0 is left out of the event: 6 bytes are passed in, the data starts at the
  // second one and the length is 5. The closing 0xF7 stays.
  EXPECT_EQ(e.dwLength, 5u);
  EXPECT_EQ(e.data.pData, static_cast<const void*>(message + 1));  // not copied
  // The fake output keeps its own copy of the bytes, while the record's pointer still leads into
  // message.
  EXPECT_EQ(sent[0].data, QByteArray("\x43\x10\x3E\x7F\xF7", 5));
  EXPECT_EQ(sent[1].record.qwTimeStamp, stamp + 1);
  // Two writes make two calls to the output with one event each, not one call with two.
  EXPECT_EQ(instance.output->counts(), (QList<ULONG>{1, 1}));

  instance.output->setResult(E_FAIL);
  EXPECT_EQ(io->write(int(sizeof message), message), 0);  // the host refused it
}

TEST(PortObject, WriteSendsNothingOfflineOrWithoutAnOutputPort)
{
  ConnectedInstance instance;
  TInputOutput* io = instance.io();
  const unsigned char message[] = {0xF0, 0x43, 0xF7};
  io->selectPorts(kInA, kOutA);
  const quint64 stamp = TInputOutput::nextTimeStamp();
  instance.server()->setOnline(false);  // the user's switch off
  EXPECT_EQ(io->write(3, message), 0);  // offline
  instance.server()->setOnline(true);
  io->selectPort(QUuid::createUuid(), true);
  EXPECT_EQ(io->write(3, message), 0);  // no listed output port
  // Neither refused write has used a stamp, so the numbering of sent events has no gaps.
  EXPECT_EQ(TInputOutput::nextTimeStamp(), stamp);
  EXPECT_TRUE(instance.output->sent().isEmpty());
}

TEST(PortObject, WriteWithoutServerOrOutputSendsNothing)
{
  ConnectedInstance instance;
  const unsigned char message[] = {0xF0, 0x43, 0xF7};
  // A port object of the instance that no server has been connected to.
  TInputOutput detached(instance.outer, instance.output);
  detached.selectPorts(kInA, kOutA);
  EXPECT_EQ(detached.write(3, message), 0);
  EXPECT_EQ(detached.read(3, message), 0);

  // Server, online state and output port are all in place for this object, so the missing output
  // alone accounts for the 0. Both local port objects are declared after instance and are
  // therefore destroyed before it.
  TInputOutput withoutOutput(instance.outer, nullptr);
  withoutOutput.connect(*instance.server());
  instance.server()->setOnline(true);
  withoutOutput.selectPorts(kInA, kOutA);
  EXPECT_EQ(withoutOutput.write(3, message), 0);
  EXPECT_TRUE(instance.output->sent().isEmpty());
}

}  // namespace

namespace {

TEST(PortObject, AReconnectedInstanceReopensThePortsItsPreferencesName)
{
  ConnectedInstance instance;
  ASSERT_EQ(instance.connected, S_OK);
  TMemAPIBasic* server = instance.server();
  // The identities are stored as text in the server's preferences, and no port is selected here.
  // Any open seen after the reconnect therefore comes from MPConnect() reading them back.
  ASSERT_EQ(server->prefs().setProperty(kPref_InputPort, kInB.toString()), S_OK);
  ASSERT_EQ(server->prefs().setProperty(kPref_OutputPort, kOutA.toString()), S_OK);

  instance.outer->MPDisconnect();
  instance.client->takeOperations();
  ULONG flags = 0;
  ASSERT_EQ(instance.outer->MPConnect(static_cast<IMPClientServices*>(instance.client), instance.output, MPINIT_NORMAL,
                                      0, &flags),
            S_OK);

  // The server outlives the disconnect, and with it the preferences set above. The port object
  // doesn't, so io is fetched only after the reconnect.
  EXPECT_EQ(instance.server(), server);
  TInputOutput* io = instance.io();
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(io->portIdentity(TMIDIProxyInOut::ioInp), kInB);
  EXPECT_EQ(io->portIdentity(TMIDIProxyInOut::ioOut), kOutA);
  const QList<PortOperation> ops = instance.client->takeOperations();
  ASSERT_EQ(ops.size(), 2);
  EXPECT_EQ(ops[0].operation, ULONG(kMPPortOpen));
  EXPECT_EQ(ops[0].port, kInB);
  EXPECT_EQ(ops[1].port, kOutA);
}

}  // namespace
