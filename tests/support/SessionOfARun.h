// A session as the host saves it, made by a run of its own (empty when that run failed), and the
// built-in device's memory the run kept beside it.
#pragma once

#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <csignal>

inline QByteArray sessionOfARun(QByteArray* deviceMemory = nullptr)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("made.session"));
  HostProcess run({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
  if (!run.running())
    return QByteArray();
  run.signal(SIGTERM);
  if (run.ended() != 0)
    return QByteArray();
  if (deviceMemory)
    *deviceMemory = contents(file + QStringLiteral(".device"));
  return contents(file);
}
