// The stand-in host program of the build, for the tests that run it as a process of its own.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <csignal>
#include <cstdlib>

#include <sys/types.h>

inline QString hostProgram()
{
  const char* build = std::getenv("TOVRA_BUILD_DIR");
  return QString::fromLocal8Bit(build ? build : ".") + QStringLiteral("/bin/tovra4k-host");
}

// Reads the process's output until the text appears or the process ends (generous bound).
inline bool waitForOutput(QProcess& process, QByteArray& output, const QByteArray& text)
{
  for (int i = 0; i < 600 && !output.contains(text); ++i) {
    if (process.state() == QProcess::NotRunning)
      break;
    process.waitForReadyRead(100);
    output += process.readAll();
  }
  return output.contains(text);
}

// Sends the signal to the process (with wholeGroup, to the process group it leads) only while the
// toolkit still takes it for running, having not collected it yet: an ended process has the number
// 0, which kill() takes for this program's own process group (under ctest, ctest and every test
// running beside this one), and the number of one collected may be any other program's by now.
inline bool signalRunning(const QProcess& process, int signalNumber, bool wholeGroup = false)
{
  const pid_t pid = pid_t(process.processId());
  if (process.state() != QProcess::Running || pid <= 0)
    return false;
  return ::kill(wholeGroup ? -pid : pid, signalNumber) == 0;
}
