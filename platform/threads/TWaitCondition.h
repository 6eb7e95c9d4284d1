#pragma once
// The wait condition of the system: the toolkit's QWaitCondition on a plain TMutex. The toolkit
// gives up and takes back the mutex inside its library, where the thread sanitizer sees neither; a
// sanitizer build wraps the wait so that it does. Every wait checks its predicate under the mutex in
// a loop.

#include "platform/threads/TMutex.h"
#include "platform/threads/ThreadSanitizer.h"

#include <QDeadlineTimer>
#include <QWaitCondition>

#if defined(TOVRA_THREAD_SANITIZER)

class TWaitCondition {
public:
  TWaitCondition() = default;
  TWaitCondition(const TWaitCondition&) = delete;
  TWaitCondition& operator=(const TWaitCondition&) = delete;

  bool wait(TMutex* mutex, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
  {
    released(mutex);
    const bool woken = m_condition.wait(mutex, deadline);
    retaken(mutex);
    return woken;
  }
  bool wait(TMutex* mutex, unsigned long time)
  {
    released(mutex);
    const bool woken = m_condition.wait(mutex, time);
    retaken(mutex);
    return woken;
  }
  void wakeOne() { m_condition.wakeOne(); }
  void wakeAll() { m_condition.wakeAll(); }

private:
  static void released(TMutex* mutex)
  {
    __tsan_mutex_pre_unlock(mutex, 0);
    __tsan_mutex_post_unlock(mutex, 0);
  }
  static void retaken(TMutex* mutex)
  {
    __tsan_mutex_pre_lock(mutex, 0);
    __tsan_mutex_post_lock(mutex, 0, 0);
  }

  QWaitCondition m_condition;
};

#else

using TWaitCondition = QWaitCondition;

#endif
