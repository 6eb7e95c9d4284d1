#include "THostSessionLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

THostSessionLock::~THostSessionLock()
{
  release();
}

THostSessionLock::Taking THostSessionLock::take(const QString& file)
{
  if (held())
    return Taking::Held;
  const QString path = lockName(file);
  const QByteArray native = QFile::encodeName(path);
  // A run that lets its lock go removes the file first: a lock taken on a file no longer at the path
  // holds nothing, and the file there now is tried instead.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int handle = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (handle < 0)
      return Taking::Unavailable;
    struct stat opened {};
    if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(handle);
      return Taking::Unavailable;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
      const int why = errno;
      ::close(handle);
      return why == EWOULDBLOCK ? Taking::InUse : Taking::Unavailable;
    }
    struct stat there {};
    if (::lstat(native.constData(), &there) == 0 && there.st_dev == opened.st_dev && there.st_ino == opened.st_ino) {
      m_path = path;
      m_handle = handle;
      return Taking::Held;
    }
    ::close(handle);
  }
  return Taking::Unavailable;
}

void THostSessionLock::release()
{
  if (!held())
    return;
  ::unlink(QFile::encodeName(m_path).constData());
  ::close(m_handle);
  m_handle = -1;
  m_path.clear();
}
