// The null converter: the model value is the memory value itself.
#pragma once

#include "Widgets/CVEQGraph/VEQParam.h"

class NullVEQParam final : public VEQParam {
public:
  NullVEQParam(int memMin, int memMax, float effMin, float effMax);

  float toEffect(int memValue) override;
  int toMem(float modelValue) override;
};
