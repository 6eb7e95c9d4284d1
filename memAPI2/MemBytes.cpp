/*
 * Byte-level helpers for copying, filling, comparing and swapping, which take a length of zero
 * without touching memory.
 */
#include "memAPI2/MemUtil.h"

#include <cstring>

namespace {

bool rangesOverlap(const quint8* a, const quint8* b, quint32 length)
{
  // The ranges are half-open, so two that merely touch do not overlap.
  return a < b + length && b < a + length;
}

}  // namespace

void mem_Copy(const void* source, void* destination, quint32 length)
{
  if (length == 0 || source == destination)
    return;
  const quint8* s = static_cast<const quint8*>(source);
  quint8* d = static_cast<quint8*>(destination);
  // Copying 3 bytes of 1 2 3 4 to one place further on gives 1 1 1 1, which memmove would not.
  if (rangesOverlap(s, d, length)) {
    // Front to back, one byte after the other, as the engine has always copied.
    for (quint32 i = 0; i < length; ++i)
      d[i] = s[i];
    return;
  }
  std::memcpy(d, s, length);
}

void mem_Fill(void* destination, quint32 length, quint8 value)
{
  if (length != 0)
    std::memset(destination, value, length);
}

void mem_Clear(void* destination, quint32 length)
{
  mem_Fill(destination, length, 0);
}

quint8 mem_Compare(const void* a, const void* b, quint32 length)
{
  // A zero length reports 0, the same answer as for differing bytes; equal bytes give 1.
  if (length == 0)
    return 0;
  return std::memcmp(a, b, length) == 0 ? 1 : 0;
}

qint16 mem_EndianSwap16(quint16 value)
{
  // 0x1234 becomes 0x3412; the result is signed, so 0x0080 comes back as -32768.
  return static_cast<qint16>(static_cast<quint16>((value << 8) | (value >> 8)));
}

quint32 mem_EndianSwap32(quint32 value)
{
  return (value << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) | (value >> 24);
}
