// Whole records in and out of a library: an entry's stored record, the current parameters as a
// record, and records set from outside.

#include "memAPI2/library/CLibraryBase.h"

#include "memAPI2/MemUtil.h"

// A refused call sets the size to 0 but leaves the address as it was, so the caller must look at
// the result or the size first.
qint16 CLibraryBase::GetDataInfo(quint16 number, quint8** address, quint32* size)
{
  if (!ready || number >= numLibrary) {
    *size = 0;
    return kMemOutOfRange;
  }
  *size = dataSize;
  *address = EntryRecord(number);  // the stored record itself; presets must only be read
  return kMemNoError;
}

qint16 CLibraryBase::GetData(quint16 number, quint8* buffer, quint32 bufferSize)
{
  if (!ready)
    return kMemNotAvailable;
  // A larger buffer is accepted, but only dataSize bytes are written. The entry's checksum is not
  // tested, so an empty entry is copied as it stands.
  if (number >= numLibrary || bufferSize < dataSize || !buffer)
    return kMemOutOfRange;
  mem_Copy(EntryRecord(number), buffer, dataSize);
  return kMemNoError;
}

qint16 CLibraryBase::SetData(quint16 number, const quint8* data, quint32 size, quint32 flags, quint8 force)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (IsPreset(number))
    return kMemReadOnly;
  // Force overrides protection alone; a preset has already been refused above.
  if (!force && HasValidData(number) && GetProtect(number))
    return kMemProtected;
  // Imported aside first: a record refused half way leaves the entry as it was.
  quint8 converted = 0;
  const qint16 r = ImportData(data, size, workBuffer, workSize, 0, &converted);
  if (r != kMemNoError)
    return r;
  mem_Copy(workBuffer, EntryRecord(number), dataSize);
  Dispatch(LibCode::kSetData, number, 0, 0, flags);
  return kMemNoError;
}

qint16 CLibraryBase::GetCurrentData(quint16 module, quint16 channel, quint8* buffer, quint32 size)
{
  if (!ready)
    return kMemNotAvailable;
  if (size < dataSize || !buffer)
    return kMemBufferTooSmall;
  // The whole buffer is cleared, so the bytes past dataSize read as zero. The record is collected
  // with its checksum.
  mem_Clear(buffer, size);
  return CollectParamsToBuffer(module, channel, buffer, 1);
}

qint16 CLibraryBase::SetCurrentData(quint16 module, quint16 channel, quint32 flags, const quint8* data, quint32 size,
                                    quint8 asRecall)
{
  if (!ready || !workBuffer)
    return kMemNotAvailable;
  quint8 converted = 0;
  const qint16 r = ImportData(data, size, workBuffer, workSize, 0, &converted);
  if (r != kMemNoError)
    return r;
  // The work buffer holds the imported record during delivery, so nothing called from there may
  // reuse it.
  return DeliverRecord(module, channel, flags, workBuffer, converted, asRecall);
}

qint16 CLibraryBase::DeliverRecord(quint16 module, quint16 channel, quint32 flags, quint8* record, quint8 converted,
                                   quint8 asRecall)
{
  qint16 r = kMemNoError;
  // Collects the present parameters for undo, so it must run before delivery replaces them. If it
  // fails, nothing is delivered.
  if (asRecall && (r = RecallFromBufferPreProc(module, channel, record, flags)) != kMemNoError)
    return r;
  // Set for a record that the import converted, and switched off again whatever the delivery
  // answered.
  if (converted)
    ForceGroupProcAsDeliver(1);
  r = DeliverParamsFromBuffer(module, channel, flags, record);
  if (converted)
    ForceGroupProcAsDeliver(0);
  // Its return value is dropped; the caller gets the result of the delivery.
  if (asRecall)
    RecallFromBufferPostProc(r, module, channel, record, flags);
  return r;
}

qint16 CLibraryBase::RecallFromBufferPreProc(quint16 module, quint16 channel, quint8*, quint32)
{
  return CollectParamsToBuffer(module, channel, collectBuffer, 1);
}

qint16 CLibraryBase::RecallFromBufferPostProc(qint16 result, quint16 module, quint16 channel, quint8* record,
                                              quint32 flags)
{
  // A failed delivery keeps the previous undo entry and current title. On success the undo is
  // noted as a recall, with the last number as its source; the now and last numbers stay as they
  // are, since no entry was recalled.
  if (result == kMemNoError) {
    StoreToUndoAsRecall(channel, flags, 0);
    quint8 title[kTitleBufferSize];
    GetTitleFromBuffer(record, title);
    SetCurrentTitle(module, channel, title, flags & ~quint32(LibFlags::kTitleOff));
  }
  return kMemNoError;
}

// Does nothing by default; CPatchLibrary overrides it to record the number in an automix element.
void CLibraryBase::AutomixRecallNotify(quint16, quint16, quint16) {}
