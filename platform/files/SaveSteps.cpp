#include "platform/files/SaveSteps.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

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

void record(Step step, const QString& temporary, const QString& file)
{
  Watch& seen = watch();
  const QMutexLocker locker(&seen.lock);
  if (seen.recorder)
    seen.recorder(step, temporary, file);
}

QString systemWords()
{
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

Recorder setRecorder(Recorder recorder)
{
  Watch& seen = watch();
  const QMutexLocker locker(&seen.lock);
  return std::exchange(seen.recorder, std::move(recorder));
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
