/*
 * Supplies the process-wide steady clock, counting from the first call of steady(), which
 * constructs it.
 */
#include "KernelLayer/support/ReplyClock.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace {

class TSteadyReplyClock : public TReplyClock {
public:
  TSteadyReplyClock() { m_start.start(); }
  qint64 nowMs() const override { return m_start.elapsed(); }
  bool sleep(TWaitCondition& condition, TMutex& mutex, int milliseconds) override
  {
    // A deadline of -1 would never expire, so negative waits become zero.
    return condition.wait(&mutex, QDeadlineTimer(qMax(milliseconds, 0)));
  }

private:
  QElapsedTimer m_start;
};

}  // namespace

TReplyClock& TReplyClock::steady()
{
  static TSteadyReplyClock clock;
  return clock;
}
