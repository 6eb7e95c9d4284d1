/*
 * Splits messages into pieces and hands each out only when the modelled wire is free. A caller
 * enqueues, waits as long as microsecondsUntilNext() says and calls takeDue(), which moves
 * m_wireFreeAt on. The class does no locking.
 */
#include "SysExPacer.h"

#include <QElapsedTimer>

#include <algorithm>

SysExPacer::Clock SysExPacer::steadyClock()
{
  return [] {
    static const QElapsedTimer start = [] {
      QElapsedTimer t;
      t.start();
      return t;
    }();
    return start.nsecsElapsed() / 1000;
  };
}

// The lower limits matter: a piece size of 0 would keep enqueue() looping forever, and a rate of 0
// would divide by zero.
SysExPacer::SysExPacer(Clock clock, int pieceBytes, int bytesPerSecond)
    : m_clock(clock ? std::move(clock) : steadyClock()), m_pieceBytes(std::max(pieceBytes, 1)),
      m_bytesPerSecond(std::max(bytesPerSecond, 1))
{
}

qint64 SysExPacer::wireMicroseconds(qsizetype bytes) const
{
  // Rounds up so that the wire is never thought free too early: at 3000 bytes a second, one byte
  // takes 334 microseconds, not 333.
  return (static_cast<qint64>(bytes) * 1000000 + m_bytesPerSecond - 1) / m_bytesPerSecond;
}

void SysExPacer::enqueue(const QByteArray& message)
{
  for (qsizetype at = 0; at < message.size(); at += m_pieceBytes)
    m_pieces.enqueue(message.mid(at, m_pieceBytes));
}

void SysExPacer::putBack(const QByteArray& piece)
{
  if (!piece.isEmpty())
    m_pieces.prepend(piece);
}

void SysExPacer::clear()
{
  m_pieces.clear();
}

qsizetype SysExPacer::pendingBytes() const
{
  qsizetype bytes = 0;
  for (const QByteArray& piece : m_pieces)
    bytes += piece.size();
  return bytes;
}

qint64 SysExPacer::microsecondsUntilNext() const
{
  if (m_pieces.isEmpty())
    return -1;
  if (!m_wireUsed)
    return 0;
  return std::max<qint64>(m_wireFreeAt - m_clock(), 0);
}

QByteArray SysExPacer::takeDue()
{
  if (m_pieces.isEmpty())
    return {};
  const qint64 now = m_clock();
  if (m_wireUsed && now < m_wireFreeAt)
    return {};
  QByteArray piece = m_pieces.dequeue();
  // Counted from now rather than from the old m_wireFreeAt, so idle time earns no burst.
  m_wireFreeAt = now + wireMicroseconds(piece.size());
  m_wireUsed = true;
  return piece;
}
