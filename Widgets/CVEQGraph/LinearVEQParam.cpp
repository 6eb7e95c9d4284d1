// The linear converter, in single precision.

#include "Widgets/CVEQGraph/LinearVEQParam.h"

// Maps by relative position in the two ranges, without clamping: with memory 0..100 and model
// -18..18, 75 gives 9 and 9 gives 75.
LinearVEQParam::LinearVEQParam(int memMinValue, int memMaxValue, float effMinValue, float effMaxValue)
    : VEQParam(memMinValue, memMaxValue, effMinValue, effMaxValue)
{
}

float LinearVEQParam::toEffect(int memValue)
{
  return effMin + (effMax - effMin) * float(memValue - memMin) / float(memMax - memMin);
}

int LinearVEQParam::toMem(float modelValue)
{
  const float position = (modelValue - effMin) / (effMax - effMin);
  return trunc(float(memMin) + float(memMax - memMin) * position);
}

int LinearVEQParam::getFlat()
{
  // An odd width rounds down: 0..127 gives 63.
  return trunc(float(memMin) + float(memMax - memMin) * 0.5f);
}
