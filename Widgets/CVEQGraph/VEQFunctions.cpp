// Value conversions of the vintage equaliser's controls.

#include "Widgets/CVEQGraph/VEQFunctions.h"

#include "Widgets/CVEQGraph/VEQTruncate.h"
#include "Widgets/CVEQGraph/data/VEQModelData.h"

#include <cmath>

float float2lin(float x, float lo, float hi)
{
  return (hi - lo) * x + lo;
}

int float2int(float x, int n)
{
  const int i = veqTruncate(float(n) * x);
  return i > n - 1 ? n - 1 : i;
}

float float2expz(float x, float rangeDb)
{
  const float floor = std::pow(10.0f, -rangeDb / 20);
  return (std::pow(10.0f, rangeDb * (x - 1) / 20) - floor) / (1 - floor);
}

float ExpLinCoef(float x)
{
  float t = 16 * x;
  if (x < 0)
    t = 0;
  if (x > 1)
    t = 16;
  int i = veqTruncate(t);
  // A value that is not a number reads the first entry instead of outside the table.
  if (i < 0 || i > kVEQNumShifts - 1)
    i = 0;
  return ((t - float(i)) + 1) * shift[i];
}

int getFSid(float fs)
{
  if (fs < std::sqrt(44100.0 * 48000.0))
    return 0;
  if (fs < std::sqrt(44100.0 * 96000.0))
    return 1;
  if (fs < std::sqrt(88200.0 * 96000.0))
    return 2;
  return 3;
}
