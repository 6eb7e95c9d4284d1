#include "StandardErrorNoWait.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StandardErrorNoWait {

void install()
{
  struct stat info {};
  if (::fstat(STDERR_FILENO, &info) != 0 || !(S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)))
    return;
  // The pipe or terminal opened again: a handle of this process's own, whose not waiting leaves
  // the reader's and every other writer's as they are (the flags of a handle are shared by all its
  // copies). Where it cannot be opened again, the lines are written as before.
  const int own = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (own < 0)
    return;
  struct stat opened {};
  if (::fstat(own, &opened) == 0 && opened.st_dev == info.st_dev && opened.st_ino == info.st_ino &&
      ::dup2(own, STDERR_FILENO) == STDERR_FILENO)
    std::clearerr(stderr);
  ::close(own);
}

}  // namespace StandardErrorNoWait
