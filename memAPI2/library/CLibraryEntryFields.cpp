// Titles, protect and attribute, display colour, the numbering shown to users, the undo entry's
// title and colour, and one field of an entry.

#include "memAPI2/library/CLibraryBase.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemUtil.h"

// Titles.

qint16 CLibraryBase::SetTitleWithNum(quint16 displayed, const quint8* title)
{
  if (!ready)
    return kMemNotAvailable;
  // Entry 1 is the one shown as numberOrigin. With an origin of 0, displayed 4 is entry 5; with an
  // origin of 1, displayed 4 is entry 4.
  return SetTitle(quint16(displayed - numberOrigin + 1), title, kDirtyAllFlags);
}

// Without banks the current title follows a change to any entry. With banks it follows only the
// entry whose number is held as the last one.
bool CLibraryBase::CurrentTitleFollows(quint16 number)
{
  return numBanks == 0 || qint32(number) == StateValue(0, lastNumberParam);
}

qint16 CLibraryBase::SetTitle(quint16 number, const quint8* title, quint32 flags)
{
  const qint16 refused = CheckWritableEntry(number);
  if (refused != kMemNoError)
    return refused;
  // Protection is asked only of an entry that holds data, so an empty one is answered with
  // kMemNotAvailable and not kMemProtected.
  const bool held = HasValidData(number);
  if (held && GetProtect(number))
    return kMemProtected;
  if (!held || IsPreset(number))
    return kMemNotAvailable;
  const qint16 r = SetTitleToBuffer(EntryRecord(number), title);
  // Carries the entry's own number, whereas a store or recall sends this code with number 0 for
  // the undo entry.
  Dispatch(LibCode::kUndoSaved, number, 0, 0, flags);
  if (r == kMemNoError && stateElement && CurrentTitleFollows(number))
    SetCurrentTitle(0, 0, title, flags & ~quint32(LibFlags::kTitleOff));
  return r;
}

// The buffer needs kTitleLength + 1 bytes. An entry without valid data yields the placeholder
// title and still returns kMemNoError.
qint16 CLibraryBase::GetTitle(quint16 number, quint8* out)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (!HasValidData(number))
    mem_Copy(kNoDataTitle, out, kTitleLength);
  else
    mem_Copy(EntryRecord(number), out, kTitleLength);
  out[kTitleLength] = 0;
  return kMemNoError;
}

// The title is held as one parameter per character. Without a title element only the first byte of
// the buffer is written, giving an empty string.
void CLibraryBase::GetCurrentTitle(quint8* out)
{
  CElement* e = titleElement ? ElementAt(titleElement) : nullptr;
  if (!e) {
    out[0] = 0;
    return;
  }
  for (quint32 i = 0; i < kTitleLength; ++i)
    out[i] = quint8(e->GetIndParam(0, i));
  out[kTitleLength] = 0;
}

void CLibraryBase::GetCurrentTitle(quint16, quint16, quint8* out)
{
  GetCurrentTitle(out);
}

void CLibraryBase::SetCurrentTitle(quint16, quint16, const quint8* title, quint32 flags)
{
  CElement* e = titleElement ? ElementAt(titleElement) : nullptr;
  if (!e)
    return;
  quint8 text[kTitleLength];
  CopyTitle16(title, text);
  // Characters from 0x80 up are stored as negative values, and the quint8 cast in GetCurrentTitle
  // brings them back: 0xE9 goes in as -23 and comes out as 0xE9.
  for (quint32 i = 0; i < kTitleLength; ++i)
    e->SetIndParamAndDirty(0, i, qint8(text[i]), flags);
}

qint16 CLibraryBase::SetUndoTitle(const quint8* title, quint32)
{
  if (!ready)
    return kMemNotAvailable;
  // The undo entry is written straight through memBlock, with no checks for read-only, protect or
  // valid data and no callbacks.
  return SetTitleToBuffer(memBlock, title);
}

qint16 CLibraryBase::GetUndoIndexTitle(quint8* out)
{
  if (!ready)
    return kMemNotAvailable;
  return GetTitleFromBuffer(memBlock, out);
}

// Protect and attribute.

quint8 CLibraryBase::GetProtect(quint16 number)
{
  if (!ready)
    return 0;
  // In the scene layout the number alone decides from 101 up: 150 is unprotected and 201
  // protected, without reading a record. Numbers 0 to 100 go on to their attribute. In other
  // libraries a number out of range counts as protected.
  if (sceneLayout) {
    if (number >= 201)
      return 1;
    if (number >= 101)
      return 0;  // the scene memory's shadow copies
  } else if (number >= numLibrary) {
    return 1;
  }
  if (!HasValidData(number))
    return 0;
  quint8 attribute = 0;
  if (GetLibAttribute(number, &attribute) != kMemNoError)
    return 0;
  // Bit 0 of the attribute is the protect flag; the other bits are not reported here.
  return attribute & 1;
}

qint16 CLibraryBase::SetProtect(quint16 number, quint8 on, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (!HasValidData(number))
    return kMemNotAvailable;
  quint8 attribute = 0;
  GetLibAttribute(number, &attribute);
  // Changes bit 0 alone and keeps the rest of the attribute: 0x06 becomes 0x07 when switched on
  // and goes back to 0x06 when switched off.
  attribute = on ? quint8(attribute | 1) : quint8(attribute & ~1);
  const qint16 r = SetLibAttribute(number, attribute);
  // The new protect state travels in the module field of the callback params.
  Dispatch(LibCode::kProtect, number, on, 0, flags);
  return r;
}

qint16 CLibraryBase::SetLibAttribute(quint16 number, quint8 attribute)
{
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (IsReadOnly(number))
    return kMemReadOnly;
  if (!HasValidData(number) || IsPreset(number))
    return kMemNotAvailable;
  return SetLibAttributeCore(number, attribute, EntryRecord(number));
}

// Display colour.

quint8 CLibraryBase::GetTovraLcdBack(quint16 number)
{
  if (!ready || sceneLayout || number >= numLibrary || !HasValidData(number))
    return kNoDataColour;
  return GetTovraLcdBackFromBuffer(EntryRecord(number));
}

qint16 CLibraryBase::SetTovraLcdBack(quint16 number, quint8 colour, quint32 flags)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (!HasValidData(number) || IsPreset(number))
    return kMemNotAvailable;
  const qint16 r = SetTovraLcdBackToBuffer(EntryRecord(number), dataSize, colour);
  // The callback gets the colour in its module field, and only after the record has accepted it.
  if (r == kMemNoError)
    Dispatch(LibCode::kColour, number, colour, 0, flags);
  return r;
}

qint16 CLibraryBase::SetUndoIndexTovraLcdBack(quint8 colour, quint8 keepValid)
{
  if (!ready)
    return kMemNotAvailable;
  memBlock[kColourByte] = colour;
  // Summed after the colour byte is written, so that the sum covers the new colour.
  const quint16 sum = CalcCheckSumCore(memBlock, 0, dataSize);
  // With keepValid at 0 the stored sum is deliberately one too high, so an undo entry that held no
  // valid data does not become valid through a colour change. A sum of 0x1234 is then stored as
  // 0x1235.
  return SetCheckSumCore(keepValid ? sum : quint16(sum + 1), memBlock, dataSize);
}

quint8 CLibraryBase::GetUndoIndexTovraLcdBack()
{
  if (!ready || sceneLayout)
    return kNoDataColour;
  return memBlock[kColourByte];
}

// Numbering shown to users: three characters, a full stop and a 0.

qint16 CLibraryBase::GetNumberString(quint16 number, quint8* out)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  if (number == 0) {
    out[0] = ' ';
    out[1] = ' ';
    out[2] = 'U';
  } else {
    // The shown number is kept in eight bits, so the digits cover 0 to 255. With an origin of 1,
    // entry 7 gives two spaces and "7."; with an origin of 0, entry 1 gives two spaces and "0.".
    const quint8 v = quint8(number + numberOrigin - 1);
    const quint8 hundreds = v / 100, tens = (v / 10) % 10, units = v % 10;
    out[0] = hundreds ? quint8('0' + hundreds) : quint8(' ');
    // A zero in the tens is printed only behind a hundreds digit: 105 keeps its 0, while 5 gets a
    // space there.
    out[1] = (tens || hundreds) ? quint8('0' + tens) : quint8(' ');
    out[2] = quint8('0' + units);
  }
  out[3] = '.';
  out[4] = 0;
  return kMemNoError;
}

// One field of an entry.

qint16 CLibraryBase::ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value)
{
  return ExtractIndParam(number, element, param, 0, value);
}

qint16 CLibraryBase::ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value)
{
  if (!ready)
    return kMemNotAvailable;
  if (number >= numLibrary)
    return kMemOutOfRange;
  // The ready and range checks are already done, so outside the scene layout the checksum alone
  // settles whether the record can be read.
  const bool valid = sceneLayout ? HasValidData(number) : CheckCheckSum(number, dataSize);
  if (!valid)
    return kMemInvalidCheckSum;
  return ExtractIndParamCore(element, param, channel, value, EntryRecord(number));
}
