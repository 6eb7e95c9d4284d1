// Tests of what a user without root's rights meets. Permission bits keep nothing from root, and the
// tests run as root in CI: such a test runs its case in a child process of its own that has given
// up root's rights for good (its groups, then its group and user), and the child hands back what it
// found, in words, for the test's checks in the parent. A test skips only when no child could give
// up the rights, and says why.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// A user of no rights beyond its own: nobody, or a user the system's user database does not know.
constexpr uid_t kNobody = 65534;
constexpr uid_t kUnknownUser = 54321;

inline bool runningAsRoot()
{
  return ::geteuid() == 0;
}

// In a child process, after fork and before (or without) an exec: gives up root's rights for good,
// the supplementary groups first, then the group and the user of the same number. False (errno set)
// when the system refused. Makes only calls that are safe in a child of a threaded process.
inline bool dropRootsRights(uid_t user)
{
  const gid_t group = gid_t(user);
  return ::setgroups(1, &group) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
}

// What a body run as a user without root's rights answered.
struct PlainUserAnswer {
  bool ran = false;  // the body ran as that user
  QString whyNot;  // when it did not: what kept it from it (the reason of the test's skip)
  QString text;  // the body's answer, or what became of a child that gave none
};

namespace PlainUserDetail {

// The child's first byte: the body ran, or the rights could not be given up (the system's reason
// follows).
constexpr char kRan = 'R';
constexpr char kNotDropped = 'N';

inline void writeAll(int fd, const QByteArray& bytes)
{
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += n;
  }
}

// Reads what the child writes until it closes its end, within the bound; false when the bound passed.
inline bool readAll(int fd, QByteArray& into, std::chrono::seconds bound)
{
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, int(left.count()));
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0)
      return false;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return true;
    into.append(buffer, n);
  }
}

inline PlainUserAnswer inChild(const std::function<QString()>& body, uid_t user, std::chrono::seconds bound)
{
  PlainUserAnswer answer;
  int channel[2];
  if (::pipe(channel) != 0) {
    answer.whyNot =
        QStringLiteral("no pipe to a child could be made (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return answer;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    answer.whyNot = QStringLiteral("no child could be started (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    ::close(channel[0]);
    ::close(channel[1]);
    return answer;
  }
  if (child == 0) {
    ::close(channel[0]);
    if (!dropRootsRights(user)) {
      const char* reason = std::strerror(errno);
      writeAll(channel[1], QByteArray(1, kNotDropped) + QByteArray(reason));
      ::_exit(0);
    }
    writeAll(channel[1], QByteArray(1, kRan) + body().toUtf8());
    ::_exit(0);
  }
  ::close(channel[1]);
  QByteArray said;
  const bool ended = readAll(channel[0], said, bound);
  ::close(channel[0]);
  if (!ended)
    ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (said.startsWith(kNotDropped)) {
    answer.whyNot = QStringLiteral("a child of the test could not become user %1 (%2)")
                        .arg(user)
                        .arg(QString::fromLocal8Bit(said.mid(1)));
    return answer;
  }
  answer.ran = true;
  if (!ended)
    answer.text = QStringLiteral("(the body run as user %1 gave no answer within %2 s)").arg(user).arg(bound.count());
  else if (!said.startsWith(kRan) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    answer.text = WIFSIGNALED(status)
                      ? QStringLiteral("(the body run as user %1 ended by signal %2)").arg(user).arg(WTERMSIG(status))
                      : QStringLiteral("(the body run as user %1 ended before it answered)").arg(user);
  else
    answer.text = QString::fromUtf8(said.mid(1));
  return answer;
}

}  // namespace PlainUserDetail

// Runs the body as a user without root's rights and gives back what it answered: in a child that
// became nobody when the test runs as root, in place when the test's user has no such rights
// anyway. The folders and files the body works in must be open to that user (openToAll).
inline PlainUserAnswer asPlainUser(const std::function<QString()>& body,
                                   std::chrono::seconds bound = std::chrono::seconds(120))
{
  if (!runningAsRoot())
    return PlainUserAnswer{true, QString(), body()};
  return PlainUserDetail::inChild(body, kNobody, bound);
}

// Runs the body as exactly this user: in place when the test runs as that user, in a child that
// became it when the test runs as root; any other user cannot become another.
inline PlainUserAnswer asUser(const std::function<QString()>& body, uid_t user,
                              std::chrono::seconds bound = std::chrono::seconds(120))
{
  if (::geteuid() == user)
    return PlainUserAnswer{true, QString(), body()};
  if (!runningAsRoot())
    return PlainUserAnswer{false, QStringLiteral("becoming user %1 needs root's rights").arg(user), QString()};
  return PlainUserDetail::inChild(body, user, bound);
}

// Opens a folder or file to every user (a plain user's body works in the test's folders).
inline void openToAll(const QString& path)
{
  QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
}
