// The effect editor's rebuild on an effect-type change: the title, the 32 knobs renamed and rebound
// through the display engine, the fixed groups and the meter area (the target is one frame, 16 ms).
#include "support/BenchSetup.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "forms/genericEditor.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EffectEditorRebuildOnTypeChange(benchmark::State& state)
{
  TBenchServer server;
  genericEditor window(nullptr, nullptr, 0);
  server->assignServerChannel(&window, 0);
  window.postInitialize(*server);
  const int types[] = {0, 7, 19, 41, 52, 84};
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    server->setIndParam(87, 49, 0, long(types[i++ % 6]), TServerValues::dirtyAllFlags(), kPostNone);
    state.ResumeTiming();
    window.buildUI(0);
  }
}

}  // namespace

BENCHMARK(BM_EffectEditorRebuildOnTypeChange)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  return runBenchmarks(argc, argv, TBenchApplication::kGui);
}
