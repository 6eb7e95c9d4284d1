// Building the parameter model and its factory reset.
#include "memAPI2/CMixerMemory.h"

#include <benchmark/benchmark.h>

// The model lives inside the loop, so its construction and destruction are timed too.
static void BM_InitializeAndPowerOnReset(benchmark::State& state)
{
  for (auto _ : state) {
    CMixerMemory root;
    root.Initialize();
    root.PowerOnReset();
    benchmark::DoNotOptimize(root.GetElements());
  }
}
BENCHMARK(BM_InitializeAndPowerOnReset)->Unit(benchmark::kMillisecond);

// Times the reset alone: the model is set up once, and from the second round on it has already
// been reset.
static void BM_PowerOnReset(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  for (auto _ : state)
    root.PowerOnReset();
}
BENCHMARK(BM_PowerOnReset)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
