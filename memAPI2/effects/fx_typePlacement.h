// Where an effect type may go, before the signal processor of the unit at the current sampling rate
// is looked at: the rule of the model's validity check (fx_chkRclValidity) and of the device
// simulator, which both refuse a type that can never run in the unit.
#pragma once
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include <QtGlobal>

enum class FxPlacement {
  Refused,  // no such type or unit, or the type cannot run in the unit
  AddOnMissing,  // an add-on type whose add-on is not installed
  Anywhere,  // runs in every unit at every rate
  WhereUnitRuns,  // runs where the unit has a signal processor at the current rate
};

constexpr FxPlacement fx_typePlacement(int unit, int type, bool addOnEnabled)
{
  if (type < 0 || type > FxType::kLast || unit < 0 || unit > EffectUnit::kLast)
    return FxPlacement::Refused;
  if (type >= FxType::kFirstConsoleOther && type <= FxType::kLastConsoleOther)
    return FxPlacement::Anywhere;
  if (type == FxType::kHQPitch || type == FxType::kFreeze)
    return unit > 1 ? FxPlacement::Refused : FxPlacement::WhereUnitRuns;
  if (type >= FxType::kFirstAddOn)
    return addOnEnabled ? FxPlacement::WhereUnitRuns : FxPlacement::AddOnMissing;
  const bool ordinary = type <= FxType::kTremolo || (type >= FxType::kDualPitch && type <= FxType::kMultiFilter) ||
                        type == FxType::kStReverb || type == FxType::kMBandDyna ||
                        (type >= FxType::kFirstZolan && type <= FxType::kLastZolan);
  return ordinary ? FxPlacement::WhereUnitRuns : FxPlacement::Refused;
}
