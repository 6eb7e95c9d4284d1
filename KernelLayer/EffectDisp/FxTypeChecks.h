// The checks of an effect type that the engine's operations share: membership of a set of types,
// and whether a type and a display offset of it exist.
#pragma once

#include "KernelLayer/EffectDisp/fx_tables.h"

#include <initializer_list>

// Whether type is one of types.
inline bool fxOneOf(int type, std::initializer_list<int> types)
{
  for (int t : types)
    if (t == type)
      return true;
  return false;
}

// kNoType for a type that does not exist, kNoPosition for an offset outside the type's parameters,
// kOk otherwise.
inline quint32 fxTypeOffsetStatus(int type, int offset)
{
  if (type < 0 || type >= kFxNumTypes)
    return FxStatus::kNoType;
  if (offset < 0 || offset >= fx_type[type].prmCount)
    return FxStatus::kNoPosition;
  return FxStatus::kOk;
}
