// A session as the host saves it, made by a run of its own (empty when that run failed).
#pragma once

#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <csignal>

inline QByteArray sessionOfARun()
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("made.session"));
  HostProcess run({{QStringLiteral("--session"), file}, dir.path(), {}, {}, {}});
  if (!run.running())
    return QByteArray();
  run.signal(SIGTERM);
  return run.ended() == 0 ? contents(file) : QByteArray();
}
