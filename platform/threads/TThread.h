#pragma once
// The base of the system's own threads: the toolkit's QThread. The toolkit's wait() gives a thread
// sanitizer no order between a thread that has already finished and its waiter; a sanitizer build
// marks the end of the thread and the return of every wait() on it, so that what the thread did is
// seen as done before whatever its waiter does next (read its results, delete it).

#include "platform/threads/ThreadSanitizer.h"

#include <QDeadlineTimer>
#include <QThread>

#if defined(TOVRA_THREAD_SANITIZER)

class TThread : public QThread {
public:
  explicit TThread(QObject* parent = nullptr) : QThread(parent)
  {
    // Emitted on the ending thread itself, after run() has returned.
    connect(
        this, &QThread::finished, this, [this] { NS_ThreadSanitizer::happensBefore(this); }, Qt::DirectConnection);
  }

  bool wait(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
  {
    const bool ended = QThread::wait(deadline);
    if (ended)
      NS_ThreadSanitizer::happensAfter(this);
    return ended;
  }
  bool wait(unsigned long time) { return wait(QDeadlineTimer(time)); }
};

#else

using TThread = QThread;

#endif
