// Library construction, its buffers, the addressing of entries, checksums, the record-image
// operations of the header, the factory-default record and the reset of the undo entry.

#include "memAPI2/library/CLibraryBase.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

#include <new>

// Maps entry numbers to records and looks after the bytes of those records. ApplyKind supplies the
// counts, preset table and version from which InitializeLibrary works out the record size,
// allocates the buffers and sets ready. Presets lie in a constant table, while the undo entry and
// user entries share memBlock, and EntryRecord joins the two behind one numbering. Changes of
// title, attribute or colour in a record finish by renewing the checksum kept in its last
// even-aligned two bytes.
qint32 CLibraryBase::sNumAllocatedForClass = 0;
// Exactly 16 characters plus the closing 0 byte; InitUndo copies the 16 without the 0.
const char CLibraryBase::kNoDataTitle[kTitleBufferSize] = "[   No Data!   ]";

namespace {
constexpr quint32 kUserBlockKind = 0x70000000;
constexpr quint32 kBufferKind = 0xE0000000;
constexpr quint16 kUnit4Bytes = 2;
}  // namespace

void* CLibraryBase::operator new(std::size_t size)
{
  void* p = ::operator new(size);
  // Counted after the allocation, so one that throws leaves the count unchanged.
  ++sNumAllocatedForClass;
  return p;
}

void CLibraryBase::operator delete(void* p)
{
  // Deleting null must not lower the count, as no object was counted for it.
  if (!p)
    return;
  --sNumAllocatedForClass;
  ::operator delete(p);
}

CLibraryBase::CLibraryBase(void* owner) : CCollectionBase(owner)
{
  libraries = mixer ? mixer->GetLibrary() : nullptr;
}

CLibraryBase::~CLibraryBase()
{
  // Both buffers come from the mixer, and AllocateMemory takes none without one, so there is then
  // nothing to give back.
  if (mixer) {
    if (collectBuffer)
      mixer->DeallocateMemory(collectBuffer);
    if (memBlock)
      mixer->DeallocateMemory(memBlock);
  }
}

// Must run before InitializeLibrary, which reads the counts and version set here. The preset table
// is kept by pointer, so it has to outlive the library.
void CLibraryBase::ApplyKind(const LibraryKindInfo& info, const quint8* presets, const VerCtrlTable* versions)
{
  numLibrary = info.numLibrary;
  numPreset = info.numPreset;
  presetTable = presets;
  readOnlyFirst = 0;
  readOnlyLast = info.numPreset;
  numberOrigin = info.numberOrigin;
  libElement = info.libElement;
  stateElement = info.stateElement;
  lastNumberParam = 1;
  titleElement = info.titleElement;
  verTable = versions;
  currentVersion = info.currentVersion;
  lastVersion = info.lastVersion;
}

void CLibraryBase::Initialize() {}

void CLibraryBase::InitializeLibrary()
{
  // The record size comes first, because AllocateMemory uses it for both the entry block and the
  // collect buffer.
  dataSize = CalcDataSize(TableOfVersion(currentVersion));
  workSize = CalcWorkSize();
  AllocateMemory();
  // A record under 2 bytes has no room for a checksum. A kind without entries beyond its presets
  // gets no memBlock here and so does not become ready.
  ready = (dataSize >= 2 && memBlock && collectBuffer && workBuffer) ? 1 : 0;
}

void CLibraryBase::AllocateMemory()
{
  if (!mixer)
    return;
  if (!memBlock && numLibrary > numPreset) {
    // N - P records cover the user entries and the undo entry: with 10 entries and 4 presets,
    // numbers 5 to 9 plus 0 make 6. The size is rounded up to 4-byte units, so 10 bytes take 3.
    const quint32 bytes = (numLibrary - numPreset) * dataSize;
    memBlock = static_cast<quint8*>(mixer->AllocateMemory((bytes + 3) / 4, kUnit4Bytes, kUserBlockKind));
  }
  if (!collectBuffer && dataSize)
    collectBuffer = static_cast<quint8*>(mixer->AllocateMemory((dataSize + 3) / 4, kUnit4Bytes, kBufferKind));
  CCollectionBase::AllocateMemory();
}

void CLibraryBase::SetCallbackEnable(quint8 on)
{
  if (mixer)
    mixer->SetLibCallbackEnable(on);
}

quint8 CLibraryBase::GetCallbackEnable()
{
  return mixer ? mixer->GetLibCallbackEnable() : 0;
}

void CLibraryBase::ForceWriteEnable(quint8 on)
{
  forceWrite = on;
}

qint16 CLibraryBase::SetLibParamDirty(quint16 number, quint32 mask)
{
  return SetDirtyForElementTable(number, mask);
}

quint32 CLibraryBase::GetNumLibrary()
{
  return numLibrary;
}

bool CLibraryBase::IsPreset(quint16 number)
{
  return number != 0 && number < numPreset + 1;
}

quint16 CLibraryBase::PresetIndex(quint16 number)
{
  return quint16(number - 1);
}

// The undo entry takes slot 0 and user entries follow: with 4 presets, number 5 gives slot 1.
// Preset numbers must be filtered out first, since number 3 would wrap to 65535.
quint16 CLibraryBase::MemblockIndex(quint16 number)
{
  return number == 0 ? 0 : quint16(number - numPreset);
}

quint8* CLibraryBase::EntryRecord(quint16 number)
{
  if (number >= numLibrary || !dataSize)
    return nullptr;
  // Preset 1 is the first record of the table. The const_cast only serves the shared return type;
  // the table is constant, so callers must not write through a preset's pointer.
  if (IsPreset(number))
    return presetTable ? const_cast<quint8*>(presetTable) + quint32(PresetIndex(number)) * dataSize : nullptr;
  return memBlock ? memBlock + quint32(MemblockIndex(number)) * dataSize : nullptr;
}

qint16 CLibraryBase::GetIndLibAddress(quint16 number, quint8** address)
{
  // On each error path the caller's address is left untouched, so the result must be tested before
  // it is used.
  if (sceneLayout)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;  // every entry operation is bounded by the library's size
  quint8* record = EntryRecord(number);
  if (!record)
    return kMemNotAvailable;
  *address = record;
  return kMemNoError;
}

// Checksums.

quint16 CLibraryBase::CalcCheckSumCore(const quint8* record, quint32 start, quint32 end)
{
  return mem_CalcCheckSum(record + start, end - start);
}

qint16 CLibraryBase::SetCheckSumCore(quint16 value, quint8* record, quint32 size)
{
  // An odd size is rounded down before the checksum is placed: 100 and 101 both put it at offset
  // 98. Sizes below 2 would land before the record, so callers check the size first.
  RecordWriteU16(record + (size & ~quint32(1)) - 2, value);
  return kMemNoError;
}

quint16 CLibraryBase::GetCheckSumCore(const quint8* record, quint32 size)
{
  return RecordReadU16(record + (size & ~quint32(1)) - 2);
}

bool CLibraryBase::CheckCheckSumCore(const quint8* record, quint32 start, quint32 end)
{
  // Both halves work on the same range, so the stored value is expected at the end of that range
  // and not at the end of the record.
  return CalcCheckSumCore(record, start, end) == GetCheckSumCore(record + start, end - start);
}

namespace {
// A size the checksum operations may use on an entry: the whole record or less.
inline bool usableSize(quint32 size, quint32 dataSize)
{
  return size >= 2 && size <= dataSize;
}
}  // namespace

quint16 CLibraryBase::CalcCheckSum(quint16 number, quint32 size)
{
  const quint8* record = EntryRecord(number);
  // An unusable entry or size also gives 0, which cannot be told from a calculated 0;
  // CheckCheckSum returns false in that case.
  return record && usableSize(size, dataSize) ? CalcCheckSumCore(record, 0, size) : 0;
}

quint16 CLibraryBase::CalcCheckSumForTable(quint16 number, quint32 size)
{
  return CalcCheckSum(number, size);
}

qint16 CLibraryBase::SetCheckSum(quint16 number, quint32 size)
{
  quint8* record = EntryRecord(number);
  if (!record || !usableSize(size, dataSize))
    return kMemOutOfRange;
  if (IsPreset(number))
    return kMemNoError;  // the preset table is constant and carries its checksums
  return SetCheckSumCore(CalcCheckSumCore(record, 0, size), record, size);
}

qint16 CLibraryBase::SetCheckSum(quint16 number, quint16 value, quint32 size)
{
  quint8* record = EntryRecord(number);
  if (!record || !usableSize(size, dataSize))
    return kMemOutOfRange;
  if (IsPreset(number))
    return kMemNoError;
  // Stores the caller's value as it is, without calculating anything from the record.
  return SetCheckSumCore(value, record, size);
}

quint16 CLibraryBase::GetCheckSum(quint16 number, quint32 size)
{
  const quint8* record = EntryRecord(number);
  return record && usableSize(size, dataSize) ? GetCheckSumCore(record, size) : 0;
}

bool CLibraryBase::CheckCheckSum(quint16 number, quint32 size)
{
  const quint8* record = EntryRecord(number);
  return record && usableSize(size, dataSize) && CheckCheckSumCore(record, 0, size);
}

qint16 CLibraryBase::SetCheckSumToBuffer(quint8* record, quint32 size)
{
  // Only the lower bound can be tested here; the caller must pass a size that the buffer really
  // has.
  if (!record || size < 2)
    return kMemOutOfRange;
  return SetCheckSumCore(CalcCheckSumCore(record, 0, size), record, size);
}

// Record-image operations of the header.

void CLibraryBase::CopyTitle16(const quint8* title, quint8* out)
{
  quint32 i = 0;
  // A null title gives 16 blanks, and \"AB\" gives AB and 14 blanks. No closing 0 is written, so
  // the result fits the record's title field exactly.
  for (; title && i < kTitleLength && title[i] != 0; ++i)
    out[i] = title[i];
  for (; i < kTitleLength; ++i)
    out[i] = ' ';
}

qint16 CLibraryBase::SetTitleToBuffer(quint8* record, const quint8* title)
{
  if (!record)
    return kMemNotAvailable;
  CopyTitle16(title, record);
  // The checksum is renewed over dataSize, so the buffer must hold a whole record and not just the
  // title.
  return SetCheckSumToBuffer(record, dataSize);
}

qint16 CLibraryBase::GetTitleFromBuffer(const quint8* record, quint8* out)
{
  // The output needs 17 bytes, and the padding blanks of the record are kept.
  mem_Copy(record, out, kTitleLength);
  out[kTitleLength] = 0;
  return kMemNoError;
}

qint16 CLibraryBase::GetLibAttributeCore(const quint8* record, quint8* attribute)
{
  *attribute = record[kAttributeByte] & 3;
  return kMemNoError;
}

qint16 CLibraryBase::SetLibAttributeCore(quint8 attribute, quint8* record, quint32 size)
{
  // Only the low two bits belong to the attribute; the upper six survive. Attribute 1 on a byte of
  // 0xAE gives 0xAD.
  record[kAttributeByte] = quint8((attribute & 3) | (record[kAttributeByte] & 0xFC));
  return SetCheckSumToBuffer(record, size);
}

qint16 CLibraryBase::SetLibAttributeCore(quint16 number, quint8 attribute, quint8* record)
{
  record[kAttributeByte] = quint8((attribute & 3) | (record[kAttributeByte] & 0xFC));
  // The checksum is renewed by entry number, so the record passed in must be that entry's own.
  return SetCheckSum(number, dataSize);
}

quint8 CLibraryBase::GetProtectFromBuffer(const quint8* record)
{
  quint8 attribute = 0;
  GetLibAttributeCore(record, &attribute);
  return attribute & 1;
}

qint16 CLibraryBase::SetProtectToBuffer(quint8* record, quint32 size, quint8 on)
{
  quint8 attribute = 0;
  GetLibAttributeCore(record, &attribute);
  // Protect is bit 0 and the other attribute bit is kept: switching it off turns 3 into 2.
  attribute = on ? quint8(attribute | 1) : quint8(attribute & ~1);
  return SetLibAttributeCore(attribute, record, size);
}

quint8 CLibraryBase::GetTovraLcdBackFromBuffer(const quint8* record)
{
  return record[kColourByte];
}

qint16 CLibraryBase::SetTovraLcdBackToBuffer(quint8* record, quint32 size, quint8 colour)
{
  record[kColourByte] = colour;
  return SetCheckSumToBuffer(record, size);
}

qint16 CLibraryBase::GetVersion(quint16 number, quint16* version)
{
  quint8* record = nullptr;
  const qint16 r = GetIndLibAddress(number, &record);
  if (r != kMemNoError)
    return r;
  return GetVersionCore(record, version);
}

qint16 CLibraryBase::GetLibAttribute(quint16 number, quint8* attribute)
{
  quint8* record = nullptr;
  const qint16 r = GetIndLibAddress(number, &record);
  if (r != kMemNoError)
    return r;
  return GetLibAttributeCore(record, attribute);
}

// Factory-default record and the undo entry's reset.

qint16 CLibraryBase::SetDefaultCore(quint16 number, quint8* record)
{
  const ElementTable* table = TableOfVersion(currentVersion);
  // The number is only checked against the library size; the values written do not depend on it.
  if (number >= numLibrary || !table || !record)
    return kMemOutOfRange;
  // Nothing returns between this and the matching reset below, so the initializing state cannot
  // stay on.
  if (mixer)
    mixer->SetInitializing(1);
  // Cleared first, so that gaps and fields skipped further down read as 0.
  mem_Clear(record, dataSize);
  quint32 offset = 0;
  quint32 bits = 0;
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    // Fields that are neither saved nor delivered still take their place in the record, as 0, so
    // that the offsets of later fields stay right.
    const bool withDefault = (row.flags & (kFieldSaved | kFieldDelivered)) != 0;
    CElement* e = ElementAt(row.element);
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      const quint32 kind = KindOf(row.element, p);
      CountOffsetParam(kind, &offset, &bits);
      const qint32 value = withDefault && e ? e->GetIndParamDefault(p) : 0;
      for (quint32 k = 0; k < row.channels; ++k) {
        // The break leaves only the channel loop; later parameters are walked as well, each tested
        // against the record end before writing.
        if (offset + RecordFieldBytes(kind, 1) > dataSize)
          break;
        RecordWriteValue(record + offset, bits, kind, value);
        CountOffsetChannel(kind, &offset, &bits);
      }
    }
    // A partly used byte is closed at the end of a row, so the next row starts on a fresh byte.
    if (bits != 0) {
      bits = 0;
      offset += 1;
    }
  }
  if (mixer)
    mixer->SetInitializing(0);
  return kMemNoError;
}

qint16 CLibraryBase::SetDefault(quint16 number)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  // Presets are refused because their table is constant; entry 0 is accepted.
  if (IsPreset(number))
    return kMemNotAvailable;
  // Does nothing in this class; a derived class can override it to change tables before the
  // defaults are written.
  SwitchElementTable(0);
  return SetDefaultCore(number, EntryRecord(number));
}

qint16 CLibraryBase::GetInitialData(quint8* buffer, quint32 size, quint16)
{
  if (size != dataSize || !buffer)
    return kMemWrongDataSize;
  // A kind with exactly one preset uses that record as its initial data. Otherwise the defaults
  // are built from the elements, with 0 passed merely as a number within bounds.
  if (numPreset == 1 && presetTable) {
    mem_Copy(presetTable, buffer, dataSize);
    return kMemNoError;
  }
  return SetDefaultCore(0, buffer);
}

qint16 CLibraryBase::SwitchElementTable(quint16)
{
  return kMemNoError;
}

void CLibraryBase::InitUndo()
{
  if (!memBlock || !dataSize)
    return;
  mem_Clear(memBlock, dataSize);
  mem_Copy(kNoDataTitle, memBlock, kTitleLength);
  // Writes a literal 0 instead of a calculated checksum, unlike the title, attribute and colour
  // changes above.
  SetCheckSumCore(0, memBlock, dataSize);
}
