// Element and parameter numbers used by the change handlers, the power-on defaults, the initial
// values and the copy filter, beside those the memory engine already names (MemElementNumbers.h).
#pragma once
#include "memAPI2/MemElementNumbers.h"

namespace HandlerElem {
enum : quint32 {
    kInputSurround = 36,
    kBusToMatrix = 47,
    kBusToMatrixPan = 48,
    kAUXToMatrix = 61,
    kAUXToMatrixPan = 62,
    kStereoToMatrix = 83,
    kStereoOut = 117,
    kSetupEncoderFunc = 131,
    kSetupUserDefine = 132,
    kSetupRemote = 150,
    kSetupRemoteUDFBank = 151,
    kSetupRemoteUDFBCName = 152,
    kSetupRemoteUDFBDForm = 153,
    kSetupPortNameSlotIn = 156,
    kSetupPortNameD2TrIn = 157,
    kSetupPortNameOmniOut = 160,
    kSetupSoloChOn = 173,
    kSetupSurrMonitor = 175,
    kSetupCntrlChangeTable = 218,
    kSetupSurrBusAssign = 219,
    kBackupLCDCursorPos = 258,
    kBackupMemoryEfLibrary = 272,
    kBackupMonitor = 276,
    kBackupEffect = 300,
    kBackupSolo = 303,
    kBackupInPatchTitle = 304, // first of the ten edit-buffer titles
    kBackupMonLibraryTitle = 313,
    kCardFiler = 365,
};
}

namespace HandlerParam {
enum : quint32 {
    kEffectType = MemParam::kEffectType, // element 87
    kEffectMeterPos = 10,                // element 300
    kMemEfLibUndoStatus = 3,             // element 272
    kMemEfLibUndoKind = 4,
    kMemEfLibUndoNum = 5,
    kGEQLinkOn = 1,                      // element 86
    kGEQLinkType = 2,
    kGEQReserved = 39,
    kPreference = 0,                     // element 128
    kRemoteTarget = 72,                  // element 90
    kRemoteSwOnLatch = 16,               // element 151
    kSpeakerOscOn = 26,                  // element 175
    kSpeakerOscRotOn = 27,
    kMonitorBusSolo = 22,
    kSoloInOut = 6,                      // element 172
    kSoloLocal = 0,                      // element 303
    kMonitorSurrLevel = 19,              // element 276
};
}
