#include "SimulatorCable.h"

#include <algorithm>

namespace {

constexpr qint64 kMicroseconds = 1000;
// A message held for a reorder with nothing behind it goes on after this time.
constexpr qint64 kReorderHoldUs = 100 * kMicroseconds;

}  // namespace

SimulatorCable::SimulatorCable(const SimulatorCableFaults& faults, int direction, SysExPacer::Clock clock)
    : m_faults(faults), m_clock(clock ? std::move(clock) : SysExPacer::steadyClock()),
      m_random(faults.seed * 2u + quint32(direction & 1))
{
}

double SimulatorCable::roll()
{
  // 24 bits of the generator: the same numbers on every platform.
  return double(m_random() >> 8) / double(1u << 24);
}

void SimulatorCable::put(qint64 due, const QByteArray& bytes)
{
  // Nothing overtakes a message on the cable, a late one holds up those behind it.
  due = std::max(due, m_lastDue);
  m_lastDue = due;
  m_queue.append({due, bytes});
}

void SimulatorCable::releaseHeld(qint64 now)
{
  if (m_holding && now >= m_held.due) {
    m_holding = false;
    put(now, m_held.bytes);
  }
}

void SimulatorCable::enqueue(const QByteArray& message)
{
  if (message.isEmpty())
    return;
  const qint64 now = m_clock();
  ++m_counts.carried;
  // Every message takes all its rolls, whichever faults strike it.
  const double silence = roll();
  const double drop = roll();
  const double cut = roll();
  const double corrupt = roll();
  const double duplicate = roll();
  const double delay = roll();
  const double reorder = roll();
  const quint32 where = m_random();
  const quint32 bit = m_random();

  if (now < m_silentUntil) {
    ++m_counts.silenced;
    return;
  }
  if (silence < m_faults.silence) {
    m_silentUntil = now + qint64(m_faults.silenceMs) * kMicroseconds;
    ++m_counts.silenced;
    return;
  }
  if (drop < m_faults.drop) {
    ++m_counts.dropped;
    return;
  }
  QByteArray bytes = message;
  if (cut < m_faults.cut && bytes.size() > 1) {
    // At least the first byte stays; the last one (the end byte) is always lost.
    bytes.truncate(1 + qsizetype(where % quint32(bytes.size() - 1)));
    ++m_counts.cut;
  }
  if (corrupt < m_faults.corrupt) {
    const qsizetype at = qsizetype((bit >> 3) % quint32(bytes.size()));
    bytes[at] = char(quint8(bytes.at(at)) ^ quint8(1u << (bit % 8)));
    ++m_counts.corrupted;
  }
  qint64 due = now;
  if (delay < m_faults.delay) {
    due = now + qint64(m_faults.delayMs) * kMicroseconds;
    ++m_counts.delayed;
  }
  const int copies = duplicate < m_faults.duplicate ? 2 : 1;
  if (copies == 2)
    ++m_counts.duplicated;
  if (reorder < m_faults.reorder && !m_holding) {
    // Held until the next message has gone ahead of it.
    ++m_counts.reordered;
    m_holding = true;
    m_held = {std::max(due, now + kReorderHoldUs), bytes};
    for (int c = 1; c < copies; ++c)
      put(due, bytes);
    return;
  }
  for (int c = 0; c < copies; ++c)
    put(due, bytes);
  if (m_holding) {
    m_holding = false;
    put(due, m_held.bytes);
  }
}

void SimulatorCable::clear()
{
  m_queue.clear();
  m_holding = false;
  m_lastDue = 0;
}

qint64 SimulatorCable::microsecondsUntilNext()
{
  const qint64 now = m_clock();
  releaseHeld(now);
  qint64 next = -1;
  if (!m_queue.isEmpty())
    next = std::max<qint64>(m_queue.first().due - now, 0);
  if (m_holding) {
    const qint64 held = std::max<qint64>(m_held.due - now, 0);
    next = next < 0 ? held : std::min(next, held);
  }
  return next;
}

QByteArray SimulatorCable::takeDue()
{
  const qint64 now = m_clock();
  releaseHeld(now);
  if (m_queue.isEmpty() || m_queue.first().due > now)
    return {};
  return m_queue.takeFirst().bytes;
}
