// One run of the stand-in host program as a process of its own, for the tests of how a run starts
// and ends: its environment (offscreen, a state folder of the test's), a step run in the child
// before the host starts (limits, another user), its output, the signals sent to it and how it ended.
#pragma once

#include "support/HostProgram.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <functional>
#include <utility>

#include <sys/types.h>

class HostProcess {
public:
  struct Options {
    QStringList arguments;
    QString stateHome;  // XDG_STATE_HOME of the run (empty: the test's own)
    QList<std::pair<QString, QString>> environment;  // set (an empty value: removed)
    std::function<void()> inChild;  // in the child before the host starts: no allocation, no output
    QString program;  // another program to start, with the host among its arguments (empty: the host)
  };

  explicit HostProcess(const Options& options)
  {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!options.stateHome.isEmpty())
      environment.insert(QStringLiteral("XDG_STATE_HOME"), options.stateHome);
    for (const auto& [name, value] : options.environment) {
      if (value.isEmpty())
        environment.remove(name);
      else
        environment.insert(name, value);
    }
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (options.inChild)
      m_process.setChildProcessModifier(options.inChild);
    m_process.start(options.program.isEmpty() ? hostProgram() : options.program, options.arguments);
    m_started = m_process.waitForStarted(30000);
  }
  ~HostProcess()
  {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(30000);
    }
  }
  HostProcess(const HostProcess&) = delete;
  HostProcess& operator=(const HostProcess&) = delete;

  // Whether the text came in the output before the run ended (a generous bound).
  bool says(const QByteArray& text) { return m_started && waitForOutput(m_process, m_output, text); }
  bool running() { return says("main loop running"); }
  void signal(int signalNumber) const { signalRunning(m_process, signalNumber); }
  // The reader of the run's output goes away, as a pager that was quit does.
  void closeOutput() { m_process.closeReadChannel(QProcess::StandardOutput); }

  // Waits for the run to end by itself: its exit status, -1 when a signal ended it (a crash, a
  // core), -2 when it did not end within the bound (it is then killed).
  int ended(int boundMs = 120000)
  {
    if (!m_started)
      return -2;
    if (!m_process.waitForFinished(boundMs)) {
      m_process.kill();
      m_process.waitForFinished(30000);
      return -2;
    }
    m_output += m_process.readAll();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
  }
  QString output() const { return QString::fromLocal8Bit(m_output); }
  std::string said() const { return output().toStdString(); }

private:
  QProcess m_process;
  QByteArray m_output;
  bool m_started = false;
};
