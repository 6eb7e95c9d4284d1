// The converter base and its factory.

#include "Widgets/CVEQGraph/VEQParam.h"

#include "Widgets/CVEQGraph/FreqTblVEQParam.h"
#include "Widgets/CVEQGraph/LinearVEQParam.h"
#include "Widgets/CVEQGraph/LogVEQParam.h"
#include "Widgets/CVEQGraph/NullVEQParam.h"
#include "Widgets/CVEQGraph/VEQTruncate.h"

// Holds the two ranges for the derived converters, while the factory picks the class from the
// kind, so callers work through the base pointer alone.
VEQParam::VEQParam(int memMinValue, int memMaxValue, float effMinValue, float effMaxValue)
    : memMin(memMinValue), memMax(memMaxValue), effMin(effMinValue), effMax(effMaxValue)
{
}

// Virtual, so the owner can delete a converter through the base pointer.
VEQParam::~VEQParam() = default;

VEQParam* VEQParam::createParam(int kind, int memMin, int memMax, float effMin, float effMax)
{
  // A range without width has no conversion (both directions would divide by zero).
  const bool scaled = kind == 0 || kind == 1;
  // Kinds 2 and 3 convert without dividing by a range width, so they accept equal ends.
  if (scaled && (memMin == memMax || effMin == effMax))
    return nullptr;
  switch (kind) {
  case 0:
    return new LinearVEQParam(memMin, memMax, effMin, effMax);
  case 1:
    return new LogVEQParam(memMin, memMax, effMin, effMax);
  case 2:
    return new NullVEQParam(memMin, memMax, effMin, effMax);
  case 3:
    return new FreqTblVEQParam(memMin, memMax, effMin, effMax);
  default:
    return nullptr;
  }
}

int VEQParam::trunc(float v)
{
  // Limits are applied before the cast, as casting a float outside the range of int is undefined.
  return veqTruncate(v);
}
