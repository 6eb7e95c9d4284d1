// Names of the console's fader groups: input groups A to H, then output groups Q to T.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumFaderGroupNames = 12;

// Null-terminated lists, entry index = value.
extern const char* const kFaderGroupShortNames[kNumFaderGroupNames + 1];
extern const char* const kFaderGroupLongNames[kNumFaderGroupNames + 1];
