// The compressed scene store: the stored form of a scene (raw 20-byte header, LH5 stream of the
// rest, pad byte, image checksum), writing a file only when the store has room for it, reading,
// checking, expanding and converting stored scenes, whole-scene exchange with the device server
// and the room figures.

#include "memAPI2/scene/CSceneMemory.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/lh5/Lh5Codec.h"
#include "memAPI2/memfile/CMemFile.h"
#include "memAPI2/scene/SceneElements.h"

namespace {
// The header stays uncompressed at the front of a stored image, so the version can be read and
// checked before anything is expanded.
constexpr quint32 kHeaderBytes = 20;
constexpr quint32 kLengthWordBytes = 4;
// Header, length word and image checksum: the least a stored image can hold.
constexpr quint32 kLeastImage = kHeaderBytes + kLengthWordBytes + 2;
}  // namespace

// Gives the image length, or 0 on failure. The record's last two bytes, its own checksum, are left
// out, hence dataSize - 22: 20 header bytes and 2 checksum bytes.
quint32 CSceneMemory::CompressToBuffer(const quint8* record, quint8* image)
{
  if (!record || !image || dataSize < 22)
    return 0;
  mem_Copy(record, image, kHeaderBytes);
  // Room for the stream: the buffer's work size less the header, the pad and the checksum.
  const qint32 c =
      mem_Lh5Comp(record + kHeaderBytes, qint32(dataSize - 22), image + kHeaderBytes, workSize - kHeaderBytes - 3);
  if (c <= 0)
    return 0;
  // The total is made even for the checksum word. A stream of 101 bytes gives 123, so a zero goes
  // to offset 121, right behind the stream, and the length becomes 124 with the checksum in its
  // last two bytes.
  quint32 length = quint32(c) + 22;
  if (length & 1) {
    image[length - 2] = 0;
    length += 1;
  }
  SetCheckSumToBuffer(image, length);
  return length;
}

// File 0, the undo memory, is stored expanded and at full size; the other files are compressed by
// way of compressedBuffer, whose earlier contents are lost. For file 0 the checksum is written
// into the caller's record.
qint16 CSceneMemory::WriteFileWithCompress(quint16 file, quint8* record)
{
  if (file >= kNumFiles)
    return kMemOutOfRange;
  quint32 length;
  const quint8* data;
  if (file == 0) {
    length = dataSize;
    SetCheckSumToBuffer(record, dataSize);
    data = record;
  } else {
    length = CompressToBuffer(record, compressedBuffer);
    if (length == 0)
      return kMemOutOfRange;
    data = compressedBuffer;
  }
  return WriteIfSpaceAvailable(file, &length, data);
}

// The file is closed even if opening or reading failed, and the first error wins over one from
// closing.
qint16 CSceneMemory::ReadFile(quint16 file, quint32* length, quint8* buffer)
{
  if (!memFile)
    return kMemNotAvailable;
  qint16 r = memFile->Open(file, CMemFile::kModeRead);
  if (r == 0)
    r = memFile->Read(file, length, buffer);
  const qint16 closed = memFile->Close(file);
  return r != 0 ? r : closed;
}

// Room is tested before the file is cut to zero, because after that its old contents are gone.
// Each failing path closes the file before it returns.
qint16 CSceneMemory::WriteIfSpaceAvailable(quint16 file, quint32* length, const quint8* data)
{
  if (!memFile)
    return kMemNotAvailable;
  qint16 r = memFile->Open(file, CMemFile::kModeWrite);
  if (r != 0) {
    memFile->Close(file);
    return r;
  }
  quint32 current = 0;
  r = memFile->GetEOF(file, &current, 1);
  if (r != 0) {
    memFile->Close(file);
    return r;
  }
  // The undo file may use all free room; other files must leave the share held back for it.
  const quint32 free = file == 0 ? FreeMem() : FreeMemExceptUndo();
  const quint32 needed = memFile->GetSizeOnFile(*length);
  // The file's present size counts as free because it is replaced. The room must be strictly
  // larger: with 4 in use and 6 free, a need of 9 passes and 10 is refused.
  if (!(needed < current + free)) {
    memFile->Close(file);
    return memfile::kNoRoom;
  }
  if (current != 0 && (r = memFile->SetEOF(file, 0)) != 0) {
    memFile->Close(file);
    return r;
  }
  r = memFile->Write(file, length, data);
  const qint16 closed = memFile->Close(file);
  return r != 0 ? r : closed;
}

qint16 CSceneMemory::ReadFileWithExpand(quint16 file, quint8* record)
{
  quint8 converted = 0;
  return ReadFileWithExpand(file, record, &converted);
}

// Reads into compressedBuffer, then copies file 0 straight over or expands and converts the rest.
// An empty file leaves the caller's record untouched, so whatever it held before is still there.
qint16 CSceneMemory::ReadFileWithExpand(quint16 file, quint8* record, quint8* converted)
{
  *converted = 0;
  if (file >= kNumFiles)
    return kMemOutOfRange;
  quint32 length = 0;
  bool empty = false;
  qint16 r = ReadIntoWorkBuffer(file, &length, &empty);
  if (r != 0 || empty)
    return r;
  if (file == 0) {
    if (length < dataSize)
      return kMemWrongDataSize;
    mem_Copy(compressedBuffer, record, dataSize);
    return kMemNoError;
  }
  return ExpandConvertSceneToBuffer(compressedBuffer, length, record, converted);
}

qint16 CSceneMemory::ExpandConvertSceneToBuffer(const quint8* image, quint32 length, quint8* record, quint8* converted)
{
  *converted = 0;
  // The header, the length word and the checksum must be there before any of them is read.
  if (!image || length < kLeastImage || length > workSize)
    return kMemOutOfRange;
  // The length word is stored high half first and counts the body alone: halves of 0 and 5000 give
  // a record of 5022 bytes with header and checksum.
  const quint32 expanded = RecordReadU16(image + 20) * 65536u + RecordReadU16(image + 22) + 22u;
  // The lower bound catches a sum that wrapped around: a length word of 0xFFFFFFF0 plus 22 comes
  // out as 6.
  if (expanded > workSize || expanded < 22)
    return kMemOutOfRange;
  if (!CheckCheckSumBuf(0, length, image))
    return kMemInvalidCheckSum;
  // The version table decides whether the image can be read at all. The current version is
  // expanded straight into the record; an older one takes the longer way through expandBuffer and
  // ConvertData.
  const quint16 version = RecordVersion(image);
  if (!TableOfVersion(version))
    return kMemWrongVersion;
  if (version == currentVersion) {
    if (expanded != dataSize)
      return kMemWrongDataSize;
    // Expanded in place; a broken stream leaves the caller's record as it was.
    if (mem_Lh5Decomp(image + kHeaderBytes, length - 22, record + kHeaderBytes, expanded - 22) != qint32(expanded - 22))
      return kMemInvalidCheckSum;
    mem_Copy(image, record, kHeaderBytes);
    // The record's own checksum word is not part of the stored form: it is made afresh.
    RecordWriteU16(record + dataSize - 2, mem_CalcCheckSum(record, dataSize));
    return kMemNoError;
  }
  // An older version is expanded aside and converted into the conversion buffer.
  mem_Copy(image, expandBuffer, kHeaderBytes);
  if (mem_Lh5Decomp(image + kHeaderBytes, length - 22, expandBuffer + kHeaderBytes, expanded - 22) !=
      qint32(expanded - 22))
    return kMemInvalidCheckSum;
  // The stored form carries no checksum of the expanded record, so one is made before the record
  // goes into the conversion.
  RecordWriteU16(expandBuffer + expanded - 2, mem_CalcCheckSum(expandBuffer, expanded));
  // Bytes the conversion does not write are zero instead of being left over from an earlier scene.
  mem_Clear(conversionBuffer, workSize);
  converting = 1;
  const qint16 r = ConvertData(expandBuffer, expanded, conversionBuffer, workSize, 0);
  // Dropped before the result is looked at, so a failed conversion does not leave the state on.
  converting = 0;
  if (r == kMemNoError) {
    *converted = 1;
    // The caller's record holds a record of the current size.
    if (record != conversionBuffer)
      mem_Copy(conversionBuffer, record, dataSize);
  }
  return r;
}

// The patch links are taken from the source and written back after the base conversion, which
// makes the new record keep them whatever the base class put there. The checksum comes last
// because the links are part of what it covers.
qint16 CSceneMemory::ConvertData(const quint8* source, quint32 sourceSize, quint8* destination, quint32 destinationSize,
                                 quint16)
{
  if (!source || sourceSize < kHeaderBytes)
    return kMemWrongDataSize;
  const quint8 in = InLinkOf(source);
  const quint8 out = OutLinkOf(source);
  const qint16 r = CCollectionBase::ConvertData(source, sourceSize, destination, destinationSize, 0);
  if (r == kMemNoError) {
    WriteInLink(destination, in);
    WriteOutLink(destination, out);
    RecordWriteU16(destination + dataSize - 2, mem_CalcCheckSum(destination, dataSize));
  }
  return r;
}

qint16 CSceneMemory::CopyScene(quint16 source, quint16 destination)
{
  if (source >= kNumFiles || destination >= kNumFiles)
    return kMemOutOfRange;
  // Two compressed files are copied as stored, without expanding. As soon as file 0 is on either
  // side the forms differ, and the copy goes through an expanded record in conversionBuffer.
  if (source != 0 && destination != 0) {
    quint32 length = 0;
    qint16 r = FileLengthChecked(source, &length);
    // An empty source is no error and leaves the destination as it was.
    if (r != 0 || length == 0)
      return r;
    if (length > workSize)
      return kMemOutOfRange;
    if ((r = ReadFile(source, &length, compressedBuffer)) != 0)
      return r;
    return WriteIfSpaceAvailable(destination, &length, compressedBuffer);
  }
  if (FileLength(source) == 0)
    return kMemNoError;
  const qint16 r = ReadFileWithExpand(source, conversionBuffer);
  if (r != 0)
    return r;
  return WriteFileWithCompress(destination, conversionBuffer);
}

quint16 CSceneMemory::GetCheckSumBuf(quint16, quint32 size, const quint8* buffer)
{
  return buffer && size >= 2 ? GetCheckSumCore(buffer, size) : 0;
}

bool CSceneMemory::CheckCheckSumBuf(quint16, quint32 size, const quint8* buffer)
{
  return buffer && size >= 2 && CheckCheckSumCore(buffer, 0, size);
}

quint16 CSceneMemory::GetCheckSum(quint16 number, quint32 size)
{
  // Works on whatever image compressedBuffer holds at the moment; the number does not select a
  // scene. The size is bounded by the buffer.
  return size <= workSize ? GetCheckSumBuf(number, size, compressedBuffer) : 0;
}

bool CSceneMemory::CheckCheckSum(quint16 number, quint32 size)
{
  return size <= workSize && CheckCheckSumBuf(number, size, compressedBuffer);
}

// Whole scenes to and from the device server.

qint16 CSceneMemory::GetDataInfo(quint16 number, quint8** address, quint32* size)
{
  *size = 0;
  if (!ready)
    return kMemNotAvailable;
  if (number >= kNumFiles)
    return kMemOutOfRange;
  // Hands out a pointer into compressedBuffer and not a copy, so it is good only until the next
  // step that uses this buffer. GetData copies the image out at once.
  const quint16 file = FileOfNumber(number);
  quint32 length = 0;
  qint16 r = FileLengthChecked(file, &length);
  if (r != 0)
    return r;
  if (length == 0)
    return kMemNotAvailable;
  if (length > workSize)
    return kMemOutOfRange;
  // The undo memory is stored expanded and has to be compressed for the exchange, so its length
  // differs from the file length.
  if (file == 0) {
    if ((r = ReadFile(file, &length, conversionBuffer)) != 0)
      return r;
    if (length < dataSize)
      return kMemWrongDataSize;
    length = CompressToBuffer(conversionBuffer, compressedBuffer);
    if (length == 0)
      return kMemOutOfRange;
  } else if ((r = ReadFile(file, &length, compressedBuffer)) != 0) {
    return r;
  }
  *address = compressedBuffer;
  *size = length;
  return kMemNoError;
}

qint16 CSceneMemory::GetData(quint16 number, quint8* buffer, quint32 bufferSize)
{
  if (!ready)
    return kMemNotAvailable;
  if (!buffer)
    return kMemOutOfRange;
  // Turns down a buffer that is too small before anything is read. Number 0 is left to the later
  // test, because its file length is that of the expanded record and not of the image handed out.
  if (number != 0 && number < kNumFiles && FileLength(FileOfNumber(number)) > bufferSize)
    return kMemOutOfRange;
  quint8* address = nullptr;
  quint32 length = 0;
  const qint16 r = GetDataInfo(number, &address, &length);
  if (r != kMemNoError)
    return r;
  if (length > bufferSize)
    return kMemOutOfRange;
  mem_Copy(address, buffer, length);
  return kMemNoError;
}

qint16 CSceneMemory::SetData(quint16 number, const quint8* data, quint32 size, quint32 flags, quint8 force)
{
  if (!ready)
    return kMemNotAvailable;
  const qint16 r = SetSceneDataCore(number, data, size, flags, force);
  // The paste undo is dropped only once the new data is in the store. SetDataWithCompress calls
  // the core directly and does not do this.
  if (r == kMemNoError)
    ClearGlobalPasteUndo();
  return r;
}

// All tests on the image, its room and the protection come before the write, so a refused image
// leaves the stored scene as it was. Numbers from kNumScene up are shadows, which
// CheckMemoryAvailable accepts only in scene auto mode.
qint16 CSceneMemory::SetSceneDataCore(quint16 number, const quint8* image, quint32 length, quint32 flags, quint8 force)
{
  // An image from outside holds at least its header, length word and checksum, fits the
  // compressed-image buffer, and expands to no more than a record of its kind.
  if (!image || length < kLeastImage)
    return kMemWrongDataSize;
  if (!TableOfVersion(RecordVersion(image)))
    return kMemWrongVersion;
  if (number >= kNumFiles)
    return kMemOutOfRange;
  qint16 r = CheckMemoryAvailable(number, length);
  if (r != kMemNoError)
    return r;
  const bool shadowToo = IsSceneAutoMode() && number < kNumScene;
  if (length > 2 * dataSize || length > workSize)
    return kMemWrongDataSize;
  if (!force && HasValidData(number) && GetProtect(number))
    return kMemProtected;
  if (!CheckCheckSumBuf(0, length, image))
    return kMemInvalidCheckSum;
  const quint32 expandedBody = RecordReadU16(image + 20) * 65536u + RecordReadU16(image + 22);
  // The body alone is compared with the limit less 22, so no sum can wrap. Memory 0 is held to the
  // current record size, while other numbers may expand to a work-sized record of an older
  // version.
  const quint32 limit = (number == 0 ? dataSize : workSize) - 22;
  if (expandedBody > limit)
    return kMemOutOfRange;

  quint32 storeLength;
  bool changed = false;
  if (number == 0) {
    // The undo memory is kept expanded, as it came, without conversion.
    if (expandedBody != dataSize - 22)
      return kMemWrongDataSize;
    mem_Copy(image, conversionBuffer, kHeaderBytes);
    if (mem_Lh5Decomp(image + kHeaderBytes, length - 22, conversionBuffer + kHeaderBytes, dataSize - 22) !=
        qint32(dataSize - 22))
      return kMemInvalidCheckSum;
    mem_Copy(conversionBuffer, compressedBuffer, dataSize - 2);
    RecordWriteU16(compressedBuffer + dataSize - 2, 0);
    storeLength = dataSize;
  } else {
    // Replacing the last recalled scene makes the live state differ from it. The old image is
    // compared here, before the write, while it still exists, and before compressedBuffer is
    // needed for the new one.
    if (HasValidData(number) && qint32(number) == StateValue(0, Param::kBackupMemoryScene::kMemSceneLast)) {
      const quint16 file = FileOfNumber(number);
      quint32 old = 0;
      if ((r = FileLengthChecked(file, &old)) != 0)
        return r;
      if (old == length) {
        if ((r = ReadFile(file, &old, compressedBuffer)) != 0)
          return r;
        // The last two bytes, the checksum, are left out of the comparison.
        changed = !mem_Compare(compressedBuffer, image, length - 2);
      } else {
        changed = true;
      }
    }
    mem_Copy(image, compressedBuffer, length);
    storeLength = length;
  }
  const quint16 file = FileOfNumber(number);
  if ((r = WriteIfSpaceAvailable(file, &storeLength, compressedBuffer)) != 0)
    return r;
  // In auto mode a recall of another scene reads the shadow first, so the shadow is given the new
  // image too; otherwise the old contents would come back.
  if (shadowToo && file != 0)
    CopyScene(file, quint16(file + kShadowOffset));
  Dispatch(LibCode::kSetData, number, 0, 0, flags);
  if (changed) {
    CElement* state = ElementAt(MemElem::kBackupMemoryScene);
    if (state && state->SetIndParam(0, Param::kBackupMemoryScene::kMemSceneEditFlag, 1, kDirtyAllFlags) == kMemNoError)
      state->SetIndParamDirty(0, Param::kBackupMemoryScene::kMemSceneEditFlag, kDirtySceneEditMark);
  }
  // A shadow received for the last scene: the current state differs from the stored scene.
  if (number >= kNumScene &&
      qint32(number - kShadowOffset) == StateValue(0, Param::kBackupMemoryScene::kMemSceneLast)) {
    CElement* state = ElementAt(MemElem::kBackupMemoryScene);
    if (state && state->SetIndParam(0, Param::kBackupMemoryScene::kMemSceneEditFlag, 1, kDirtyAllFlags) == kMemNoError)
      state->SetIndParamDirty(0, Param::kBackupMemoryScene::kMemSceneEditFlag, kDirtySceneEditMark);
  }
  return kMemNoError;
}

qint16 CSceneMemory::GetDataWithExpand(quint16 number, quint8* record, quint8* converted)
{
  *converted = 0;
  // Shadow numbers are refused here, unlike in GetDataInfo.
  if (number >= kNumScene || !HasValidData(number))
    return kMemNotAvailable;
  return ReadFileWithExpand(FileOfNumber(number), record, converted);
}

qint16 CSceneMemory::SetDataWithCompress(quint16 number, const quint8* record)
{
  if (!record)
    return kMemNotAvailable;
  const quint32 length = CompressToBuffer(record, conversionBuffer);
  if (length == 0)
    return kMemOutOfRange;
  // Goes in without force, so a protected scene is refused.
  return SetSceneDataCore(number, conversionBuffer, length, kDirtyAllFlags, 0);
}

qint16 CSceneMemory::CollectParamsCompressToBuffer(quint16 module, quint16 channel, quint8* image, quint32* length)
{
  *length = 0;
  // A failed compression shows only as a length of 0, while the result is still kMemNoError; the
  // caller has to look at both.
  const qint16 r = CollectParamsToBuffer(module, channel, collectBuffer, 0);
  if (r != kMemNoError)
    return r;
  *length = CompressToBuffer(collectBuffer, image);
  return kMemNoError;
}

// Room.

quint32 CSceneMemory::FreeMem()
{
  return memFile ? memFile->FreeMem() : 0;
}

// The undo file must always be able to grow to a work-sized record, so the part it does not use
// yet is held back. With a reserve of 100, 60 in use and 500 free, the answer is 460; with nothing
// in use and 80 free it is 0.
quint32 CSceneMemory::FreeMemExceptUndo()
{
  if (!memFile)
    return 0;
  const quint32 reserve = memFile->GetSizeOnFile(workSize);
  quint32 used = 0;
  if (memFile->GetEOF(GetFileIDFromRawLib(RawOf(0)), &used, 1) != 0)
    return 0;
  const quint32 free = FreeMem();
  const quint32 keep = reserve > used ? reserve - used : 0;
  return keep < free ? free - keep : 0;
}

// Percentage of the room that is left once the undo reserve and the initial scene are taken off
// the store. The product is formed in 64 bits so that it cannot overflow, and a total of 0 gives
// 0. Error codes come back through the same return value.
qint32 CSceneMemory::FreeMemRatio()
{
  if (!memFile)
    return kMemNotAvailable;
  const quint32 reserve = memFile->GetSizeOnFile(workSize);
  quint32 initial = 0;
  const qint16 r = memFile->GetEOF(GetFileIDFromRawLib(RawOf(kInitialScene)), &initial, 1);
  if (r != 0)
    return r;
  const quint32 room = kStoreBytes - reserve - initial;
  return room ? qint32((quint64(FreeMemExceptUndo()) * 100) / room) : 0;
}

// Tells ahead of a write whether an image of this length fits, counting the space of the files it
// replaces as free.
qint16 CSceneMemory::CheckMemoryAvailable(quint16 number, quint32 length)
{
  if (!memFile)
    return kMemNotAvailable;
  const quint64 free = FreeMemExceptUndo();
  const quint64 needed = memFile->GetSizeOnFile(length);
  bool room;
  if (IsSceneAutoMode()) {
    if (number >= kNumScene) {
      if (number >= kNumFiles)
        return kMemOutOfRange;
      const quint64 shadow = FileSizeOnFile(FileOfNumber(number));
      room = needed < free + shadow;
    } else {
      const quint16 file = FileOfNumber(number);
      const quint64 own = FileSizeOnFile(file);
      const quint64 shadow = file != 0 ? FileSizeOnFile(quint16(file + kShadowOffset)) : 0;
      // In auto mode a scene is written twice, as itself and as its shadow. A need of 30 with 30
      // free, 20 in the scene and 15 in the shadow passes, since 60 is less than 65.
      room = 2 * needed < free + own + shadow;
    }
  } else {
    if (number >= kNumScene)
      return kMemOutOfRange;
    room = needed < free + FileSizeOnFile(FileOfNumber(number));
  }
  return room ? qint16(kMemNoError) : kMemNoRoomForScene;
}

// Shadow copies as a whole.

qint16 CSceneMemory::CopySceneShadow(quint8 direction)
{
  // Direction 0 copies each scene to its shadow and any other value copies back. It stops at the
  // first error, with the earlier copies already made; empty sources are passed over by CopyScene.
  for (quint16 r = 1; r < kNumScene; ++r) {
    const qint16 result =
        direction == 0 ? CopyScene(r, quint16(r + kShadowOffset)) : CopyScene(quint16(r + kShadowOffset), r);
    if (result != 0)
      return result;
  }
  return kMemNoError;
}

void CSceneMemory::FreeShadow()
{
  if (!memFile)
    return;
  // Every scene position with data, up to and including the last one (100).
  for (quint16 i = 1; i < kNumScene; ++i) {
    const quint16 file = GetFileIDFromRawLib(RawOf(i));
    if (file == 0 || FileLength(file) == 0)
      continue;
    const quint16 shadow = quint16(file + kShadowOffset);
    if (memFile->Open(shadow, CMemFile::kModeWrite) != 0) {
      memFile->Close(shadow);
      return;
    }
    // Cutting the shadow to length 0 is what Recall tests for before it falls back to the stored
    // scene.
    memFile->SetEOF(shadow, 0);
    memFile->Close(shadow);
  }
}
