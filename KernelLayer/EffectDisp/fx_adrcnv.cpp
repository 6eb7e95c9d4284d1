/*
 * Translates between the display positions of an effect type and the element and parameter numbers
 * that hold their values, in both directions. Main-page positions go through per-type tables,
 * while positions from 64 up are decided by a switch whose answers depend on the type. The general
 * functions check their input, use the tables for the main parameters and hand the rest to their
 * sub-page partners. No state is kept between calls; results go into structures the caller owns,
 * and the return code says whether they mean anything. param_baseOffset stands apart and looks up
 * where a library base starts.
 */
#include "KernelLayer/EffectDisp/fx_adrcnv.h"

#include "KernelLayer/EffectDisp/FxTypeChecks.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/support/AssertSources.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {

constexpr int s_param_base_offset_tbl[] = {0, 0, 105, 128, 256, 412};
// The highest valid base, not the table's size: the table has six entries, so the check against
// this value is inclusive.
constexpr int s_kNumOfGroups = 5;

// Gives an address that stands for "none", so a caller that ignores the return code still gets a
// defined one. A null address is allowed and means only the code is wanted.
void setReserved(FX_MEMAPI_ADR* address)
{
  if (address)
    *address = {Elem::kEffect, Param::kEffect::kEffectReserved};
}

quint32 give(FX_MEMAPI_ADR* address, quint32 element, quint32 param)
{
  if (address)
    *address = {element, param};
  return 1;
}

}  // namespace

bool fx_isTempoType(int type)
{
  // A tempoIndex of 255 marks a type without tempo parameters.
  return type >= 0 && type < kFxNumTypes && fx_type[type].tempoIndex != 255;
}

quint8 fx_DispToAdrOfs(unsigned char type, unsigned char position)
{
  if (position >= kFxNumWords || type >= kFxNumTypes)
    return kFxNoPosition;
  return fxDispToAdrOfsTbl[type][position];
}

// Both results are set to kFxNoPosition before the range checks, so a bad type or offset leaves a
// defined "not shown" answer. A null out is handed straight back.
FX_ADR2POS* fx_AdrToDispPos(FX_ADR2POS* out, int type, int offset)
{
  if (!out)
    return out;
  out->pos = kFxNoPosition;
  out->pos2 = kFxNoPosition;
  if (offset < 0 || offset >= kFxNumWords || type < 0 || type >= kFxNumTypes)
    return out;
  const quint8 pos = fxAdrOfsToPosTbl[type][offset];
  out->pos = pos;
  // The freeze sample positions show the same words again as sample counts.
  if ((type == FxType::kFreeze && pos >= 5 && pos <= 7) || (type == FxType::kFreezeA && (pos == 4 || pos == 5)))
    out->pos2 = quint8(pos + 4);
  return out;
}

// An unknown type returns 2 and leaves the address as it was, unlike fx_cnvSubDispToAdr, which
// sets it to the reserved one. Positions between the main page and 64 belong to neither group and
// end at the final 0.
quint32 fx_cnvDispToAdrOfs(unsigned char type, unsigned char position, FX_MEMAPI_ADR* address)
{
  if (type >= kFxNumTypes)
    return 2;
  if (position < kFxNumWords) {
    const quint8 offset = fxDispToAdrOfsTbl[type][position];
    // The type's table may have no parameter at a valid position; that is answered like a position
    // that does not exist.
    if (offset != kFxNoPosition)
      return give(address, Elem::kEffect, offset + Param::kEffect::kEffectParam1);
    setReserved(address);
    return 0;
  }
  if (position >= 64 && position <= 91)
    return fx_cnvSubDispToAdr(type, position, address);
  setReserved(address);
  return 0;
}

quint32 fx_cnvSubDispToAdr(unsigned char type, unsigned char position, FX_MEMAPI_ADR* address)
{
  if (type >= kFxNumTypes) {
    setReserved(address);
    return 2;
  }
  const bool tempo = fx_isTempoType(type);
  quint32 result = 0;
  // The reserved address and result 0 are the starting point, so a case whose type test fails just
  // breaks and reports that nothing is there.
  FX_MEMAPI_ADR found{Elem::kEffect, Param::kEffect::kEffectReserved};
  switch (position) {
  case 64:
    found = {Elem::kEffect, Param::kEffect::kEffectMix};
    result = 1;
    break;
  case 65:
    found = {Elem::kEffect, Param::kEffect::kEffectBypass};
    result = 1;
    break;
  case 66:
    if (tempo) {
      found = {Elem::kEffect, Param::kEffect::kEffectBPM};
      result = 1;
    }
    break;
  case 67:
    if (tempo) {
      found = {Elem::kBackupEffect, Param::kBackupEffect::kEffectMidiClkFlag};
      result = 1;
    }
    break;
  case 68:
    // 256 marks a position that exists for this type but has no parameter of its own to address.
    if (tempo)
      result = 256;
    break;
  case 69:
  case 70:
  case 71:
    if (type == FxType::kFreeze)
      result = 256;
    break;
  case 72:
    if (type == FxType::kReverb51) {
      found = {Elem::kBackupKeySelect, Param::kBackupKeySelect::kKeySelectEffLink};
      result = 1;
    }
    break;
  case 73:
  case 74:
  case 75:
  case 76:
  case 77:
  case 78:
    if (type == FxType::kReverb51)
      result = 256;
    break;
  case 79:
    if (type == FxType::kAutoPan51) {
      found = {Elem::kBackupEffect, Param::kBackupEffect::kEffectPanTrig};
      result = 1;
    }
    break;
  case 80:
    if (type == FxType::kAutoPan51)
      result = 256;
    break;
  case 81:
  case 82:
  case 83:
    if (fxOneOf(type, {49, 50, 51})) {
      // The three positions map to consecutive parameters: 81 gives kEffectParam30, 82 the one
      // after it and 83 the one after that.
      found = {Elem::kEffect, quint32(Param::kEffect::kEffectParam30 + position - 81)};
      result = 1;
    }
    break;
  case 84:
    if (fxOneOf(type, {49, 50, 51}))
      result = 256;
    break;
  case 85:
    if (fxOneOf(type, {50, 51})) {
      found = {Elem::kBackupEffect, Param::kBackupEffect::kEffectGRSelect};
      result = 1;
    }
    break;
  case 86:
  case 89:
    if (type == FxType::kEqualizer448)
      result = 256;
    break;
  case 87:
  case 88:
    // Both positions share a single parameter, so the address alone cannot tell which of the two
    // was meant.
    if (type == FxType::kEqualizer448) {
      found = {Elem::kEffect, Param::kEffect::kEffectParam27};
      result = 1;
    }
    break;
  case 90:
    if (fxOneOf(type, {81, 83}))
      result = 256;
    break;
  case 91:
    if (fxOneOf(type, {80, 82}))
      result = 256;
    break;
  default:
    break;
  }
  // Only result 1 carries a real address; for 256 and 0 the caller gets the reserved one.
  if (result == 1)
    return give(address, found.element, found.param);
  setReserved(address);
  return result;
}

quint32 fx_cnvAdrToDispPos(unsigned char type, FX_MEMAPI_ADR* address, FX_ADR2POS* position)
{
  if (type >= kFxNumTypes)
    return 2;
  if (!address || !position)
    return 0;
  // The thirty-two type parameters go through the table; the mix, bypass, tempo and backup
  // elements are left to fx_cnvSubAdrToDisp.
  if (address->element == Elem::kEffect && address->param >= Param::kEffect::kEffectParam1 &&
      address->param <= Param::kEffect::kEffectParam32) {
    fx_AdrToDispPos(position, type, int((address->param & 0xFF) - Param::kEffect::kEffectParam1));
    return position->pos == kFxNoPosition && position->pos2 == kFxNoPosition ? 0 : 1;
  }
  return fx_cnvSubAdrToDisp(type, address, position);
}

// Positions 81 to 83, 87 and 88 are not produced here: their addresses lie among the type
// parameters, which fx_cnvAdrToDispPos sends to the table instead. An unknown type gives 0 here,
// where fx_cnvAdrToDispPos gives 2.
quint32 fx_cnvSubAdrToDisp(unsigned char type, FX_MEMAPI_ADR* address, FX_ADR2POS* position)
{
  if (!position)
    return 0;
  position->pos = kFxNoPosition;
  position->pos2 = kFxNoPosition;
  if (!address || type >= kFxNumTypes)
    return 0;
  const bool tempo = fx_isTempoType(type);
  const quint32 e = address->element;
  const quint32 p = address->param;
  quint8 pos = kFxNoPosition;
  if (e == Elem::kEffect && p == Param::kEffect::kEffectMix)
    pos = 64;
  else if (e == Elem::kEffect && p == Param::kEffect::kEffectBypass)
    pos = 65;
  else if (e == Elem::kEffect && p == Param::kEffect::kEffectBPM && tempo)
    pos = 66;
  else if (e == Elem::kBackupEffect && p == 0 && tempo)
    pos = 67;
  else if (e == Elem::kBackupEffect && p == 5 && type == FxType::kAutoPan51)
    pos = 79;
  else if (e == Elem::kBackupEffect && p == 6 && (type == FxType::kComp51 || type == FxType::kCompand51))
    pos = 85;
  else if (e == Elem::kBackupKeySelect && p == Param::kBackupKeySelect::kKeySelectEffLink && type == FxType::kReverb51)
    pos = 72;
  position->pos = pos;
  return pos == kFxNoPosition ? 0 : 1;
}

int param_baseOffset(int base)
{
  // The check comes before the table access and reports a bad base through systemAssert. As an
  // example, base 3 gives 128.
  if (!::NS_Utilities::systemAssert(base >= 0 && base <= s_kNumOfGroups, "baseAddr >= 0 && baseAddr <= s_kNumOfGroups",
                                    NS_AssertSources::kWrapMemAPI, 2106))
    return -1;
  return s_param_base_offset_tbl[base];
}
