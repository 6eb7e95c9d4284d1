// The vintage equaliser's words as its tests address them: the parameter index of each effect
// word and the held value of 0 dB.
#pragma once

// Gains and levels are held -180..180 in 0.1 dB steps: 0 is 0 dB.
inline constexpr long kZeroDb = 0;

// Parameter index of kEffectParamN.
constexpr int effectParam(int n)
{
  return 15 + n;
}
