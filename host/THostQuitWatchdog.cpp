#include "THostQuitWatchdog.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <semaphore.h>
#include <unistd.h>

namespace {

// One watchdog a process: the signal handler reaches it through these.
sem_t g_wake;
std::atomic<int> g_signals{0};
std::atomic<bool> g_answered{false};
std::atomic<bool> g_loopRunning{false};
std::atomic<bool> g_stopping{false};
std::atomic<bool> g_installed{false};
std::mutex g_stepsMutex;
THostQuitWatchdog::LastSteps g_lastSteps;

timespec deadlineAfter(int ms)
{
  timespec at{};
  ::clock_gettime(CLOCK_MONOTONIC, &at);
  at.tv_sec += ms / 1000;
  at.tv_nsec += long(ms % 1000) * 1000000L;
  if (at.tv_nsec >= 1000000000L) {
    at.tv_sec += 1;
    at.tv_nsec -= 1000000000L;
  }
  return at;
}

// Waits for a wake-up until the deadline; false when the deadline passed.
bool wakeBefore(const timespec& deadline)
{
  for (;;) {
    if (::sem_clockwait(&g_wake, CLOCK_MONOTONIC, &deadline) == 0)
      return true;
    if (errno != EINTR)
      return false;
  }
}

void writeAll(const QByteArray& text)
{
  const char* at = text.constData();
  qsizetype left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, at, size_t(left));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    at += n;
    left -= n;
  }
}

}  // namespace

THostQuitWatchdog::THostQuitWatchdog(Bounds bounds) : m_bounds(bounds)
{
  ::sem_init(&g_wake, 0, 0);
  g_signals = 0;
  g_answered = false;
  g_loopRunning = false;
  g_stopping = false;
  g_installed = true;
  m_thread = std::thread([this] { watch(); });
}

THostQuitWatchdog::~THostQuitWatchdog()
{
  g_stopping = true;
  ::sem_post(&g_wake);
  m_thread.join();
  g_installed = false;
  const std::lock_guard<std::mutex> lock(g_stepsMutex);
  g_lastSteps = nullptr;
}

THostQuitWatchdog::Bounds THostQuitWatchdog::boundsFromEnvironment()
{
  Bounds bounds;
  bool ok = false;
  const int answerMs = qEnvironmentVariableIntValue("TOVRA4K_HOST_QUIT_BOUND_MS", &ok);
  if (ok && answerMs > 0 && answerMs <= 60000) {
    bounds.answerMs = answerMs;
    bounds.quitMs = 12 * answerMs;
  }
  return bounds;
}

void THostQuitWatchdog::setLastSteps(LastSteps steps)
{
  const std::lock_guard<std::mutex> lock(g_stepsMutex);
  g_lastSteps = std::move(steps);
}

void THostQuitWatchdog::loopStarts()
{
  g_loopRunning = true;
  ::sem_post(&g_wake);
}

void THostQuitWatchdog::answered()
{
  g_answered = true;
  ::sem_post(&g_wake);
}

void THostQuitWatchdog::notice(int)
{
  // Only an atomic store and a semaphore post: both safe in a signal handler.
  if (!g_installed)
    return;
  g_signals.fetch_add(1);
  ::sem_post(&g_wake);
}

void THostQuitWatchdog::watch()
{
  // Asleep until the first signal (or the end of the run).
  while (!g_stopping && g_signals == 0)
    ::sem_wait(&g_wake);
  if (g_stopping)
    return;
  // A signal during the start is answered once the loop runs: the start has the longer bound, and
  // the loop the short one from when it runs.
  const bool startsRunning = g_loopRunning;
  timespec deadline = deadlineAfter(startsRunning ? m_bounds.answerMs : m_bounds.quitMs);
  bool running = startsRunning;
  bool longer = false;
  for (;;) {
    if (g_stopping)
      return;
    if (g_signals >= 2)
      end("a second signal asked the host to end at once");
    if (g_answered && !longer) {
      longer = true;
      deadline = deadlineAfter(m_bounds.quitMs);
    } else if (g_loopRunning && !running && !longer) {
      running = true;
      deadline = deadlineAfter(m_bounds.answerMs);
    }
    if (!wakeBefore(deadline)) {
      if (longer)
        end("the host did not get through its quit in time");
      end(running ? "the main loop did not answer the quit in time" : "the host did not get through its start in time");
    }
  }
}

void THostQuitWatchdog::end(const char* why)
{
  QString lost;
  {
    const std::lock_guard<std::mutex> lock(g_stepsMutex);
    if (g_lastSteps)
      lost = g_lastSteps();
  }
  const int bound = g_answered || !g_loopRunning ? m_bounds.quitMs : m_bounds.answerMs;
  QString sentence = g_signals >= 2 ? QStringLiteral("tovra4k-host: %1").arg(QLatin1String(why))
                                    : QStringLiteral("tovra4k-host: %1 (within %2 seconds)")
                                          .arg(QLatin1String(why), QString::number(bound / 1000.0, 'g', 3));
  sentence +=
      lost.isEmpty() ? QStringLiteral("; the host ends now.\n") : QStringLiteral(", and it ends now: %1.\n").arg(lost);
  writeAll(sentence.toLocal8Bit());
  ::_exit(1);
}
