// Whether a parameter change may be made, and the effect library's edit flag on a real change.
#include "KernelLayer/EffectDisp/CEffectDisp.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include <algorithm>

namespace {

using Elem::kSetupCntrlChangeTable;
using Elem::kSetupDIOParam;
using Elem::kSetupDIOTASCAM;
using Elem::kSetupHalveroPort;
using Elem::kSetupMIDIOmniEnable;
using Elem::kSetupMIDIRx;
using Elem::kSetupMIDIRxEnable;
using Elem::kSetupMIDIThruPort;
using Elem::kSetupMIDITx;
using Elem::kSetupMIDITxEnable;

}  // namespace

// Elements other than the effect element are decided inside the switch; kEffect alone breaks out
// to the tests after it. The answer is 1 for allowed and 0 for refused, but this is more than a
// question: allowed changes may already have written the MIDI Tx terminal or the library's edit
// flag. IfParamIsChanged_SetEditFlag calls it purely for that edit flag.
quint32 CEffectDisp::ParmChgValidity(unsigned long element, unsigned short param, int channel, int value,
                                     unsigned long dirty)
{
  const bool lockedNow = locked();
  // The raw status is kept beside locked() because the two rules differ: locked() answers true for
  // 1 and 3, while setupRule needs exactly 0.
  const qint32 lockStatus = read(FxElem::kOperationLock, Param::kOperationLock::kOpeLockStatus, 0);
  // The rule of the setup elements: channel 0, not comparing, the device not locked at all.
  const bool setupRule = channel == 0 && !comparing() && lockStatus == 0;
  switch (element) {
  case FxElem::kEffect:
    break;
  case FxElem::kBackupEffect:
    return channel == 0 ? 1 : 0;
  case FxElem::kKnobLine:
    return channel == 0 && !lockedNow ? 1 : 0;
  case FxElem::kOperationLock:
    if (channel != 0)
      return 0;
    return param != Param::kOperationLock::kOpeLockStatus || !comparing() ? 1 : 0;
  case kSetupMIDITxEnable:
  case kSetupMIDIOmniEnable:
    return 0;
  case kSetupDIOParam:
  case kSetupDIOTASCAM:
  case kSetupHalveroPort:
  case kSetupMIDIRxEnable:
  case kSetupCntrlChangeTable:
    return setupRule ? 1 : 0;
  case kSetupMIDITx:
    return setupRule && param != 0 ? 1 : 0;
  case kSetupMIDIRx:
    if (!setupRule)
      return 0;
    // Parameter 0 of the Rx element carries its terminal along to Tx, so the same value is written
    // there first. A nonzero Thru terminal blocks the change before anything is written.
    if (param == 0) {
      if (read(kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruTerminal, 0) != 0)
        return 0;
      writeAndDirty(kSetupMIDITx, Param::kSetupMIDITx::kMIDITxTerminal, 0, value, quint32(dirty));
    }
    return 1;
  case kSetupMIDIThruPort:
    if (param == Param::kSetupMIDIThruPort::kMIDIThruPortNum)
      return 0;
    // Parameters above the port number pass without the setup rule, the port number itself is
    // refused, and those below it go on to the tests that follow.
    if (param > Param::kSetupMIDIThruPort::kMIDIThruPortNum)
      return 1;
    if (!setupRule)
      return 0;
    // Choosing 0 gives Tx the terminal that Rx has now, choosing 1 sets the Tx terminal to 0, and
    // other values are refused with nothing written.
    if (value == 0 || value == 1) {
      writeAndDirty(kSetupMIDITx, Param::kSetupMIDITx::kMIDITxTerminal, 0,
                    value == 0 ? read(kSetupMIDIRx, Param::kSetupMIDIRx::kMIDIRxTerminal, 0) : 0, quint32(dirty));
      return 1;
    }
    return 0;
  default:
    return 1;
  }
  // The effect element: unit 0 only, never while locked.
  if (channel != 0 || lockedNow)
    return 0;
  // Parameters outside the first parameter to the mix are allowed here without touching the edit
  // flag.
  if (param < Param::kEffect::kEffectParam1 || param > Param::kEffect::kEffectMix)
    return 1;
  if (comparing())
    return 0;
  const quint8 type = unitType(channel);
  if (type >= kFxNumTypes)
    return 0;
  int position;
  // GetParam works by display position, so the parameter is turned back into one: the mix is 64,
  // the three band solos of type 49 are 81 to 83, and the rest come from the type's table.
  if (param == Param::kEffect::kEffectMix)
    position = 64;
  else if (type == FxType::kMBandDyna && param >= Param::kEffect::kEffectParam30 &&
           param <= Param::kEffect::kEffectParam30 + 2)
    position = 81 + int(param - Param::kEffect::kEffectParam30);
  else
    position = fxAdrOfsToPosTbl[type][param - Param::kEffect::kEffectParam1];
  FX_PRMINFO info{};
  if (!(GetParam(channel, position, &info, FxMask::kMax | FxMask::kMin) & FxStatus::kOk))
    return 0;
  // The request is clamped before the comparison, so only a real change counts: with a maximum of
  // 100 and a current value of 100, a request for 120 is allowed but leaves the edit flag alone.
  const qint32 wanted = std::clamp<qint32>(value, info.min, info.max);
  if (!(GetParam(channel, position, &info, FxMask::kValue) & FxStatus::kOk))
    return 0;
  if (info.value != wanted)
    writeAndDirty(FxElem::kEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0, 1, quint32(dirty));
  return 1;
}
