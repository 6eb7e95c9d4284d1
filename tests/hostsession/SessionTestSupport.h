// What the tests of the host's session share: the plug-in's side of a load, the user's state folder
// of the test in place of the real one, and bodies run as a user without root's rights.
#pragma once

#include "platform/com/ComBase.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The plug-in's side: takes what begins with "GOOD", refuses the rest as the editor does.
inline HRESULT editor(const QByteArray& bytes)
{
  return bytes.startsWith("GOOD") ? S_OK : E_FAIL;
}

inline bool runningAsRoot()
{
  return geteuid() == 0;
}

// An environment variable set (or, with a null value, unset) while it lives.
struct EnvironmentVariable {
  EnvironmentVariable(const char* name, const QByteArray& value)
      : name(name), had(qEnvironmentVariableIsSet(name)), previous(qgetenv(name))
  {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~EnvironmentVariable()
  {
    if (had)
      qputenv(name, previous);
    else
      qunsetenv(name);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
  const char* name;
  bool had;
  QByteArray previous;
};

// The user's state folder of the test, in place of the real one while it lives.
struct StateHome {
  StateHome() : variable("XDG_STATE_HOME", QFile::encodeName(dir.path())) {}
  QString folder() const { return dir.filePath(QStringLiteral("tovra4k")); }
  QTemporaryDir dir;
  EnvironmentVariable variable;
};

// A user of no rights beyond its own: nobody, or a user the system's user database does not know.
constexpr uid_t kNobody = 65534;
constexpr uid_t kUnknownUser = 54321;

// Runs the body as a user without root's rights (root itself passes every permission check) and
// gives back what it answered. The folders it works in must be open to that user.
inline QString asPlainUser(const std::function<QString()>& body, uid_t user = kNobody)
{
  if (!runningAsRoot())
    return body();
  int answer[2];
  if (::pipe(answer) != 0)
    return QStringLiteral("(no pipe)");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(answer[0]);
    if (::setgid(user) != 0 || ::setuid(user) != 0)
      ::_exit(2);
    const QByteArray text = body().toUtf8();
    (void)::write(answer[1], text.constData(), size_t(text.size()));
    ::_exit(0);
  }
  ::close(answer[1]);
  QByteArray text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(answer[0], buffer, sizeof(buffer))) > 0;)
    text.append(buffer, n);
  ::close(answer[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return QStringLiteral("(the body did not end well)");
  return QString::fromUtf8(text);
}

inline void openToAll(const QString& path)
{
  QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
}
