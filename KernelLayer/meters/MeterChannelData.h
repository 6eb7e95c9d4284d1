// The meter channels of the device: which meter elements there are, how their parameter indices
// and channels number the 392 meter channels, and the reply groups with their layout.
#pragma once

namespace NS_MeterChannels {

constexpr int kNumMeterAllTotal = 392;
constexpr int kNumMeterGroups = 7;

// One meter element: indices and channels per index (0: the channel alone counts), the first
// meter channel, the reply group (-1: the default group key) and how many channels one channel
// argument may reach (the span to the next element's channels).
struct TMeterElementRow {
  int element;
  int indices;
  int channelsPerIndex;
  int base;
  int group;
  int channelSpan;
};

// clang-format off
constexpr TMeterElementRow kMeterElements[] = {
    {367, 6, 40, 0, 0, 40},    // kMeterInputRaw
    {370, 4, 8, 240, 1, 8},    // kMeterBusRaw
    {373, 4, 8, 272, 2, 8},    // kMeterAUXRaw
    {376, 4, 0, 304, 3, 8},    // kMeterMatrixRaw
    {379, 4, 2, 304, 4, 2},    // kMeterStereoRaw
    {393, 1, 0, 312, -1, 80},  // kMeterMonitorRaw
    {384, 20, 4, 312, 6, 4},   // kMeterEffectRaw
};
// clang-format on

// Reply layout by group byte: channels per index and the first meter channel.
constexpr int kGroupChannelsPerIndex[kNumMeterGroups] = {40, 8, 8, 0, 2, 0, 4};
constexpr int kGroupBaseOffset[kNumMeterGroups] = {0, 240, 272, 304, 304, 312, 312};

// The group key's start and count by group (input: the start is the channel's run of 16).
struct TGroupKeyRow {
  int start;
  int count;
};
constexpr TGroupKeyRow kGroupKeys[kNumMeterGroups] = {{0, 16}, {0, 8}, {0, 8}, {0, 0}, {0, 2}, {0, 16}, {0, 4}};

}  // namespace NS_MeterChannels
