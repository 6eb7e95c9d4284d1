// Where an effect type may go, before the signal processor of the unit at the current sampling rate
// is looked at: the rule of the model's validity check (fx_chkRclValidity) and of the device
// simulator, which both refuse a type that can never run in the unit.
#pragma once
#include <QtGlobal>

enum class FxPlacement {
  Refused,  // no such type or unit, or the type cannot run in the unit
  AddOnMissing,  // an add-on type whose add-on is not installed
  Anywhere,  // runs in every unit at every rate
  WhereUnitRuns,  // runs where the unit has a signal processor at the current rate
};

constexpr FxPlacement fx_typePlacement(int unit, int type, bool addOnEnabled)
{
  if (type < 0 || type > 85 || unit < 0 || unit > 3)
    return FxPlacement::Refused;
  if (type >= 55 && type <= 79)
    return FxPlacement::Anywhere;
  if (type == 18 || type == 41)
    return unit > 1 ? FxPlacement::Refused : FxPlacement::WhereUnitRuns;
  if (type >= 80)
    return addOnEnabled ? FxPlacement::WhereUnitRuns : FxPlacement::AddOnMissing;
  const bool ordinary =
      type <= 17 || (type >= 19 && type <= 40) || type == 42 || type == 49 || (type >= 52 && type <= 54);
  return ordinary ? FxPlacement::WhereUnitRuns : FxPlacement::Refused;
}
