// The console's channel numbers as the windows and the channel selector count them: each range by
// name, with its first and last channel and its channel count. Every comparison of a console channel
// with a range reads from here.
#pragma once

// X(name, first, last) for every range, in channel order without gaps.
// clang-format off
#define TOVRA_CONSOLE_CHANNEL_RANGES(X) \
    X(Input, 0, 39) /* CH1-CH32, then the eight further inputs */ \
    X(Bus, 40, 47) \
    X(Aux, 48, 55) \
    X(Stereo, 56, 57) /* left, right */ \
    X(Remote, 58, 73) /* the channels of the remote layers */ \
    X(InputGroupMaster, 74, 81) \
    X(OutputGroupMaster, 82, 85)
// clang-format on

namespace ConsoleChannel {
enum : int {
#define TOVRA_CONSOLE_CHANNEL_RANGE(name, first, last)                                                                 \
  kFirst##name = first, kLast##name = last, k##name##Count = last - first + 1,
  TOVRA_CONSOLE_CHANNEL_RANGES(TOVRA_CONSOLE_CHANNEL_RANGE)
#undef TOVRA_CONSOLE_CHANNEL_RANGE
};

// The input channels CH1-CH32 (the rest of the input range has no CH number of its own), the two
// stereo channels, and the last channel the selector moves to.
inline constexpr int kLastNumberedInput = kFirstInput + 31;
inline constexpr int kStereoLeft = kFirstStereo;
inline constexpr int kStereoRight = kLastStereo;
inline constexpr int kLastSelectable = kLastStereo;

constexpr bool isStereo(int channel)
{
  return channel == kStereoLeft || channel == kStereoRight;
}

namespace detail {
struct Range {
  int first;
  int last;
};
#define TOVRA_CONSOLE_CHANNEL_LISTED(name, first, last) {first, last},
inline constexpr Range kListedRanges[] = {TOVRA_CONSOLE_CHANNEL_RANGES(TOVRA_CONSOLE_CHANNEL_LISTED)};
#undef TOVRA_CONSOLE_CHANNEL_LISTED

constexpr bool listedInOrder()
{
  int expected = 0;
  for (const Range& r : kListedRanges) {
    if (r.first != expected || r.last < r.first)
      return false;
    expected = r.last + 1;
  }
  return true;
}
}  // namespace detail
static_assert(detail::listedInOrder(), "the console channel ranges run from channel 0 without gaps");
}  // namespace ConsoleChannel
