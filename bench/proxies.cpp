// Bound parameter objects: the binding walk over a window of 300 bound widgets, and the latency
// from a write on a worker thread to the bound widget's process on the GUI thread (this thread,
// delivering posted events as the application server's pump does), through the widget's own relay.
#include "KernelLayer/MemAPI.h"
#include "KernelLayer/MemAPITask.h"
#include "KernelLayer/MemProxy.h"
#include "KernelLayer/Utilities.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QApplication>
#include <QSemaphore>
#include <QThread>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class NullTransport : public TMIDIProxyInOut {
public:
  int read(int, void const*) override { return 0; }
  int write(int, void const*) override { return 1; }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
};

class BenchWidget : public QWidget, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  using QWidget::QWidget;
  ~BenchWidget() override { unbindFromServer(); }
  long value = 0;
  std::atomic<long long> at{0};
  std::atomic<int> count{0};
};

void BenchWidget::process(const UINT8* data, int operation, UInt32)
{
  long v = 0;
  if (!valueForOperation(data, operation, v))
    return;
  long long expected = 0;
  at.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
  ++count;
  TMemSilentHelper silent(m_silent, operation);
  value = v;
}

struct Rig {
  TMemAPI* server = nullptr;
  Rig()
  {
    NS_LookupUtility::AddRef();
    server = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    server->assignTransport(new NullTransport);
    while (!server->memApiTaskObject())
      QCoreApplication::sendPostedEvents();
  }
  ~Rig()
  {
    server->requestTermination();
    delete server;
    NS_LookupUtility::Release();
  }
};

// A channel strip window: strips of 30 widgets each, on the addresses a strip uses.
void BM_BindingWalk300(benchmark::State& state)
{
  Rig rig;
  const char* addresses[] = {
      "FEkInputFader", "FEkInputChannelOn",
      "FEkInputEQ/kEQHiF;08FEkBusEQ/kEQHiF;0CFEkAUXEQ/kEQHiF;08FEkMatrixEQ/kEQHiF;02FEkStereoEQ/kEQHiF",
      "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1",
      "00kEffect/kEffectMix"};
  QWidget window;
  for (int strip = 0; strip < 10; ++strip) {
    auto* s = new QWidget(&window);
    for (int i = 0; i < 30; ++i)
      (new BenchWidget(s))->setNamedAddress(QString::fromLatin1(addresses[(strip + i) % 5]));
  }
  int channel = 0;
  for (auto _ : state) {
    rig.server->assignServerChannel(&window, channel);
    channel = (channel + 1) % 40;
  }
  state.SetItemsProcessed(state.iterations() * 300);
}

void BM_WorkerWriteToGuiProcess(benchmark::State& state)
{
  Rig rig;
  BenchWidget bound;
  bound.setNamedAddress(QStringLiteral("FEkInputFader"));
  rig.server->assignServerChannel(&bound, 0);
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
    QCoreApplication::sendPostedEvents();
    samples.push_back(double(bound.at.load() - writtenAt.load()) / 1000.0);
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

BENCHMARK(BM_BindingWalk300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkerWriteToGuiProcess)->UseManualTime()->Iterations(2000);

int main(int argc, char** argv)
{
  qputenv("QT_NO_GLIB", "1");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  NS_Utilities::setGuiThread(QThread::currentThread());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "proxies.moc"
