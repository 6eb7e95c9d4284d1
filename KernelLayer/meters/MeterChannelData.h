// The meter channels of the device: which meter elements there are, how their parameter indices
// and channels number the 392 meter channels, and the reply groups with their layout.
#pragma once

namespace NS_MeterChannels {

constexpr int kNumMeterAllTotal = 392;
constexpr int kNumMeterGroups = 7;

// One meter element: indices and channels per index (0: the channel alone counts), the first
// meter channel, the reply group (-1: the default group key) and how many channels one channel
// argument may reach (the span to the next element's channels), and whether the device meters the
// element (it has no matrix outputs: the matrix numbers share their meter channels with the stereo
// meters, whose levels a matrix meter must not show).
struct TMeterElementRow {
  int element;
  int indices;
  int channelsPerIndex;
  int base;
  int group;
  int channelSpan;
  bool metered;
};

// clang-format off
constexpr TMeterElementRow kMeterElements[] = {
    {367, 6, 40, 0, 0, 40, true},    // kMeterInputRaw
    {370, 4, 8, 240, 1, 8, true},    // kMeterBusRaw
    {373, 4, 8, 272, 2, 8, true},    // kMeterAUXRaw
    {376, 4, 0, 304, 3, 8, false},   // kMeterMatrixRaw
    {379, 4, 2, 304, 4, 2, true},    // kMeterStereoRaw
    {393, 1, 0, 312, -1, 80, true},  // kMeterMonitorRaw
    {384, 20, 4, 312, 6, 4, true},   // kMeterEffectRaw
};
// clang-format on

// The effect meter values named past the 20 the device sends (kMeterVU1 to kMeterVU6, which the
// add-on windows' VU meters, level bars and level meters read): each is read from the level the
// device does meter for the unit, its first or second output (kMeterOut1, kMeterOut2), or, for the
// tape deck's recording level bars (kMeterVU5, kMeterVU6), its first or second input (kMeterIn1,
// kMeterIn2). The widget shows that level with its own table.
struct TMeterValueSource {
  int element;
  int index;
  int source;
};
// clang-format off
constexpr TMeterValueSource kMeterValueSources[] = {
    {384, 24, 0},  // kMeterVU1: kMeterOut1
    {384, 25, 1},  // kMeterVU2: kMeterOut2
    {384, 26, 0},  // kMeterVU3: kMeterOut1
    {384, 27, 1},  // kMeterVU4: kMeterOut2
    {384, 28, 8},  // kMeterVU5: kMeterIn1
    {384, 29, 9},  // kMeterVU6: kMeterIn2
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
