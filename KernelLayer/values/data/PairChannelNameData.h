// The display string tables of console channel names by console channel (PairChannelNameData.cpp),
// one table per pair state of the two input blocks: table 50 neither block paired, 51 the first
// block (channels 0 to 31) paired, 52 the second (32 to 39), 53 both. The channel popup of the
// selected-channel window takes 50 + first + 2 x second pair mode; the pairing dialog names a
// channel with 51 + channel / 32 under its block's pair mode. Null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"
#include "memAPI2/ConsoleChannelNumbers.h"

constexpr int kPairChannelNameTableCount = 4;
constexpr int kNumPairChannelNames = ConsoleChannel::kLastSelectable + 1;
// Table 50 + i, i = first block paired + 2 x second block paired.
extern const char* const kPairChannelNames[kPairChannelNameTableCount][kNumPairChannelNames + 1];
