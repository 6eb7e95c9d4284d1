/*
 * Converts UUIDs between the 16 bytes kept in counted objects and Qt's QUuid, whose first three
 * fields are integers. Both directions put the highest byte first, so a round trip keeps the value
 * on any machine. The create calls all end in CFUUIDCreateFromUUIDBytes, which gives the caller
 * one reference.
 */
#include "platform/cf/CFUUID.h"

#include <cstring>

CFUUIDRef CFUUIDCreate(CFAllocatorRef allocator)
{
  return CFUUIDCreateFromUUIDBytes(allocator, bytesFromUuid(QUuid::createUuid()));
}

CFUUIDRef CFUUIDCreateFromUUIDBytes(CFAllocatorRef, CFUUIDBytes bytes)
{
  auto* uuid = new __CFUUID;
  uuid->bytes = bytes;
  return uuid;
}

CFUUIDRef CFUUIDCreateFromString(CFAllocatorRef allocator, const QString& text)
{
  const QUuid uuid(text.trimmed());
  // QUuid is null both for text it cannot parse and for a genuine all-zero UUID, so the latter is
  // recognised by its spelling, with or without braces.
  if (uuid.isNull() && text.trimmed() != QStringLiteral("{00000000-0000-0000-0000-000000000000}") &&
      text.trimmed() != QStringLiteral("00000000-0000-0000-0000-000000000000"))
    return nullptr;
  return CFUUIDCreateFromUUIDBytes(allocator, bytesFromUuid(uuid));
}

CFUUIDBytes CFUUIDGetUUIDBytes(CFUUIDRef uuid)
{
  return uuid ? uuid->bytes : CFUUIDBytes{};
}

bool CFEqual(CFUUIDRef a, CFUUIDRef b)
{
  // Null equals nothing, not even another null.
  return a && b && a->bytes == b->bytes;
}

QUuid uuidFromBytes(const CFUUIDBytes& bytes)
{
  uchar b[16];
  std::memcpy(b, &bytes, 16);
  // Bytes 12 34 56 78 give 0x12345678.
  const uint l = (uint(b[0]) << 24) | (uint(b[1]) << 16) | (uint(b[2]) << 8) | uint(b[3]);
  const ushort w1 = ushort((b[4] << 8) | b[5]);
  const ushort w2 = ushort((b[6] << 8) | b[7]);
  return QUuid(l, w1, w2, b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

CFUUIDBytes bytesFromUuid(const QUuid& uuid)
{
  uchar b[16];
  b[0] = uchar(uuid.data1 >> 24);
  b[1] = uchar(uuid.data1 >> 16);
  b[2] = uchar(uuid.data1 >> 8);
  b[3] = uchar(uuid.data1);
  b[4] = uchar(uuid.data2 >> 8);
  b[5] = uchar(uuid.data2);
  b[6] = uchar(uuid.data3 >> 8);
  b[7] = uchar(uuid.data3);
  // The last eight are single bytes in both forms and need no reordering.
  std::memcpy(b + 8, uuid.data4, 8);
  CFUUIDBytes out;
  std::memcpy(&out, b, 16);
  return out;
}
