// The frequency-table converter: the memory value is an index into the band frequency table.
#pragma once

#include "Widgets/CVEQGraph/VEQParam.h"

class FreqTblVEQParam final : public VEQParam {
public:
  FreqTblVEQParam(int memMin, int memMax, float effMin, float effMax);

  // The table entry of the index, the index kept to 0..136.
  float toEffect(int memValue) override;
  // The first index whose frequency is not below the value, 136 when there is none.
  int toMem(float modelValue) override;
};
