// Element and parameter numbers used by the change handlers, the power-on defaults, the initial
// values and the copy filter, beside those the memory engine already names (MemElementNumbers.h).
#pragma once
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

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

// Values the handlers look for.
namespace HandlerValue {
constexpr qint32 kCardSelectingTarget = 9;  // the I/O card that selects plug-in target 1
}
