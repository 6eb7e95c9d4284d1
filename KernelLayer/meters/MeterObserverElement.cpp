/*
 * Gathers the replies for one meter channel into a single value per hand-over. m_pending tells
 * whether a value has arrived since the last hand-over, m_changed whether the next one has
 * anything to pass on. Replies and hand-overs run on different threads, so the fields that change
 * are used under m_lock.
 */
#include "KernelLayer/meters/MeterObserverElement.h"

#include "KernelLayer/support/Utilities.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

namespace {

constexpr quint8 kInvertedRestHigh = 0x3F;
constexpr quint8 kInvertedRestLow = 0x7F;

// The high byte decides and the low byte only breaks a tie: 01 00 ranks above 00 7F.
int compare(const quint8* a, const quint8* b)
{
  if (a[0] != b[0])
    return a[0] < b[0] ? -1 : 1;
  if (a[1] != b[1])
    return a[1] < b[1] ? -1 : 1;
  return 0;
}

}  // namespace

CMeterObserverElement::CMeterObserverElement(bool inverted) : TObserverProxy(false), m_inverted(inverted)
{
  resetLocked();
}

CMeterObserverElement::~CMeterObserverElement() = default;

// Outside the constructor the caller holds m_lock. Peak hold, position and m_pending stay as they
// are.
void CMeterObserverElement::resetLocked()
{
  m_value[0] = m_inverted ? kInvertedRestHigh : 0;
  m_value[1] = m_inverted ? kInvertedRestLow : 0;
  m_peak[0] = 0;
  m_peak[1] = 0;
  m_changed = true;
}

void CMeterObserverElement::activate(const unsigned char* data)
{
  if (!SYS_ASSERT(data, "param != NULL"))
    return;
  QMutexLocker lock(&m_lock);
  const int order = compare(data, m_value);
  // The first value after a hand-over is taken as it is, later ones only if more extreme: levels
  // 10, 30, 20 leave 30, or 10 on an inverted meter.
  if (!m_pending || (m_inverted ? order < 0 : order > 0)) {
    m_value[0] = data[0];
    m_value[1] = data[1];
    m_changed = true;
  }
  if (m_peakHold && compare(data, m_peak) > 0) {
    m_peak[0] = data[0];
    m_peak[1] = data[1];
    m_changed = true;
  }
  m_pending = true;
}

void CMeterObserverElement::markChanged()
{
  QMutexLocker lock(&m_lock);
  m_changed = true;
}

bool CMeterObserverElement::changed() const
{
  QMutexLocker lock(&m_lock);
  return m_changed;
}

bool CMeterObserverElement::pending() const
{
  QMutexLocker lock(&m_lock);
  return m_pending;
}

int CMeterObserverElement::peakHold() const
{
  QMutexLocker lock(&m_lock);
  return m_peakHold;
}

void CMeterObserverElement::value(quint8 out[4]) const
{
  QMutexLocker lock(&m_lock);
  out[0] = m_value[0];
  out[1] = m_value[1];
  out[2] = m_peak[0];
  out[3] = m_peak[1];
}

void CMeterObserverElement::peakHoldChange(int value)
{
  QMutexLocker lock(&m_lock);
  m_peakHold = value;
  if (!value) {
    m_peak[0] = 0;
    m_peak[1] = 0;
  }
  m_changed = true;
}

void CMeterObserverElement::positionChange(int value)
{
  QMutexLocker lock(&m_lock);
  // The relay announces both meter points when either changes, so an equal position must not wipe
  // the level.
  if (value == m_position)
    return;
  m_position = value;
  resetLocked();
}

void CMeterObserverElement::resetMeter()
{
  QMutexLocker lock(&m_lock);
  resetLocked();
}

void CMeterObserverElement::updateMeter()
{
  SYS_ASSERT(mainThreadRunning(), "mainThreadRunning()");
  quint8 out[4];
  {
    // The lock ends with this block, before the signal, so the widgets' work does not hold up the
    // reading thread.
    QMutexLocker lock(&m_lock);
    if (!m_changed)
      return;
    out[0] = m_value[0];
    out[1] = m_value[1];
    out[2] = m_peak[0];
    out[3] = m_peak[1];
    m_value[0] = m_inverted ? kInvertedRestHigh : 0;
    m_value[1] = m_inverted ? kInvertedRestLow : 0;
    m_changed = false;
    m_pending = false;
  }
  emit trigger(out, 0, 0);
}
