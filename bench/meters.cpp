// The meter relay: the reading of one meter reply of 16 channels by the server (on this thread,
// as the MIDI input thread does), and one hand-over of 64 bound meters over several groups, every
// one with a new value (the GUI thread's work every 100 ms).
#include "MemAPI.h"
#include "MemAPITask.h"
#include "MemProxyBasic.h"
#include "Utilities.h"
#include "elementLUT/NS_LookupUtility.h"
#include "meters/MeterObserverProxy.h"

#include <QApplication>
#include <QByteArray>
#include <QThread>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class NullTransport : public TMIDIProxyInOut {
public:
  int read(int, void const*) override { return 0; }
  int write(int, void const*) override { return 1; }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
};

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

struct Rig {
  TMemAPI* server = nullptr;
  std::vector<BenchMeter> meters;
  std::vector<MeterBinding> list = bindings64();
  Rig() : meters(64)
  {
    NS_LookupUtility::AddRef();
    server = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    server->assignTransport(new NullTransport);
    while (!server->memApiTaskObject())
      QCoreApplication::sendPostedEvents();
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
    server->requestTermination();
    delete server;
    NS_LookupUtility::Release();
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
                                reply(2, 1, 0, 8, 400), reply(6, 0, 0, 4, 500), reply(6, 1, 0, 4, 600),
                                reply(6, 2, 0, 4, 700), reply(6, 3, 0, 4, 800)};
  for (auto _ : state) {
    state.PauseTiming();
    for (const QByteArray& m : replies)
      rig.server->read(int(m.size()), m.constData());
    state.ResumeTiming();
    rig.server->meterRelay()->updateMeter();
  }
}

}  // namespace

BENCHMARK(BM_MeterReplyParse16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeterHandOver64)->Unit(benchmark::kMicrosecond);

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
