// Group rules on the write path: a fader write on an input in an enabled fader group of 8
// members, and an on-switch write on an input in an enabled mute group of 8.
#include "support/BenchModel.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr quint32 kInputChannelOn = 25, kInputFader = 27, kInputGroup = 37;
constexpr quint32 kMembers[8] = {0, 3, 6, 9, 12, 15, 18, 21};

// The mover (channel 0) alternates between two positions; the other members follow.
void BM_FaderWriteInGroupOf8(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  for (quint32 i = 0; i < 8; ++i) {
    root.GetElement(kInputGroup)->SetIndParam(kMembers[i], 2, 1, kDirtyAllFlags);
    root.GetElement(kInputFader)->SetIndParam(kMembers[i], 0, 500 + 40 * qint32(i), kDirtyAllFlags);
  }
  measureAlternatingWrites(state, *root.GetElement(kInputFader), 0, 0, 700, 650);
}

// Each write toggles the other seven members.
void BM_OnSwitchInMuteGroupOf8(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  for (quint32 c : kMembers)
    root.GetElement(kInputGroup)->SetIndParam(c, 8 + 4, 1, kDirtyAllFlags);
  measureAlternatingWrites(state, *root.GetElement(kInputChannelOn), 0, 0, 0, 1);
}

}  // namespace

BENCHMARK(BM_FaderWriteInGroupOf8);
BENCHMARK(BM_OnSwitchInMuteGroupOf8);

BENCHMARK_MAIN();
