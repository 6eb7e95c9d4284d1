// The display string tables of 0.1 dB gain steps (GainTextData.cpp): table 90 "0.0dB" to "18.0dB"
// (the compressor and expander output gain), table 91 "-18.0dB" to "18.0dB" (the companders' output
// gain and, as table 9, the EQ band gains). Null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumGainTexts = 181;
constexpr int kNumSignedGainTexts = 361;
extern const char* const (&kGainTexts)[kNumGainTexts + 1];
extern const char* const (&kSignedGainTexts)[kNumSignedGainTexts + 1];
