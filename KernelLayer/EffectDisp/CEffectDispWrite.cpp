// The writing half of the effect display engine: values of display positions become words of the
// effect element with every rule that ties effect parameters together.
#include "KernelLayer/EffectDisp/CEffectDisp.h"

#include "KernelLayer/EffectDisp/FxTypeChecks.h"
#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_prmfunc.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <algorithm>

namespace {

constexpr int kOffsetRule = 120;  // the limiter threshold's distance to the compressor's

// The loop point kept between start and end, in either order.
qint32 keepLoop(qint32 start, qint32 end, qint32 loop)
{
  if (start < end)
    return std::clamp(loop, start, end);
  if (loop > start)
    return start;
  return loop < end ? end : loop;
}

bool isFrequencyOffset(int o)
{
  return o == 1 || o == 5 || o == 9 || o == 13 || o == 17 || o == 21;
}

bool isFreezeType(int type)
{
  return type == FxType::kFreeze || type == FxType::kFreezeA;
}

// The freeze types' sample positions (records 139 start, 140 end, 141 loop): the loop point stays
// between start and end; value becomes what was stored of it.
void keepFreezeLoop(int type, quint16 e, bool highRate, FX_PRM* prm, int& value)
{
  const int startWord = type == FxType::kFreeze ? 5 : 3;
  qint32 start = FxTables::twoWords(prm, startWord);
  qint32 end = FxTables::twoWords(prm, startWord + 2);
  qint32 loop = type == FxType::kFreeze ? FxTables::twoWords(prm, 9) : 0;
  if (!highRate) {
    start = std::min(start, kFxFreezeLow);
    end = std::min(end, kFxFreezeLow);
    loop = std::min(loop, kFxFreezeLow);
  }
  if (e == 139 || e == 140 || e == 141) {
    (e == 139 ? start : e == 140 ? end : loop) = value;
    loop = keepLoop(start, end, loop);
    FxTables::storeTwoWords(prm, startWord, start);
    FxTables::storeTwoWords(prm, startWord + 2, end);
    if (type == FxType::kFreeze)
      FxTables::storeTwoWords(prm, 9, loop);
    value = e == 139 ? start : e == 140 ? end : loop;
  }
}

// The crossovers of the multiband dynamics (records 185 low, 186 high): low never above high. False
// when the type's set lacks one of them.
bool keepCrossoversOrdered(int type, quint16 e, int value, FX_PRM* prm)
{
  // The words of the two crossovers of the type's set (type 49: 20 and 21).
  int lowWord = -1, highWord = -1;
  for (int w = 0; w < fx_type[type].prmCount; ++w) {
    if (FxTables::entry(type, w) == 185 && lowWord < 0)
      lowWord = w;
    if (FxTables::entry(type, w) == 186 && highWord < 0)
      highWord = w;
  }
  if (lowWord < 0 || highWord < 0)
    return false;
  int low = prm->values[lowWord] & 0x3FFF;
  int high = prm->values[highWord] & 0x3FFF;
  if (e == 185) {
    low = value;
    if (high <= low)
      high = value;
  } else {
    high = value;
    if (high <= low)
      low = value;
  }
  prm->values[lowWord] = quint16(low);
  prm->values[highWord] = quint16(high);
  return true;
}

// The thresholds of the multiband dynamics type 49 (records 169 and 170) keep their distance.
void keepThresholdsApart(quint16 e, int value, FX_PRM* prm)
{
  if (e == 169 && value >= (prm->values[14] & 0x3FFF) + kOffsetRule)
    prm->values[14] = quint16((value - kOffsetRule) & 0x3FFF);
  else if (e == 170 && value + kOffsetRule <= (prm->values[8] & 0x3FFF))
    prm->values[8] = quint16((value + kOffsetRule) & 0x3FFF);
}

// The linked channels of the dual-mono branded compressor (never the output levels 5, 11): word o
// just written is copied to its twin, the link itself (word 12) copies the first channel whole.
void linkDualMonoChannels(int o, FX_PRM* prm)
{
  if (o == 12) {
    for (int w = 0; w <= 4; ++w)
      prm->values[w + 6] = prm->values[w];
  } else if (o >= 0 && o <= 4) {
    prm->values[o + 6] = prm->values[o];
  } else if (o >= 6 && o <= 10) {
    prm->values[o - 6] = prm->values[o];
  }
}

// The tape deck's make-up gain, after a write of its words 1, 5 or 10.
void keepTapeMakeUpGain(FX_PRM* prm)
{
  const int a = prm->values[1];
  int b = prm->values[5];
  int c = prm->values[10];
  const int last = prm->values[11];
  int sum = prm->values[12];
  if (c == 1) {
    int t = qint16(quint16(sum - a));
    t = std::clamp(t, 0, 1140);
    if (!(b == t && a == last)) {
      if (a == last)
        c = 0;
      else
        b = t;
    }
  } else {
    sum = a + b;
  }
  prm->values[12] = quint16(sum);
  prm->values[11] = quint16(a);
  prm->values[5] = quint16(b);
  prm->values[10] = quint16(c);
}

// The branded equaliser's frequency limits, after a write of display position offset (word o).
void limitEqualizerFrequencies(int offset, int o, bool highRate, FX_PRM* prm)
{
  if ((offset == 20 || offset == 21) && (prm->values[20] == 2 || prm->values[20] == 3))
    prm->values[21] = std::max<quint16>(prm->values[21], 72);
  if (offset < 22 && isFrequencyOffset(o))
    prm->values[o] = std::min<quint16>(prm->values[o], highRate ? 136 : 124);
}

}  // namespace

qint16 CEffectDisp::writeAndDirty(quint32 element, quint32 param, quint32 channel, qint32 value, quint32 mask) const
{
  CElement* el = m_elements ? m_elements[element] : nullptr;
  return el ? el->SetIndParamAndDirty(channel, param, value, mask) : qint16(-1);
}

qint16 CEffectDisp::writeChecked(quint32 element, quint32 param, quint32 channel, qint32 value, quint32 mask) const
{
  CElement* el = m_elements ? m_elements[element] : nullptr;
  return el ? el->SetIndParam(channel, param, value, mask) : qint16(-1);
}

bool CEffectDisp::locked() const
{
  // The device reports 3 while locked; the model keeps the lock status as one bit.
  const qint32 status = read(FxElem::kOperationLock, Param::kOperationLock::kOpeLockStatus, 0);
  return status == kFxLocked || status == 1;
}

bool CEffectDisp::comparing() const
{
  return read(FxElem::kSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0) != 0;
}

quint32 CEffectDisp::SetParam(int unit, int position, int value, unsigned long dirty)
{
  return position > 63 ? SetSubParam(unit, position, value, dirty) : SetMainParam(unit, position, value, dirty);
}

quint32 CEffectDisp::SetMainParam(int unit, int position, int value, unsigned long dirty)
{
  const quint8 type = unitType(unit);
  if (type >= kFxNumTypes)
    return FxStatus::kNoType;
  const quint8 offset =
      position >= 0 && position < kFxNumWords ? fx_DispToAdrOfs(type, quint8(position)) : kFxNoPosition;
  if (offset >= fx_type[type].prmCount)
    return FxStatus::kNoPosition;
  if (!ParmChgValidity(FxElem::kEffect, quint16(offset + Param::kEffect::kEffectParam1), unit, value, dirty))
    return FxStatus::kNoPosition;
  FX_PRM prm{};
  SetPrmBuf(unit, &prm);
  const quint32 status = UpdateDispPrmData(unit, offset, value, &prm);
  if (status & FxStatus::kOk)
    return UpdateMemory(unit, &prm, dirty);
  return status;
}

quint32 CEffectDisp::SetSubParam(int unit, int position, int value, unsigned long dirty)
{
  const quint8 type = unitType(unit);
  if (type >= kFxNumTypes)
    return FxStatus::kNoType;
  FX_PRMINFO info{};
  const quint32 status = GetSubParam(unit, position, &info, FxMask::kValid);
  if (!(status & FxStatus::kOk))
    return status;
  if (info.valid != 1)
    return FxStatus::kNoPosition;
  const quint32 u = quint32(unit);
  quint32 element = FxElem::kEffect, param = 0, channel = u;
  switch (position) {
  case 64:
    if (!ParmChgValidity(FxElem::kEffect, quint16(Param::kEffect::kEffectMix), unit, value, dirty))
      return FxStatus::kNoPosition;
    param = Param::kEffect::kEffectMix;
    break;
  case 65:
    param = Param::kEffect::kEffectBypass;
    break;
  case 66:
    return SetBPMData(unit, position, value, dirty);
  case 67:
    element = FxElem::kBackupEffect;
    param = Param::kBackupEffect::kEffectMidiClkFlag;
    break;
  case 72:
    element = FxElem::kKeySelect;
    param = Param::kBackupKeySelect::kKeySelectEffLink;
    channel = 0;
    break;
  case 79:
    element = FxElem::kBackupEffect;
    param = Param::kBackupEffect::kEffectPanTrig;
    break;
  case 81:
  case 82:
  case 83:
    return SetDynSoloData(unit, position - 81, value, dirty);
  case 85:
    element = FxElem::kBackupEffect;
    param = Param::kBackupEffect::kEffectGRSelect;
    break;
  case 87:
  case 88:
    return SetSwtEQAlgoTypeData(unit, position, value, dirty);
  default:
    return FxStatus::kNoPosition;
  }
  return fxWriteFailed(writeAndDirty(element, param, channel, value, quint32(dirty))) ? FxStatus::kWriteFailed
                                                                                      : FxStatus::kOk;
}

quint32 CEffectDisp::SetBPMData(int unit, int, int value, unsigned long dirty)
{
  if (locked() || comparing())
    return FxStatus::kOk;
  FX_PRM prm{};
  SetPrmBuf(unit, &prm);
  quint32 status = UpdateTempoData(unit, value, &prm);
  if (!(status & FxStatus::kOk))
    return status;
  IfParamIsChanged_SetEditFlag(unit, &prm, dirty);
  status = UpdateMemory(unit, &prm, dirty);
  if ((status & FxStatus::kOk) &&
      fxWriteFailed(writeAndDirty(FxElem::kEffect, Param::kEffect::kEffectBPM, quint32(unit), prm.bpm, quint32(dirty))))
    status = FxStatus::kWriteFailed;
  return status;
}

quint32 CEffectDisp::SetDynSoloData(int unit, int index, int value, unsigned long dirty)
{
  if (index < 0 || index > 2)
    return FxStatus::kNoPosition;
  const quint32 param = Param::kEffect::kEffectParam30 + quint32(index);
  if (!ParmChgValidity(FxElem::kEffect, quint16(param), unit, value, dirty))
    return FxStatus::kNoPosition;
  value = std::min(value, 1);
  return fxWriteFailed(writeAndDirty(FxElem::kEffect, param, quint32(unit), value, quint32(dirty)))
             ? FxStatus::kWriteFailed
             : FxStatus::kOk;
}

quint32 CEffectDisp::SetSwtEQAlgoTypeData(int unit, int position, int value, unsigned long dirty)
{
  if (position != 87 && position != 88)
    return FxStatus::kNotControl;
  value = std::min(value, 1);
  return fxWriteFailed(
             writeAndDirty(FxElem::kEffect, Param::kEffect::kEffectParam27, quint32(unit), value, quint32(dirty)))
             ? FxStatus::kWriteFailed
             : FxStatus::kOk;
}

quint32 CEffectDisp::UpdateDispPrmData(int unit, int offset, int value, FX_PRM* prm)
{
  if (!prm)
    return FxStatus::kNoPosition;
  // 1. Type and offset.
  const int type = prm->fxType;
  if (const quint32 status = fxTypeOffsetStatus(type, offset); status != FxStatus::kOk)
    return status;
  // 2. The current value, the first word written and the number of words.
  const quint16 e = FxTables::entry(type, offset);
  const FX_PRMCTL* record = recordOf(type, offset);
  if (!record)
    return FxStatus::kNoPosition;
  int o = offset;
  bool two = false;
  qint32 cur;
  if (e == kFxNoRecord || e == kFxSampleRecord) {
    if (offset == 0)
      return FxStatus::kNoPosition;
    o = offset - 1;
    two = true;
    cur = FxTables::twoWords(prm, o);
  } else if (record->max < kFxTwoWordMax) {
    cur = fxWordValue(*record, prm->values[offset]);
  } else {
    if (offset + 1 >= kFxNumWords)
      return FxStatus::kNoPosition;
    two = true;
    cur = FxTables::twoWords(prm, offset);
  }
  // 3. The value inside its range.
  const bool highRate = fx_isHighRate(m_elements);
  const bool freezeType = isFreezeType(type);
  if (value < record->min)
    value = record->min;
  if (freezeType && (e == kFxNoRecord || (e >= 139 && e <= kFxSampleRecord))) {
    value = std::min(value, highRate ? kFxFreezeHigh : kFxFreezeLow);
  } else {
    value = std::min(value, record->max);
  }
  // 4. Nothing changes.
  if (value == cur)
    return FxStatus::kOk;
  // 5. Tempo-linked parameters.
  if (fx_type[type].tempoIndex < kFxNumTempoRows) {
    if (e == kFxSyncRecord)
      SyncStart(unit, prm);
    else
      value = CheckTempoPrm(unit, o, value, prm);
  }
  // 6. Freeze sample positions: the loop point stays between start and end.
  if (freezeType)
    keepFreezeLoop(type, e, highRate, prm, value);
  // 7. Crossovers of the multiband dynamics: low never above high.
  if ((type == FxType::kMBandDyna || type == FxType::kComp51 || type == FxType::kCompand51) && (e == 185 || e == 186))
    if (!keepCrossoversOrdered(type, e, value, prm))
      return FxStatus::kNoPosition;
  // 8. Thresholds of the multiband dynamics type 49.
  if (type == FxType::kMBandDyna)
    keepThresholdsApart(e, value, prm);
  // 9. Store.
  if (two)
    FxTables::storeTwoWords(prm, o, value);
  else
    prm->values[o] = quint16(value & 0x3FFF);
  // 10. The branded reverbs' time shows by the room size.
  if ((type == FxType::kZolanHall || type == FxType::kZolanRoom || type == FxType::kZolanPlate) && offset == 5) {
    if (CElement* effect = m_elements ? m_elements[FxElem::kEffect] : nullptr)
      effect->SetIndParamDirty(quint32(unit), Param::kEffect::kEffectParam1, 8);
  }
  // 11. Linked channels of the dual-mono branded compressor (never the output levels 5, 11).
  if (type == FxType::kDynra77 && prm->values[12] == 1)
    linkDualMonoChannels(o, prm);
  // 12. The tape deck's make-up gain.
  if (type == FxType::kReelvane && (o == 1 || o == 5 || o == 10))
    keepTapeMakeUpGain(prm);
  // 13. The branded equaliser's frequency limits.
  if (type == FxType::kEqualizer448)
    limitEqualizerFrequencies(offset, o, highRate, prm);
  return FxStatus::kOk;
}

quint32 CEffectDisp::UpdateMemory(int unit, FX_PRM* prm, unsigned long dirty)
{
  if (!prm)
    return FxStatus::kNoPosition;
  const int type = prm->fxType;
  if (type >= kFxNumTypes)
    return FxStatus::kNoType;
  CElement* effect = m_elements ? m_elements[FxElem::kEffect] : nullptr;
  if (!effect)
    return FxStatus::kWriteFailed;
  const quint32 u = quint32(unit);
  quint32 status = FxStatus::kOk;
  for (int i = 0; i < fx_type[type].prmCount; ++i) {
    const qint16 r = effect->SetIndParam(u, Param::kEffect::kEffectParam1 + quint32(i), prm->values[i], kDirtyAllFlags);
    if (r == 0) {
      const quint16 e = FxTables::entry(type, i);
      const int first = (e == kFxNoRecord || e == kFxSampleRecord) && i > 0 ? i - 1 : i;
      const quint16 fe = FxTables::entry(type, first);
      effect->SetIndParamDirty(u, Param::kEffect::kEffectParam1 + quint32(first), quint32(dirty));
      if (fe < kFxNumPrmCtl && fx_prmCtl[fe].max >= kFxTwoWordMax && first + 1 < kFxNumWords)
        effect->SetIndParamDirty(u, Param::kEffect::kEffectParam1 + quint32(first) + 1, quint32(dirty));
    } else if (fxWriteFailed(r)) {
      status = FxStatus::kWriteFailed;
    }
  }
  // Words beyond the count: the band solos of type 49, the make-up state of the tape deck.
  auto extra = [&](int w) {
    if (fxWriteFailed(
            effect->SetIndParamAndDirty(u, Param::kEffect::kEffectParam1 + quint32(w), prm->values[w], quint32(dirty))))
      status = FxStatus::kWriteFailed;
  };
  if (type == FxType::kMBandDyna)
    for (int w : {29, 30, 31})
      extra(w);
  if (type == FxType::kReelvane)
    for (int w : {11, 12})
      extra(w);
  return status;
}

void CEffectDisp::IfParamIsChanged_SetEditFlag(int unit, FX_PRM* prm, unsigned long dirty)
{
  if (!prm || prm->fxType >= kFxNumTypes)
    return;
  for (int offset = 0; offset < fx_type[prm->fxType].prmCount; ++offset) {
    long value = 0;
    if (GetDispPrmValue(offset, prm, &value) & FxStatus::kOk)
      ParmChgValidity(FxElem::kEffect, quint16(offset + Param::kEffect::kEffectParam1), unit, int(value), dirty);
  }
}
