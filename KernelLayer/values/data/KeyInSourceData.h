// The display string tables of the gate's key-in sources (KeyInSourceData.cpp): tables 1000 to
// 1003 for the input channels 0-11, 12-23, 24-35 and 36-39, tables 1010 to 1013 the same while the
// channel's block is paired. Entry 0 the channel itself, entries 1 to 12 the key-in channels of the
// group of twelve, entries 13 to 20 the AUX key sources. Null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kKeyInSourceGroups = 4;
constexpr int kNumKeyInSources = 21;
extern const char* const kKeyInSources[kKeyInSourceGroups][kNumKeyInSources + 1];
extern const char* const kKeyInSourcesPaired[kKeyInSourceGroups][kNumKeyInSources + 1];
