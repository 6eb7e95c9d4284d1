/*
 * Turns a raw parameter value into display text by a switch on the format id, with small helpers
 * for tenths and signed percentages.
 */
#include "KernelLayer/values/DisplayFormats.h"

namespace NS_ValueTables {

namespace {

QString tenths(int value)
{
  return QString::number(value / 10.0, 'f', 1);
}

QString signedPercent(int value)
{
  // Only positive values need a sign added: 5 gives +5%, 0 gives 0%.
  return QString::asprintf("%s%d%%", value > 0 ? "+" : "", value);
}

}  // namespace

QString formatDisplayValue(int table, int value, double fs, unsigned long flags)
{
  switch (table) {
  case -10:
    return QString::asprintf("%d", value);
  case -9:
    return tenths(value);
  case -8:
  case -5:
    return signedPercent(value);
  case -7:  // samples to milliseconds
    // At 48 kHz, 480 samples give 10.0ms.
    return QString::asprintf("%0.1fms", double(value) / fs);
  case -6:
    return QString::asprintf("%0.1f", double(value) / (fs / 10.0));
  case -4:
    return QString::asprintf("%ddB", value);
  case -3:
    if (flags & 1)
      return value == 0 ? QStringLiteral("HARD") : QString::number(value);
    // The text is one above the value, 0 giving 1dB; the wider type keeps the addition from
    // overflowing.
    return QString::asprintf("%llddB", static_cast<long long>(value) + 1);
  case -2:
    return QString::asprintf("%dms", value);
  case -1:
    return tenths(value) + QStringLiteral("dB");
  default:
    return QString();
  }
}

}  // namespace NS_ValueTables
