#include "memAPI2/lh5/Lh5Codec.h"

#include "memAPI2/MemUtil.h"

void mem_fill_byte(void* destination, quint32 count, quint8 value)
{
  mem_Fill(destination, count, value);
}

void mem_copy_byte(const void* source, void* destination, quint32 count)
{
  // The window slide moves an overlapping range downwards: the front-to-back copy is what it needs.
  mem_Copy(source, destination, count);
}
