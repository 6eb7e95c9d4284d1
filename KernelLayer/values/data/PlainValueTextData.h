// The texts of display table 0: a value as its plain decimal number (the mix balance knob's table),
// 0 to 255, ended by a null entry.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumPlainValueTexts = 256;
extern const char* const kPlainValueTexts[kNumPlainValueTexts + 1];
