// The display string table of console channel names (kChannelNameTableId), one name per console channel
// 0 to 57 in the naming of the channel selector (ChannelNameTableData.cpp), null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"
#include "memAPI2/ConsoleChannelNumbers.h"

constexpr int kNumChannelNames = ConsoleChannel::kLastSelectable + 1;
extern const char* const kChannelNames[kNumChannelNames + 1];
