// The display string table of console channel names (table id 37), one name per console channel
// 0 to 57 in the naming of the channel selector (ChannelNameTableData.cpp), null-ended.
#pragma once

constexpr int kChannelNameTableId = 37;
constexpr int kNumChannelNames = 58;
extern const char* const kChannelNames[kNumChannelNames + 1];
