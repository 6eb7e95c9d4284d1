// The prologue and epilogue lists of device parameters of a full synchronisation, each with the
// name its progress words give it (made from the parameter's own name).
#include "KernelLayer/data/BulkTransferJobData.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QtGlobal>

namespace NS_Bulk {

using namespace Elem;

// clang-format off
const TParamJob s_getJobList[kNumGetJobs + 1] = {
    {kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0, QT_TRANSLATE_NOOP("NS_Bulk", "sampling rate")},
    {kBackupCurrentFs, Param::kBackupCurrentFs::kLockStatus, 0, QT_TRANSLATE_NOOP("NS_Bulk", "sampling rate lock")},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0, QT_TRANSLATE_NOOP("NS_Bulk", "recalled effect entry")},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibLast, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect entry recalled before")},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect edit state")},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect library's undo state")},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibUndoKind, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect library's undo kind")},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibUndoNum, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect library's undo entry")},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kProToolsTabSel, 0, QT_TRANSLATE_NOOP("NS_Bulk", "display tab selection")},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kOutputAttPortSel, 0, QT_TRANSLATE_NOOP("NS_Bulk", "output attenuator port")},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kSlotChoiceSw, 0, QT_TRANSLATE_NOOP("NS_Bulk", "slot choice")},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword1, 0, QT_TRANSLATE_NOOP("NS_Bulk", "operation lock code 1")},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword2, 0, QT_TRANSLATE_NOOP("NS_Bulk", "operation lock code 2")},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword3, 0, QT_TRANSLATE_NOOP("NS_Bulk", "operation lock code 3")},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword4, 0, QT_TRANSLATE_NOOP("NS_Bulk", "operation lock code 4")},
    {kEQBand, Param::kEQBand::kEQBandIndex, 0, QT_TRANSLATE_NOOP("NS_Bulk", "selected EQ band")},
    {kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, 0, QT_TRANSLATE_NOOP("NS_Bulk", "machine control target")},
    {kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0, QT_TRANSLATE_NOOP("NS_Bulk", "compare state")},
    {kBackupEffect, Param::kBackupEffect::kEffectPlayFlag, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect play state")},
    {kBackupEffect, Param::kBackupEffect::kEffectRecFlag, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect record state")},
    {kBackupEffect, Param::kBackupEffect::kEffectRecTimer, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect record timer")},
    {kBackupEffect, Param::kBackupEffect::kEffectGRSelect, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect gain reduction meter")},
    {kBackupEffect, Param::kBackupEffect::kEffectMidiClkFlag, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect MIDI clock")},
    {kBackupEffect, Param::kBackupEffect::kEffectMeterPos, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect meter point")},
    {kSetupHalveroPort, Param::kSetupHalveroPort::kMIDIHalveroTerminal, 0, QT_TRANSLATE_NOOP("NS_Bulk", "Halvero port terminal")},
    {kSetupHalveroPort, Param::kSetupHalveroPort::kMIDIHalveroPortNum, 0, QT_TRANSLATE_NOOP("NS_Bulk", "Halvero port number")},
    {kSetupHalveroPort, Param::kSetupHalveroPort::kMIDIHalveroID, 0, QT_TRANSLATE_NOOP("NS_Bulk", "Halvero ID")},
    {kSetupToHostSerial, Param::kSetupToHostSerial::kToHostSerial, 0, QT_TRANSLATE_NOOP("NS_Bulk", "TO HOST serial port")},
    {kSetupMIDIRx, Param::kSetupMIDIRx::kMIDIRxTerminal, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI receive terminal")},
    {kSetupMIDIRx, Param::kSetupMIDIRx::kMIDIRxPortNum, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI receive port")},
    {kSetupMIDIRx, Param::kSetupMIDIRx::kMIDIRxMidiCh, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI receive channel")},
    {kSetupMIDITx, Param::kSetupMIDITx::kMIDITxTerminal, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI transmit terminal")},
    {kSetupMIDITx, Param::kSetupMIDITx::kMIDITxPortNum, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI transmit port")},
    {kSetupMIDITx, Param::kSetupMIDITx::kMIDITxMidiCh, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI transmit channel")},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruTerminal, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI thru terminal 1")},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruTerminal, 1, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI thru terminal 2")},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruPortNum, 0, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI thru port 1")},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruPortNum, 1, QT_TRANSLATE_NOOP("NS_Bulk", "MIDI thru port 2")},
    {-1, -1, -1, nullptr},
};

// Each row addresses one parameter on channel 0 alone, since only a negative channel would mean
// all of them. The array has kNumGetSetJobs + 1 places: four jobs and the closing row. A new job
// therefore needs the constant raised with it, or the list no longer compiles. The closing row
// must stay written out: left off, its place would be filled with zeros, and element 0 is not
// negative, so it would not end the list. QT_TRANSLATE_NOOP only marks the name for the
// translation files and leaves the source text in the table, so whoever shows it must translate it
// in the context NS_Bulk.
const TParamJob s_getSetJobList[kNumGetSetJobs + 1] = {
    {kBackupEffectKnobLine, Param::kBackupEffectKnobLine::kEffectKnobLine, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect knob line")},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kControlChangeSel, 0, QT_TRANSLATE_NOOP("NS_Bulk", "control change selection")},
    {kEffect, Param::kEffect::kEffectBPM, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect tempo")},
    {kEffect, Param::kEffect::kEffectBypass, 0, QT_TRANSLATE_NOOP("NS_Bulk", "effect bypass")},
    {-1, -1, -1, nullptr},
};
// clang-format on

}  // namespace NS_Bulk
