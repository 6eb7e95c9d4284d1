// The raw transport's byte-stream parser, fed buffer by buffer, checked by what reaches a reader.

#include "EventCollector.h"
#include "TransportLayer/MIDIEventPushThread.h"
#include "TransportLayer/MIDITransport.h"
#include "support/ByteList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Feeds byte streams to TMIDITransport::read and compares what an EventCollector receives through
// the push thread. The table-driven test runs the streams of kStreams, closing each with a
// sentinel message whose arrival shows that the earlier events are through. The tests after it
// cover ownership of unfinished messages, reading without a push thread or after terminate, the
// size limit, reader registration and the reference count. A reader has to be registered and the
// push thread started before read if events are to arrive.
struct Expected {
  quint32 kind;
  quint32 channel;
  QByteArray data;
};

// Each buffer is passed to its own read call, so where a stream is split is part of the case. An
// empty event list means that nothing but the sentinel may arrive.
struct StreamCase {
  const char* name;
  std::vector<QByteArray> buffers;
  std::vector<Expected> events;
};

// Short events are compared over four data bytes, so the two unused ones must be zero; a
// one-data-byte message such as C5 09 is expected as 09 00 00 00.
QByteArray shortData(int first, int second)
{
  return bytes({first, second, 0, 0});
}

// A note-off on channel 15 that ends every stream, so that a test can wait for it and know that
// everything before it has been delivered.
const QByteArray kSentinel = bytes({0x8F, 0x01, 0x02});
// Status 0x8F splits into the high nibble 8, reported as kind 0x20, and the low nibble 15, the
// channel.
const Expected kSentinelEvent{0x20, 15, shortData(0x01, 0x02)};

// Long events leave out the byte that starts them but keep the closing F7: F0 43 10 F7 arrives as
// 43 10 F7 with kind 0x10000, and the same body started by F7 has kind 0x20000. When a status byte
// at a buffer start cuts a message short, an F7 is added, so F0 43 followed by a buffer starting
// with 90 gives 43 F7. Short messages don't carry over: a note-on cut by the end of its buffer is
// lost.
const std::vector<StreamCase> kStreams = {
    {"note on", {bytes({0x90, 0x3C, 0x64})}, {{0x40, 0, shortData(0x3C, 0x64)}}},
    {"every channel kind",
     {bytes({0x81, 1, 2, 0x92, 3, 4, 0xA3, 5, 6, 0xB4, 7, 8, 0xC5, 9, 0xD6, 10, 0xE7, 11, 12})},
     {{0x20, 1, shortData(1, 2)},
      {0x40, 2, shortData(3, 4)},
      {0x80, 3, shortData(5, 6)},
      {0x100, 4, shortData(7, 8)},
      {0x200, 5, shortData(9, 0)},
      {0x400, 6, shortData(10, 0)},
      {0x800, 7, shortData(11, 12)}}},
    {"message cut by the end of the buffer", {bytes({0x90, 0x3C})}, {}},
    {"data bytes without status", {bytes({0x3C, 0x64})}, {}},
    {"no running status", {bytes({0x90, 0x3C, 0x64, 0x3D, 0x65})}, {{0x40, 0, shortData(0x3C, 0x64)}}},
    {"system common and realtime bytes are skipped",
     {bytes({0xF8, 0xF2, 0x10, 0x20, 0xFE, 0xB0, 0x07, 0x7F})},
     {{0x100, 0, shortData(0x07, 0x7F)}}},
    {"status byte inside a channel message",
     {bytes({0x90, 0x3C, 0xB1, 0x07, 0x40})},
     {{0x100, 1, shortData(0x07, 0x40)}}},
    {"system exclusive", {bytes({0xF0, 0x43, 0x10, 0xF7})}, {{0x10000, 0, bytes({0x43, 0x10, 0xF7})}}},
    {"system exclusive split over two buffers",
     {bytes({0xF0, 0x43}), bytes({0x10, 0xF7})},
     {{0x10000, 0, bytes({0x43, 0x10, 0xF7})}}},
    {"system exclusive in single-byte buffers",
     {bytes({0xF0}), bytes({0x43}), bytes({0x10}), bytes({0xF7})},
     {{0x10000, 0, bytes({0x43, 0x10, 0xF7})}}},
    {"system exclusive running over three buffers",
     {bytes({0xF0, 0x43, 0x10}), bytes({0x3E, 0x7F, 0x01}), bytes({0x02, 0xF7})},
     {{0x10000, 0, bytes({0x43, 0x10, 0x3E, 0x7F, 0x01, 0x02, 0xF7})}}},
    {"status byte at a buffer start ends the message under way",
     {bytes({0xF0, 0x43}), bytes({0x90, 0x3C, 0x64})},
     {{0x10000, 0, bytes({0x43, 0xF7})}, {0x40, 0, shortData(0x3C, 0x64)}}},
    {"realtime byte at a buffer start ends the message under way",
     {bytes({0xF0, 0x43}), bytes({0xF8, 0x10, 0xF7})},
     // The lone F7 left behind starts a message of its own, which the next status byte ends.
     {{0x10000, 0, bytes({0x43, 0xF7})}, {0x20000, 0, bytes({0xF7})}}},
    {"status bytes inside one buffer stay in the message",
     {bytes({0xF0, 0x43, 0x90, 0x3C, 0x64}), bytes({0xF7})},
     {{0x10000, 0, bytes({0x43, 0x90, 0x3C, 0x64, 0xF7})}}},
    {"bytes after the end are parsed again",
     {bytes({0xF0, 0x43, 0xF7, 0x90, 0x3C, 0x64})},
     {{0x10000, 0, bytes({0x43, 0xF7})}, {0x40, 0, shortData(0x3C, 0x64)}}},
    {"two messages in one buffer stay two",
     {bytes({0xF0, 0x41, 0xF7, 0xF0, 0x42, 0xF7})},
     {{0x10000, 0, bytes({0x41, 0xF7})}, {0x10000, 0, bytes({0x42, 0xF7})}}},
    {"a message that starts with F7", {bytes({0xF7, 0x43, 0x10, 0xF7})}, {{0x20000, 0, bytes({0x43, 0x10, 0xF7})}}},
    {"an empty message", {bytes({0xF0, 0xF7})}, {{0x10000, 0, bytes({0xF7})}}},
};

class RawParserTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(RawParserTest, DeliversTheEventsOfTheStream)
{
  const StreamCase& c = GetParam();
  // Declared before the transport, so it is destroyed after it and the registered pointer stays
  // valid throughout.
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  transport.startPusherThread();
  for (const QByteArray& buffer : c.buffers)
    EXPECT_EQ(transport.read(static_cast<int>(buffer.size()), buffer.constData()), 0);
  // The sentinel gets a read call of its own, because a status byte ends an open long message at a
  // buffer start but is stored as data further inside a buffer.
  transport.read(static_cast<int>(kSentinel.size()), kSentinel.constData());

  std::vector<Expected> expected = c.events;
  expected.push_back(kSentinelEvent);
  // The wait comes before the stop, so the comparison doesn't depend on what becomes of events
  // still queued when the thread ends.
  const QList<SeenEvent> seen = reader.waitFor(static_cast<int>(expected.size()));
  transport.stopPusherThread();

  // Reading seen[i] below relies on this size, hence the fatal check.
  ASSERT_EQ(seen.size(), static_cast<qsizetype>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].kind, expected[i].kind);
    EXPECT_EQ(seen[i].channel, expected[i].channel);
    EXPECT_EQ(seen[i].data.toHex(' '), expected[i].data.toHex(' '));
    // The mask covers bits 16 to 21, so 0x10000 and 0x20000 count as long while 0x40 gives zero.
    // Long events report their byte count, 3 for 43 10 F7, and short ones report 0.
    const bool isLong = expected[i].kind & 0x3F0000;
    EXPECT_EQ(seen[i].length, isLong ? static_cast<quint32>(expected[i].data.size()) : 0u);
  }
  for (int length : reader.lengths())
    EXPECT_EQ(length, 0);  // readers are handed one event record
}

INSTANTIATE_TEST_SUITE_P(Streams, RawParserTest, ::testing::ValuesIn(kStreams),
                         [](const ::testing::TestParamInfo<StreamCase>& info) {
                           std::string name;
                           // GoogleTest names may hold only letters, digits and underscores, so
                           // "note on" becomes "note_on". Case names must still differ after this
                           // replacement. The cast keeps a negative char from reaching isalnum,
                           // where it would be undefined.
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(RawTransport, UnfinishedMessageIsFreedWithTheTransport)
{
  // The counter is static and shared between transports, so the test compares against its starting
  // value instead of zero.
  const int before = TMIDITransport::messagesUnderWay();
  {
    // The inner block ends the transport's life before the last check.
    TMIDITransport transport(nullptr);
    transport.startPusherThread();
    const QByteArray start = bytes({0xF0, 0x43, 0x10});
    transport.read(static_cast<int>(start.size()), start.constData());
    EXPECT_EQ(TMIDITransport::messagesUnderWay(), before + 1) << "the message waits for its end";
  }
  EXPECT_EQ(TMIDITransport::messagesUnderWay(), before) << "the transport's end frees its array";
}

TEST(RawTransport, WithoutPushThreadEventsAreDroppedAndFreed)
{
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  // One long and one short message, so both kinds of event meet the missing thread.
  const QByteArray message = bytes({0xF0, 0x43, 0x10, 0xF7, 0x90, 0x3C, 0x64});
  transport.read(static_cast<int>(message.size()), message.constData());
  EXPECT_TRUE(reader.lengths().isEmpty());
}

TEST(RawTransport, TerminatedTransportReadsNothing)
{
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  transport.startPusherThread();
  transport.terminate();
  transport.read(static_cast<int>(kSentinel.size()), kSentinel.constData());
  // Has to be asked before stopPusherThread, after which pushThread() returns null.
  EXPECT_EQ(transport.pushThread()->queuedBytes(), 0);
  transport.stopPusherThread();
  EXPECT_TRUE(reader.lengths().isEmpty());
}

TEST(RawTransport, OverlongMessageIsDropped)
{
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  transport.startPusherThread();
  // The filler 0x11 is below 0x80, so no buffer starts with a status byte that would end the
  // message early.
  QByteArray body(64 * 1024, 0x11);
  const QByteArray start = bytes({0xF0});
  transport.read(1, start.constData());
  // Because of the <=, the loop stops only once the bytes sent exceed the limit.
  for (int sent = 0; sent <= TMIDITransport::kMaxSysExBytes; sent += static_cast<int>(body.size()))
    transport.read(static_cast<int>(body.size()), body.constData());
  // This F7 must still count as the end of the dropped message. Taken as a new start, it would
  // give a 0x20000 event ahead of the sentinel, and the kind check below would fail.
  const QByteArray end = bytes({0x01, 0xF7});
  transport.read(static_cast<int>(end.size()), end.constData());
  transport.read(static_cast<int>(kSentinel.size()), kSentinel.constData());
  const QList<SeenEvent> seen = reader.waitFor(1);
  transport.stopPusherThread();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].kind, kSentinelEvent.kind);
}

TEST(RawTransport, ReadersAreRegisteredOnceAndCalledInOrder)
{
  EventCollector first, second;
  TMIDITransport transport(nullptr);
  EXPECT_EQ(transport.registerMIDIobserver(&first), 0);
  EXPECT_EQ(transport.registerMIDIobserver(&second), 1);
  // Registering a known reader again returns its existing index instead of adding a second entry.
  EXPECT_EQ(transport.registerMIDIobserver(&first), 0);
  transport.startPusherThread();
  transport.read(static_cast<int>(kSentinel.size()), kSentinel.constData());
  // Readers are called in registration order, so once the second has the event, the first has had
  // it too. The final count of 1 shows that the repeated registration caused no double call.
  EXPECT_EQ(second.waitFor(1).size(), 1);
  transport.stopPusherThread();
  EXPECT_EQ(first.lengths().size(), 1);
}

TEST(RawTransport, ReferenceCount)
{
  // Created on the heap with a count of 1, because the Release that reaches zero deletes the
  // object itself.
  auto* transport = new TMIDITransport(nullptr);
  EXPECT_EQ(transport->AddRef(), 2u);
  EXPECT_EQ(transport->Release(), 1u);
  EXPECT_EQ(transport->Release(), 0u);  // deleted; the sanitizer checks it is freed
}

}  // namespace
