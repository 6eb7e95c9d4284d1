/*
 * Turns wheel movement into value steps, adding in 64 bits before clamping to int.
 */
#include "Widgets/base/WheelSteps.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int kWheelNotch = 120;
}

int wheelTurn(QPoint angleDelta)
{
  return angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
}

int steppedValue(int value, long long steps)
{
  return int(std::clamp<long long>((long long)value + steps, INT_MIN, INT_MAX));
}

int wheelNotchValue(int value, QPoint angleDelta)
{
  // Division truncates towards zero: -180 moves one step down, 100 moves none.
  return steppedValue(value, wheelTurn(angleDelta) / kWheelNotch);
}
