// Effect records between this device's effect-type numbering and the mixing console's: the
// branded reverbs are renumbered, types without a counterpart are refused, and the output level
// is set on the way in and cleared on the way out.

#include "memAPI2/library/CEffectLibrary.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/library/EffectLibraryTables.h"

namespace {
// Translates an effect record in place, forward from the console to this device and backward the
// other way. ConvertMixerDataCore() reads the record's type, brings it into this device's
// numbering and gives up on types that cannot be converted. It then walks the rows of the layout
// for the record's version, sends each value through ConvertEffectParamValue() and writes back
// those that changed. That helper expects this device's numbering in both directions.
constexpr quint8 kLastCommonType = FxType::kCompand51;
constexpr quint8 kConsoleOtherType = FxType::kFirstConsoleOther;
constexpr quint8 kBrandedFirst = FxType::kFirstZolan, kBrandedLast = FxType::kLastZolan;
constexpr quint8 kConsoleBrandedOffset = 6;  // 52-54 here are 58-60 on the console
constexpr qint32 kOutLevelIn = 100;

// Expects this device's numbering, so a console type has to go through ConvertEffectTypeValue()
// first.
bool convertible(quint8 type)
{
  return type <= FxType::kStReverb || type == FxType::kMBandDyna || (type >= kBrandedFirst && type <= kBrandedLast);
}
}  // namespace

quint8 ConvertEffectTypeValue(quint8 type, CCollectionBase::ConvertDirection direction)
{
  // Types up to here mean the same on both sides. Above them, forward turns 59 into 53 and
  // backward turns 53 into 59, while a type outside the branded range of its source becomes
  // kConsoleOtherType.
  if (type <= kLastCommonType)
    return type;
  switch (direction) {
  case CCollectionBase::kConvertForward:
    if (type >= kBrandedFirst + kConsoleBrandedOffset && type <= kBrandedLast + kConsoleBrandedOffset)
      return quint8(type - kConsoleBrandedOffset);
    return kConsoleOtherType;
  case CCollectionBase::kConvertBackward:
    if (type >= kBrandedFirst && type <= kBrandedLast)
      return quint8(type + kConsoleBrandedOffset);
    return kConsoleOtherType;
  default:
    return type;
  }
}

qint16 ConvertEffectParamValue(quint8 type, quint16 element, quint16 param, CCollectionBase::ConvertDirection direction,
                               qint32 value, qint32* out)
{
  *out = value;
  // The output already holds the unchanged value at this point, so it is set even when the type is
  // refused.
  if (!convertible(type))
    return kEffNotAvailable;
  if (element != EffLibElem::kEffect || param < Param::kEffect::kEffectParam1 || param == Param::kEffect::kEffectMix ||
      param > Param::kEffect::kEffectType)
    return kMemNoError;
  if (direction != CCollectionBase::kConvertForward && direction != CCollectionBase::kConvertBackward) {
    mem_Assert(0);
    return kMemNoError;
  }
  if (param == Param::kEffect::kEffectType) {
    // Computed from the type argument, not from the value: going forward the stored value is still
    // the console's 58 while type is already 52, so 52 is written. Going backward, 52 gives 58.
    // Other types keep their stored value.
    if (type >= kBrandedFirst && type <= kBrandedLast)
      *out = direction == CCollectionBase::kConvertForward ? type : type + kConsoleBrandedOffset;
    return kMemNoError;
  }
  // The range test must come first because it guards the table index. Type 0 has its output level
  // at parameter 30, so that parameter becomes 100 going forward and 0 going backward; a table
  // entry of 0 matches no parameter.
  if (type < kNumOutLvlTypes && OutLvlParamTable[type] != 0 && OutLvlParamTable[type] == param)
    *out = direction == CCollectionBase::kConvertForward ? kOutLevelIn : 0;
  return kMemNoError;
}

qint16 CEffectLibrary::ConvertMixerDataCore(quint8* record, quint32 size, ConvertDirection direction)
{
  qint32 stored = 0;
  const qint16 found = ExtractIndParamCore(EffLibElem::kEffect, Param::kEffect::kEffectType, 0, &stored, record);
  if (found != kMemNoError)
    return found;
  quint8 type = quint8(stored);
  // Only a forward record carries console numbers; a backward one already has this device's, and
  // its type is renumbered during the walk below.
  if (direction == kConvertForward)
    type = ConvertEffectTypeValue(type, kConvertForward);
  if (!convertible(type))
    return kEffNotAvailable;  // refused before anything of the record changes
  const ElementTable* table = TableOfVersion(RecordVersion(record));
  if (!table)
    return kMemWrongVersion;
  for (quint32 i = 0; i < table->numEntries; ++i) {
    const ElementTableEntry& row = table->entries[i];
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      for (quint32 k = 0; k < row.channels; ++k) {
        qint32 value = 0;
        qint16 r = ExtractIndParamCore(row.element, quint16(p), quint16(k), &value, record);
        if (r != kMemNoError)
          return r;
        qint32 converted = value;
        r = ConvertEffectParamValue(type, row.element, quint16(p), direction, value, &converted);
        if (r != kMemNoError)
          return r;
        // The local type stays fixed during the walk, so overwriting the stored type does not
        // affect how later parameters are converted.
        if (converted != value)
          InsertIndParamToBuf(row.element, quint16(p), quint16(k), converted, record);
      }
    }
  }
  SetProtectToBuffer(record, size, 0);
  SetTovraLcdBackToBuffer(record, size, 0);
  return kMemNoError;
}
