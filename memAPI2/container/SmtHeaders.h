// The three 8-byte structures of a record container stream and their big-endian readers and writers.
//
//   stream   = one root of categories or one category, starting at offset 0
//   category = rec_hdr{1, 0, 8} cat_rec_hdr rec_hdr{2, 0, 8 x N} N x sub_rec_tbl, then N data records
//   data     = rec_hdr{3, padded, even length} payload [zero pad byte]
//   root     = the same headers with kind 0, flags 0x80 and a table of its categories, then those
//
// Table offsets are absolute (they count from the first byte of the buffer).
#pragma once

#include <QtGlobal>

struct _rec_hdr {
  quint8 type = 0;  // 1 category header, 2 table, 3 data
  quint8 padded = 0;  // 1 when one zero byte was appended to an odd payload
  quint16 reserved = 0;
  quint32 length = 0;  // payload length, always even
};

struct _cat_rec_hdr {
  quint16 version = 0;  // 0x0100
  quint8 kind = 0;  // 0 for a root of categories
  quint8 flags = 0;  // 0x80 for a root, 0 for a category of data records
  quint16 entries = 0;  // entries of the table that follows
  quint16 stream = 0;  // stream identifier
};

struct _sub_rec_tbl {
  quint16 key = 0;  // a root's table: the category's kind; a category's table: the stored index
  quint16 reserved = 0;
  quint32 offset = 0;  // absolute offset of the record's _rec_hdr
};

namespace smt {

constexpr quint8 kTypeCategory = 1;
constexpr quint8 kTypeTable = 2;
constexpr quint8 kTypeData = 3;
constexpr quint16 kVersion = 0x0100;
constexpr quint8 kFlagRoot = 0x80;
constexpr quint16 kStreamId = 0x0300;  // the identifier every writer of the system uses
constexpr quint32 kHeaderSize = 8;

}  // namespace smt

// Readers: copy the 8 bytes at position into the structure in the machine's order and return
// position + 8. The caller has checked that the 8 bytes lie inside the buffer.
quint32 smtGetRecHdr(_rec_hdr* hdr, const quint8* buffer, quint32 position);
quint32 smtGetCatHdr(_cat_rec_hdr* hdr, const quint8* buffer, quint32 position);
quint32 smtGetSubTbl(_sub_rec_tbl* entry, const quint8* buffer, quint32 position);

// Writers: store the structure big-endian at position, reserved fields as 0; return position + 8.
quint32 smtPutRecHdr(const _rec_hdr& hdr, quint8* buffer, quint32 position);
quint32 smtPutCatHdr(const _cat_rec_hdr& hdr, quint8* buffer, quint32 position);
quint32 smtPutSubTbl(const _sub_rec_tbl& entry, quint8* buffer, quint32 position);
