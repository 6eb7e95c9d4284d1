#pragma once
// The recursive mutex of the system (the server lock, the event filter's mutex and the other locks
// a thread may take again): the toolkit's QRecursiveMutex, which a thread sanitizer build wraps so
// that the sanitizer sees every lock and unlock. Locked through QMutexLocker.

#include "platform/threads/ThreadSanitizer.h"

#include <QRecursiveMutex>

#if defined(TOVRA_THREAD_SANITIZER)

class TRecursiveMutex {
public:
  TRecursiveMutex() noexcept { __tsan_mutex_create(this, kFlags); }
  ~TRecursiveMutex() { __tsan_mutex_destroy(this, __tsan_mutex_not_static); }
  TRecursiveMutex(const TRecursiveMutex&) = delete;
  TRecursiveMutex& operator=(const TRecursiveMutex&) = delete;

  void lock() noexcept
  {
    __tsan_mutex_pre_lock(this, 0);
    m_mutex.lock();
    __tsan_mutex_post_lock(this, 0, 0);
  }
  void unlock() noexcept
  {
    __tsan_mutex_pre_unlock(this, 0);
    m_mutex.unlock();
    __tsan_mutex_post_unlock(this, 0);
  }

private:
  static constexpr unsigned kFlags = __tsan_mutex_not_static | __tsan_mutex_write_reentrant;
  QRecursiveMutex m_mutex;
};

#else

using TRecursiveMutex = QRecursiveMutex;

#endif
