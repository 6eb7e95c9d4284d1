/*
 * Decides whether an effect type may go into a unit. fx_typePlacement settles the cases that need
 * only the unit, the type and the add-on state, and just the types left at WhereUnitRuns are
 * checked against the DSP table for the current rate. With a null element array or a missing
 * element, the rate code reads as 0 and add-ons count as not enabled.
 */
#include "memAPI2/effects/fx_chkRclValidity.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_typePlacement.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemTypes.h"

namespace {

bool unitUsableAtCurrentRate(quint8 unit, CElement** elements)
{
  CElement* fs = elements ? elements[MemElem::kBackupCurrentFs] : nullptr;
  const qint32 rateCode = fs ? fs->GetIndParam(0, Param::kBackupCurrentFs::kCurrentFs) : 0;
  const int row = (rateCode & 2) ? 4 : 0;  // bit 1 of the rate code chooses the high rates
  // Unit 1 reads entry 1 for rate codes 0 and 1, and entry 5 for codes 2 and 3.
  return fx_DspAsgnPelm[row + unit] < kFxDspUnassigned;
}

bool addOnEnabled(quint8 type, CElement** elements)
{
  CElement* addOn = elements ? elements[MemElem::kEffectAddOnEnable] : nullptr;
  return addOn && addOn->GetIndParam(type, Param::kEffectAddOnEnable::kAddOnEnable) != 0;
}

}  // namespace

qint32 fx_chkRclValidity(quint8 unit, quint8 type, quint8, quint8, CElement** elements)
{
  // The add-on argument is evaluated before fx_typePlacement can refuse anything, so the range
  // tests here keep an out-of-range type from being used as an index into the add-on element.
  switch (fx_typePlacement(unit, type,
                           type >= FxType::kFirstAddOn && unit <= EffectUnit::kLast && type <= FxType::kLast &&
                               addOnEnabled(type, elements))) {
  case FxPlacement::Refused:
    return kEffNotAvailable;
  case FxPlacement::AddOnMissing:
    return kEffAddOnMissing;
  case FxPlacement::Anywhere:
    return kMemNoError;
  case FxPlacement::WhereUnitRuns:
    break;
  }
  return unitUsableAtCurrentRate(unit, elements) ? kMemNoError : kEffUnitUnusable;
}
