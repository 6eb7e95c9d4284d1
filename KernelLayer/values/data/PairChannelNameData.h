// The display string tables of console channel names by serial channel number 0 to 73, as the
// pairing dialog names the channels of a pair (PairChannelNameData.cpp): table 50 the plain naming,
// tables 51 to 53 the naming of a bank of 32 channels in pair mode. Null-ended.
#pragma once

constexpr int kPairChannelNameTableId = 50;
constexpr int kPairModeChannelNameTableIds[] = {51, 52, 53};
constexpr int kNumPairChannelNames = 74;
extern const char* const kPairChannelNames[kNumPairChannelNames + 1];
extern const char* const kPairModeChannelNames[kNumPairChannelNames + 1];
