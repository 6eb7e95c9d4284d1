// The sub-page positions 64 to 91 of the effect display engine.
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

#include <cstdio>
#include <cstring>

// Describes a sub position of the effect display in an FX_PRMINFO, writing only the fields that
// mask asks for. GetSubParam reads the unit's type, refuses an unknown one and hands over to the
// getter of the position. A getter first decides whether the position belongs to the type and
// answers through notForType if not. Positions backed by a parameter word are filled by
// fillAddress, fillName and fillText, partly by way of onOffMember; buttons and meters have no
// word and go through buttonMember. Getters that need other limits or defaults overwrite them
// after fillAddress, so that order matters.
quint32 CEffectDisp::GetSubParam(int unit, int position, FX_PRMINFO* info, int mask)
{
  const quint8 type = unitType(unit);
  if (type >= kFxNumTypes)
    return FxStatus::kNoType;
  switch (position) {
  case 64:
    return GetMixBalData(unit, type, position, info, mask);
  case 65:
    return GetBypassData(unit, type, position, info, mask);
  case 66:
    return GetBPMData(unit, type, position, info, mask);
  case 67:
    return GetMIDIClkData(unit, type, position, info, mask);
  case 68:
    return GetTapData(unit, type, position, info, mask);
  case 69:
  // The getter takes an index from 0: 69 is PLAY, 70 is REC and 71 is PROGRESS.
  case 70:
  case 71:
    return GetFreezeData(unit, type, position - 69, info, mask);
  case 72:
    return GetRevCtrlData(unit, type, position, info, mask);
  case 73:
  case 74:
  case 75:
  case 76:
  case 77:
  case 78:
    return GetRevPanData(unit, type, position, info, mask);
  case 79:
    return GetPanTrgData(unit, type, position, info, mask);
  case 80:
    return GetPanResetData(unit, type, position, info, mask);
  case 81:
  case 82:
  case 83:
    return GetDynSoloData(unit, type, position - 81, info, mask);
  case 84:
    return GetGRMetData(unit, type, position, info, mask);
  case 85:
    return GetGRSelData(unit, type, position, info, mask);
  case 86:
    return GetSwtEQFlatData(unit, type, position, info, mask);
  // Both positions are passed on unchanged, since the getter needs them only to choose the name.
  case 87:
  case 88:
    return GetSwtEQAlgoTypeData(unit, type, position, info, mask);
  case 89:
    return GetSwtEQCurveData(unit, type, position, info, mask);
  case 90:
    return GetStGRMetData(unit, type, position, info, mask);
  case 91:
    return GetDualGRMetData(unit, type, position, info, mask);
  default:
    return FxStatus::kNoPosition;
  }
}

// The answer depends on the mask. A caller that asked for kValid gets kOk and must look at valid,
// which is 0; one that did not gets kNoType as its only sign.
quint32 CEffectDisp::notForType(FX_PRMINFO* info, int mask) const
{
  if (mask & FxMask::kValid) {
    info->valid = 0;
    return FxStatus::kOk;
  }
  return FxStatus::kNoType;
}

// Copies at most 8 characters. A name of full length, such as "MIX BAL.", uses all of them, and
// the loop adds no terminator of its own, so readers should go by the length.
void CEffectDisp::fillName(FX_PRMINFO* info, int mask, const char* name) const
{
  if (!(mask & FxMask::kName))
    return;
  // Clearing first keeps the tail of an earlier, longer name from showing behind a shorter one.
  std::memset(info->name, 0, sizeof info->name);
  for (int i = 0; i < 8 && name[i]; ++i)
    info->name[i] = static_cast<signed char>(name[i]);
}

// Has the same limit of 8 characters as fillName; leading spaces count towards it.
void CEffectDisp::fillText(FX_PRMINFO* info, int mask, const char* text) const
{
  if (!(mask & FxMask::kText))
    return;
  std::memset(info->text, 0, sizeof info->text);
  for (int i = 0; i < 8 && text[i]; ++i)
    info->text[i] = static_cast<signed char>(text[i]);
}

// Fills in the fields that follow from a word's element, parameter and channel. The minimum is 0
// here, and getters with another limit must set it after this call.
void CEffectDisp::fillAddress(const SubAddress& a, FX_PRMINFO* info, int mask, quint32 kind, bool withDefault) const
{
  // Without the element, value, maximum and default are reported as 0, yet the address is still
  // filled in and valid is still 1.
  CElement* el = elements() ? elements()[a.element] : nullptr;
  if (mask & FxMask::kValue)
    info->value = el ? el->GetIndParam(a.channel, a.param) : 0;
  // The maximum takes the parameter before the channel, the reverse of GetIndParam above.
  if (mask & FxMask::kMax)
    info->max = el ? el->GetIndParamMax(a.param, a.channel) : 0;
  if (mask & FxMask::kMin)
    info->min = 0;
  if (mask & FxMask::kElement)
    info->element = a.element;
  if (mask & FxMask::kChannel)
    info->channel = a.channel;
  if (mask & FxMask::kParam)
    info->param = a.param;
  if (mask & FxMask::kValid)
    info->valid = 1;
  if (mask & FxMask::kKind)
    info->kind = kind;
  // With withDefault false, defValue keeps what the caller had in it, even if the mask asks for
  // it.
  if (withDefault && (mask & FxMask::kDefValue))
    info->defValue = el ? el->GetIndParamDefault(a.param) : 0;
}

// Common path of the two-state positions BYPASS, MIDI CLK, JOY CTRL and TRIGGER. The caller works
// out belongs from the type and supplies the address of the word.
quint32 CEffectDisp::onOffMember(int unit, quint8 type, bool belongs, const SubAddress& address, const char* name,
                                 FX_PRMINFO* info, int mask)
{
  // The type is stored before the belongs test, so a caller learns it even when the position is
  // not valid for it.
  if (mask & FxMask::kFxType)
    info->fxType = type;
  if (!belongs)
    return notForType(info, mask);
  fillAddress(address, info, mask, 0, true);
  fillName(info, mask, name);
  // Only the value 1 shows as ON. The word is read whether or not the mask asks for the text.
  fillText(info, mask, read(address.element, address.param, address.channel) == 1 ? "ON" : "OFF");
  // The address already carries the channel to read, so the unit itself is not needed.
  Q_UNUSED(unit);
  return FxStatus::kOk;
}

// Common path of positions with no word behind them. Value, limits and address are left as the
// caller had them, and kind is what tells the buttons and meters apart.
quint32 CEffectDisp::buttonMember(quint8 type, bool belongs, const char* name, quint32 kind, FX_PRMINFO* info, int mask)
{
  if (mask & FxMask::kFxType)
    info->fxType = type;
  if (!belongs)
    return notForType(info, mask);
  // A null name leaves info->name untouched; GetSwtEQCurveData relies on this.
  if (name)
    fillName(info, mask, name);
  if (mask & FxMask::kValid)
    info->valid = 1;
  if (mask & FxMask::kKind)
    info->kind = kind;
  return FxStatus::kOk;
}

// There is no type test, because each known type has a mix balance.
quint32 CEffectDisp::GetMixBalData(int unit, quint8 type, int, FX_PRMINFO* info, int mask)
{
  if (mask & FxMask::kFxType)
    info->fxType = type;
  const SubAddress a{Elem::kEffect, Param::kEffect::kEffectMix, quint32(unit)};
  fillAddress(a, info, mask, 0, true);
  fillName(info, mask, "MIX BAL.");
  char text[16];
  // The number is padded to three places: 50 becomes " 50%" and 100 becomes "100%", which keeps
  // the width the same.
  std::snprintf(text, sizeof text, "%3d%%", int(read(a.element, a.param, a.channel)));
  fillText(info, mask, text);
  return FxStatus::kOk;
}

quint32 CEffectDisp::GetBypassData(int unit, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return onOffMember(unit, type, true, {Elem::kEffect, Param::kEffect::kEffectBypass, quint32(unit)}, "BYPASS", info,
                     mask);
}

// Applies to tempo types only, by the same test that MIDI CLK and TAPTEMPO use.
quint32 CEffectDisp::GetBPMData(int unit, quint8 type, int, FX_PRMINFO* info, int mask)
{
  if (mask & FxMask::kFxType)
    info->fxType = type;
  if (!fx_isTempoType(type))
    return notForType(info, mask);
  const SubAddress a{Elem::kEffect, Param::kEffect::kEffectBPM, quint32(unit)};
  fillAddress(a, info, mask, 0, true);
  // Replaces the 0 that fillAddress has just written, so it has to stay below that call.
  if (mask & FxMask::kMin)
    info->min = 25;
  fillName(info, mask, "BPM");
  char text[16];
  std::snprintf(text, sizeof text, "%3d", int(read(a.element, a.param, a.channel)));
  fillText(info, mask, text);
  return FxStatus::kOk;
}

quint32 CEffectDisp::GetMIDIClkData(int unit, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return onOffMember(unit, type, fx_isTempoType(type),
                     {Elem::kBackupEffect, Param::kBackupEffect::kEffectMidiClkFlag, quint32(unit)}, "MIDI CLK", info,
                     mask);
}

quint32 CEffectDisp::GetTapData(int, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return buttonMember(type, fx_isTempoType(type), "TAPTEMPO", 1, info, mask);
}

// Serves three neighbouring words by index. PLAY and REC have kinds of their own, 2 and 3, while
// PROGRESS is a plain value of kind 0.
quint32 CEffectDisp::GetFreezeData(int unit, quint8 type, int index, FX_PRMINFO* info, int mask)
{
  static constexpr const char* kNames[3] = {"PLAY", "REC", "PROGRESS"};
  static constexpr quint32 kKinds[3] = {2, 3, 0};
  if (mask & FxMask::kFxType)
    info->fxType = type;
  // Guards the two tables above, which have three entries each.
  if (index < 0 || index > 2)
    return FxStatus::kNoPosition;
  if (!fxOneOf(type, {41, 77, 78}))
    return notForType(info, mask);
  // The words follow each other in the backup element: index 0 is parameter 2, index 1 is 3 and
  // index 2 is 4.
  const SubAddress a{Elem::kBackupEffect, quint32(index + 2), quint32(unit)};
  fillAddress(a, info, mask, kKinds[index], false);
  // The end of PROGRESS depends on the sample rate, 262143 at a high rate and 131071 otherwise, so
  // the element's own maximum is overwritten.
  if (index == 2 && (mask & FxMask::kMax))
    info->max = fx_isHighRate(elements()) ? 0x3FFFF : 0x1FFFF;
  fillName(info, mask, kNames[index]);
  if (index < 2)
    fillText(info, mask, read(a.element, a.param, a.channel) == 1 ? "ON" : "OFF");
  else
    fillText(info, mask, "");
  return FxStatus::kOk;
}

// The channel is 0 instead of the unit: one switch is shared by all units.
quint32 CEffectDisp::GetRevCtrlData(int unit, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return onOffMember(unit, type, type == FxType::kReverb51,
                     {Elem::kBackupKeySelect, Param::kBackupKeySelect::kKeySelectEffLink, 0}, "JOY CTRL", info, mask);
}

// Shows six main positions a second time, in pairs named POS, ER and REV. Position 75 gives index
// 2, hence main position 12, the name ER and kind 5.
quint32 CEffectDisp::GetRevPanData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask)
{
  static constexpr int kMainPositions[6] = {9, 10, 12, 13, 16, 17};
  static constexpr const char* kNames[6] = {"POS", "POS", "ER", "ER", "REV", "REV"};
  static constexpr quint32 kKinds[6] = {4, 4, 5, 5, 6, 6};
  if (mask & FxMask::kFxType)
    info->fxType = type;
  const int index = position - 73;
  if (index < 0 || index > 5)
    return FxStatus::kNoPosition;
  if (type != FxType::kReverb51)
    return notForType(info, mask);
  // The main position has to be turned into a word offset of the type; one outside the type's
  // words is refused before it is used as an address.
  const quint8 offset = fx_DispToAdrOfs(type, quint8(kMainPositions[index]));
  if (offset >= fx_type[type].prmCount)
    return FxStatus::kNoPosition;
  const SubAddress a{Elem::kEffect, quint32(offset + Param::kEffect::kEffectParam1), quint32(unit)};
  fillAddress(a, info, mask, kKinds[index], false);
  fillName(info, mask, kNames[index]);
  if (mask & FxMask::kText) {
    std::memset(info->text, 0, sizeof info->text);
    FX_PRM prm{};
    // The buffer is loaded for the unit first, because GetDispPrmData makes the text from it.
    SetPrmBuf(unit, &prm);
    const quint32 status = GetDispPrmData(offset, &prm, info->text);
    // A failure here returns after the other fields have been filled, so info may be partly
    // written.
    if (!(status & FxStatus::kOk))
      return status;
  }
  return FxStatus::kOk;
}

quint32 CEffectDisp::GetPanTrgData(int unit, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return onOffMember(unit, type, type == FxType::kAutoPan51,
                     {Elem::kBackupEffect, Param::kBackupEffect::kEffectPanTrig, quint32(unit)}, "TRIGGER", info, mask);
}

quint32 CEffectDisp::GetPanResetData(int, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return buttonMember(type, type == FxType::kAutoPan51, "RESET", 7, info, mask);
}

// Serves the three solo switches of types 49 to 51. Limits and defaults do not come from the
// element here.
quint32 CEffectDisp::GetDynSoloData(int unit, quint8 type, int index, FX_PRMINFO* info, int mask)
{
  static constexpr const char* kNames[3] = {"SOLO LOW", "SOLO MID", "SOLO HI"};
  if (mask & FxMask::kFxType)
    info->fxType = type;
  if (index < 0 || index > 2)
    return FxStatus::kNoPosition;
  if (!fxOneOf(type, {49, 50, 51}))
    return notForType(info, mask);
  // Index 0 to 2 stands for parameters 45 to 47.
  const SubAddress a{Elem::kEffect, quint32(45 + index), quint32(unit)};
  fillAddress(a, info, mask, 0, false);
  if (mask & FxMask::kMax)
    info->max = 1;
  // The default is taken from the type's record, where words start at byte 20 with the high byte
  // first. SOLO LOW is word 29, so bytes 78 and 79; SOLO HI is word 31, bytes 82 and 83. The mask
  // keeps the low 14 bits.
  if (mask & FxMask::kDefValue) {
    const auto& record = EffParamDefaultData[type];
    const int word = 29 + index;
    info->defValue = ((record[20 + 2 * word] << 8) | record[21 + 2 * word]) & 0x3FFF;
  }
  fillName(info, mask, kNames[index]);
  fillText(info, mask, read(a.element, a.param, a.channel) == 1 ? "  ON" : "  OFF");
  return FxStatus::kOk;
}

quint32 CEffectDisp::GetGRMetData(int, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return buttonMember(type, fxOneOf(type, {49, 50, 51}), "GR METER", 8, info, mask);
}

// Three positions share the name GR METER and differ by type and kind: 84 has kind 8, 90 has 9 and
// 91 has 10. No type has more than one of them.
quint32 CEffectDisp::GetStGRMetData(int, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return buttonMember(type, fxOneOf(type, {81, 83}), "GR METER", 9, info, mask);
}

quint32 CEffectDisp::GetDualGRMetData(int, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return buttonMember(type, fxOneOf(type, {80, 82}), "GR METER", 10, info, mask);
}

// Type 49 has the solo switches but not this selection, so the list is shorter than in
// GetDynSoloData.
quint32 CEffectDisp::GetGRSelData(int unit, quint8 type, int, FX_PRMINFO* info, int mask)
{
  static constexpr const char* kTexts[4] = {"L + R", "LS+RS", "  C  ", " LFE "};
  if (mask & FxMask::kFxType)
    info->fxType = type;
  if (!fxOneOf(type, {50, 51}))
    return notForType(info, mask);
  const SubAddress a{Elem::kBackupEffect, Param::kBackupEffect::kEffectGRSelect, quint32(unit)};
  fillAddress(a, info, mask, 0, true);
  fillName(info, mask, "GR SEL");
  if (mask & FxMask::kText) {
    const qint32 value = read(a.element, a.param, a.channel);
    // The value indexes kTexts and must be 0 to 3. It is only checked when the text is asked for,
    // and the fields before it are already written by then.
    if (value < 0 || value > 3)
      return FxStatus::kNoPosition;
    fillText(info, mask, kTexts[value]);
  }
  return FxStatus::kOk;
}

quint32 CEffectDisp::GetSwtEQFlatData(int, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return buttonMember(type, type == FxType::kEqualizer448, "FLAT", 11, info, mask);
}

// CLEAN and DRIVE are two views of one word: both return the same address and value, and only the
// name differs.
quint32 CEffectDisp::GetSwtEQAlgoTypeData(int unit, quint8 type, int position, FX_PRMINFO* info, int mask)
{
  if (mask & FxMask::kFxType)
    info->fxType = type;
  if (type != FxType::kEqualizer448)
    return notForType(info, mask);
  // Comes after the type test, so another type is answered by notForType whatever the position.
  if (position != 87 && position != 88)
    return FxStatus::kNoPosition;
  const SubAddress a{Elem::kEffect, Param::kEffect::kEffectParam27, quint32(unit)};
  // No factory record exists for this type: the element's default stands for it.
  fillAddress(a, info, mask, 0, true);
  // Limits the word to a switch of 0 and 1 in place of the element's maximum.
  if (mask & FxMask::kMax)
    info->max = 1;
  fillName(info, mask, position == 87 ? "CLEAN" : "DRIVE");
  return FxStatus::kOk;
}

// Passes no name, so a caller that asks for one finds its own buffer unchanged.
quint32 CEffectDisp::GetSwtEQCurveData(int, quint8 type, int, FX_PRMINFO* info, int mask)
{
  return buttonMember(type, type == FxType::kEqualizer448, nullptr, 12, info, mask);
}
