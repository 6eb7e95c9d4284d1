// A flood of malformed System Exclusive through a host port, the whole way in: the host's
// reassembly, its event queue, the plug-in's event filter and port object, the device server.
// Nothing prints an assertion report, each kind of refusal is logged once under tovra.midi, and
// the valid messages behind the garbage are taken.

#include "PortFixtures.h"
#include "reader/ReaderFixtures.h"

#include "HostMidiPorts.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "THostMidiDelivery.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CEffectLibrary.h"
#include "support/PrintedLines.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// An effect library entry as the device dumps it, with its checksum or a wrong one.
QByteArray effectDump(TMemAPI& server, int wireIndex, bool goodChecksum)
{
  auto* lib = dynamic_cast<CEffectLibrary*>(server.mixer()->GetLibrary()[6]);
  QByteArray record(qsizetype(lib->GetDataSize()), 0);
  lib->GetData(5, reinterpret_cast<quint8*>(record.data()), quint32(record.size()));
  QByteArray dump = buildDump(server, 'E', wireIndex, 0, 0, record);
  if (!goodChecksum)
    dump[dump.size() - 2] = char((dump.at(dump.size() - 2) + 1) & 0x7F);
  return dump;
}

TEST(MalformedFlood, IsRefusedWithoutAssertionReportsAndTheValidMessagesAreTaken)
{
  PrintedLines printed;
  HostMidiPortsOptions options;
  options.useSequencer = false;
  options.log = [](const QString&) {};
  HostMidiPorts ports(options);
  ports.start();
  ConnectedInstance instance;
  const quint32 loopNumber = ports.portById(LoopbackPortPair::inputId(), false)->number;
  instance.client->setPorts({{qint32(loopNumber), LoopbackPortPair::inputId(), QStringLiteral("Loop")}},
                            {{4, kOutA, QStringLiteral("Out A")}});
  instance.io()->updatePortInformation();
  instance.io()->selectPorts(LoopbackPortPair::inputId(), kOutA);
  auto* server = static_cast<TMemAPI*>(instance.server());
  server->setOnline(true);
  auto* lib = dynamic_cast<CEffectLibrary*>(server->mixer()->GetLibrary()[6]);
  ASSERT_FALSE(lib->HasValidData(123));
  ASSERT_FALSE(lib->HasValidData(150));
  {
    THostMidiDelivery delivery(ports, instance.outer->eventFilter());
    ports.open(LoopbackPortPair::inputId(), false);
    ports.loopback().sendFromFarEnd(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7}));  // the device is there
    // The two valid dumps behind the garbage answer the editor's requests.
    server->postBulkRequest('E', 122);
    server->postBulkRequest('E', 149);

    const QByteArray change =
        bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07, 0xF7});
    // clang-format off
    QList<QByteArray> garbage = {
        change.left(8) + QByteArray(1, char(0xF7)),                                          // cut short
        bytes({0xF0, 0x43, 0x13, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07, 0xF7}),  // device 3
        effectDump(*server, 122, false),                                                     // wrong checksum
        bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x85, 0x07, 0xF7}),  // 8-bit byte
        bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x05, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7}),  // no element
        effectDump(*server, 40, true),                                                       // no such entry
        QByteArray(1, char(0xF0)) + QByteArray((1 << 20) + 16, 0x01) + QByteArray(1, char(0xF7)),  // over 1 MB
    };
    // clang-format on
    // Random bytes between F0 and F7.
    QRandomGenerator random(61);
    for (int i = 0; i < 20; ++i) {
      QByteArray m(1, char(0xF0));
      for (int n = int(random.bounded(2, 40)); n > 0; --n)
        m.append(char(random.bounded(0, 256)));
      m.append(char(0xF7));
      garbage.append(m);
    }
    for (int round = 0; round < 5; ++round)
      for (const QByteArray& m : garbage)
        ports.loopback().sendFromFarEnd(m);
    ports.loopback().sendFromFarEnd(effectDump(*server, 122, true));
    for (const QByteArray& m : garbage)
      ports.loopback().sendFromFarEnd(m);
    ports.loopback().sendFromFarEnd(effectDump(*server, 149, true));
    // In order: once the last valid message is taken, everything before it has been read.
    EXPECT_TRUE(pumpUntil([&] { return lib->HasValidData(150); }));
    EXPECT_TRUE(lib->HasValidData(123));
  }
  ports.stop();
  const TInputRefusals& refusals = server->inputRefusals();
  EXPECT_GE(refusals.total(), 6u * 6);
  int kinds = 0;
  for (int kind = 1; kind < NS_DeviceInput::kRefusalKinds; ++kind)
    kinds += refusals.count(kind) > 0 ? 1 : 0;
  EXPECT_GE(refusals.count(NS_DeviceInput::kBadChecksum), 6u);
  EXPECT_GE(refusals.count(NS_DeviceInput::kDumpEntry), 6u);
  EXPECT_GE(refusals.count(NS_DeviceInput::kUnknownElement), 6u);
  EXPECT_EQ(printed.countIn(QStringLiteral("tovra.midi"), QStringLiteral("The device server refused")), kinds)
      << printed.summary();
  EXPECT_EQ(printed.count(QStringLiteral("ASSERT:")), 0) << printed.summary();
}

}  // namespace
