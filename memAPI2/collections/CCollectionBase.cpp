/*
 * Moves collection records between the mixer's parameters and callers' buffers, checking version,
 * size and checksum on the way in. Reads collect the current parameters into one work buffer, seal
 * them with a checksum and hand them out. Writes import a record into that same buffer, converting
 * older layouts, and then deliver it to the parameters. The buffer is shared by both directions,
 * so each transfer overwrites the last, and transfers are refused until the collection is ready.
 */
#include "memAPI2/collections/CCollectionBase.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

#include <new>

qint32 CCollectionBase::sNumAllocatedForClass = 0;

namespace {
constexpr quint32 kWorkBufferKind = 0xE0000000;
constexpr quint16 kModuleNumDefaults[CCollectionBase::kNumModuleCounts] = {40, 8, 8, 0, 2, 0, 4, 1, 1, 0};
}  // namespace

void* CCollectionBase::operator new(std::size_t size)
{
  void* p = ::operator new(size);
  // Counted after the allocation, so a throwing allocation leaves the count unchanged.
  ++sNumAllocatedForClass;
  return p;
}

void CCollectionBase::operator delete(void* p)
{
  // Deleting null must not lower the count.
  if (!p)
    return;
  --sNumAllocatedForClass;
  ::operator delete(p);
}

CCollectionBase::CCollectionBase(void* owner) : mixer(static_cast<CMixerMemory*>(owner))
{
  elements = mixer ? mixer->GetElements() : nullptr;
  RestoreModuleNum();
}

CCollectionBase::~CCollectionBase()
{
  // The buffer came from the mixer's allocator and has to go back there.
  if (workBuffer && mixer)
    mixer->DeallocateMemory(workBuffer);
}

void CCollectionBase::Initialize() {}

quint16 CCollectionBase::GetNumBanks()
{
  return numBanks;
}

quint32 CCollectionBase::GetDataSize()
{
  return dataSize;
}

void CCollectionBase::RestoreModuleNum()
{
  for (int i = 0; i < kNumModuleCounts; ++i)
    moduleNum[i] = kModuleNumDefaults[i];
}

void CCollectionBase::SetDeliverFilter(DeliverFilterProc filter)
{
  deliverFilter = filter;
}

void CCollectionBase::SetFlipBalanceCh(quint8 on)
{
  if (mixer)
    mixer->SetColFlipBalanceCh(on);
}

void CCollectionBase::SetRecalling(quint8 on)
{
  if (mixer)
    mixer->SetRecalling(on);
}

void CCollectionBase::ForceGroupProcAsDeliver(quint8 on)
{
  forceGroupProc = on;
}

qint16 CCollectionBase::ConvertMixerDataCore(quint8*, quint32, ConvertDirection)
{
  return kMemNotAvailable;
}

const ElementTable* CCollectionBase::TableOfVersion(quint16 version) const
{
  // Versions index the table directly, so the upper bound is tested first; an entry without
  // elements also yields null, which ImportData reports as kMemWrongVersion.
  if (!verTable || version > lastVersion)
    return nullptr;
  return verTable[version].elements;
}

quint16 CCollectionBase::RecordVersion(const quint8* record)
{
  // The version sits at byte 16, so the caller must first know that the record holds a full
  // header.
  return RecordReadU16(record + 16);
}

CElement* CCollectionBase::ElementAt(quint32 number) const
{
  if (!mixer)
    return nullptr;
  return mixer->GetElement(number);
}

quint32 CCollectionBase::KindOf(quint32 element, quint32 param) const
{
  CElement* e = ElementAt(element);
  // A missing element reads as kind 0, the same value as kParamBit.
  return e ? e->GetIndParamKind(param) : 0;
}

void CCollectionBase::AllocateMemory()
{
  // A second call keeps the existing buffer.
  if (!mixer || workBuffer)
    return;
  // Unit 2 means 32-bit words, so the byte count is rounded up: 10 bytes become 3 words.
  workBuffer = static_cast<quint8*>(mixer->AllocateMemory((workSize + 3) / 4, 2, kWorkBufferKind));
}

// Takes the largest of the current data size and the layouts of the other versions that have a
// table.
quint32 CCollectionBase::CalcWorkSize()
{
  quint32 size = dataSize;
  if (!verTable)
    return size;
  for (quint32 v = 0; v <= lastVersion; ++v) {
    if (v == currentVersion || !verTable[v].elements)
      continue;
    const quint32 s = CalcDataSize(verTable[v].elements);
    if (s > size)
      size = s;
  }
  return size;
}

qint16 CCollectionBase::GetVersionCore(const quint8* record, quint16* version)
{
  *version = RecordVersion(record);
  return kMemNoError;
}

qint16 CCollectionBase::GetInitialData(quint8* buffer, quint32 size, quint16 r)
{
  if (size != dataSize)
    return kMemWrongDataSize;
  return CollectParamsCore(r, buffer);
}

qint16 CCollectionBase::CollectParamsToBuffer(quint16, quint16 r, quint8* buffer, quint8 setCheckSum)
{
  const qint16 result = CollectParamsCore(r, buffer);
  // The checksum goes in last, over the finished record; its own halfword is left out of the sum.
  if (result == kMemNoError && setCheckSum && dataSize >= 2)
    RecordWriteU16(buffer + dataSize - 2, mem_CalcCheckSum(buffer, dataSize));
  return result;
}

qint16 CCollectionBase::GetDataInfo(quint16 r, quint8** address, quint32* size)
{
  if (!ready)
    return kMemNotAvailable;
  if (r >= numBanks)
    return kMemOutOfRange;
  // The address handed out is the work buffer itself, so its contents last only until the next
  // GetDataInfo, GetData or SetData.
  const qint16 result = CollectParamsToBuffer(0, r, workBuffer, 1);
  if (result != kMemNoError) {
    *size = 0;
    return result;
  }
  *address = workBuffer;
  *size = dataSize;
  return kMemNoError;
}

qint16 CCollectionBase::GetData(quint16 r, quint8* buffer, quint32 bufferSize)
{
  if (!ready)
    return kMemNotAvailable;
  // A buffer that is too small is reported as out of range, not as a wrong size.
  if (r >= numBanks || bufferSize < dataSize)
    return kMemOutOfRange;
  const qint16 result = CollectParamsToBuffer(0, r, workBuffer, 1);
  if (result != kMemNoError)
    return result;
  mem_Copy(workBuffer, buffer, dataSize);
  return kMemNoError;
}

qint16 CCollectionBase::SetData(quint16 r, const quint8* data, quint32 size, quint32 mask, quint8)
{
  if (!ready)
    return kMemNotAvailable;
  if (r >= numBanks)
    return kMemOutOfRange;
  quint8 converted = 0;
  // Import completes before delivery starts, so a rejected record changes no mixer parameter.
  const qint16 imported = ImportData(data, size, workBuffer, workSize, r, &converted);
  if (imported != kMemNoError)
    return imported;
  if (!converted)
    return DeliverParamsFromBuffer(0, r, mask, workBuffer);
  // Converted records are delivered with the group procedure flag raised; it is lowered again
  // whether or not delivery succeeds.
  ForceGroupProcAsDeliver(1);
  const qint16 result = DeliverParamsFromBuffer(0, r, mask, workBuffer);
  ForceGroupProcAsDeliver(0);
  return result;
}

qint16 CCollectionBase::ImportData(const quint8* source, quint32 sourceSize, quint8* destination,
                                   quint32 destinationSize, quint16 r, quint8* converted)
{
  *converted = 0;
  // A record must hold at least its header before anything of it is read.
  if (!source || sourceSize < kRecordHeaderBytes)
    return kMemWrongDataSize;
  const quint16 v = RecordVersion(source);
  const ElementTable* table = TableOfVersion(v);
  if (!table)
    return kMemWrongVersion;
  // Offset of the last whole halfword: 100 bytes give 98. The header check above keeps the
  // subtraction from wrapping.
  const quint32 lastWord = (sourceSize / 2 - 1) * 2;
  if (RecordReadU16(source + lastWord) != mem_CalcCheckSum(source, sourceSize))
    return kMemInvalidCheckSum;
  if (v != currentVersion) {
    // Checked before the destination is touched, so that a short record changes nothing.
    if (sourceSize < StoredLayoutSize(table, v) || destinationSize < dataSize)
      return kMemWrongDataSize;
    // Whatever the conversion does not fill in reads as zero instead of leftovers from an earlier
    // transfer.
    mem_Clear(destination, destinationSize);
    const qint16 result = ConvertData(source, sourceSize, destination, destinationSize, r);
    if (result == kMemNoError)
      *converted = 1;
    return result;
  }
  // A record of the current version must match the data size exactly, since it is copied without
  // conversion.
  if (sourceSize != dataSize || destinationSize < dataSize)
    return kMemWrongDataSize;
  mem_Copy(source, destination, sourceSize);
  return kMemNoError;
}

// Converts a current-version record in place. The base ConvertMixerDataCore answers
// kMemNotAvailable, so a collection without its own conversion gets that code once the checks
// pass.
qint16 CCollectionBase::ConvertMixerData(quint8* record, quint32 size, ConvertDirection direction)
{
  if (!record || size < kRecordHeaderBytes)
    return kMemWrongDataSize;
  if (RecordReadU16(record + (size / 2 - 1) * 2) != mem_CalcCheckSum(record, size))
    return kMemInvalidCheckSum;
  if (size != dataSize)
    return kMemWrongDataSize;
  if (RecordVersion(record) != currentVersion)
    return kMemWrongVersion;
  const qint16 result = ConvertMixerDataCore(record, size, direction);
  // The conversion may have changed the contents, so the checksum is renewed, but only on success.
  if (result == kMemNoError)
    RecordWriteU16(record + size - 2, mem_CalcCheckSum(record, size));
  return result;
}
