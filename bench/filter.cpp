// The digital filter of the effect graphs: the response of a whole drawn curve (512 points spread
// logarithmically over 20 Hz..20 kHz) for a second-order shelf and an order-8 Butterworth, and the
// sample throughput of the cascade. A curve should take well under 0.5 ms.
#include "Widgets/FILTER.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kFs = 48000.0;

std::vector<double> graphFrequencies()
{
  std::vector<double> f(512);
  for (size_t i = 0; i < f.size(); ++i)
    f[i] = 20.0 * std::pow(1000.0, double(i) / double(f.size() - 1));
  return f;
}

void curve(benchmark::State& state, FILTER& filter)
{
  const std::vector<double> freqs = graphFrequencies();
  std::vector<double> db(freqs.size());
  for (auto _ : state) {
    for (size_t i = 0; i < freqs.size(); ++i)
      db[i] = filter.power(freqs[i], kFs);
    benchmark::DoNotOptimize(db.data());
  }
  state.counters["curves/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CurveShelf2(benchmark::State& state)
{
  FILTER f;
  f.setCoefLOWS_2B(200, 6, kFs);
  curve(state, f);
}
BENCHMARK(BM_CurveShelf2)->Unit(benchmark::kMicrosecond);

void BM_CurveButterworth8(benchmark::State& state)
{
  FILTER f;
  f.setCoefLPF(8L, 1000, kFs);
  curve(state, f);
}
BENCHMARK(BM_CurveButterworth8)->Unit(benchmark::kMicrosecond);

// Samples per second through a filter of the given order (a Butterworth low-pass).
void BM_CalThroughput(benchmark::State& state)
{
  const long order = long(state.range(0));
  FILTER f;
  f.setCoefLPF(order, 1000, kFs);
  std::vector<double> in(4096);
  for (size_t i = 0; i < in.size(); ++i)
    in[i] = std::sin(double(i) * 0.05);
  double sum = 0;
  for (auto _ : state) {
    for (double x : in)
      sum += f.cal(x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}
BENCHMARK(BM_CalThroughput)->Arg(2)->Arg(3)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
