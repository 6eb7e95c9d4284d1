// Library synchronisation over a paced cable: the whole effect library (entries 123 to 221 and
// the edit buffer) sent to the device simulator and fetched back, the simulator's port paced at
// the wire rate of a MIDI cable (3125 bytes a second) both ways. Reported beside the elapsed time:
// the wire time of every byte that crossed, the pauses the synchronisation makes (the SysEx
// interval after each dump, 10 ms after each protection switch, 50 ms for the display page), and
// the ratio of the elapsed time to their sum (the target is at most 1.05).
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "SimulatorPortSource.h"
#include "SysExPacer.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CEffectLibrary.h"
#include "memAPI2/library/LibraryKinds.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEffectKind = kLibEffect;
constexpr int kFirstEntry = 123;
constexpr int kLastEntry = 221;
constexpr int kEditIndex = 256;
constexpr int kProtectPause = 10;
constexpr int kLcdPagePause = 50;

// The server's messages go to the simulator's output; the bytes are counted.
class PortTransport : public TMIDIProxyInOut {
public:
  explicit PortTransport(SimulatorPortSource& port) : m_port(port) {}
  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    const QByteArray m(static_cast<const char*>(data), length);
    if (!m_port.send(SimulatorPortSource::outputId(), m))
      return 0;
    bytes += length;
    if (length > 3 && quint8(m[3]) == 0x7E && (quint8(m[2]) & 0xF0) == 0x00)
      ++dumps;
    return 1;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
  std::atomic<qint64> bytes{0};
  std::atomic<int> dumps{0};

private:
  SimulatorPortSource& m_port;
};

struct Rig {
  SimulatorPortSource port{0, 1000};
  TMemAPI* server = nullptr;
  PortTransport* transport = nullptr;
  std::atomic<qint64> bytesIn{0};

  Rig()
  {
    port.setPresenceEnabled(false);
    port.setPacing(SysExPacer::kDinBytesPerSecond);
    server = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    port.setHandlers(
        [this](const QUuid&, const QByteArray& m) {
          bytesIn += m.size();
          server->read(int(m.size()), m.constData());
        },
        [] {});
    port.start();
    port.openOutput(SimulatorPortSource::outputId());
    transport = new PortTransport(port);
    server->assignTransport(transport);
    server->setOnline(true);
    // Every user entry holds an effect, as after a session of work.
    auto* lib = dynamic_cast<CEffectLibrary*>(server->mixer()->GetLibrary()[kEffectKind]);
    QByteArray image(qsizetype(lib->GetDataSize()), 0);
    for (int n = 1; n < 256; ++n)
      if (lib->HasValidData(quint16(n)) &&
          lib->GetData(quint16(n), reinterpret_cast<quint8*>(image.data()), quint32(image.size())) == 0)
        break;
    for (int n = kFirstEntry; n <= kLastEntry; ++n)
      server->setData(kEffectKind, quint16(n), image.constData(), quint32(image.size()), 4063, 0);
    settle();
  }
  ~Rig()
  {
    port.stop();
    server->requestTermination();
    delete server;
  }

  void settle()
  {
    const auto until = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < until)
      QCoreApplication::sendPostedEvents();
  }

  TMemAPIBasic::LibrarySelection* selection() const
  {
    auto* s = new TMemAPIBasic::LibrarySelection;
    for (int n = kFirstEntry; n <= kLastEntry; ++n)
      (*s)[QChar('E')][n] = true;
    (*s)[QChar('E')][kEditIndex] = true;
    return s;
  }

  // Runs the synchronisation on a worker while this (GUI) thread delivers events; the seconds until
  // it has ended and, for a send, until the device has taken every dump.
  double run(bool fetch, HRESULT& result)
  {
    std::atomic<bool> done{false};
    const int dumpsBefore = port.device().bulkDumpsTaken();
    const int sentBefore = transport->dumps.load();
    const auto start = Clock::now();
    std::thread job([&] {
      result = fetch ? server->syncPcWithConsole(true, nullptr, selection())
                     : server->syncConsoleWithPc(true, nullptr, selection());
      done = true;
    });
    while (!done.load())
      QCoreApplication::sendPostedEvents();
    job.join();
    if (!fetch) {
      const int blocks = transport->dumps.load() - sentBefore;
      while (port.device().bulkDumpsTaken() - dumpsBefore < countWholeDumps(blocks))
        QThread::yieldCurrentThread();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
  // Every entry is one block, as is the edit buffer: a dump message is a whole dump.
  static int countWholeDumps(int blocks) { return blocks; }
};

Rig* s_rig = nullptr;

double wireSeconds(qint64 bytes)
{
  return double(bytes) / SysExPacer::kDinBytesPerSecond;
}

void BM_SendEffectLibrary(benchmark::State& state)
{
  Rig& rig = *s_rig;
  for (auto _ : state) {
    const qint64 out0 = rig.transport->bytes.load();
    const qint64 in0 = rig.bytesIn.load();
    const int dumps0 = rig.transport->dumps.load();
    HRESULT result = -1;
    const double elapsed = rig.run(false, result);
    const qint64 bytes = rig.transport->bytes.load() - out0 + rig.bytesIn.load() - in0;
    const int dumps = rig.transport->dumps.load() - dumps0;
    const int entries = kLastEntry - kFirstEntry + 1;
    const double pauses = (dumps * rig.server->sysexInterval() + entries * kProtectPause + kLcdPagePause) / 1000.0;
    state.SetIterationTime(elapsed);
    state.counters["result"] = double(result);
    state.counters["bytes"] = double(bytes);
    state.counters["wire_s"] = wireSeconds(bytes);
    state.counters["pauses_s"] = pauses;
    state.counters["elapsed_s"] = elapsed;
    state.counters["ratio"] = elapsed / (wireSeconds(bytes) + pauses);
  }
}

void BM_FetchEffectLibrary(benchmark::State& state)
{
  Rig& rig = *s_rig;
  for (auto _ : state) {
    const qint64 out0 = rig.transport->bytes.load();
    const qint64 in0 = rig.bytesIn.load();
    HRESULT result = -1;
    const double elapsed = rig.run(true, result);
    const qint64 bytes = rig.transport->bytes.load() - out0 + rig.bytesIn.load() - in0;
    state.SetIterationTime(elapsed);
    state.counters["result"] = double(result);
    state.counters["bytes"] = double(bytes);
    state.counters["wire_s"] = wireSeconds(bytes);
    state.counters["elapsed_s"] = elapsed;
    state.counters["ratio"] = elapsed / wireSeconds(bytes);
  }
}

}  // namespace

// The send first: the device then holds every entry, and the fetch brings them back.
BENCHMARK(BM_SendEffectLibrary)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FetchEffectLibrary)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
  qputenv("QT_NO_GLIB", "1");
  QCoreApplication app(argc, argv);
  NS_Utilities::setGuiThread(QThread::currentThread());
  benchmark::Initialize(&argc, argv);
  Rig rig;
  s_rig = &rig;
  benchmark::RunSpecifiedBenchmarks();
  s_rig = nullptr;
  benchmark::Shutdown();
  return 0;
}
