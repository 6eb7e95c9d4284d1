// Element and parameter numbers used by the change handlers, the power-on defaults, the initial
// values and the copy filter, beside those the memory engine already names (MemElementNumbers.h).
#pragma once
#include "memAPI2/MemElementNumbers.h"

namespace HandlerElem {
using Elem::kAUXToMatrix;
using Elem::kAUXToMatrixPan;
using Elem::kBackupEffect;
using Elem::kBackupInPatchTitle;  // first of the ten edit-buffer titles
using Elem::kBackupLCDCursorPos;
using Elem::kBackupMemoryEfLibrary;
using Elem::kBackupMonitor;
using Elem::kBackupMonLibraryTitle;
using Elem::kBackupSolo;
using Elem::kBusToMatrix;
using Elem::kBusToMatrixPan;
using Elem::kCardFiler;
using Elem::kInputSurround;
using Elem::kSetupCntrlChangeTable;
using Elem::kSetupEncoderFunc;
using Elem::kSetupPortNameD2TrIn;
using Elem::kSetupPortNameOmniOut;
using Elem::kSetupPortNameSlotIn;
using Elem::kSetupRemote;
using Elem::kSetupRemoteUDFBank;
using Elem::kSetupRemoteUDFBCName;
using Elem::kSetupRemoteUDFBDForm;
using Elem::kSetupSoloChOn;
using Elem::kSetupSurrBusAssign;
using Elem::kSetupSurrMonitor;
using Elem::kSetupUserDefine;
using Elem::kStereoOut;
using Elem::kStereoToMatrix;
}  // namespace HandlerElem

namespace HandlerParam {
enum : quint32 {
  kEffectType = MemParam::kEffectType,  // element 87
  kEffectMeterPos = 10,  // element 300
  kMemEfLibUndoStatus = 3,  // element 272
  kMemEfLibUndoKind = 4,
  kMemEfLibUndoNum = 5,
  kGEQLinkOn = 1,  // element 86
  kGEQLinkType = 2,
  kGEQReserved = 39,
  kPreference = 0,  // element 128
  kSetupRemoteTarget = 0,  // element 150
  kSurroundMode = 0,  // element 19
  kRemoteTarget = 72,  // element 90
  kRemoteSwOnLatch = 16,  // element 151
  kSpeakerOscOn = 26,  // element 175
  kSpeakerOscRotOn = 27,
  kMonitorBusSolo = 22,
  kSurrMonitorSPL85 = 24,
  kMonitorSurrSPL85Level = 25,
  kSnapToSPL85 = 49,
  kSoloInOut = 6,  // element 172
  kSoloLocal = 0,  // element 303
  kMonitorSurrLevel = 19,  // element 276
  kOscSettingOn = 0,  // element 281
  kSlotCardID = 0,  // element 286, channel = I/O slot
};
}

// Values the handlers look for.
namespace HandlerValue {
constexpr qint32 kCardSelectingTarget = 9;  // the I/O card that selects plug-in target 1
}
