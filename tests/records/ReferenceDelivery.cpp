/*
 * Walks a record row by row with a byte and bit cursor and writes the values that differ from
 * element memory. A row that already equals the scene image is jumped over as a block. In the row
 * walk a directly written value is marked in the test's own ReferenceMarks, while a checked one
 * goes through the element's write and the element's own marks. The cursor has to move past each
 * value, written or not, or the later rows would be read from the wrong place. Module counts are
 * restored and the scene's edit flag is raised after the walk.
 */
#include "ReferenceDelivery.h"

#include "memAPI2/ElementDesc.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

namespace {
constexpr quint32 kSceneEditDirtyMaskOff = (1u << 2) | (1u << 5) | (1u << 6);

bool flipsBalance(quint32 element)
{
  return element == MemElem::kMatrixBalance || element == MemElem::kStereoBalance;
}
}  // namespace

void ReferenceMarks::mark(CElement* e, quint32 channel, quint32 param, quint32 mask)
{
  Sets& s = byElement[e->GetElementNumber()];
  const quint32 channels = e->GetNumChannels(), groups = e->GetNumGroups(), params = e->GetNumParams();
  for (int k = 0; k < kNumDirtySets; ++k) {
    if (!(mask & (1u << k)) || !e->GetDirtySet(k))
      continue;
    // Set 0 has one bit per channel and group, the other sets one per channel and parameter. With
    // 4 parameters, channel 3 and parameter 2 give bit 14, which is bit 6 of byte 1.
    const quint32 bit =
        k == 0 ? groups * channel + ElementDescGroupOf(e->GetElementDesc(), param) : params * channel + param;
    const quint32 bitCount = k == 0 ? channels * groups : channels * params;
    if (bit >= bitCount)
      continue;
    std::vector<quint8>& bytes = s.bytes[size_t(k)];
    if (bytes.size() < (bitCount + 7) / 8)
      bytes.resize((bitCount + 7) / 8);
    bytes[bit / 8] |= quint8(1u << (bit % 8));
    s.summary |= 1u << k;
  }
}

// Finds the bytes of one row in the scene image and compares them with the record at the same
// offsets. blockEnd is set only when they are equal; a failed lookup also returns false, so the
// caller falls back to reading value by value.
bool ReferenceDelivery::compareSceneBlock(const ElementTable* table, quint32 row, const quint8* record,
                                          quint32* blockEnd)
{
  const ElementTableEntry& entry = table->entries[row];
  CElement* e = ElementAt(entry.element);
  if (!e || e->GetNumChannels() == 0 || !mixer)
    return false;
  quint32 start = 0, size = 0, bit = 0;
  if (e->GetIndSceneParamAddessOffset(0, entry.firstParam, &start, &size, &bit) != kMemNoError)
    return false;
  quint32 end = dataSize;
  // The block ends where the next row with a present element and channels begins; if none follows,
  // the end stays at dataSize.
  for (quint32 j = row + 1; j < table->numEntries; ++j) {
    CElement* next = ElementAt(table->entries[j].element);
    if (!next || next->GetNumChannels() == 0)
      continue;
    if (next->GetIndSceneParamAddessOffset(0, table->entries[j].firstParam, &end, &size, &bit) != kMemNoError)
      return false;
    break;
  }
  if (end <= start || end > dataSize)
    return false;
  const quint8* image = mixer->GetElmCurSceneBaseAddress();
  if (!mem_Compare(record + start, image + start, end - start))
    return false;
  *blockEnd = end;
  return true;
}

// With enable zero the record is not read and the table's rows are only marked dirty.
qint16 ReferenceDelivery::DeliverParamsWithEnableCore(quint16 r, quint32 mask, quint8 enable, quint8* record)
{
  if (!enable)
    return SetDirtyForElementTable(r, mask);
  const ElementTable* table = TableOfVersion(RecordVersion(record));
  if (!table)
    return kMemWrongVersion;
  const bool direct = IsBinaryDeliver();
  const bool flip = mixer && mixer->GetColFlipBalanceCh() != 0;
  bool directWritten = false;
  quint32 offset = 0;
  quint32 bits = 0;
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    // The preparation is handed the record and may change it, so it comes before this row is
    // compared or read.
    if (sceneLayout && row.element == MemElem::kAUXPair)
      DeliverPreProcess(mask, 1, record);
    if (sceneLayout) {
      quint32 blockEnd = 0;
      if (compareSceneBlock(table, i, record, &blockEnd)) {
        offset = blockEnd;
        bits = 0;
        continue;
      }
    }
    CElement* e = ElementAt(row.element);
    if (!e) {
      // The record still has room for an absent element, so its values are counted as kind 0 to
      // keep the later rows aligned.
      for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
        CountOffsetParam(0, &offset, &bits);
        offset += RecordFieldBytes(0, row.channels);
      }
      continue;
    }
    const bool deliver = (row.flags & kFieldDelivered) != 0 && !e->IsReadOnly();
    const bool directRow = direct && (row.flags & kFieldViaHandler) == 0;
    const bool counts = row.element == MemElem::kNumModules && (row.flags & kFieldSaved) != 0;
    const quint32 c0 = FirstChannelOfRow(row, r);
    const quint32 n = e->GetNumChannels();
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 kind = e->GetIndParamKind(p);
      const quint32 width = RecordKindWidth(kind);
      CountOffsetParam(kind, &offset, &bits);
      const bool writes = deliver || (counts && kind == kParamU16);
      if (!writes && !counts) {
        if (width == 0) {
          // Single-bit values share bytes: 3 bits used plus 40 channels make 43, so the cursor
          // moves 5 bytes on and stands at bit 3.
          offset += (bits + row.channels) / 8;
          bits = (bits + row.channels) % 8;
        } else {
          offset += width * row.channels;
        }
        continue;
      }
      quint8* memory = e->GetIndParamAddress(p);
      for (quint32 k = 0; k < row.channels; ++k) {
        const qint32 v = RecordReadValue(record + offset, bits, kind);
        quint32 c = c0 + k;
        if (flip && flipsBalance(row.element))
          c ^= 1u;
        if (counts && kind == kParamU16 && p < quint32(kNumModuleCounts))
          moduleNum[p] = quint16(v);
        if (writes && c < n && memory) {
          // Channel 10 of a single-bit parameter stands in byte 1, bit 2.
          const quint8* at = width == 0 ? memory + (c >> 3) : memory + c * width;
          const quint32 atBit = width == 0 ? (c & 7) : 0;
          // The filter is asked only about values that differ, and about the channel after the
          // flip.
          if (RecordReadValue(at, atBit, kind) != v &&
              (!deliverFilter || deliverFilter(elements, row.element, p, c, v, mask))) {
            if (directRow) {
              RecordWriteValue(const_cast<quint8*>(at), atBit, kind, v);
              m_marks->mark(e, c, p, mask);
              directWritten = true;
            } else if (e->SetIndParam(c, p, v, mask) == kMemNoError) {
              e->SetIndParamDirty(c, p, mask);
            }
          }
        }
        CountOffsetChannel(kind, &offset, &bits);
      }
    }
    // A row ends on a whole byte, so a partly used one is counted in full.
    if (bits != 0) {
      bits = 0;
      offset += 1;
    }
  }
  RestoreModuleNum();
  if (sceneLayout && directWritten) {
    CElement* scene = ElementAt(MemElem::kBackupMemoryScene);
    if (scene && scene->SetIndParamCore(0, Param::kBackupMemoryScene::kMemSceneEditFlag, 1) == kMemNoError)
      m_marks->mark(scene, 0, Param::kBackupMemoryScene::kMemSceneEditFlag, mask & ~kSceneEditDirtyMaskOff);
  }
  return kMemNoError;
}

void ReferenceDelivery::DeliverIndParam(quint32 element, quint32 param, quint32 mask, const quint8* record)
{
  CElement* e = ElementAt(element);
  if (!e || !mixer)
    return;
  quint32 offset = 0, size = 0, bit = 0;
  if (e->GetIndSceneParamAddessOffset(0, param, &offset, &size, &bit) != kMemNoError)
    return;
  const quint32 kind = e->GetIndParamKind(param);
  quint8* image = mixer->GetElmCurSceneBaseAddress();
  const quint32 n = e->GetNumChannels();
  for (quint32 c = 0; c < n; ++c) {
    if (offset + RecordFieldBytes(kind, 1) > dataSize)
      break;
    const qint32 v = RecordReadValue(record + offset, bit, kind);
    if (RecordReadValue(image + offset, bit, kind) != v &&
        (!deliverFilter || deliverFilter(elements, element, param, c, v, mask))) {
      // The checked write is given all dirty flags, while the reference mark below takes the
      // caller's mask.
      if (!IsBinaryDeliver())
        e->SetIndParam(c, param, v, kDirtyAllFlags);
      else
        RecordWriteValue(image + offset, bit, kind, v);
      m_marks->mark(e, c, param, mask);
    }
    CountOffsetChannel(kind, &offset, &bit);
  }
}
