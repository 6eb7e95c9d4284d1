// The ring buffer and the push thread of the raw transport.

#include "EventCollector.h"
#include "TransportLayer/CircularBuffer.h"
#include "TransportLayer/MIDIEventPushThread.h"
#include "TransportLayer/MIDITransport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CircularBuffer, WrapsAroundAndCountsBytes)
{
  CircularBuffer buffer(8);
  EXPECT_EQ(buffer.size(), 8);
  const unsigned char in[] = {1, 2, 3, 4, 5, 6};
  unsigned char out[8] = {};
  EXPECT_EQ(buffer.write(in, 6), 6);
  EXPECT_EQ(buffer.read(out, 4), 4);
  EXPECT_EQ(buffer.avail(), 2);
  EXPECT_EQ(buffer.space(), 6);
  EXPECT_EQ(buffer.write(in, 6), 6);  // wraps at the end of the array
  EXPECT_EQ(buffer.avail(), 8);
  EXPECT_EQ(buffer.write(in, 1), 0);  // full
  EXPECT_EQ(buffer.read(out, 8), 8);
  const unsigned char expected[] = {5, 6, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(std::memcmp(out, expected, 8), 0);
  EXPECT_EQ(buffer.avail(), 0);
}

TEST(CircularBuffer, MovesAtMostWhatFitsOrIsHeld)
{
  CircularBuffer buffer(4);
  const unsigned char in[] = {9, 8, 7, 6, 5};
  unsigned char out[5] = {};
  EXPECT_EQ(buffer.write(in, 5), 4);
  EXPECT_EQ(buffer.read(nullptr, 1), 1);  // discards
  EXPECT_EQ(buffer.read(out, 5), 3);
  EXPECT_EQ(out[0], 8);
  EXPECT_EQ(out[2], 6);
  EXPECT_EQ(buffer.read(out, 5), 0);
  EXPECT_EQ(buffer.write(nullptr, 3), 0);
  EXPECT_EQ(buffer.write(in, -1), 0);
}

TEST(CircularBuffer, EveryPlaceOfTheIndexesWrapsAlike)
{
  // Wherever the indexes stand, a buffer filled to the last byte gives back what went in, in order,
  // and is empty again after it.
  constexpr int kSize = 7;
  for (int start = 0; start < kSize; ++start) {
    for (int count = 1; count <= kSize; ++count) {
      CircularBuffer buffer(kSize);
      unsigned char skip[kSize] = {};
      ASSERT_EQ(buffer.write(skip, start), start);
      ASSERT_EQ(buffer.read(nullptr, start), start);
      ASSERT_EQ(buffer.avail(), 0);
      unsigned char in[kSize];
      for (int i = 0; i < kSize; ++i)
        in[i] = static_cast<unsigned char>(0x40 + i);
      EXPECT_EQ(buffer.write(in, count), count) << start << " " << count;
      EXPECT_EQ(buffer.space(), kSize - count);
      EXPECT_EQ(buffer.write(in, kSize), kSize - count) << "the rest fills it";
      EXPECT_EQ(buffer.space(), 0);
      unsigned char out[kSize] = {};
      EXPECT_EQ(buffer.read(out, kSize + 1), kSize);
      for (int i = 0; i < count; ++i)
        EXPECT_EQ(out[i], in[i]) << start << " " << count << " " << i;
      for (int i = count; i < kSize; ++i)
        EXPECT_EQ(out[i], in[i - count]) << start << " " << count << " " << i;
      EXPECT_EQ(buffer.avail(), 0);
      EXPECT_EQ(buffer.read(out, 1), 0) << "empty";
    }
  }
}

tagMPEVENT noteOn(quint8 key)
{
  tagMPEVENT event;
  std::memset(&event, 0, sizeof event);
  event.dwKind = 0x40;
  event.data.abData[0] = key;
  event.data.abData[1] = 0x64;
  return event;
}

TEST(PushThread, BufferHoldsFiveHundredTwelveEventsAndDropsTheNext)
{
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  TMIDIEventPushThread thread(&transport);
  EXPECT_EQ(TMIDIEventPushThread::kBufferBytes, 28672);
  for (int i = 0; i < 512; ++i) {
    tagMPEVENT event = noteOn(static_cast<quint8>(i & 0x7F));
    ASSERT_TRUE(thread.pushEvent(&event)) << i;
  }
  tagMPEVENT extra = noteOn(0x7F);
  EXPECT_FALSE(thread.pushEvent(&extra));
  EXPECT_EQ(thread.queuedBytes(), 28672);

  thread.start();
  const QList<SeenEvent> seen = reader.waitFor(512);
  ASSERT_EQ(seen.size(), 512);
  EXPECT_EQ(static_cast<quint8>(seen[511].data[0]), 511 & 0x7F);
  EXPECT_NE(seen[0].thread, QThread::currentThread());  // readers run on the push thread
  thread.requestTermination();
  thread.wait();
}

TEST(PushThread, EventQueuedBeforeTheThreadWaitsIsDelivered)
{
  // Nothing is pushed after the start: a wait without its own condition would sleep forever.
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  TMIDIEventPushThread thread(&transport);
  tagMPEVENT event = noteOn(0x3C);
  ASSERT_TRUE(thread.pushEvent(&event));
  thread.start();
  EXPECT_EQ(reader.waitFor(1).size(), 1);
  thread.requestTermination();
  EXPECT_TRUE(thread.wait(QDeadlineTimer(20000)));
}

TEST(PushThread, EveryEventOfABurstArrivesInOrder)
{
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  transport.startPusherThread();
  const int kEvents = 5000;  // far more than the buffer holds at once
  constexpr int kHeld = TMIDIEventPushThread::kBufferBytes / TMIDIEventPushThread::kEventBytes;
  for (int i = 0; i < kEvents; ++i) {
    // The producer waits for room so that nothing is dropped in this test: once the reader has
    // seen i - kHeld + 1 events, at most kHeld - 1 are still queued.
    if (i >= kHeld) {
      ASSERT_GE(reader.waitFor(i - kHeld + 1).size(), i - kHeld + 1) << i;
    }
    unsigned char message[] = {0x90, static_cast<unsigned char>(i & 0x7F), static_cast<unsigned char>((i >> 7) & 0x7F)};
    transport.read(3, message);
  }
  const QList<SeenEvent> seen = reader.waitFor(kEvents);
  transport.stopPusherThread();
  EXPECT_EQ(transport.refusals().count(NS_RawInput::kQueueFull), 0u);
  ASSERT_EQ(seen.size(), kEvents);
  for (int i = 0; i < kEvents; ++i) {
    ASSERT_EQ(static_cast<quint8>(seen[i].data[0]), i & 0x7F) << i;
    ASSERT_EQ(static_cast<quint8>(seen[i].data[1]), (i >> 7) & 0x7F) << i;
  }
}

TEST(PushThread, QueuedLongEventsAreFreedWhenTheThreadStops)
{
  // Run under the address sanitizer: the message bytes still queued must not leak.
  TMIDITransport transport(nullptr);
  auto* thread = new TMIDIEventPushThread(&transport);
  tagMPEVENT event;
  std::memset(&event, 0, sizeof event);
  event.dwKind = 0x10000;
  event.data.pData = new QByteArray("\xF0\x43\xF7", 3);
  event.dwLength = 2;
  ASSERT_TRUE(thread->pushEvent(&event));
  delete thread;
}

TEST(PushThread, StartTwiceKeepsTheFirstThread)
{
  TMIDITransport transport(nullptr);
  transport.startPusherThread();
  TMIDIEventPushThread* first = transport.pushThread();
  transport.startPusherThread();
  EXPECT_EQ(transport.pushThread(), first);
  transport.stopPusherThread();
  EXPECT_EQ(transport.pushThread(), nullptr);
}

}  // namespace

namespace {

// A reader that holds the push thread in its first call until the test opens the gate.
class GatedReader : public EventCollector {
public:
  int read(int length, void const* data) override
  {
    EventCollector::read(length, data);
    QMutexLocker locker(&m_gateMutex);
    while (!m_open)
      m_gate.wait(&m_gateMutex);
    return 0;
  }
  void open()
  {
    QMutexLocker locker(&m_gateMutex);
    m_open = true;
    m_gate.wakeAll();
  }

private:
  TMutex m_gateMutex;
  TWaitCondition m_gate;
  bool m_open = false;
};

TEST(PushThread, TransportDropsAndFreesWhatAFullBufferRefuses)
{
  GatedReader reader;
  const int before = TMIDITransport::messagesUnderWay();
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  transport.startPusherThread();
  const unsigned char message[] = {0xF0, 0x43, 0x10, 0xF7};
  transport.read(4, message);
  ASSERT_EQ(reader.waitFor(1).size(), 1);  // the thread now sits in the reader
  for (int i = 0; i < 600; ++i)
    transport.read(4, message);
  EXPECT_EQ(transport.pushThread()->queuedBytes(), TMIDIEventPushThread::kBufferBytes);
  EXPECT_EQ(transport.refusals().count(NS_RawInput::kQueueFull), 600u - 512u) << "each one that did not fit";
  EXPECT_EQ(TMIDITransport::messagesUnderWay(), before) << "and its bytes were freed";
  reader.open();
  EXPECT_EQ(reader.waitFor(513).size(), 513);
  transport.stopPusherThread();
  EXPECT_EQ(reader.lengths().size(), 513);
}

}  // namespace
