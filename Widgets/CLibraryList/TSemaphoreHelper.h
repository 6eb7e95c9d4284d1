// The busy guard of a library list's commands: takes the one unit of the list's semaphore without
// waiting and gives it back only if it took it. A command that finds the list busy does nothing.
#pragma once

#include <QSemaphore>

class TSemaphoreHelper {
public:
  explicit TSemaphoreHelper(QSemaphore& semaphore) : m_semaphore(semaphore), m_taken(semaphore.tryAcquire(1)) {}
  ~TSemaphoreHelper()
  {
    if (m_taken)
      m_semaphore.release(1);
  }
  TSemaphoreHelper(const TSemaphoreHelper&) = delete;
  TSemaphoreHelper& operator=(const TSemaphoreHelper&) = delete;

  bool isBusy() const { return !m_taken; }

private:
  QSemaphore& m_semaphore;
  const bool m_taken;
};
