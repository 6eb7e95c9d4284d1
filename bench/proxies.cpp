// Bound parameter objects: the binding walk over a window of 300 bound widgets, and the latency
// from a write on a worker thread to the bound widget's process on the GUI thread (this thread,
// delivering posted events as the application server's pump does), through the widget's own relay.
#include "support/BenchSetup.h"

#include "KernelLayer/proxies/MemProxy.h"
#include "KernelLayer/serverdecl/MemAPI.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

class BenchWidget : public QWidget, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  using QWidget::QWidget;
  ~BenchWidget() override { unbindFromServer(); }
  long value = 0;
  TUpdateStamp stamp;
};

void BenchWidget::process(const UINT8* data, int operation, UInt32)
{
  long v = 0;
  if (!valueForOperation(data, operation, v))
    return;
  stamp.mark();
  TMemSilentHelper silent(m_silent, operation);
  value = v;
}

// A channel strip window: strips of 30 widgets each, on the addresses a strip uses.
void BM_BindingWalk300(benchmark::State& state)
{
  TBenchServer server;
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
    server->assignServerChannel(&window, channel);
    channel = (channel + 1) % 40;
  }
  state.SetItemsProcessed(state.iterations() * 300);
}

void BM_WorkerWriteToGuiProcess(benchmark::State& state)
{
  TBenchServer server;
  BenchWidget bound;
  bound.setNamedAddress(QStringLiteral("FEkInputFader"));
  server->assignServerChannel(&bound, 0);
  measureWorkerWriteToUpdate(state, *server, bound.stamp);
}

}  // namespace

BENCHMARK(BM_BindingWalk300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkerWriteToGuiProcess)->UseManualTime()->Iterations(2000);

int main(int argc, char** argv)
{
  return runBenchmarks(argc, argv, TBenchApplication::kGui);
}

#include "proxies.moc"
