#include "memAPI2/MemUtil.h"

quint16 mem_CalcCheckSum(const void* record, quint32 length)
{
  const quint8* p = static_cast<const quint8*>(record);
  const quint32 halfwords = length / 2;
  quint32 sum = 0;
  // The last halfword is the checksum's own place and is not summed.
  for (quint32 i = 0; i + 1 < halfwords; ++i)
    sum += (quint32(p[2 * i]) << 8) | p[2 * i + 1];
  return static_cast<quint16>(~sum & 0xFFFFu);
}
