// The effect editor's rebuild on an effect-type change: the title, the 32 knobs renamed and rebound
// through the display engine, the fixed groups and the meter area (the target is one frame, 16 ms).
#include "KernelLayer/MemAPI.h"
#include "KernelLayer/MemAPITask.h"
#include "KernelLayer/Utilities.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "forms/genericEditor.h"

#include <QApplication>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

class NullTransport : public TMIDIProxyInOut {
public:
  int read(int, void const*) override { return 0; }
  int write(int, void const*) override { return 1; }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
};

void BM_EffectEditorRebuildOnTypeChange(benchmark::State& state)
{
  NS_LookupUtility::AddRef();
  auto* server = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
  server->assignTransport(new NullTransport);
  while (!server->memApiTaskObject())
    QCoreApplication::sendPostedEvents();
  {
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
  server->requestTermination();
  delete server;
  NS_LookupUtility::Release();
}

}  // namespace

BENCHMARK(BM_EffectEditorRebuildOnTypeChange)->Unit(benchmark::kMillisecond);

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
