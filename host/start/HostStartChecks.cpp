/*
 * Measures what the process may still take from the system and turns a shortage into a sentence
 * for the user. The limit checks subtract the use read from /proc or getrusage from the limit in
 * force and compare the rest with HostNeeds, while threads and the display are tried for real. A
 * limit that cannot be read counts as unlimited, and a use that cannot be read counts as zero. The
 * sentence is written just when a check answers false, so a caller must not read it after true.
 * Limits changed here stay changed for the rest of the process.
 */
#include "HostStartChecks.h"

#include "HostNeeds.h"

#include "platform/cf/CFBase.h"
#include "platform/cf/CFBundle.h"
#include "platform/files/FileKindText.h"
#include "platform/files/ModuleFileCheck.h"
#include "platform/threads/BoundedCall.h"

#include <QFile>

#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

#include <dirent.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Raises the soft limit to the hard one; the limits after that.
rlimit raisedToHard(int resource)
{
  rlimit limit{};
  // An unreadable limit is answered as unlimited, so that a failed query alone never stops the
  // host.
  if (::getrlimit(resource, &limit) != 0)
    return rlimit{RLIM_INFINITY, RLIM_INFINITY};
  if (limit.rlim_cur != limit.rlim_max) {
    // Raising the soft limit as far as the hard one needs no privilege. The change is made on a
    // copy, so when the system refuses it the answer is still the limit really in force.
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(resource, &raised) == 0)
      limit = raised;
  }
  return limit;
}

// The descriptors open in this process now.
rlim_t openDescriptors()
{
  DIR* folder = ::opendir("/proc/self/fd");
  if (!folder)
    return 0;
  rlim_t open = 0;
  // The names beginning with a dot are the folder's "." and "..". With the three standard streams
  // open the loop counts 0, 1, 2 and the handle of the folder itself, 4 in all, and 3 is answered.
  while (const dirent* entry = ::readdir(folder))
    if (entry->d_name[0] != '.')
      ++open;
  ::closedir(folder);
  // Less the folder's own.
  return open > 0 ? open - 1 : 0;
}

// The address space this process takes now, in MiB.
rlim_t addressSpaceTakenMiB()
{
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly))
    return 0;
  // The first field of statm is the whole size of the program in pages. 51200 pages of 4096 bytes
  // are 209715200 bytes, and the shift by 20 makes 200 MiB of them. An empty line gives 0.
  const qulonglong pages = statm.readLine().split(' ').value(0).toULongLong();
  return rlim_t(pages * qulonglong(::sysconf(_SC_PAGESIZE)) >> 20);
}

// Threads started at once and held until all have been tried, then let go together.
class HeldThreads {
public:
  ~HeldThreads()
  {
    {
      // The flag is set under the mutex so that no thread can test it, find it false and then miss
      // the notification before it sleeps.
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_released = true;
    }
    m_release.notify_all();
    // The threads use the mutex and the condition of this object, so all of them must have ended
    // before the members are destroyed.
    for (pthread_t thread : m_threads)
      ::pthread_join(thread, nullptr);
  }
  // The number started before the first that the system refused (its error in *error).
  rlim_t start(rlim_t wanted, int* error)
  {
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    // Small stacks: the check is of the threads, not of the memory.
    ::pthread_attr_setstacksize(&attributes, 256 * 1024);
    *error = 0;
    // Earlier threads stay blocked in hold while later ones are made, so the count is of threads
    // alive together. The loop ends at the first refusal, and *error stays 0 when none is refused.
    while (m_threads.size() < wanted) {
      pthread_t thread;
      *error = ::pthread_create(&thread, &attributes, &HeldThreads::hold, this);
      if (*error != 0)
        break;
      m_threads.push_back(thread);
    }
    ::pthread_attr_destroy(&attributes);
    return rlim_t(m_threads.size());
  }

private:
  static void* hold(void* self)
  {
    auto* threads = static_cast<HeldThreads*>(self);
    std::unique_lock<std::mutex> lock(threads->m_mutex);
    // The predicate lets a thread that gets here only after the release return at once, and sends
    // one that wakes without cause back to sleep.
    threads->m_release.wait(lock, [threads] { return threads->m_released; });
    return nullptr;
  }

  std::mutex m_mutex;
  std::condition_variable m_release;
  // Read and written under m_mutex only.
  bool m_released = false;
  std::vector<pthread_t> m_threads;
};

// Text put together in a buffer of the caller's, cut at its end; never allocates.
struct PlainText {
  char* at;
  // Bytes still free from at onwards, the one for the closing zero included; it must be at least 1
  // at the start.
  int left;

  PlainText& operator<<(const char* words)
  {
    // One byte is kept back for the closing zero, which is written after every piece: "abcdef"
    // into 4 bytes leaves "abc". Both at and left move on, so the next piece continues where this
    // one ended and overwrites its zero.
    while (*words && left > 1) {
      *at++ = *words++;
      --left;
    }
    *at = '\0';
    return *this;
  }
  PlainText& operator<<(unsigned long long number)
  {
    // The largest 64-bit number has 20 digits, so 24 places hold any value and the closing zero.
    char digits[24];
    int n = 0;
    // The digits come out last first, 8192 as 2, 9, 1, 8, and are turned round below. The test
    // stands at the end so that 0 still gives one digit.
    do {
      digits[n++] = char('0' + number % 10);
      number /= 10;
    } while (number > 0);
    char reversed[24];
    for (int i = 0; i < n; ++i)
      reversed[i] = digits[n - 1 - i];
    reversed[n] = '\0';
    return *this << static_cast<const char*>(reversed);
  }
};

// The processor time this process has taken, in whole seconds.
rlim_t cpuSecondsUsed()
{
  rusage usage{};
  if (::getrusage(RUSAGE_SELF, &usage) != 0)
    return 0;
  // User and system time each lose their fraction: 2.9 and 1.8 seconds count as 3.
  return rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec);
}

QString systemWords(int error)
{
  // strerror answers in the encoding of the locale, so the bytes are converted from that and not
  // taken as UTF-8.
  return QString::fromLocal8Bit(std::strerror(error));
}

QString limitText(rlim_t limit)
{
  return limit == RLIM_INFINITY ? QStringLiteral("unlimited") : QString::number(limit);
}

// The platform the toolkit will choose: the one named, else xcb where a display is named.
bool usesX11Display()
{
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  // A named platform decides alone: with "offscreen" the display is not tried even if DISPLAY is
  // set. The prefix test also accepts options after the name, as in "xcb:...".
  if (!platform.isEmpty())
    return platform.startsWith(QLatin1String("xcb"));
  return !qEnvironmentVariableIsEmpty("DISPLAY");
}

}  // namespace

namespace HostStartChecks {

bool fileHandles(QString* sentence)
{
  const rlimit limit = raisedToHard(RLIMIT_NOFILE);
  if (limit.rlim_cur == RLIM_INFINITY)
    return true;
  const rlim_t open = openDescriptors();
  // rlim_t is unsigned, so the difference is taken only where it cannot wrap. More files than the
  // limit can be open, since lowering a limit closes none.
  const rlim_t left = limit.rlim_cur > open ? limit.rlim_cur - open : 0;
  if (left >= HostNeeds::fileHandles())
    return true;
  // Three descriptors are taken to be the standard streams; the rest came from the starting
  // program. With 10 open, 7 are reported as handed over.
  const QString handedOver =
      open > 3 ? QStringLiteral(", %1 of them handed over by the program that started it").arg(open - 3) : QString();
  *sentence = QStringLiteral("The host needs to open %1 files (a run takes up to %2) and may open only %3 more: its "
                             "limit of open files is %4 and %5 are open already%6. Close those, or raise the limit "
                             "(as root, ulimit -Hn %7, or a nofile line in /etc/security/limits.conf), and start the "
                             "host again.")
                  .arg(HostNeeds::fileHandles())
                  .arg(HostNeeds::kFileHandlesTaken)
                  .arg(left)
                  .arg(limit.rlim_cur)
                  .arg(open)
                  .arg(handedOver)
                  .arg(open + HostNeeds::fileHandles());
  return false;
}

bool threads(QString* sentence)
{
  const rlimit limit = raisedToHard(RLIMIT_NPROC);
  int error = 0;
  rlim_t started = 0;
  {
    // The block ends the trial threads before anything else is done: the destructor of held
    // releases and joins them, so their places are free again for the run.
    HeldThreads held;
    started = held.start(HostNeeds::threads(), &error);
  }
  if (started >= HostNeeds::threads())
    return true;
  // With no limit to name, the cause can only be given in the system's own words. Otherwise the
  // limit is the likely cause, and it counts everything the user runs, not this process alone.
  const QString mend = limit.rlim_cur == RLIM_INFINITY
                           ? QStringLiteral("the system refused the next one (%1): end other programs and start the "
                                            "host again.")
                                 .arg(systemWords(error))
                           : QStringLiteral("this user may have %1 processes and threads in all, and its other "
                                            "programs hold the rest. End some of them, or raise the limit (as root, "
                                            "ulimit -Hu, or an nproc line in /etc/security/limits.conf), and start "
                                            "the host again.")
                                 .arg(limit.rlim_cur);
  *sentence =
      QStringLiteral("The host needs to start %1 threads (a run takes up to %2) and could start only %3 more: %4")
          .arg(HostNeeds::threads())
          .arg(HostNeeds::kThreadsTaken)
          .arg(started)
          .arg(mend);
  return false;
}

bool stack(char* sentence, int size)
{
  rlimit limit{};
  // The limit is in bytes and the need in KiB. Unlike most checks here, this one only reads the
  // soft limit and does not raise it.
  if (::getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur >= HostNeeds::stackKiB() * 1024)
    return true;
  // The text goes straight into the caller's buffer, so size must be its true length; a sentence
  // too long for it is cut, still ended by a zero.
  PlainText text{sentence, size};
  text << "tovra4k-host: The host needs a stack of " << HostNeeds::stackKiB() << " KB (a run takes up to "
       << HostNeeds::kStackTakenKiB << " KB) and this run's limit of the stack is " << limit.rlim_cur / 1024
       << " KB: raise it (ulimit -s 8192, the usual size; as root, ulimit -Hs or a stack line in "
          "/etc/security/limits.conf where the hard limit is lower) and start the host again.\n";
  return false;
}

bool addressSpace(QString* sentence)
{
  const rlimit limit = raisedToHard(RLIMIT_AS);
  // This test has to come before the shift below, which would turn the value for unlimited into an
  // ordinary large number.
  if (limit.rlim_cur == RLIM_INFINITY)
    return true;
  const rlim_t mostMiB = limit.rlim_cur >> 20;
  const rlim_t taken = addressSpaceTakenMiB();
  // A limit of 4096 MiB with 1000 taken leaves 3096. As with the files, the comparison keeps the
  // unsigned difference from wrapping.
  const rlim_t left = mostMiB > taken ? mostMiB - taken : 0;
  if (left >= HostNeeds::addressSpaceMiB())
    return true;
  *sentence = QStringLiteral("The host needs %1 MB of address space (a run takes up to %2 MB) and may have only %3 MB "
                             "more: its limit of the address space is %4 MB. Raise it (ulimit -v unlimited; as root, "
                             "ulimit -Hv or an as line in /etc/security/limits.conf where the hard limit is lower) and "
                             "start the host again.")
                  .arg(HostNeeds::addressSpaceMiB())
                  .arg(HostNeeds::kAddressSpaceTakenMiB)
                  .arg(left)
                  .arg(limitText(mostMiB));
  return false;
}

bool cpuTime(QString* sentence)
{
  rlimit limit{};
  if (::getrlimit(RLIMIT_CPU, &limit) != 0 || (limit.rlim_cur == RLIM_INFINITY && limit.rlim_max == RLIM_INFINITY))
    return true;
  // The system ends the process at the hard limit without a word: the soft one, whose SIGXCPU
  // quits the run, comes early enough before it for the quit.
  rlim_t soft = limit.rlim_cur;
  // If the need were 10 seconds, a hard limit of 600 would put the soft one at 590 at the latest.
  // A hard limit no larger than the need gives 0, which fails the test below. An earlier soft
  // limit is kept.
  if (limit.rlim_max != RLIM_INFINITY)
    soft = std::min(soft, limit.rlim_max > HostNeeds::cpuSeconds() ? limit.rlim_max - HostNeeds::cpuSeconds() : 0);
  const rlim_t used = cpuSecondsUsed();
  // The limit counts from the start of the process, so the time already used is added to the need.
  // With 3 seconds used and a need of 10, a soft limit below 13 is refused.
  if (soft < used + HostNeeds::cpuSeconds()) {
    *sentence =
        QStringLiteral("The host needs %1 seconds of processor time before a limit of it and as many more for "
                       "its quit (a run's start and quit take up to %2 seconds), and this run's limit of it is %3 "
                       "seconds: raise it (ulimit -t unlimited; as root, ulimit -Ht or a cpu line in "
                       "/etc/security/limits.conf where the hard limit is lower) and start the host again.")
            .arg(HostNeeds::cpuSeconds())
            .arg(HostNeeds::kCpuSecondsTaken)
            .arg(std::min(limit.rlim_cur, limit.rlim_max));
    return false;
  }
  // Reached only when the soft limit has to come earlier; the hard one is passed back unchanged.
  if (soft != limit.rlim_cur) {
    limit.rlim_cur = soft;
    ::setrlimit(RLIMIT_CPU, &limit);
  }
  return true;
}

bool display(QString* sentence)
{
  if (!usesX11Display())
    return true;
  // Three outcomes come back: empty when no answer came in time, false when the connection was
  // refused, true when it opened. The lambda captures nothing, so it depends on no local of this
  // function.
  const std::optional<bool> opened = TBoundedCall<bool>::within(HostNeeds::kAnswerBoundMs, [] {
    Display* connection = XOpenDisplay(nullptr);
    if (!connection)
      return false;
    XCloseDisplay(connection);
    return true;
  });
  if (opened && *opened)
    return true;
  const QString name = qEnvironmentVariable("DISPLAY");
  // The missing answer is tested first, since *opened may not be read then. An empty name can only
  // get here through QT_QPA_PLATFORM, because usesX11Display otherwise asks for a DISPLAY.
  if (!opened) {
    *sentence = QStringLiteral("The display %1 does not answer: it took the connection and said nothing within %2 "
                               "seconds. Start the host on a running display, or without DISPLAY to draw its windows "
                               "off screen.")
                    .arg(name)
                    .arg(HostNeeds::kAnswerBoundMs / 1000);
  } else if (name.isEmpty()) {
    *sentence = QStringLiteral("The toolkit is to draw on a display (QT_QPA_PLATFORM=%1) and DISPLAY names none: "
                               "start the host on a display, or without QT_QPA_PLATFORM to draw its windows off "
                               "screen.")
                    .arg(qEnvironmentVariable("QT_QPA_PLATFORM"));
  } else {
    *sentence =
        QStringLiteral("The display %1 cannot be opened: no display server answers there, or it does not "
                       "let this user in. Start the host on a running display, or without DISPLAY to draw its windows "
                       "off screen.")
            .arg(name);
  }
  return false;
}

bool bundleModule(const QString& bundlePath, QString* sentence)
{
  CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, bundlePath);
  if (!bundle)
    return true;
  const QString module = CFBundleCopyExecutablePath(bundle);
  // The path is held in a QString of its own, so the bundle can be released before the module is
  // looked at, and no return below has to do it.
  CFRelease(bundle);
  if (module.isEmpty())
    return true;
  const ModuleFileLook look = lookAtModuleFile(module, HostNeeds::kAnswerBoundMs);
  // There is no default, so that a compiler can warn when an answer is added to ModuleFileAnswer
  // and not handled here.
  switch (look.answer) {
  case ModuleFileAnswer::Loadable:
  case ModuleFileAnswer::Unopened:  // the load says why
    return true;
  case ModuleFileAnswer::NoAnswer:
    *sentence = QStringLiteral("The plug-in's module %1 does not answer: a read of it did not return within %2 "
                               "seconds. Mend the bundle (or the file system it is on) and start the host again.")
                    .arg(module)
                    .arg(HostNeeds::kAnswerBoundMs / 1000);
    return false;
  case ModuleFileAnswer::NotAFile:
    *sentence = QStringLiteral("The plug-in's module %1 is %2, not a file: the load would wait on it or fail. Put the "
                               "built module there (or name another bundle with --bundle) and start the host again.")
                    .arg(module, fileKindText(look.type));
    return false;
  case ModuleFileAnswer::Unreadable:
    *sentence = QStringLiteral("The plug-in's module %1 cannot be read (%2). Mend the bundle and start the host again.")
                    .arg(module, systemWords(look.error));
    return false;
  // The file ends before the part to be loaded does, for instance 40960 bytes where the loaded
  // part runs to 65536.
  case ModuleFileAnswer::CutShort:
    *sentence = QStringLiteral("The plug-in's module %1 is cut short: it has %2 bytes and the part the system loads "
                               "runs to %3, and a load would crash the host. Build or copy the module again (a copy "
                               "still under way may not be through yet) and start the host again.")
                    .arg(module)
                    .arg(look.size)
                    .arg(look.loadedEnd);
    return false;
  case ModuleFileAnswer::Changing:
    *sentence = QStringLiteral("The plug-in's module %1 changed while it was read: a copy still under way may not be "
                               "through yet. Wait for it to end and start the host again.")
                    .arg(module);
    return false;
  }
  return true;
}

}  // namespace HostStartChecks
