// The device simulator: its parameter memory, its answers to requests, the presence reply, what
// it ignores, and a round trip with the server's messages.
#include "ServerFixtures.h"

#include "SimulatorMeters.h"
#include "SimulatorPortSource.h"
#include "TovraSimulator.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(Simulator, TakesChangesAndAnswersRequests)
{
  TovraSimulator device(0);
  EXPECT_TRUE(device.handle(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0xF7}))
                  .isEmpty());
  EXPECT_EQ(device.value({1, 87, 49, 0}), 5);
  // Long element form and a negative value.
  EXPECT_TRUE(device
                  .handle(bytes(
                      {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x03, 0x00, 0x00, 0x01, 0x02, 0x03, 0x7F, 0x7F, 0x7F, 0x7F, 0xF7}))
                  .isEmpty());
  EXPECT_EQ(device.value({3, 127, 2, 3}), -1);
  EXPECT_EQ(device.changesTaken(), 2);

  const QList<QByteArray> reply = device.handle(bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0xF7}));
  ASSERT_EQ(reply.size(), 1);
  EXPECT_EQ(reply.first().toHex(' '),
            bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0xF7}).toHex(' '));
  const QList<QByteArray> longReply =
      device.handle(bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x03, 0x00, 0x00, 0x01, 0x02, 0x03, 0xF7}));
  ASSERT_EQ(longReply.size(), 1);
  EXPECT_EQ(longReply.first().size(), 16);
  EXPECT_EQ(device.presenceReply().toHex(' '), bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7}).toHex(' '));
}

TEST(Simulator, IgnoresOtherDevicesAndMalformedMessages)
{
  TovraSimulator device(2);
  // clang-format off
  const QByteArray cases[] = {
      bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0xF7}),  // device 0
      bytes({0xF0, 0x43, 0x12, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x05, 0xF7}),        // short
      bytes({0xF0, 0x43, 0x12, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00}),  // no end
      bytes({0xF0, 0x43, 0x12, 0x1E, 0x09, 0x09, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0xF7}),  // base
      bytes({0xF0, 0x43, 0x12, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x80, 0x00, 0x00, 0x05, 0xF7}),  // 8-bit data
      bytes({0xF0, 0x43, 0x32, 0x1E, 0x09, 0x01, 0x00, 0x00, 0x01, 0xF7}),                          // long form cut
      bytes({0xF0, 0x43, 0x12, 0x1E, 0x09, 0x7F, 0xF7}),                                            // a presence reply
      QByteArray(),
  };
  // clang-format on
  for (const QByteArray& m : cases)
    EXPECT_TRUE(device.handle(m).isEmpty()) << m.toHex(' ').constData();
  EXPECT_EQ(device.changesTaken(), 0);
  EXPECT_EQ(device.requestsAnswered(), 0);
}

// A long run keeps only the editor's latest messages, the newest last.
TEST(Simulator, KeepsABoundedRecordOfTheEditorsMessages)
{
  TovraSimulator device(2);
  const qsizetype sent = TovraSimulator::kReceivedKept + 10;
  for (qsizetype i = 0; i < sent; ++i)
    device.handle(bytes({0xF0, 0x43, 0x12, 0x1E, quint8(i & 0x7F), quint8((i >> 7) & 0x7F), 0xF7}));
  const QList<QByteArray> kept = device.received();
  ASSERT_EQ(kept.size(), TovraSimulator::kReceivedKept);
  EXPECT_EQ(kept.last(),
            bytes({0xF0, 0x43, 0x12, 0x1E, quint8((sent - 1) & 0x7F), quint8(((sent - 1) >> 7) & 0x7F), 0xF7}));
  EXPECT_EQ(kept.first(), bytes({0xF0, 0x43, 0x12, 0x1E, quint8(10 & 0x7F), 0x00, 0xF7}));
}

// The editor's messages as the faulty cable can hand them on, cut or with a bit flipped, reach the
// meters first and then the device, as on the simulator's port: each is ignored or answered, and
// every answer is a whole message of 7-bit data that the editor's reader can take. A byte with bit 7
// inside a message makes it no message of the device: nothing starts.
TEST(Simulator, AMessageTheCableDamagedGetsOnlyWholeAnswers)
{
  const struct {
    const char* what;
    QByteArray message;
    // clang-format off
  } cases[] = {
      {"meter request whose group has bit 7", bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, 0x82, 0x02, 0x15, 0x00, 0x04, 0xF7})},
      {"meter request whose index has bit 7", bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, 0x02, 0x82, 0x15, 0x00, 0x04, 0xF7})},
      {"time-code request with bit 7", bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x80, 0xF7})},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TovraSimulator device(0);
    SimulatorMeters meters(0);
    const QList<QByteArray> answers = meters.handle(c.message, 0) ? meters.due(0) : device.handle(c.message);
    for (const QByteArray& answer : answers) {
      ASSERT_GE(answer.size(), 2);
      EXPECT_EQ(quint8(answer.front()), 0xF0);
      EXPECT_EQ(quint8(answer.back()), 0xF7);
      for (qsizetype i = 1; i + 1 < answer.size(); ++i)
        EXPECT_EQ(quint8(answer.at(i)) & 0x80, 0) << answer.toHex(' ').constData();
    }
    EXPECT_EQ(meters.groupsRunning(), 0);
    EXPECT_FALSE(meters.timeCodeRunning());
  }
}

// The server's messages go to the simulator's port; its answers come back on the input.
TEST(Simulator, PortAnswersTheServerAndSendsPresence)
{
  SimulatorPortSource port(0, 50);
  TMutex mutex;
  QList<QByteArray> received;
  port.setHandlers(
      [&](const QUuid& input, const QByteArray& m) {
        EXPECT_EQ(input, SimulatorPortSource::inputId());
        QMutexLocker lock(&mutex);
        received.append(m);
      },
      [] {});
  ASSERT_TRUE(port.start());
  ASSERT_TRUE(port.openOutput(SimulatorPortSource::outputId()));

  struct PortTransport : RecordingTransport {
    SimulatorPortSource* port;
    int write(int length, void const* data) override
    {
      RecordingTransport::write(length, data);
      return port->send(SimulatorPortSource::outputId(), QByteArray(static_cast<const char*>(data), length)) ? 1 : 0;
    }
  };
  ServerFixture f;
  auto* transport = new PortTransport;
  transport->port = &port;
  f.server->assignTransport(transport);
  f.transport = transport;

  const long value = f.server->getIndParam(27, 0, 2) + 9;
  f.server->setIndParam(27, 0, 2, value, TServerValues::dirtyAllFlags(), kPostToDevice);
  ASSERT_TRUE(pumpUntil([&] { return port.device().changesTaken() == 1; }));
  EXPECT_EQ(port.device().value({1, 27, 0, 2}), value);
  EXPECT_EQ(f.server->postParamRequestMIDImsg(27, 0, 2), 1);
  const QByteArray expected = port.device().changeMessage({1, 27, 0, 2}, qint32(value));
  ASSERT_TRUE(pumpUntil([&] {
    QMutexLocker lock(&mutex);
    return received.contains(expected) && received.count(port.device().presenceReply()) >= 2;
  }));
  port.stop();
  EXPECT_GE(port.presenceRepliesSent(), 2);
}

// Paced at a wire rate, a message reaches the device once its bytes have crossed the wire, the
// next one after it, and an answer reaches the editor after its own wire time, in order.
TEST(Simulator, APacedPortKeepsTheWireRateAndTheOrderBothWays)
{
  std::atomic<qint64> now{0};
  std::atomic<int> reads{0};
  SimulatorPortSource port(0, 1000);
  port.setPresenceEnabled(false);
  // 1000 bytes a second: a byte takes a millisecond.
  port.setPacing(1000, [&] {
    ++reads;
    return now.load();
  });
  TMutex mutex;
  QList<QPair<qint64, QByteArray>> received;
  port.setHandlers(
      [&](const QUuid&, const QByteArray& m) {
        QMutexLocker lock(&mutex);
        received.append({now.load(), m});
      },
      [] {});
  ASSERT_TRUE(port.start());
  ASSERT_TRUE(port.openOutput(SimulatorPortSource::outputId()));
  const QByteArray change = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0xF7});
  const QByteArray shortRequest = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0xF7});
  const QByteArray longRequest = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x03, 0x00, 0x00, 0x01, 0x02, 0x03, 0xF7});
  for (const QByteArray& m : {change, shortRequest, longRequest})
    ASSERT_TRUE(port.send(SimulatorPortSource::outputId(), m));

  auto count = [&] {
    QMutexLocker lock(&mutex);
    return received.size();
  };
  // The clock goes on in steps; after each the port has looked at it before the next (or, with the
  // last answer already off the wire, is handing it over and has nothing more to time).
  for (int step = 0; step < 400 && count() < 2; ++step) {
    const int before = reads.load();
    now += 500;
    port.wake();
    ASSERT_TRUE(waitUntil([&] { return reads.load() > before || count() == 2; }));
  }
  ASSERT_TRUE(waitUntil([&] { return count() == 2; }));
  port.stop();
  EXPECT_EQ(port.device().value({1, 87, 49, 0}), 5);
  // Change 14 ms, short request 10 ms, its answer 14 ms after; the long request after the short
  // one (36 ms), its 16-byte answer after the first answer has left the wire (38 ms).
  EXPECT_EQ(received[0].second.size(), 14);
  EXPECT_GE(received[0].first, 38000);
  EXPECT_EQ(received[1].second.size(), 16);
  EXPECT_GE(received[1].first, 54000);
}

}  // namespace
