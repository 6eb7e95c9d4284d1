#pragma once
// What the thread sanitizer is told about our synchronisation. The toolkit's locks and waits run in a
// library the sanitizer cannot see into; the lock types of threads/ carry its mutex annotations, and
// the two calls below mark an order the toolkit makes (a thread's end seen by its waiter, an event
// posted to another thread) that the sanitizer would not see otherwise. Outside a sanitizer build all
// of this compiles to nothing.

#if defined(__SANITIZE_THREAD__)
#define TOVRA_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TOVRA_THREAD_SANITIZER 1
#endif
#endif

#if defined(TOVRA_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

namespace NS_ThreadSanitizer {

// Everything this thread did so far happens before whatever follows a later happensAfter(tag).
inline void happensBefore([[maybe_unused]] const void* tag)
{
#if defined(TOVRA_THREAD_SANITIZER)
  __tsan_release(const_cast<void*>(tag));
#endif
}

// Whatever preceded an earlier happensBefore(tag) on any thread happens before what follows here.
inline void happensAfter([[maybe_unused]] const void* tag)
{
#if defined(TOVRA_THREAD_SANITIZER)
  __tsan_acquire(const_cast<void*>(tag));
#endif
}

}  // namespace NS_ThreadSanitizer
