/*
 * Picks a directory path from the temporary folder and the effective user id, creates it if
 * needed, and exports it only after usable() has accepted it. A directory just made and one found
 * there pass the same check.
 */
#include "appserver/RuntimeDirectory.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtGlobal>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivate = 0700;

// A directory (not a link) of this user with no rights for anyone else.
bool usable(const QByteArray& path)
{
  struct stat info {};
  // lstat does not follow a symbolic link, so a link fails the directory test below.
  if (::lstat(path.constData(), &info) != 0)
    return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
    return false;
  if ((info.st_mode & 0777) == kPrivate)
    return true;
  // Wider rights, such as 0755, are narrowed to 0700.
  return ::chmod(path.constData(), kPrivate) == 0;
}

}  // namespace

bool NS_RuntimeDirectory::ensure()
{
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    return true;
  const QString folder = QDir::tempPath() + QStringLiteral("/runtime-tovra-%1").arg(::geteuid());
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), kPrivate) != 0 && errno != EEXIST)
    return false;
  if (!usable(path))
    return false;
  return qputenv("XDG_RUNTIME_DIR", path);
}
