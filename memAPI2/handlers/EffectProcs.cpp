#include "memAPI2/handlers/EffectProcs.h"

#include "memAPI2/CElement.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/effects/fx_typeStart.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/RejectProcs.h"

namespace {

// A unit that takes a tempo type keeps a tempo inside the tempo's range, as the device does on
// every type change (a recalled program's included: a program holds no tempo of its own).
void keepTypeTempo(void** elements, quint32 unit, int type, quint32 mask)
{
  CElement* first = static_cast<CElement*>(elements[0]);
  CElement* effect = static_cast<CElement*>(elements[Elem::kEffect]);
  const qint32 tempo = effect ? effect->GetIndParam(unit, Param::kEffect::kEffectBPM) : 0;
  const int kept = FxTypeStart::tempo(type, tempo);
  if (kept != tempo)
    first->SetRelatedParam(Elem::kEffect, unit, Param::kEffect::kEffectBPM, kept, mask);
}

// A unit that takes another effect type holds the new type's words from then on, as the device
// does, so that no word lies outside the new type's ranges (and a tempo type has a tempo).
void loadTypeWords(void** elements, quint32 unit, int type, quint32 mask)
{
  CElement* first = static_cast<CElement*>(elements[0]);
  quint16 words[kFxNumWords] = {};
  if (!FxTypeStart::words(type, words))
    return;
  for (int w = 0; w < kFxNumWords; ++w)
    first->SetRelatedParam(Elem::kEffect, unit, Param::kEffect::kEffectParam1 + quint32(w), words[w], mask);
  keepTypeTempo(elements, unit, type, mask);
}

// Whether the write gives the unit another type than it holds.
bool changesType(void** elements, quint32 unit, int type)
{
  CElement* effect = static_cast<CElement*>(elements[Elem::kEffect]);
  return effect && unit < EffectUnit::kCount && (effect->GetIndParam(unit, Param::kEffect::kEffectType) & 0xFF) != type;
}

// The same parameter on every other effect unit, as linked writes with the write's mask.
void mirrorToOtherUnits(void** elements, const ElementParams* params, quint32 mask)
{
  CElement* first = static_cast<CElement*>(elements[0]);
  for (quint32 unit = 0; unit < EffectUnit::kCount; ++unit) {
    if (unit != *params->channel)
      first->SetRelatedParam(*params->element, unit, *params->param, *params->value, mask);
  }
}

}  // namespace

quint8 EffectProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param != Param::kEffect::kEffectType)
    return 1;
  CElement* first = static_cast<CElement*>(elements[0]);
  const quint32 unit = *params->channel;
  const int type = int(*params->value & 0xFF);
  if (first->GetRecalling()) {
    // A recalled or loaded effect is taken with its own words; its tempo follows the type.
    if (changesType(elements, unit, type))
      keepTypeTempo(elements, unit, type, mask);
    return 1;
  }
  const qint32 validity = mem_FxTypeValidity(quint8(*params->channel & 0xFF), quint8(*params->value & 0xFF),
                                             reinterpret_cast<CElement**>(elements));
  if (validity == kEffNotAvailable || validity == kEffAddOnMissing)
    return 0;
  if (changesType(elements, unit, type))
    loadTypeWords(elements, unit, type, mask);
  return 1;
}

quint8 BackupEffectProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param != Param::kBackupEffect::kEffectMeterPos)
    return 1;
  mirrorToOtherUnits(elements, params, mask);
  return 1;
}

quint8 BackupMemoryEfLibraryProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param < Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus ||
      *params->param > Param::kBackupMemoryEfLibrary::kMemEfLibUndoNum)
    return 1;  // the current and last numbers and the edit flag stay per unit
  mirrorToOtherUnits(elements, params, mask);
  return 1;
}

quint8 GEQProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case Param::kGEQ::kGEQReserved:
    return 1;
  case Param::kGEQ::kGEQLinkOn:
  case Param::kGEQ::kGEQLinkType:
    return GEQLinkSetProc(elements, params, mask);
  default:
    return GEQLinkProc(elements, params, mask);
  }
}
