// Delivering a record back into the elements: checked or direct writes, the deliver filter, the
// flip-balance switch, the module counts and, for records laid out like the current-scene image,
// the skipping of unchanged element blocks and the preparation of pairs, links and effects.

#include "memAPI2/collections/CCollectionBase.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

namespace {
// Bits 2, 5 and 6, together 0x64, are taken out of the caller's mask before the edit flag itself
// is marked dirty, so a mask of 0xFF becomes 0x9B.
constexpr quint32 kSceneEditDirtyMaskOff = (1u << 2) | (1u << 5) | (1u << 6);

bool flipsBalance(quint32 element)
{
  return element == MemElem::kMatrixBalance || element == MemElem::kStereoBalance;
}
// Past one parameter's values of a row in the record: bits packed eight to a byte, or whole values.
void passParam(quint32 width, quint32 channels, quint32& offset, quint32& bits)
{
  // Bits that do not fill a byte leave it open and uncounted: ten channels from bit 0 add one to
  // offset and leave bits at 2. The next CountOffsetParam or the end of the row closes that byte.
  if (width == 0) {
    offset += (bits + channels) / 8;
    bits = (bits + channels) % 8;
  } else {
    offset += width * channels;
  }
}

// A scene delivered straight into the model's memory raises the scene memory's edit flag.
void markSceneEdited(CElement* scene, quint32 mask)
{
  // The dirty mark follows only when the element reports that it took the flag.
  if (scene && scene->SetIndParamCore(0, Param::kBackupMemoryScene::kMemSceneEditFlag, 1) == kMemNoError)
    scene->SetIndParamDirtyCore(0, Param::kBackupMemoryScene::kMemSceneEditFlag, mask & ~kSceneEditDirtyMaskOff);
}

}  // namespace

qint16 CCollectionBase::DeliverParamsFromBuffer(quint16, quint16 r, quint32 mask, quint8* record)
{
  if (!ready)
    return kMemNotAvailable;
  // The result is held in a local so that recalling is switched off again after a failed deliver
  // too.
  SetRecalling(1);
  const qint16 result = DeliverParamsWithEnableCore(r, mask, 1, record);
  SetRecalling(0);
  return result;
}

// Compares the bytes from this row's first parameter up to the next row whose element has channels
// with the current-scene image. The record must use the image's offsets. False covers both a
// difference and a block that could not be compared; the caller then goes through the row value by
// value.
bool CCollectionBase::compareSceneBlock(const ElementTable* table, quint32 row, const quint8* record, quint32* blockEnd)
{
  const ElementTableEntry& entry = table->entries[row];
  CElement* e = ElementAt(entry.element);
  if (!e || e->GetNumChannels() == 0 || !mixer)
    return false;
  quint32 start = 0, size = 0, bit = 0;
  if (e->GetIndSceneParamAddessOffset(0, entry.firstParam, &start, &size, &bit) != kMemNoError)
    return false;
  // For the last block no later row overwrites this, so it reaches to the end of the record.
  quint32 end = dataSize;
  for (quint32 j = row + 1; j < table->numEntries; ++j) {
    CElement* next = ElementAt(table->entries[j].element);
    if (!next || next->GetNumChannels() == 0)
      continue;
    if (next->GetIndSceneParamAddessOffset(0, table->entries[j].firstParam, &end, &size, &bit) != kMemNoError)
      return false;
    break;
  }
  // An empty, backward or overlong range is not compared, which keeps the comparison within
  // dataSize bytes.
  if (end <= start || end > dataSize)
    return false;
  const quint8* image = mixer->GetElmCurSceneBaseAddress();
  if (!mem_Compare(record + start, image + start, end - start))
    return false;
  *blockEnd = end;
  return true;
}

// Walks the rows with the same offset rules as CalcDataSize, so every path that skips something
// must still move offset and bits past it, or all later fields are read from the wrong place. With
// enable 0 the record is not read at all and the delivered parameters are only marked dirty.
qint16 CCollectionBase::DeliverParamsWithEnableCore(quint16 r, quint32 mask, quint8 enable, quint8* record)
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
    // This runs before the row is compared, because it writes pair and link values and edits
    // effect fields in the record; the rows from here on see the result.
    if (sceneLayout && row.element == MemElem::kAUXPair)
      DeliverPreProcess(mask, 1, record);
    if (sceneLayout) {
      quint32 blockEnd = 0;
      // An equal block causes no write, no filter call and no dirty mark.
      if (compareSceneBlock(table, i, record, &blockEnd)) {
        offset = blockEnd;
        bits = 0;
        continue;
      }
    }
    CElement* e = ElementAt(row.element);
    // Without an element there is no kind to ask for, so its parameters are passed over as bit
    // fields, just as CollectParamsCore lays them out.
    if (!e) {
      for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
        CountOffsetParam(0, &offset, &bits);
        offset += RecordFieldBytes(0, row.channels);
      }
      continue;
    }
    // What holds for the whole row, read once: whether it is written and how, the channels it
    // covers and whether its channel pairs are swapped.
    const bool deliver = (row.flags & kFieldDelivered) != 0 && !e->IsReadOnly();
    const bool directRow = direct && (row.flags & kFieldViaHandler) == 0;
    const bool counts = row.element == MemElem::kNumModules && (row.flags & kFieldSaved) != 0;
    const quint32 c0 = FirstChannelOfRow(row, r);
    const quint32 n = e->GetNumChannels();
    const quint32 swap = flip && flipsBalance(row.element) ? 1u : 0u;
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 kind = e->GetIndParamKind(p);
      const quint32 width = RecordKindWidth(kind);
      CountOffsetParam(kind, &offset, &bits);
      // Module counts of a saved row are written even if the row is not marked as delivered or the
      // element is read-only.
      const bool writes = deliver || (counts && kind == kParamU16);
      const bool countsHere = counts && kind == kParamU16 && p < quint32(kNumModuleCounts);
      quint8* memory = writes ? e->GetIndParamAddress(p) : nullptr;
      if (!memory && !countsHere) {
        // Nothing of this parameter is written: pass over its bytes.
        passParam(width, row.channels, offset, bits);
        continue;
      }
      // The counts are taken from the record ahead of the comparison and the filter below, so
      // neither can hold them back. The limit on p in countsHere keeps the index inside moduleNum.
      if (countsHere)
        for (quint32 k = 0; k < row.channels; ++k)
          moduleNum[p] = RecordReadU16(record + offset + 2 * k);
      for (quint32 k = 0; k < row.channels && memory; ++k) {
        // k is the position in the record and c the channel in the element. With swap set,
        // position 4 goes to channel 5 and position 5 to channel 4.
        const quint32 c = (c0 + k) ^ swap;
        const quint8* in = width == 0 ? record + offset + (bits + k) / 8 : record + offset + k * width;
        const quint32 inBit = width == 0 ? (bits + k) % 8 : 0;
        // A row may cover more channels than the element has; the surplus values are dropped, but
        // passParam still counts their bytes.
        if (c >= n)
          continue;
        quint8* at = width == 0 ? memory + (c >> 3) : memory + c * width;
        const quint32 atBit = width == 0 ? (c & 7) : 0;
        // An unchanged value is left alone before the filter is asked, so it gets no dirty mark
        // either.
        if (width == 0 ? ((in[0] >> inBit) & 1) == ((at[0] >> atBit) & 1) : RecordSameBytes(in, at, width))
          continue;
        const qint32 v = RecordReadValue(in, inBit, kind);
        if (deliverFilter && !deliverFilter(elements, row.element, p, c, v, mask))
          continue;
        // A direct write goes straight to element memory and has to mark the channel dirty itself.
        // On the other path SetIndParam may refuse the value, and the mark is set only when it
        // succeeds.
        if (directRow) {
          RecordWriteValue(at, atBit, kind, v);
          e->MarkDirty(c, p, mask);
          directWritten = true;
        } else if (e->SetIndParam(c, p, v, mask) == kMemNoError) {
          e->SetIndParamDirty(c, p, mask);
        }
      }
      passParam(width, row.channels, offset, bits);
    }
    // Each row starts on a whole byte, which the row starts noted by CalcDataSize rely on.
    if (bits != 0) {
      bits = 0;
      offset += 1;
    }
  }
  RestoreModuleNum();
  if (sceneLayout && directWritten)
    markSceneEdited(ElementAt(MemElem::kBackupMemoryScene), mask);
  return kMemNoError;
}

// Works in two steps: the pair and link switches go to the elements first, then the effect fields
// in the record are adjusted, so that the walk which called this delivers the adjusted values.
void CCollectionBase::DeliverPreProcess(quint32 mask, quint8 enable, quint8* record)
{
  if (!sceneLayout || !enable)
    return;
  static const quint16 kPrepared[][2] = {
      {MemElem::kInputPair, Param::kInputPair::kPair},     {MemElem::kBusPair, Param::kBusPair::kPair},
      {MemElem::kAUXPair, Param::kAUXPair::kPair},         {MemElem::kInputGate, Param::kInputGate::kGateLink},
      {MemElem::kInputComp, Param::kInputComp::kCompLink}, {Elem::kInputSurround, Param::kInputSurround::kSurroundLink},
      {MemElem::kBusComp, Param::kBusComp::kCompLink},     {MemElem::kAUXComp, Param::kAUXComp::kCompLink},
  };
  for (const auto& ep : kPrepared)
    DeliverIndParam(ep[0], ep[1], mask, record);

  // The types of all units are gathered first because each validity check is given the whole
  // combination. A type that cannot be read counts as 0.
  quint8 types[EffectUnit::kCount] = {};
  for (quint32 u = 0; u < EffectUnit::kCount; ++u) {
    qint32 type = 0;
    if (ExtractIndParamCore(MemElem::kEffect, Param::kEffect::kEffectType, quint16(u), &type, record) != kMemNoError)
      type = 0;
    types[u] = quint8(type);
  }
  CElement* effect = ElementAt(MemElem::kEffect);
  for (quint32 u = 0; u < EffectUnit::kCount; ++u) {
    const qint32 validity = mem_FxTypeCombiValidity(quint8(u), types, elements);
    // For a type that cannot be used here, the unit's present values replace those in the record,
    // so delivering the record leaves the unit at its current settings.
    if (validity == kEffNotAvailable || validity == kEffAddOnMissing) {
      for (quint32 p = 0; p < Param::kEffect::kCount && effect; ++p)
        InsertIndParamToBuf(MemElem::kEffect, quint16(p), quint16(u), effect->GetIndParam(u, p), record);
    } else {
      InsertIndParamToBuf(MemElem::kEffect, Param::kEffect::kEffectUtility, quint16(u),
                          validity == kEffUnitUnusable ? 0 : 1, record);
    }
  }
}

// Takes one offset from the scene layout and uses it for both the record and the image, so it
// suits only records laid out like the current scene.
void CCollectionBase::DeliverIndParam(quint32 element, quint32 param, quint32 mask, const quint8* record)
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
    // Stops at the first value that would end beyond the record.
    if (offset + RecordFieldBytes(kind, 1) > dataSize)
      break;
    const qint32 v = RecordReadValue(record + offset, bit, kind);
    if (RecordReadValue(image + offset, bit, kind) != v &&
        (!deliverFilter || deliverFilter(elements, element, param, c, v, mask))) {
      if (!IsBinaryDeliver())
        e->SetIndParam(c, param, v, kDirtyAllFlags);
      else
        RecordWriteValue(image + offset, bit, kind, v);
      e->MarkDirty(c, param, mask);
    }
    // Runs for unchanged and filtered values too, since offset and bit must stay in step with c.
    CountOffsetChannel(kind, &offset, &bit);
  }
}

qint16 CCollectionBase::SetDirtyForElementTable(quint16 r, quint32 mask)
{
  // An empty mask has nothing to mark, so the table is not even looked up.
  if (mask == 0)
    return kMemNoError;
  const ElementTable* table = TableOfVersion(currentVersion);
  if (!table)
    return kMemOutOfRange;
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    if ((row.flags & kFieldDelivered) == 0)
      continue;
    CElement* e = ElementAt(row.element);
    if (!e)
      continue;
    const quint32 c0 = FirstChannelOfRow(row, r);
    const quint32 n = e->GetNumChannels();
    for (quint32 p = row.firstParam; p <= row.lastParam && p < e->GetNumParams(); ++p)
      for (quint32 k = 0; k < row.channels; ++k)
        if (c0 + k < n)  // the dirty sets hold bits for the element's own channels only
          e->MarkDirty(c0 + k, p, mask);
  }
  return kMemNoError;
}
