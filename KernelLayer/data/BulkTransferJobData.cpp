// The prologue and epilogue lists of device parameters of a full synchronisation.
#include "KernelLayer/data/BulkTransferJobData.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

namespace NS_Bulk {

using namespace Elem;

// clang-format off
const TParamJob s_getJobList[kNumGetJobs + 1] = {
    {kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0},
    {kBackupCurrentFs, Param::kBackupCurrentFs::kLockStatus, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibLast, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibUndoStatus, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibUndoKind, 0},
    {kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibUndoNum, 0},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kProToolsTabSel, 0},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kOutputAttPortSel, 0},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kSlotChoiceSw, 0},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword1, 0},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword2, 0},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword3, 0},
    {kOperationLock, Param::kOperationLock::kOpeLockPassword4, 0},
    {kEQBand, Param::kEQBand::kEQBandIndex, 0},
    {kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, 0},
    {kBackupSurroundFast, Param::kBackupSurroundFast::kSurroundFast, 0},
    {kBackupEffect, Param::kBackupEffect::kEffectPlayFlag, 0},
    {kBackupEffect, Param::kBackupEffect::kEffectRecFlag, 0},
    {kBackupEffect, Param::kBackupEffect::kEffectRecTimer, 0},
    {kBackupEffect, Param::kBackupEffect::kEffectGRSelect, 0},
    {kBackupEffect, Param::kBackupEffect::kEffectMidiClkFlag, 0},
    {kBackupEffect, Param::kBackupEffect::kEffectMeterPos, 0},
    {kSetupHalveroPort, Param::kSetupHalveroPort::kMIDIHalveroTerminal, 0},
    {kSetupHalveroPort, Param::kSetupHalveroPort::kMIDIHalveroPortNum, 0},
    {kSetupHalveroPort, Param::kSetupHalveroPort::kMIDIHalveroID, 0},
    {kSetupToHostSerial, Param::kSetupToHostSerial::kToHostSerial, 0},
    {kSetupMIDIRx, Param::kSetupMIDIRx::kMIDIRxTerminal, 0},
    {kSetupMIDIRx, Param::kSetupMIDIRx::kMIDIRxPortNum, 0},
    {kSetupMIDIRx, Param::kSetupMIDIRx::kMIDIRxMidiCh, 0},
    {kSetupMIDITx, Param::kSetupMIDITx::kMIDITxTerminal, 0},
    {kSetupMIDITx, Param::kSetupMIDITx::kMIDITxPortNum, 0},
    {kSetupMIDITx, Param::kSetupMIDITx::kMIDITxMidiCh, 0},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruTerminal, 0},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruTerminal, 1},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruPortNum, 0},
    {kSetupMIDIThruPort, Param::kSetupMIDIThruPort::kMIDIThruPortNum, 1},
    {-1, -1, -1},
};

const TParamJob s_getSetJobList[kNumGetSetJobs + 1] = {
    {kBackupEffectKnobLine, Param::kBackupEffectKnobLine::kEffectKnobLine, 0},
    {kBackupLCDGeneral, Param::kBackupLCDGeneral::kControlChangeSel, 0},
    {kEffect, Param::kEffect::kEffectBPM, 0},
    {kEffect, Param::kEffect::kEffectBypass, 0},
    {-1, -1, -1},
};
// clang-format on

}  // namespace NS_Bulk
