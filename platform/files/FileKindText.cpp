/*
 * Masks the mode down to its file type bits before choosing the words, so permission bits make no
 * difference; a regular file falls to the default.
 */
#include "platform/files/FileKindText.h"

#include <sys/stat.h>

QString fileKindText(mode_t mode)
{
  switch (mode & S_IFMT) {
  case S_IFDIR:
    return QStringLiteral("a folder");
  case S_IFLNK:
    return QStringLiteral("a link");
  case S_IFIFO:
    return QStringLiteral("a named pipe");
  case S_IFSOCK:
    return QStringLiteral("a socket");
  case S_IFCHR:
  case S_IFBLK:
    return QStringLiteral("a device");
  default:
    return QStringLiteral("no regular file");
  }
}
