/*
 * Answers what an effect display position shows by reading the effect element and the parameter
 * tables. GetParam sends a position to the main or sub page; GetMainParam maps it to a word
 * offset, copies the unit's words with SetPrmBuf and fills the requested fields through the
 * GetDispPrm methods. Results are status bits: a set kOk bit means success, and further bits can
 * tell the caller to draw a picture in place of text. Initialize must supply the element array
 * before reads give anything but 0.
 */
#include "KernelLayer/EffectDisp/CEffectDisp.h"

#include "KernelLayer/EffectDisp/FxTypeChecks.h"
#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_prmfunc.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_typeStart.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// A missing record counts too, because the second word of a pair has none and still shows the
// limited value.
bool isFreezeLimited(int type, quint16 entry)
{
  return (type == FxType::kFreeze || type == FxType::kFreezeA) &&
         (entry == kFxNoRecord || (entry >= 139 && entry <= 142));
}

}  // namespace

CEffectDisp::~CEffectDisp() = default;

// Keeps the caller's array itself, not a copy, so it must outlive the engine.
void CEffectDisp::Initialize(CElement** elements)
{
  m_elements = elements;
}

// A missing element reads as 0, which callers cannot tell from a stored 0. The element number is
// not range-checked.
qint32 CEffectDisp::read(quint32 element, quint32 param, quint32 channel) const
{
  CElement* el = m_elements ? m_elements[element] : nullptr;
  return el ? el->GetIndParam(channel, param) : 0;
}

quint8 CEffectDisp::unitType(int unit) const
{
  if (unit < 0 || unit > kFxLastUnit || !m_elements || !m_elements[Elem::kEffect])
    return 255;
  return quint8(read(Elem::kEffect, Param::kEffect::kEffectType, quint32(unit)));
}

// The second word of a pair has no record of its own and borrows the one of the word before;
// offset 0 has none to borrow.
const FX_PRMCTL* CEffectDisp::recordOf(int type, int offset)
{
  quint16 e = FxTables::entry(type, offset);
  if (e == kFxNoRecord)
    e = offset > 0 ? FxTables::entry(type, offset - 1) : kFxNoRecord;
  return e < kFxNumPrmCtl ? &fx_prmCtl[e] : nullptr;
}

quint32 CEffectDisp::GetParam(int unit, int position, FX_PRMINFO* info, unsigned long mask)
{
  if (!info)
    return FxStatus::kNoPosition;
  // Position 63 is the last of the main page, 64 the first of the sub pages.
  const quint32 status =
      position > 63 ? GetSubParam(unit, position, info, int(mask)) : GetMainParam(unit, position, info, int(mask));
  if (mask & FxMask::kStatus)
    info->status = status;
  return status;
}

// Fills just the fields named in the mask. When a step fails, its status is returned at once and
// the fields filled before it stay changed.
quint32 CEffectDisp::GetMainParam(int unit, int position, FX_PRMINFO* info, int mask)
{
  const quint8 type = unitType(unit);
  if (type >= kFxNumTypes)
    return FxStatus::kNoType;
  if (mask & FxMask::kFxType)
    info->fxType = type;
  const quint8 offset =
      position >= 0 && position < kFxNumWords ? fx_DispToAdrOfs(type, quint8(position)) : kFxNoPosition;
  // A caller asking for validity gets valid 0 and success for an unused position; without that bit
  // the same position is an error.
  if (offset >= fx_type[type].prmCount) {
    if (offset == kFxNoPosition && (mask & FxMask::kValid)) {
      info->valid = 0;
      return FxStatus::kOk;
    }
    return FxStatus::kNoPosition;
  }
  FX_PRM prm{};
  SetPrmBuf(unit, &prm);
  quint32 status = FxStatus::kOk;
  // Success bits accumulate, so a picture flag from the text step survives to the end; a failure
  // replaces everything gathered so far.
  auto step = [&status](quint32 result) {
    if (!(result & FxStatus::kOk)) {
      status = result;
      return false;
    }
    status |= result;
    return true;
  };
  long number = 0;
  if (mask & FxMask::kValue) {
    if (!step(GetDispPrmValue(offset, &prm, &number)))
      return status;
    info->value = qint32(number);
  }
  if (mask & FxMask::kMax) {
    if (!step(GetDispPrmMax(type, offset, &number)))
      return status;
    info->max = qint32(number);
  }
  if (mask & FxMask::kMin) {
    const FX_PRMCTL* record = recordOf(type, offset);
    info->min = record ? record->min : 0;
  }
  if (mask & FxMask::kName) {
    std::memset(info->name, 0, sizeof info->name);
    if (!step(GetDispPrmName(type, offset, info->name)))
      return status;
  }
  if (mask & FxMask::kText) {
    std::memset(info->text, 0, sizeof info->text);
    if (!step(GetDispPrmData(offset, &prm, info->text)))
      return status;
  }
  if (mask & FxMask::kElement)
    info->element = Elem::kEffect;
  if (mask & FxMask::kChannel)
    info->channel = quint32(unit);
  if (mask & FxMask::kParam)
    info->param = offset + Param::kEffect::kEffectParam1;
  if (mask & FxMask::kValid)
    info->valid = 1;
  if (mask & FxMask::kKind)
    info->kind = 0;
  // This comes last because it overwrites the words of the working copy, from which value and text
  // were read. Type, BPM and the other settings remain the unit's own.
  if (mask & FxMask::kDefValue) {
    if (type < kFxNumDefaultRecords) {
      const auto& record = EffParamDefaultData[type];
      // The words start at byte 20 of the record, high byte first: bytes 20 and 21 holding 01 and
      // 2C give word 0 the value 300.
      for (int w = 0; w < kFxNumWords; ++w)
        prm.values[w] = quint16((record[20 + 2 * w] << 8) | record[21 + 2 * w]);
      if (!step(GetDispPrmValue(offset, &prm, &number)))
        return status;
      info->defValue = qint32(number);
    } else {
      // The add-on types have no factory record: their starting words stand for it.
      if (!FxTypeStart::words(type, prm.values))
        return FxStatus::kNoType;
      if (!step(GetDispPrmValue(offset, &prm, &number)))
        return status;
      info->defValue = qint32(number);
    }
  }
  return status;
}

// The unit is not checked here; GetMainParam has already done so through unitType. Missing
// elements leave zeros.
quint32 CEffectDisp::SetPrmBuf(int unit, FX_PRM* prm)
{
  if (!prm)
    return FxStatus::kNoPosition;
  const quint32 ch = quint32(unit);
  for (int w = 0; w < kFxNumWords; ++w)
    prm->values[w] = quint16(read(Elem::kEffect, Param::kEffect::kEffectParam1 + quint32(w), ch));
  prm->fxType = quint8(read(Elem::kEffect, Param::kEffect::kEffectType, ch));
  prm->bypass = quint8(read(Elem::kEffect, Param::kEffect::kEffectBypass, ch));
  prm->bpm = quint16(read(Elem::kEffect, Param::kEffect::kEffectBPM, ch));
  prm->mix = quint8(read(Elem::kEffect, Param::kEffect::kEffectMix, ch));
  prm->utility = quint8(read(Elem::kEffect, Param::kEffect::kEffectUtility, ch));
  return FxStatus::kOk;
}

// Reads either one word or a pair, as the table entry of the offset decides, and writes value on
// success alone.
quint32 CEffectDisp::GetDispPrmValue(int offset, FX_PRM* prm, long* value)
{
  if (!prm || !value)
    return FxStatus::kNoPosition;
  const int type = prm->fxType;
  if (const quint32 status = fxTypeOffsetStatus(type, offset); status != FxStatus::kOk)
    return status;
  const quint16 e = FxTables::entry(type, offset);
  qint32 v;
  if (e == kFxNoRecord || e == kFxSampleRecord) {
    // The low word of a pair: never a word before the first.
    if (offset == 0)
      return FxStatus::kNoPosition;
    v = FxTables::twoWords(prm, offset - 1);
  } else if (fx_prmCtl[e].max < kFxTwoWordMax) {
    v = fxWordValue(fx_prmCtl[e], prm->values[offset]);
  } else {
    // A maximum of kFxTwoWordMax or more marks the first word of a pair, so a following word must
    // exist.
    if (offset + 1 >= kFxNumWords)
      return FxStatus::kNoPosition;
    v = FxTables::twoWords(prm, offset);
  }
  // The stored value may exceed what the lower sample rate allows; the cap keeps it within the
  // maximum that GetDispPrmMax reports.
  if (isFreezeLimited(type, e) && !fx_isHighRate(m_elements) && v > kFxFreezeLow)
    v = kFxFreezeLow;
  *value = v;
  return FxStatus::kOk;
}

quint32 CEffectDisp::GetDispPrmMax(int type, int offset, long* max)
{
  if (!max)
    return FxStatus::kNoPosition;
  if (const quint32 status = fxTypeOffsetStatus(type, offset); status != FxStatus::kOk)
    return status;
  quint16 e = FxTables::entry(type, offset);
  // A second word reports the maximum of its pair, found at the offset before it.
  if (e == kFxNoRecord || e == kFxSampleRecord)
    e = offset > 0 ? FxTables::entry(type, offset - 1) : kFxNoRecord;
  if (e >= kFxNumPrmCtl)
    return FxStatus::kNoPosition;
  if (isFreezeLimited(type, e))
    *max = fx_isHighRate(m_elements) ? kFxFreezeHigh : kFxFreezeLow;
  else
    *max = fx_prmCtl[e].max;
  return FxStatus::kOk;
}

quint32 CEffectDisp::GetDispPrmName(int type, int offset, signed char* name)
{
  if (!name)
    return FxStatus::kNoPosition;
  if (const quint32 status = fxTypeOffsetStatus(type, offset); status != FxStatus::kOk)
    return status;
  const FX_PRMCTL* record = recordOf(type, offset);
  if (!record)
    return FxStatus::kNoPosition;
  // The name needs room for nine bytes: eight characters and the terminator.
  for (int i = 0; i < 8; ++i)
    name[i] = static_cast<signed char>(record->name[i]);
  name[8] = 0;
  return FxStatus::kOk;
}

// Lays the text out in nine bytes: the number in 0 to 5, the unit in 6 and 7, the terminator in 8.
// The record's format picks how the number is made.
quint32 CEffectDisp::GetDispPrmData(int offset, FX_PRM* prm, signed char* text)
{
  if (!text)
    return FxStatus::kNoPosition;
  long stored = 0;
  const quint32 read = GetDispPrmValue(offset, prm, &stored);
  if (!(read & FxStatus::kOk))
    return read;
  const FX_PRMCTL* record = recordOf(prm->fxType, offset);
  if (!record)
    return FxStatus::kNoPosition;
  // Stored words can lie outside the record's range, so they are clamped before formatting. The
  // record's offset then shifts them for display: a stored 20 with an offset of -18 shows as 2.
  const qint32 value = std::clamp(qint32(stored), record->min, record->max);
  const int d = value + record->offset;
  const int decimals = fxFormatDecimals(record->format);
  const int width = fxFormatWidth(record->format);
  quint32 status = FxStatus::kOk;
  auto unit = [&] {
    text[6] = static_cast<signed char>(record->unit[0]);
    text[7] = static_cast<signed char>(record->unit[1]);
  };
  auto printNumber = [&](int n, bool sign) {
    char buffer[16];
    // The magnitude is right-aligned and the sign goes in column 0 after the decimal point is
    // placed: -25 without decimals has the minus first and 25 in the last two columns.
    std::snprintf(buffer, sizeof buffer, "%6d", n < 0 ? -n : n);
    for (int i = 0; i < 6 && buffer[i]; ++i)
      text[i] = static_cast<signed char>(buffer[i]);
    fx_setDecimal(width, decimals, text);
    if (n < 0)
      text[0] = '-';
    else if (sign && n > 0)
      text[0] = '+';
  };
  switch (fxFormatKind(record->format)) {
  case 0: {
    int n = d;
    if (fxFormatTable(record->format)) {
      int size = 0;
      const quint16* table = fxNumberTable(record->code, &size);
      // The shifted value is an index into the number table here; one outside the table gives an
      // error, not a text.
      const int index = record->offset + value;
      if (!table || index < 0 || index >= size)
        return FxStatus::kNoPosition;
      n = table[index];
    }
    printNumber(n, false);
    unit();
    break;
  }
  case 1:
    printNumber(d, true);
    unit();
    break;
  case 2:
    status = fxPrmFunc(d, text, record, m_elements);
    // The unit is added only when the conversion succeeded.
    if (status & FxStatus::kOk)
      unit();
    break;
  case 3:
    status = fxPrmFunc(d, text, record, m_elements);
    break;
  // Picture kinds write no characters; the status tells the caller which picture to draw, here by
  // the record's maximum.
  case 4:
    status = FxStatus::kOk;
    if (record->max == 12)
      status += FxStatus::kModNotePicture;
    else if (record->max == 13 || record->max == 14)
      status += FxStatus::kNotePicture;
    break;
  case 5:
    status = FxStatus::kOk + FxStatus::kRatioPicture;
    break;
  case 6:
    // This conversion also receives the working copy, so it can draw on the unit's other words and
    // settings.
    status = fxPrmFunc2(d, text, record, prm, m_elements);
    if (status & FxStatus::kOk)
      unit();
    break;
  default:
    return FxStatus::kNoPosition;
  }
  text[8] = 0;
  return status;
}

// The caller owns the new engine; a pointer already held in out is overwritten, not deleted.
void fx_displibInit(CEffectDisp** out, CElement** elements)
{
  if (!out)
    return;
  *out = new CEffectDisp();
  (*out)->Initialize(elements);
  // Without the array or this element the engine is still made, and just the clearing is skipped.
  CElement* backup = elements ? elements[Elem::kBackupEffect] : nullptr;
  if (!backup)
    return;
  using namespace Param::kBackupEffect;
  for (quint32 param : {kEffectPlayFlag, kEffectRecFlag, kEffectRecTimer})
    backup->SetIndParamAndDirty(0, param, 0, kDirtyAllFlags);
}
