#include "memAPI2/memfile/CMemFileAllocator.h"

#include <new>

void* CMemFileHeapAllocator::AllocateMemory(quint32 count, quint16 unit, quint32)
{
  if (unit > 2)
    return nullptr;
  const quint64 bytes = quint64(count) << unit;
  // Blocks are handed out in 32-bit words so that every unit is aligned.
  const quint64 words = (bytes + 3) / 4;
  return new (std::nothrow) quint32[words == 0 ? 1 : words]();
}

void** CMemFileHeapAllocator::AllocatePointers(quint32 count, quint32 kind)
{
  // Heap blocks are aligned for any type.
  return static_cast<void**>(AllocateMemory(static_cast<quint32>((quint64(count) * sizeof(void*) + 3) / 4), 2, kind));
}

qint32 CMemFileHeapAllocator::DeallocateMemory(void* block)
{
  delete[] static_cast<quint32*>(block);
  return 0;
}
