// The prologue and epilogue lists of device parameters of a full synchronisation.
#include "KernelLayer/data/BulkTransferJobData.h"
#include "memAPI2/MemElementNumbers.h"

namespace NS_Bulk {

using namespace Elem;

// clang-format off
const TParamJob s_getJobList[kNumGetJobs + 1] = {
    {kBackupCurrentFs, 0, 0},        // kCurrentFs
    {kBackupCurrentFs, 1, 0},        // kLockStatus
    {kBackupMemoryEfLibrary, 0, 0},  // kMemEfLibNow
    {kBackupMemoryEfLibrary, 1, 0},  // kMemEfLibLast
    {kBackupMemoryEfLibrary, 2, 0},  // kMemEfLibEditFlag
    {kBackupMemoryEfLibrary, 3, 0},  // kMemEfLibUndoStatus
    {kBackupMemoryEfLibrary, 4, 0},  // kMemEfLibUndoKind
    {kBackupMemoryEfLibrary, 5, 0},  // kMemEfLibUndoNum
    {kBackupLCDGeneral, 3, 0},       // kProToolsTabSel
    {kBackupLCDGeneral, 4, 0},       // kOutputAttPortSel
    {kBackupLCDGeneral, 5, 0},       // kSlotChoiceSw
    {kOperationLock, 0, 0},          // kOpeLockPassword1
    {kOperationLock, 1, 0},          // kOpeLockPassword2
    {kOperationLock, 2, 0},          // kOpeLockPassword3
    {kOperationLock, 3, 0},          // kOpeLockPassword4
    {kEQBand, 0, 0},                 // kEQBandIndex
    {kSetupMachineDaw, 0, 0},        // kMachineDaw
    {kBackupSurroundFast, 0, 0},     // kSurroundFast
    {kBackupEffect, 2, 0},           // kEffectPlayFlag
    {kBackupEffect, 3, 0},           // kEffectRecFlag
    {kBackupEffect, 4, 0},           // kEffectRecTimer
    {kBackupEffect, 6, 0},           // kEffectGRSelect
    {kBackupEffect, 0, 0},           // kEffectMidiClkFlag
    {kBackupEffect, 10, 0},          // kEffectMeterPos
    {kSetupHalveroPort, 0, 0},       // kMIDIHalveroTerminal
    {kSetupHalveroPort, 1, 0},       // kMIDIHalveroPortNum
    {kSetupHalveroPort, 2, 0},       // kMIDIHalveroID
    {kSetupToHostSerial, 0, 0},      // kToHostSerial
    {kSetupMIDIRx, 0, 0},            // kMIDIRxTerminal
    {kSetupMIDIRx, 1, 0},            // kMIDIRxPortNum
    {kSetupMIDIRx, 2, 0},            // kMIDIRxMidiCh
    {kSetupMIDITx, 0, 0},            // kMIDITxTerminal
    {kSetupMIDITx, 1, 0},            // kMIDITxPortNum
    {kSetupMIDITx, 2, 0},            // kMIDITxMidiCh
    {kSetupMIDIThruPort, 0, 0},      // kMIDIThruTerminal
    {kSetupMIDIThruPort, 0, 1},
    {kSetupMIDIThruPort, 1, 0},      // kMIDIThruPortNum
    {kSetupMIDIThruPort, 1, 1},
    {-1, -1, -1},
};

const TParamJob s_getSetJobList[kNumGetSetJobs + 1] = {
    {kBackupEffectKnobLine, 0, 0},  // kEffectKnobLine
    {kBackupLCDGeneral, 1, 0},      // kControlChangeSel
    {kEffect, 50, 0},               // kEffectBPM
    {kEffect, 52, 0},               // kEffectBypass
    {-1, -1, -1},
};
// clang-format on

}  // namespace NS_Bulk
