// The effect library's records: taken from and given to one effect unit, its titles, its state
// writes on the unit's channel and records set from outside.

#include "memAPI2/library/CEffectLibrary.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/library/EffectLibraryTables.h"

using namespace EffLibElem;

CEffectLibrary::CEffectLibrary(void* owner) : CLibraryBase(owner)
{
  ApplyKind(LibraryKindTable[kLibEffect], EffDefault.data(), EffectVerTable);
}

CEffectLibrary::~CEffectLibrary() = default;

void CEffectLibrary::Initialize()
{
  InitializeLibrary();
}

// Reads channel 0 of a helper element. A missing element reads as 0, and SetAux drops a write to
// one silently.
qint32 CEffectLibrary::Aux(quint32 element, quint32 param)
{
  CElement* e = ElementAt(element);
  return e ? e->GetIndParam(0, param) : 0;
}

void CEffectLibrary::SetAux(quint32 element, quint32 param, qint32 value)
{
  if (CElement* e = ElementAt(element))
    e->SetIndParam(0, param, value, LibFlags::kAuxWrite);
}

// Writes only when the flag is set, so clearing a flag that is already 0 causes no state write.
void CEffectLibrary::ClearOwnFlag(quint32 param)
{
  if (OwnState(param) != 0)
    SetOwnState(param, 0);
}

void CEffectLibrary::ClearBypassOfUnit0()
{
  CElement* effect = ElementAt(kEffect);
  if (effect && effect->GetIndParam(0, Param::kEffect::kEffectBypass) != 0)
    effect->SetIndParam(0, Param::kEffect::kEffectBypass, 0, LibFlags::kAuxWrite);
}

// Marks the type as changed without touching its value.
void CEffectLibrary::MarkTypeOfUnit0(quint32 flags)
{
  if (CElement* effect = ElementAt(kEffect))
    effect->SetIndParamDirty(0, Param::kEffect::kEffectType, flags);
}

qint32 CEffectLibrary::TypeValidity(quint16 unit, qint32 type)
{
  // The unit is checked at full width, because the cast to 8 bits below would turn unit 256 into
  // unit 0.
  if (unit > 3)
    return kEffNotAvailable;
  return mem_FxTypeValidity(quint8(unit), quint8(type), elements);
}

// Remembers the last number separately for each of three ranges: 97 goes to the first group, 98 to
// the second and 123 to the user group. Number 0 and numbers above 221 change nothing.
void CEffectLibrary::SetLastLibIndex(quint16 number)
{
  if (number >= 1 && number <= 97)
    SetAux(kBackupLCDGeneral, Param::kBackupLCDGeneral::kEfLibLastFirstGroup, number);
  else if (number >= 98 && number <= 122)
    SetAux(kBackupLCDGeneral, Param::kBackupLCDGeneral::kEfLibLastSecondGroup, number);
  else if (number >= 123 && number <= 221)
    SetAux(kBackupLCDGeneral, Param::kBackupLCDGeneral::kEfLibLastUserGroup, number);
}

qint16 CEffectLibrary::CollectParamsCore(quint16 unit, quint8* record)
{
  const qint16 r = CCollectionBase::CollectParamsCore(unit, record);
  if (r != kMemNoError)
    return r;
  CElement* effect = ElementAt(kEffect);
  if (!effect)
    return kMemNotAvailable;
  // The title is kept as one parameter per character on the unit, so it is copied into the record
  // byte by byte after the base class has collected the rest.
  for (quint32 i = 0; i < kTitleLength; ++i)
    record[i] = quint8(effect->GetIndParam(unit, Param::kEffect::kEffectTitle1 + i));
  // The colour is not read from an element: it comes from programColour, which the last enabled
  // delivery or SetTovraLcdBack has set.
  record[kColourByte] = GetCurrentTovraLcdBack(unit);
  return kMemNoError;
}

// Gives a record to one unit in a fixed order: type check, title, base class parameters, then the
// utility switch and the colour. In alternative scene mode the type check, the title and the
// utility step are left out, and validity stays 0.
qint16 CEffectLibrary::DeliverParamsWithEnableCore(quint16 unit, quint32 flags, quint8 enable, quint8* record)
{
  const bool alternative = mixer && mixer->IsAlternativeSceneMode();
  qint32 validity = 0;
  CElement* effect = ElementAt(kEffect);
  if (!alternative) {
    qint32 type = 0;
    const qint16 found = ExtractIndParamCore(kEffect, Param::kEffect::kEffectType, 0, &type, record);
    if (found != kMemNoError)
      return found;
    // The type is judged before the first write, so a refused record leaves the unit's title and
    // parameters as they were.
    validity = TypeValidity(unit, type);
    if (Refused(validity))
      return qint16(validity);
    for (quint32 i = 0; effect && i < kTitleLength; ++i) {
      // With enable off the title characters are marked but keep their values. With it on, each is
      // written first and marked only if the write succeeded, with bit 0 of the flags removed.
      if (!enable)
        effect->SetIndParamDirtyCore(unit, Param::kEffect::kEffectTitle1 + i, flags);
      else if (effect->SetIndParam(unit, Param::kEffect::kEffectTitle1 + i, qint8(record[i]), LibFlags::kAuxWrite) ==
               kMemNoError)
        effect->SetIndParamDirty(unit, Param::kEffect::kEffectTitle1 + i, flags & ~quint32(1));
    }
  }
  const qint16 r = CCollectionBase::DeliverParamsWithEnableCore(unit, flags, enable, record);
  // Comes after the base class delivery, so that the delivered parameters cannot overwrite the 0
  // set here.
  if (!alternative && r == kMemNoError && validity == kEffUnitUnusable && effect)
    effect->SetIndParamAndDirty(unit, Param::kEffect::kEffectUtility, 0, flags);
  // The program's colour comes into the edit buffer with it.
  if (r == kMemNoError && enable && unit < kUnits)
    programColour[unit] = record[kColourByte];
  return r;
}

quint8 CEffectLibrary::GetCurrentTovraLcdBack(quint16 unit) const
{
  // The array has one colour for each of the kUnits units; a unit beyond them gets the no-data
  // colour instead of a read past the end.
  return unit < kUnits ? programColour[unit] : kNoDataColour;
}

qint16 CEffectLibrary::SetTovraLcdBack(quint16 number, quint8 colour, quint32 flags)
{
  // The entry is changed first; the edit buffer's colour follows only if that succeeded, and never
  // for entry 0.
  const qint16 r = CLibraryBase::SetTovraLcdBack(number, colour, flags);
  // The edit buffer takes the colour of the entry it was last recalled from or stored into, as it
  // takes that entry's title (unit 0, like the title).
  if (r == kMemNoError && number != 0 && CurrentTitleFollows(number))
    programColour[0] = colour;
  return r;
}

// Titles: the current title is the unit's own effect title.

bool CEffectLibrary::CurrentTitleFollows(quint16 number)
{
  // The edit buffer belongs to an entry as long as kMemEfLibNow holds that entry's number.
  return qint32(number) == OwnState(Param::kBackupMemoryEfLibrary::kMemEfLibNow);
}

qint16 CEffectLibrary::SetTitle(quint16 number, const quint8* title, quint32 flags)
{
  return CLibraryBase::SetTitle(number, title, flags);
}

void CEffectLibrary::GetCurrentTitle(quint8* out)
{
  CLibraryBase::GetCurrentTitle(out);
}

// Needs room for kTitleLength + 1 bytes, as a terminating zero is added. Without the effect
// element the title is all blanks.
void CEffectLibrary::GetCurrentTitle(quint16, quint16 unit, quint8* out)
{
  CElement* effect = ElementAt(kEffect);
  for (quint32 i = 0; i < kTitleLength; ++i)
    out[i] = effect ? quint8(effect->GetIndParam(unit, Param::kEffect::kEffectTitle1 + i)) : quint8(' ');
  out[kTitleLength] = 0;
}

void CEffectLibrary::SetCurrentTitle(quint16, quint16 unit, const quint8* title, quint32 flags)
{
  CElement* effect = ElementAt(kEffect);
  if (!effect)
    return;
  // A fixed-length copy without a terminator: the loop below writes exactly kTitleLength
  // characters.
  quint8 text[kTitleLength];
  CopyTitle16(title, text);
  // Characters pass through the parameters as signed bytes: 0xE9 is written as -23, and the cast
  // to quint8 in GetCurrentTitle turns it back into 0xE9.
  for (quint32 i = 0; i < kTitleLength; ++i)
    effect->SetIndParamAndDirty(unit, Param::kEffect::kEffectTitle1 + i, qint8(text[i]), flags);
}

// State writes go to the unit's channel.

void CEffectLibrary::SetLibNumberNow(quint16 unit, quint16 number)
{
  SetStateValue(unit, Param::kBackupMemoryEfLibrary::kMemEfLibNow, number);
}

void CEffectLibrary::SetLibNumberLast(quint16 unit, quint16 number)
{
  SetStateValue(unit, Param::kBackupMemoryEfLibrary::kMemEfLibLast, number);
}

void CEffectLibrary::SetLibUndoInfo(quint16 unit, quint16 kind, quint16 number)
{
  SetStateValue(unit, Param::kBackupMemoryEfLibrary::kMemEfLibUndoKind, kind);
  // Kind 1 takes the unit's last number as it stands now, kind 2 stores 0, and other kinds take
  // the number passed in. With kind 1 and a last number of 98, 98 is stored whatever the argument,
  // so the last number has to be up to date before this call.
  const qint32 undoNumber = kind == 1   ? StateValue(unit, Param::kBackupMemoryEfLibrary::kMemEfLibLast)
                            : kind == 2 ? 0
                                        : number;
  SetStateValue(unit, Param::kBackupMemoryEfLibrary::kMemEfLibUndoNum, undoNumber);
}

// Records set from outside end with the effect unit's re-initialisation.

qint16 CEffectLibrary::SetCurrentData(quint16 module, quint16 unit, quint32 flags, const quint8* data, quint32 size,
                                      quint8 asRecall)
{
  const qint16 r = CLibraryBase::SetCurrentData(module, unit, flags, data, size, asRecall);
  // Data set as a plain edit calls the unit's callback here; for a recall from a buffer,
  // RecallFromBufferPostProc makes the same call.
  if (!asRecall)
    CallEffectRecallCallback(module, unit, 0, flags);
  return r;
}

qint16 CEffectLibrary::RecallFromBufferPreProc(quint16 module, quint16 unit, quint8* record, quint32 flags)
{
  qint32 type = 0;
  // The type is read from the record itself and checked for the target unit before the base class
  // step. Unlike the check during delivery, this one also applies in alternative scene mode.
  const qint16 found = ExtractIndParamCore(kEffect, Param::kEffect::kEffectType, 0, &type, record);
  if (found != kMemNoError)
    return found;
  const qint32 validity = TypeValidity(unit, type);
  if (Refused(validity))
    return qint16(validity);
  return CLibraryBase::RecallFromBufferPreProc(module, unit, record, flags);
}

qint16 CEffectLibrary::RecallFromBufferPostProc(qint16 result, quint16 module, quint16 unit, quint8* record,
                                                quint32 flags)
{
  // The callback runs before the base class finishes the recall, and whatever the result was.
  CallEffectRecallCallback(module, unit, 0, flags);
  return CLibraryBase::RecallFromBufferPostProc(result, module, unit, record, flags);
}

void CEffectLibrary::AutomixRecallNotify(quint16, quint16 unit, quint16 number)
{
  if (CElement* e = ElementAt(kAutomixEffectLib)) {
    // Each unit has its own channel in the automix element, so a recall on one unit leaves the
    // number kept for the others alone.
    e->SetIndParam(unit, Param::kAutomixEffectLib::kAutomixEfLibLast, number, LibFlags::kAuxWrite);
    e->SetIndParamDirty(unit, Param::kAutomixEffectLib::kAutomixEfLibLast, 2);
  }
}
