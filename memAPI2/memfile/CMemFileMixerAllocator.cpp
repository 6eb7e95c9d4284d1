/*
 * Pointer arrays come from the heap and other requests from the mixer, and a list of the heap
 * arrays tells which source a returned block belongs to.
 */
#include "memAPI2/memfile/CMemFileMixerAllocator.h"

#include "memAPI2/CMixerMemory.h"

#include <algorithm>
#include <new>

CMemFileMixerAllocator::~CMemFileMixerAllocator()
{
  for (void** block : m_pointerArrays)
    delete[] block;
}

void* CMemFileMixerAllocator::AllocateMemory(quint32 count, quint16 unit, quint32 kind)
{
  return m_mixer != nullptr ? m_mixer->AllocateMemory(count, unit, kind) : nullptr;
}

void** CMemFileMixerAllocator::AllocatePointers(quint32 count, quint32)
{
  if (m_mixer == nullptr || count == 0)
    return nullptr;
  // The trailing parentheses null every entry, and nothrow turns a failed allocation into a null
  // result.
  void** block = new (std::nothrow) void*[count]();
  if (block)
    m_pointerArrays.push_back(block);
  return block;
}

qint32 CMemFileMixerAllocator::DeallocateMemory(void* block)
{
  // A block not in the list is taken to be mixer memory.
  const auto it = std::find(m_pointerArrays.begin(), m_pointerArrays.end(), static_cast<void**>(block));
  if (it != m_pointerArrays.end()) {
    delete[] * it;
    m_pointerArrays.erase(it);
    return 0;
  }
  return m_mixer != nullptr ? m_mixer->DeallocateMemory(block) : 0;
}
