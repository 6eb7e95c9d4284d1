// Store, recall, clear, undo and compare of library entries, the copies between entries and the
// undo entry, and the delivery of an entry into the elements.

#include "memAPI2/library/CLibraryBase.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"

bool CLibraryBase::IsReadOnly(quint16 number)
{
  // Both ends of the range are read-only. A nonzero forceWrite lifts the restriction for the whole
  // library, though presets are still refused by separate checks.
  return forceWrite == 0 && readOnlyFirst <= number && number <= readOnlyLast;
}

// A matching checksum is the one sign that an entry holds data; there is no separate flag for used
// entries.
bool CLibraryBase::HasValidData(quint16 number)
{
  if (!ready || number >= numLibrary)
    return false;
  return CheckCheckSum(number, dataSize);
}

qint16 CLibraryBase::FillZero(quint16 number)
{
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (IsPreset(number))
    return kMemNotAvailable;
  quint8* record = EntryRecord(number);
  if (!record)
    return kMemNotAvailable;
  mem_Clear(record, dataSize);
  return kMemNoError;
}

// The destination must not be a preset, but the source may be. An invalid source is copied as it
// stands and not refused, which Store relies on when it saves an empty entry for undo.
qint16 CLibraryBase::CopyLibrary(quint16 source, quint16 destination)
{
  if (source >= numLibrary || destination >= numLibrary || IsPreset(destination))
    return kMemOutOfRange;
  const quint8* from = EntryRecord(source);
  quint8* to = EntryRecord(destination);
  if (!from || !to)
    return kMemNotAvailable;
  if (from != to)
    mem_Copy(from, to, dataSize);
  // A copy made from a preset gets a freshly computed checksum; other copies keep what the source
  // record held.
  if (IsPreset(source))
    SetCheckSum(destination, dataSize);
  return kMemNoError;
}

// A missing undo block or record is skipped without an error, and a record that already is the
// undo block is not copied onto itself.
qint16 CLibraryBase::CopyToUndoMemory(const quint8* record)
{
  if (memBlock && record && record != memBlock)
    mem_Copy(record, memBlock, dataSize);
  return kMemNoError;
}

qint16 CLibraryBase::CollectParamsToBuffer(quint16 module, quint16 channel, quint8* buffer, quint8 setCheckSum)
{
  if (!buffer)
    return kMemNotAvailable;
  // The element table has to match the module before the base class walks it to collect the
  // values.
  SwitchElementTable(module);
  return CCollectionBase::CollectParamsToBuffer(module, channel, buffer, setCheckSum);
}

// Does not test the record's checksum, so the caller must have validated or imported the record
// first. Delivery by entry number goes through DeliverParamsWithEnable, which does test it.
qint16 CLibraryBase::DeliverParamsFromBuffer(quint16 module, quint16 channel, quint32 flags, quint8* record)
{
  if (!ready)
    return kMemNotAvailable;
  SwitchElementTable(module);
  return DeliverParamsWithEnableCore(channel, flags, 1, record);
}

// Leaves the checksum unset; the compare methods compute it after this returns, before the entry
// is delivered.
qint16 CLibraryBase::CollectParamsToLib(quint16 module, quint16 channel, quint16 number)
{
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (IsPreset(number))
    return kMemReadOnly;  // the presets are constant, whatever the write switch says
  quint8* record = EntryRecord(number);
  if (!record || !workBuffer)
    return kMemNotAvailable;
  // Collected aside first, so that a failed collection leaves the entry as it was.
  const qint16 r = CollectParamsToBuffer(module, channel, workBuffer, 0);
  if (r == kMemNoError)
    mem_Copy(workBuffer, record, dataSize);
  return r;
}

qint16 CLibraryBase::DeliverParams(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  SwitchElementTable(module);
  return DeliverParamsWithEnable(channel, number, flags, 1);
}

qint16 CLibraryBase::DeliverParamsWithEnable(quint16 channel, quint16 number, quint32 flags, quint8 enable)
{
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (!CheckCheckSum(number, dataSize))
    return kMemInvalidCheckSum;
  return DeliverParamsWithEnableCore(channel, flags, enable, EntryRecord(number));
}

qint16 CLibraryBase::StoreWithNum(quint16 module, quint16 channel, quint16 displayed)
{
  if (!ready)
    return kMemNotAvailable;
  return Store(module, channel, quint16(displayed - numberOrigin + 1), kDirtyAllFlags);
}

qint16 CLibraryBase::StoreWithTitle(quint16 module, quint16 channel, quint16 number, const quint8* title, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  const qint16 r = Store(module, channel, number, flags);
  // The title comes second because SetTitle refuses an entry without valid data, and the store has
  // just made it valid. A refused title does not change the result, which is that of the store.
  if (r == kMemNoError)
    SetTitle(number, title, flags);
  return r;
}

qint16 CLibraryBase::Store(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (IsReadOnly(number) || IsPreset(number))
    return kMemReadOnly;
  const bool held = HasValidData(number);
  if (held && GetProtect(number))
    return kMemProtected;

  // The current parameters are taken first: a failed collection stores nothing, keeps the
  // entry and its undo as they were and fires no store callbacks.
  const qint16 r = CollectParamsToBuffer(module, channel, workBuffer, 0);
  if (r != kMemNoError)
    return r;

  SetLibNumberNow(channel, number);
  // The old contents must reach entry 0 before the new record overwrites them below, or there
  // would be nothing to undo.
  CopyLibrary(number, 0);
  SetLibUndoInfo(channel, 0, number);
  // Announced only if the entry held data before. The flags are cut down to the undo bits, so
  // slots for other masks stay silent unless they are marked always.
  if (held)
    Dispatch(LibCode::kUndoSaved, 0, 0, 0, flags & LibFlags::kUndoInfoCallbacks);
  mem_Copy(workBuffer, EntryRecord(number), dataSize);
  // The work buffer was collected without a checksum, so the entry becomes valid only here, ahead
  // of the store callback.
  SetCheckSum(number, dataSize);
  CallStoreCallback(module, channel, number, flags);
  if (stateElement)
    SetLibNumberLast(channel, number);
  return kMemNoError;
}

qint16 CLibraryBase::RecallWithNum(quint16 module, quint16 channel, quint16 displayed, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  return Recall(module, channel, quint16(displayed - numberOrigin + 1), flags);
}

qint16 CLibraryBase::Recall(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  // An empty undo entry is reported as not available, any other invalid number as a checksum
  // error.
  if (!HasValidData(number))
    return number == 0 ? kMemNotAvailable : kMemInvalidCheckSum;
  SetLibNumberNow(channel, number);
  // Takes the parameters as they are before delivery changes them, with a checksum, since this
  // buffer later becomes the undo entry.
  qint16 r = CollectParamsToBuffer(module, channel, collectBuffer, 1);
  if (r == kMemNoError) {
    SetRecalling(1);
    // The recalling state brackets the delivery and is ended on failure too. The masked flag bits
    // are held back from the delivery only; the recall callback gets the flags whole.
    r = DeliverParams(module, channel, number, flags & ~quint32(LibFlags::kRecallDeliverOff));
    SetRecalling(0);
  }
  if (r == kMemNoError) {
    quint8 title[kTitleBufferSize];
    // Read before StoreToUndoAsRecall replaces the undo entry. For number 0 a later read would
    // give the title of the parameters just left.
    GetTitle(number, title);
    SetCurrentTitle(module, channel, title, flags & ~quint32(LibFlags::kTitleOff));
    CallRecallCallback(module, channel, number, flags);
    // After recalling entry 0 the undo entry holds the parameters that were replaced, so recalling
    // 0 again switches back to them.
    StoreToUndoAsRecall(channel, flags, number == 0 ? 1 : 0);
  }
  // Must come after the undo information, which still needs the previous last number.
  if (r == kMemNoError && stateElement)
    SetLibNumberLast(channel, number);
  return r;
}

qint16 CLibraryBase::StoreToUndoAsRecall(quint16 channel, quint32 flags, quint8 fromUndoEntry)
{
  SetLibUndoInfo(channel, fromUndoEntry ? 2 : 1, 0);
  const qint16 r = CopyToUndoMemory(collectBuffer);
  Dispatch(LibCode::kUndoSaved, 0, 0, 0, flags & LibFlags::kUndoInfoCallbacks);
  return r;
}

qint16 CLibraryBase::RecallToBuffer(quint16 module, quint16 channel, quint16 number, quint8* image)
{
  if (!ready || !image)
    return kMemNotAvailable;
  if (!HasValidData(number))
    return number == 0 ? kMemNotAvailable : kMemInvalidCheckSum;
  if (!mixer)
    return kMemNotAvailable;
  // Elements write to the image for as long as this address is set, so the reset must follow on
  // every path, including a failed delivery. No undo, title, number or callback is touched.
  mixer->SetElmSceneAltAddress(image);
  const qint16 r = DeliverParamsFromBuffer(module, channel, 0, EntryRecord(number));
  mixer->ResetElmSceneAltAddress();
  return r;
}

qint16 CLibraryBase::Clear(quint16 number, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (!HasValidData(number))
    return kMemInvalidCheckSum;
  if (IsReadOnly(number))
    return kMemReadOnly;
  if (GetProtect(number))
    return kMemProtected;
  // Saved before the record is zeroed, with undo kind 3 and the cleared number noted beside it.
  CopyLibrary(number, 0);
  SetLibUndoInfo(0, 3, number);
  const qint16 r = FillZero(number);
  Dispatch(LibCode::kClear, number, 0, 0, flags);
  return r;
}

// Tests readiness, range and the read-only span, but neither protection nor presets. SetTitle adds
// those itself, and Undo leaves presets to FillZero and CopyLibrary.
qint16 CLibraryBase::CheckWritableEntry(quint16 number)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (IsReadOnly(number))
    return kMemReadOnly;
  return kMemNoError;
}

qint16 CLibraryBase::Undo(quint16, quint16, quint16 number, quint32 flags)
{
  qint16 r = CheckWritableEntry(number);
  if (r != kMemNoError)
    return r;
  // An invalid undo entry means the entry was empty before: a store into empty entry 7 copies that
  // invalid record to entry 0, and undoing it zeroes entry 7 again.
  if (!HasValidData(0)) {
    r = FillZero(number);
    if (r == kMemNoError)
      SetCheckSum(number, quint16(0), dataSize);
  } else {
    r = CopyLibrary(0, number);
  }
  Dispatch(LibCode::kClear, number, 0, 0, flags);
  return r;
}

bool CLibraryBase::CompareFlag()
{
  CElement* e = ElementAt(Elem::kBackupSurroundFast);
  return e && e->GetIndParam(0, Param::kBackupSurroundFast::kSurroundFast) != 0;
}

qint16 CLibraryBase::ComparePreProc(quint16 module, quint16 channel)
{
  if (!ready)
    return kMemNotAvailable;
  // While comparing, entry 0 already holds the parameters to return to, and collecting again would
  // overwrite them with the compared ones.
  if (CompareFlag())
    return kMemNoError;
  qint16 r = CollectParamsToLib(module, channel, 0);
  if (r == kMemNoError)
    r = SetCheckSum(0, CalcCheckSum(0, dataSize), dataSize);
  return r;
}

// Works as a toggle. Compare with 12 saves the current parameters to entry 0, delivers entry 12
// and sets the flag; the next call delivers entry 0 and clears the flag. On that second call the
// number is only range checked and passed to the callback.
qint16 CLibraryBase::Compare(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  const bool comparing = CompareFlag();
  if (!comparing && !HasValidData(number))
    return number == 0 ? kMemNotAvailable : kMemInvalidCheckSum;
  if (comparing && number >= numLibrary)
    return kMemOutOfRange;
  qint16 r = kMemNoError;
  quint16 source = 0;
  if (!comparing) {
    r = CollectParamsToLib(module, channel, 0);
    // The checksum is needed for the way back, because DeliverParams refuses entry 0 without a
    // valid one.
    if (r == kMemNoError)
      r = SetCheckSum(0, CalcCheckSum(0, dataSize), dataSize);
    source = number;
  }
  if (r == kMemNoError) {
    SetRecalling(1);
    r = DeliverParams(module, channel, source, flags & ~quint32(LibFlags::kCompareDeliverOff));
    SetRecalling(0);
    Dispatch(LibCode::kRecall, number, module, channel, flags);
    if (CElement* e = ElementAt(Elem::kBackupSurroundFast))
      e->SetIndParamAndDirty(0, Param::kBackupSurroundFast::kSurroundFast, comparing ? 0 : 1, flags);
  }
  return r;
}
