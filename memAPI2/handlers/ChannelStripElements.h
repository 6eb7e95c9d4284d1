// Element and parameter numbers of the channel-strip rules: gate, attenuators, balances, recall
// safe, compressors, EQs, delays, AUX types and matrix sends.
#pragma once
#include "memAPI2/MemElementNumbers.h"

namespace StripElem {
using Elem::kAUXAttenuator;
using Elem::kAUXDelay;
using Elem::kAUXToMatrix;
using Elem::kBusAttenuator;
using Elem::kBusDelay;
using Elem::kBusToMatrix;
using Elem::kGlobalRecallSafeEnable;
using Elem::kInputDelay;
using Elem::kMatrixDelay;
using Elem::kSceneDelayMode;
using Elem::kSceneRecallSafeEnable;
using Elem::kStereoDelay;
using Elem::kStereoToMatrix;
}  // namespace StripElem

namespace StripParam {
enum : quint32 {
  kGateLink = 1,  // 29 kInputGate: 0 kGateOn .. 10 kGateThreshold
  kGateKeyCh = 4,
  kGateParams = 11,
  kAtt = 0,  // attenuators 28, 43, 57
  kBalance = 0,  // balances 67, 77
  kRecallSafeMode = 1,  // 14, 234
  kRecallSafeIndMode = 2,
  kCompLocComp = 0,  // compressors 30, 44, 58, 70, 80
  kCompLink = 2,
  kCompType = 3,
  kCompRatio = 6,
  kCompKnee = 8,
  kCompParams = 10,
  kEQMode = 0,  // EQs 31, 45, 59, 71, 81
  kEQLowQ = 1,
  kEQLowG = 3,
  kEQHPFOn = 4,
  kEQLowMidG = 7,
  kEQHiMidG = 10,
  kEQHiQ = 11,
  kEQHiG = 13,
  kEQLPFOn = 14,
  kEQParams = 16,
  kDelayMode = 0,  // 18 kSceneDelayMode
  kInDelayTime = 3,  // 32 kInputDelay
  kOutDelayTime = 1,  // 46, 60, 72, 82
  kAUXTypeIndex = 0,  // 54 kAUXType
  kAUXSendParams = 3,  // 34 kInputAUX: on, pre, level per AUX
};
}

// Values the rules look for.
namespace StripValue {
enum : qint32 {
  kRatioCompanderMax = 14,  // kCompType 2 and 3
  kKneeCompressorMax = 5,  // kCompType 0 and 1
  kQLowShelf = 41,  // the Q scale past its 41 Q values
  kQHighShelf = 42,
  kQLPF = 43,
  kQHPF = 44,
  kAUXFixed = 1,  // kAUXTypeIndex
  kAUXFixedLevel = 823,  // 0.00 dB of the +10 dB fader law
};
}

// The dirty set that the display side reads (the device server's LCD set).
constexpr quint32 kDirtyDisplaySet = 8;
