// Element and parameter numbers of the console rules: pairs, groups, channel on, faders.
#pragma once
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

namespace ConsoleElem {
using Elem::kBackupJoyStick;
using Elem::kBackupKeySelect;
using Elem::kBusToStereo;
using Elem::kInFaderGrpMaster;
using Elem::kInMuteGrpMaster;
using Elem::kInputRouting;
using Elem::kInputSurround;
using Elem::kMatrixInsert;
using Elem::kOutFaderGrpMaster;
using Elem::kOutMuteGrpMaster;
using Elem::kScenePairMode;
using Elem::kScenePanMode;
using Elem::kSceneSurroundMode;
using Elem::kSetupSurrMoniBus;
using Elem::kSetupSurrMonitor;
using Elem::kStereoInsert;
using Elem::kUserAssignableLayer;
}  // namespace ConsoleElem

// Module sizes as the console rules loop over them.
namespace ConsoleSize {
enum : quint32 {
  kInputs = ConsoleChannel::kInputCount,
  kInputsWithDynamics = 32,  // inputs 0-31 have insert, gate, compressor and delay
  kBuses = 8,
  kAUX = 8,
  kStereo = 2,
  kAUXPanPairs = 6,
  kMonitorBuses = 8,
};
}
