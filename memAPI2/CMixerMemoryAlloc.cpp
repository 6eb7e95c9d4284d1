#include "memAPI2/CMixerMemory.h"

bool CMixerMemory::regionOfKind(quint32 kind, AllocMemPrm* prm)
{
  if ((kind & 0x0FFFFFFFu) != 0)
    return false;
  const int r = int(kind >> 28);
  prm->used = m_regionUsed[r];
  prm->data = m_regionData[r];
  prm->size = m_regionSize[r];
  prm->overflow = &m_regionCounters[r];
  return true;
}

void* CMixerMemory::AllocateMemory(quint32 count, quint16 unit, quint32 kind)
{
  AllocMemPrm prm;
  if (!regionOfKind(kind, &prm))
    return nullptr;
  return AllocateMemoryCommon(count, unit, &prm);
}

void* CMixerMemory::AllocateMemoryCommon(quint32 count, quint16 unit, AllocMemPrm* prm)
{
  switch (unit) {
  case kMemUnit8:
    return allocateAligned(prm, count, 1);
  case kMemUnit16:
    return allocateAligned(prm, 2 * count, 2);
  case kMemUnit32:
    return allocateAligned(prm, 4 * count, 4);
  default:
    return nullptr;
  }
}

void** CMixerMemory::AllocatePointers(quint32 count, quint32 kind)
{
  AllocMemPrm prm;
  if (!regionOfKind(kind, &prm))
    return nullptr;
  return static_cast<void**>(allocateAligned(&prm, count * quint32(sizeof(void*)), quint32(alignof(void*))));
}

void* CMixerMemory::allocateAligned(AllocMemPrm* prm, quint32 bytes, quint32 align)
{
  // Raise the used-bytes word so that the block starts on its alignment; the raise stays also
  // when the request then goes to the heap.
  const quintptr at = quintptr(prm->data) + *prm->used;
  const quint32 pad = quint32((align - at % align) % align);
  *prm->used += pad;
  // The last byte of a region is never handed out.
  if (quint64(*prm->used) + bytes < prm->size) {
    void* result = prm->data + *prm->used;
    *prm->used += bytes;
    return result;
  }
  return allocateFromHeap(prm, bytes);
}

void* CMixerMemory::allocateFromHeap(AllocMemPrm* prm, quint32 bytes)
{
  quint8* block = new quint8[bytes ? bytes : 1]();
  m_heapBlocks.push_back(block);
  *prm->overflow += bytes;
  *m_heapOverflowTotal += bytes;
  return block;
}

qint32 CMixerMemory::DeallocateMemory(void*)
{
  // Region memory is never given back.
  return 0;
}

quint32 CMixerMemory::GetMemorySize(quint32 kind)
{
  AllocMemPrm prm;
  return regionOfKind(kind, &prm) ? *prm.used : 0;
}
