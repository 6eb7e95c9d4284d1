// The linear converter: the memory range maps linearly onto the model range.
#pragma once

#include "Widgets/CVEQGraph/VEQParam.h"

class LinearVEQParam final : public VEQParam {
public:
  LinearVEQParam(int memMin, int memMax, float effMin, float effMax);

  float toEffect(int memValue) override;
  int toMem(float modelValue) override;
  // The memory value of the middle of the range (0 dB for a gain).
  int getFlat();
};
