// The paths a studio machine hands a reader that are no file to be read: a named pipe with no
// writer, a link to an endless device, a folder and a file larger than the reader takes. Each is
// made in a folder of the test with what its refusal must say.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

struct SpecialFile {
  const char* what;
  QString path;
  QString says;  // the words of the refusal after the path or "it"
};

// The special files named <stem>-pipe<ext>, ... in the folder; the large file holds one byte more
// than the bound.
inline QList<SpecialFile> makeSpecialFiles(const QString& folder, const QString& stem, const QString& ext, qint64 bound)
{
  const auto name = [&](const char* kind) { return QDir(folder).filePath(stem + QLatin1String(kind) + ext); };
  QList<SpecialFile> files = {
      {"named pipe", name("-pipe"), QStringLiteral("is not a file: it is a named pipe")},
      {"link to /dev/zero", name("-zero"), QStringLiteral("is not a file: it is a device")},
      {"folder", name("-folder"), QStringLiteral("is not a file: it is a folder")},
      {"too large", name("-large"), QStringLiteral("is larger than %1 bytes").arg(bound)},
  };
  ::mkfifo(QFile::encodeName(files[0].path).constData(), 0644);
  ::symlink("/dev/zero", QFile::encodeName(files[1].path).constData());
  QDir().mkpath(files[2].path);
  QFile large(files[3].path);
  if (large.open(QIODevice::WriteOnly))
    large.resize(bound + 1);
  return files;
}

// What is at the path, for checking that a refused path is left as it is: its kind and bytes.
inline QByteArray specialFileState(const QString& path)
{
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
    return QByteArray("(missing)");
  QByteArray state = QByteArray::number(quint32(info.st_mode)) + ' ' + QByteArray::number(qint64(info.st_size)) + ' ' +
                     QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
                     QByteArray::number(qint64(info.st_mtim.tv_nsec));
  if (S_ISLNK(info.st_mode))
    state += ' ' + QFile::encodeName(QFileInfo(path).symLinkTarget());
  return state;
}
