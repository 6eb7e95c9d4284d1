// Where the file store takes its memory from: the parameter model's region allocator stands behind
// it in the scene memory; CMemFileHeapAllocator serves from the heap.
#pragma once

#include <QtGlobal>

class CMemFileAllocator {
public:
  virtual ~CMemFileAllocator() = default;
  // count elements of 1, 2 or 4 bytes (unit 0, 1, 2) of a memory kind; null when there is none.
  virtual void* AllocateMemory(quint32 count, quint16 unit, quint32 kind) = 0;
  // count native pointers of a memory kind, aligned to the pointer size; null when there is none.
  virtual void** AllocatePointers(quint32 count, quint32 kind) = 0;
  virtual qint32 DeallocateMemory(void* block) = 0;
};

// Zero-filled heap blocks, given back on DeallocateMemory.
class CMemFileHeapAllocator : public CMemFileAllocator {
public:
  void* AllocateMemory(quint32 count, quint16 unit, quint32 kind) override;
  void** AllocatePointers(quint32 count, quint32 kind) override;
  qint32 DeallocateMemory(void* block) override;
};
