#include "platform/files/ProtectedFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProtectedFile {

bool isProtected(const QString& path, Link link)
{
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  const int found = link == Link::Followed ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info);
  if (found != 0 || !S_ISREG(info.st_mode))
    return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return true;
  // Asked as the file system's user of the run (who may be another than the process's real one).
  return ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

QString reason()
{
  return QStringLiteral("the file is not writable");
}

}  // namespace ProtectedFile
