// The display string tables of the EQ band widths and frequencies (EqValueTextData.cpp): table 11
// the Q of a band (45 steps: 41 bell widths, then the low shelf, the high shelf, the low-pass and
// the high-pass filter), table 12 the band frequency (128 steps). Null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumEqQTexts = 45;
constexpr int kNumEqFrequencyTexts = 128;
extern const char* const kEqQTexts[kNumEqQTexts + 1];
extern const char* const kEqFrequencyTexts[kNumEqFrequencyTexts + 1];
