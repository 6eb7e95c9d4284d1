// The reference-counted objects of the CoreFoundation stand-in.
#pragma once

#include <atomic>

struct __CFType {
  std::atomic<int> retainCount{1};
  virtual ~__CFType() = default;
};

using CFTypeRef = const __CFType*;
using CFAllocatorRef = const void*;
using CFIndex = long;

constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

// Another holder of the object; returns it.
CFTypeRef CFRetain(CFTypeRef object);
// Gives one reference back; the last one destroys the object. Null is ignored.
void CFRelease(CFTypeRef object);
CFIndex CFGetRetainCount(CFTypeRef object);
