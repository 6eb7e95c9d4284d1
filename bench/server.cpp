// The device server: writes through setIndParam with the task sending every change to the host's
// loopback port, and the latency from a write on a worker thread to the bound object's update on
// the GUI thread (this thread, delivering posted events as the application server's pump does).
#include "LoopbackPortPair.h"
#include "support/BenchSetup.h"

#include "KernelLayer/proxies/MemProxyBasic.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <optional>

namespace {

// Hands every message to the loopback output, as the port object hands it to the host.
class LoopbackTransport : public TMIDIProxyInOut {
public:
  explicit LoopbackTransport(LoopbackPortPair& pair) : m_pair(pair) {}
  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    return m_pair.send(LoopbackPortPair::outputId(), QByteArray(static_cast<const char*>(data), length)) ? 1 : 0;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }

private:
  LoopbackPortPair& m_pair;
};

struct Updated : TMemProxyBasic {
  void process(const UINT8*, int, UInt32) override
  {
    if (!mainThreadRunning()) {
      server()->postObserverEvent(this);
      return;
    }
    // The first update after a write is the one measured.
    stamp.mark();
  }
  TUpdateStamp stamp;
};

struct Rig {
  LoopbackPortPair pair;
  std::atomic<long> received{0};
  // Made once the loopback runs, ended before it stops.
  std::optional<TBenchServer> bench;
  TMemAPI* server = nullptr;

  Rig()
  {
    pair.setHandlers([this](const QUuid&, const QByteArray&) { ++received; }, [] {});
    pair.start();
    bench.emplace(new LoopbackTransport(pair));
    server = &**bench;
  }
  ~Rig()
  {
    bench.reset();
    pair.stop();
  }
};

void BM_SetIndParamToLoopback(benchmark::State& state)
{
  Rig rig;
  const int channels = int(rig.server->getNumChannels(27));
  const long max = rig.server->getIndParamMax(27, 0, 0);
  long value = 1;
  int channel = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        rig.server->setIndParam(27, 0, channel, value, TServerValues::dirtyAllFlags(), kPostToDevice));
    if (++channel == channels) {
      channel = 0;
      value = value >= max ? 1 : value + 1;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["sent"] = double(rig.received.load());
}

void BM_WriteToUpdateLatency(benchmark::State& state)
{
  Rig rig;
  Updated bound;
  rig.server->registerObserver(&bound, TServerValues::buildUniqueKey(27, 0, 0), nullptr, true);
  measureWorkerWriteToUpdate(state, *rig.server, bound.stamp);
}

}  // namespace

BENCHMARK(BM_SetIndParamToLoopback);
BENCHMARK(BM_WriteToUpdateLatency)->UseManualTime()->Iterations(2000);

int main(int argc, char** argv)
{
  return runBenchmarks(argc, argv, TBenchApplication::kCore);
}
