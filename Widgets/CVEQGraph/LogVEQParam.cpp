// The logarithmic converter: single precision around a double logarithm and exponential.

#include "Widgets/CVEQGraph/LogVEQParam.h"

#include <cmath>

// Interpolates the logarithm of the model value, so effMax / effMin must be positive. Values
// outside the ranges extrapolate.
LogVEQParam::LogVEQParam(int memMinValue, int memMaxValue, float effMinValue, float effMaxValue)
    : VEQParam(memMinValue, memMaxValue, effMinValue, effMaxValue)
{
}

float LogVEQParam::toEffect(int memValue)
{
  // With memory 0..100 and model 0.5..16, 50 gives 0.5 * sqrt(32), about 2.83.
  const double exponent = std::log(double(effMax / effMin)) * float(memValue - memMin) / float(memMax - memMin);
  return effMin * float(std::exp(exponent));
}

int LogVEQParam::toMem(float modelValue)
{
  const float position = float(std::log(double(modelValue / effMin)) / std::log(double(effMax / effMin)));
  return trunc(float(memMin) + float(memMax - memMin) * position);
}
