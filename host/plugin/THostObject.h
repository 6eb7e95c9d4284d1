// Reference counting of the host's own interface objects: the host holds the first reference.
#pragma once

#include "platform/com/ComBase.h"

#include <atomic>

class THostRefCount {
public:
  ULONG addRef() { return ULONG(++m_count); }
  // True when the count reached 0 and the object is to be deleted.
  bool release(ULONG& count)
  {
    const int n = --m_count;
    count = ULONG(n < 0 ? 0 : n);
    return n == 0;
  }
  int count() const { return m_count.load(); }

private:
  std::atomic<int> m_count{1};
};
