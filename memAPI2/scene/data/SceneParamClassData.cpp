// The classification of the scene parameters (159 rows, searched in order, first match wins):
// element, first and last parameter, class, selector, reserved, pair check. Rows 0-43 inputs,
// 44-74 buses, 75-106 AUX, 107-119 matrix, 120-149 stereo, 150-158 whole modules. And the three
// descriptors of where a selection of classes and channels lives.

#include "scene/SceneParamClasses.h"
#include "memAPI2/MemElementNumbers.h"

using namespace Elem;

extern const ParamClassificationTable classifiedScenePrmTable[kNumClassifiedScenePrm] = {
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
    {kBusFader, 0, 1, 0x21, 0x01, 0, checkPairBus},  // 47
    {kBusOutGroup, 0, 3, 0x21, 0x01, 0, checkPairBus},  // 48
    {kBusChannelOn, 0, 0, 0x22, 0x01, 0, checkPairBus},  // 49
    {kBusOutGroup, 4, 7, 0x22, 0x01, 0, checkPairBus},  // 50
    {kBusBalance, 0, 0, 0x23, 0x01, 0, checkPairBus},  // 51
    {kBusEQ, 0, 15, 0x24, 0x01, 0, checkPairBus},  // 52
    {kBusOutGroup, 12, 15, 0x24, 0x01, 0, checkPairBus},  // 53
    {kBusComp, 0, 1, 0x25, 0x01, 0, checkPairBusComp},  // 54
    {kBusComp, 3, 9, 0x25, 0x01, 0, checkPairBusComp},  // 55
    {kBusOutGroup, 8, 11, 0x25, 0x01, 0, checkPairBusComp},  // 56
    {kBusToMatrix, 1, 1, 0x27, 0x01, 0, checkPairBus},  // 57 level
    {kBusToMatrix, 3, 3, 0x27, 0x01, 0, checkPairBus},  // 58 level
    {kBusToMatrix, 5, 5, 0x27, 0x01, 0, checkPairBus},  // 59 level
    {kBusToMatrix, 7, 7, 0x27, 0x01, 0, checkPairBus},  // 60 level
    {kBusToMatrix, 9, 9, 0x27, 0x01, 0, checkPairBus},  // 61 level
    {kBusToMatrix, 11, 11, 0x27, 0x01, 0, checkPairBus},  // 62 level
    {kBusToMatrix, 13, 13, 0x27, 0x01, 0, checkPairBus},  // 63 level
    {kBusToMatrix, 15, 15, 0x27, 0x01, 0, checkPairBus},  // 64 level
    {kBusToMatrixPan, 0, 3, 0x27, 0x01, 0, checkPairBus},  // 65
    {kBusToMatrix, 0, 0, 0x28, 0x01, 0, checkPairBus},  // 66 on
    {kBusToMatrix, 2, 2, 0x28, 0x01, 0, checkPairBus},  // 67 on
    {kBusToMatrix, 4, 4, 0x28, 0x01, 0, checkPairBus},  // 68 on
    {kBusToMatrix, 6, 6, 0x28, 0x01, 0, checkPairBus},  // 69 on
    {kBusToMatrix, 8, 8, 0x28, 0x01, 0, checkPairBus},  // 70 on
    {kBusToMatrix, 10, 10, 0x28, 0x01, 0, checkPairBus},  // 71 on
    {kBusToMatrix, 12, 12, 0x28, 0x01, 0, checkPairBus},  // 72 on
    {kBusToMatrix, 14, 14, 0x28, 0x01, 0, checkPairBus},  // 73 on
    {kBusDelay, 0, 1, 0x29, 0x01, 0, checkPairBus},  // 74
    {kAUXInsert, 0, 2, 0x20, 0x02, 0, checkPairAUX},  // 75
    {kAUXType, 0, 0, 0x20, 0x02, 0, checkPairAUX},  // 76
    {kAUXAttenuator, 0, 1, 0x20, 0x02, 0, checkPairAUX},  // 77
    {kAuxSendPrePoint, 0, 0, 0x20, 0x02, 0, checkPairAUX},  // 78
    {kAUXFader, 0, 1, 0x21, 0x02, 0, checkPairAUX},  // 79
    {kAUXOutGroup, 0, 3, 0x21, 0x02, 0, checkPairAUX},  // 80
    {kAUXChannelOn, 0, 0, 0x22, 0x02, 0, checkPairAUX},  // 81
    {kAUXOutGroup, 4, 7, 0x22, 0x02, 0, checkPairAUX},  // 82
    {kAUXBalance, 0, 0, 0x23, 0x02, 0, checkPairAUX},  // 83
    {kAUXEQ, 0, 15, 0x24, 0x02, 0, checkPairAUX},  // 84
    {kAUXOutGroup, 12, 15, 0x24, 0x02, 0, checkPairAUX},  // 85
    {kAUXComp, 0, 1, 0x25, 0x02, 0, checkPairAUXComp},  // 86
    {kAUXComp, 3, 9, 0x25, 0x02, 0, checkPairAUXComp},  // 87
    {kAUXOutGroup, 8, 11, 0x25, 0x02, 0, checkPairAUXComp},  // 88
    {kAUXToMatrix, 1, 1, 0x27, 0x02, 0, checkPairAUX},  // 89 level
    {kAUXToMatrix, 3, 3, 0x27, 0x02, 0, checkPairAUX},  // 90 level
    {kAUXToMatrix, 5, 5, 0x27, 0x02, 0, checkPairAUX},  // 91 level
    {kAUXToMatrix, 7, 7, 0x27, 0x02, 0, checkPairAUX},  // 92 level
    {kAUXToMatrix, 9, 9, 0x27, 0x02, 0, checkPairAUX},  // 93 level
    {kAUXToMatrix, 11, 11, 0x27, 0x02, 0, checkPairAUX},  // 94 level
    {kAUXToMatrix, 13, 13, 0x27, 0x02, 0, checkPairAUX},  // 95 level
    {kAUXToMatrix, 15, 15, 0x27, 0x02, 0, checkPairAUX},  // 96 level
    {kAUXToMatrixPan, 0, 3, 0x27, 0x02, 0, checkPairAUX},  // 97
    {kAUXToMatrix, 0, 0, 0x28, 0x02, 0, checkPairAUX},  // 98 on
    {kAUXToMatrix, 2, 2, 0x28, 0x02, 0, checkPairAUX},  // 99 on
    {kAUXToMatrix, 4, 4, 0x28, 0x02, 0, checkPairAUX},  // 100 on
    {kAUXToMatrix, 6, 6, 0x28, 0x02, 0, checkPairAUX},  // 101 on
    {kAUXToMatrix, 8, 8, 0x28, 0x02, 0, checkPairAUX},  // 102 on
    {kAUXToMatrix, 10, 10, 0x28, 0x02, 0, checkPairAUX},  // 103 on
    {kAUXToMatrix, 12, 12, 0x28, 0x02, 0, checkPairAUX},  // 104 on
    {kAUXToMatrix, 14, 14, 0x28, 0x02, 0, checkPairAUX},  // 105 on
    {kAUXDelay, 0, 1, 0x29, 0x02, 0, checkPairAUX},  // 106
    {kMatrixInsert, 0, 2, 0x20, 0x23, 0, checkPairDefault},  // 107
    {kMatrixAttenuator, 0, 1, 0x20, 0x23, 0, checkPairDefault},  // 108
    {kMatrixFader, 0, 1, 0x21, 0x23, 0, checkPairDefault},  // 109
    {kMatrixOutGroup, 0, 3, 0x21, 0x23, 0, checkPairDefault},  // 110
    {kMatrixChannelOn, 0, 0, 0x22, 0x23, 0, checkPairDefault},  // 111
    {kMatrixOutGroup, 4, 7, 0x22, 0x23, 0, checkPairDefault},  // 112
    {kMatrixBalance, 0, 0, 0x23, 0x23, 0, checkPairDefault},  // 113
    {kMatrixEQ, 0, 15, 0x24, 0x23, 0, checkPairDefault},  // 114
    {kMatrixOutGroup, 12, 15, 0x24, 0x23, 0, checkPairDefault},  // 115
    {kMatrixComp, 0, 1, 0x25, 0x23, 0, checkPairDefault},  // 116
    {kMatrixComp, 3, 9, 0x25, 0x23, 0, checkPairDefault},  // 117
    {kMatrixOutGroup, 8, 11, 0x25, 0x23, 0, checkPairDefault},  // 118
    {kMatrixDelay, 0, 1, 0x29, 0x23, 0, checkPairDefault},  // 119
    {kStereoInsert, 0, 2, 0x20, 0x24, 0, checkPairDefault},  // 120
    {kStereoAttenuator, 0, 1, 0x20, 0x24, 0, checkPairDefault},  // 121
    {kStereoFader, 0, 1, 0x21, 0x24, 0, checkPairDefault},  // 122
    {kStereoOutGroup, 0, 3, 0x21, 0x24, 0, checkPairDefault},  // 123
    {kStereoChannelOn, 0, 0, 0x22, 0x24, 0, checkPairDefault},  // 124
    {kStereoOutGroup, 4, 7, 0x22, 0x24, 0, checkPairDefault},  // 125
    {kStereoBalance, 0, 0, 0x23, 0x24, 0, checkPairDefault},  // 126
    {kStereoEQ, 0, 15, 0x24, 0x24, 0, checkPairDefault},  // 127
    {kStereoOutGroup, 12, 15, 0x24, 0x24, 0, checkPairDefault},  // 128
    {kStereoComp, 0, 1, 0x25, 0x24, 0, checkPairDefault},  // 129
    {kStereoComp, 3, 9, 0x25, 0x24, 0, checkPairDefault},  // 130
    {kStereoOutGroup, 8, 11, 0x25, 0x24, 0, checkPairDefault},  // 131
    {kStereoToMatrix, 1, 1, 0x27, 0x24, 0, checkPairDefault},  // 132 level
    {kStereoToMatrix, 3, 3, 0x27, 0x24, 0, checkPairDefault},  // 133 level
    {kStereoToMatrix, 5, 5, 0x27, 0x24, 0, checkPairDefault},  // 134 level
    {kStereoToMatrix, 7, 7, 0x27, 0x24, 0, checkPairDefault},  // 135 level
    {kStereoToMatrix, 9, 9, 0x27, 0x24, 0, checkPairDefault},  // 136 level
    {kStereoToMatrix, 11, 11, 0x27, 0x24, 0, checkPairDefault},  // 137 level
    {kStereoToMatrix, 13, 13, 0x27, 0x24, 0, checkPairDefault},  // 138 level
    {kStereoToMatrix, 15, 15, 0x27, 0x24, 0, checkPairDefault},  // 139 level
    {kStereoToMatrixPan, 0, 3, 0x27, 0x24, 0, checkPairDefault},  // 140
    {kStereoToMatrix, 0, 0, 0x28, 0x24, 0, checkPairDefault},  // 141 on
    {kStereoToMatrix, 2, 2, 0x28, 0x24, 0, checkPairDefault},  // 142 on
    {kStereoToMatrix, 4, 4, 0x28, 0x24, 0, checkPairDefault},  // 143 on
    {kStereoToMatrix, 6, 6, 0x28, 0x24, 0, checkPairDefault},  // 144 on
    {kStereoToMatrix, 8, 8, 0x28, 0x24, 0, checkPairDefault},  // 145 on
    {kStereoToMatrix, 10, 10, 0x28, 0x24, 0, checkPairDefault},  // 146 on
    {kStereoToMatrix, 12, 12, 0x28, 0x24, 0, checkPairDefault},  // 147 on
    {kStereoToMatrix, 14, 14, 0x28, 0x24, 0, checkPairDefault},  // 148 on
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

// Mode, mask, selection elements by kind (inputs, buses, AUX, matrix, stereo, effect, graphic EQ,
// converter unit, remote, plug-in, input fader and mute group masters, output fader and mute group
// masters), selection parameter.
extern const TargetSelectParam sceneRecallSafeTargetSelectPrm = {
    14, 1, 14, 2, {7, 8, 9, 10, 11, 12, 13, 98, 96, 97, 99, 100, 101, 102}, 0};
extern const TargetSelectParam globalRecallSafeTargetSelectPrm = {
    234, 1, 234, 2, {227, 228, 229, 230, 231, 232, 233, 250, 248, 249, 251, 252, 253, 254}, 0};
extern const TargetSelectParam globalCopyPasteTargetSelectParam = {
    364, 0, 364, 1, {350, 351, 352, 353, 354, 355, 356, 359, 357, 358, 360, 361, 362, 363}, 0};
