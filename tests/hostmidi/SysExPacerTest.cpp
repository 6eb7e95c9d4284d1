// Pacing of outgoing MIDI for a DIN interface, on an injected clock.

#include "SysExPacer.h"

#include <gtest/gtest.h>

namespace {

struct FakeClock {
  qint64 now = 1000;
  SysExPacer::Clock clock()
  {
    return [this] { return now; };
  }
};

TEST(SysExPacer, SplitsLongMessagesAndSpacesThePiecesByWireTime)
{
  FakeClock t;
  SysExPacer pacer(t.clock(), 256);
  QByteArray message(1000, '\x11');
  message[0] = '\xF0';
  message[999] = '\xF7';
  pacer.enqueue(message);
  EXPECT_EQ(pacer.pendingBytes(), 1000);

  QByteArray sent;
  QByteArray piece = pacer.takeDue();
  ASSERT_EQ(piece.size(), 256);
  sent += piece;
  // 256 bytes at 3125 bytes a second hold the wire for 81.92 ms.
  EXPECT_EQ(pacer.microsecondsUntilNext(), 81920);
  t.now += 81919;
  EXPECT_TRUE(pacer.takeDue().isEmpty());
  EXPECT_EQ(pacer.microsecondsUntilNext(), 1);
  t.now += 1;
  piece = pacer.takeDue();
  EXPECT_EQ(piece.size(), 256);
  sent += piece;
  while (!pacer.isEmpty()) {
    t.now += pacer.microsecondsUntilNext();
    sent += pacer.takeDue();
  }
  EXPECT_EQ(sent, message);
  EXPECT_EQ(pacer.microsecondsUntilNext(), -1);
  // The last piece (232 bytes) went at 1000 + 3 * 81920 us.
  EXPECT_EQ(t.now, 1000 + 3 * 81920);
}

TEST(SysExPacer, NeverExceedsTheWireRate)
{
  FakeClock t;
  SysExPacer pacer(t.clock(), 100);
  for (int i = 0; i < 20; ++i)
    pacer.enqueue(QByteArray(150, '\x22'));
  const qint64 start = t.now;
  qint64 bytes = 0;
  // Poll in uneven steps, as a sender woken at odd times would.
  int step = 0;
  while (!pacer.isEmpty()) {
    const QByteArray piece = pacer.takeDue();
    if (!piece.isEmpty()) {
      // The bytes handed on before this piece have had their time on the wire.
      EXPECT_LE(bytes * 1000000, (t.now - start) * SysExPacer::kDinBytesPerSecond);
      bytes += piece.size();
    }
    t.now += 7000 + (step++ % 5) * 3100;
  }
  EXPECT_EQ(bytes, 3000);
}

TEST(SysExPacer, ShortMessagesStayWholeAndQueueBehindALongOne)
{
  FakeClock t;
  SysExPacer pacer(t.clock(), 4);
  pacer.enqueue(QByteArray("\xF0\x01\x02\x03\x04\xF7", 6));
  pacer.enqueue(QByteArray("\x90\x3C\x64", 3));
  EXPECT_EQ(pacer.takeDue(), QByteArray("\xF0\x01\x02\x03", 4));
  t.now += pacer.microsecondsUntilNext();
  EXPECT_EQ(pacer.takeDue(), QByteArray("\x04\xF7", 2));
  t.now += pacer.microsecondsUntilNext();
  EXPECT_EQ(pacer.takeDue(), QByteArray("\x90\x3C\x64", 3));
}

TEST(SysExPacer, APieceThatCouldNotGoIsRetriedFirst)
{
  FakeClock t;
  SysExPacer pacer(t.clock(), 2);
  pacer.enqueue(QByteArray("\xF0\x01\x02\xF7", 4));
  const QByteArray first = pacer.takeDue();
  pacer.putBack(first);
  EXPECT_GT(pacer.microsecondsUntilNext(), 0);  // its wire time stays charged
  t.now += pacer.microsecondsUntilNext();
  EXPECT_EQ(pacer.takeDue(), first);
  pacer.clear();
  EXPECT_TRUE(pacer.isEmpty());
}

TEST(SysExPacer, AnIdleWireLetsTheNextMessageGoAtOnce)
{
  FakeClock t;
  SysExPacer pacer(t.clock());
  pacer.enqueue(QByteArray("\x90\x3C\x64", 3));
  EXPECT_FALSE(pacer.takeDue().isEmpty());
  t.now += 10000000;
  pacer.enqueue(QByteArray("\x80\x3C\x00", 3));
  EXPECT_EQ(pacer.microsecondsUntilNext(), 0);
  EXPECT_FALSE(pacer.takeDue().isEmpty());
  EXPECT_EQ(pacer.wireMicroseconds(3), 960);
}

}  // namespace
