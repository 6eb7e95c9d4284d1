/*
 * Keeps the reference count in the object itself, starting at one for its creator.
 */
#include "platform/cf/CFBase.h"

CFTypeRef CFRetain(CFTypeRef object)
{
  if (object)
    const_cast<__CFType*>(object)->retainCount.fetch_add(1, std::memory_order_relaxed);
  return object;
}

void CFRelease(CFTypeRef object)
{
  if (!object)
    return;
  auto* self = const_cast<__CFType*>(object);
  // fetch_sub gives the count before the subtraction, so 1 means this was the last reference.
  if (self->retainCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
    delete self;
}

CFIndex CFGetRetainCount(CFTypeRef object)
{
  return object ? object->retainCount.load(std::memory_order_relaxed) : 0;
}
