// Scene memory: store, clear and the initial-data scene, titles, attributes and version of stored
// scenes (edited in the raw header of the stored image), and reading one parameter of a stored
// scene.

#include "memAPI2/scene/CSceneMemory.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/memfile/CMemFile.h"
#include "memAPI2/scene/SceneElements.h"

// Copies the live image as one block, so module and channel play no part. The buffer must hold
// dataSize bytes; with setCheckSum its last two bytes are replaced by the checksum.
qint16 CSceneMemory::CollectParamsToBuffer(quint16, quint16, quint8* buffer, quint8 setCheckSum)
{
  if (!buffer || !imageBase)
    return kMemNotAvailable;
  mem_Copy(imageBase, buffer, dataSize);
  if (setCheckSum)
    RecordWriteU16(buffer + dataSize - 2, mem_CalcCheckSum(buffer, dataSize));
  return kMemNoError;
}

qint16 CSceneMemory::CheckChangeableScene(quint16 number)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= kNumScene)
    return kMemOutOfRange;
  if (IsReadOnly(RawOf(number)))
    return kMemReadOnly;
  // Protection counts only while the scene holds data, so an empty scene is not refused for it.
  if (HasValidData(number) && GetProtect(number))
    return kMemProtected;
  return kMemNoError;
}

// The order is: refuse, save the old scene as undo, compress the live image, check the room,
// write, copy to the shadow, notify. A failure returns at once, so the edit flag and the last
// number change only after the scene and its shadow are written.
qint16 CSceneMemory::Store(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  const qint16 refused = CheckChangeableScene(number);
  if (refused != kMemNoError)
    return refused;
  SetLibNumberNow(channel, number);
  qint16 result = kMemNoError;
  // The old contents must reach undo scene 0 before the write below replaces them. An empty scene
  // has nothing to save.
  if (HasValidData(number)) {
    result = CopyScene(FileOfNumber(number), FileOfNumber(0));
    Dispatch(LibCode::kUndoSaved, 0, 0, 0, flags & LibFlags::kUndoInfoCallbacks);
  }
  if (result != kMemNoError)
    return result;
  SetLibUndoInfo(channel, SceneUndoKind::kStore, number);
  CollectParamsToBuffer(module, channel, collectBuffer, 0);
  quint32 length = CompressToBuffer(collectBuffer, compressedBuffer);
  if (length == 0)
    return kMemOutOfRange;
  if ((result = CheckMemoryAvailable(number, length)) != kMemNoError)
    return result;
  const quint16 file = FileOfNumber(number);
  if ((result = WriteIfSpaceAvailable(file, &length, compressedBuffer)) != kMemNoError)
    return result;
  if (IsSceneAutoMode()) {
    // The shadow lies 100 files up: a scene kept in file 7 is copied to file 107. The offset goes
    // on the file and not on the scene number, because the index table may have mapped the two
    // apart.
    const qint16 copied = CopyScene(file, quint16(file + kShadowOffset));
    if (copied != kMemNoError) {
      // A scene without its shadow is not kept: the store is taken back.
      Clear(number, flags);
      return copied;
    }
  }
  SetLibNumberLast(channel, number);
  WriteEditFlag(0);
  CallStoreCallback(module, channel, number, flags);
  ClearGlobalPasteUndo();
  return kMemNoError;
}

// The scene is expanded into collectBuffer before its file is emptied, because that buffer is the
// source of the undo scene written afterwards. A scene that cannot be expanded is still emptied,
// and the read error becomes the result.
qint16 CSceneMemory::Clear(quint16 number, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= kNumScene)
    return kMemOutOfRange;
  if (!HasValidData(number))
    return kMemInvalidCheckSum;
  if (IsReadOnly(RawOf(number)))
    return kMemReadOnly;
  if (GetProtect(number))
    return kMemProtected;
  SetLibNumberNow(0, number);
  const quint16 raw = RawOf(number);
  const qint16 expanded = ReadFileWithExpand(GetFileIDFromRawLib(raw), collectBuffer);
  if (expanded == kMemNoError)
    SetLibUndoInfo(0, SceneUndoKind::kClear, number);
  if (FillZero(raw) == kMemNoError && IsSceneAutoMode()) {
    // FillZero takes its file from GetFileIDFromRawLib, so with shadowRead raised the same call
    // empties file raw + 100. The flag must drop again before any other file is looked up.
    shadowRead = 1;
    FillZero(raw);
    shadowRead = 0;
  }
  // The cleared scene becomes the undo memory, unless it could not be read back.
  const qint16 result = expanded == kMemNoError ? WriteFileWithCompress(FileOfNumber(0), collectBuffer) : expanded;
  if (result == kMemNoError) {
    Dispatch(LibCode::kClear, number, 0, 0, flags);
    ClearGlobalPasteUndo();
  }
  return result;
}

// Emptying means setting the end of the file to 0, which HasValidData then reads as no scene. The
// argument is a raw number, already mapped through the index table.
qint16 CSceneMemory::FillZero(quint16 raw)
{
  if (raw >= kNumScene)
    return kMemOutOfRange;
  if (!memFile)
    return kMemNotAvailable;
  const quint16 file = GetFileIDFromRawLib(raw);
  qint16 r = memFile->Open(file, CMemFile::kModeWrite);
  if (r == 0)
    r = memFile->SetEOF(file, 0);
  const qint16 closed = memFile->Close(file);
  // The first error wins: a failed Open or SetEOF hides the result of Close.
  return r != 0 ? r : closed;
}

qint16 CSceneMemory::SetDefault(quint16 number)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= kNumScene)
    return kMemOutOfRange;
  const quint16 raw = RawOf(number);
  if (IsReadOnly(raw))
    return kMemReadOnly;
  SetDefaultCore(raw, conversionBuffer);
  SetCheckSumToBuffer(conversionBuffer, dataSize);
  CopyTitle16(reinterpret_cast<const quint8*>(kInitialDataTitle), conversionBuffer);
  conversionBuffer[kAttributeByte] = quint8(conversionBuffer[kAttributeByte] & 0xFC);
  return WriteFileWithCompress(GetFileIDFromRawLib(raw), conversionBuffer);
}

qint16 CSceneMemory::CopyToUndoMemory(const quint8* record)
{
  if (!record)
    return kMemNotAvailable;
  // WriteFileWithCompress takes a writable record, so a const one is first copied to
  // collectBuffer. A caller that has already filled that buffer skips the copy onto itself.
  if (record != collectBuffer)
    mem_Copy(record, collectBuffer, dataSize);
  return WriteFileWithCompress(FileOfNumber(0), collectBuffer);
}

// Titles.

qint16 CSceneMemory::GetTitle(quint16 number, quint8* out)
{
  if (number >= kNumScene)
    return kMemOutOfRange;
  // The placeholder and its terminator go in first, so out holds a complete string even after a
  // read error or a short read. The caller must provide kTitleLength + 1 bytes.
  mem_Copy(kNoDataTitle, out, kTitleLength);
  out[kTitleLength] = 0;
  if (!HasValidData(number))
    return kMemNoError;
  const quint16 file = FileOfNumber(number);
  // The title leads the uncompressed header, so reading these few bytes is enough and nothing is
  // expanded. The read overwrites what compressedBuffer held.
  quint32 length = kTitleLength;
  const qint16 r = ReadFile(file, &length, compressedBuffer);
  if (r != 0)
    return r;
  if (length == kTitleLength)
    mem_Copy(compressedBuffer, out, kTitleLength);
  return kMemNoError;
}

qint16 CSceneMemory::SetTitleToCompressedBuffer(quint8* image, quint32 size, const quint8* title)
{
  if (!image || size < kTitleLength + 2)
    return kMemOutOfRange;
  mem_Copy(title, image, kTitleLength);
  return SetCheckSumToBuffer(image, size);
}

qint16 CSceneMemory::GetTitleFromCompressedBuffer(const quint8* image, quint8* out)
{
  return GetTitleFromBuffer(image, out);
}

qint16 CSceneMemory::SetTitle(quint16 number, const quint8* title, quint32 flags)
{
  const qint16 refused = CheckChangeableScene(number);
  if (refused != kMemNoError)
    return refused;
  if (!HasValidData(number))
    return kMemNotAvailable;
  quint8 padded[kTitleLength];
  CopyTitle16(title, padded);
  const auto writeTitle = [this, &padded](quint8* image, quint32 length) {
    SetTitleToCompressedBuffer(image, length, padded);
  };
  const quint16 file = FileOfNumber(number);
  bool empty = false;
  qint16 r = EditStoredFile(file, writeTitle, &empty);
  if (r != 0 || empty)
    return r;
  // The undo scene 0 has no shadow and is left out. The shadow is edited after the scene's own
  // file has been written back, because both pass through compressedBuffer.
  if (IsSceneAutoMode() && number != 0) {
    const quint16 shadow = quint16(file + kShadowOffset);
    quint32 shadowLength = 0;
    if ((r = FileLengthChecked(shadow, &shadowLength)) != 0)
      return r;
    if (shadowLength == 0)
      return kMemNoError;
    if (shadowLength > workSize)
      return kMemOutOfRange;
    if ((r = ReadFile(shadow, &shadowLength, compressedBuffer)) != 0)
      return r;
    writeTitle(compressedBuffer, shadowLength);
    if ((r = WriteIfSpaceAvailable(shadow, &shadowLength, compressedBuffer)) != 0)
      return r;
  }
  Dispatch(LibCode::kUndoSaved, number, 0, 0, flags);
  // When the state element names this scene as the last one, the live title follows the new name,
  // with kTitleOff masked out of the flags for that call.
  if (stateElement && qint32(number) == StateValue(0, Param::kBackupMemoryScene::kMemSceneLast))
    SetCurrentTitle(0, 0, padded, flags & ~quint32(LibFlags::kTitleOff));
  return kMemNoError;
}

void CSceneMemory::GetCurrentTitle(quint8* out)
{
  CElement* e = ElementAt(MemElem::kSceneTitle);
  for (quint32 i = 0; i < kTitleLength; ++i)
    out[i] = e ? quint8(e->GetIndParam(0, i)) : quint8(' ');
  out[kTitleLength] = 0;
}

void CSceneMemory::GetCurrentTitle(quint16, quint16, quint8* out)
{
  GetCurrentTitle(out);
}

void CSceneMemory::SetCurrentTitle(quint16, quint16, const quint8* title, quint32 flags)
{
  CElement* e = ElementAt(MemElem::kSceneTitle);
  if (!e || !title)
    return;
  // Copies a fixed kTitleLength characters without stopping at a terminator, so a shorter title
  // must be padded first, as SetTitle does.
  for (quint32 i = 0; i < kTitleLength; ++i)
    e->SetIndParamAndDirty(0, i, qint8(title[i]), flags);
}

// Attributes and version.

qint16 CSceneMemory::SetLibAttribute(quint16 number, quint8 attribute)
{
  if (number >= kNumScene)
    return kMemOutOfRange;
  if (IsReadOnly(RawOf(number)))
    return kMemReadOnly;
  if (!HasValidData(number))
    return kMemNotAvailable;
  const auto writeAttribute = [this, attribute](quint8* image, quint32 length) {
    // Two bits come from attribute and six stay: attribute 1 on a byte of 0x86 gives 0x84 + 1 =
    // 0x85.
    image[kAttributeByte] = quint8((attribute & 3) + (image[kAttributeByte] & 0xFC));
    SetCheckSumToBuffer(image, length);
  };
  bool empty = false;
  return EditStoredFile(FileOfNumber(number), writeAttribute, &empty);
}

template <typename Answer>
qint16 CSceneMemory::ReadStoredHeader(quint16 number, quint8* header, quint32 length, Answer* answer)
{
  if (number >= kNumScene)
    return kMemOutOfRange;
  if (IsReadOnly(RawOf(number))) {
    *answer = 0;
    return kMemReadOnly;
  }
  if (!HasValidData(number))
    return kMemNotAvailable;
  // The count actually read is dropped. Callers pass a zeroed header, so bytes that a read leaves
  // untouched stay 0.
  return ReadFile(FileOfNumber(number), &length, header);
}

qint16 CSceneMemory::GetLibAttribute(quint16 number, quint8* attribute)
{
  quint8 header[20] = {};
  const qint16 r = ReadStoredHeader(number, header, sizeof header, attribute);
  if (r != 0)
    return r;
  *attribute = header[kAttributeByte] & 3;
  return kMemNoError;
}

qint16 CSceneMemory::GetVersion(quint16 number, quint16* version)
{
  quint8 header[18] = {};
  const qint16 r = ReadStoredHeader(number, header, sizeof header, version);
  if (r != 0)
    return r;
  return GetVersionCore(header, version);
}

// One parameter of a stored scene.

qint16 CSceneMemory::ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value)
{
  return ExtractIndParam(number, element, param, 0, value);
}

qint16 CSceneMemory::ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value)
{
  // Numbers from 101 up name no scene (the shadow copies are not read this way).
  if (number >= kNumScene)
    return kMemOutOfRange;
  // This branch answers from the element and leaves workBuffer alone, so a following
  // ExtractIndParamCont would still see an earlier scene's record. The channel is not used for a
  // default.
  if (number == kInitialScene) {
    // The initial-data scene is the model's defaults, with the 0 dB faders when asked for.
    CElement* e = ElementAt(element);
    if (!e)
      return kMemOutOfRange;
    if (element == SceneElem::kInputFader && param == 0 && SetupPreference(Preference::kZeroDbScene) != 0)
      *value = kZeroDbFader;
    else
      *value = e->GetIndParamDefault(param);
    return kMemNoError;
  }
  const qint16 r = ReadFileWithExpand(FileOfNumber(number), workBuffer);
  if (r != kMemNoError)
    return r;
  if (!HasValidData(number))
    return kMemInvalidCheckSum;
  return ExtractIndParamCore(element, param, channel, value, workBuffer);
}

// Reads a further value from the record that ExtractIndParam left expanded in workBuffer, which
// saves another expansion. The number is only range-checked, so the caller must stay with the same
// scene and let nothing overwrite workBuffer in between.
qint16 CSceneMemory::ExtractIndParamCont(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value)
{
  if (number >= kNumScene)
    return kMemOutOfRange;
  return ExtractIndParamCore(element, param, channel, value, workBuffer);
}

qint16 CSceneMemory::ExtractIndParamCore(quint16 element, quint16 param, quint16 channel, qint32* value,
                                         const quint8* record)
{
  *value = 0;
  quint32 offset = 0, bit = 0;
  const qint16 r = LocateInRecord(record, element, param, channel, &offset, &bit);
  if (r != kMemNoError)
    return r;
  const quint32 kind = KindOf(element, param);
  // The field must end inside the record: at offset dataSize - 2 a two-byte field passes and a
  // four-byte one is refused. The value then stays 0, as set on entry.
  if (offset + RecordFieldBytes(kind, 1) > dataSize)
    return kMemOutOfRange;
  *value = RecordReadValue(record + offset, bit, kind);
  return kMemNoError;
}

qint16 CSceneMemory::GetIndParamOffset(const ElementTable* table, quint16 element, quint16 param, quint16 channel,
                                       quint32* offset, quint32* bit, quint32* count)
{
  // Offsets in the current layout come from the live elements; for another version's table the
  // base class works them out. Elements past kSceneCheckSum are refused below, as they have no
  // place in the record.
  if (table != TableOfVersion(currentVersion))
    return CCollectionBase::GetIndParamOffset(table, element, param, channel, offset, bit, count);
  *offset = 0;
  *bit = 0;
  *count = 0;
  CElement* e = ElementAt(element);
  if (!e || element > MemElem::kSceneCheckSum)
    return kMemOutOfRange;
  quint32 size = 0;
  const qint16 r = e->GetIndSceneParamAddessOffset(channel, param, offset, &size, bit);
  if (r != kMemNoError)
    return r;
  *count = e->GetNumChannels();
  return kMemNoError;
}
