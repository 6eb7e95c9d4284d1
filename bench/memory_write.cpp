// Single checked writes through an element, as the device server makes them.
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <benchmark/benchmark.h>

namespace {

// The fader of input channel 0..39 (element 27, parameter 0), alternating values so that no
// write is refused as unchanged.
void BM_CheckedWrite(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  CElement* fader = root.GetElement(27);
  const quint32 channels = fader->GetNumChannels();
  const qint32 max = fader->GetIndParamMax(0);
  qint32 value = 1;
  quint32 channel = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fader->SetIndParamAndDirty(channel, 0, value, kDirtyAllFlags));
    if (++channel == channels) {
      channel = 0;
      value = value == max ? 1 : value + 1;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_CheckedWrite);

BENCHMARK_MAIN();
