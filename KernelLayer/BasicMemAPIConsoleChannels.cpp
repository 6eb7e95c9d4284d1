// How the console windows' channel numbers meet the ranges of a multi-range address: input, bus,
// AUX, matrix and stereo ranges (0-39, 40-47, 48-59, 60-67, 68-69), then the remote range (96
// channels from 70) and the input and output fader-group masters (8 from 166, 4 from 174).
#include "KernelLayer/BasicMemAPI.h"

namespace {

struct TConsoleRange {
  int first;    // first console channel
  int last;     // last console channel
  int binding;  // binding channel of the first
};

constexpr TConsoleRange kRanges[] = {
    {0, 55, 0}, {56, 57, 68}, {58, 73, 70}, {74, 81, 166}, {82, 85, 174},
};
// Past every range of the longest address.
constexpr int kPastRanges = 178;

}  // namespace

int TMemAPIBasic::consoleBindingChannel(int channel)
{
  if (channel < 0)
    return channel;
  for (const TConsoleRange& r : kRanges)
    if (channel >= r.first && channel <= r.last)
      return r.binding + channel - r.first;
  return kPastRanges + channel - 86;
}

int TMemAPIBasic::consoleChannelOfBinding(int binding)
{
  for (const TConsoleRange& r : kRanges)
    if (r.first != r.binding && binding >= r.binding && binding <= r.binding + r.last - r.first)
      return r.first + binding - r.binding;
  return binding;
}
