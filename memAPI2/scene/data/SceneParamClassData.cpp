// The classification of the scene parameters (159 rows, searched in order, first match wins):
// element, first and last parameter, class, selector, reserved, pair check. Rows 0-43 inputs,
// 44-74 buses, 75-106 AUX, 107-119 matrix, 120-149 stereo, 150-158 whole modules. And the three
// descriptors of where a selection of classes and channels lives.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/scene/SceneParamClasses.h"

#include <iterator>

using namespace Elem;

// The rows every output module has alike: its fader, channel on, balance, EQ and compressor with
// their group assigns (LEVEL_ROWS), and its sends to the matrix (MATRIX_SEND_ROWS).
// clang-format off
#define LEVEL_ROWS(m, selector, check, compCheck) \
    {k##m##Fader, 0, 1, 0x21, selector, 0, check},        \
    {k##m##OutGroup, 0, 3, 0x21, selector, 0, check},     \
    {k##m##ChannelOn, 0, 0, 0x22, selector, 0, check},    \
    {k##m##OutGroup, 4, 7, 0x22, selector, 0, check},     \
    {k##m##Balance, 0, 0, 0x23, selector, 0, check},      \
    {k##m##EQ, 0, 15, 0x24, selector, 0, check},          \
    {k##m##OutGroup, 12, 15, 0x24, selector, 0, check},   \
    {k##m##Comp, 0, 1, 0x25, selector, 0, compCheck},     \
    {k##m##Comp, 3, 9, 0x25, selector, 0, compCheck},     \
    {k##m##OutGroup, 8, 11, 0x25, selector, 0, compCheck}
#define MATRIX_SEND_ROWS(m, selector, check) \
    {k##m##ToMatrix, 1, 1, 0x27, selector, 0, check},    \
    {k##m##ToMatrix, 3, 3, 0x27, selector, 0, check},    \
    {k##m##ToMatrix, 5, 5, 0x27, selector, 0, check},    \
    {k##m##ToMatrix, 7, 7, 0x27, selector, 0, check},    \
    {k##m##ToMatrix, 9, 9, 0x27, selector, 0, check},    \
    {k##m##ToMatrix, 11, 11, 0x27, selector, 0, check},  \
    {k##m##ToMatrix, 13, 13, 0x27, selector, 0, check},  \
    {k##m##ToMatrix, 15, 15, 0x27, selector, 0, check},  \
    {k##m##ToMatrixPan, 0, 3, 0x27, selector, 0, check}, \
    {k##m##ToMatrix, 0, 0, 0x28, selector, 0, check},    \
    {k##m##ToMatrix, 2, 2, 0x28, selector, 0, check},    \
    {k##m##ToMatrix, 4, 4, 0x28, selector, 0, check},    \
    {k##m##ToMatrix, 6, 6, 0x28, selector, 0, check},    \
    {k##m##ToMatrix, 8, 8, 0x28, selector, 0, check},    \
    {k##m##ToMatrix, 10, 10, 0x28, selector, 0, check},  \
    {k##m##ToMatrix, 12, 12, 0x28, selector, 0, check},  \
    {k##m##ToMatrix, 14, 14, 0x28, selector, 0, check}
// clang-format on

extern const ParamClassificationTable classifiedScenePrmTable[] = {
    {kInputPhase, 0, 0, 0x20, 0x00, 0, checkPairInput},  // 0
    {kInputInsert, 0, 2, 0x20, 0x00, 0, checkPairInput},  // 1
    {kInputAttenuator, 0, 1, 0x20, 0x00, 0, checkPairInput},  // 2
    {kInputSurround, 0, 0, 0x20, 0x00, 0, checkPairInputSurr},  // 3
    {kInputSurround, 2, 12, 0x20, 0x00, 0, checkPairInputSurr},  // 4
    {kInputFader, 0, 1, 0x21, 0x00, 0, checkPairInput},  // 5
    {kInputGroup, 0, 7, 0x21, 0x00, 0, checkPairInput},  // 6
    {kInputChannelOn, 0, 0, 0x22, 0x00, 0, checkPairInput},  // 7
    {kInputGroup, 8, 15, 0x22, 0x00, 0, checkPairInput},  // 8
    {kInputChannelPan, 0, 0, 0x23, 0x00, 0, checkPairInput},  // 9
    {kInputEQ, 0, 15, 0x24, 0x00, 0, checkPairInput},  // 10
    {kInputGroup, 20, 23, 0x24, 0x00, 0, checkPairInput},  // 11
    {kInputComp, 0, 1, 0x25, 0x00, 0, checkPairInputComp},  // 12
    {kInputComp, 3, 9, 0x25, 0x00, 0, checkPairInputComp},  // 13
    {kInputGroup, 16, 19, 0x25, 0x00, 0, checkPairInputComp},  // 14
    {kInputGate, 0, 0, 0x26, 0x00, 0, checkPairInputGate},  // 15
    {kInputGate, 2, 10, 0x26, 0x00, 0, checkPairInputGate},  // 16
    {kInputAUX, 1, 2, 0x27, 0x00, 0, checkPairInput},  // 17 send pre and level
    {kInputAUX, 4, 5, 0x27, 0x00, 0, checkPairInput},  // 18 send pre and level
    {kInputAUX, 7, 8, 0x27, 0x00, 0, checkPairInput},  // 19 send pre and level
    {kInputAUX, 10, 11, 0x27, 0x00, 0, checkPairInput},  // 20 send pre and level
    {kInputAUX, 13, 14, 0x27, 0x00, 0, checkPairInput},  // 21 send pre and level
    {kInputAUX, 16, 17, 0x27, 0x00, 0, checkPairInput},  // 22 send pre and level
    {kInputAUX, 19, 20, 0x27, 0x00, 0, checkPairInput},  // 23 send pre and level
    {kInputAUX, 22, 23, 0x27, 0x00, 0, checkPairInput},  // 24 send pre and level
    {kInputAUX, 25, 26, 0x27, 0x00, 0, checkPairInput},  // 25 send pre and level
    {kInputAUX, 28, 29, 0x27, 0x00, 0, checkPairInput},  // 26 send pre and level
    {kInputAUX, 31, 32, 0x27, 0x00, 0, checkPairInput},  // 27 send pre and level
    {kInputAUX, 34, 35, 0x27, 0x00, 0, checkPairInput},  // 28 send pre and level
    {kInputAUXPan, 0, 5, 0x27, 0x00, 0, checkPairInput},  // 29
    {kInputAUX, 0, 0, 0x28, 0x00, 0, checkPairInput},  // 30 send on
    {kInputAUX, 3, 3, 0x28, 0x00, 0, checkPairInput},  // 31 send on
    {kInputAUX, 6, 6, 0x28, 0x00, 0, checkPairInput},  // 32 send on
    {kInputAUX, 9, 9, 0x28, 0x00, 0, checkPairInput},  // 33 send on
    {kInputAUX, 12, 12, 0x28, 0x00, 0, checkPairInput},  // 34 send on
    {kInputAUX, 15, 15, 0x28, 0x00, 0, checkPairInput},  // 35 send on
    {kInputAUX, 18, 18, 0x28, 0x00, 0, checkPairInput},  // 36 send on
    {kInputAUX, 21, 21, 0x28, 0x00, 0, checkPairInput},  // 37 send on
    {kInputAUX, 24, 24, 0x28, 0x00, 0, checkPairInput},  // 38 send on
    {kInputAUX, 27, 27, 0x28, 0x00, 0, checkPairInput},  // 39 send on
    {kInputAUX, 30, 30, 0x28, 0x00, 0, checkPairInput},  // 40 send on
    {kInputAUX, 33, 33, 0x28, 0x00, 0, checkPairInput},  // 41 send on
    {kInputDelay, 0, 3, 0x29, 0x00, 0, checkPairInput},  // 42
    {kInputRouting, 0, 10, 0x2A, 0x00, 0, checkPairInput},  // 43
    {kBusInsert, 0, 2, 0x20, 0x01, 0, checkPairBus},  // 44
    {kBusAttenuator, 0, 1, 0x20, 0x01, 0, checkPairBus},  // 45
    {kBusToStereo, 0, 2, 0x20, 0x01, 0, checkPairBus},  // 46
    LEVEL_ROWS(Bus, 0x01, checkPairBus, checkPairBusComp),  // 47-56
    MATRIX_SEND_ROWS(Bus, 0x01, checkPairBus),  // 57-73
    {kBusDelay, 0, 1, 0x29, 0x01, 0, checkPairBus},  // 74
    {kAUXInsert, 0, 2, 0x20, 0x02, 0, checkPairAUX},  // 75
    {kAUXType, 0, 0, 0x20, 0x02, 0, checkPairAUX},  // 76
    {kAUXAttenuator, 0, 1, 0x20, 0x02, 0, checkPairAUX},  // 77
    {kAuxSendPrePoint, 0, 0, 0x20, 0x02, 0, checkPairAUX},  // 78
    LEVEL_ROWS(AUX, 0x02, checkPairAUX, checkPairAUXComp),  // 79-88
    MATRIX_SEND_ROWS(AUX, 0x02, checkPairAUX),  // 89-105
    {kAUXDelay, 0, 1, 0x29, 0x02, 0, checkPairAUX},  // 106
    {kMatrixInsert, 0, 2, 0x20, 0x23, 0, checkPairDefault},  // 107
    {kMatrixAttenuator, 0, 1, 0x20, 0x23, 0, checkPairDefault},  // 108
    LEVEL_ROWS(Matrix, 0x23, checkPairDefault, checkPairDefault),  // 109-118
    {kMatrixDelay, 0, 1, 0x29, 0x23, 0, checkPairDefault},  // 119
    {kStereoInsert, 0, 2, 0x20, 0x24, 0, checkPairDefault},  // 120
    {kStereoAttenuator, 0, 1, 0x20, 0x24, 0, checkPairDefault},  // 121
    LEVEL_ROWS(Stereo, 0x24, checkPairDefault, checkPairDefault),  // 122-131
    MATRIX_SEND_ROWS(Stereo, 0x24, checkPairDefault),  // 132-148
    {kStereoDelay, 0, 1, 0x29, 0x24, 0, checkPairDefault},  // 149
    {kEffect, 0, 54, 0x00, 0x15, 0, checkPairDefault},  // 150
    {kGEQ, 0, 39, 0x00, 0x16, 0, checkPairDefault},  // 151
    {kMirt816, 0, 33, 0x00, 0x17, 0, checkPairDefault},  // 152
    {kRemote, 0, 73, 0x00, 0x18, 0, checkPairDefault},  // 153
    {kPlugin, 0, 37, 0x00, 0x19, 0, checkPairDefault},  // 154
    {kInFaderGrpMaster, 0, 2, 0x00, 0x1A, 0, checkPairDefault},  // 155
    {kInMuteGrpMaster, 0, 0, 0x00, 0x1B, 0, checkPairDefault},  // 156
    {kOutFaderGrpMaster, 0, 2, 0x00, 0x1C, 0, checkPairDefault},  // 157
    {kOutMuteGrpMaster, 0, 0, 0x00, 0x1D, 0, checkPairDefault},  // 158
};
extern const quint32 kClassifiedSceneRowCount = quint32(std::size(classifiedScenePrmTable));

#undef MATRIX_SEND_ROWS
#undef LEVEL_ROWS

// Mode, mask, selection elements by kind (inputs, buses, AUX, matrix, stereo, effect, graphic EQ,
// converter unit, remote, plug-in, input fader and mute group masters, output fader and mute group
// masters), selection parameter.
// clang-format off
extern const TargetSelectParam sceneRecallSafeTargetSelectPrm = {
    kSceneRecallSafeEnable, 1, kSceneRecallSafeEnable, 2,
    {kSceneRecallSafeIn, kSceneRecallSafeBus, kSceneRecallSafeAUX, kSceneRecallSafeMatrix, kSceneRecallSafeStereo, kSceneRecallSafeEffect, kSceneRecallSafeGEQ, kSceneRecallSafeMirt816, kSceneRecallSafeRemote, kSceneRecallSafePlugIn, kSceneRecallSafeInMasterFader, kSceneRecallSafeInMasterMute, kSceneRecallSafeOutMasterFader, kSceneRecallSafeOutMasterMute},
    0};
extern const TargetSelectParam globalRecallSafeTargetSelectPrm = {
    kGlobalRecallSafeEnable, 1, kGlobalRecallSafeEnable, 2,
    {kGlobalRecallSafeIn, kGlobalRecallSafeBus, kGlobalRecallSafeAUX, kGlobalRecallSafeMatrix, kGlobalRecallSafeStereo, kGlobalRecallSafeEffect, kGlobalRecallSafeGEQ, kGlobalRecallSafeMirt816, kGlobalRecallSafeRemote, kGlobalRecallSafePlugIn, kGlobalRecallSafeInMasterFader, kGlobalRecallSafeInMasterMute, kGlobalRecallSafeOutMasterFader, kGlobalRecallSafeOutMasterMute},
    0};
extern const TargetSelectParam globalCopyPasteTargetSelectParam = {
    kGlobalPasteEnable, 0, kGlobalPasteEnable, 1,
    {kGlobalPasteIn, kGlobalPasteBus, kGlobalPasteAUX, kGlobalPasteMatrix, kGlobalPasteStereo, kGlobalPasteEffect, kGlobalPasteGEQ, kGlobalPasteMirt816, kGlobalPasteRemote, kGlobalPastePlugIn, kGlobalPasteInMasterFader, kGlobalPasteInMasterMute, kGlobalPasteOutMasterFader, kGlobalPasteOutMasterMute},
    0};
// clang-format on
