// The console's channel numbers as the windows and the channel selector count them: each range by
// name, with its first and last channel, its channel count and the channel library's module that
// holds its channels. Every comparison of a console channel with a range, and every step from a
// console channel to its module, reads from here.
#pragma once
#include <cstddef>
#include <iterator>

// The modules of the channel-type libraries, as stored records and the library calls number them.
namespace ChannelModule {
enum : int { kInput = 0, kBus = 1, kAux = 2, kMatrix = 3, kStereo = 4, kCount = 5 };
inline constexpr int kNone = -1;  // a range whose channels belong to no module
}  // namespace ChannelModule

// X(name, first, last, module) for every range, in channel order without gaps.
//
// The two groups of eight output channels are named in two orders. The channel selector, the
// selected-channel window and the five-range addresses take 40-47 as the buses and 48-55 as AUX,
// and so do the names here. The channel library takes 40-47 as the AUX module (2) and 48-55 as the
// bus module (1), and so does everything that takes a console channel to its module or to the
// module's name: the channel copy, the library operators' target, the server's serial channels and
// the patch names ("AUX1" is channel 40); the channel strip's images and the processing order
// count them so too. The module column holds that second order; the numbers on the wire and in
// stored records follow it, so read a range's module from here, never from its name.
// clang-format off
#define TOVRA_CONSOLE_CHANNEL_RANGES(X) \
    X(Input, 0, 39, ChannelModule::kInput) /* CH1-CH32, then the eight further inputs */ \
    X(Bus, 40, 47, ChannelModule::kAux) \
    X(Aux, 48, 55, ChannelModule::kBus) \
    X(Stereo, 56, 57, ChannelModule::kStereo) /* left, right */ \
    X(Remote, 58, 73, ChannelModule::kNone) /* the channels of the remote layers */ \
    X(InputGroupMaster, 74, 81, ChannelModule::kNone) \
    X(OutputGroupMaster, 82, 85, ChannelModule::kNone)
// clang-format on

// The names of one range: its first and last channel and its channel count.
#define TOVRA_CHANNEL_RANGE_NAMES(name, first, last, ...)                                                              \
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
#define TOVRA_CONSOLE_CHANNEL_LISTED(name, first, last, ...) {first, last},
inline constexpr Range kListedRanges[] = {TOVRA_CONSOLE_CHANNEL_RANGES(TOVRA_CONSOLE_CHANNEL_LISTED)};
inline constexpr Range kListedAddressRanges[] = {TOVRA_ADDRESS_CHANNEL_RANGES(TOVRA_CONSOLE_CHANNEL_LISTED)};
#undef TOVRA_CONSOLE_CHANNEL_LISTED

template <class Ranges, std::size_t N>
constexpr bool listedInOrder(const Ranges (&ranges)[N])
{
  int expected = 0;
  for (const auto& r : ranges) {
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

namespace ConsoleChannel {
// A console channel as the channel library addresses it: its module and its channel within the
// module; module ChannelModule::kNone for a channel of no module's range, or of no range.
struct ModuleChannel {
  int module;
  int channel;
};

namespace detail {
struct ModuleRange {
  int first;
  int last;
  int module;
};
#define TOVRA_CONSOLE_CHANNEL_MODULE(name, first, last, module) {first, last, module},
inline constexpr ModuleRange kModuleRanges[] = {TOVRA_CONSOLE_CHANNEL_RANGES(TOVRA_CONSOLE_CHANNEL_MODULE)};
#undef TOVRA_CONSOLE_CHANNEL_MODULE
}  // namespace detail

constexpr ModuleChannel moduleChannel(int channel)
{
  for (const detail::ModuleRange& r : detail::kModuleRanges) {
    if (channel >= r.first && channel <= r.last)
      return r.module == ChannelModule::kNone ? ModuleChannel{ChannelModule::kNone, 0}
                                              : ModuleChannel{r.module, channel - r.first};
  }
  return {ChannelModule::kNone, 0};
}

// A selected channel's module and channel as the library operators, the server's serial channels
// and the patch names take it: only CH1-CH32 of the inputs (the further inputs are of no module).
constexpr ModuleChannel selectedModuleChannel(long channel)
{
  if (channel < kFirstInput || channel > kLastSelectable || (channel > kLastNumberedInput && channel <= kLastInput))
    return {ChannelModule::kNone, 0};
  return moduleChannel(int(channel));
}

static_assert(moduleChannel(kFirstBus).module == ChannelModule::kAux &&
                  moduleChannel(kFirstAux).module == ChannelModule::kBus,
              "channels 40-47 are the AUX module and channels 48-55 the bus module");
}  // namespace ConsoleChannel

namespace ConsoleChannel {
// The device server's channel map of 110 channels: the console's inputs, buses and AUX, then the
// buses, AUX and stereo channels once more, the remote channels with the input fader-group masters,
// and two ranges past the console's. X(first, last, mapped): translateChannel takes a channel of a
// range to its place from `mapped` on, normalizeCh to its place within the range; in channel order
// without gaps. The console's own channels keep their numbers both ways.
// clang-format off
#define TOVRA_SERVER_CHANNEL_MAP(X) \
    X(kFirstInput, kLastAux, kFirstInput) \
    X(kLastAux + 1, kLastAux + kBusCount, kFirstBus) \
    X(kLastAux + kBusCount + 1, kLastAux + kBusCount + kAuxCount, kFirstAux) \
    X(kLastAux + kBusCount + kAuxCount + 1, kLastAux + kBusCount + kAuxCount + kStereoCount, kFirstStereo) \
    X(kLastAux + kBusCount + kAuxCount + kStereoCount + 1, \
      kLastAux + kBusCount + kAuxCount + kStereoCount + kRemoteCount + kInputGroupMasterCount, kFirstRemote) \
    X(98, 105, 154) \
    X(106, 109, 162)
// clang-format on

struct ChannelMapRange {
  int first;
  int last;
  int mapped;
};
#define TOVRA_SERVER_CHANNEL_MAP_ROW(first, last, mapped) {first, last, mapped},
inline constexpr ChannelMapRange kServerChannelMap[] = {TOVRA_SERVER_CHANNEL_MAP(TOVRA_SERVER_CHANNEL_MAP_ROW)};
#undef TOVRA_SERVER_CHANNEL_MAP_ROW
inline constexpr int kServerChannelMapSize = kServerChannelMap[std::size(kServerChannelMap) - 1].last + 1;

static_assert(detail::listedInOrder(kServerChannelMap), "the server's channel map runs from channel 0 without gaps");
static_assert(kServerChannelMapSize == 110, "the server's channel map holds 110 channels");

// The range of the server's channel map that holds a channel of 0 to kServerChannelMapSize - 1.
constexpr const ChannelMapRange& serverChannelMapRange(int channel)
{
  for (const ChannelMapRange& r : kServerChannelMap)
    if (channel <= r.last)
      return r;
  return kServerChannelMap[std::size(kServerChannelMap) - 1];
}
}  // namespace ConsoleChannel
