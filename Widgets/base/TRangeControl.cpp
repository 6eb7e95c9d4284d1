/*
 * Keeps a value within inclusive limits and reports changes through virtual hooks. Values enter
 * through bound(), and the step methods first add in 64 bits and clamp, then go through
 * setValue(). The hooks run after the members they report are stored, so an override can read the
 * new state.
 */
#include "Widgets/base/TRangeControl.h"

#include <QtGlobal>
#include <algorithm>

TRangeControl::TRangeControl() : TRangeControl(0, 99, 1, 10, 0) {}

TRangeControl::TRangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value)
    : m_min(minValue), m_max(maxValue < minValue ? minValue : maxValue), m_line(lineStep), m_page(pageStep), m_value(0),
      m_prev(0)
{
  // Bounding needs the limits already stored; no hook runs here, since a virtual call could not
  // reach a derived class yet.
  m_value = bound(value);
  m_prev = m_value;
}

TRangeControl::~TRangeControl() = default;

void TRangeControl::setRange(int minValue, int maxValue)
{
  if (minValue > maxValue)
    maxValue = minValue;
  if (minValue == m_min && maxValue == m_max)
    return;
  m_min = minValue;
  m_max = maxValue;
  const int kept = bound(m_value);
  // During this hook value() is still the old one: going from 0..99 to 0..50 with value 80,
  // rangeChange() sees 80, then valueChange() sees 50 with prevValue() 80.
  rangeChange();
  if (kept != m_value) {
    m_prev = m_value;
    m_value = kept;
    valueChange();
  }
}

void TRangeControl::setMinValue(int minValue)
{
  // The other limit gives way: minimum 120 on 0..99 makes the range 120..120.
  setRange(minValue, m_max < minValue ? minValue : m_max);
}

void TRangeControl::setMaxValue(int maxValue)
{
  setRange(m_min > maxValue ? maxValue : m_min, maxValue);
}

void TRangeControl::setSteps(int lineStep, int pageStep)
{
  if (lineStep == m_line && pageStep == m_page)
    return;
  m_line = lineStep;
  m_page = pageStep;
  stepChange();
}

int TRangeControl::bound(int value) const
{
  return value < m_min ? m_min : (value > m_max ? m_max : value);
}

void TRangeControl::directSetValue(int value)
{
  // Overwritten even when the value stays the same, which lets setValue() detect a change by
  // comparing the two.
  m_prev = m_value;
  m_value = bound(value);
}

void TRangeControl::setValue(int value)
{
  directSetValue(value);
  if (m_prev != m_value)
    valueChange();
}

void TRangeControl::setValueWide(long long value)
{
  // Steps from a value near a limit stay inside the 32-bit range.
  setValue(int(std::clamp<long long>(value, m_min, m_max)));
}

void TRangeControl::addLine()
{
  setValueWide((long long)m_value + m_line);
}

void TRangeControl::subtractLine()
{
  setValueWide((long long)m_value - m_line);
}

void TRangeControl::addPage()
{
  setValueWide((long long)m_value + m_page);
}

void TRangeControl::subtractPage()
{
  setValueWide((long long)m_value - m_page);
}

int TRangeControl::positionFromValue(int value, int span) const
{
  if (span <= 0 || m_max <= m_min || value <= m_min)
    return 0;
  if (value >= m_max)
    return span;
  // range < 2^32 and span < 2^31: the doubled product needs 65 bits.
  const __int128 range = (long long)m_max - m_min;
  const __int128 offset = (long long)value - m_min;
  // Adding half the divisor rounds to nearest: on 0..99 with span 50, value 1 gives (100 + 99) /
  // 198 = 1.
  return int((2 * offset * span + range) / (2 * range));
}

int TRangeControl::valueFromPosition(int position, int span) const
{
  if (span <= 0 || position <= 0)
    return m_min;
  if (position >= span)
    return m_max;
  const __int128 range = (long long)m_max - m_min;
  // Halves round up: on 0..99 with span 50, position 25 is 49.5 and gives (4950 + 50) / 100 = 50.
  return int(m_min + (2 * range * position + span) / (2 * (__int128)span));
}
