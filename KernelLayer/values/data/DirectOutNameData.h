// The display string table of the direct-out destinations (table id 24): the output each input
// channel's direct out can use, entry index = direct-out value, null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumDirectOutNames = 111;
extern const char* const kDirectOutNames[kNumDirectOutNames + 1];
