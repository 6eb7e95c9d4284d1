// The stand-in host program run on the test's display: started with its session in a file of the
// test's, watched until its window is up (with the editor's page in it, or with a dialog over it),
// then acted on from the display, and waited for to its end.
#pragma once

#include "support/HostProgram.h"
#include "x11/DisplayWindows.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

namespace HostOnDisplay {

constexpr int kBoundMs = 120000;
constexpr const char* kHostTitle = "Mixorra 2 - Tovra4000";

// What the host is to show before it is acted on.
enum class Shown { Page, Dialog };

struct Outcome {
  bool shown = false;  // what was awaited came up
  bool ended = false;
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QByteArray output;
};

// What is done to the running host once it shows what was awaited; given its top-level window.
using Action = std::function<void(const DisplayWindows& display, Window hostWindow, QProcess& host)>;

// environment: entries NAME=value added to the host's (those that have the editor open a dialog).
inline Outcome run(const QStringList& environment, Shown awaited, const QString& session, const Action& act)
{
  Outcome out;
  DisplayWindows display;
  if (!display.open())
    return out;
  QProcessEnvironment hostEnvironment = QProcessEnvironment::systemEnvironment();
  for (const QString& entry : environment)
    hostEnvironment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
  QProcess host;
  host.setProcessEnvironment(hostEnvironment);
  host.setProcessChannelMode(QProcess::MergedChannels);
  host.start(hostProgram(), {QStringLiteral("--session"), session});
  if (!host.waitForStarted(30000))
    return out;
  QElapsedTimer bound;
  bound.start();
  Window hostWindow = 0;
  // Waits on the host's output between looks at the display.
  while (host.state() == QProcess::Running && bound.elapsed() < kBoundMs) {
    if (!hostWindow && out.output.contains("main loop running"))
      hostWindow = display.titled(kHostTitle);
    if (hostWindow &&
        (awaited == Shown::Dialog ? display.dialogOver(hostWindow) != 0 : display.holdsMapped(hostWindow))) {
      out.shown = true;
      break;
    }
    host.waitForReadyRead(20);
    out.output += host.readAll();
  }
  if (out.shown)
    act(display, hostWindow, host);
  else
    host.kill();
  // An action may have waited for the end itself.
  out.ended = host.state() == QProcess::NotRunning || host.waitForFinished(kBoundMs);
  if (!out.ended) {
    host.kill();
    host.waitForFinished(30000);
  }
  out.output += host.readAll();
  out.exitCode = host.exitCode();
  out.status = host.exitStatus();
  return out;
}

}  // namespace HostOnDisplay
