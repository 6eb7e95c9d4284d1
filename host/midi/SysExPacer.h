#pragma once
// Paces outgoing MIDI so that a DIN interface (31250 baud, 3125 bytes a second) is never handed
// more than its wire carries: long System Exclusive messages are split into pieces, and a piece is
// due only once the bytes before it have had their time on the wire. The clock is injected.

#include <QByteArray>
#include <QQueue>

#include <functional>

class SysExPacer {
public:
  using Clock = std::function<qint64()>;  // monotonic microseconds
  static constexpr int kDinBytesPerSecond = 3125;
  static constexpr int kDefaultPieceBytes = 256;

  static Clock steadyClock();

  explicit SysExPacer(Clock clock, int pieceBytes = kDefaultPieceBytes, int bytesPerSecond = kDinBytesPerSecond);

  void enqueue(const QByteArray& message);
  // Puts a piece that could not be handed on back in front; its wire time stays charged.
  void putBack(const QByteArray& piece);
  void clear();

  bool isEmpty() const { return m_pieces.isEmpty(); }
  qsizetype pendingBytes() const;

  // Microseconds until the next piece is due: 0 when it is due now, -1 when nothing waits.
  qint64 microsecondsUntilNext() const;
  // The next piece when it is due (charging the wire for its bytes), else an empty array.
  QByteArray takeDue();

  qint64 wireMicroseconds(qsizetype bytes) const;

private:
  Clock m_clock;
  int m_pieceBytes;
  int m_bytesPerSecond;
  QQueue<QByteArray> m_pieces;
  qint64 m_wireFreeAt = 0;
  bool m_wireUsed = false;
};
