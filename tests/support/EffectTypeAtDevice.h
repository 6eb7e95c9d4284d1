// An effect type loaded in a unit at the simulated device, as a change made at the device (which
// has every add-on installed), for the tests that open a unit's window online.
#pragma once

#include "support/HostWithSimulator.h"
#include "support/RunUntil.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "memAPI2/MemParamNumbers.h"

// Changes the unit's effect type at the device and waits until the editor's model holds it; false
// when it did not arrive within the bound.
inline bool loadEffectTypeAtDevice(HostWithSimulator& host, int type, int unit = 0)
{
  host.simulator().changeValue({1, quint16(FxElem::kEffect), quint8(Param::kEffect::kEffectType), quint8(unit)}, type);
  return runUntil(
      [&] { return host.server()->getIndParam(FxElem::kEffect, Param::kEffect::kEffectType, unit) == type; });
}
