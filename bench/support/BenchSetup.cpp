/*
 * Runs a device server on the calling thread and times how long a worker thread's write takes to
 * update an object bound to it. Both the server's start and each measured round loop over
 * sendPostedEvents on this thread until the awaited result shows. Two semaphores hold the writer
 * to one write per round.
 */
#include "BenchSetup.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/support/Utilities.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long ticksNow()
{
  return Clock::now().time_since_epoch().count();
}

}  // namespace

TBenchServer::TBenchServer(TMIDIProxyInOut* transport)
{
  NS_LookupUtility::AddRef();
  m_server = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
  m_server->assignTransport(transport);
  while (!m_server->memApiTaskObject())
    QCoreApplication::sendPostedEvents();
}

TBenchServer::~TBenchServer()
{
  m_server->requestTermination();
  delete m_server;
  NS_LookupUtility::Release();
}

void TUpdateStamp::mark()
{
  long long expected = 0;
  // Only an update that finds 0 stores its time; later ones leave it until the next round resets
  // it.
  at.compare_exchange_strong(expected, ticksNow());
  // Raised after the time is stored, so a waiter that sees the new count also finds the time.
  ++count;
}

void measureWorkerWriteToUpdate(benchmark::State& state, TMemAPI& server, TUpdateStamp& stamp)
{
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
      writtenAt.store(ticksNow());
      server.setIndParam(27, 0, 0, value, TServerValues::dirtyAllFlags(), kPostToDevice);
      done.release();
    }
  });
  std::vector<double> samples;
  for (auto _ : state) {
    const int before = stamp.count.load();
    stamp.at.store(0);
    const auto start = Clock::now();
    go.release();
    while (stamp.count.load() == before)
      QCoreApplication::sendPostedEvents();
    // The update can arrive before setIndParam has returned, so the round waits for the writer as
    // well.
    done.acquire();
    // An update asked for late in the write is delivered now, before the next write.
    QCoreApplication::sendPostedEvents();
    samples.push_back(double(stamp.at.load() - writtenAt.load()) / 1000.0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // Set before the release, so the writer wakes, sees it and returns instead of writing again.
  stop.store(true);
  go.release();
  writer.join();
  std::sort(samples.begin(), samples.end());
  if (!samples.empty()) {
    state.counters["median_us"] = samples[samples.size() / 2];
    // With 2000 samples this is index 1980 of the sorted list.
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  }
}

int runBenchmarks(int argc, char** argv, TBenchApplication application)
{
  // Qt reads this when the application object is made, so it has to be set first.
  qputenv("QT_NO_GLIB", "1");
  std::unique_ptr<QCoreApplication> app;
  if (application == TBenchApplication::kGui) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  NS_Utilities::setGuiThread(QThread::currentThread());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
