/*
 * Moves the three 8-byte header structures between memory and a big-endian stream, field by field,
 * so neither the machine's byte order nor structure padding shows in the data. Each function
 * returns the position just past its header, so calls can be chained. No bounds are checked here.
 */
#include "memAPI2/container/SmtHeaders.h"

#include <QtEndian>

quint32 smtGetRecHdr(_rec_hdr* hdr, const quint8* buffer, quint32 position)
{
  const quint8* p = buffer + position;
  hdr->type = p[0];
  hdr->padded = p[1];
  // Kept as read; smtPutRecHdr writes 0 here, so a nonzero value does not survive a rewrite.
  hdr->reserved = qFromBigEndian<quint16>(p + 2);
  hdr->length = qFromBigEndian<quint32>(p + 4);
  return position + smt::kHeaderSize;
}

quint32 smtGetCatHdr(_cat_rec_hdr* hdr, const quint8* buffer, quint32 position)
{
  const quint8* p = buffer + position;
  hdr->version = qFromBigEndian<quint16>(p);
  hdr->kind = p[2];
  hdr->flags = p[3];
  hdr->entries = qFromBigEndian<quint16>(p + 4);
  hdr->stream = qFromBigEndian<quint16>(p + 6);
  return position + smt::kHeaderSize;
}

quint32 smtGetSubTbl(_sub_rec_tbl* entry, const quint8* buffer, quint32 position)
{
  const quint8* p = buffer + position;
  entry->key = qFromBigEndian<quint16>(p);
  entry->reserved = qFromBigEndian<quint16>(p + 2);
  entry->offset = qFromBigEndian<quint32>(p + 4);
  return position + smt::kHeaderSize;
}

quint32 smtPutRecHdr(const _rec_hdr& hdr, quint8* buffer, quint32 position)
{
  quint8* p = buffer + position;
  p[0] = hdr.type;
  p[1] = hdr.padded;
  qToBigEndian<quint16>(0, p + 2);
  // A length of 0x102 is stored as the bytes 00 00 01 02 at offsets 4 to 7.
  qToBigEndian<quint32>(hdr.length, p + 4);
  return position + smt::kHeaderSize;
}

quint32 smtPutCatHdr(const _cat_rec_hdr& hdr, quint8* buffer, quint32 position)
{
  quint8* p = buffer + position;
  qToBigEndian<quint16>(hdr.version, p);
  p[2] = hdr.kind;
  p[3] = hdr.flags;
  qToBigEndian<quint16>(hdr.entries, p + 4);
  qToBigEndian<quint16>(hdr.stream, p + 6);
  return position + smt::kHeaderSize;
}

quint32 smtPutSubTbl(const _sub_rec_tbl& entry, quint8* buffer, quint32 position)
{
  quint8* p = buffer + position;
  qToBigEndian<quint16>(entry.key, p);
  qToBigEndian<quint16>(0, p + 2);
  qToBigEndian<quint32>(entry.offset, p + 4);
  return position + smt::kHeaderSize;
}
