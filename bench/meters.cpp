// The meter relay: the reading of one meter reply of 16 channels by the server (on this thread,
// as the MIDI input thread does), and one hand-over of 64 bound meters over several groups, every
// one with a new value (the GUI thread's work every 100 ms): to stand-in meters, and to 64 bar
// meter widgets in a shown window with their drawing and painting; gui_cpu_percent is the share of
// one core the GUI thread spends on ten hand-overs a second.
#include "support/BenchSetup.h"

#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/proxies/MemProxyBasic.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CMeter.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class BenchMeter : public TMemProxyBasic {
public:
  void process(const UINT8* data, int, UInt32) override
  {
    if (data)
      value = data[0] << 7 | data[1];
  }
  int value = 0;
};

// Input meters of index 1 on channels 0 to 31 (two groups), bus index 1 (8), AUX index 1 (8),
// effect indices 0 to 3 (16).
struct MeterBinding {
  unsigned long element;
  unsigned long index;
  int channel;
};

std::vector<MeterBinding> bindings64()
{
  std::vector<MeterBinding> list;
  for (int c = 0; c < 32; ++c)
    list.push_back({367, 1, c});
  for (int c = 0; c < 8; ++c)
    list.push_back({370, 1, c});
  for (int c = 0; c < 8; ++c)
    list.push_back({373, 1, c});
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 4; ++c)
      list.push_back({384, unsigned(i), c});
  return list;
}

QByteArray reply(int group, int index, int offset, int pairs, int level)
{
  QByteArray m;
  for (int b : {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, group, index, offset})
    m.append(char(b));
  for (int i = 0; i < pairs; ++i)
    m.append(char((level + i) >> 7 & 0x7F)).append(char((level + i) & 0x7F));
  m.append(char(0xF7));
  return m;
}

// The server is declared last: it ends before the meters go, after they were unbound.
struct Rig {
  std::vector<BenchMeter> meters;
  std::vector<MeterBinding> list = bindings64();
  TBenchServer server;
  Rig() : meters(64)
  {
    server->setOnline(true);
    QCoreApplication::sendPostedEvents();
    server->meterRelay()->setIntervals(1000000, 1000000, 200);
    for (size_t i = 0; i < list.size(); ++i)
      server->reqMeterData(true, &meters[i], list[i].element, list[i].index, list[i].channel);
  }
  ~Rig()
  {
    for (size_t i = 0; i < list.size(); ++i)
      server->reqMeterData(false, &meters[i], list[i].element, list[i].index, list[i].channel);
  }
};

void BM_MeterReplyParse16(benchmark::State& state)
{
  Rig rig;
  const QByteArray m = reply(0, 1, 0, 16, 0x1000);
  for (auto _ : state)
    rig.server->read(int(m.size()), m.constData());
  state.SetItemsProcessed(state.iterations());
}

void BM_MeterHandOver64(benchmark::State& state)
{
  Rig rig;
  const QByteArray replies[] = {reply(0, 1, 0, 16, 100), reply(0, 1, 16, 16, 200), reply(1, 1, 0, 8, 300),
                                reply(2, 1, 0, 8, 400),  reply(6, 0, 0, 4, 500),   reply(6, 1, 0, 4, 600),
                                reply(6, 2, 0, 4, 700),  reply(6, 3, 0, 4, 800)};
  for (auto _ : state) {
    state.PauseTiming();
    for (const QByteArray& m : replies)
      rig.server->read(int(m.size()), m.constData());
    state.ResumeTiming();
    rig.server->meterRelay()->updateMeter();
  }
}

// The bar meters of the same channels, as the forms bind them by name.
const char* const kWidgetAddresses[] = {"FEkMeterInputRaw/kMeterEQOut", "FEkMeterBusRaw/kMeterEQOut",
                                        "FEkMeterAUXRaw/kMeterEQOut",   "FEkMeterEffectRaw/kMeterOut1",
                                        "FEkMeterEffectRaw/kMeterOut2", "FEkMeterEffectRaw/kMeterOut3",
                                        "FEkMeterEffectRaw/kMeterOut4"};

void BM_MeterWidgetsHandOver64(benchmark::State& state)
{
  Rig rig;
  QWidget window;
  window.resize(64 * 12, 150);
  QPixmap lit(10, 144);
  lit.fill(Qt::green);
  std::vector<CMeter*> widgets;
  int x = 0;
  // Inputs 0 to 31, buses 0 to 7, AUX 0 to 7, effect outputs 1 to 4 of units 0 to 3.
  auto add = [&](const char* address, int channel) {
    auto* m = new CMeter(&window);
    m->setMeterImage(lit);
    m->setNamedAddress(address);
    m->move(x, 0);
    x += 12;
    rig.server->assignServerChannel(m, channel);
    widgets.push_back(m);
  };
  for (int c = 0; c < 32; ++c)
    add(kWidgetAddresses[0], c);
  for (int c = 0; c < 8; ++c)
    add(kWidgetAddresses[1], c);
  for (int c = 0; c < 8; ++c)
    add(kWidgetAddresses[2], c);
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 4; ++c)
      add(kWidgetAddresses[3 + i], c);
  window.show();
  QCoreApplication::processEvents();
  int bound = 0;
  for (CMeter* m : widgets)
    bound += m->connected() ? 1 : 0;
  if (bound != 64 || rig.server->meterRequestCount() != 128) {
    state.SkipWithError("not every meter widget is bound");
    return;
  }
  int level = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level = (level + 331) % 4096;
    // clang-format off
    const QByteArray replies[] = {reply(0, 1, 0, 16, level),      reply(0, 1, 16, 16, 4095 - level),
                                  reply(1, 1, 0, 8, level),       reply(2, 1, 0, 8, level / 2 + 2048),
                                  reply(6, 0, 0, 4, level),       reply(6, 1, 0, 4, 4095 - level),
                                  reply(6, 2, 0, 4, level),       reply(6, 3, 0, 4, level)};
    // clang-format on
    for (const QByteArray& m : replies)
      rig.server->read(int(m.size()), m.constData());
    state.ResumeTiming();
    rig.server->meterRelay()->updateMeter();
    // The repaints the hand-over asked for.
    QCoreApplication::processEvents();
  }
  // Ten hand-overs a second: the percentage of one core is 1000 times the seconds of one.
  state.counters["gui_cpu_percent"] = benchmark::Counter(double(state.iterations()) / 1000.0,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_MeterWidgetsHandOver64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeterReplyParse16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeterHandOver64)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
  return runBenchmarks(argc, argv, TBenchApplication::kGui);
}
