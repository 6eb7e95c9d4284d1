// The vintage equaliser model: the curves of one repaint of its response graph, the summed
// response and the six bands, each at 473 frequencies spread logarithmically over 20 Hz..20 kHz
// (7 x 473 filterPower calls), with every band switched on. Target: under 1 ms a repaint. Also the
// reload of the whole model from the 26 effect parameters that precedes each repaint, and the
// sample throughput of the audio path.
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/data/VEQParamData.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kPoints = 473;

void loadBusy(CVEQ& m, double fs)
{
  m.setSampleRate(fs);
  for (int e = 0; e < kVEQNumValues; ++e)
    m.setParameter(e, Default.values[e]);
  const float gains[6] = {4, 6, -9, -3, 5, -6};
  const long gainIndex[6] = {5, 8, 12, 16, 20, 25};
  for (int b = 0; b < 6; ++b)
    m.setParameter(gainIndex[b], gains[b]);
  m.setParameter(23, 3.0f);
}

void BM_RepaintCurves(benchmark::State& state)
{
  CVEQ m;
  loadBusy(m, double(state.range(0)));
  std::vector<double> freqs(kPoints), db(kPoints * 7);
  for (int i = 0; i < kPoints; ++i)
    freqs[i] = 20.0 * std::pow(1000.0, double(i) / (kPoints - 1));
  for (auto _ : state) {
    for (short which = 0; which <= 6; ++which)
      for (int i = 0; i < kPoints; ++i)
        db[which * kPoints + i] = m.filterPower(freqs[i], which);
    benchmark::DoNotOptimize(db.data());
  }
  state.counters["repaints/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RepaintCurves)->Arg(48000)->Arg(96000)->Unit(benchmark::kMicrosecond);

void BM_ReloadModel(benchmark::State& state)
{
  CVEQ m;
  loadBusy(m, 48000);
  for (auto _ : state) {
    for (int p = 0; p < kVEQNumLoaded; ++p)
      m.setParameter(s_indexMap[p], Default.values[s_indexMap[p]]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReloadModel)->Unit(benchmark::kMicrosecond);

void BM_AudioPath(benchmark::State& state)
{
  CVEQ m;
  loadBusy(m, 48000);
  m.setParameter(0, float(state.range(0)));
  m.setDitherSource([] { return 16384; });
  constexpr long kFrames = 512;
  std::vector<float> inL(kFrames), inR(kFrames), outL(kFrames), outR(kFrames);
  for (long i = 0; i < kFrames; ++i)
    inL[i] = inR[i] = float(0.5 * std::sin(0.05 * double(i)));
  float* inputs[2] = {inL.data(), inR.data()};
  float* outputs[2] = {outL.data(), outR.data()};
  for (auto _ : state) {
    m.DoProcess(inputs, outputs, kFrames);
    benchmark::DoNotOptimize(outL.data());
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AudioPath)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
