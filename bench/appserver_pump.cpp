// The cost of the application server's 1 ms pump inside the host's main loop: the CPU share of one
// core while idle (against a bare 1 ms native timer), and the latency from a post on another thread
// to the callback on the GUI thread (median and 99th percentile).
//   targets: idle pump under 4 % of one core; latency at most 1 ms median, 2 ms at the 99th percentile
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"

#include "platform/carbon/CarbonEvents.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the main loop for `seconds` and gives the process's CPU time as a share of one core.
double coreShareWhileRunning(double seconds)
{
  const double cpu0 = cpuSeconds();
  const auto wall0 = Clock::now();
  RunCurrentEventLoop(seconds);
  const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
  return (cpuSeconds() - cpu0) / wall;
}

void nothing(EventLoopTimerRef, void*) {}

double g_bareShare = -1.0;

void BM_BareNativeTimer(benchmark::State& state)
{
  // The host's own 1 ms wake-ups, without the toolkit.
  for (auto _ : state) {
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.001, &nothing, nullptr, &timer);
    g_bareShare = 100.0 * coreShareWhileRunning(5.0);
    state.counters["core_share_%"] = g_bareShare;
    RemoveEventLoopTimer(timer);
  }
}

// Made by the first benchmark that needs it, after the bare timer has been measured.
CAppServer* g_server = nullptr;
void needServer()
{
  if (!g_server)
    g_server = CAppServer::Instance();
}

void BM_IdlePump(benchmark::State& state)
{
  needServer();
  for (auto _ : state) {
    const double share = 100.0 * coreShareWhileRunning(5.0);
    state.counters["core_share_%"] = share;
    if (g_bareShare >= 0.0)
      state.counters["above_bare_timer_%"] = share - g_bareShare;
  }
}

std::vector<double> g_latencies;

void noteLatency(QObject*, unsigned long postedAt)
{
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
  g_latencies.push_back(double(static_cast<unsigned long>(now) - postedAt) / 1000.0);
}

void BM_PostToCallbackLatency(benchmark::State& state)
{
  const int posts = 3000;
  needServer();
  for (auto _ : state) {
    g_latencies.clear();
    g_latencies.reserve(posts);
    std::thread poster([&] {
      std::mt19937 random(42);
      std::uniform_int_distribution<int> pauseUs(300, 3000);
      for (int i = 0; i < posts; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        QCoreApplication::postEvent(CAppServer::MS(),
                                    new TMarshallEvent(nullptr, &noteLatency, static_cast<unsigned long>(now)));
      }
    });
    while (g_latencies.size() < std::size_t(posts))
      RunCurrentEventLoop(0.01);
    poster.join();
    std::sort(g_latencies.begin(), g_latencies.end());
    state.counters["median_us"] = g_latencies[g_latencies.size() / 2];
    state.counters["p99_us"] = g_latencies[g_latencies.size() * 99 / 100];
    state.counters["max_us"] = g_latencies.back();
  }
}

}  // namespace

BENCHMARK(BM_BareNativeTimer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePump)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostToCallbackLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (g_server)
    g_server->release();
  benchmark::Shutdown();
  return 0;
}
