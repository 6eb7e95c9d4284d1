#include "THostQuitWatchdog.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>

#include <pthread.h>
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
// The main thread's processor clock, read by the watchdog's thread.
clockid_t g_mainClock{};
bool g_mainClockKnown = false;

static_assert(std::atomic<Phase>::is_always_lock_free && std::atomic<long long>::is_always_lock_free,
              "the signal handler's stores take no lock");

// Async-signal-safe (clock_gettime is), never 0.
long long monotonicNs()
{
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return (static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) | 1;
}

// The processor time the main thread has had, in nanoseconds; -1 where the system cannot tell (its
// progress is then read as none, and the bounds are the wall's).
long long mainThreadRunNs()
{
  timespec ran{};
  if (!g_mainClockKnown || ::clock_gettime(g_mainClock, &ran) != 0)
    return -1;
  return static_cast<long long>(ran.tv_sec) * 1000000000LL + ran.tv_nsec;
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

// How a main thread that does not get through a phase is stuck.
enum class Stuck {
  StoodStill,  // it has not run at all for the bound
  RanOn,  // it has run for the bound's length of its processor time
  OnTheWall,  // it has run now and then for kWallBounds bounds
};

// What the watchdog has seen of the main thread in one phase: when the phase began, the thread's
// processor time then, and when that time last moved.
class TMainThreadProgress {
public:
  void restart()
  {
    m_beganNs = monotonicNs();
    m_movedAtNs = m_beganNs;
    m_ranAtStartNs = mainThreadRunNs();
    m_lastRunNs = m_ranAtStartNs;
  }
  // Reads the thread's clock again; how it is stuck, if it is.
  std::optional<Stuck> look(int boundMs)
  {
    const long long nowNs = monotonicNs();
    const long long runNs = mainThreadRunNs();
    if (runNs != m_lastRunNs) {
      m_lastRunNs = runNs;
      m_movedAtNs = nowNs;
    }
    const long long boundNs = static_cast<long long>(boundMs) * 1000000LL;
    if (nowNs - m_movedAtNs >= boundNs)
      return Stuck::StoodStill;
    if (runNs >= 0 && m_ranAtStartNs >= 0 && runNs - m_ranAtStartNs >= boundNs)
      return Stuck::RanOn;
    if (nowNs - m_beganNs >= THostQuitWatchdog::kWallBounds * boundNs)
      return Stuck::OnTheWall;
    return std::nullopt;
  }

private:
  long long m_beganNs = 0;
  long long m_movedAtNs = 0;
  long long m_ranAtStartNs = -1;
  long long m_lastRunNs = -1;
};

QString seconds(long long ms)
{
  return QString::number(double(ms) / 1000.0, 'g', 3);
}

// Why the host ends, for a phase the main thread did not get through.
QString stuckWhy(Phase phase, Stuck stuck, int boundMs)
{
  const char* what = phase == Phase::Running    ? "the main loop"
                     : phase == Phase::Starting ? "the host's start"
                                                : "the host's quit";
  const char* through = phase == Phase::Running ? "did not answer the quit" : "did not get through";
  switch (stuck) {
  case Stuck::StoodStill:
    return QStringLiteral("%1 made no progress for %2 seconds and %3")
        .arg(QLatin1String(what), seconds(boundMs), QLatin1String(through));
  case Stuck::RanOn:
    return QStringLiteral("%1 ran %2 seconds of processor time and %3")
        .arg(QLatin1String(what), seconds(boundMs), QLatin1String(through));
  case Stuck::OnTheWall:
    break;
  }
  return QStringLiteral("%1 %2 within %3 seconds")
      .arg(QLatin1String(what), QLatin1String(through),
           seconds(static_cast<long long>(THostQuitWatchdog::kWallBounds) * boundMs));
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
  g_mainClockKnown = ::pthread_getcpuclockid(::pthread_self(), &g_mainClock) == 0;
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
  // Each phase is watched from when the run entered it or from the signal, whichever came later: a
  // signal during the start is answered once the loop runs, within the short bound from then.
  Phase timed = g_phase;
  TMainThreadProgress progress;
  progress.restart();
  for (;;) {
    const Phase now = g_phase;
    if (now == Phase::Over)
      return;
    if (g_secondRequest)
      end(QStringLiteral("a second signal asked the host to end at once"));
    if (now != timed) {
      timed = now;
      progress.restart();
    }
    // A signal or the next phase wakes it at once.
    wakeBefore(deadlineAfter(kProgressLookMs));
    if (g_phase != timed)
      continue;
    if (const std::optional<Stuck> stuck = progress.look(boundOf(timed)))
      end(stuckWhy(timed, *stuck, boundOf(timed)));
  }
}

void THostQuitWatchdog::end(const QString& why)
{
  QString lost;
  {
    const std::lock_guard<std::mutex> lock(g_stepsMutex);
    if (g_lastSteps)
      lost = g_lastSteps();
  }
  QString sentence = QStringLiteral("tovra4k-host: ") + why;
  sentence +=
      lost.isEmpty() ? QStringLiteral("; the host ends now.\n") : QStringLiteral(", and it ends now: %1.\n").arg(lost);
  writeAll(sentence.toLocal8Bit());
  ::_exit(1);
}
