/*
 * Models the cable with two stages: messages wait in the pacer, and one at a time moves to
 * m_onWire with an arrival time worked out from its length. Both polling methods call startNext
 * first, so the wire advances only when it is polled.
 */
#include "SimulatorWire.h"

#include <algorithm>
#include <limits>

SimulatorWire::SimulatorWire(SysExPacer::Clock clock, int bytesPerSecond)
    : m_clock(clock ? std::move(clock) : SysExPacer::steadyClock()),
      m_pacer(m_clock, std::numeric_limits<int>::max(), bytesPerSecond)
{
}

void SimulatorWire::enqueue(const QByteArray& message)
{
  if (!message.isEmpty())
    m_pacer.enqueue(message);
}

void SimulatorWire::clear()
{
  m_pacer.clear();
  m_onWire.clear();
}

bool SimulatorWire::isEmpty() const
{
  return m_onWire.isEmpty() && m_pacer.isEmpty();
}

void SimulatorWire::startNext()
{
  if (!m_onWire.isEmpty())
    return;
  m_onWire = m_pacer.takeDue();
  if (!m_onWire.isEmpty())
    m_arrivesAt = m_clock() + m_pacer.wireMicroseconds(m_onWire.size());
}

qint64 SimulatorWire::microsecondsUntilNext()
{
  startNext();
  if (!m_onWire.isEmpty())
    return std::max<qint64>(m_arrivesAt - m_clock(), 0);
  return m_pacer.microsecondsUntilNext();
}

QByteArray SimulatorWire::takeArrived()
{
  startNext();
  if (m_onWire.isEmpty() || m_clock() < m_arrivesAt)
    return {};
  QByteArray arrived;
  arrived.swap(m_onWire);
  // The following message goes on the wire at once, its time counted from this pickup.
  startNext();
  return arrived;
}
