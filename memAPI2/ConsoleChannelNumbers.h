// The console's channel numbers as the windows and the channel selector count them: each range by
// name, with its first and last channel and its channel count. Every comparison of a console channel
// with a range reads from here.
#pragma once
#include <cstddef>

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

// The names of one range: its first and last channel and its channel count.
#define TOVRA_CHANNEL_RANGE_NAMES(name, first, last)                                                                   \
  kFirst##name = first, kLast##name = last, k##name##Count = last - first + 1,

namespace ConsoleChannel {
enum : int { TOVRA_CONSOLE_CHANNEL_RANGES(TOVRA_CHANNEL_RANGE_NAMES) };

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

// The channels whose pair the device holds fixed: the inputs past CH32 and the two stereo
// channels are paired always, and the device refuses to unpair them.
constexpr bool hasFixedPair(int channel)
{
  return (channel > kLastNumberedInput && channel <= kLastInput) || isStereo(channel);
}

}  // namespace ConsoleChannel

// The channels of a five-range address (an input, bus, AUX, matrix and stereo range, then the ranges
// of the remote channels and of the fader-group masters), at which a console channel binds such an
// address: X(name, first, last), in channel order without gaps.
// clang-format off
#define TOVRA_ADDRESS_CHANNEL_RANGES(X) \
    X(Input, 0, 39) \
    X(Bus, 40, 47) \
    X(Aux, 48, 59) \
    X(Matrix, 60, 67) \
    X(Stereo, 68, 69) \
    X(Remote, 70, 165) \
    X(InputGroupMaster, 166, 173) \
    X(OutputGroupMaster, 174, 177)
// clang-format on

namespace AddressChannel {
enum : int { TOVRA_ADDRESS_CHANNEL_RANGES(TOVRA_CHANNEL_RANGE_NAMES) };
}  // namespace AddressChannel
#undef TOVRA_CHANNEL_RANGE_NAMES

namespace ConsoleChannel {
namespace detail {
struct Range {
  int first;
  int last;
};
#define TOVRA_CONSOLE_CHANNEL_LISTED(name, first, last) {first, last},
inline constexpr Range kListedRanges[] = {TOVRA_CONSOLE_CHANNEL_RANGES(TOVRA_CONSOLE_CHANNEL_LISTED)};
inline constexpr Range kListedAddressRanges[] = {TOVRA_ADDRESS_CHANNEL_RANGES(TOVRA_CONSOLE_CHANNEL_LISTED)};
#undef TOVRA_CONSOLE_CHANNEL_LISTED

template <std::size_t N>
constexpr bool listedInOrder(const Range (&ranges)[N])
{
  int expected = 0;
  for (const Range& r : ranges) {
    if (r.first != expected || r.last < r.first)
      return false;
    expected = r.last + 1;
  }
  return true;
}
}  // namespace detail
static_assert(detail::listedInOrder(detail::kListedRanges),
              "the console channel ranges run from channel 0 without gaps");
static_assert(detail::listedInOrder(detail::kListedAddressRanges),
              "the ranges of a five-range address run from channel 0 without gaps");
// The console channels 0 to 55 (inputs, buses and AUX) bind the address at their own number.
static_assert(int(kFirstBus) == int(AddressChannel::kFirstBus) && int(kFirstAux) == int(AddressChannel::kFirstAux) &&
                  int(kInputCount) == int(AddressChannel::kInputCount) &&
                  int(kBusCount) == int(AddressChannel::kBusCount),
              "the console's inputs, buses and AUX bind a five-range address at their own numbers");
}  // namespace ConsoleChannel
