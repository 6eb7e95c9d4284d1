#include "platform/files/RegularFileRead.h"

#include "platform/files/NativeName.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileReadResult kindOf(mode_t mode)
{
  if (S_ISREG(mode))
    return FileReadResult::Ok;
  if (S_ISFIFO(mode))
    return FileReadResult::NamedPipe;
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return FileReadResult::Device;
  if (S_ISSOCK(mode))
    return FileReadResult::Socket;
  if (S_ISDIR(mode))
    return FileReadResult::Folder;
  return FileReadResult::OtherKind;
}

FileRead answer(FileReadResult result, qint64 bound, int error = 0)
{
  FileRead read;
  read.result = result;
  read.bound = bound;
  if (error != 0)
    read.systemError = QString::fromLocal8Bit(std::strerror(error));
  return read;
}

FileRead failed(int error, qint64 bound)
{
  if (error == ENOENT || error == ENOTDIR)
    return answer(FileReadResult::Missing, bound);
  return answer(FileReadResult::CannotRead, bound, error);
}

// What the stat answer says of a path that is to be read to the bound.
FileRead judge(const struct stat& info, qint64 bound)
{
  const FileReadResult kind = kindOf(info.st_mode);
  if (kind != FileReadResult::Ok)
    return answer(kind, bound);
  if (qint64(info.st_size) > bound)
    return answer(FileReadResult::TooLarge, bound);
  return answer(FileReadResult::Ok, bound);
}

// What the sentence says of a path, after its subject; "%1" stands for the bound or the system's words.
struct Predicate {
  FileReadResult result;
  const char* text;
};

constexpr Predicate kPredicates[] = {
    {FileReadResult::Ok, "is a file that can be read"},
    {FileReadResult::Missing, "does not exist"},
    {FileReadResult::NamedPipe, "is not a file: it is a named pipe"},
    {FileReadResult::Device, "is not a file: it is a device"},
    {FileReadResult::Socket, "is not a file: it is a socket"},
    {FileReadResult::Folder, "is not a file: it is a folder"},
    {FileReadResult::OtherKind, "is not a file"},
    {FileReadResult::TooLarge, "is larger than %1 bytes"},
    {FileReadResult::CannotRead, "cannot be read (%1)"},
};

QString predicate(const FileRead& read)
{
  for (const Predicate& row : kPredicates) {
    if (row.result != read.result)
      continue;
    const QString text = QString::fromLatin1(row.text);
    if (read.result == FileReadResult::TooLarge)
      return text.arg(read.bound);
    if (read.result == FileReadResult::CannotRead)
      return text.arg(read.systemError);
    return text;
  }
  return QStringLiteral("cannot be read");
}

}  // namespace

QString FileRead::reason() const
{
  return QStringLiteral("it ") + predicate(*this);
}

QString FileRead::sentence(const QString& path) const
{
  return path + QLatin1Char(' ') + predicate(*this);
}

FileRead inspectRegularFile(const QString& path, qint64 maxBytes)
{
  struct stat info {};
  if (::stat(nativeName(path).constData(), &info) != 0)
    return failed(errno, maxBytes);
  return judge(info, maxBytes);
}

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
  // What is there is looked at before it is opened: opening a device may already do something.
  FileRead read = inspectRegularFile(path, maxBytes);
  if (!read.ok())
    return read;
  const int fd = ::open(nativeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return failed(errno, maxBytes);
  // The path may have been replaced between the look and the open: the open file is what counts.
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return failed(error, maxBytes);
  }
  read = judge(info, maxBytes);
  if (!read.ok()) {
    ::close(fd);
    return read;
  }
  // Read to one byte past the bound: a file that grew meanwhile (or whose size says nothing, as in
  // /proc) is still refused once it passes it.
  QByteArray bytes;
  bytes.resize(qsizetype(std::min<qint64>(qint64(info.st_size), maxBytes) + 1));
  qint64 total = 0;
  for (;;) {
    if (total == qint64(bytes.size())) {
      if (total > maxBytes)
        break;
      bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, std::max<qint64>(total * 2, 4096))));
    }
    const ssize_t n = ::read(fd, bytes.data() + total, size_t(qint64(bytes.size()) - total));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return answer(FileReadResult::CannotRead, maxBytes, error);
    }
    if (n == 0)
      break;
    total += n;
  }
  ::close(fd);
  if (total > maxBytes)
    return answer(FileReadResult::TooLarge, maxBytes);
  bytes.resize(qsizetype(total));
  read.bytes = bytes;
  return read;
}
