// The stand-in host program of the build, for the tests that run it as a process of its own.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <cstdlib>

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
