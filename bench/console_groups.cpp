// Group rules on the write path: a fader write on an input in an enabled fader group of 8
// members, and an on-switch write on an input in an enabled mute group of 8.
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
    CElement* fader = root.GetElement(kInputFader);
    qint32 value = 700;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fader->SetIndParamAndDirty(0, 0, value, kDirtyAllFlags));
        value = value == 700 ? 650 : 700;
    }
    state.SetItemsProcessed(state.iterations());
}

// Each write toggles the other seven members.
void BM_OnSwitchInMuteGroupOf8(benchmark::State& state)
{
    CMixerMemory root;
    root.Initialize();
    root.PowerOnReset();
    for (quint32 c : kMembers)
        root.GetElement(kInputGroup)->SetIndParam(c, 8 + 4, 1, kDirtyAllFlags);
    CElement* on = root.GetElement(kInputChannelOn);
    qint32 value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(on->SetIndParamAndDirty(0, 0, value, kDirtyAllFlags));
        value = 1 - value;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_FaderWriteInGroupOf8);
BENCHMARK(BM_OnSwitchInMuteGroupOf8);

BENCHMARK_MAIN();
