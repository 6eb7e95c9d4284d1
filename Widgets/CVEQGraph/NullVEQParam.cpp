// The null converter.

#include "Widgets/CVEQGraph/NullVEQParam.h"

// Passes values through unscaled, ignoring the stored ranges.
NullVEQParam::NullVEQParam(int memMinValue, int memMaxValue, float effMinValue, float effMaxValue)
    : VEQParam(memMinValue, memMaxValue, effMinValue, effMaxValue)
{
}

float NullVEQParam::toEffect(int memValue)
{
  return float(memValue);
}

int NullVEQParam::toMem(float modelValue)
{
  // Fractions are dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
  return trunc(modelValue);
}
