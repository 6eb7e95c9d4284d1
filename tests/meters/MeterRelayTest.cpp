// The meter relay: channel numbering and group keys, requests, renewal, halting, the reply parser
// and the hand-over to bound meters.
#include "MeterFixtures.h"

#include <QDataStream>
#include <QIODevice>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Element numbers the requests pass in. They set the top byte of a group key: 0 to 4 for input,
// bus, aux, matrix and stereo, and 6 for effect. kMonitor has no key of its own: it gets
// 0x00000010, the key of inputs 0 to 15, just as the unlisted element 12 does.
constexpr unsigned long kInput = 367, kBus = 370, kAux = 373, kMatrix = 376, kStereo = 379, kMonitor = 393,
                        kEffect = 384;

// Builds the request expected for a key by spreading its four bytes over the message, with a fixed
// 0x00 between the third and fourth. Key 0x00021010 gives 00 02 10 00 10 between the header and
// F7. Keys must keep each byte below 0x80, as these are data bytes of a MIDI system exclusive
// message.
QByteArray requestFor(quint32 key)
{
  return bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, int(key >> 24), int((key >> 16) & 0xFF), int((key >> 8) & 0xFF),
                0x00, int(key & 0xFF), 0xF7});
}

struct NumberingCase {
  unsigned long element;
  unsigned long index;
  int channel;
  // -1 where the index or channel is out of range. An element outside the meter set gives 0
  // instead, as the row for element 12 shows.
  int meterChannel;
  // From the top byte down: group, index, first channel of the block, block size. Input channels
  // go in blocks of 16, so channel 21 starts at 0x10 and channel 39 at 0x20.
  quint32 key;
};

// Rows follow base + index * width + channel: inputs from 0 (width 40), buses from 240 (8), aux
// from 272 (8), stereo from 304 (2), effects from 312 (4). Effect 19, channel 3 is 312 + 76 + 3 =
// 391. Monitor channel 4 is 316 and so shares its number with effect 1, channel 0. A key is formed
// even where the channel is -1, so a key alone doesn't prove that a meter exists.
TEST(MeterNumbering, ChannelsAndGroupKeys)
{
  // clang-format off
  const NumberingCase cases[] = {
      {kInput, 2, 21, 101, 0x00021010u},  {kInput, 0, 0, 0, 0x00000010u},     {kInput, 5, 39, 239, 0x00052010u},
      {kInput, 6, 0, -1, 0x00060010u},    {kInput, 0, 40, -1, 0x00002010u},   {kInput, 0, -1, -1, 0x00000010u},
      {kBus, 1, 3, 251, 0x01010008u},     {kBus, 3, 7, 271, 0x01030008u},     {kBus, 0, 8, -1, 0x01000008u},
      {kAux, 2, 5, 293, 0x02020008u},     {kMatrix, 1, 6, 310, 0x03010000u},  {kStereo, 3, 1, 311, 0x04030002u},
      {kStereo, 0, 2, -1, 0x04000002u},   {kMonitor, 0, 4, 316, 0x00000010u}, {kEffect, 19, 3, 391, 0x06130004u},
      {kEffect, 20, 0, -1, 0x06140004u},  {kEffect, 0, 4, -1, 0x06000004u},   {12, 3, 9, 0, 0x00000010u},
      // The VU values the device does not send read the unit's outputs (VU1-VU4) and inputs (VU5,
      // VU6); the two past them have no level at all.
      {kEffect, 24, 0, 312, 0x06000004u}, {kEffect, 25, 3, 319, 0x06010004u}, {kEffect, 26, 1, 313, 0x06000004u},
      {kEffect, 27, 2, 318, 0x06010004u}, {kEffect, 28, 0, 344, 0x06080004u}, {kEffect, 29, 3, 351, 0x06090004u},
      {kEffect, 30, 0, -1, 0x061E0004u},  {kEffect, 24, 4, -1, 0x06000004u},
  };
  // clang-format on
  for (const NumberingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.element << "/" << c.index << "/" << c.channel);
    EXPECT_EQ(TMeterObserverProxy::meterChannel(c.element, c.index, c.channel), c.meterChannel);
    EXPECT_EQ(TMeterObserverProxy::groupIdentifier(c.element, c.index, c.channel), c.key);
  }
}

// Input index 2 starts at meter channel 80, so channels 16 to 31 are 96 to 111. All sixteen fall
// into one block and share a single request, while the server still counts sixteen meters.
TEST(MeterRelay, Channel21RequestAndReplyFills96To111)
{
  MeterFixture f;
  MeterProbe probes[16];
  for (int i = 0; i < 16; ++i)
    f.server->reqMeterData(true, &probes[i], kInput, 2, 16 + i);
  ASSERT_EQ(f.meterMessages(), QList<QByteArray>{requestFor(0x00021010u)});
  EXPECT_EQ(f.server->findObserver(TServerValues::kMeterKey), f.server->meterRelay());
  EXPECT_EQ(f.server->meterRequestCount(), 16);
  // Both lookups must end at the same object: 2 * 40 + 21 = 101.
  EXPECT_EQ(f.relay().existingChannel(101), f.relay().channelProxy(kInput, 2, 21));

  QList<int> values;
  for (int i = 0; i < 16; ++i)
    values.append(0x100 + i);
  // The values 0x100 to 0x10F travel as two 7-bit halves, high half first, so 0x100 + i arrives as
  // 02 and i.
  f.readOnInputThread(meterReply(0, 2, 16, values));
  for (int c = 96; c < 112; ++c) {
    ASSERT_NE(f.relay().existingChannel(c), nullptr);
    quint8 v[4];
    f.relay().existingChannel(c)->value(v);
    EXPECT_EQ(v[0] << 7 | v[1], 0x100 + c - 96) << c;
  }
  // A channel object comes from a request for it, so the neighbours on both sides of the block
  // stay null.
  EXPECT_EQ(f.relay().existingChannel(95), nullptr);
  EXPECT_EQ(f.relay().existingChannel(112), nullptr);

  // The hand-over brings each probe its value, on the GUI thread.
  f.relay().updateMeter();
  // Bytes 0 and 1 are the value, bytes 2 and 3 the peak, which stays zero because peak hold is
  // off.
  for (int i = 0; i < 16; ++i) {
    EXPECT_GE(probes[i].onGui.load(), 1);
    EXPECT_EQ(probes[i].lastValue(), bytes({0x02, i, 0, 0}));
  }
  // The probes are declared after the fixture and so are destroyed before it; each is released
  // here while both still live.
  for (int i = 0; i < 16; ++i)
    f.server->reqMeterData(false, &probes[i], kInput, 2, 16 + i);
}

// The return value counts the meters left in the group of the call, not in the whole relay. Bus
// channels 3 and 5 share key 0x01010008, giving 1 then 2 with one message; the effect meter opens
// a second group and starts at 1 again.
TEST(MeterRelay, FirstSecondOfGroupAndNewGroup)
{
  MeterFixture f;
  MeterProbe a, b, c;
  EXPECT_EQ(f.server->reqMeterData(true, &a, kBus, 1, 3), 1);
  EXPECT_EQ(f.meterMessages(), QList<QByteArray>{requestFor(0x01010008u)});
  EXPECT_TRUE(f.relay().updateLoopActive());
  EXPECT_TRUE(f.relay().requestTimerActive());
  EXPECT_EQ(f.server->reqMeterData(true, &b, kBus, 1, 5), 2);
  EXPECT_EQ(f.meterMessages().size(), 1);
  EXPECT_EQ(f.server->reqMeterData(true, &c, kEffect, 4, 0), 1);
  EXPECT_EQ(f.meterMessages(), (QList<QByteArray>{requestFor(0x01010008u), requestFor(0x06040004u)}));

  // No stop message when the last meter goes, and the relay leaves the registry.
  EXPECT_EQ(f.server->reqMeterData(false, &a, kBus, 1, 3), 1);
  EXPECT_EQ(f.server->reqMeterData(false, &b, kBus, 1, 5), 0);
  EXPECT_EQ(f.server->reqMeterData(false, &c, kEffect, 4, 0), 0);
  EXPECT_EQ(f.meterMessages().size(), 2);
  EXPECT_EQ(f.server->findObserver(TServerValues::kMeterKey), nullptr);
  EXPECT_EQ(f.server->meterRequestCount(), 0);
}

// A refused request returns 0, and so does a null observer. It must also leave no trace: no count,
// no message and no channel object.
TEST(MeterRelay, OutOfRangeRequestsMakeNothing)
{
  MeterFixture f;
  MeterProbe p;
  EXPECT_EQ(f.server->reqMeterData(true, &p, kInput, 0, 40), 0);
  EXPECT_EQ(f.server->reqMeterData(true, &p, kEffect, 20, 0), 0);
  EXPECT_EQ(f.server->reqMeterData(true, nullptr, kInput, 0, 0), 0);
  EXPECT_EQ(f.server->meterRequestCount(), 0);
  EXPECT_TRUE(f.meterMessages().isEmpty());
  for (int c = 0; c < TMeterObserverProxy::kNumMeterAllTotal; ++c)
    EXPECT_EQ(f.relay().existingChannel(c), nullptr);
}

TEST(MeterRelay, RenewalAndHandOverOnShortIntervals)
{
  MeterFixture f;
  // Set before the first request, because that request starts both the renewal timer and the
  // update loop.
  f.relay().setIntervals(20, 5, 5);
  MeterProbe p;
  f.server->reqMeterData(true, &p, kAux, 0, 2);
  ASSERT_TRUE(runUntil([&] { return f.meterMessages().size() >= 3; }));
  for (const QByteArray& m : f.meterMessages())
    EXPECT_EQ(m, requestFor(0x02000008u));

  // A reply on the reading thread reaches the meter through the loop, on the GUI thread.
  const int before = p.calls.load();
  // Offset 2 is the aux channel asked for above. 0x1234 splits into 0x1234 >> 7 = 0x24 and 0x1234
  // & 0x7F = 0x34.
  f.readOnInputThread(meterReply(2, 0, 2, {0x1234}));
  ASSERT_TRUE(runUntil([&] { return p.lastValue() == bytes({0x24, 0x34, 0, 0}); }));
  EXPECT_GT(p.calls.load(), before);
  EXPECT_EQ(p.onGui.load(), p.calls.load());

  // Without meters the renewal ends and no stop is sent.
  f.server->reqMeterData(false, &p, kAux, 0, 2);
  // The timers may run on for a moment after the last release, so the message count is taken only
  // once both have ended.
  ASSERT_TRUE(runUntil([&] { return !f.relay().requestTimerActive() && !f.relay().updateLoopActive(); }));
  const int sent = int(f.meterMessages().size());
  for (const QByteArray& m : f.meterMessages())
    EXPECT_NE(m, kMeterStop);
  // Past another renewal interval nothing more goes out.
  QSignalSpy spy(&f.relay(), &TMeterObserverProxy::meterUpdate);
  // Waits 60 ms with the event loop running, three times the renewal interval of 20, so that a
  // timer still alive would show up as a message or a signal.
  QTimer marker;
  marker.setSingleShot(true);
  marker.start(60);
  ASSERT_TRUE(runUntil([&] { return !marker.isActive(); }));
  EXPECT_EQ(int(f.meterMessages().size()), sent);
  EXPECT_EQ(spy.count(), 0);
}

TEST(MeterRelay, HandOverFromAnotherThreadIsOneMarshalledCall)
{
  MeterFixture f;
  // The first two intervals are far longer than the run, so the relay's own timers add no signal
  // to the count.
  f.relay().setIntervals(100000, 100000, 5);
  MeterProbe p;
  f.server->reqMeterData(true, &p, kStereo, 1, 0);
  QSignalSpy spy(&f.relay(), &TMeterObserverProxy::meterUpdate);
  // The main thread is blocked in join() while the worker makes both calls, so the second finds
  // the first still waiting in the event queue. One delivery then serves both.
  std::thread worker([&] {
    f.relay().updateMeter();
    f.relay().updateMeter();
  });
  worker.join();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(spy.count(), 1);
  f.server->reqMeterData(false, &p, kStereo, 1, 0);
}

// Halts are counted. The first sends the stop and the second only raises the count; the requests
// go out again when the last halt has been matched by a resume.
TEST(MeterRelay, HaltTwiceResumeOnceStaysStopped)
{
  MeterFixture f;
  MeterProbe p;
  f.server->reqMeterData(true, &p, kInput, 1, 0);
  f.transport->clear();
  f.relay().halt();
  EXPECT_EQ(f.meterMessages(), QList<QByteArray>{kMeterStop});
  f.relay().halt();
  EXPECT_EQ(f.meterMessages().size(), 1);
  f.relay().resume();
  EXPECT_FALSE(f.relay().isActive());
  EXPECT_EQ(f.meterMessages().size(), 1);
  // Replies are not read while halted.
  f.readOnInputThread(meterReply(0, 1, 0, {0x7F}));
  // Meter channel 40 is input index 1, channel 0. It exists, so the missing pending mark comes
  // from the halt and not from a missing channel.
  EXPECT_FALSE(f.relay().existingChannel(40)->pending());
  f.relay().resume();
  EXPECT_TRUE(f.relay().isActive());
  EXPECT_EQ(f.meterMessages(), (QList<QByteArray>{kMeterStop, requestFor(0x00010010u)}));
  f.server->reqMeterData(false, &p, kInput, 1, 0);
}

// Saving halts the relay and resumes it, seen as one stop followed by a new request. The two must
// balance, or the meters would stay dark after a save.
TEST(MeterRelay, DocumentSaveHaltsTheMeters)
{
  MeterFixture f;
  MeterProbe p;
  f.server->reqMeterData(true, &p, kBus, 2, 0);
  f.transport->clear();
  QByteArray saved;
  QDataStream out(&saved, QIODevice::WriteOnly);
  f.server->saveViaStream(out, 1);
  EXPECT_EQ(f.meterMessages(), (QList<QByteArray>{kMeterStop, requestFor(0x01020008u)}));
  EXPECT_TRUE(f.relay().isActive());
  f.server->reqMeterData(false, &p, kBus, 2, 0);
  // Without meters nothing is stopped or asked for.
  f.transport->clear();
  f.relay().halt();
  f.relay().resume();
  EXPECT_TRUE(f.meterMessages().isEmpty());
}

// Switching off keeps the registered meters, which is why switching on can ask for the matrix
// group again without a new reqMeterData. A repeated off changes nothing and sends no second stop.
TEST(MeterRelay, SetStateStopsResetsAndRequestsAgain)
{
  MeterFixture f;
  MeterProbe p;
  f.server->reqMeterData(true, &p, kMatrix, 2, 3);
  f.transport->clear();
  QSignalSpy reset(&f.relay(), &TMeterObserverProxy::meterReset);
  f.server->setMeterOn(false);
  EXPECT_FALSE(f.server->isMeterOn());
  EXPECT_EQ(f.meterMessages(), QList<QByteArray>{kMeterStop});
  EXPECT_EQ(reset.count(), 1);
  f.server->setMeterOn(false);
  EXPECT_EQ(f.meterMessages().size(), 1);
  f.server->setMeterOn(true);
  EXPECT_EQ(f.meterMessages(), (QList<QByteArray>{kMeterStop, requestFor(0x03020000u)}));
  f.server->reqMeterData(false, &p, kMatrix, 2, 3);
}

// Between two hand-overs a normal meter keeps the highest value and an inverted one the lowest.
// Their rest values are the opposite ends, 0 and 0x3F 0x7F, so that the first reply after a
// hand-over always wins.
TEST(MeterRelay, MaxAndMinHoldBetweenHandOvers)
{
  MeterFixture f;
  f.relay().setIntervals(100000, 100000, 5);
  MeterProbe level, reduction;
  f.server->reqMeterData(true, &level, kInput, 1, 0);  // meter channel 40
  f.server->reqMeterData(true, &reduction, kInput, 3, 0);  // meter channel 120, inverted
  f.relay().updateMeter();
  EXPECT_EQ(level.lastValue(), bytes({0, 0, 0, 0}));
  EXPECT_EQ(reduction.lastValue(), bytes({0x3F, 0x7F, 0, 0}));
  // The highest, 0x1000, is handed over as 20 00 and the lowest, 0x0200, as 04 00. The last reply
  // alone would give 04 00 for both.
  for (int v : {0x0500, 0x1000, 0x0200}) {
    f.readOnInputThread(meterReply(0, 1, 0, {v}));
    f.readOnInputThread(meterReply(0, 3, 0, {v}));
  }
  f.relay().updateMeter();
  EXPECT_EQ(level.lastValue(), bytes({0x20, 0x00, 0, 0}));
  EXPECT_EQ(reduction.lastValue(), bytes({0x04, 0x00, 0, 0}));
  // Nothing new, nothing handed over; the values rest again.
  const int calls = level.calls.load();
  // A hand-over puts the stored value back to rest and clears the pending mark, so a second one in
  // a row skips the probe.
  f.relay().updateMeter();
  EXPECT_EQ(level.calls.load(), calls);
  quint8 v[4];
  f.relay().existingChannel(120)->value(v);
  EXPECT_EQ(v[0], 0x3F);
  EXPECT_EQ(v[1], 0x7F);

  // Peak hold keeps the highest value across hand-overs until it goes off.
  emit f.relay().peakHoldChanged(1);
  // 0x0300 becomes the peak 06 00; the later 0x0100 replaces only the level, 02 00. Turning the
  // hold off causes a hand-over of its own, with the peak cleared and the level at rest.
  f.readOnInputThread(meterReply(0, 1, 0, {0x0300}));
  f.relay().updateMeter();
  f.readOnInputThread(meterReply(0, 1, 0, {0x0100}));
  f.relay().updateMeter();
  EXPECT_EQ(level.lastValue(), bytes({0x02, 0x00, 0x06, 0x00}));
  emit f.relay().peakHoldChanged(0);
  f.relay().updateMeter();
  EXPECT_EQ(level.lastValue(), bytes({0, 0, 0, 0}));

  // The document's erase resets every meter.
  f.readOnInputThread(meterReply(0, 3, 0, {0x0010}));
  // Posted events are sent before the check, so a reset that is queued has also run by then.
  f.server->eraseCurrentDocument();
  QCoreApplication::sendPostedEvents();
  f.relay().existingChannel(120)->value(v);
  EXPECT_EQ(v[0], 0x3F);
  EXPECT_EQ(v[1], 0x7F);

  f.server->reqMeterData(false, &level, kInput, 1, 0);
  f.server->reqMeterData(false, &reduction, kInput, 3, 0);
}

// The channel is inverted, so a reset shows as 0x3F 0x7F and can't be confused with a zeroed
// value.
TEST(MeterRelay, OnlineChangeResetsTheMeters)
{
  MeterFixture f;
  f.relay().setIntervals(100000, 100000, 5);
  MeterProbe p;
  f.server->reqMeterData(true, &p, kInput, 5, 2);  // inverted, meter channel 202
  f.readOnInputThread(meterReply(0, 5, 2, {0x0040}));
  QSignalSpy reset(&f.relay(), &TMeterObserverProxy::meterReset);
  f.server->setOnline(false);
  ASSERT_TRUE(pumpUntil([&] { return reset.count() >= 1; }));
  quint8 v[4];
  f.relay().existingChannel(202)->value(v);
  EXPECT_EQ(v[0], 0x3F);
  EXPECT_EQ(v[1], 0x7F);
  f.server->reqMeterData(false, &p, kInput, 5, 2);
}

// The call only starts a delay. Nothing is emitted at once, and after it the input and output
// signals each come once.
TEST(MeterRelay, MeterPointChangeAfterItsDelay)
{
  MeterFixture f;
  f.relay().setIntervals(100000, 100000, 5);
  QSignalSpy in(&f.relay(), &TMeterObserverProxy::inpPointChanged);
  QSignalSpy out(&f.relay(), &TMeterObserverProxy::outPointChanged);
  f.relay().handleMeterPointChanged(1);
  EXPECT_EQ(in.count(), 0);
  ASSERT_TRUE(runUntil([&] { return in.count() == 1 && out.count() == 1; }));

  // A channel following the input point is reset by a new position.
  MeterProbe p;
  f.server->reqMeterData(true, &p, kInput, 0, 7);
  f.readOnInputThread(meterReply(0, 0, 7, {0x0222}));
  f.relay().existingChannel(7)->positionChange(2);
  quint8 v[4];
  f.relay().existingChannel(7)->value(v);
  EXPECT_EQ(v[0] << 7 | v[1], 0);
  f.server->reqMeterData(false, &p, kInput, 0, 7);
}

struct MalformedCase {
  const char* name;
  QByteArray message;
  // Meter channels expected to be pending after the reply, in ascending order as the scan below
  // collects them.
  QList<int> touched;
};

// Each reply is judged by which channels it marks as pending. All channels must exist first, since
// a write to a channel without an object would go unseen.
TEST(MeterReplies, MalformedRepliesTouchNothingOutOfBounds)
{
  MeterFixture f;
  f.relay().setIntervals(100000, 100000, 5);
  MeterProbe p;
  f.server->reqMeterData(true, &p, kInput, 0, 0);
  // Every meter channel exists.
  struct Span {
    unsigned long element;
    int indices;
    int channels;
  };
  // These spans add up to 240 + 32 + 32 + 8 + 80 = 392 channels, numbers 0 to 391. Matrix and
  // monitor are left out because their numbers lie inside the stereo and effect ranges.
  for (const Span& s :
       {Span{kInput, 6, 40}, Span{kBus, 4, 8}, Span{kAux, 4, 8}, Span{kStereo, 4, 2}, Span{kEffect, 20, 4}})
    for (int i = 0; i < s.indices; ++i)
      for (int c = 0; c < s.channels; ++c)
        ASSERT_NE(f.relay().channelProxy(s.element, unsigned(i), c), nullptr);
  for (int c = 0; c < TMeterObserverProxy::kNumMeterAllTotal; ++c)
    ASSERT_NE(f.relay().existingChannel(c), nullptr) << c;

  QByteArray noF7 = meterReply(0, 0, 0, {1, 2});
  noF7.chop(1);
  // One whole pair for channel 4, then a lone byte before F7. The pair counts and the lone byte is
  // ignored.
  QByteArray odd = meterReply(0, 0, 4, {1});
  odd.insert(odd.size() - 1, char(0x05));
  // Byte 9 is the first value byte, after six header bytes, group, index and offset.
  QByteArray highBit = meterReply(0, 0, 0, {1});
  highBit[9] = char(0x80);
  // The first channel is base + index * width + offset, and each pair moves one on. Group 6, index
  // 20 starts at 312 + 80 = 392 and is dropped whole; index 19, offset 3 starts at 391, so only
  // its first pair lands. The monitor ignores the index: 312 + 3 = 315. Walking past the end of a
  // group is allowed, as 239 to 240 shows, but not past 391.
  const MalformedCase cases[] = {
      {"no F7", noF7, {}},
      {"odd byte", odd, {4}},
      {"group above 6", meterReply(7, 0, 0, {1, 2}), {}},
      {"group 5 is the monitor", meterReply(5, 9, 3, {1, 2}), {315, 316}},
      {"first channel past 391", meterReply(6, 20, 0, {1, 2}), {}},
      {"last channel 391", meterReply(6, 19, 3, {1, 2, 3}), {391}},
      {"offset past 391", meterReply(6, 0, 127, {1}), {}},
      {"header only", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x00, 0x00, 0x00, 0xF7}), {}},
      {"truncated", bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, 0x00, 0x00, 0xF7}), {}},
      {"a high bit", highBit, {}},
      {"input walks into the bus", meterReply(0, 5, 39, {1, 2}), {239, 240}},
  };
  // The hand-over at the start of each round clears the pending marks of the round before; without
  // it they would be counted as touched by this reply.
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    f.relay().updateMeter();
    f.readOnInputThread(c.message);
    QList<int> touched;
    for (int ch = 0; ch < TMeterObserverProxy::kNumMeterAllTotal; ++ch)
      if (f.relay().existingChannel(ch)->pending())
        touched.append(ch);
    EXPECT_EQ(touched, c.touched);
  }
  // The relay reads a message no further than the length it is given.
  f.relay().updateMeter();
  const QByteArray longer = meterReply(0, 0, 0, {1, 2, 3, 4});
  // 13 bytes are nine of header and two pairs, so channels 0 and 1 are filled and channel 2 is
  // not, although its bytes follow in the buffer. The relay itself needs no closing F7; a reply
  // without one is dropped when it comes through the server's read().
  f.relay().activateMessage(reinterpret_cast<const unsigned char*>(longer.constData()), 13);
  EXPECT_TRUE(f.relay().existingChannel(1)->pending());
  EXPECT_FALSE(f.relay().existingChannel(2)->pending());
  f.server->reqMeterData(false, &p, kInput, 0, 0);
}

// Unlike meter values, a time-code reply is neither stored nor marshalled: the probe gets the
// whole message during read(), on the reading thread, so a receiver must cope with being called
// there.
TEST(TimeCode, RequestsAndDirectDeliveryOfTwelveByteReplies)
{
  MeterFixture f;
  TimeCodeProbe p;
  f.server->reqTimeCodeCounter(true, &p);
  EXPECT_EQ(f.transport->messages(), QList<QByteArray>{bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x00, 0xF7})});
  const QByteArray reply = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x22, 0x00, 0x01, 0x02, 0x03, 0x04, 0xF7});
  f.readOnInputThread(reply);
  EXPECT_EQ(p.calls.load(), 1);
  EXPECT_EQ(p.offGui.load(), 1);
  EXPECT_EQ(p.lastValue(), reply);
  // Any other length is dropped.
  QByteArray shorter = reply;
  // Both variants keep the header and the closing F7 and differ by one byte, 11 and 13 in length,
  // so length alone decides.
  shorter.remove(10, 1);
  QByteArray longer = reply;
  longer.insert(10, char(0x05));
  f.readOnInputThread(shorter);
  f.readOnInputThread(longer);
  EXPECT_EQ(p.calls.load(), 1);

  // Releasing the counter sends a stop, with 7F in place of the 00 of the request, and a reply
  // arriving afterwards no longer reaches the probe.
  f.server->reqTimeCodeCounter(false, &p);
  EXPECT_EQ(f.transport->messages().last(), bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x22, 0x7F, 0xF7}));
  f.readOnInputThread(reply);
  EXPECT_EQ(p.calls.load(), 1);
}

}  // namespace
