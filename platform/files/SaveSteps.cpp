#include "platform/files/SaveSteps.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace SaveSteps {
namespace {

QMutex& recorderLock()
{
  static QMutex lock;
  return lock;
}

Recorder& current()
{
  static Recorder recorder;
  return recorder;
}

void record(Step step, const QString& temporary, const QString& file)
{
  const QMutexLocker locker(&recorderLock());
  if (current())
    current()(step, temporary, file);
}

QString systemWords()
{
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

Recorder setRecorder(Recorder recorder)
{
  const QMutexLocker locker(&recorderLock());
  Recorder before = std::move(current());
  current() = std::move(recorder);
  return before;
}

bool written(const std::function<bool()>& drain, const QString& temporary, const QString& file)
{
  const bool done = drain();
  if (done)
    record(Step::Written, temporary, file);
  return done;
}

bool synced(int handle, const QString& temporary, const QString& file, QString* failure)
{
  if (::fsync(handle) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
    *failure = systemWords();
    return false;
  }
  record(Step::Synced, temporary, file);
  return true;
}

bool renamed(const QString& temporary, const QString& file, QString* failure)
{
  if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) != 0) {
    *failure = systemWords();
    return false;
  }
  record(Step::Renamed, temporary, file);
  return true;
}

}  // namespace SaveSteps
