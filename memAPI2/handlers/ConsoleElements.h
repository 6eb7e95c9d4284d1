// Element and parameter numbers of the console rules: pairs, groups, channel on, faders.
#pragma once
#include "memAPI2/MemElementNumbers.h"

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

namespace ConsoleParam {
enum : quint32 {
  kPair = 0,  // pair elements 23, 38, 51, 64, 74
  kPairMS = 1,  // 23 kInputPair
  kPairFS = 1,  // 51 kAUXPair
  kGateLink = 1,  // 29 kInputGate
  kCompLink = 2,  // compressor elements
  kFader = 0,  // fader elements
  kFadeTime = 1,
  kChannelOn = 0,  // channel-on and DSP-on elements
  kChannelPan = 0,  // 26 kInputChannelPan
  kMasterMute = 0,  // 92, 94
  kRoutingStereo = 0,  // 33 kInputRouting
  kRoutingPan = 1,
  kRoutingDirect = 2,
  kRoutingBus1 = 3,
  kRoutingBus8 = 10,
  kBusToStereoOn = 0,  // 49 kBusToStereo
  kBusToStereoLevel = 1,
  kBusToStereoPan = 2,
  kInsertLocInsert = 2,  // insert elements: parameters 0-2
  kInGroupLevel = 24,  // 37 kInputGroup
  kOutGroupLevel = 16,  // 50, 63, 73, 85
  kInMasterFaderAsgn = 25,
  kInMasterMuteAsgn = 26,
  kOutMasterFaderAsgn = 17,
  kOutMasterMuteAsgn = 18,
  kInFaderGrpMasterEnable = 25,  // 20 kSceneInputGroup
  kInMuteGrpMasterEnable = 26,
  kOutFaderGrpMasterEnable = 17,  // 21 kSceneOutputGroup
  kOutMuteGrpMasterEnable = 18,
};
}

// 36 kInputSurround, 264 kBackupKeySelect, 302 kBackupJoyStick, 175 kSetupSurrMonitor, 177 kSetupSurrMoniBus.
namespace SurroundParam {
enum : quint32 {
  kSurroundDirection = 0,
  kSurroundLink = 1,
  kSurroundPattLink = 2,
  kSurroundLFE = 3,
  kSurroundDiv = 4,
  kSurroundX = 5,
  kSurroundY = 6,
  kSurroundWidth = 7,
  kSurroundDepth = 8,
  kSurroundOffsetX = 9,
  kSurroundOffsetY = 10,
  kSurroundDivLink = 11,
  kSurroundDivRear = 12,
  kKeySelectPanLink = 9,
  kKeySelectEffLink = 10,
  kKeySelectSelCh = 24,
  kJoyStickX = 0,
  kJoyStickY = 1,
  kMonitorMatrix = 0,
  kMonitorBusSolo = 22,
  kMonitorBusOn = 2,
};
}

// Module sizes as the console rules loop over them.
namespace ConsoleSize {
enum : quint32 {
  kInputs = 40,
  kInputsWithDynamics = 32,  // inputs 0-31 have insert, gate, compressor and delay
  kBuses = 8,
  kAUX = 8,
  kStereo = 2,
  kAUXPanPairs = 6,
  kMonitorBuses = 8,
};
}
