#include "platform/files/SaveSteps.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveSteps {
namespace {

// The recorder and the lock it is called under.
struct Watch {
  QMutex lock;
  Recorder recorder;
};

Watch& watch()
{
  static Watch one;
  return one;
}

void record(Step step, const QString& temporary, const QString& file, const Identity& touched)
{
  Watch& seen = watch();
  const QMutexLocker locker(&seen.lock);
  if (seen.recorder)
    seen.recorder(Seen{step, temporary, file, touched});
}

QString systemWords()
{
  return QString::fromLocal8Bit(std::strerror(errno));
}

Identity identityOf(const struct stat& info)
{
  return Identity{quint64(info.st_dev), quint64(info.st_ino)};
}

// The file the descriptor is open on; none when the system cannot say.
Identity identityOfDescriptor(int handle)
{
  struct stat info {};
  return ::fstat(handle, &info) == 0 ? identityOf(info) : Identity();
}

// Whether the failed sync is the file system's own refusal to sync what it holds (it offers none,
// or is read-only), not a sync it tried and failed.
bool cannotSync(int error)
{
  return error == EINVAL || error == ENOTSUP || error == EROFS;
}

// Syncs the descriptor: Synced (or FolderSynced), NotSynced where the file system cannot sync it,
// or false with the system's words.
bool syncedAs(Step step, int handle, const QString& temporary, const QString& file, QString* failure)
{
  const Identity touched = identityOfDescriptor(handle);
  int result = 0;
  while ((result = ::fsync(handle)) != 0 && errno == EINTR) {
  }
  if (result != 0 && !cannotSync(errno)) {
    *failure = systemWords();
    return false;
  }
  record(result == 0 ? step : Step::NotSynced, temporary, file, touched);
  return true;
}

}  // namespace

Identity identityOf(const QString& path)
{
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? identityOf(info) : Identity();
}

Recorder setRecorder(Recorder recorder)
{
  Watch& seen = watch();
  const QMutexLocker locker(&seen.lock);
  return std::exchange(seen.recorder, std::move(recorder));
}

bool written(int handle, const std::function<bool()>& drain, const QString& temporary, const QString& file)
{
  const bool done = drain();
  if (done)
    record(Step::Written, temporary, file, identityOfDescriptor(handle));
  return done;
}

bool synced(int handle, const QString& temporary, const QString& file, QString* failure)
{
  return syncedAs(Step::Synced, handle, temporary, file, failure);
}

bool renamed(const QString& temporary, const QString& file, QString* failure)
{
  if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) != 0) {
    *failure = systemWords();
    return false;
  }
  record(Step::Renamed, temporary, file, identityOf(file));
  return true;
}

bool folderSynced(const QString& temporary, const QString& file, QString* failure)
{
  const QString folder = QFileInfo(file).absolutePath();
  const QByteArray native = QFile::encodeName(folder);
  const int handle = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) {
    // A folder the user may write but not read cannot be opened to be synced.
    if (errno == EACCES || errno == EPERM) {
      record(Step::NotSynced, temporary, file, identityOf(folder));
      return true;
    }
    *failure =
        QStringLiteral("its folder %1 could not be opened to be synced to the disk (%2)").arg(folder, systemWords());
    return false;
  }
  QString words;
  const bool done = syncedAs(Step::FolderSynced, handle, temporary, file, &words);
  ::close(handle);
  if (!done)
    *failure = QStringLiteral("it was renamed into place, but its folder %1 could not be synced to the disk (%2)")
                   .arg(folder, words);
  return done;
}

}  // namespace SaveSteps
