// The layout walk of a record table and the operations built on it: sizes, the writer, and the
// location, reading and writing of one field of a stored record.

#include "memAPI2/collections/CCollectionBase.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

// Example: a kChannelsPerRecord row of 16 channels covers channels 32 to 47 for record 2, whereas
// kChannelsAtRecord starts at channel 2.
quint32 CCollectionBase::FirstChannelOfRow(const ElementTableEntry& row, quint16 r)
{
  switch (row.flags & kFieldChannelMode) {
  case 0:
  case kChannelsFromZero:
    return 0;
  case kChannelsAtRecord:
    return r;
  case kChannelsPerRecord:
    return quint32(row.channels) * r;
  default:
    mem_Assert(0);
    return 0;
  }
}

namespace {
// Closes an open bit byte at the end of a row.
inline void closeRow(quint32* offset, quint32* openBits)
{
  if (*openBits != 0) {
    *openBits = 0;
    *offset += 1;
  }
}
}  // namespace

// Example: a row with ten bit channels followed by a two-byte parameter of ten channels. The bits
// give offset 1 with two bits open, closing the byte gives 2, which is already aligned, and the
// values end at 22. A null table has size 0.
quint32 CCollectionBase::CalcDataSize(const ElementTable* table)
{
  if (!table)
    return 0;
  quint32 offset = 0;
  quint32 bits = 0;
  std::vector<quint32> starts;
  starts.reserve(table->numEntries);
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    // Noted before the first parameter is aligned; GetIndParamOffset repeats that step. A start of
    // 5 with a four-byte kind puts the field at 8.
    starts.push_back(offset);
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 kind = KindOf(row.element, p);
      CountOffsetParam(kind, &offset, &bits);
      if (RecordKindWidth(kind) == 0) {
        offset += (bits + row.channels) / 8;
        bits = (bits + row.channels) % 8;
      } else {
        offset += RecordKindWidth(kind) * row.channels;
      }
    }
    closeRow(&offset, &bits);
  }
  // A table is noted once, so measuring it again adds no second entry.
  if (!rowStartsOf(table))
    m_rowStarts.push_back(RowStarts{table, std::move(starts)});
  // Rounded up to an even size: 21 becomes 22.
  return (offset + 1) & ~quint32(1);
}

// Tables are matched by address. The pointer leads into m_rowStarts, so use it before CalcDataSize
// notes another table, which may move the entries.
const std::vector<quint32>* CCollectionBase::rowStartsOf(const ElementTable* table) const
{
  for (const RowStarts& r : m_rowStarts)
    if (r.table == table)
      return &r.starts;
  return nullptr;
}

quint32 CCollectionBase::StoredLayoutSize(const ElementTable* table, quint16 version)
{
  if (!table)
    return 0;
  quint32 offset = 0;
  quint32 bits = 0;
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      quint32 kind = KindOf(row.element, p);
      quint32 oldKind = 0;
      ConvertProc converter = nullptr;
      // A parameter without conversion information for this version keeps its present kind.
      if (GetConvertInfo(row.element, quint16(p), version, &oldKind, &converter) == kMemNoError)
        kind = oldKind;
      CountOffsetParam(kind, &offset, &bits);
      // Fields are taken in whole bytes here, so bits stays 0 throughout this walk.
      offset += RecordFieldBytes(kind, row.channels);
    }
    closeRow(&offset, &bits);
  }
  return (offset + 1) & ~quint32(1);
}

// Fills the record from the elements in the current layout. The buffer must hold at least dataSize
// bytes, and offsets must advance exactly as in CalcDataSize, even for fields that are not stored.
qint16 CCollectionBase::CollectParamsCore(quint16 r, quint8* buffer)
{
  const ElementTable* table = TableOfVersion(currentVersion);
  if (!table)
    return kMemOutOfRange;
  // Clearing comes first because set bits are only ORed in below, and because padding and skipped
  // fields are to read as zero.
  mem_Clear(buffer, dataSize);
  quint32 offset = 0;
  quint32 bits = 0;
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    const bool stored = (row.flags & (kFieldSaved | kFieldDelivered)) != 0;
    const quint32 c0 = FirstChannelOfRow(row, r);
    CElement* e = ElementAt(row.element);
    const quint32 n = e ? e->GetNumChannels() : 0;
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 kind = e ? e->GetIndParamKind(p) : 0;
      const quint32 width = RecordKindWidth(kind);
      CountOffsetParam(kind, &offset, &bits);
      // A field that is not stored keeps its place as zeros, except the characters of the scene
      // title, which become blanks.
      if (!stored) {
        if (row.element == MemElem::kSceneTitle && kind == kParamS8)
          mem_Fill(buffer + offset, row.channels, 0x20);
        offset += RecordFieldBytes(kind, row.channels);
        continue;
      }
      if (!e) {
        offset += RecordFieldBytes(kind, row.channels);
        continue;
      }
      if (width == 0) {
        // Packed bits can be copied only if the row starts at channel 0 and fits in the element;
        // otherwise their bit positions could differ or the copy could run past its channels.
        const quint8* rawBits = sceneLayout && c0 == 0 && row.channels <= n ? e->GetIndParamAddress(p) : nullptr;
        if (rawBits && bits == 0) {
          // A bit value is 0 or 1 whatever its range, so the packed bits copy as they are.
          const quint32 whole = row.channels / 8, rest = row.channels % 8;
          mem_Copy(rawBits, buffer + offset, whole);
          offset += whole;
          // With ten channels one byte is copied and the mask 0x03 keeps the last two bits, so
          // those of further channels stay out of the record. bits is left at 2 for the next step
          // to close the byte.
          if (rest) {
            buffer[offset] = quint8(rawBits[whole] & ((1u << rest) - 1));
            bits = rest;
          }
          continue;
        }
        for (quint32 k = 0; k < row.channels; ++k) {
          if (e->GetIndParam(c0 + k, p) != 0)
            buffer[offset] = quint8(buffer[offset] | (1u << bits));
          CountOffsetChannel(kind, &offset, &bits);
        }
        continue;
      }
      // The version field gets the version being written, whatever the element holds.
      if (row.element == MemElem::kSceneVersion && kind == kParamU16) {
        for (quint32 k = 0; k < row.channels; ++k, offset += width)
          RecordWriteValue(buffer + offset, 0, kind, currentVersion);
        continue;
      }
      const quint8* raw = sceneLayout ? e->GetIndParamAddress(p) : nullptr;
      if (raw && c0 + row.channels <= n) {
        // Element memory is big-endian like the record: one block.
        mem_Copy(raw + c0 * width, buffer + offset, width * row.channels);
        offset += width * row.channels;
        continue;
      }
      for (quint32 k = 0; k < row.channels; ++k, offset += width) {
        const quint32 c = c0 + k;
        // Channels beyond the element's own memory are asked for through GetIndParam instead of
        // being read past its end.
        if (raw && c < n)
          mem_Copy(raw + c * width, buffer + offset, width);
        else
          RecordWriteValue(buffer + offset, 0, kind, e->GetIndParam(c, p));
      }
    }
    closeRow(&offset, &bits);
  }
  return kMemNoError;
}

// On success count is the number of channels in the row that holds the field; on failure all three
// outputs are 0.
qint16 CCollectionBase::GetIndParamOffset(const ElementTable* table, quint16 element, quint16 param, quint16 channel,
                                          quint32* offset, quint32* bit, quint32* count)
{
  *offset = 0;
  *bit = 0;
  *count = 0;
  RestoreModuleNum();
  if (!table)
    return kMemOutOfRange;
  // Null for a table that CalcDataSize has not measured; the loop then walks every row from the
  // start and adds up the offsets itself.
  const std::vector<quint32>* starts = rowStartsOf(table);
  quint32 off = 0;
  quint32 bits = 0;
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    *count = row.channels;
    if (starts) {
      // Rows begin on a whole byte: start the walk at the row that may hold the field.
      if (row.element != element || param < row.firstParam || param > row.lastParam || channel >= row.channels)
        continue;
      off = (*starts)[i];
      bits = 0;
    }
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 kind = KindOf(row.element, p);
      CountOffsetParam(kind, &off, &bits);
      if (row.element == element && p == param && channel < row.channels) {
        // Skip to the value without walking the channels before it.
        if (RecordKindWidth(kind) == 0) {
          // CountOffsetParam has just closed any open byte, so bits can be set rather than added
          // to: channel 10 lies one byte on, at bit 2.
          off += channel / 8;
          bits = channel % 8;
        } else {
          off += RecordKindWidth(kind) * channel;
        }
        *offset = off;
        *bit = RecordKindWidth(kind) == 0 ? bits : 0;
        RestoreModuleNum();
        return kMemNoError;
      }
      if (RecordKindWidth(kind) == 0) {
        off += (bits + row.channels) / 8;
        bits = (bits + row.channels) % 8;
      } else {
        off += RecordKindWidth(kind) * row.channels;
      }
    }
    closeRow(&off, &bits);
  }
  *count = 0;
  RestoreModuleNum();
  return kMemOutOfRange;
}

// The record's own version decides where the field lies, while KindOf decides how it is read. The
// value is 0 on failure.
qint16 CCollectionBase::ExtractIndParamCore(quint16 element, quint16 param, quint16 channel, qint32* value,
                                            const quint8* record)
{
  *value = 0;
  quint32 offset = 0, bit = 0;
  const qint16 found = LocateInRecord(record, element, param, channel, &offset, &bit);
  if (found != kMemNoError)
    return found;
  *value = RecordReadValue(record + offset, bit, KindOf(element, param));
  return kMemNoError;
}

qint16 CCollectionBase::LocateInRecord(const quint8* record, quint16 element, quint16 param, quint16 channel,
                                       quint32* offset, quint32* bit)
{
  const ElementTable* table = TableOfVersion(RecordVersion(record));
  if (!table)
    return kMemWrongVersion;
  quint32 count = 0;
  return GetIndParamOffset(table, element, param, channel, offset, bit, &count);
}

// Changes the one field in place and does not renew the checksum. kMemSameParam means that the
// record already held the value.
qint16 CCollectionBase::InsertIndParamToBuf(quint16 element, quint16 param, quint16 channel, qint32 value,
                                            quint8* record)
{
  quint32 offset = 0, bit = 0, count = 0;
  const qint16 found =
      GetIndParamOffset(TableOfVersion(RecordVersion(record)), element, param, channel, &offset, &bit, &count);
  if (found != kMemNoError)
    return found;
  const quint32 kind = KindOf(element, param);
  const quint32 width = RecordKindWidth(kind);
  const qint32 stored = RecordReadValue(record + offset, bit, kind);
  bool same;
  if (width == 0)
    same = (stored != 0) == (value != 0);
  else if (width == 4)
    same = stored == value;
  else {
    // Only the bytes that are stored count: in a one-byte field a stored -1 and a new 255 are both
    // 0xFF and so the same.
    const quint32 mask = width == 1 ? 0xFFu : 0xFFFFu;
    same = (quint32(stored) & mask) == (quint32(value) & mask);
  }
  if (same)
    return kMemSameParam;
  RecordWriteValue(record + offset, bit, kind, value);
  return kMemNoError;
}
