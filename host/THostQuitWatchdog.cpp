#include "THostQuitWatchdog.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

#include <semaphore.h>
#include <unistd.h>

namespace {

using Phase = THostQuitWatchdog::Phase;

// One watchdog a process: the signal handler reaches it through these.
sem_t g_wake;
// Posted once the host has said that it quits.
sem_t g_saidSem;
std::atomic<Phase> g_phase{Phase::Starting};
std::atomic<bool> g_installed{false};
// The first signal of the quit (its number and when it came, 0: none yet), whether the host has
// said that it quits, and whether a signal came after that and a second after the first.
std::atomic<int> g_firstSignal{0};
std::atomic<long long> g_firstAtNs{0};
std::atomic<bool> g_said{false};
std::atomic<bool> g_secondRequest{false};
std::mutex g_stepsMutex;
THostQuitWatchdog::LastSteps g_lastSteps;

static_assert(std::atomic<Phase>::is_always_lock_free && std::atomic<long long>::is_always_lock_free,
              "the signal handler's stores take no lock");

// Async-signal-safe (clock_gettime is), never 0.
long long monotonicNs()
{
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return (static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) | 1;
}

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

// To the terminal; dropped when no one reads it any more, or when its reader's pipe is full
// (standard error does not wait, StandardErrorNoWait).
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
  ::sem_init(&g_saidSem, 0, 0);
  g_phase = Phase::Starting;
  g_firstSignal = 0;
  g_firstAtNs = 0;
  g_said = false;
  g_secondRequest = false;
  g_installed = true;
  // Never an exception: under a limit of threads already reached the thread is not there, and the
  // start check that follows says so.
  m_watching = ::pthread_create(&m_thread, nullptr, &THostQuitWatchdog::watchOn, this) == 0;
}

void* THostQuitWatchdog::watchOn(void* self)
{
  static_cast<THostQuitWatchdog*>(self)->watch();
  return nullptr;
}

THostQuitWatchdog::~THostQuitWatchdog()
{
  g_phase = Phase::Over;
  ::sem_post(&g_wake);
  if (m_watching)
    ::pthread_join(m_thread, nullptr);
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
  g_phase = Phase::Running;
  ::sem_post(&g_wake);
}

void THostQuitWatchdog::answered()
{
  g_phase = Phase::Quitting;
  ::sem_post(&g_wake);
  // The lines come in the order things happen: that the host quits on the signal, before that its
  // loop ended. The watchdog says it without waiting on the reader; the bound is for a thread the
  // system does not run.
  if (!m_watching || g_firstSignal == 0)
    return;
  const timespec deadline = deadlineAfter(kSaidBoundMs);
  while (!g_said) {
    if (::sem_clockwait(&g_saidSem, CLOCK_MONOTONIC, &deadline) != 0 && errno != EINTR)
      break;
  }
}

void THostQuitWatchdog::notice(int signalNumber)
{
  // Atomic stores, the clock and a semaphore post: all safe in a signal handler.
  if (!g_installed)
    return;
  const long long now = monotonicNs();
  int none = 0;
  if (g_firstSignal.compare_exchange_strong(none, signalNumber))
    g_firstAtNs = now;
  // Past a CPU-time limit the system sends SIGXCPU once a second of the quit's own work: its
  // repeats ask for nothing more.
  else if (!(signalNumber == SIGXCPU && none == SIGXCPU) && g_said &&
           now - g_firstAtNs.load() >= static_cast<long long>(kSameRequestMs) * 1000000LL)
    g_secondRequest = true;
  ::sem_post(&g_wake);
}

int THostQuitWatchdog::boundOf(Phase phase) const
{
  return phase == Phase::Running ? m_bounds.answerMs : m_bounds.quitMs;
}

const char* THostQuitWatchdog::lateWhy(Phase phase)
{
  switch (phase) {
  case Phase::Starting:
    return "the host did not get through its start in time";
  case Phase::Running:
    return "the main loop did not answer the quit in time";
  case Phase::Quitting:
  case Phase::Over:
    break;
  }
  return "the host did not get through its quit in time";
}

void THostQuitWatchdog::sayQuitting() const
{
  const int signalNumber = g_firstSignal.load();
  const char* abbreviation = signalNumber > 0 ? ::sigabbrev_np(signalNumber) : nullptr;
  QString name = abbreviation ? QStringLiteral("SIG") + QLatin1String(abbreviation) : QStringLiteral("a signal");
  if (signalNumber >= SIGRTMIN && signalNumber <= SIGRTMAX)
    name = signalNumber == SIGRTMIN ? QStringLiteral("SIGRTMIN")
                                    : QStringLiteral("SIGRTMIN+%1").arg(signalNumber - SIGRTMIN);
  writeAll(QStringLiteral("tovra4k-host: quitting on %1 (a signal a second or more from now ends the host at once)\n")
               .arg(name)
               .toLocal8Bit());
  g_said = true;
  ::sem_post(&g_saidSem);
}

void THostQuitWatchdog::watch()
{
  // Asleep until the first signal (or the end of the run).
  while (g_phase != Phase::Over && g_firstAtNs == 0)
    ::sem_wait(&g_wake);
  if (g_phase == Phase::Over)
    return;
  sayQuitting();
  // Each phase's bound runs from when the run entered it or from the signal, whichever came later:
  // a signal during the start is answered once the loop runs, within the short bound from then.
  Phase timed = g_phase;
  timespec deadline = deadlineAfter(boundOf(timed));
  for (;;) {
    const Phase now = g_phase;
    if (now == Phase::Over)
      return;
    if (g_secondRequest)
      end("a second signal asked the host to end at once", 0);
    if (now != timed) {
      timed = now;
      deadline = deadlineAfter(boundOf(timed));
    }
    if (!wakeBefore(deadline) && g_phase == timed)
      end(lateWhy(timed), boundOf(timed));
  }
}

void THostQuitWatchdog::end(const char* why, int boundMs)
{
  QString lost;
  {
    const std::lock_guard<std::mutex> lock(g_stepsMutex);
    if (g_lastSteps)
      lost = g_lastSteps();
  }
  QString sentence = boundMs <= 0 ? QStringLiteral("tovra4k-host: %1").arg(QLatin1String(why))
                                  : QStringLiteral("tovra4k-host: %1 (within %2 seconds)")
                                        .arg(QLatin1String(why), QString::number(boundMs / 1000.0, 'g', 3));
  sentence +=
      lost.isEmpty() ? QStringLiteral("; the host ends now.\n") : QStringLiteral(", and it ends now: %1.\n").arg(lost);
  writeAll(sentence.toLocal8Bit());
  ::_exit(1);
}
