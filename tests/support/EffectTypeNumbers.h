// Effect type numbers (the effect element's type word) that the tests load by name.
#pragma once

namespace FxType {
inline constexpr int kVintageEq = 84;
}  // namespace FxType
