// Reading and writing one value of a record or of element memory at a byte offset and bit
// position, by value kind: bits from the least significant bit, multi-byte values big-endian.
#pragma once
#include "memAPI2/MemTypes.h"

inline quint32 RecordKindWidth(quint32 kind)
{
  return kind & ~kKindSignedFlag;
}

inline qint32 RecordReadValue(const quint8* p, quint32 bit, quint32 kind)
{
  const bool isSigned = (kind & kKindSignedFlag) != 0;
  switch (RecordKindWidth(kind)) {
  case 0:
    return (p[0] >> bit) & 1;
  case 1:
    return isSigned ? qint32(qint8(p[0])) : qint32(p[0]);
  case 2: {
    const quint16 v = quint16((quint32(p[0]) << 8) | p[1]);
    return isSigned ? qint32(qint16(v)) : qint32(v);
  }
  case 4:
    return qint32((quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]));
  default:
    return 0;
  }
}

inline void RecordWriteValue(quint8* p, quint32 bit, quint32 kind, qint32 value)
{
  const quint32 v = quint32(value);
  switch (RecordKindWidth(kind)) {
  case 0:
    if (value != 0)
      p[0] = quint8(p[0] | (1u << bit));
    else
      p[0] = quint8(p[0] & ~(1u << bit));
    break;
  case 1:
    p[0] = quint8(v);
    break;
  case 2:
    p[0] = quint8(v >> 8);
    p[1] = quint8(v);
    break;
  case 4:
    p[0] = quint8(v >> 24);
    p[1] = quint8(v >> 16);
    p[2] = quint8(v >> 8);
    p[3] = quint8(v);
    break;
  default:
    break;
  }
}

// Whether two stored values of `width` bytes are the same (so their values of one kind are equal).
inline bool RecordSameBytes(const quint8* a, const quint8* b, quint32 width)
{
  switch (width) {
  case 1:
    return a[0] == b[0];
  case 2:
    return a[0] == b[0] && a[1] == b[1];
  default:
    for (quint32 i = 0; i < width; ++i)
      if (a[i] != b[i])
        return false;
    return true;
  }
}

// Bytes that `channels` values of a kind take as one field (bits rounded up to whole bytes).
inline quint32 RecordFieldBytes(quint32 kind, quint32 channels)
{
  const quint32 width = RecordKindWidth(kind);
  return width == 0 ? (channels + 7) / 8 : width * channels;
}

inline quint16 RecordReadU16(const quint8* p)
{
  return quint16((quint32(p[0]) << 8) | p[1]);
}
inline void RecordWriteU16(quint8* p, quint16 v)
{
  p[0] = quint8(v >> 8);
  p[1] = quint8(v);
}
