// The library's state element and its registered callbacks.

#include "memAPI2/library/CLibraryBase.h"

#include "memAPI2/CElement.h"

// Returns 0 when the library has no state element as well as when the element cannot be found, so
// a caller cannot tell either case from a stored 0.
qint32 CLibraryBase::StateValue(quint16 channel, quint32 param)
{
  CElement* e = stateElement ? ElementAt(stateElement) : nullptr;
  return e ? e->GetIndParam(channel, param) : 0;
}

void CLibraryBase::SetStateValue(quint16 channel, quint32 param, qint32 value)
{
  if (CElement* e = stateElement ? ElementAt(stateElement) : nullptr)
    e->SetIndParamAndDirty(channel, param, value, LibFlags::kStateMask);
}

// Written before a store or recall moves its data, whereas SetLibNumberLast follows only after
// success. A recall that fails in between therefore leaves the two parameters different.
void CLibraryBase::SetLibNumberNow(quint16, quint16 number)
{
  SetStateValue(0, lastNumberParam - 1, number);
}

void CLibraryBase::SetLibNumberLast(quint16, quint16 number)
{
  SetStateValue(0, lastNumberParam, number);
}

void CLibraryBase::SetLibUndoInfo(quint16, quint16 kind, quint16 number)
{
  if (!stateElement)
    return;
  SetStateValue(0, 4, kind);
  // Kind 0 is a store, 1 a recall, 2 a recall of the undo entry and 3 a clear. Kind 1 reads the
  // last number, so it must run before SetLibNumberLast: with 5 last recalled and 9 now being
  // recalled, the undo number becomes 5.
  const qint32 undoNumber = kind == 1 ? StateValue(0, lastNumberParam) : kind == 2 ? 0 : number;
  SetStateValue(0, 5, undoNumber);
}

quint8 CLibraryBase::SetLibraryCallbackProc(quint32 mask, LibraryCallbackProc proc)
{
  for (int i = 0; i < kNumLibraryCallbacks; ++i) {
    // The mask must equal a slot's mask exactly. Passing a null proc empties the slot, because the
    // callers below skip null entries.
    if (LibraryCallbackSlots[i].mask == mask) {
      callbacks[i] = proc;
      return 1;
    }
  }
  return 0;
}

void CLibraryBase::ExecLibraryCallbackProc(quint16 code, CallbackParams params, quint32 flags)
{
  // The params come by value, so filling them in here does not change the caller's copy.
  params.elements = elements;
  params.flags = flags;
  for (int i = 0; i < kNumLibraryCallbacks; ++i) {
    const LibraryCallbackSlot& slot = LibraryCallbackSlots[i];
    if (callbacks[i] && (slot.always || (flags & slot.mask) != 0))
      callbacks[i](code, params);
  }
}

void CLibraryBase::Dispatch(quint16 code, quint16 number, quint16 module, quint16 channel, quint32 flags)
{
  if (!GetCallbackEnable())
    return;
  CallbackParams params{};
  params.number = number;
  params.module = module;
  params.channel = channel;
  ExecLibraryCallbackProc(code, params, flags);
}

void CLibraryBase::CallRecallCallback(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  Dispatch(LibCode::kRecall, number, module, channel, flags);
}

void CLibraryBase::CallStoreCallback(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  Dispatch(LibCode::kStore, number, module, channel, flags);
}

void CLibraryBase::CallEffectRecallCallback(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  if (!GetCallbackEnable())
    return;
  for (int i = 0; i < kNumLibraryCallbacks; ++i) {
    // Picks the slot by its mask alone and does not test the flags, so this callback runs even
    // when the flags lack that bit.
    if (LibraryCallbackSlots[i].mask != 0x2000000 || !callbacks[i])
      continue;
    CallbackParams params{};
    params.elements = elements;
    params.flags = flags;
    params.number = number;
    params.module = module;
    params.channel = channel;
    callbacks[i](LibCode::kRecall, params);
  }
}
