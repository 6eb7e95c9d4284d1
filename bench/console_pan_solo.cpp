// Pan and solo rules on the write path: a channel-pan write on a paired input in same-direction
// mode with the pan-link key, the surround link and linked AUX pans; an input solo that parks 16
// output solos on the stack (and its release).
#include "support/BenchModel.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr quint32 kScenePanMode = 16, kScenePanLink = 17, kSceneSurroundMode = 19, kInputPair = 23,
                  kInputChannelPan = 26, kInputSurround = 36, kAUXPair = 51, kSetupSolo = 172, kSetupSoloChOn = 173,
                  kSetupSoloMasterOn = 174, kBackupKeySelect = 264;

void related(CMixerMemory& root, quint32 e, quint32 c, quint32 p, qint32 v)
{
  root.GetElement(0)->SetRelatedParam(e, c, p, v, kDirtyAllFlags);
}

void BM_PairedPanWithLinks(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  related(root, kInputPair, 4, 0, 1);
  related(root, kInputPair, 5, 0, 1);
  related(root, kScenePanMode, 0, 6, 1);
  related(root, kBackupKeySelect, 0, 9, 1);  // pan-link key
  related(root, kBackupKeySelect, 0, 24, 4);  // selected channel
  related(root, kSceneSurroundMode, 0, 0, 2);
  related(root, kInputSurround, 4, 1, 1);  // surround link
  for (quint32 k = 0; k < 4; ++k) {
    related(root, kAUXPair, 2 * k, 0, 1);
    related(root, kScenePanLink, 0, k, 1);
  }
  measureAlternatingWrites(state, *root.GetElement(kInputChannelPan), 4, 0, 10, -10);
}

// Each iteration solos input 5 with 16 output solos on (parking them), then releases it and
// brings the output solos back with direct stores, so that every solo write parks 16.
void BM_InputSoloParking16(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  related(root, kSetupSolo, 0, 0, 1);
  CElement* input = root.GetElement(kSetupSoloChOn);
  CElement* output = root.GetElement(kSetupSoloMasterOn);
  for (auto _ : state) {
    state.PauseTiming();
    for (quint32 c = 0; c < 16; ++c)
      related(root, kSetupSoloMasterOn, c, 0, 1);
    related(root, 303, 0, 2, 1);  // output channels active
    related(root, 303, 0, 0, 1);
    state.ResumeTiming();
    benchmark::DoNotOptimize(input->SetIndParamAndDirty(5, 0, 1, kDirtyAllFlags));
    benchmark::DoNotOptimize(input->SetIndParamAndDirty(5, 0, 0, kDirtyAllFlags));
  }
  benchmark::DoNotOptimize(output);
  state.SetItemsProcessed(2 * state.iterations());
}

}  // namespace

BENCHMARK(BM_PairedPanWithLinks);
BENCHMARK(BM_InputSoloParking16);

BENCHMARK_MAIN();
