/*
 * Works out where each value of a record lies and builds test records from that layout. WalkRecord
 * passes every value's offset, bit and kind to a visitor and returns the even total size.
 * BuildRecord walks twice with the same table and suit, first for the size and then to write, and
 * sets the version before the checksum that covers it.
 */
#include "RecordTestModel.h"

#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

extern const VerCtrlTable kTestChLibVerTable[3] = {
    {&ChLibChElements_000, &ConvSuitVolmarV1ToTesk},
    {&ChLibChElements_000, nullptr},
    {nullptr, nullptr},
};

// The first matching suit entry overrides the element's own kind, which otherwise stands.
static quint32 suitKind(const ConvSuit* suit, quint32 element, quint32 param, quint32 kind)
{
  if (!suit)
    return kind;
  for (quint32 i = 0; i < suit->numEntries; ++i)
    if (suit->entries[i].element == element && suit->entries[i].param == param)
      return suit->entries[i].kind;
  return kind;
}

quint32 WalkRecord(CMixerMemory& root, const ElementTable& table, const ConvSuit* suit,
                   const std::function<void(const WalkedValue&)>& visit, std::vector<quint32>* rowStart,
                   std::vector<quint32>* rowEnd)
{
  quint32 off = 0, bits = 0;
  for (quint32 i = 0; i < table.numEntries; ++i) {
    const ElementTableEntry& row = table.entries[i];
    CElement* e = root.GetElement(row.element);
    bool first = true;
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 kind = suitKind(suit, row.element, p, e->GetIndParamKind(p));
      const quint32 width = kind & 0x7FFFFFFF;
      // Each parameter starts on a fresh byte, even if the one before left its last byte partly
      // filled.
      if (bits) {
        bits = 0;
        ++off;
      }
      if (width == 2)
        off = (off + 1) & ~1u;
      if (width == 4)
        off = (off + 3) & ~3u;
      // Taken after the alignment, so it is the offset of the row's first value, padding excluded.
      if (first && rowStart)
        rowStart->push_back(off);
      first = false;
      for (quint32 k = 0; k < row.channels; ++k) {
        visit(WalkedValue{i, row.element, p, k, off, width == 0 ? bits : 0, kind});
        if (width == 0) {
          // Width 0 packs eight channels to a byte: 40 channels fill 5 bytes.
          if (++bits == 8) {
            bits = 0;
            ++off;
          }
        } else {
          off += width;
        }
      }
    }
    if (bits) {
      bits = 0;
      ++off;
    }
    if (rowEnd)
      rowEnd->push_back(off);
  }
  return (off + 1) & ~1u;
}

void WriteChecksum(std::vector<quint8>& record)
{
  RecordWriteU16(record.data() + record.size() - 2, mem_CalcCheckSum(record.data(), quint32(record.size())));
}

bool ChecksumHolds(const quint8* record, quint32 size)
{
  return RecordReadU16(record + size - 2) == mem_CalcCheckSum(record, size);
}

std::vector<quint8> BuildRecord(CMixerMemory& root, const ElementTable& table, const ConvSuit* suit, quint16 version,
                                const std::function<qint32(quint32, quint32, quint32)>& value)
{
  const quint32 size = WalkRecord(root, table, suit, [](const WalkedValue&) {});
  std::vector<quint8> record(size, 0);
  WalkRecord(root, table, suit, [&](const WalkedValue& v) {
    RecordWriteValue(record.data() + v.offset, v.bit, v.kind, value(v.element, v.param, v.index));
  });
  // Overwrites whatever the walk put at bytes 16 and 17, so the record needs at least 18 bytes.
  RecordWriteU16(record.data() + 16, version);
  WriteChecksum(record);
  return record;
}
