#include "THostSessionLock.h"

#include "platform/files/FileKindText.h"
#include "platform/files/FittedName.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a name that holds no regular file holds, in words; empty for a regular file or nothing.
QString kindAt(const QByteArray& native)
{
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0 || S_ISREG(info.st_mode))
    return QString();
  return fileKindText(info.st_mode);
}

bool sameFile(const struct stat& a, const struct stat& b)
{
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

QString THostSessionLock::lockName(const QString& file)
{
  return FittedName::withSuffixKeptApart(file, QStringLiteral(".lock"));
}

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
    m_there = kindAt(native);
    if (!m_there.isEmpty())
      return Taking::NotALock;
    const int handle = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (handle < 0) {
      m_error = QString::fromLocal8Bit(std::strerror(errno));
      // Something came there between the look and the open.
      m_there = kindAt(native);
      return m_there.isEmpty() ? Taking::Unavailable : Taking::NotALock;
    }
    struct stat opened {};
    if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(handle);
      m_there = kindAt(native);
      return m_there.isEmpty() ? Taking::Unavailable : Taking::NotALock;
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
      const int why = errno;
      ::close(handle);
      m_error = QString::fromLocal8Bit(std::strerror(why));
      return why == EWOULDBLOCK ? Taking::InUse : Taking::Unavailable;
    }
    struct stat there {};
    if (::lstat(native.constData(), &there) == 0 && sameFile(there, opened)) {
      m_path = path;
      m_handle = handle;
      return Taking::Held;
    }
    ::close(handle);
  }
  m_error = QStringLiteral("it was replaced each time it was taken");
  return Taking::Unavailable;
}

bool THostSessionLock::intact() const
{
  if (!held())
    return false;
  struct stat opened {};
  struct stat there {};
  return ::fstat(m_handle, &opened) == 0 && ::lstat(QFile::encodeName(m_path).constData(), &there) == 0 &&
         sameFile(there, opened);
}

void THostSessionLock::release()
{
  if (!held())
    return;
  // A lock file that replaced this run's is another run's: it stays.
  if (intact())
    ::unlink(QFile::encodeName(m_path).constData());
  ::close(m_handle);
  m_handle = -1;
  m_path.clear();
}
