// The frequency-table converter.

#include "Widgets/CVEQGraph/FreqTblVEQParam.h"

#include "Widgets/CVEQGraph/data/VEQParamData.h"

// Treats the memory value as a table index, so the ranges given to the base do not affect either
// conversion.
FreqTblVEQParam::FreqTblVEQParam(int memMinValue, int memMaxValue, float effMinValue, float effMaxValue)
    : VEQParam(memMinValue, memMaxValue, effMinValue, effMaxValue)
{
}

float FreqTblVEQParam::toEffect(int memValue)
{
  if (memValue < 0)
    memValue = 0;
  if (memValue > kVEQNumFreqs - 1)
    memValue = kVEQNumFreqs - 1;
  return float(eq_freq_tbl[memValue]);
}

int FreqTblVEQParam::toMem(float modelValue)
{
  // 950 Hz lies between entries 71 (944 Hz) and 72 (1000 Hz) and gives 72.
  for (int k = 0; k < kVEQNumFreqs - 1; ++k) {
    if (eq_freq_tbl[k] >= modelValue)
      return k;
  }
  return kVEQNumFreqs - 1;
}
