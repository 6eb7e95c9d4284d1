/*
 * Both type checks hand fx_chkRclValidity the requested type together with the types of units 0
 * and 1, and return its answer unchanged; one reads those two types from the kEffect element, the
 * other from the caller's array.
 */
#include "memAPI2/CElement.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/effects/fx_chkRclValidity.h"

namespace {

quint8 currentEffectType(CElement** elements, quint32 unit)
{
  CElement* effect = elements[MemElem::kEffect];
  // A missing kEffect element reads as type 0; otherwise only the low byte of the parameter is
  // kept.
  return effect ? quint8(effect->GetIndParam(unit, Param::kEffect::kEffectType) & 0xFF) : 0;
}

}  // namespace

qint32 mem_FxTypeValidity(quint8 unit, quint8 type, CElement** elements)
{
  return fx_chkRclValidity(unit, type, currentEffectType(elements, 0), currentEffectType(elements, 1), elements);
}

qint32 mem_FxTypeCombiValidity(quint8 unit, const quint8* types, CElement** elements)
{
  // A unit outside 0-3 is refused by the check itself; do not index past the unit types.
  const quint8 type = unit <= EffectUnit::kLast ? types[unit] : 0xFF;
  return fx_chkRclValidity(unit, type, types[0], types[1], elements);
}

quint8 mem_FxInPatchValidity(quint32, qint32)
{
  return 1;
}
