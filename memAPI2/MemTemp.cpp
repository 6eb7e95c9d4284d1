#include "memAPI2/MemUtil.h"

void* mem_MallocTemp(quint32 bytes)
{
  return new quint8[bytes];
}

qint16 mem_FreeTemp(void* block)
{
  delete[] static_cast<quint8*>(block);
  return 0;
}

void mem_Assert(int)
{
  // The engine's assertion hook: callers carry on after it.
}
