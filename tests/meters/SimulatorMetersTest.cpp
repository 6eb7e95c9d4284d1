// The simulator's meters and time-code counter on an injected clock, and its replies read by the
// server's meter relay.
#include "MeterFixtures.h"

#include "SimulatorMeters.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kBusRequest = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, 0x01, 0x01, 0x00, 0x00, 0x08, 0xF7});
const QByteArray kTimeCodeOn = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x00, 0xF7});
const QByteArray kTimeCodeOff = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x7F, 0xF7});

TEST(SimulatorMeters, RepliesPerGroupAtItsRateUntilStopped)
{
  SimulatorMeters meters;
  meters.setSignal(true);
  meters.setMeterInterval(20);
  EXPECT_EQ(meters.nextDue(0), -1);
  ASSERT_TRUE(meters.handle(kBusRequest, 0));
  const QList<QByteArray> first = meters.due(0);
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(first[0].size(), 9 + 2 * 8 + 1);
  EXPECT_EQ(first[0].left(9), bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x01, 0x01, 0x00}));
  EXPECT_EQ(quint8(first[0].back()), 0xF7);
  EXPECT_TRUE(meters.due(10).isEmpty());
  EXPECT_EQ(meters.nextDue(10), 10);
  const QList<QByteArray> second = meters.due(20);
  ASSERT_EQ(second.size(), 1);
  EXPECT_NE(second[0], first[0]);  // the levels move
  // Every level byte is 7-bit.
  for (char c : second[0].mid(1, second[0].size() - 2))
    EXPECT_LT(quint8(c), 0x80);

  // A matrix request is taken and answered by nothing: the device has no matrix outputs.
  ASSERT_TRUE(meters.handle(bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, 0x03, 0x00, 0x00, 0x00, 0x00, 0xF7}), 25));
  EXPECT_EQ(meters.groupsRunning(), 1);
  // A second group joins; the stop ends both.
  ASSERT_TRUE(meters.handle(bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, 0x04, 0x00, 0x00, 0x00, 0x02, 0xF7}), 25));
  EXPECT_EQ(meters.due(40).size(), 2);
  EXPECT_EQ(meters.groupsRunning(), 2);
  ASSERT_TRUE(meters.handle(kMeterStop, 41));
  EXPECT_TRUE(meters.due(100).isEmpty());
  EXPECT_EQ(meters.nextDue(100), -1);
  // Another device's request is not taken.
  EXPECT_FALSE(meters.handle(bytes({0xF0, 0x43, 0x31, 0x1E, 0x09, 0x21, 0x01, 0x01, 0x00, 0x00, 0x08, 0xF7}), 100));
}

// Like a device with nothing at its inputs, every meter reads silence until the test signal is on:
// a level meter 0 (below every threshold), a gain-reduction meter (group 0's indexes 3 and 5) 4095,
// no reduction, which leaves a reduction bar at rest, empty; 0 there would be the
// deepest reduction, a full bar.
TEST(SimulatorMeters, SilenceUntilTheTestSignalIsSwitchedOn)
{
  SimulatorMeters meters;
  EXPECT_FALSE(meters.signal());
  const QByteArray reduction = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, 0x00, 0x03, 0x00, 0x00, 0x04, 0xF7});
  ASSERT_TRUE(meters.handle(kBusRequest, 0));
  ASSERT_TRUE(meters.handle(reduction, 0));
  QList<QByteArray> silent;
  int levelReplies = 0, reductionReplies = 0;
  for (qint64 now : {0, 20, 40}) {
    for (const QByteArray& reply : meters.due(now)) {
      silent << reply;
      const QByteArray levels = reply.mid(9, reply.size() - 10);
      const bool isReduction = quint8(reply[6]) == 0x00 && quint8(reply[7]) == 0x03;
      ++(isReduction ? reductionReplies : levelReplies);
      QByteArray expected;
      for (int i = 0; i < levels.size() / 2; ++i)
        expected += isReduction ? bytes({0x1F, 0x7F}) : bytes({0x00, 0x00});
      EXPECT_EQ(levels, expected) << reply.toHex(' ').toStdString();
    }
  }
  EXPECT_GT(levelReplies, 0);
  EXPECT_GT(reductionReplies, 0);
  meters.setSignal(true);
  bool moved = false;
  for (qint64 now : {60, 80})
    for (const QByteArray& reply : meters.due(now))
      moved = moved || !silent.contains(reply);
  EXPECT_TRUE(moved);
}

// A reply's pairs run on over the meter channels as the relay files them: the gate reductions of
// inputs 33-40 (index 5 from 32, 16 pairs) end on the buses' level meters, which read no level at
// silence, not "no reduction" (a full bar), and the reductions still read no reduction.
TEST(SimulatorMeters, APairPastItsIndexReadsAsTheMeterItLandsOn)
{
  MeterFixture f;
  f.relay().setIntervals(100000, 100000, 5);
  MeterProbe gate, bus;
  f.server->reqMeterData(true, &gate, 367, 5, 35);
  f.server->reqMeterData(true, &bus, 370, 0, 2);
  SimulatorMeters meters;
  ASSERT_EQ(f.meterMessages().size(), 2);
  for (const QByteArray& request : f.meterMessages())
    ASSERT_TRUE(meters.handle(request, 0));
  const QList<QByteArray> replies = meters.due(0);
  ASSERT_EQ(replies.size(), 2);
  EXPECT_EQ(replies[0].left(9), bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x00, 0x05, 0x20}));
  EXPECT_EQ(replies[0].mid(9 + 2 * 7, 4), bytes({0x1F, 0x7F, 0x00, 0x00})) << "input 40's reduction, then bus 1";
  for (const QByteArray& reply : replies)
    f.readOnInputThread(reply);
  f.relay().updateMeter();
  EXPECT_EQ(gate.lastValue().left(2), bytes({0x1F, 0x7F}));
  EXPECT_EQ(bus.lastValue().left(2), bytes({0x00, 0x00}));
  f.server->reqMeterData(false, &gate, 367, 5, 35);
  f.server->reqMeterData(false, &bus, 370, 0, 2);
}

TEST(SimulatorMeters, UnrenewedGroupStops)
{
  SimulatorMeters meters;
  meters.setMeterInterval(20);
  meters.setKeepAlive(100);
  meters.handle(kBusRequest, 0);
  meters.handle(kBusRequest, 90);  // renewed
  EXPECT_FALSE(meters.due(180).isEmpty());
  EXPECT_TRUE(meters.due(191).isEmpty());
  EXPECT_EQ(meters.groupsRunning(), 0);
}

TEST(SimulatorMeters, TimeCodeInBothForms)
{
  SimulatorMeters meters;
  meters.setTimeCodeInterval(40);
  ASSERT_TRUE(meters.handle(kTimeCodeOn, 1000));
  QList<QByteArray> replies = meters.due(1000);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0], bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x00, 0, 0, 0, 0, 0xF7}));
  // 1 h 2 min 3 s and 4 frames of 30 later.
  replies = meters.due(1000 + 3723000 + 134);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].mid(6, 5), bytes({0x00, 1, 2, 3, 4}));
  // Started again in the counter form: bar 128 (two fields), beat 3, clock 48 after 127 bars,
  // 2 beats and a half of 500 ms.
  meters.setTimeCodeForm(1);
  ASSERT_TRUE(meters.handle(kTimeCodeOff, 4000000));
  ASSERT_TRUE(meters.handle(kTimeCodeOn, 5000000));
  EXPECT_EQ(meters.due(5000000).size(), 1);
  replies = meters.due(5000000 + (127 * 4 + 2) * 500 + 250);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].mid(6, 5), bytes({0x01, 1, 0, 3, 48}));
  ASSERT_TRUE(meters.handle(kTimeCodeOff, 6000000));
  EXPECT_FALSE(meters.timeCodeRunning());
  EXPECT_TRUE(meters.due(7000000).isEmpty());
}

TEST(SimulatorMeters, RepliesReachTheRelaysMeters)
{
  MeterFixture f;
  f.relay().setIntervals(100000, 100000, 5);
  MeterProbe probes[8];
  for (int c = 0; c < 8; ++c)
    f.server->reqMeterData(true, &probes[c], 370, 1, c);
  SimulatorMeters meters;
  ASSERT_EQ(f.meterMessages().size(), 1);
  ASSERT_TRUE(meters.handle(f.meterMessages()[0], 0));
  const QByteArray reply = meters.due(0).value(0);
  f.readOnInputThread(reply);
  f.relay().updateMeter();
  for (int c = 0; c < 8; ++c)
    EXPECT_EQ(probes[c].lastValue().left(2), reply.mid(9 + 2 * c, 2)) << c;
  for (int c = 0; c < 8; ++c)
    f.server->reqMeterData(false, &probes[c], 370, 1, c);
}

}  // namespace
