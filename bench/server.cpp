// The device server: writes through setIndParam with the task sending every change to the host's
// loopback port, and the latency from a write on a worker thread to the bound object's update on
// the GUI thread (this thread, delivering posted events as the application server's pump does).
#include "LoopbackPortPair.h"
#include "KernelLayer/MemAPI.h"
#include "KernelLayer/MemAPITask.h"
#include "KernelLayer/MemProxyBasic.h"
#include "KernelLayer/Utilities.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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
    long long expected = 0;
    at.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
    ++count;
  }
  std::atomic<long long> at{0};
  std::atomic<int> count{0};
};

struct Rig {
  LoopbackPortPair pair;
  std::atomic<long> received{0};
  TMemAPI* server = nullptr;

  Rig()
  {
    pair.setHandlers([this](const QUuid&, const QByteArray&) { ++received; }, [] {});
    pair.start();
    server = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    server->assignTransport(new LoopbackTransport(pair));
    while (!server->memApiTaskObject())
      QCoreApplication::sendPostedEvents();
  }
  ~Rig()
  {
    server->requestTermination();
    delete server;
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
    benchmark::DoNotOptimize(rig.server->setIndParam(27, 0, channel, value, TServerValues::dirtyAllFlags(), kPostToDevice));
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
  QSemaphore go, done;
  std::atomic<bool> stop{false};
  std::atomic<long long> writtenAt{0};
  std::thread writer([&] {
    long value = 1;
    for (;;) {
      go.acquire();
      if (stop.load())
        return;
      value = value == 1 ? 2 : 1;
      writtenAt.store(Clock::now().time_since_epoch().count());
      rig.server->setIndParam(27, 0, 0, value, TServerValues::dirtyAllFlags(), kPostToDevice);
      done.release();
    }
  });
  std::vector<double> samples;
  for (auto _ : state) {
    const int before = bound.count.load();
    bound.at.store(0);
    const auto start = Clock::now();
    go.release();
    while (bound.count.load() == before)
      QCoreApplication::sendPostedEvents();
    done.acquire();
    // An update asked for late in the write is delivered now, before the next write.
    QCoreApplication::sendPostedEvents();
    const double micros = double(bound.at.load() - writtenAt.load()) / 1000.0;
    samples.push_back(micros);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  stop.store(true);
  go.release();
  writer.join();
  std::sort(samples.begin(), samples.end());
  if (!samples.empty()) {
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  }
}

}  // namespace

BENCHMARK(BM_SetIndParamToLoopback);
BENCHMARK(BM_WriteToUpdateLatency)->UseManualTime()->Iterations(2000);

int main(int argc, char** argv)
{
  qputenv("QT_NO_GLIB", "1");
  QCoreApplication app(argc, argv);
  NS_Utilities::setGuiThread(QThread::currentThread());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
