// How the console windows' channel numbers meet the ranges of a multi-range address: input, bus,
// AUX, matrix and stereo ranges (0-39, 40-47, 48-59, 60-67, 68-69), then the remote range (96
// channels from 70) and the input and output fader-group masters (8 from 166, 4 from 174); the
// numbers the console shows for its input channels, grouped or in pairs. The ranges of both are
// named in memAPI2/ConsoleChannelNumbers.h.
#include "KernelLayer/values/ServerValues.h"
#include "memAPI2/ConsoleChannelNumbers.h"

namespace {

struct TConsoleRange {
  int first;  // first console channel
  int last;  // last console channel
  int binding;  // binding channel of the first
};

constexpr TConsoleRange kRanges[] = {
    {ConsoleChannel::kFirstInput, ConsoleChannel::kLastAux, AddressChannel::kFirstInput},
    {ConsoleChannel::kFirstStereo, ConsoleChannel::kLastStereo, AddressChannel::kFirstStereo},
    {ConsoleChannel::kFirstRemote, ConsoleChannel::kLastRemote, AddressChannel::kFirstRemote},
    {ConsoleChannel::kFirstInputGroupMaster, ConsoleChannel::kLastInputGroupMaster,
     AddressChannel::kFirstInputGroupMaster},
    {ConsoleChannel::kFirstOutputGroupMaster, ConsoleChannel::kLastOutputGroupMaster,
     AddressChannel::kFirstOutputGroupMaster},
};
// Past every range of the longest address, and past every console channel.
constexpr int kPastRanges = AddressChannel::kLastOutputGroupMaster + 1;
constexpr int kPastConsoleChannels = ConsoleChannel::kLastOutputGroupMaster + 1;

}  // namespace

int TServerValues::consoleBindingChannel(int channel)
{
  if (channel < 0)
    return channel;
  for (const TConsoleRange& r : kRanges)
    if (channel >= r.first && channel <= r.last)
      return r.binding + channel - r.first;
  return kPastRanges + channel - kPastConsoleChannels;
}

int TServerValues::consoleChannelOfBinding(int binding)
{
  for (const TConsoleRange& r : kRanges)
    if (r.first != r.binding && binding >= r.binding && binding <= r.binding + r.last - r.first)
      return r.first + binding - r.binding;
  return binding;
}

int TServerValues::getChannelId(bool pairMode, int channel)
{
  if (!pairMode)
    return channel + 1;
  const int r = channel % 32;
  int id = (r % 2 == 0) ? r / 2 : r / 2 + 16;
  if (channel > ConsoleChannel::kLastNumberedInput)
    id += 32;
  return id + 1;
}

int TServerValues::translatePairCh(int channel, bool toInterleaved, int firstBlock, int secondBlock) const
{
  if (channel < 0 || channel >= 64)
    return channel;
  const int block = channel / 32;
  if ((block == 0 ? firstBlock : secondBlock) == 0)
    return channel;
  const int r = channel - 32 * block;
  int mapped;
  if (toInterleaved)
    mapped = r < 16 ? 2 * r : 2 * (r - 16) + 1;
  else
    mapped = r % 2 == 0 ? r / 2 : r / 2 + 16;
  return mapped + 32 * block;
}
