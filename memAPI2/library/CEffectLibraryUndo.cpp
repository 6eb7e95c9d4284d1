// Store, recall, clear and compare of effect programs with the type check, and the library's own
// one-level undo and redo over kOperationLock (compared, cleared, recalled, stored), kEQBand (the
// number before the last recall) and kSetupMachineDaw (the number last used).

#include "memAPI2/library/CEffectLibrary.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/EffectLibraryTables.h"

using namespace EffLibElem;

// Wraps the base library's store, recall, clear, compare and undo with bookkeeping that a later
// undo reads back. A successful store, recall or clear leaves its entry number in one of three
// slots and zeroes the other two, so the one non-zero slot tells Undo which action to reverse.
// Those three operations also drop the undo status, while Undo sets it after reversing, which
// turns its next call into a redo through the same methods. The numbers to return to are read
// before the base call, because they describe the state that call replaces.
void CEffectLibrary::MarkLastOperation(quint32 operation, quint16 number)
{
  SetAux(kOperationLock, operation, number);
  for (const quint32 other : {Param::kOperationLock::kEfLibRecalled, Param::kOperationLock::kEfLibStored,
                              Param::kOperationLock::kEfLibCleared})
    if (other != operation)
      SetAux(kOperationLock, other, 0);
}

qint16 CEffectLibrary::Store(quint16 module, quint16 unit, quint16 number, quint32 flags)
{
  // With the compare flag set, Compare runs again on the number it saved, before the colour,
  // current number and effect type below are read.
  if (CompareFlag())
    Compare(module, unit, quint16(Aux(kOperationLock, Param::kOperationLock::kEfLibCompared)), flags);
  // The stored entry takes the colour of the program in the edit buffer.
  const quint8 colour = GetCurrentTovraLcdBack(unit);
  // Taken before the base store and written to kMemEfLibUndoNum only after success. With program
  // 130 current and a store into 140, Undo later returns to 130.
  const qint32 prevNow = OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibNow);
  // Must be asked before the base store, since the entry holds data afterwards.
  const bool held = HasValidData(number);
  quint8 keptTitle[kTitleBufferSize];
  if (!held)
    GetCurrentTitle(0, 0, keptTitle);
  CElement* effect = ElementAt(kEffect);
  // The type comes from the live effect element, not from a record; without that element, type 0
  // is checked.
  const qint32 validity = TypeValidity(unit, effect ? effect->GetIndParam(unit, Param::kEffect::kEffectType) : 0);
  if (Refused(validity))
    return qint16(validity);

  const qint16 r = CLibraryBase::Store(module, unit, number, flags);
  if (r != kMemNoError)
    return r;
  // With the status dropped, the next Undo reverses this store instead of redoing an older action.
  ClearOwnFlag(Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus);
  SetLastLibIndex(number);
  MarkLastOperation(Param::kOperationLock::kEfLibStored, number);
  SetTovraLcdBack(number, colour, flags & ~quint32(LibFlags::kTitleOff));
  SetAux(kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, number);
  ClearOwnFlag(Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag);
  SetOwnState(Param::kBackupMemoryEfLibrary::kMemEfLibUndoNum, prevNow);
  if (!held) {
    // The undo entry (the former empty entry) carries the title and colour, but no data.
    SetUndoTitle(keptTitle, 0);
    SetUndoIndexTovraLcdBack(kNoDataColour, 0);
  }
  return r;
}

qint16 CEffectLibrary::Recall(quint16 module, quint16 unit, quint16 number, quint32 flags)
{
  // In alternative scene mode the type check, the exit from compare and the note of the previous
  // number are all skipped, yet the bookkeeping after the base recall still runs.
  if (!mixer || !mixer->IsAlternativeSceneMode()) {
    // Entry 0 is the undo entry; Undo reaches it through the base class's Recall, not through this
    // method.
    if (number == 0)
      return kEffNotAvailable;
    if (CompareFlag())
      Compare(module, unit, quint16(Aux(kOperationLock, Param::kOperationLock::kEfLibCompared)), flags);
    qint32 type = 0;
    // Reads the type out of the stored record, so a refusal comes before the base recall is
    // called.
    const qint16 found = ExtractIndParam(number, kEffect, Param::kEffect::kEffectType, &type);
    if (found != kMemNoError)
      return found;
    const qint32 validity = TypeValidity(unit, type);
    if (Refused(validity))
      return qint16(validity);
    // Noted only once the recall is let through: a refused recall must not move the number
    // the undo of the last successful recall returns to.
    SetAux(kEQBand, Param::kEQBand::kEQBandIndex, OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibNow));
  }
  const qint16 r = CLibraryBase::Recall(module, unit, number, flags);
  if (r != kMemNoError)
    return r;
  ClearOwnFlag(Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus);
  SetLastLibIndex(number);
  MarkLastOperation(Param::kOperationLock::kEfLibRecalled, number);
  SetAux(kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, number);
  ClearOwnFlag(Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag);
  ClearBypassOfUnit0();
  MarkTypeOfUnit0(1);
  return r;
}

qint16 CEffectLibrary::Clear(quint16 number, quint32 flags)
{
  if (CompareFlag())
    Compare(0, 0, quint16(Aux(kOperationLock, Param::kOperationLock::kEfLibCompared)), flags);
  const qint16 r = CLibraryBase::Clear(number, flags);
  if (r != kMemNoError)
    return r;
  ClearOwnFlag(Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus);
  MarkLastOperation(Param::kOperationLock::kEfLibCleared, number);
  // Clearing the current entry drops the edit flag, clearing another keeps it. With 130 current,
  // Clear(131) leaves a set flag alone, and Undo refuses for as long as it stays set.
  if (OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibNow) == qint32(number))
    ClearOwnFlag(Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag);
  return r;
}

qint16 CEffectLibrary::Compare(quint16 module, quint16 unit, quint16 number, quint32 flags)
{
  // These checks apply only when entering compare mode; leaving it must not depend on the type or
  // the edit flag.
  if (!CompareFlag()) {
    qint32 type = 0;
    const qint16 found = ExtractIndParam(number, kEffect, Param::kEffect::kEffectType, &type);
    if (found != kMemNoError)
      return found;
    // Narrower than Refused: kEffAddOnMissing does not stop a compare, though it stops a store or
    // recall.
    if (TypeValidity(unit, type) == kEffNotAvailable)
      return kEffNotAvailable;
    if (OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag) == 0)
      return kEffNotAvailable;  // there is no edit to compare
  }
  const qint16 r = CLibraryBase::Compare(module, unit, number, flags & ~quint32(LibFlags::kTitleOff));
  if (r != kMemNoError)
    return r;
  // Store, Recall and Clear pass this number back to Compare when they find the compare flag set.
  SetAux(kOperationLock, Param::kOperationLock::kEfLibCompared, number);
  ClearBypassOfUnit0();
  Dispatch(LibCode::kEffectCompare, number, 0, 0, flags & LibFlags::kEffectDispatch);
  return r;
}

// Picks the entry to undo or redo from the three operation slots; the number argument only goes
// into the final dispatch. For example, Recall(5) with 3 current notes 3 and 5. The first Undo
// brings back the undo entry and makes 3 current, the second runs Recall(5), which notes 3 again
// and drops the undo status, so calls alternate.
qint16 CEffectLibrary::Undo(quint16 module, quint16 unit, quint16 number, quint32 flags)
{
  const quint32 f = flags & ~quint32(LibFlags::kTitleOff);
  if (OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag) != 0)
    return kEffNotAvailable;
  const quint16 recalled = quint16(Aux(kOperationLock, Param::kOperationLock::kEfLibRecalled));
  const quint16 stored = quint16(Aux(kOperationLock, Param::kOperationLock::kEfLibStored));
  const quint16 cleared = quint16(Aux(kOperationLock, Param::kOperationLock::kEfLibCleared));
  qint16 r;
  if (OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus) != 0) {
    // Redo: the same action again through this library's own operations.
    if (recalled != 0) {
      r = Recall(module, unit, recalled, f);
      SetAux(kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, recalled);
    } else if (stored != 0) {
      quint8 title[kTitleBufferSize];
      // Read before Store, which can itself replace the undo entry's title and colour.
      GetUndoIndexTitle(title);
      const quint8 colour = GetUndoIndexTovraLcdBack();
      r = Store(module, unit, stored, f);
      if (r == kMemNoError) {
        // Puts back the title and colour the entry had before the undo, over those that Store gave
        // it from the edit buffer.
        SetTitle(stored, title, 0);
        SetTovraLcdBack(stored, colour, 0);
        SetAux(kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, stored);
      }
    } else if (cleared != 0) {
      r = Clear(cleared, f);
    } else {
      return kEffNotAvailable;
    }
  } else {
    if (recalled != 0) {
      // Goes to the base class directly, because this class's Recall refuses entry 0 and would
      // also drop the undo status.
      r = CLibraryBase::Recall(module, unit, 0, f);
      if (r == kMemNoError) {
        const quint16 before = quint16(Aux(kEQBand, Param::kEQBand::kEQBandIndex));
        SetOwnState(Param::kBackupMemoryEfLibrary::kMemEfLibNow, before);
        SetLastLibIndex(before);
        SetAux(kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, before);
        MarkTypeOfUnit0(f);
      }
    } else if (stored != 0) {
      const quint16 prev = quint16(OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibUndoNum));
      quint8 shown[kTitleBufferSize];
      // Chooses the title to show after the undo. If the store overwrote the current entry, its
      // earlier title is in the undo entry; otherwise the previous entry's own title serves, or
      // the current title stays when that entry has no data.
      if (prev == stored)
        GetUndoIndexTitle(shown);
      else if (HasValidData(prev))
        GetTitle(prev, shown);
      else
        GetCurrentTitle(0, 0, shown);
      const quint8 storedColour = GetTovraLcdBack(stored);
      // The validity of the undo entry, like the stored title and colour, is captured before the
      // base undo exchanges the contents.
      const quint8 undoValid = HasValidData(0) ? 1 : 0;
      quint8 storedTitle[kTitleBufferSize];
      GetTitle(stored, storedTitle);
      r = CLibraryBase::Undo(module, unit, stored, f);
      if (r == kMemNoError) {
        // The undo entry now carries the undone entry's title and colour, for a redo.
        SetUndoTitle(storedTitle, 0);
        SetUndoIndexTovraLcdBack(storedColour, undoValid);
        SetOwnState(Param::kBackupMemoryEfLibrary::kMemEfLibNow, prev);
        SetLastLibIndex(prev);
        SetAux(kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, prev);
        SetCurrentTitle(0, 0, shown, 0);
      }
    } else if (cleared != 0) {
      r = CLibraryBase::Undo(module, unit, cleared, f);
    } else {
      return kEffNotAvailable;
    }
    // Set only after a successful undo, so a failed one can be tried again and is not taken for a
    // redo.
    if (r == kMemNoError)
      SetOwnState(Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus, 1);
  }
  ClearBypassOfUnit0();
  if (r == kMemNoError)
    Dispatch(LibCode::kEffectUndo, number, 0, 0, flags & LibFlags::kEffectDispatch);
  return r;
}
