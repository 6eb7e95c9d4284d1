// Throughput of the scene codec: compression and expansion of a scene-sized image (5354 bytes) and
// of 1 MiB of mixed data, in uncompressed bytes per second both ways.
#include "memAPI2/lh5/Lh5Codec.h"
#include "support/SceneShapedBytes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Mixed data: scene images, text, random bytes and runs of one value in turn.
Bytes mixedData(size_t n)
{
  static const char* const words[] = {"scene ", "channel ", "fader ", "reverb ",
                                      "delay ", "level ",   "store ", "recall "};
  // The fixed seed gives the same bytes on each run, which keeps results comparable.
  std::mt19937 rng(42);
  Bytes out;
  while (out.size() < n) {
    // A part is 256 to 8447 bytes long, so 1 MiB holds well over a hundred parts of changing kind.
    const size_t part = 256 + rng() % 8192;
    switch (rng() % 4) {
    case 0: {
      const Bytes s = sceneShapedBytes(part, rng());
      out.insert(out.end(), s.begin(), s.end());
      break;
    }
    case 1:
      // Adds whole words only, so the text may pass the part's length by up to 7 bytes (the
      // longest word has 8).
      for (size_t i = 0; i < part;) {
        const std::string w = words[rng() % 8];
        out.insert(out.end(), w.begin(), w.end());
        i += w.size();
      }
      break;
    case 2:
      for (size_t i = 0; i < part; ++i)
        out.push_back(static_cast<uint8_t>(rng()));
      break;
    default:
      out.insert(out.end(), part, static_cast<uint8_t>(rng()));
      break;
    }
  }
  // The last part usually runs past n; the cut makes the size exact.
  out.resize(n);
  return out;
}

const Bytes& input(int which)
{
  // Both inputs are built once, on the first call, whichever is asked for. The benchmarks call
  // this before their timed loop, so the building is not measured.
  static const Bytes scene = sceneShapedBytes(5354, 7);
  static const Bytes mixed = mixedData(1u << 20);
  return which == 0 ? scene : mixed;
}

void Compress(benchmark::State& state)
{
  const Bytes& in = input(static_cast<int>(state.range(0)));
  // Allocated once at the codec's bound for this input size, so the loop times no allocation.
  Bytes out(mem_Lh5CompBound(static_cast<quint32>(in.size())));
  qint32 n = 0;
  for (auto _ : state) {
    n = mem_Lh5Comp(in.data(), static_cast<qint32>(in.size()), out.data(), static_cast<quint32>(out.size()));
    benchmark::DoNotOptimize(n);
  }
  // Checked after the loop to keep the test out of the timing; n holds the result of the last
  // round.
  if (n < 0)
    state.SkipWithError("compression failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(in.size()));
  // Compressed size over original size, so lower is better: 5354 bytes packed into 2677 would give
  // 0.5.
  state.counters["ratio"] = static_cast<double>(n) / static_cast<double>(in.size());
}

void Expand(benchmark::State& state)
{
  const Bytes& in = input(static_cast<int>(state.range(0)));
  Bytes stream(mem_Lh5CompBound(static_cast<quint32>(in.size())));
  // Compressed once, outside the loop; each round expands this same stream.
  const qint32 n =
      mem_Lh5Comp(in.data(), static_cast<qint32>(in.size()), stream.data(), static_cast<quint32>(stream.size()));
  Bytes out(in.size());
  qint32 r = 0;
  for (auto _ : state) {
    r = mem_Lh5Decomp(stream.data(), static_cast<quint32>(n), out.data(), static_cast<quint32>(out.size()));
    benchmark::DoNotOptimize(r);
  }
  // The length and every byte of the last round must match the input, so a fast but wrong
  // expansion is reported as an error.
  if (r != static_cast<qint32>(in.size()) || out != in)
    state.SkipWithError("expansion failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(in.size()));
}

}  // namespace

// Argument 0: the 5354-byte scene image; 1: 1 MiB of mixed data.
BENCHMARK(Compress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Expand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
