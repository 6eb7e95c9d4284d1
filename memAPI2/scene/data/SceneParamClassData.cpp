// The classification of the scene parameters (159 rows, searched in order, first match wins):
// element, first and last parameter, class, selector, reserved, pair check. Rows 0-43 inputs,
// 44-74 buses, 75-106 AUX, 107-119 matrix, 120-149 stereo, 150-158 whole modules. And the three
// descriptors of where a selection of classes and channels lives.

#include "memAPI2/scene/SceneParamClasses.h"

extern const ParamClassificationTable classifiedScenePrmTable[kNumClassifiedScenePrm] = {
    {22, 0, 0, 0x20, 0x00, 0, checkPairInput}, // 0 kInputPhase
    {24, 0, 2, 0x20, 0x00, 0, checkPairInput}, // 1 kInputInsert
    {28, 0, 1, 0x20, 0x00, 0, checkPairInput}, // 2 kInputAttenuator
    {36, 0, 0, 0x20, 0x00, 0, checkPairInputSurr}, // 3 kInputSurround
    {36, 2, 12, 0x20, 0x00, 0, checkPairInputSurr}, // 4 kInputSurround
    {27, 0, 1, 0x21, 0x00, 0, checkPairInput}, // 5 kInputFader
    {37, 0, 7, 0x21, 0x00, 0, checkPairInput}, // 6 kInputGroup
    {25, 0, 0, 0x22, 0x00, 0, checkPairInput}, // 7 kInputChannelOn
    {37, 8, 15, 0x22, 0x00, 0, checkPairInput}, // 8 kInputGroup
    {26, 0, 0, 0x23, 0x00, 0, checkPairInput}, // 9 kInputChannelPan
    {31, 0, 15, 0x24, 0x00, 0, checkPairInput}, // 10 kInputEQ
    {37, 20, 23, 0x24, 0x00, 0, checkPairInput}, // 11 kInputGroup
    {30, 0, 1, 0x25, 0x00, 0, checkPairInputComp}, // 12 kInputComp
    {30, 3, 9, 0x25, 0x00, 0, checkPairInputComp}, // 13 kInputComp
    {37, 16, 19, 0x25, 0x00, 0, checkPairInputComp}, // 14 kInputGroup
    {29, 0, 0, 0x26, 0x00, 0, checkPairInputGate}, // 15 kInputGate
    {29, 2, 10, 0x26, 0x00, 0, checkPairInputGate}, // 16 kInputGate
    {34, 1, 2, 0x27, 0x00, 0, checkPairInput}, // 17 kInputAUX: send pre and level
    {34, 4, 5, 0x27, 0x00, 0, checkPairInput}, // 18 kInputAUX: send pre and level
    {34, 7, 8, 0x27, 0x00, 0, checkPairInput}, // 19 kInputAUX: send pre and level
    {34, 10, 11, 0x27, 0x00, 0, checkPairInput}, // 20 kInputAUX: send pre and level
    {34, 13, 14, 0x27, 0x00, 0, checkPairInput}, // 21 kInputAUX: send pre and level
    {34, 16, 17, 0x27, 0x00, 0, checkPairInput}, // 22 kInputAUX: send pre and level
    {34, 19, 20, 0x27, 0x00, 0, checkPairInput}, // 23 kInputAUX: send pre and level
    {34, 22, 23, 0x27, 0x00, 0, checkPairInput}, // 24 kInputAUX: send pre and level
    {34, 25, 26, 0x27, 0x00, 0, checkPairInput}, // 25 kInputAUX: send pre and level
    {34, 28, 29, 0x27, 0x00, 0, checkPairInput}, // 26 kInputAUX: send pre and level
    {34, 31, 32, 0x27, 0x00, 0, checkPairInput}, // 27 kInputAUX: send pre and level
    {34, 34, 35, 0x27, 0x00, 0, checkPairInput}, // 28 kInputAUX: send pre and level
    {35, 0, 5, 0x27, 0x00, 0, checkPairInput}, // 29 kInputAUXPan
    {34, 0, 0, 0x28, 0x00, 0, checkPairInput}, // 30 kInputAUX: send on
    {34, 3, 3, 0x28, 0x00, 0, checkPairInput}, // 31 kInputAUX: send on
    {34, 6, 6, 0x28, 0x00, 0, checkPairInput}, // 32 kInputAUX: send on
    {34, 9, 9, 0x28, 0x00, 0, checkPairInput}, // 33 kInputAUX: send on
    {34, 12, 12, 0x28, 0x00, 0, checkPairInput}, // 34 kInputAUX: send on
    {34, 15, 15, 0x28, 0x00, 0, checkPairInput}, // 35 kInputAUX: send on
    {34, 18, 18, 0x28, 0x00, 0, checkPairInput}, // 36 kInputAUX: send on
    {34, 21, 21, 0x28, 0x00, 0, checkPairInput}, // 37 kInputAUX: send on
    {34, 24, 24, 0x28, 0x00, 0, checkPairInput}, // 38 kInputAUX: send on
    {34, 27, 27, 0x28, 0x00, 0, checkPairInput}, // 39 kInputAUX: send on
    {34, 30, 30, 0x28, 0x00, 0, checkPairInput}, // 40 kInputAUX: send on
    {34, 33, 33, 0x28, 0x00, 0, checkPairInput}, // 41 kInputAUX: send on
    {32, 0, 3, 0x29, 0x00, 0, checkPairInput}, // 42 kInputDelay
    {33, 0, 10, 0x2A, 0x00, 0, checkPairInput}, // 43 kInputRouting
    {39, 0, 2, 0x20, 0x01, 0, checkPairBus}, // 44 kBusInsert
    {43, 0, 1, 0x20, 0x01, 0, checkPairBus}, // 45 kBusAttenuator
    {49, 0, 2, 0x20, 0x01, 0, checkPairBus}, // 46 kBusToStereo
    {42, 0, 1, 0x21, 0x01, 0, checkPairBus}, // 47 kBusFader
    {50, 0, 3, 0x21, 0x01, 0, checkPairBus}, // 48 kBusOutGroup
    {40, 0, 0, 0x22, 0x01, 0, checkPairBus}, // 49 kBusChannelOn
    {50, 4, 7, 0x22, 0x01, 0, checkPairBus}, // 50 kBusOutGroup
    {41, 0, 0, 0x23, 0x01, 0, checkPairBus}, // 51 kBusBalance
    {45, 0, 15, 0x24, 0x01, 0, checkPairBus}, // 52 kBusEQ
    {50, 12, 15, 0x24, 0x01, 0, checkPairBus}, // 53 kBusOutGroup
    {44, 0, 1, 0x25, 0x01, 0, checkPairBusComp}, // 54 kBusComp
    {44, 3, 9, 0x25, 0x01, 0, checkPairBusComp}, // 55 kBusComp
    {50, 8, 11, 0x25, 0x01, 0, checkPairBusComp}, // 56 kBusOutGroup
    {47, 1, 1, 0x27, 0x01, 0, checkPairBus}, // 57 kBusToMatrix: level
    {47, 3, 3, 0x27, 0x01, 0, checkPairBus}, // 58 kBusToMatrix: level
    {47, 5, 5, 0x27, 0x01, 0, checkPairBus}, // 59 kBusToMatrix: level
    {47, 7, 7, 0x27, 0x01, 0, checkPairBus}, // 60 kBusToMatrix: level
    {47, 9, 9, 0x27, 0x01, 0, checkPairBus}, // 61 kBusToMatrix: level
    {47, 11, 11, 0x27, 0x01, 0, checkPairBus}, // 62 kBusToMatrix: level
    {47, 13, 13, 0x27, 0x01, 0, checkPairBus}, // 63 kBusToMatrix: level
    {47, 15, 15, 0x27, 0x01, 0, checkPairBus}, // 64 kBusToMatrix: level
    {48, 0, 3, 0x27, 0x01, 0, checkPairBus}, // 65 kBusToMatrixPan
    {47, 0, 0, 0x28, 0x01, 0, checkPairBus}, // 66 kBusToMatrix: on
    {47, 2, 2, 0x28, 0x01, 0, checkPairBus}, // 67 kBusToMatrix: on
    {47, 4, 4, 0x28, 0x01, 0, checkPairBus}, // 68 kBusToMatrix: on
    {47, 6, 6, 0x28, 0x01, 0, checkPairBus}, // 69 kBusToMatrix: on
    {47, 8, 8, 0x28, 0x01, 0, checkPairBus}, // 70 kBusToMatrix: on
    {47, 10, 10, 0x28, 0x01, 0, checkPairBus}, // 71 kBusToMatrix: on
    {47, 12, 12, 0x28, 0x01, 0, checkPairBus}, // 72 kBusToMatrix: on
    {47, 14, 14, 0x28, 0x01, 0, checkPairBus}, // 73 kBusToMatrix: on
    {46, 0, 1, 0x29, 0x01, 0, checkPairBus}, // 74 kBusDelay
    {52, 0, 2, 0x20, 0x02, 0, checkPairAUX}, // 75 kAUXInsert
    {54, 0, 0, 0x20, 0x02, 0, checkPairAUX}, // 76 kAUXType
    {57, 0, 1, 0x20, 0x02, 0, checkPairAUX}, // 77 kAUXAttenuator
    {95, 0, 0, 0x20, 0x02, 0, checkPairAUX}, // 78 kAuxSendPrePoint
    {56, 0, 1, 0x21, 0x02, 0, checkPairAUX}, // 79 kAUXFader
    {63, 0, 3, 0x21, 0x02, 0, checkPairAUX}, // 80 kAUXOutGroup
    {53, 0, 0, 0x22, 0x02, 0, checkPairAUX}, // 81 kAUXChannelOn
    {63, 4, 7, 0x22, 0x02, 0, checkPairAUX}, // 82 kAUXOutGroup
    {55, 0, 0, 0x23, 0x02, 0, checkPairAUX}, // 83 kAUXBalance
    {59, 0, 15, 0x24, 0x02, 0, checkPairAUX}, // 84 kAUXEQ
    {63, 12, 15, 0x24, 0x02, 0, checkPairAUX}, // 85 kAUXOutGroup
    {58, 0, 1, 0x25, 0x02, 0, checkPairAUXComp}, // 86 kAUXComp
    {58, 3, 9, 0x25, 0x02, 0, checkPairAUXComp}, // 87 kAUXComp
    {63, 8, 11, 0x25, 0x02, 0, checkPairAUXComp}, // 88 kAUXOutGroup
    {61, 1, 1, 0x27, 0x02, 0, checkPairAUX}, // 89 kAUXToMatrix: level
    {61, 3, 3, 0x27, 0x02, 0, checkPairAUX}, // 90 kAUXToMatrix: level
    {61, 5, 5, 0x27, 0x02, 0, checkPairAUX}, // 91 kAUXToMatrix: level
    {61, 7, 7, 0x27, 0x02, 0, checkPairAUX}, // 92 kAUXToMatrix: level
    {61, 9, 9, 0x27, 0x02, 0, checkPairAUX}, // 93 kAUXToMatrix: level
    {61, 11, 11, 0x27, 0x02, 0, checkPairAUX}, // 94 kAUXToMatrix: level
    {61, 13, 13, 0x27, 0x02, 0, checkPairAUX}, // 95 kAUXToMatrix: level
    {61, 15, 15, 0x27, 0x02, 0, checkPairAUX}, // 96 kAUXToMatrix: level
    {62, 0, 3, 0x27, 0x02, 0, checkPairAUX}, // 97 kAUXToMatrixPan
    {61, 0, 0, 0x28, 0x02, 0, checkPairAUX}, // 98 kAUXToMatrix: on
    {61, 2, 2, 0x28, 0x02, 0, checkPairAUX}, // 99 kAUXToMatrix: on
    {61, 4, 4, 0x28, 0x02, 0, checkPairAUX}, // 100 kAUXToMatrix: on
    {61, 6, 6, 0x28, 0x02, 0, checkPairAUX}, // 101 kAUXToMatrix: on
    {61, 8, 8, 0x28, 0x02, 0, checkPairAUX}, // 102 kAUXToMatrix: on
    {61, 10, 10, 0x28, 0x02, 0, checkPairAUX}, // 103 kAUXToMatrix: on
    {61, 12, 12, 0x28, 0x02, 0, checkPairAUX}, // 104 kAUXToMatrix: on
    {61, 14, 14, 0x28, 0x02, 0, checkPairAUX}, // 105 kAUXToMatrix: on
    {60, 0, 1, 0x29, 0x02, 0, checkPairAUX}, // 106 kAUXDelay
    {65, 0, 2, 0x20, 0x23, 0, checkPairDefault}, // 107 kMatrixInsert
    {69, 0, 1, 0x20, 0x23, 0, checkPairDefault}, // 108 kMatrixAttenuator
    {68, 0, 1, 0x21, 0x23, 0, checkPairDefault}, // 109 kMatrixFader
    {73, 0, 3, 0x21, 0x23, 0, checkPairDefault}, // 110 kMatrixOutGroup
    {66, 0, 0, 0x22, 0x23, 0, checkPairDefault}, // 111 kMatrixChannelOn
    {73, 4, 7, 0x22, 0x23, 0, checkPairDefault}, // 112 kMatrixOutGroup
    {67, 0, 0, 0x23, 0x23, 0, checkPairDefault}, // 113 kMatrixBalance
    {71, 0, 15, 0x24, 0x23, 0, checkPairDefault}, // 114 kMatrixEQ
    {73, 12, 15, 0x24, 0x23, 0, checkPairDefault}, // 115 kMatrixOutGroup
    {70, 0, 1, 0x25, 0x23, 0, checkPairDefault}, // 116 kMatrixComp
    {70, 3, 9, 0x25, 0x23, 0, checkPairDefault}, // 117 kMatrixComp
    {73, 8, 11, 0x25, 0x23, 0, checkPairDefault}, // 118 kMatrixOutGroup
    {72, 0, 1, 0x29, 0x23, 0, checkPairDefault}, // 119 kMatrixDelay
    {75, 0, 2, 0x20, 0x24, 0, checkPairDefault}, // 120 kStereoInsert
    {79, 0, 1, 0x20, 0x24, 0, checkPairDefault}, // 121 kStereoAttenuator
    {78, 0, 1, 0x21, 0x24, 0, checkPairDefault}, // 122 kStereoFader
    {85, 0, 3, 0x21, 0x24, 0, checkPairDefault}, // 123 kStereoOutGroup
    {76, 0, 0, 0x22, 0x24, 0, checkPairDefault}, // 124 kStereoChannelOn
    {85, 4, 7, 0x22, 0x24, 0, checkPairDefault}, // 125 kStereoOutGroup
    {77, 0, 0, 0x23, 0x24, 0, checkPairDefault}, // 126 kStereoBalance
    {81, 0, 15, 0x24, 0x24, 0, checkPairDefault}, // 127 kStereoEQ
    {85, 12, 15, 0x24, 0x24, 0, checkPairDefault}, // 128 kStereoOutGroup
    {80, 0, 1, 0x25, 0x24, 0, checkPairDefault}, // 129 kStereoComp
    {80, 3, 9, 0x25, 0x24, 0, checkPairDefault}, // 130 kStereoComp
    {85, 8, 11, 0x25, 0x24, 0, checkPairDefault}, // 131 kStereoOutGroup
    {83, 1, 1, 0x27, 0x24, 0, checkPairDefault}, // 132 kStereoToMatrix: level
    {83, 3, 3, 0x27, 0x24, 0, checkPairDefault}, // 133 kStereoToMatrix: level
    {83, 5, 5, 0x27, 0x24, 0, checkPairDefault}, // 134 kStereoToMatrix: level
    {83, 7, 7, 0x27, 0x24, 0, checkPairDefault}, // 135 kStereoToMatrix: level
    {83, 9, 9, 0x27, 0x24, 0, checkPairDefault}, // 136 kStereoToMatrix: level
    {83, 11, 11, 0x27, 0x24, 0, checkPairDefault}, // 137 kStereoToMatrix: level
    {83, 13, 13, 0x27, 0x24, 0, checkPairDefault}, // 138 kStereoToMatrix: level
    {83, 15, 15, 0x27, 0x24, 0, checkPairDefault}, // 139 kStereoToMatrix: level
    {84, 0, 3, 0x27, 0x24, 0, checkPairDefault}, // 140 kStereoToMatrixPan
    {83, 0, 0, 0x28, 0x24, 0, checkPairDefault}, // 141 kStereoToMatrix: on
    {83, 2, 2, 0x28, 0x24, 0, checkPairDefault}, // 142 kStereoToMatrix: on
    {83, 4, 4, 0x28, 0x24, 0, checkPairDefault}, // 143 kStereoToMatrix: on
    {83, 6, 6, 0x28, 0x24, 0, checkPairDefault}, // 144 kStereoToMatrix: on
    {83, 8, 8, 0x28, 0x24, 0, checkPairDefault}, // 145 kStereoToMatrix: on
    {83, 10, 10, 0x28, 0x24, 0, checkPairDefault}, // 146 kStereoToMatrix: on
    {83, 12, 12, 0x28, 0x24, 0, checkPairDefault}, // 147 kStereoToMatrix: on
    {83, 14, 14, 0x28, 0x24, 0, checkPairDefault}, // 148 kStereoToMatrix: on
    {82, 0, 1, 0x29, 0x24, 0, checkPairDefault}, // 149 kStereoDelay
    {87, 0, 54, 0x00, 0x15, 0, checkPairDefault}, // 150 kEffect
    {86, 0, 39, 0x00, 0x16, 0, checkPairDefault}, // 151 kGEQ
    {89, 0, 33, 0x00, 0x17, 0, checkPairDefault}, // 152 kMirt816
    {90, 0, 73, 0x00, 0x18, 0, checkPairDefault}, // 153 kRemote
    {88, 0, 37, 0x00, 0x19, 0, checkPairDefault}, // 154 kPlugin
    {91, 0, 2, 0x00, 0x1A, 0, checkPairDefault}, // 155 kInFaderGrpMaster
    {92, 0, 0, 0x00, 0x1B, 0, checkPairDefault}, // 156 kInMuteGrpMaster
    {93, 0, 2, 0x00, 0x1C, 0, checkPairDefault}, // 157 kOutFaderGrpMaster
    {94, 0, 0, 0x00, 0x1D, 0, checkPairDefault}, // 158 kOutMuteGrpMaster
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
