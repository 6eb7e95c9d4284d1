#include "platform/files/NewFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NewFileMaking makeNewFile(const QString& path, QString* error)
{
  const int handle =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (handle >= 0) {
    // The file is made to be written whole next, and read back by a later run: a mask that leaves
    // its owner no writing would make it a file protected against the save meant to fill it
    // (ProtectedFile), one that leaves no reading a file the program cannot load.
    struct stat made {};
    if (::fstat(handle, &made) == 0 && (made.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
      ::fchmod(handle, (made.st_mode & 07777) | S_IRUSR | S_IWUSR);
    ::close(handle);
    return NewFileMaking::Made;
  }
  if (errno == EEXIST)
    return NewFileMaking::Taken;
  *error = QString::fromLocal8Bit(std::strerror(errno));
  return NewFileMaking::Failed;
}

void dropNewFile(const QString& path)
{
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  if (::lstat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0)
    ::unlink(native.constData());
}
