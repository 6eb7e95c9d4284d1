// Scene memory: construction, buffers and file store, plain accessors, the scene index table and
// the patch links of the attribute halfword.

#include "memAPI2/scene/CSceneMemory.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/MixerObjectHooks.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/conversion/ConversionTables.h"
#include "memAPI2/lh5/Lh5Codec.h"
#include "memAPI2/memfile/CMemFile.h"
#include "memAPI2/memfile/CMemFileMixerAllocator.h"
#include "memAPI2/scene/SceneElements.h"

const char CSceneMemory::kInitialDataTitle[kTitleBufferSize] = "Initial Data    ";

namespace {
constexpr quint32 kIndexTableKind = 0x50000000;
constexpr quint32 kBufferKind = 0xE0000000;
constexpr quint16 kUnit4Bytes = 2;
}  // namespace

CSceneMemory::CSceneMemory(void* owner) : CLibraryBase(owner)
{
  ApplyKind(LibraryKindTable[kLibScene], nullptr, SceneVerTable);
  // Scenes 0 and 1, the undo and the initial-data scene, form the read-only range; SetPatchLink
  // makes an exception for 0.
  readOnlyFirst = 0;
  readOnlyLast = kInitialScene;
  numBanks = 1;
  sceneLayout = 1;
  binaryDeliver = 1;
  titleElement = 0;
  libElement = 0;
}

CSceneMemory::~CSceneMemory()
{
  if (mixer) {
    for (quint8* b : {conversionBuffer, compressedBuffer, workBuffer})
      if (b)
        mixer->DeallocateMemory(b);
    // This pointer belongs to the base class, whose destructor runs next and must not find a freed
    // block in it.
    workBuffer = nullptr;
  }
  if (memFile) {
    // The file store takes its memory from fileAllocator, so it is terminated and deleted while
    // the allocator still exists.
    memFile->Terminate();
    delete memFile;
  }
  delete fileAllocator;
}

void CSceneMemory::Initialize()
{
  if (!mixer)
    return;
  // The size is given in four-byte units, rounded up: 101 entries of 2 bytes make 202 bytes, and
  // (202 + 3) / 4 = 51 units, or 204 bytes.
  indexTable = static_cast<quint16*>(mixer->AllocateMemory((kNumScene * 2 + 3) / 4, kUnit4Bytes, kIndexTableKind));
  dataSize = CalcDataSize(TableOfVersion(currentVersion));
  workSize = CalcWorkSize();
  // Stored images of up to workSize bytes are read into these buffers, so they are made no smaller
  // than the 12032 bytes of a version 0 scene.
  if (workSize < kVersion0StoredSize)
    workSize = kVersion0StoredSize;
  fileAllocator = new CMemFileMixerAllocator(mixer);
  memFile = new CMemFile(fileAllocator);
  fileCount = kNumFiles;
  const qint16 formatted = memFile->Initialize(kSectorSize, kSectorCount, kNumFiles, 0);
  auto take = [this]() {
    return static_cast<quint8*>(mixer->AllocateMemory((workSize + 3) / 4, kUnit4Bytes, kBufferKind));
  };
  CCollectionBase::AllocateMemory();  // the delivery buffer
  compressedBuffer = take();
  conversionBuffer = take();
  collectBuffer = take();
  initialSpace.assign(workSize, 0);
  expandSpace.assign(workSize, 0);
  initialScratch = initialSpace.data();
  expandBuffer = expandSpace.data();
  if (indexTable)
    LibIndexTableInitialize();
  // One missing piece keeps ready at 0, and operations such as Store, Clear and SetDefault then
  // refuse to run. The size computed from the element table must also equal kSceneRecordSize.
  ready = (formatted == 0 && indexTable && workBuffer && compressedBuffer && conversionBuffer && collectBuffer &&
           initialScratch && expandBuffer && dataSize == kSceneRecordSize)
              ? 1
              : 0;
}

// Sets up the store again but leaves the index table as it is, so a changed scene order stays
// until LibIndexTableInitialize is called as well.
void CSceneMemory::FileInitialize()
{
  if (memFile)
    memFile->Initialize(kSectorSize, kSectorCount, kNumFiles, 1);
}

void CSceneMemory::LibIndexTableInitialize()
{
  if (!indexTable)
    return;
  for (quint16 i = 0; i < kNumScene; ++i)
    indexTable[i] = i;
}

// The image is borrowed, and the destructor does not free it. Until it is set,
// CollectParamsToBuffer fails and the current patch links read as 0.
void CSceneMemory::SetMemoryBaseAddr(void* base)
{
  imageBase = static_cast<quint8*>(base);
}

quint16 CSceneMemory::GetNumScene()
{
  return kNumScene;
}

qint16 CSceneMemory::SetSceneParamDirty(quint32 mask)
{
  return SetLibParamDirty(0, mask);
}

qint16 CSceneMemory::CopyLibrary(quint16, quint16)
{
  return kMemNoError;
}

// Files 0 to 100 are the scenes and 101 to 200 the shadows. Raw 0, the undo scene, has no shadow
// and keeps file 0 even while shadowRead is set; raw 5 gives 5 or 105.
quint16 CSceneMemory::GetFileIDFromRawLib(quint16 raw)
{
  if (raw == 0)
    return 0;
  return shadowRead ? quint16(raw + kShadowOffset) : raw;
}

quint16 CSceneMemory::FileOfNumber(quint16 number)
{
  if (number < kNumScene)
    return GetFileIDFromRawLib(RawOf(number));
  // A shadow number is mapped through its scene: if scene 5 is held by raw 7, number 105 gives 7 +
  // 100 = 107. This expects shadowRead to be 0, as the offset would otherwise be added twice.
  return quint16(GetFileIDFromRawLib(RawOf(quint16(number - kShadowOffset))) + kShadowOffset);
}

qint16 CSceneMemory::FileLengthChecked(quint16 file, quint32* length)
{
  *length = 0;
  if (!memFile)
    return kMemNotAvailable;
  return memFile->GetEOF(file, length, 0);
}

qint16 CSceneMemory::ReadIntoWorkBuffer(quint16 file, quint32* length, bool* empty)
{
  *empty = false;
  const qint16 r = FileLengthChecked(file, length);
  if (r != 0)
    return r;
  if (*length == 0) {
    *empty = true;
    return kMemNoError;
  }
  // compressedBuffer holds workSize bytes, and a longer file would overrun it.
  if (*length > workSize)
    return kMemOutOfRange;
  return ReadFile(file, length, compressedBuffer);
}

qint16 CSceneMemory::EditStoredFile(quint16 file, const std::function<void(quint8* image, quint32 length)>& edit,
                                    bool* empty)
{
  quint32 length = 0;
  const qint16 r = ReadIntoWorkBuffer(file, &length, empty);
  if (r != 0 || *empty)
    return r;
  // The edit works in compressedBuffer, so it must not call anything that reads another file into
  // it. It gets the length by value and therefore cannot grow or shrink the image.
  edit(compressedBuffer, length);
  return WriteIfSpaceAvailable(file, &length, compressedBuffer);
}

quint32 CSceneMemory::FileLength(quint16 file)
{
  quint32 length = 0;
  return FileLengthChecked(file, &length) == 0 ? length : 0;
}

quint32 CSceneMemory::FileSizeOnFile(quint16 file)
{
  quint32 size = 0;
  if (!memFile || memFile->GetEOF(file, &size, 1) != 0)
    return 0;
  return size;
}

bool CSceneMemory::HasValidData(quint16 number)
{
  if (!ready || number >= kNumFiles)
    return false;
  // Valid means not empty; no checksum is looked at. Numbers 101 to 200 ask about the shadows.
  return FileLength(FileOfNumber(number)) > 0;
}

quint8 CSceneMemory::IsSceneAutoMode()
{
  return SetupPreference(17) == 1 ? 1 : 0;
}

quint8 CSceneMemory::IsAutomixRec()
{
  return mem_AmxIsOnRec(elements);
}

quint8 CSceneMemory::IsSceneDirty()
{
  return StateValue(0, Param::kBackupMemoryScene::kMemSceneEditFlag) == 1 ? 1 : 0;
}

qint32 CSceneMemory::SetupPreference(quint32 channel)
{
  CElement* e = ElementAt(MemElem::kSetupPreference);
  // A missing element or a channel beyond its range reads as 0, so a preference that does not
  // exist counts as off.
  return e && channel < e->GetNumChannels() ? e->GetIndParam(channel, Param::kSetupPreference::kPreference) : 0;
}

void CSceneMemory::ClearGlobalPasteUndo()
{
  // The global copy keeps an undo of its last paste into scenes, which no longer holds once a
  // stored scene changes.
  mem_ClearGlobalPasteUndo(mixer);
}

void CSceneMemory::SetRecalling(quint8 on)
{
  if (mixer)
    mixer->SetSceneRecalling(on);
}

void CSceneMemory::AutomixRecallNotify(quint16, quint16, quint16 number)
{
  CElement* e = ElementAt(SceneElem::kAutomixScene);
  if (!e)
    return;
  e->SetIndParam(0, Param::kAutomixScene::kAutomixSceneLast, number, kDirtyAllFlags);
  e->SetIndParamDirty(0, Param::kAutomixScene::kAutomixSceneLast, 2);
}

void CSceneMemory::WriteEditFlag(qint32 on)
{
  CElement* e = ElementAt(MemElem::kBackupMemoryScene);
  if (e && e->SetIndParamCore(0, Param::kBackupMemoryScene::kMemSceneEditFlag, on) == kMemNoError)
    e->SetIndParamDirty(0, Param::kBackupMemoryScene::kMemSceneEditFlag, kDirtySceneEditMark);
}

CLibraryBase* CSceneMemory::LibraryOfKind(quint16 kind)
{
  if (!mixer || !mixer->GetLibrary() || kind >= mixer->GetNumLibraryKind())
    return nullptr;
  return mixer->GetLibrary()[kind];
}

qint16 CSceneMemory::GetInitialData(quint8* buffer, quint32 size, quint16)
{
  if (size != dataSize || !buffer)
    return kMemWrongDataSize;
  if (!converting)
    return ReadFileWithExpand(GetFileIDFromRawLib(RawOf(kInitialScene)), buffer);
  // Inside a conversion the compressed-image buffer still matters to the caller, and the
  // initial-data scene must not itself be converted again: it is read aside, taken when it is of
  // the current version, and the defaults stand in for it otherwise.
  const quint16 file = GetFileIDFromRawLib(RawOf(kInitialScene));
  quint32 length = FileLength(file);
  // A stored image is 20 raw header bytes, the packed stream and 2 closing bytes, so 1000 bytes
  // carry a stream of 978. Checksum and version are tested before buffer is touched.
  if (length >= 26 && length <= workSize && ReadFile(file, &length, initialScratch) == 0 &&
      CheckCheckSumCore(initialScratch, 0, length) && RecordVersion(initialScratch) == currentVersion) {
    quint32 expanded = 0;
    // The announced size must equal the record without its header and its last two bytes, so the
    // stream cannot outgrow buffer. Those last two bytes are not filled here.
    if (mem_Lh5StreamLength(initialScratch + 20, length - 20, &expanded) && expanded == dataSize - 22) {
      mem_Copy(initialScratch, buffer, 20);
      if (mem_Lh5Decomp(initialScratch + 20, length - 22, buffer + 20, dataSize - 22) == qint32(expanded))
        return kMemNoError;
    }
  }
  // Also reached when unpacking yields another length than announced, after buffer has been partly
  // written.
  return SetDefaultCore(0, buffer);
}

// Index table.

quint32 CSceneMemory::GetLibIndexTableSize()
{
  return kNumScene * 2;
}

void CSceneMemory::GetLibIndexTable(quint16* out)
{
  if (out && indexTable)
    mem_Copy(indexTable, out, kNumScene * 2);
}

void CSceneMemory::SetLibIndexTable(const quint16* table)
{
  if (!table || !indexTable)
    return;
  for (quint16 i = 0; i < kNumScene; ++i) {
    // Unchanged entries are passed over, so callbacks go out just for scene numbers that now name
    // another file.
    if (indexTable[i] == table[i])
      continue;
    // A table from outside names raw numbers; one beyond the scenes is kept out.
    if (table[i] >= kNumScene)
      continue;
    indexTable[i] = table[i];
    if (!GetCallbackEnable())
      continue;
    for (int s = 0; s < kNumLibraryCallbacks; ++s) {
      if (LibraryCallbackSlots[s].mask != LibFlags::kUndoInfoCallbacks || !callbacks[s])
        continue;
      CallbackParams params{};
      params.elements = elements;
      params.flags = LibFlags::kUndoInfoCallbacks;
      params.number = i;
      callbacks[s](LibCode::kUndoSaved, params);
    }
  }
}

qint16 CSceneMemory::CheckInsSwapCondition(quint16 source, quint16 destination, quint16 count, quint8 isSwap)
{
  if (source == destination || count == 0)
    return kMemOutOfRange;
  // The sums are 32 bits wide: source 65535 with count 2 gives 65536, where 16 bits would wrap to
  // 0 and pass the range test.
  const quint32 lastSource = quint32(source) + count - 1;
  const quint32 lastDest = quint32(destination) + count - 1;
  if (!isSwap) {
    // A destination inside the moved block is refused, since a block cannot be placed before one
    // of its own entries. The position right after the block is allowed and changes nothing.
    if (lastSource >= kNumScene || (source <= destination && destination <= lastSource))
      return kMemOutOfRange;
    // The block is put back just before destination; destination itself may be 101.
    if (destination > kNumScene)
      return kMemOutOfRange;
  } else {
    // Overlapping blocks cannot trade places entry by entry, so overlap is tested from both sides.
    if (lastSource >= kNumScene || lastDest >= kNumScene || (source <= destination && destination <= lastSource) ||
        (destination <= source && source <= lastDest))
      return kMemOutOfRange;
  }
  for (quint32 i = source; i <= lastSource; ++i)
    if (IsReadOnly(quint16(i)))
      return kMemReadOnly;
  // An insert may reach past the last scene, so the tested range is cut at 100: destination 100
  // with count 3 tests entry 100 alone, and destination 101 tests none.
  const quint32 destEnd = isSwap ? lastDest : (lastDest < kNumScene ? lastDest : kNumScene - 1);
  for (quint32 i = destination; i <= destEnd; ++i)
    if (IsReadOnly(quint16(i)))
      return kMemReadOnly;
  return kMemNoError;
}

// Moves index entries, not files: the stored scenes and their shadows stay where they are and are
// reached under other numbers.
qint16 CSceneMemory::InsertLibrary(quint16 source, quint16 destination, quint16 count, quint32)
{
  const qint16 r = CheckInsSwapCondition(source, destination, count, 0);
  if (r != kMemNoError)
    return r;
  quint16 block[kNumScene];
  mem_Copy(indexTable + source, block, quint32(count) * 2);
  // With source 2, destination 6 and count 2, the entries 2 3 4 5 become 4 5 2 3.
  if (source < destination) {
    // Entries between move down by count; the block ends just before destination.
    for (quint32 i = source; i + count < destination; ++i)
      indexTable[i] = indexTable[i + count];
    mem_Copy(block, indexTable + destination - count, quint32(count) * 2);
  } else {
    // Runs downwards so that each entry is read before it is overwritten: source 6, destination 3
    // and count 2 turn 3 4 5 6 7 into 6 7 3 4 5.
    for (quint32 i = quint32(source) + count - 1; i >= quint32(destination) + count; --i)
      indexTable[i] = indexTable[i - count];
    mem_Copy(block, indexTable + destination, quint32(count) * 2);
  }
  return kMemNoError;
}

qint16 CSceneMemory::SwapLibrary(quint16 first, quint16 second, quint16 count, quint32)
{
  const qint16 r = CheckInsSwapCondition(first, second, count, 1);
  if (r != kMemNoError)
    return r;
  for (quint16 i = 0; i < count; ++i) {
    const quint16 t = indexTable[first + i];
    indexTable[first + i] = indexTable[second + i];
    indexTable[second + i] = t;
  }
  return kMemNoError;
}

qint16 CSceneMemory::SortScene(quint16 from, quint16 to, quint32 flags)
{
  // InsertLibrary places a block before its destination, so a move towards higher numbers passes
  // to + 1: from 3 to 7 inserts before 8, and the entry lands on 7 once the gap at 3 has closed.
  const qint16 r = to < from ? InsertLibrary(from, to, 1, flags) : InsertLibrary(from, quint16(to + 1), 1, flags);
  if (r == kMemNoError)
    Dispatch(SceneCode::kSort, from, to, 0, flags);
  ClearGlobalPasteUndo();
  return r;
}

// Patch links of the attribute halfword (bytes 18-19).

quint8 CSceneMemory::OutLinkOf(const quint8* header)
{
  // The output link is the low seven bits. A value of 34 or more names no patch and reads as 0,
  // which stands for no link.
  const quint8 link = quint8(RecordReadU16(header + kAttributeByte) & 0x7F);
  return link < kNumPatch ? link : 0;
}

quint8 CSceneMemory::InLinkOf(const quint8* header)
{
  const quint16 h = RecordReadU16(header + kAttributeByte);
  // The input link is split: its lowest bit is bit 7 of the halfword, its other six are bits 10 to
  // 15. A halfword of 0x4080 gives 1 and 0x20, so link 33.
  const quint8 link = quint8(((h >> 7) & 1) | ((h >> 9) & 0x7E));
  return link < kNumPatch ? link : 0;
}

void CSceneMemory::WriteOutLink(quint8* header, quint8 patch)
{
  const quint16 h = RecordReadU16(header + kAttributeByte);
  RecordWriteU16(header + kAttributeByte, quint16((h & ~0x7Fu) | (patch & 0x7Fu)));
}

void CSceneMemory::WriteInLink(quint8* header, quint8 patch)
{
  const quint16 h = RecordReadU16(header + kAttributeByte);
  const quint16 bits = quint16(((patch & 1u) << 7) | (quint32(patch & 0x7Eu) << 9));
  // The mask 0x037F keeps the output link in bits 0 to 6, and bits 8 and 9, which belong to
  // neither link. Patch 33 sets 0x80 and 0x4000.
  RecordWriteU16(header + kAttributeByte, quint16((h & 0x037Fu) | bits));
}

qint16 CSceneMemory::SetInPatchToBuffer(quint8* image, quint8 patch)
{
  // The checksum is not refreshed here; the caller must set it after the last change to the image.
  WriteInLink(image, patch);
  return kMemNoError;
}

qint16 CSceneMemory::SetOutPatchToBuffer(quint8* image, quint8 patch)
{
  WriteOutLink(image, patch);
  return kMemNoError;
}

qint16 CSceneMemory::GetInPatchFromBuffer(const quint8* image, quint8* patch)
{
  *patch = InLinkOf(image);
  return kMemNoError;
}

qint16 CSceneMemory::GetOutPatchFromBuffer(const quint8* image, quint8* patch)
{
  *patch = OutLinkOf(image);
  return kMemNoError;
}

qint16 CSceneMemory::SetCurrentInPatch(quint8 patch)
{
  if (imageBase)
    WriteInLink(imageBase, patch);
  return kMemNoError;
}

qint16 CSceneMemory::SetCurrentOutPatch(quint8 patch)
{
  if (imageBase)
    WriteOutLink(imageBase, patch);
  return kMemNoError;
}

qint16 CSceneMemory::GetCurrentInPatch(quint8* patch)
{
  *patch = imageBase ? InLinkOf(imageBase) : 0;
  return kMemNoError;
}

qint16 CSceneMemory::GetCurrentOutPatch(quint8* patch)
{
  *patch = imageBase ? OutLinkOf(imageBase) : 0;
  return kMemNoError;
}

qint16 CSceneMemory::SetPatchLink(quint16 number, quint8 patch, quint32 flags, bool input)
{
  if (number >= kNumScene || patch >= kNumPatch)
    return kMemOutOfRange;
  // Scene 0 lies in the read-only range but is let through, so the links of the undo scene can be
  // changed.
  if (number != 0 && IsReadOnly(RawOf(number)))
    return kMemReadOnly;
  if (!HasValidData(number))
    return kMemNotAvailable;
  if (GetProtect(number))
    return kMemProtected;
  const auto writeLink = [this, patch, input](quint8* image, quint32 length) {
    input ? WriteInLink(image, patch) : WriteOutLink(image, patch);
    SetCheckSumToBuffer(image, length);
  };
  const quint16 file = FileOfNumber(number);
  bool empty = false;
  qint16 r = EditStoredFile(file, writeLink, &empty);
  if (r != 0 || empty)
    return r;
  // The undo and initial-data scenes are left out; for the others the same change goes to the file
  // 100 further up.
  if (IsSceneAutoMode() && number > 1) {
    const quint16 shadow = quint16(file + kShadowOffset);
    quint32 shadowLength = 0;
    if ((r = FileLengthChecked(shadow, &shadowLength)) != 0)
      return r;
    if (shadowLength == 0 || shadowLength > workSize)
      return kMemNoError;
    if ((r = ReadFile(shadow, &shadowLength, compressedBuffer)) != 0)
      return r;
    writeLink(compressedBuffer, shadowLength);
    if ((r = WriteIfSpaceAvailable(shadow, &shadowLength, compressedBuffer)) != 0)
      return r;
  }
  // Both links are read back although one was changed, because the callback carries the pair.
  quint8 in = 0, out = 0;
  GetInPatch(number, &in);
  GetOutPatch(number, &out);
  Dispatch(SceneCode::kPatchLink, number, in, out, flags);
  return kMemNoError;
}

qint16 CSceneMemory::SetInPatch(quint16 number, quint8 patch, quint32 flags)
{
  return SetPatchLink(number, patch, flags, true);
}

qint16 CSceneMemory::SetOutPatch(quint16 number, quint8 patch, quint32 flags)
{
  return SetPatchLink(number, patch, flags, false);
}

qint16 CSceneMemory::GetPatchLink(quint16 number, quint8* patch, bool input)
{
  *patch = 0;
  if (number >= kNumScene)
    return kMemOutOfRange;
  if (!HasValidData(number))
    return kMemNotAvailable;
  const quint16 file = FileOfNumber(number);
  // The links sit in the raw header, so 20 bytes are enough and nothing has to be unpacked.
  quint32 length = 20;
  quint8 header[20] = {};
  const qint16 r = ReadFile(file, &length, header);
  if (r != 0)
    return r;
  *patch = input ? InLinkOf(header) : OutLinkOf(header);
  return kMemNoError;
}

qint16 CSceneMemory::GetInPatch(quint16 number, quint8* patch)
{
  return GetPatchLink(number, patch, true);
}

qint16 CSceneMemory::GetOutPatch(quint16 number, quint8* patch)
{
  return GetPatchLink(number, patch, false);
}
