// The channel lists of the surround editor (SurroundChannelListData.cpp): string tables 130 to
// 133, one per combination of the pair modes of the two input blocks (130 none paired, 131 block 0,
// 132 block 1, 133 both). Entry = input channel 0 to 39, its text "CH" and the number the console
// shows for that channel: channel + 1, or in a paired block the even channels first and then the
// odd ones (channels 0, 2 .. 30 show 1 .. 16, channels 1, 3 .. 31 show 17 .. 32; channels 32 and up
// likewise from 33). Null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumSurroundChannelListEntries = 40;
extern const char* const kSurroundChannelList[kNumSurroundChannelListEntries + 1];
extern const char* const kSurroundChannelListBlock0Paired[kNumSurroundChannelListEntries + 1];
extern const char* const kSurroundChannelListBlock1Paired[kNumSurroundChannelListEntries + 1];
extern const char* const kSurroundChannelListBothPaired[kNumSurroundChannelListEntries + 1];
