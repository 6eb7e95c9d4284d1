// The device's effect units by name: every count of units, every last unit and every loop over the
// units reads from here.
#pragma once
#include "memAPI2/NumberListChecks.h"

// X(number, name) for every effect unit, in unit order without gaps.
// clang-format off
#define TOVRA_EFFECT_UNITS(X) \
    X(0, kUnit1) \
    X(1, kUnit2) \
    X(2, kUnit3) \
    X(3, kUnit4)
// clang-format on

namespace EffectUnit {
enum : int {
#define TOVRA_EFFECT_UNIT_NUMBER(number, name) name = number,
  TOVRA_EFFECT_UNITS(TOVRA_EFFECT_UNIT_NUMBER)
#undef TOVRA_EFFECT_UNIT_NUMBER
      kCount
};
inline constexpr int kLast = kCount - 1;

namespace detail {
#define TOVRA_EFFECT_UNIT_LISTED(number, name) number,
inline constexpr int kListedNumbers[] = {TOVRA_EFFECT_UNITS(TOVRA_EFFECT_UNIT_LISTED)};
#undef TOVRA_EFFECT_UNIT_LISTED
}  // namespace detail
static_assert(NumberLists::fromZeroWithoutGaps(detail::kListedNumbers, int(kCount)),
              "the effect unit list runs from 0 to the last unit without gaps");
}  // namespace EffectUnit
