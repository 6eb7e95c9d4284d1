#include "platform/threads/ProcessThreads.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QThreadPool>

namespace NS_ProcessThreads {

int count()
{
  const QDir tasks(QStringLiteral("/proc/self/task"));
  if (!tasks.exists())
    return 1;
  const int n = int(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
  return n > 0 ? n : 1;
}

bool waitUntilAlone(int timeoutMs, int settleMs)
{
  const QDeadlineTimer deadline(timeoutMs);
  // The pool's idle threads would otherwise stay until their expiry time. Once the application has
  // gone, so has the pool, and with it its threads.
  if (QThreadPool* pool = QThreadPool::globalInstance())
    pool->waitForDone(int(qMax<qint64>(0, deadline.remainingTime())));
  int last = count();
  QDeadlineTimer settled(settleMs);
  while (last > 1) {
    if (deadline.hasExpired() || settled.hasExpired())
      return false;
    // The exits left are a few system calls away: give them the processor.
    QThread::yieldCurrentThread();
    QThread::usleep(200);
    const int now = count();
    if (now != last) {
      last = now;
      settled.setRemainingTime(settleMs);
    }
  }
  return true;
}

}  // namespace NS_ProcessThreads
