/*
 * Looks at a module file on a descriptor of its own and sums up the result as one answer, together
 * with the file's identity. lookAtModuleFile runs the look within a time bound, loadable() and
 * reason() interpret the answer, and isModuleFileLookedAt compares the path with the recorded
 * identity. That last call belongs right before the load, since a file replaced after the look
 * would otherwise be loaded unexamined.
 */
#include "platform/files/ModuleFileCheck.h"

#include "platform/files/FileKindText.h"
#include "platform/files/ModuleSegments.h"
#include "platform/files/NativeName.h"
#include "platform/threads/BoundedCall.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Device and inode tell a replaced file, size and modification time one rewritten in place; the
// nanoseconds catch a write within the same second.
bool sameFileState(const struct stat& a, const struct stat& b)
{
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

ModuleFileLook lookAtOpenedModule(const QByteArray& path)
{
  ModuleFileLook seen;
  // Opened without waiting (a FIFO's open would wait for a writer), read once it is a file.
  const int handle = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (handle < 0) {
    seen.error = errno;
    seen.answer = ModuleFileAnswer::Unopened;
    return seen;
  }
  struct stat before {};
  struct stat after {};
  char first[4];
  seen.answer = ModuleFileAnswer::Loadable;
  // The tests run in this order because each relies on the one before: only a regular file is
  // read, and its headers are parsed only once a read has worked. The four bytes are not used; an
  // empty file reads 0 bytes and still goes on.
  if (::fstat(handle, &before) != 0 || !S_ISREG(before.st_mode)) {
    seen.type = before.st_mode & S_IFMT;
    seen.answer = ModuleFileAnswer::NotAFile;
  } else if (::pread(handle, first, sizeof first, 0) < 0) {
    seen.error = errno;
    seen.answer = ModuleFileAnswer::Unreadable;
  } else if (const qint64 end = ModuleSegments::loadedEnd(handle); end > qint64(before.st_size)) {
    seen.size = qint64(before.st_size);
    seen.loadedEnd = end;
    seen.answer = ModuleFileAnswer::CutShort;
  } else if (::fstat(handle, &after) != 0 || !sameFileState(before, after)) {
    seen.answer = ModuleFileAnswer::Changing;
  }
  // Taken from the first fstat, so a change made during the look also shows as a difference later.
  seen.device = before.st_dev;
  seen.inode = before.st_ino;
  seen.bytes = before.st_size;
  seen.modified = before.st_mtim;
  ::close(handle);
  return seen;
}

}  // namespace

QString ModuleFileLook::reason() const
{
  switch (answer) {
  case ModuleFileAnswer::Loadable:
    return QString();
  case ModuleFileAnswer::Unopened:
    return QStringLiteral("it cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
  case ModuleFileAnswer::NotAFile:
    return QStringLiteral("it is %1, not a file").arg(fileKindText(type));
  case ModuleFileAnswer::Unreadable:
    return QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
  case ModuleFileAnswer::CutShort:
    return QStringLiteral("it is cut short: it has %1 bytes and the part the system loads runs to %2")
        .arg(size)
        .arg(loadedEnd);
  case ModuleFileAnswer::Changing:
    return QStringLiteral("it changed while it was read (a copy still under way may not be through yet)");
  case ModuleFileAnswer::NoAnswer:
    return QStringLiteral("a read of it did not return within %1 seconds").arg(boundMs / 1000);
  }
  return QString();
}

ModuleFileLook lookAtModuleFile(const QString& path, int boundMs)
{
  const QByteArray native = nativeName(path);
  // The lambda holds its own copy of the name and so needs nothing from this call's frame.
  std::optional<ModuleFileLook> seen =
      TBoundedCall<ModuleFileLook>::within(boundMs, [native] { return lookAtOpenedModule(native); });
  if (!seen) {
    seen.emplace();
    seen->answer = ModuleFileAnswer::NoAnswer;
  }
  // Set for every answer; reason() divides it as an integer, so 2500 ms is told as 2 seconds.
  seen->boundMs = boundMs;
  return *seen;
}

bool isModuleFileLookedAt(const ModuleFileLook& look, const QString& path)
{
  if (look.answer == ModuleFileAnswer::Unopened)
    return true;  // nothing was looked at: the loader says why
  struct stat now {};
  if (::stat(nativeName(path).constData(), &now) != 0)
    return false;
  return now.st_dev == look.device && now.st_ino == look.inode && now.st_size == look.bytes &&
         now.st_mtim.tv_sec == look.modified.tv_sec && now.st_mtim.tv_nsec == look.modified.tv_nsec;
}
