// What the benchmarks share: a device server on this thread, a transport that takes every message,
// the latency from a write on a worker thread to a bound object's update on the GUI thread, and the
// main of a benchmark program.
#pragma once

#include "KernelLayer/serverdecl/MemAPI.h"
#include "support/NullTransport.h"

#include <benchmark/benchmark.h>

#include <atomic>

// The device server of a benchmark, made on this thread with the transport (which it takes over);
// its task runs once the constructor returns. It holds the element lookup table while it lives, and
// is ended and deleted with this object.
class TBenchServer {
public:
  TBenchServer() : TBenchServer(new TNullTransport) {}
  explicit TBenchServer(TMIDIProxyInOut* transport);
  ~TBenchServer();
  TBenchServer(const TBenchServer&) = delete;
  TBenchServer& operator=(const TBenchServer&) = delete;

  TMemAPI* operator->() const { return m_server; }
  TMemAPI& operator*() const { return *m_server; }

private:
  TMemAPI* m_server = nullptr;
};

// When a bound object was first updated after a write (steady-clock ticks), and how many updates
// it has had.
struct TUpdateStamp {
  std::atomic<long long> at{0};
  std::atomic<int> count{0};

  // Called on each update: the first one after a write gives the time.
  void mark();
};

// Each iteration: a worker thread writes parameter (27, 0) of channel 0 (1 and 2 in turn, sent to
// the device) while this thread delivers posted events until the stamp's object is updated. The
// iteration time is that whole round; the counters median_us and p99_us are the microseconds from
// the write to the first update. The object must be bound to that parameter.
void measureWorkerWriteToUpdate(benchmark::State& state, TMemAPI& server, TUpdateStamp& stamp);

// The main of a benchmark program: the application (a GUI one on the offscreen platform unless
// another is set, or a core one), this thread as the GUI thread, then every registered benchmark.
enum class TBenchApplication { kGui, kCore };
int runBenchmarks(int argc, char** argv, TBenchApplication application);
