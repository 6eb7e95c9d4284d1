/*
 * Brings the stored effect units back into a consistent state after start-up, a library recall or
 * a scene recall, and answers questions about effect types. The repairs set each unit's utility
 * flag for the current rate, clip freeze sample positions and rebuild the helper words of the tape
 * deck. fx_comnInit runs first repairs and registers the callback that repeats some of them for a
 * recalled unit. The functions work on the element array passed in, and the repairs do nothing
 * when the effect element is absent. Their writes run with the edit flag masked, so a repair does
 * not look like a user's edit.
 */
#include "KernelLayer/EffectDisp/fx_library.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_prmfunc.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/EffectDisp/fx_tempo.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_chkRclValidity.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"

#include <algorithm>
#include <cstdio>

namespace {

CElement* at(CElement** elements, quint32 number)
{
  return elements ? elements[number] : nullptr;
}

// Writes of these helpers leave the current scene's edit flag alone.
class EditFlagMask {
public:
  explicit EditFlagMask(CElement* any) : m_any(any)
  {
    if (m_any)
      m_any->SetEditFlagMask(1);
  }
  // The mask is set to 0 rather than to its earlier state, so guards must not be nested: an inner
  // one would end the outer one's protection. That is why the callbacks take no guard themselves
  // and leave it to the helpers.
  ~EditFlagMask()
  {
    if (m_any)
      m_any->SetEditFlagMask(0);
  }
  // A copy would clear the mask when it is destroyed, while the first guard is still in use.
  EditFlagMask(const EditFlagMask&) = delete;
  EditFlagMask& operator=(const EditFlagMask&) = delete;

private:
  // Not owned; the element must outlive the guard. Null makes the guard do nothing.
  CElement* m_any;
};

qint32 readTwo(CElement* effect, quint32 unit, quint32 high)
{
  // A sample position is split over two neighbouring parameters of 14 bits each, high part first.
  // The words 7 and 16312 give 7 * 16384 + 16312 = 131000.
  return (effect->GetIndParam(unit, high) & 0x3FFF) * 16384 + (effect->GetIndParam(unit, high + 1) & 0x3FFF);
}

void writeTwo(CElement* effect, quint32 unit, quint32 high, qint32 value)
{
  effect->SetIndParamAndDirty(unit, high, (value >> 14) & 0x3FFF, kDirtyAllWOsmFlags);
  effect->SetIndParamAndDirty(unit, high + 1, value & 0x3FFF, kDirtyAllWOsmFlags);
}

bool addOn(quint8 type, CElement** elements)
{
  // The add-on element is indexed by effect type, not by unit. If the element is absent, the
  // add-on counts as not enabled.
  CElement* e = at(elements, FxElem::kAddOnEnable);
  return e && e->GetIndParam(type, Param::kEffectAddOnEnable::kAddOnEnable) != 0;
}

// Copies at most length characters and then a terminating zero, so out must have room for length +
// 1 bytes.
void writeText(signed char* out, const char* text, int length)
{
  int i = 0;
  for (; i < length && text[i]; ++i)
    out[i] = static_cast<signed char>(text[i]);
  out[i] = 0;
}

}  // namespace

void fx_setAllocAndUtility(CElement** elements)
{
  CElement* effect = at(elements, FxElem::kEffect);
  if (!effect)
    return;
  // The assignment table holds four entries per rate group, one for each unit: unit 2 reads entry
  // 2 at the base rates and entry 6 at the high rates.
  const int row = fx_isHighRate(elements) ? 4 : 0;
  EditFlagMask mask(effect);
  // The editor keeps all four units: each one's utility follows its DSP entry for the rate.
  for (int unit = 0; unit <= kFxLastUnit; ++unit)
    effect->SetIndParamAndDirty(quint32(unit), Param::kEffect::kEffectUtility,
                                fx_DspAsgnPelm[row + unit] == kFxDspUnassigned ? 0 : 1, kDirtyAllWOsmFlags);
}

void fx_InitReelvnRelatePrm(CElement** elements, int unit)
{
  CElement* effect = at(elements, FxElem::kEffect);
  if (!effect || unit < 0 || unit > kFxLastUnit)
    return;
  const quint32 u = quint32(unit);
  if (effect->GetIndParam(u, Param::kEffect::kEffectType) != FxType::kReelvane)
    return;
  EditFlagMask mask(effect);
  const qint32 a = effect->GetIndParam(u, Param::kEffect::kEffectParam2);
  const qint32 b = effect->GetIndParam(u, Param::kEffect::kEffectParam6);
  // These are words 12 (the sum) and 11 (the last first value) that keepTapeMakeUpGain starts
  // from. With a = 100 and b = 50 the sum is 150; if a then goes to 120 while the link is on, b
  // becomes 30. Stale words would make the next edit compute b from older settings.
  effect->SetIndParamAndDirty(u, Param::kEffect::kEffectParam13, (a + b) & 0xFFFF, kDirtyAllWOsmFlags);
  effect->SetIndParamAndDirty(u, Param::kEffect::kEffectParam12, a, kDirtyAllWOsmFlags);
}

void fx_frzClipSample(CElement** elements, int unit)
{
  CElement* effect = at(elements, FxElem::kEffect);
  if (!effect || unit < 0 || unit > kFxLastUnit)
    return;
  const quint32 u = quint32(unit);
  const qint32 type = effect->GetIndParam(u, Param::kEffect::kEffectType);
  if (type != FxType::kFreeze && type != FxType::kFreezeA)
    return;
  EditFlagMask mask(effect);
  // Positions stored at a high rate can be too long for the base rates: 200000 becomes 131000
  // there but stays as it is at a high rate.
  const qint32 limit = fx_isHighRate(elements) ? kFxFreezeHigh : kFxFreezeLow;
  // Start, end and, for kFreeze, loop follow each other as pairs, hence first + 2 for the end and
  // 25 for the loop.
  const quint32 first = type == FxType::kFreezeA ? 19 : 21;
  const qint32 start = std::min(readTwo(effect, u, first), limit);
  const qint32 end = std::min(readTwo(effect, u, first + 2), limit);
  writeTwo(effect, u, first, start);
  writeTwo(effect, u, first + 2, end);
  if (type == FxType::kFreeze) {
    qint32 loop = std::min(readTwo(effect, u, 25), limit);
    // The same rule as keepLoop in the writing half, which also holds when start lies after end:
    // with start 5000 and end 2000, a loop of 6000 becomes 5000 and one of 1000 becomes 2000. It
    // has to use the clipped start and end.
    if (start < end)
      loop = std::clamp(loop, start, end);
    else if (loop > start)
      loop = start;
    else if (loop < end)
      loop = end;
    writeTwo(effect, u, 25, loop);
  }
}

// Repairs only the recalled unit, given by params.channel, except for the utility flags, which are
// set for all units. Kinds other than 1 are ignored.
void fx_LibRecallCallBack(quint32 kind, CallbackParams params)
{
  if (kind != 1 || !params.elements)
    return;
  const int unit = params.channel;
  if (unit > kFxLastUnit)
    return;
  fx_InitTempoPrmBase(params.elements, unit);
  fx_setAllocAndUtility(params.elements);
  fx_frzClipSample(params.elements, unit);
}

void fx_ScnRecallCallBack(quint32 kind, CallbackParams params)
{
  if (kind != 1 || !params.elements)
    return;
  for (int unit = 0; unit <= kFxLastUnit; ++unit)
    fx_InitTempoPrmBase(params.elements, unit);
  // This call covers all units by itself, so it stands outside the loops.
  fx_setAllocAndUtility(params.elements);
  for (int unit = 0; unit <= kFxLastUnit; ++unit)
    fx_frzClipSample(params.elements, unit);
  for (int unit = 0; unit <= kFxLastUnit; ++unit)
    fx_InitReelvnRelatePrm(params.elements, unit);
}

void fx_comnInit(CElement** elements, CLibraryBase** libraries)
{
  fx_setAllocAndUtility(elements);
  fx_InitTempoPrmBase(elements, 0);
  for (int unit = 0; unit <= kFxLastUnit; ++unit)
    fx_InitReelvnRelatePrm(elements, unit);
  // Registered after the repairs above; without a library array or an effect library, only those
  // repairs are done.
  if (libraries && libraries[kLibEffect])
    libraries[kLibEffect]->SetLibraryCallbackProc(kFxRecallCallbackBit, &fx_LibRecallCallBack);
}

// Answers 0 when the unit can use the type, 1 for a unit or type that is out of range or in no
// group, 2 when the type does not run on this unit, and 3 when its add-on is not enabled.
int fx_chkUsableFxType(quint8 unit, quint8 type, CElement** elements)
{
  if (type >= kFxNumTypes || unit > kFxLastUnit)
    return 1;
  // These types are accepted on every unit, and before the add-on test, so their answer does not
  // depend on the add-on element.
  if (type <= FxType::kTremolo || (type >= FxType::kDualPitch && type <= FxType::kMultiFilter) ||
      type == FxType::kStReverb || type == FxType::kMBandDyna ||
      (type >= FxType::kFirstZolan && type <= FxType::kLastZolan))
    return 0;
  // These two run only on units 0 and 1; on unit 2 the answer is 2.
  if (type == FxType::kHQPitch || type == FxType::kFreeze)
    return unit <= 1 ? 0 : 2;
  if (type >= FxType::kFirstAddOn)
    return addOn(type, elements) ? 0 : 3;
  return 1;
}

// Here the unit is only checked for its range and the type decides. A disabled add-on gives 1, not
// the 3 of fx_chkUsableFxType.
int fx_chkHugeFxType(quint8 unit, quint8 type, CElement** elements)
{
  if (type >= kFxNumTypes || unit > kFxLastUnit)
    return 1;
  if (type <= FxType::kStReverb || type == FxType::kMBandDyna ||
      (type >= FxType::kFirstZolan && type <= FxType::kLastZolan))
    return 0;
  if (type >= FxType::kFirstAddOn)
    return addOn(type, elements) ? 0 : 1;
  return 1;
}

quint32 fx_getTypeName(int type, signed char* name)
{
  if (type < 0 || type >= kFxNumTypes || !name)
    return FxStatus::kNoType;
  // The caller's buffer needs 17 bytes: up to 16 characters and the closing zero.
  writeText(name, fx_type[type].name, 16);
  return FxStatus::kOk;
}

quint32 fx_getTypeName2(CElement** elements, int unit, signed char* name)
{
  CElement* effect = at(elements, FxElem::kEffect);
  if (!effect || unit < 0 || unit > kFxLastUnit || !name)
    return FxStatus::kNoType;
  const qint32 type = effect->GetIndParam(quint32(unit), Param::kEffect::kEffectType);
  if (type < 0 || type >= kFxNumTypes)
    return FxStatus::kNoType;
  // A utility of 0 means the unit has no DSP assigned at the current rate, as set by
  // fx_setAllocAndUtility, so a notice replaces the type's name.
  if (effect->GetIndParam(quint32(unit), Param::kEffect::kEffectUtility) != 0)
    writeText(name, fx_type[type].name, 16);
  else
    writeText(name, "Not Work !! ", 16);
  return FxStatus::kOk;
}

quint32 fx_getIOType(int type, signed char* text)
{
  if (type < 0 || type >= kFxNumTypes || !text)
    return FxStatus::kNoType;
  char buffer[32];
  // Only the low four bits are the channel count; fx_setFxChName reads the high ones as a flag.
  // "2IN/2OUT" fills the eight characters exactly, and longer text is cut.
  std::snprintf(buffer, sizeof buffer, "%dIN/%dOUT", fx_type[type].inCount & 15, fx_type[type].outCount & 15);
  writeText(text, buffer, 8);
  return FxStatus::kOk;
}

quint32 fx_getConf(int, int, int, int, signed char*)
{
  return FxStatus::kOk;
}

quint32 fx_setFxChName(quint8, quint8 count, quint8* names, quint8* numbers)
{
  if (!names || !numbers)
    return FxStatus::kNoPosition;
  const int n = count & 15;
  const int h = count >> 4;
  for (int i = 0; i < 2; ++i) {
    names[i] = quint8(i);
    // 255 marks a channel the type does not have. Otherwise a nonzero high half of count numbers
    // the channels from 0 and a zero one from 8: count 2 gives 8 and 9, count 1 gives 8 and 255,
    // and count 18 gives 0 and 1.
    numbers[i] = i >= n ? 255 : h != 0 ? quint8(i) : quint8(i + 8);
  }
  return FxStatus::kOk;
}

quint32 fx_getFxChInfo(CElement** elements, quint8 unit, FX_CHN* info)
{
  CElement* effect = at(elements, FxElem::kEffect);
  if (!effect || unit > kFxLastUnit || !info)
    return FxStatus::kNoType;
  const qint32 type = effect->GetIndParam(unit, Param::kEffect::kEffectType);
  if (type < 0 || type >= kFxNumTypes)
    return FxStatus::kNoType;
  if (effect->GetIndParam(unit, Param::kEffect::kEffectUtility) != 0) {
    const int in = fx_type[type].inCount;
    const int out = fx_type[type].outCount;
    if (in == 4 || in == 6 || in == 7)
      return FxStatus::kNoType;
    fx_setFxChName(unit, quint8(in), info->inName, info->inNumber);
    // The input half is already filled when the output count is refused, so info is complete only
    // when the answer is kOk.
    if (out == 4 || out == 6 || out == 7)
      return FxStatus::kNoType;
    fx_setFxChName(unit, quint8(out), info->outName, info->outNumber);
    return FxStatus::kOk;
  }
  // A unit without a working DSP still answers kOk, with all its channel numbers at 255.
  for (int i = 0; i < 2; ++i) {
    info->inName[i] = info->outName[i] = quint8(i);
    info->inNumber[i] = info->outNumber[i] = 255;
  }
  return FxStatus::kOk;
}
