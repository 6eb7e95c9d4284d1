// A reader that stops reading never holds the host: with standard error on a pipe that is full (a
// log viewer that hangs, a pipe to a program that reads no more), a quit signal still ends the run
// as it does with a reader: the session is saved and the run ends with 0, or, with its main loop
// held, the watchdog ends it within its bound and lets the session's lock go.
#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A pipe to stand for the host's standard error; the test is its only reader.
class ErrorPipe {
public:
  ErrorPipe()
  {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) == 0) {
      m_read = ends[0];
      m_write = ends[1];
    }
  }
  ~ErrorPipe()
  {
    ::close(m_read);
    ::close(m_write);
  }
  ErrorPipe(const ErrorPipe&) = delete;
  ErrorPipe& operator=(const ErrorPipe&) = delete;

  bool made() const { return m_read >= 0; }
  // In the child, before the host starts: the pipe becomes its standard error.
  std::function<void()> asStandardError() const
  {
    const int end = m_write;
    return [end] { ::dup2(end, STDERR_FILENO); };
  }
  // Reads what the host writes until the text came (within a generous bound).
  bool readUntil(const QByteArray& text)
  {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!m_seen.contains(text)) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd readable{m_read, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&readable, 1, int(left.count())) <= 0)
        return false;
      char bytes[4096];
      const ssize_t n = ::read(m_read, bytes, sizeof bytes);
      if (n <= 0)
        return false;
      m_seen.append(bytes, n);
    }
    return true;
  }
  // The reader stops reading, and the pipe is full: no byte more goes in. Filled through a handle
  // of the test's own, so that the host's is left as it was.
  bool fill() const
  {
    const int own = ::open(QByteArray("/proc/self/fd/" + QByteArray::number(m_write)).constData(),
                           O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (own < 0)
      return false;
    const QByteArray page(4096, 'x');
    while (::write(own, page.constData(), size_t(page.size())) > 0) {
    }
    while (::write(own, "x", 1) > 0) {
    }
    const bool full = errno == EAGAIN;
    ::close(own);
    return full;
  }
  const QByteArray& read() const { return m_seen; }

private:
  int m_read = -1;
  int m_write = -1;
  QByteArray m_seen;
};

// Waits until the file is there (made or renamed into its folder), within a generous bound.
bool waitForFile(const QString& path)
{
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch < 0)
    return false;
  ::inotify_add_watch(watch, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_CREATE | IN_MOVED_TO);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  bool there = QFile::exists(path);
  while (!there) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd changed{watch, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&changed, 1, int(left.count())) <= 0)
      break;
    char events[4096];
    while (::read(watch, events, sizeof events) > 0) {
    }
    there = QFile::exists(path);
  }
  ::close(watch);
  return there;
}

TEST(HostQuitWithoutAReader, AFullPipeOnStandardErrorHoldsNeitherTheRunNorItsWatchdog)
{
  enum Full { BeforeTheStart, OnceTheLoopRuns, OnceTheLoopIsHeld };
  const struct {
    const char* what;
    Full full;
    int code;
    bool saved;
  } cases[] = {
      // The start's own lines find the pipe full: the quit comes while the start is under way.
      {"a pipe full before the start", BeforeTheStart, 0, true},
      {"a reader that stops once the main loop runs", OnceTheLoopRuns, 0, true},
      // The watchdog ends the run, and its sentence finds no room.
      {"a reader that stops while the main loop is held", OnceTheLoopIsHeld, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    ErrorPipe pipe;
    ASSERT_TRUE(pipe.made());
    if (c.full == BeforeTheStart) {
      ASSERT_TRUE(pipe.fill());
    }
    QList<std::pair<QString, QString>> environment{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}};
    if (c.full == OnceTheLoopIsHeld)
      environment << std::pair{QStringLiteral("TOVRA4K_HOST_TEST_HOLD_LOOP"), QStringLiteral("1")}
                  << std::pair{QStringLiteral("TOVRA4K_HOST_QUIT_BOUND_MS"), QStringLiteral("2000")};
    HostProcess host({{QStringLiteral("--session"), file}, dir.path(), environment, pipe.asStandardError(), {}});
    switch (c.full) {
    case BeforeTheStart:
      ASSERT_TRUE(waitForFile(file + QStringLiteral(".lock"))) << "the run takes its session";
      break;
    case OnceTheLoopRuns:
      ASSERT_TRUE(pipe.readUntil("main loop running")) << pipe.read().toStdString();
      ASSERT_TRUE(pipe.fill());
      break;
    case OnceTheLoopIsHeld:
      ASSERT_TRUE(pipe.readUntil("the main loop is held")) << pipe.read().toStdString();
      ASSERT_TRUE(pipe.fill());
      break;
    }
    host.signal(SIGTERM);
    EXPECT_EQ(host.ended(90000), c.code) << "-2: it did not end; " << pipe.read().toStdString();
    EXPECT_EQ(QFile::exists(file), c.saved) << pipe.read().toStdString();
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock"))) << "the lock is let go";
  }
}

}  // namespace
