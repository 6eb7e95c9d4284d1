// The display string tables of the dynamics times and ratios (DynamicsTextData.cpp): table 6 the
// gate hold (216 steps), table 7 the gate decay and compressor release (160 steps), each once per
// sampling rate (44.1, 48, 88.2 and 96 kHz, keyed 6441 ... 7960), and table 8 the compressor
// ratio (16 steps). Null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kDynamicsRates = 4;
// The rates in tenths of kHz, in the order of the rate tables.
constexpr int kDynamicsRateTenths[kDynamicsRates] = {441, 480, 882, 960};
constexpr int kNumHoldTexts = 216;
constexpr int kNumReleaseTexts = 160;
constexpr int kNumRatioTexts = 16;
extern const char* const kHoldTexts[kDynamicsRates][kNumHoldTexts + 1];
extern const char* const kReleaseTexts[kDynamicsRates][kNumReleaseTexts + 1];
extern const char* const kRatioTexts[kNumRatioTexts + 1];
