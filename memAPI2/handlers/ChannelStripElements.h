// Element and parameter numbers of the channel-strip rules: gate, attenuators, balances, recall
// safe, compressors, EQs, delays, AUX types and matrix sends.
#pragma once
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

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
