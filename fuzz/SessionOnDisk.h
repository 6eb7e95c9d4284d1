// A fuzz input as the session file a run is given, in a folder of the fuzzing process's own, and
// what the file holds after the host has read it: the two session targets hold a load to leaving
// the file as it was.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// Writes the bytes as the session file and gives its path; a file that cannot be written ends the run.
inline QString sessionFileHolding(const QByteArray& bytes)
{
  static QTemporaryDir folder;
  const QString path = folder.path() + QStringLiteral("/run.session");
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    std::abort();
  return path;
}

// What the file holds now, or a mark that it is gone.
inline QByteArray sessionFileContents(const QString& path)
{
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}
