/*
 * Keeps plug-in knob values inside their user-defined ranges and ties the plug-in target to the
 * card in the slot. PluginProc sends a write to a helper by parameter number, while
 * PluginKnobMinMaxProc reacts when a bound of a range changes. Both build a PluginKnobParam
 * through storedRange and let LimitPlugInKnobData decide. A value in params is corrected in place,
 * whereas other knobs are corrected through related writes that carry the caller's mask.
 */
#include "memAPI2/handlers/PluginKnobProcs.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/HandlerElements.h"

using namespace Handler;

namespace {

using Elem::kBackupDIOSlot;
using Elem::kPlugin;
using Elem::kSetupPluginUDFKnob;

using HandlerValue::kCardSelectingTarget;
using Param::kBackupDIOSlot::kSlotCardID;

using Param::kPlugin::kPluginBank;
using Param::kPlugin::kPluginKnobData1;
using Param::kPlugin::kPluginKnobData4;
using Param::kPlugin::kPluginTarget;
using Param::kSetupPluginUDFKnob::kPluginKnobMax;
using Param::kSetupPluginUDFKnob::kPluginKnobMin;

constexpr quint32 kKnobsPerBank = 4;

// The range of one user-defined knob as stored.
PluginKnobParam storedRange(void** elements, quint32 bank, quint32 knob, qint32 knobValue)
{
  // Ranges lie in one flat channel list, four per bank: bank 2, knob 3 is channel 2 * 4 + 3 = 11.
  const quint32 index = bank * kKnobsPerBank + knob;
  return {bank, get(elements, kSetupPluginUDFKnob, index, kPluginKnobMin),
          get(elements, kSetupPluginUDFKnob, index, kPluginKnobMax), knobValue};
}

// The card in the slot decides the target: card 9 forces target 1, any other card allows only 0.
quint8 PluginTargetProc(void** elements, ElementParams* params)
{
  if (get(elements, kBackupDIOSlot, *params->channel, kSlotCardID) == kCardSelectingTarget) {
    *params->value = 1;
    // The write is accepted with the value replaced, so a request for 0 still ends as 1.
    return 1;
  }
  return *params->value == 1 ? 0 : 1;
}

// Knobs 1-4 stay within the range of the shown bank.
quint8 PluginKnobProc(void** elements, ElementParams* params)
{
  const quint32 bank = quint32(get(elements, kPlugin, *params->channel, kPluginBank));
  PluginKnobParam knob = storedRange(elements, bank, *params->param - kPluginKnobData1, *params->value);
  LimitPlugInKnobData(&knob);
  *params->value = knob.value;
  return 1;
}

// A new bank brings its four ranges: knob values outside them are pulled in.
quint8 PluginBankProc(void** elements, ElementParams* params, quint32 mask)
{
  // The new bank comes from the write itself, since the element still holds the old one.
  const quint32 bank = quint32(*params->value);
  const quint32 channel = *params->channel;
  for (quint32 knob = 0; knob < kKnobsPerBank; ++knob) {
    const quint32 param = kPluginKnobData1 + knob;
    PluginKnobParam k = storedRange(elements, bank, knob, get(elements, kPlugin, channel, param));
    // Only a knob that had to move is written, which leaves knobs already in range untouched.
    if (LimitPlugInKnobData(&k))
      related(elements, kPlugin, channel, param, k.value, mask);
  }
  return 1;
}

}  // namespace

quint8 LimitPlugInKnobData(PluginKnobParam* knob)
{
  // Minimum and maximum may be stored crossed, so they are sorted first: bounds 100 and 20 with
  // value 120 give low 20, high 100 and a result of 100.
  const qint32 low = knob->boundA < knob->boundB ? knob->boundA : knob->boundB;
  const qint32 high = knob->boundA < knob->boundB ? knob->boundB : knob->boundA;
  if (knob->value < low) {
    knob->value = low;
    return 1;
  }
  if (knob->value > high) {
    knob->value = high;
    return 1;
  }
  return 0;
}

quint8 PluginProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 param = *params->param;
  if (param == kPluginTarget)
    return PluginTargetProc(elements, params);
  if (param == kPluginBank)
    return PluginBankProc(elements, params, mask);
  // Relies on the four knob parameters having consecutive numbers, as PluginKnobProc subtracts the
  // first to get the knob index.
  if (param >= kPluginKnobData1 && param <= kPluginKnobData4)
    return PluginKnobProc(elements, params);
  return 1;
}

quint8 PluginKnobMinMaxProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 param = *params->param;
  if (param != kPluginKnobMin && param != kPluginKnobMax)
    return 1;
  // Reverses the index made in storedRange: channel 11 is bank 2, knob 3.
  const quint32 bank = *params->channel / kKnobsPerBank;
  const quint32 knob = *params->channel % kKnobsPerBank;
  if (quint32(get(elements, kPlugin, 0, kPluginBank)) != bank)
    return 1;  // a bank that is not shown changes no knob value
  // The stored range has the old bound, so the incoming one replaces it below before limiting.
  // With range 0 to 100 and knob value 80, a new maximum of 60 pulls the knob to 60.
  PluginKnobParam k = storedRange(elements, bank, knob, get(elements, kPlugin, 0, kPluginKnobData1 + knob));
  if (param == kPluginKnobMin)
    k.boundA = *params->value;
  else
    k.boundB = *params->value;
  if (LimitPlugInKnobData(&k))
    related(elements, kPlugin, 0, kPluginKnobData1 + knob, k.value, mask);
  return 1;
}
