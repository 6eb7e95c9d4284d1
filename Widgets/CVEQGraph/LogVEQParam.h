// The logarithmic converter: equal memory steps are equal ratios of the model value.
#pragma once

#include "Widgets/CVEQGraph/VEQParam.h"

class LogVEQParam final : public VEQParam {
public:
  LogVEQParam(int memMin, int memMax, float effMin, float effMax);

  float toEffect(int memValue) override;
  int toMem(float modelValue) override;
};
