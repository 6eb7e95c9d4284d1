// Writes whose change handler clears other routing: a cascade input that takes its port away
// from the input patches, and a direct out that takes its destination from another input.
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr quint32 kChannelInput = 105;
constexpr quint32 kChannelInsertInput = 106;
constexpr quint32 kDirectOut = 115;
constexpr quint32 kBusCascadeInput = 123;
constexpr quint32 kSetupPreference = 128;

// Each round: input patches 0-3 and insert returns 0-1 at port 34 (raw stores, timed with the
// write), then cascade input 0 of the buses set to 30 (the same port) clears them; the cascade
// input goes back to 0 with a raw store.
void BM_CascadeInputClearsInputPatches(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  CElement* patch = root.GetElement(kChannelInput);
  CElement* insert = root.GetElement(kChannelInsertInput);
  CElement* cascade = root.GetElement(kBusCascadeInput);
  for (auto _ : state) {
    for (quint32 c = 0; c < 4; ++c)
      patch->SetIndParamCore(c, 0, 34);
    insert->SetIndParamCore(0, 0, 34);
    insert->SetIndParamCore(1, 0, 34);
    benchmark::DoNotOptimize(cascade->SetIndParamAndDirty(0, 0, 30, kDirtyAllFlags));
    cascade->SetIndParamCore(0, 0, 0);
  }
  if (patch->GetIndParam(0, 0) != 0 || insert->GetIndParam(1, 0) != 0)
    state.SkipWithError("the input patches were not cleared");
  state.SetItemsProcessed(state.iterations());
}

// Inputs 30 and 31 take direct out 24 from each other in turn; with the preference that lets
// the routing follow, both inputs' routing switches change too. Inputs 0-29 hold other
// destinations, so the search for the holder passes them.
void BM_DirectOutReleasesAnotherInputs(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  root.GetElement(kSetupPreference)->SetIndParam(20, 0, 1, kDirtyAllFlags);
  CElement* direct = root.GetElement(kDirectOut);
  for (quint32 c = 0; c < 23; ++c)
    direct->SetIndParamCore(c, 0, qint32(c + 1));
  direct->SetIndParamCore(31, 0, 24);
  quint32 taker = 30;
  for (auto _ : state) {
    benchmark::DoNotOptimize(direct->SetIndParamAndDirty(taker, 0, 24, kDirtyAllFlags));
    taker ^= 1;
  }
  if (direct->GetIndParam(taker ^ 1, 0) != 24 || direct->GetIndParam(taker, 0) != 0)
    state.SkipWithError("the direct out did not move");
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_CascadeInputClearsInputPatches);
BENCHMARK(BM_DirectOutReleasesAnotherInputs);

BENCHMARK_MAIN();
