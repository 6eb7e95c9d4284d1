/*
 * Converts between fader positions and parameter values through the converter pair of the
 * element's law, found by a table scan. The converters work on 256 steps, so a position is divided
 * by 4 on the way in and a step multiplied by 4 on the way back. Elements without a law, and zero,
 * return early and unclamped.
 */
#include "KernelLayer/values/FaderLaw.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/conversion/Converters.h"

namespace NS_ValueTables {

namespace {

constexpr long kTopPosition = 1023;
constexpr long kTopStep = 255;

long clampScale(long v)
{
  return v < 0 ? 0 : (v > kTopPosition ? kTopPosition : v);
}

}  // namespace

EFaderLaw faderLawOf(long element)
{
  for (const TFaderLawElementRow& row : kFaderLawElements) {
    if (long(row.element) == element)
      return row.law;
  }
  return EFaderLaw::kNone;
}

long FaderConvertLinearToNonLinear(short element, short /*param*/, long position)
{
  if (element == short(MemElem::kRemote) || position == 0)
    return position;
  const EFaderLaw law = faderLawOf(element);
  if (law == EFaderLaw::kNone)
    return position;
  // The laws are defined on 0 to 1023; a position outside is taken at the nearest end.
  position = clampScale(position);
  // Both ends map to themselves and skip the converter.
  if (position == 0 || position == kTopPosition)
    return position;
  qint32 value = 0;
  // Positions 512 to 515 all become step 128, so they share one value.
  const qint16 rc = law == EFaderLaw::kZeroDB ? mem_upConvertFader00dB(qint32(position / 4), &value)
                                              : mem_upConvertFader10dB(qint32(position / 4), &value);
  // When the converter fails, the clamped position is returned unconverted.
  if (rc != 0)
    return position;
  return clampScale(value);
}

long FaderConvertNonLinearToLinear(short element, short /*param*/, long value)
{
  if (element == short(MemElem::kRemote) || value == 0)
    return value;
  const EFaderLaw law = faderLawOf(element);
  if (law == EFaderLaw::kNone)
    return value;
  value = clampScale(value);
  if (value == 0)
    return 0;
  qint32 step = 0;
  const qint16 rc = law == EFaderLaw::kZeroDB ? mem_downConvertFader00dB(qint32(value), &step)
                                              : mem_downConvertFader10dB(qint32(value), &step);
  if (rc != 0)
    return value;
  if (step < 0)
    step = 0;
  // Step 255 times 4 would give 1020, so the top step is sent to 1023 to let the fader reach its
  // end.
  if (step >= kTopStep)
    return kTopPosition;
  return long(step) * 4;
}

}  // namespace NS_ValueTables
