#include "HostStartChecks.h"

#include "HostNeeds.h"

#include <X11/Xlib.h>

#include <unistd.h>

namespace {

// Raises the soft limit to the hard one; the hard limit.
rlim_t raisedToHard(int resource)
{
  rlimit limit{};
  if (::getrlimit(resource, &limit) != 0)
    return RLIM_INFINITY;
  if (limit.rlim_cur != limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    ::setrlimit(resource, &raised);
  }
  return limit.rlim_max;
}

// The platform the toolkit will choose: the one named, else xcb where a display is named.
bool usesX11Display()
{
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!platform.isEmpty())
    return platform.startsWith(QLatin1String("xcb"));
  return !qEnvironmentVariableIsEmpty("DISPLAY");
}

}  // namespace

namespace HostStartChecks {

bool fileHandles(QString* sentence)
{
  const rlim_t hard = raisedToHard(RLIMIT_NOFILE);
  if (hard == RLIM_INFINITY || hard >= HostNeeds::kFileHandles)
    return true;
  *sentence = QStringLiteral("The host needs %1 open files and this user may have only %2 (the hard limit of open "
                             "files): raise it (as root, ulimit -Hn %1, or a nofile line in "
                             "/etc/security/limits.conf) and start the host again.")
                  .arg(HostNeeds::kFileHandles)
                  .arg(hard);
  return false;
}

bool threads(QString* sentence)
{
  const rlim_t hard = raisedToHard(RLIMIT_NPROC);
  if (::geteuid() == 0 || hard == RLIM_INFINITY || hard >= HostNeeds::kThreads)
    return true;
  *sentence = QStringLiteral("The host needs %1 threads and this user may have only %2 processes and threads in all "
                             "(the hard limit of processes): raise it (as root, ulimit -Hu with more than %1, or an "
                             "nproc line in /etc/security/limits.conf) and start the host again.")
                  .arg(HostNeeds::kThreads)
                  .arg(hard);
  return false;
}

bool display(QString* sentence)
{
  if (!usesX11Display())
    return true;
  Display* connection = XOpenDisplay(nullptr);
  if (connection) {
    XCloseDisplay(connection);
    return true;
  }
  const QString name = qEnvironmentVariable("DISPLAY");
  if (name.isEmpty()) {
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

}  // namespace HostStartChecks
