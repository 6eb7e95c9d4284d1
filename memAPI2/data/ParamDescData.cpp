// Parameter descriptions of the device model: value kind, range and default of every parameter
// record that the element descriptions point to. Several parameters, also of different elements,
// share one record. The name id of a record is its own index.
//
// Where the values come from: the kinds follow the layouts of the stored records (scenes, setup,
// patches, libraries) and the sizes of the memory images; the ranges and defaults follow the
// controls, display formats, change rules and power-on defaults that use them. A value that
// nothing fixes takes the full range of its kind and the default 0. Records that no element
// uses are spare records of the same plain form. The EQ bands start where a flat console EQ
// stands at power-on: 0 dB, Q 0.70, at 126 Hz, 1.03 kHz, 3.97 kHz and 9.92 kHz (steps of the
// 128-step frequency grid).

#include "memAPI2/ElementDescTables.h"

#include <cstdint>

// clang-format off
extern const ParamDesc gParamDesc[kNumParamDesc] = {
    // kind, minimum, maximum, default, reserved, name id
    {kParamKindU8, 0, 255, 0, 0, 0}, // 0 kSceneAttribute/kAttribute
    {kParamKindU16, 8, 8, 8, 0, 1}, // 1 kNumModules/kBusModuleNum
    {kParamKindU16, 8, 8, 8, 0, 2}, // 2 kNumModules/kAUXModuleNum
    {kParamKindU16, 0, 0, 0, 0, 3}, // 3 kNumModules/kMatrixModuleNum
    {kParamKindBit, 0, 1, 1, 0, 4}, // 4 kInputChannelOn/kChannelOn (+9)
    {kParamKindU16, 2, 2, 2, 0, 5}, // 5 kNumModules/kStereoModuleNum
    {kParamKindU16, 0, 0, 0, 0, 6}, // 6 kNumModules/kGEQModuleNum
    {kParamKindS8, -63, 63, 0, 0, 7}, // 7 kInputChannelPan/kChannelPan
    {kParamKindU16, 4, 4, 4, 0, 8}, // 8 kNumModules/kEffectModuleNum
    {kParamKindU16, 0, 300, 0, 0, 9}, // 9 kInputFader/kFadeTime (+4)
    {kParamKindS16, -960, 120, 0, 0, 10}, // 10 kInputAttenuator/kAtt (+4)
    {kParamKindU16, 1, 1, 1, 0, 11}, // 11 kNumModules/kPlugInModuleNum
    {kParamKindU16, 1, 1, 1, 0, 12}, // 12 kNumModules/kRemoteModuleNum
    {kParamKindU16, 0, 0, 0, 0, 13}, // 13 kNumModules/kMirt816ModuleNum
    {kParamKindBit, 0, 1, 0, 0, 14}, // 14 kScenePairMode/kPairMode
    {kParamKindU8, 0, 255, 0, 0, 15}, // 15 kSceneDirectOutPre/kDirectOutPre
    {kParamKindBit, 0, 1, 0, 0, 16}, // 16 kSceneMatrixSend/kMatrixSendPre
    {kParamKindBit, 0, 1, 0, 0, 17}, // 17 kSceneRecallSafeIn/kRecallSafeIndex (+21)
    {kParamKindBit, 0, 1, 0, 0, 18}, // 18 kSceneRecallSafeBus/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 19}, // 19 kSceneRecallSafeAUX/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 20}, // 20 kSceneRecallSafeMatrix/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 21}, // 21 kSceneRecallSafeStereo/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 22}, // 22 kSceneRecallSafeEffect/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 23}, // 23 kSceneRecallSafeGEQ/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 24}, // 24 kSceneRecallSafeEnable/kRecallSafeEnable (+1)
    {kParamKindBit, 0, 1, 1, 0, 25}, // 25 kSceneRecallSafeEnable/kRecallSafeMode (+1)
    {kParamKindU8, 0, 255, 0, 0, 26}, // 26 kSceneRecallSafeEnable/kRecallSafeIndMode (+1)
    {kParamKindBit, 0, 1, 0, 0, 27}, // 27 kScenePatchLink/kInPatchLinkOn
    {kParamKindBit, 0, 1, 0, 0, 28}, // 28 kScenePatchLink/kOutPatchLinkOn
    {kParamKindU8, 0, 255, 0, 0, 29}, // 29 kScenePatchLink/kInPatchLinkNo
    {kParamKindU8, 0, 255, 0, 0, 30}, // 30 kScenePatchLink/kOutPatchLinkNo
    {kParamKindU8, 0, 2, 0, 0, 31}, // 31 kScenePanMode/kPanModeAUX0102 (+5)
    {kParamKindU8, 0, 2, 0, 0, 32}, // 32 kScenePanMode/kPanModeChannel
    {kParamKindBit, 0, 1, 0, 0, 33}, // 33 kScenePanLink/kPanLinkAUX0102
    {kParamKindBit, 0, 1, 0, 0, 34}, // 34 kScenePanLink/kPanLinkAUX0304
    {kParamKindBit, 0, 1, 0, 0, 35}, // 35 kScenePanLink/kPanLinkAUX0506
    {kParamKindBit, 0, 1, 0, 0, 36}, // 36 kScenePanLink/kPanLinkAUX0708
    {kParamKindBit, 0, 1, 0, 0, 37}, // 37 kScenePanLink/kPanLinkAUX0910
    {kParamKindBit, 0, 1, 0, 0, 38}, // 38 kScenePanLink/kPanLinkAUX1112
    {kParamKindBit, 0, 1, 1, 0, 39}, // 39 kSceneDelayMode/kDelayMode
    {kParamKindU8, 0, 3, 0, 0, 40}, // 40 kSceneSurroundMode/kSurroundMode
    {kParamKindBit, 0, 1, 1, 0, 41}, // 41 kSceneInputGroup/kInFaderGroup1
    {kParamKindBit, 0, 1, 1, 0, 42}, // 42 kSceneInputGroup/kInFaderGroup2
    {kParamKindBit, 0, 1, 1, 0, 43}, // 43 kSceneInputGroup/kInFaderGroup3
    {kParamKindBit, 0, 1, 1, 0, 44}, // 44 kSceneInputGroup/kInFaderGroup4
    {kParamKindBit, 0, 1, 1, 0, 45}, // 45 kSceneInputGroup/kInFaderGroup5
    {kParamKindBit, 0, 1, 1, 0, 46}, // 46 kSceneInputGroup/kInFaderGroup6
    {kParamKindBit, 0, 1, 1, 0, 47}, // 47 kSceneInputGroup/kInFaderGroup7
    {kParamKindBit, 0, 1, 1, 0, 48}, // 48 kSceneInputGroup/kInFaderGroup8
    {kParamKindBit, 0, 1, 1, 0, 49}, // 49 kSceneInputGroup/kInMuteGroup1
    {kParamKindBit, 0, 1, 1, 0, 50}, // 50 kSceneInputGroup/kInMuteGroup2
    {kParamKindBit, 0, 1, 1, 0, 51}, // 51 kSceneInputGroup/kInMuteGroup3
    {kParamKindBit, 0, 1, 1, 0, 52}, // 52 kSceneInputGroup/kInMuteGroup4
    {kParamKindBit, 0, 1, 1, 0, 53}, // 53 kSceneInputGroup/kInMuteGroup5
    {kParamKindBit, 0, 1, 1, 0, 54}, // 54 kSceneInputGroup/kInMuteGroup6
    {kParamKindBit, 0, 1, 1, 0, 55}, // 55 kSceneInputGroup/kInMuteGroup7
    {kParamKindBit, 0, 1, 1, 0, 56}, // 56 kSceneInputGroup/kInMuteGroup8
    {kParamKindBit, 0, 1, 1, 0, 57}, // 57 kSceneInputGroup/kInDynamicsGroup1
    {kParamKindBit, 0, 1, 1, 0, 58}, // 58 kSceneInputGroup/kInDynamicsGroup2
    {kParamKindBit, 0, 1, 1, 0, 59}, // 59 kSceneInputGroup/kInDynamicsGroup3
    {kParamKindBit, 0, 1, 1, 0, 60}, // 60 kSceneInputGroup/kInDynamicsGroup4
    {kParamKindBit, 0, 1, 1, 0, 61}, // 61 kSceneInputGroup/kInEQGroup1
    {kParamKindBit, 0, 1, 1, 0, 62}, // 62 kSceneInputGroup/kInEQGroup2
    {kParamKindBit, 0, 1, 1, 0, 63}, // 63 kSceneInputGroup/kInEQGroup3
    {kParamKindBit, 0, 1, 1, 0, 64}, // 64 kSceneInputGroup/kInEQGroup4
    {kParamKindU16, 0, 1023, 0, 0, 65}, // 65 kSceneInputGroup/kInGroupLevelIndex
    {kParamKindBit, 0, 1, 1, 0, 66}, // 66 kSceneOutputGroup/kOutFaderGroup1
    {kParamKindBit, 0, 1, 1, 0, 67}, // 67 kSceneOutputGroup/kOutFaderGroup2
    {kParamKindBit, 0, 1, 1, 0, 68}, // 68 kSceneOutputGroup/kOutFaderGroup3
    {kParamKindBit, 0, 1, 1, 0, 69}, // 69 kSceneOutputGroup/kOutFaderGroup4
    {kParamKindBit, 0, 1, 1, 0, 70}, // 70 kSceneOutputGroup/kOutMuteGroup1
    {kParamKindBit, 0, 1, 1, 0, 71}, // 71 kSceneOutputGroup/kOutMuteGroup2
    {kParamKindBit, 0, 1, 1, 0, 72}, // 72 kSceneOutputGroup/kOutMuteGroup3
    {kParamKindBit, 0, 1, 1, 0, 73}, // 73 kSceneOutputGroup/kOutMuteGroup4
    {kParamKindBit, 0, 1, 1, 0, 74}, // 74 kSceneOutputGroup/kOutDynamicsGroup1
    {kParamKindBit, 0, 1, 1, 0, 75}, // 75 kSceneOutputGroup/kOutDynamicsGroup2
    {kParamKindBit, 0, 1, 1, 0, 76}, // 76 kSceneOutputGroup/kOutDynamicsGroup3
    {kParamKindBit, 0, 1, 1, 0, 77}, // 77 kSceneOutputGroup/kOutDynamicsGroup4
    {kParamKindBit, 0, 1, 1, 0, 78}, // 78 kSceneOutputGroup/kOutEQGroup1
    {kParamKindBit, 0, 1, 1, 0, 79}, // 79 kSceneOutputGroup/kOutEQGroup2
    {kParamKindBit, 0, 1, 1, 0, 80}, // 80 kSceneOutputGroup/kOutEQGroup3
    {kParamKindBit, 0, 1, 1, 0, 81}, // 81 kSceneOutputGroup/kOutEQGroup4
    {kParamKindU16, 0, 1023, 0, 0, 82}, // 82 kSceneOutputGroup/kOutGroupLevel
    {kParamKindBit, 0, 1, 0, 0, 83}, // 83 kInputPhase/kPhase
    {kParamKindBit, 0, 1, 0, 0, 84}, // 84 kInputPair/kPair
    {kParamKindBit, 0, 0, 0, 0, 85}, // 85 kInputPair/kPairMS
    {kParamKindBit, 0, 1, 0, 0, 86}, // 86 kInputInsert/kInsertOn (+3)
    {kParamKindBit, 0, 1, 0, 0, 87}, // 87 kInputInsert/kInsertLocInsertFirst (+3)
    {kParamKindU8, 0, 255, 0, 0, 88}, // 88 kInputInsert/kInsertLocInsert (+4)
    {kParamKindS8, -128, 127, 0, 0, 89}, // 89 kInputAttenuator/kAttBitShift (+3)
    {kParamKindBit, 0, 1, 0, 0, 90}, // 90 kInputGate/kGateOn
    {kParamKindBit, 0, 1, 0, 0, 91}, // 91 kInputGate/kGateLink
    {kParamKindU8, 0, 255, 0, 0, 92}, // 92 kInputGate/kGateKeyIn
    {kParamKindU8, 0, 255, 0, 0, 93}, // 93 kInputGate/kGateKeyAUX
    {kParamKindU8, 0, 11, 0, 0, 94}, // 94 kInputGate/kGateKeyCh
    {kParamKindBit, 0, 1, 0, 0, 95}, // 95 kInputGate/kGateType
    {kParamKindU16, 0, 1023, 0, 0, 96}, // 96 kInputFader/kFader (+4)
    {kParamKindU8, 0, 255, 0, 0, 97}, // 97 kInputGate/kGateAttack
    {kParamKindS8, -128, 127, 0, 0, 98}, // 98 kInputGate/kGateRange
    {kParamKindU8, 0, 215, 0, 0, 99}, // 99 kInputGate/kGateHold
    {kParamKindU8, 0, 159, 0, 0, 100}, // 100 kInputGate/kGateDecay
    {kParamKindS16, -720, 0, 0, 0, 101}, // 101 kInputGate/kGateThreshold (-72.0 dB, the gate curve's floor, to 0 dB)
    {kParamKindU8, 0, 2, 1, 0, 102}, // 102 kInputComp/kCompLocComp (+4)
    {kParamKindBit, 0, 1, 0, 0, 103}, // 103 kInputComp/kCompOn (+3)
    {kParamKindBit, 0, 1, 0, 0, 104}, // 104 kInputComp/kCompLink (+3)
    {kParamKindU8, 0, 3, 0, 0, 105}, // 105 kInputComp/kCompType (+4)
    {kParamKindU8, 0, 120, 60, 0, 106}, // 106 kInputComp/kCompAttack (+4)
    {kParamKindU8, 0, 159, 37, 0, 107}, // 107 kInputComp/kCompRelease (+4)
    {kParamKindU8, 0, 15, 6, 0, 108}, // 108 kInputComp/kCompRatio (+4)
    {kParamKindU8, 0, 180, 0, 0, 109}, // 109 kInputComp/kCompGain (+4)
    {kParamKindU8, 0, 89, 2, 0, 110}, // 110 kInputComp/kCompKnee (+4)
    {kParamKindS16, -540, 0, -80, 0, 111}, // 111 kInputComp/kCompThreshold (+3)
    {kParamKindBit, 0, 1, 0, 0, 112}, // 112 kInputEQ/kEQMode (+3)
    {kParamKindU8, 0, 44, 23, 0, 113}, // 113 kInputEQ/kEQLowQ (+4)
    {kParamKindU8, 0, 127, 33, 0, 114}, // 114 kInputEQ/kEQLowF (+4)
    {kParamKindS16, -180, 180, 0, 0, 115}, // 115 kInputEQ/kEQLowG (+3)
    {kParamKindBit, 0, 1, 0, 0, 116}, // 116 kInputEQ/kEQHPFOn (+3)
    {kParamKindU8, 0, 40, 23, 0, 117}, // 117 kInputEQ/kEQLowMidQ (+4)
    {kParamKindU8, 0, 127, 72, 0, 118}, // 118 kInputEQ/kEQLowMidF (+4)
    {kParamKindS16, -180, 180, 0, 0, 119}, // 119 kInputEQ/kEQLowMidG (+3)
    {kParamKindU8, 0, 40, 23, 0, 120}, // 120 kInputEQ/kEQHiMidQ (+4)
    {kParamKindU8, 0, 127, 97, 0, 121}, // 121 kInputEQ/kEQHiMidF (+4)
    {kParamKindS16, -180, 180, 0, 0, 122}, // 122 kInputEQ/kEQHiMidG (+3)
    {kParamKindU8, 0, 43, 23, 0, 123}, // 123 kInputEQ/kEQHiQ (+4)
    {kParamKindU8, 0, 127, 114, 0, 124}, // 124 kInputEQ/kEQHiF (+4)
    {kParamKindS16, -180, 180, 0, 0, 125}, // 125 kInputEQ/kEQHiG (+3)
    {kParamKindBit, 0, 1, 0, 0, 126}, // 126 kInputEQ/kEQLPFOn (+4)
    {kParamKindBit, 0, 1, 0, 0, 127}, // 127 kInputEQ/kEQOn (+4)
    {kParamKindBit, 0, 1, 0, 0, 128}, // 128 kInputDelay/kInDelayOn
    {kParamKindS8, -128, 127, 0, 0, 129}, // 129 kInputDelay/kInDelayMix
    {kParamKindS8, -128, 127, 0, 0, 130}, // 130 kInputDelay/kInDelayFBGain
    {kParamKindU16, 0, 43400, 0, 0, 131}, // 131 kInputDelay/kInDelayTime
    {kParamKindBit, 0, 1, 0, 0, 132}, // 132 kInputRouting/kRoutingStereo
    {kParamKindBit, 0, 1, 0, 0, 133}, // 133 kInputRouting/kRoutingPan
    {kParamKindBit, 0, 1, 0, 0, 134}, // 134 kInputRouting/kRoutingDirect
    {kParamKindBit, 0, 1, 0, 0, 135}, // 135 kInputRouting/kRoutingBus1
    {kParamKindBit, 0, 1, 0, 0, 136}, // 136 kInputRouting/kRoutingBus2
    {kParamKindBit, 0, 1, 0, 0, 137}, // 137 kInputRouting/kRoutingBus3
    {kParamKindBit, 0, 1, 0, 0, 138}, // 138 kInputRouting/kRoutingBus4
    {kParamKindBit, 0, 1, 0, 0, 139}, // 139 kInputRouting/kRoutingBus5
    {kParamKindBit, 0, 1, 0, 0, 140}, // 140 kInputRouting/kRoutingBus6
    {kParamKindBit, 0, 1, 0, 0, 141}, // 141 kInputRouting/kRoutingBus7
    {kParamKindBit, 0, 1, 0, 0, 142}, // 142 kInputRouting/kRoutingBus8
    {kParamKindBit, 0, 1, 0, 0, 143}, // 143 kInputAUX/kAUX1On
    {kParamKindBit, 0, 1, 0, 0, 144}, // 144 kInputAUX/kAUX1Pre
    {kParamKindU16, 0, 1023, 0, 0, 145}, // 145 kInputAUX/kAUX1Level
    {kParamKindBit, 0, 1, 0, 0, 146}, // 146 kInputAUX/kAUX2On
    {kParamKindBit, 0, 1, 0, 0, 147}, // 147 kInputAUX/kAUX2Pre
    {kParamKindU16, 0, 1023, 0, 0, 148}, // 148 kInputAUX/kAUX2Level
    {kParamKindBit, 0, 1, 0, 0, 149}, // 149 kInputAUX/kAUX3On
    {kParamKindBit, 0, 1, 0, 0, 150}, // 150 kInputAUX/kAUX3Pre
    {kParamKindU16, 0, 1023, 0, 0, 151}, // 151 kInputAUX/kAUX3Level
    {kParamKindBit, 0, 1, 0, 0, 152}, // 152 kInputAUX/kAUX4On
    {kParamKindBit, 0, 1, 0, 0, 153}, // 153 kInputAUX/kAUX4Pre
    {kParamKindU16, 0, 1023, 0, 0, 154}, // 154 kInputAUX/kAUX4Level
    {kParamKindBit, 0, 1, 0, 0, 155}, // 155 kInputAUX/kAUX5On
    {kParamKindBit, 0, 1, 0, 0, 156}, // 156 kInputAUX/kAUX5Pre
    {kParamKindU16, 0, 1023, 0, 0, 157}, // 157 kInputAUX/kAUX5Level
    {kParamKindBit, 0, 1, 0, 0, 158}, // 158 kInputAUX/kAUX6On
    {kParamKindBit, 0, 1, 0, 0, 159}, // 159 kInputAUX/kAUX6Pre
    {kParamKindU16, 0, 1023, 0, 0, 160}, // 160 kInputAUX/kAUX6Level
    {kParamKindBit, 0, 1, 0, 0, 161}, // 161 kInputAUX/kAUX7On
    {kParamKindBit, 0, 1, 0, 0, 162}, // 162 kInputAUX/kAUX7Pre
    {kParamKindU16, 0, 1023, 0, 0, 163}, // 163 kInputAUX/kAUX7Level
    {kParamKindBit, 0, 1, 0, 0, 164}, // 164 kInputAUX/kAUX8On
    {kParamKindBit, 0, 1, 0, 0, 165}, // 165 kInputAUX/kAUX8Pre
    {kParamKindU16, 0, 1023, 0, 0, 166}, // 166 kInputAUX/kAUX8Level
    {kParamKindBit, 0, 1, 0, 0, 167}, // 167 kInputAUX/kAUX9On
    {kParamKindBit, 0, 1, 0, 0, 168}, // 168 kInputAUX/kAUX9Pre
    {kParamKindU16, 0, 1023, 0, 0, 169}, // 169 kInputAUX/kAUX9Level
    {kParamKindBit, 0, 1, 0, 0, 170}, // 170 kInputAUX/kAUX10On
    {kParamKindBit, 0, 1, 0, 0, 171}, // 171 kInputAUX/kAUX10Pre
    {kParamKindU16, 0, 1023, 0, 0, 172}, // 172 kInputAUX/kAUX10Level
    {kParamKindBit, 0, 1, 0, 0, 173}, // 173 kInputAUX/kAUX11On
    {kParamKindBit, 0, 1, 0, 0, 174}, // 174 kInputAUX/kAUX11Pre
    {kParamKindU16, 0, 1023, 0, 0, 175}, // 175 kInputAUX/kAUX11Level
    {kParamKindBit, 0, 1, 0, 0, 176}, // 176 kInputAUX/kAUX12On
    {kParamKindBit, 0, 1, 0, 0, 177}, // 177 kInputAUX/kAUX12Pre
    {kParamKindU16, 0, 1023, 0, 0, 178}, // 178 kInputAUX/kAUX12Level
    {kParamKindS8, -63, 63, 0, 0, 179}, // 179 kInputAUXPan/kAUX0102Pan
    {kParamKindS8, -63, 63, 0, 0, 180}, // 180 kInputAUXPan/kAUX0304Pan
    {kParamKindS8, -63, 63, 0, 0, 181}, // 181 kInputAUXPan/kAUX0506Pan
    {kParamKindS8, -63, 63, 0, 0, 182}, // 182 kInputAUXPan/kAUX0708Pan
    {kParamKindS8, -63, 63, 0, 0, 183}, // 183 kInputAUXPan/kAUX0910Pan
    {kParamKindS8, -63, 63, 0, 0, 184}, // 184 kInputAUXPan/kAUX1112Pan
    {kParamKindU8, 0, 6, 6, 0, 185}, // 185 kInputSurround/kSurroundDirection
    {kParamKindBit, 0, 1, 0, 0, 186}, // 186 kInputSurround/kSurroundLink
    {kParamKindU8, 0, 7, 0, 0, 187}, // 187 kInputSurround/kSurroundPattLink
    {kParamKindU8, 0, 255, 0, 0, 188}, // 188 kInputSurround/kSurroundLFE
    {kParamKindU8, 0, 100, 100, 0, 189}, // 189 kInputSurround/kSurroundDiv
    {kParamKindS8, -63, 63, 0, 0, 190}, // 190 kInputSurround/kSurroundX
    {kParamKindS8, -63, 63, 0, 0, 191}, // 191 kInputSurround/kSurroundY
    {kParamKindS8, -63, 63, 63, 0, 192}, // 192 kInputSurround/kSurroundWidth
    {kParamKindS8, -63, 63, 63, 0, 193}, // 193 kInputSurround/kSurroundDepth
    {kParamKindS8, -63, 63, 0, 0, 194}, // 194 kInputSurround/kSurroundOffsetX
    {kParamKindS8, -63, 63, 0, 0, 195}, // 195 kInputSurround/kSurroundOffsetY
    {kParamKindBit, 0, 1, 0, 0, 196}, // 196 kInputSurround/kSurroundDivLink
    {kParamKindU8, 0, 100, 100, 0, 197}, // 197 kInputSurround/kSurroundDivRear
    {kParamKindBit, 0, 1, 0, 0, 198}, // 198 kInputGroup/kInGroupFader1
    {kParamKindBit, 0, 1, 0, 0, 199}, // 199 kInputGroup/kInGroupFader2
    {kParamKindBit, 0, 1, 0, 0, 200}, // 200 kInputGroup/kInGroupFader3
    {kParamKindBit, 0, 1, 0, 0, 201}, // 201 kInputGroup/kInGroupFader4
    {kParamKindBit, 0, 1, 0, 0, 202}, // 202 kInputGroup/kInGroupFader5
    {kParamKindBit, 0, 1, 0, 0, 203}, // 203 kInputGroup/kInGroupFader6
    {kParamKindBit, 0, 1, 0, 0, 204}, // 204 kInputGroup/kInGroupFader7
    {kParamKindBit, 0, 1, 0, 0, 205}, // 205 kInputGroup/kInGroupFader8
    {kParamKindBit, 0, 1, 0, 0, 206}, // 206 kInputGroup/kInGroupMute1
    {kParamKindBit, 0, 1, 0, 0, 207}, // 207 kInputGroup/kInGroupMute2
    {kParamKindBit, 0, 1, 0, 0, 208}, // 208 kInputGroup/kInGroupMute3
    {kParamKindBit, 0, 1, 0, 0, 209}, // 209 kInputGroup/kInGroupMute4
    {kParamKindBit, 0, 1, 0, 0, 210}, // 210 kInputGroup/kInGroupMute5
    {kParamKindBit, 0, 1, 0, 0, 211}, // 211 kInputGroup/kInGroupMute6
    {kParamKindBit, 0, 1, 0, 0, 212}, // 212 kInputGroup/kInGroupMute7
    {kParamKindBit, 0, 1, 0, 0, 213}, // 213 kInputGroup/kInGroupMute8
    {kParamKindS16, -240, 150, 0, 0, 214}, // 214 kGEQ/kGEQGain1 (+30)
    {kParamKindBit, 0, 1, 0, 0, 215}, // 215 kInputGroup/kInGroupDynamics1
    {kParamKindBit, 0, 1, 0, 0, 216}, // 216 kInputGroup/kInGroupDynamics2
    {kParamKindBit, 0, 1, 0, 0, 217}, // 217 kInputGroup/kInGroupDynamics3
    {kParamKindBit, 0, 1, 0, 0, 218}, // 218 kInputGroup/kInGroupDynamics4
    {kParamKindBit, 0, 1, 0, 0, 219}, // 219 kInputGroup/kInGroupEQ1
    {kParamKindBit, 0, 1, 0, 0, 220}, // 220 kInputGroup/kInGroupEQ2
    {kParamKindBit, 0, 1, 0, 0, 221}, // 221 kInputGroup/kInGroupEQ3
    {kParamKindBit, 0, 1, 0, 0, 222}, // 222 kInputGroup/kInGroupEQ4
    {kParamKindU16, 0, 1023, 0, 0, 223}, // 223 kInputGroup/kInGroupLevel
    {kParamKindBit, 0, 1, 0, 0, 224}, // 224 kBusPair/kPair
    {kParamKindBit, 0, 1, 0, 0, 225}, // 225 kBusInsert/kInsertOn
    {kParamKindBit, 0, 1, 0, 0, 226}, // 226 kBusInsert/kInsertLocInsertFirst
    {kParamKindS8, -63, 63, 0, 0, 227}, // 227 kBusBalance/kBalance (+3)
    {kParamKindS8, -128, 127, 0, 0, 228}, // 228 kBusAttenuator/kAttBitShift
    {kParamKindBit, 0, 1, 0, 0, 229}, // 229 kBusComp/kCompOn
    {kParamKindBit, 0, 1, 0, 0, 230}, // 230 kBusComp/kCompLink
    {kParamKindS16, -540, 0, -80, 0, 231}, // 231 kBusComp/kCompThreshold
    {kParamKindBit, 0, 1, 0, 0, 232}, // 232 kBusEQ/kEQMode
    {kParamKindS16, -180, 180, 0, 0, 233}, // 233 kBusEQ/kEQLowG
    {kParamKindBit, 0, 1, 0, 0, 234}, // 234 kBusEQ/kEQHPFOn
    {kParamKindS16, -180, 180, 0, 0, 235}, // 235 kBusEQ/kEQLowMidG
    {kParamKindS16, -180, 180, 0, 0, 236}, // 236 kBusEQ/kEQHiMidG
    {kParamKindS16, -180, 180, 0, 0, 237}, // 237 kBusEQ/kEQHiG
    {kParamKindU16, 3, 3, 3, 0, 238}, // 238 kSceneVersion/kVersion
    {kParamKindBit, 0, 1, 0, 0, 239}, // 239 kBusDelay/kOutDelayOn (+3)
    {kParamKindU16, 0, 29100, 0, 0, 240}, // 240 kBusDelay/kOutDelayTime (+2)
    {kParamKindBit, 0, 1, 0, 0, 241}, // 241 kBusToMatrix/kBusToMatrix1On (+23)
    {kParamKindU16, 0, 1023, 0, 0, 242}, // 242 kBusToMatrix/kBusToMatrix1Level (+17)
    {kParamKindU16, 0, 1023, 0, 0, 243}, // 243 kBusToMatrix/kBusToMatrix2Level
    {kParamKindU16, 0, 1023, 0, 0, 244}, // 244 kBusToMatrix/kBusToMatrix3Level
    {kParamKindU16, 0, 1023, 0, 0, 245}, // 245 kBusToMatrix/kBusToMatrix4Level
    {kParamKindU16, 0, 1023, 0, 0, 246}, // 246 kBusToMatrix/kBusToMatrix5Level
    {kParamKindU16, 0, 1023, 0, 0, 247}, // 247 kBusToMatrix/kBusToMatrix6Level
    {kParamKindU16, 0, 1023, 0, 0, 248}, // 248 kBusToMatrix/kBusToMatrix7Level
    {kParamKindS8, -63, 63, 0, 0, 249}, // 249 kBusToMatrixPan/kBusToMatrixPan0102 (+9)
    {kParamKindS8, -63, 63, 0, 0, 250}, // 250 kBusToMatrixPan/kBusToMatrixPan0304
    {kParamKindS8, -63, 63, 0, 0, 251}, // 251 kBusToMatrixPan/kBusToMatrixPan0506
    {kParamKindBit, 0, 1, 0, 0, 252}, // 252 kBusToStereo/kBusToStereoOn
    {kParamKindU16, 0, 1023, 0, 0, 253}, // 253 kBusToStereo/kBusToStereoLevel
    {kParamKindS8, -63, 63, 0, 0, 254}, // 254 kBusToStereo/kBusToStereoPan
    {kParamKindBit, 0, 1, 0, 0, 255}, // 255 kBusOutGroup/kBusGroupFader1 (+15)
    {kParamKindBit, 0, 1, 0, 0, 256}, // 256 kBusOutGroup/kBusGroupMute1 (+15)
    {kParamKindU16, 0, 65535, 0, 0, 257}, // 257 kSceneCheckSum/kSceneCheckSumIndex
    {kParamKindBit, 0, 1, 0, 0, 258}, // 258 kBusOutGroup/kBusGroupDynamics1 (+15)
    {kParamKindBit, 0, 1, 0, 0, 259}, // 259 kBusOutGroup/kBusGroupEQ1 (+15)
    {kParamKindU16, 0, 1023, 0, 0, 260}, // 260 kBusOutGroup/kBusGroupLevel (+3)
    {kParamKindBit, 0, 1, 0, 0, 261}, // 261 kAUXPair/kPair
    {kParamKindBit, 0, 1, 0, 0, 262}, // 262 kAUXPair/kPairFS
    {kParamKindBit, 0, 1, 0, 0, 263}, // 263 kAUXType/kAUXTypeIndex
    {kParamKindBit, 1, 1, 1, 0, 264}, // 264 kMatrixPair/kPair (+1)
    {kParamKindU16, 0, 43400, 0, 0, 265}, // 265 kMatrixDelay/kOutDelayTime
    {kParamKindBit, 0, 1, 0, 0, 266}, // 266 kGEQ/kGEQOn
    {kParamKindBit, 0, 1, 0, 0, 267}, // 267 kGEQ/kGEQLinkOn
    {kParamKindU8, 0, 63, 0, 0, 268}, // 268 kGEQ/kGEQLinkType
    {kParamKindBit, 0, 1, 0, 0, 269}, // 269 kGEQ/kGEQFlat
    {kParamKindU8, 0, 3, 0, 0, 270}, // 270 kGEQ/kGEQLimitType
    {kParamKindBit, 0, 1, 0, 0, 271}, // 271 kGEQ/kGEQNotch1On
    {kParamKindU8, 0, 255, 0, 0, 272}, // 272 kGEQ/kGEQNotch1Freq
    {kParamKindU8, 0, 255, 0, 0, 273}, // 273 kGEQ/kGEQNotch1Q
    {kParamKindU8, 0, 255, 0, 0, 274}, // 274 kGEQ/kGEQReserved
    {kParamKindS8, -128, 127, 32, 0, 275}, // 275 kEffect/kEffectTitle1 (+15)
    {kParamKindU16, 0, 65535, 0, 0, 276}, // 276 kEffect/kEffectParam1 (+31)
    {kParamKindU8, 0, 255, 0, 0, 277}, // 277 kEffect/kEffectMix
    {kParamKindU8, 0, 85, 52, 0, 278}, // 278 kEffect/kEffectType
    {kParamKindU16, 0, 65535, 0, 0, 279}, // 279 kEffect/kEffectBPM
    {kParamKindU8, 0, 255, 0, 0, 280}, // 280 kEffect/kEffectMode
    {kParamKindBit, 0, 1, 0, 0, 281}, // 281 kSetupPreference/kPreference
    {kParamKindBit, 0, 1, 0, 0, 282}, // 282 kEffect/kEffectBypass
    {kParamKindU8, 0, 255, 0, 0, 283}, // 283 kEffect/kEffectUtility
    {kParamKindU8, 0, 255, 0, 0, 284}, // 284 kEffect/kEffectReserved
    {kParamKindU8, 0, 255, 0, 0, 285}, // 285 kPlugin/kPluginMakerID
    {kParamKindU8, 0, 255, 0, 0, 286}, // 286 kPlugin/kPluginProductID
    {kParamKindU8, 0, 255, 0, 0, 287}, // 287 kPlugin/kPluginVersionID
    {kParamKindU8, 0, 1, 0, 0, 288}, // 288 kPlugin/kPluginTarget
    {kParamKindU8, 0, 7, 0, 0, 289}, // 289 kPlugin/kPluginBank
    {kParamKindS16, -32768, 32767, 0, 0, 290}, // 290 kPlugin/kPluginKnobData1 (+31)
    {kParamKindU8, 0, 255, 0, 0, 291}, // 291 kPlugin/kPluginReserved
    {kParamKindU8, 0, 255, 0, 0, 292}, // 292 kMirt816/kMirt816Port
    {kParamKindBit, 0, 1, 0, 0, 293}, // 293 kMirt816/kMirt816Phantom1 (+7)
    {kParamKindS16, -32768, 32767, 0, 0, 294}, // 294 kMirt816/kMirt816Gain1 (+7)
    {kParamKindBit, 0, 1, 0, 0, 295}, // 295 kRemote/kRemoteChannelOn1 (+23)
    {kParamKindU8, 0, 255, 0, 0, 296}, // 296 kRemote/kRemoteFader1 (+23)
    {kParamKindU8, 0, 255, 0, 0, 297}, // 297 kRemote/kRemoteEncoder1 (+23)
    {kParamKindU8, 0, 5, 2, 0, 298}, // 298 kRemote/kRemoteTarget
    {kParamKindU8, 0, 255, 0, 0, 299}, // 299 kRemote/kRemoteBank
    {kParamKindU16, 0, 1023, 0, 0, 300}, // 300 kInFaderGrpMaster/kFader (+1)
    {kParamKindU16, 0, 300, 0, 0, 301}, // 301 kInFaderGrpMaster/kFadeTime (+1)
    {kParamKindBit, 0, 1, 0, 0, 302}, // 302 kInFaderGrpMaster/kMasterOn (+1)
    {kParamKindBit, 0, 1, 0, 0, 303}, // 303 kInMuteGrpMaster/kMasterMute (+1)
    {kParamKindU8, 0, 255, 0, 0, 304}, // 304 kAuxSendPrePoint/kPrePoint
    {kParamKindU8, 0, 255, 0, 0, 305}, // 305 kSceneReserved/kSceneReservedIndex
    {kParamKindU16, 0, 150, 0, 0, 306}, // 306 kChannelInput/kChannelIn
    {kParamKindU16, 0, 150, 0, 0, 307}, // 307 kChannelInsertInput/kChannelInsert
    {kParamKindU16, 0, 138, 0, 0, 308}, // 308 kEffectInput/kEffectIn1 (+7)
    {kParamKindS8, 32, 122, 32, 0, 309}, // 309 kInputChannelName/kChannelNameShort1 (+7)
    {kParamKindS8, 32, 122, 32, 0, 310}, // 310 kInputChannelName/kChannelNameLong1 (+31)
    {kParamKindU16, 0, 186, 0, 0, 311}, // 311 kSlotOutput/kSlotOut1 (+15)
    {kParamKindU16, 0, 186, 0, 0, 312}, // 312 kOmniOutput/kOmniOut
    {kParamKindU16, 0, 150, 0, 0, 313}, // 313 kBusInsertInput/kBusInsertIn
    {kParamKindU16, 0, 150, 0, 0, 314}, // 314 kAUXInsertInput/kAUXInsertIn
    {kParamKindU16, 0, 65535, 0, 0, 315}, // 315 kMatrixInsertInput/kMatrixInsertIn
    {kParamKindU16, 0, 150, 0, 0, 316}, // 316 kStereoInsertInput/kStereoInsertIn
    {kParamKindU16, 0, 106, 0, 0, 317}, // 317 kDirectOut/kDirectOutIndex
    {kParamKindU16, 0, 178, 0, 0, 318}, // 318 kDigital2trOut/kDigital2trOutIndex
    {kParamKindU16, 0, 178, 0, 0, 319}, // 319 kStereoOut/kStereoOutIndex
    {kParamKindU16, 0, 30, 0, 0, 320}, // 320 kGEQInsertion/kGEQInsert
    {kParamKindS8, 32, 122, 32, 0, 321}, // 321 kBusModuleName/kBusModuleNameShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 322}, // 322 kBusModuleName/kBusModuleNameLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 323}, // 323 kAUXModuleName/kAUXModuleNameShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 324}, // 324 kAUXModuleName/kAUXModuleNameLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 325}, // 325 kMatrixModuleName/kMatrixModuleNameShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 326}, // 326 kMatrixModuleName/kMatrixModuleNameLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 327}, // 327 kStereoOutModuleName/kStOutModuleNameShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 328}, // 328 kStereoOutModuleName/kStOutModuleNameLong1 (+15)
    {kParamKindU16, 0, 54, 0, 0, 329}, // 329 kBusCascadeInput/kBusCascadeIn (+3)
    {kParamKindU8, 0, 255, 0, 0, 330}, // 330 kSetupDelayFunc/kDelayFuncUnit
    {kParamKindU8, 0, 255, 0, 0, 331}, // 331 kSetupDelayFunc/kDelayFuncNote
    {kParamKindU16, 0, 65535, 0, 0, 332}, // 332 kSetupDelayFunc/kDelayFuncTempo
    {kParamKindU8, 0, 255, 0, 0, 333}, // 333 kSetupGPIFunc/kGPIFunc (+1)
    {kParamKindU8, 0, 255, 0, 0, 334}, // 334 kSetupGPIFunc/kGPILogic (+1)
    {kParamKindU8, 0, 255, 0, 0, 335}, // 335 kSetupEncoderFunc/kEncoderFunc
    {kParamKindU8, 0, 255, 0, 0, 336}, // 336 kSetupUserDefine/kUserDefineBankCh1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 337}, // 337 kSetupUserDefine/kUserDefineBankMem1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 338}, // 338 kSetupUserDefine/kUserDefineBankName1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 339}, // 339 kSetupUserDefineBank/kUserDefineBankSel
    {kParamKindU8, 0, 12, 0, 0, 340}, // 340 kSetupMirt816/kSetupMirt816Port
    {kParamKindBit, 0, 1, 0, 0, 341}, // 341 kSetupMirt816/kSetupMirt816Phantom1 (+7)
    {kParamKindBit, 0, 1, 0, 0, 342}, // 342 kSetupMirt816/kSetupMirt816PortValidity
    {kParamKindBit, 0, 1, 0, 0, 343}, // 343 kSetupRemoteFunc/kRemoteFunction
    {kParamKindBit, 0, 1, 0, 0, 344}, // 344 kSetupTalkback/kTalkbackADOn
    {kParamKindU8, 0, 255, 0, 0, 345}, // 345 kSetupTalkback/kTalkbackADCh
    {kParamKindBit, 0, 1, 0, 0, 346}, // 346 kSetupTalkback/kTalkbackNeverLatch
    {kParamKindS8, -128, 127, 0, 0, 347}, // 347 kSetupTalkback/kTalkbackDimmLevel
    {kParamKindBit, 0, 1, 0, 0, 348}, // 348 kSetupTalkbackSlot/kTalkbackSlot1 (+15)
    {kParamKindBit, 0, 1, 0, 0, 349}, // 349 kSetupTalkbackOmni/kTalkbackOmni1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 350}, // 350 kSetupMeterSetup/kMeterSetupInpPoint
    {kParamKindU8, 0, 255, 0, 0, 351}, // 351 kSetupMeterSetup/kMeterSetupOutPoint
    {kParamKindU8, 0, 255, 0, 0, 352}, // 352 kSetupMeterSetup/kMeterSetupLayerSwMB
    {kParamKindBit, 0, 1, 0, 0, 353}, // 353 kSetupMeterSetup/kMeterSetupCRMeterMB
    {kParamKindBit, 0, 1, 0, 0, 354}, // 354 kSetupMeterSetup/kMeterSetupFollowLayer
    {kParamKindBit, 0, 1, 0, 0, 355}, // 355 kSetupMeterSetup/kMeterSetupFastFall
    {kParamKindBit, 0, 1, 0, 0, 356}, // 356 kSetupMeterSetup/kMeterSetupPeakHold
    {kParamKindU8, 0, 255, 0, 0, 357}, // 357 kSetupMeterSetup/kMeterSetupModeInput
    {kParamKindU8, 0, 255, 0, 0, 358}, // 358 kSetupMeterSetup/kMeterSetupModeMaster
    {kParamKindU8, 0, 255, 0, 0, 359}, // 359 kSetupMachineControl/kMachineLocTime1Hour (+7)
    {kParamKindU8, 0, 255, 0, 0, 360}, // 360 kSetupMachineControl/kMachineLocTime1Minute (+7)
    {kParamKindU8, 0, 255, 0, 0, 361}, // 361 kSetupMachineControl/kMachineLocTime1Second (+7)
    {kParamKindU8, 0, 255, 0, 0, 362}, // 362 kSetupMachineControl/kMachineLocTime1Frame (+7)
    {kParamKindU8, 0, 255, 0, 0, 363}, // 363 kSetupMachineControl/kMachineInTimeHour
    {kParamKindU8, 0, 255, 0, 0, 364}, // 364 kSetupMachineControl/kMachineInTimeMinute
    {kParamKindU8, 0, 255, 0, 0, 365}, // 365 kSetupMachineControl/kMachineInTimeSecond
    {kParamKindU8, 0, 255, 0, 0, 366}, // 366 kSetupMachineControl/kMachineInTimeFrame
    {kParamKindU8, 0, 255, 0, 0, 367}, // 367 kSetupMachineControl/kMachineOutTimeHour
    {kParamKindU8, 0, 255, 0, 0, 368}, // 368 kSetupMachineControl/kMachineOutTimeMinute
    {kParamKindU8, 0, 255, 0, 0, 369}, // 369 kSetupMachineControl/kMachineOutTimeSecond
    {kParamKindU8, 0, 255, 0, 0, 370}, // 370 kSetupMachineControl/kMachineOutTimeFrame
    {kParamKindU8, 0, 255, 0, 0, 371}, // 371 kSetupMachineControl/kMachineRtzTimeHour
    {kParamKindU8, 0, 255, 0, 0, 372}, // 372 kSetupMachineControl/kMachineRtzTimeMinute
    {kParamKindU8, 0, 255, 0, 0, 373}, // 373 kSetupMachineControl/kMachineRtzTimeSecond
    {kParamKindU8, 0, 255, 0, 0, 374}, // 374 kSetupMachineControl/kMachineRtzTimeFrame
    {kParamKindU8, 0, 255, 0, 0, 375}, // 375 kSetupMachineControl/kMachinePreRollTime
    {kParamKindU8, 0, 255, 0, 0, 376}, // 376 kSetupMachineControl/kMachinePostRollTime
    {kParamKindU8, 0, 255, 0, 0, 377}, // 377 kSetupMachineControl/kMachineRollBackTime
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 378}, // 378 kSetupMachineControl/kMachineLocClock1 (+7)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 379}, // 379 kSetupMachineControl/kMachineInClock
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 380}, // 380 kSetupMachineControl/kMachineOutClock
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 381}, // 381 kSetupMachineControl/kMachineRtzClock
    {kParamKindU8, 0, 255, 0, 0, 382}, // 382 kSetupMachineControl/kMachinePreRollBeat
    {kParamKindU8, 0, 255, 0, 0, 383}, // 383 kSetupMachineControl/kMachinePostRollBeat
    {kParamKindU8, 0, 255, 0, 0, 384}, // 384 kSetupMachineControl/kMachineRollBackBeat
    {kParamKindU8, 0, 255, 0, 0, 385}, // 385 kAutomixCopyBank/kCopyBankNo
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 386}, // 386 kAutomixCopyBank/kCopyBankInTime1 (+7)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 387}, // 387 kAutomixCopyBank/kCopyBankOutTime1 (+7)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 388}, // 388 kAutomixCopyBank/kCopyBankInClock1 (+7)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 389}, // 389 kAutomixCopyBank/kCopyBankOutClock1 (+7)
    {kParamKindU8, 0, 255, 0, 0, 390}, // 390 kAutomixEditBank/kEditBankNo
    {kParamKindU8, 0, 255, 0, 0, 391}, // 391 kAutomixEditBank/kEditBankTime1Hour (+7)
    {kParamKindU8, 0, 255, 0, 0, 392}, // 392 kAutomixEditBank/kEditBankTime1Minute (+7)
    {kParamKindU8, 0, 255, 0, 0, 393}, // 393 kAutomixEditBank/kEditBankTime1Second (+7)
    {kParamKindU8, 0, 255, 0, 0, 394}, // 394 kAutomixEditBank/kEditBankTime1Frame (+7)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 395}, // 395 kAutomixEditBank/kEditBankClock1 (+7)
    {kParamKindBit, 0, 1, 0, 0, 396}, // 396 kSetupArmingGroup/kArmingGrouptr1 (+23)
    {kParamKindU8, 0, 255, 0, 0, 397}, // 397 kSetupMachineConfig/kMachineConfigType
    {kParamKindU8, 0, 255, 0, 0, 398}, // 398 kSetupMachineConfig/kMachineConfigID
    {kParamKindU8, 0, 255, 0, 0, 399}, // 399 kSetupMachineConfig/kMachineConfigMaxTrack
    {kParamKindBit, 0, 1, 0, 0, 400}, // 400 kSetupMachineConfig/kMachineConfigTransport
    {kParamKindBit, 0, 1, 0, 0, 401}, // 401 kSetupMachineConfig/kMachineConfigChase
    {kParamKindU8, 0, 3, 0, 0, 402}, // 402 kSetupMachineConfig/kMachineConfigPortTerminal
    {kParamKindU8, 0, 7, 0, 0, 403}, // 403 kSetupMachineConfig/kMachineConfigPortPortNum
    {kParamKindBit, 0, 1, 0, 0, 404}, // 404 kSetupMachineConfig/kMachineConfigMTR
    {kParamKindU8, 0, 255, 0, 0, 405}, // 405 kSetupTrackConfig/kTrackConfigMachine
    {kParamKindU8, 0, 255, 0, 0, 406}, // 406 kSetupTrackConfig/kTrackConfigTrack
    {kParamKindU8, 0, 255, 0, 0, 407}, // 407 kSetupMasterConfig/kMasterConfigMachine
    {kParamKindU8, 0, 255, 0, 0, 408}, // 408 kSetupMasterConfig/kMasterConfigTrack
    {kParamKindU8, 0, 4, 0, 0, 409}, // 409 kSetupPluginUDTPort/kPluginPortTerminal
    {kParamKindU8, 0, 7, 0, 0, 410}, // 410 kSetupPluginUDTPort/kPluginPortPortNum
    {kParamKindU8, 0, 1, 0, 0, 411}, // 411 kSetupPluginUDTPort/kPluginPortTarget
    {kParamKindBit, 0, 1, 0, 0, 412}, // 412 kSetupPluginUDTPort/kPluginLearn
    {kParamKindBit, 0, 1, 0, 0, 413}, // 413 kSetupPluginUDTPort/kPluginRemoteEnable
    {kParamKindU8, 0, 255, 0, 0, 414}, // 414 kSetupPluginUDTPort/kPluginRemoteBank
    {kParamKindS8, -128, 127, 0, 0, 415}, // 415 kSetupPluginUDFTitle/kPluginTitle1 (+15)
    {kParamKindS8, -128, 127, 0, 0, 416}, // 416 kSetupPluginUDFKnob/kPluginKnobName1 (+15)
    {kParamKindS16, -32768, 32767, 0, 0, 417}, // 417 kSetupPluginUDFKnob/kPluginKnobMin
    {kParamKindS16, -32768, 32767, 0, 0, 418}, // 418 kSetupPluginUDFKnob/kPluginKnobMax
    {kParamKindU8, 0, 255, 0, 0, 419}, // 419 kSetupPluginUDFKnob/kPluginKnobDataForm1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 420}, // 420 kSetupPluginUDFKnob/kPluginKnobValForm
    {kParamKindU8, 0, 5, 0, 0, 421}, // 421 kSetupRemote/kSetupRemoteTarget
    {kParamKindU8, 0, 255, 0, 0, 422}, // 422 kSetupRemote/kSetupRemoteBank
    {kParamKindBit, 0, 1, 0, 0, 423}, // 423 kSetupRemote/kSetupRemoteSwLatch
    {kParamKindBit, 0, 1, 0, 0, 424}, // 424 kSetupRemote/kSetupRemoteEnable
    {kParamKindBit, 0, 1, 0, 0, 425}, // 425 kSetupRemote/kSetupRemoteOnLearn
    {kParamKindBit, 0, 1, 0, 0, 426}, // 426 kSetupRemote/kSetupRemoteFdLearn
    {kParamKindBit, 0, 1, 0, 0, 427}, // 427 kSetupRemote/kSetupRemoteEncLearn
    {kParamKindU8, 0, 3, 0, 0, 428}, // 428 kSetupRemote/kSetupRemoteTerminal
    {kParamKindU8, 0, 7, 0, 0, 429}, // 429 kSetupRemote/kSetupRemotePortNum
    {kParamKindS8, 32, 122, 32, 0, 430}, // 430 kSetupRemoteUDFBank/kRemoteUDFBTitle1 (+15)
    {kParamKindBit, 0, 1, 1, 0, 431}, // 431 kSetupRemoteUDFBank/kRemoteSwOnLatch
    {kParamKindS8, 32, 122, 32, 0, 432}, // 432 kSetupRemoteUDFBCName/kRemoteCNameShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 433}, // 433 kSetupRemoteUDFBCName/kRemoteCNameLong1 (+15)
    {kParamKindU16, 0, 258, 0, 0, 434}, // 434 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat1 (+15)
    {kParamKindU16, 0, 258, 0, 0, 435}, // 435 kSetupRemoteUDFBDForm/kRemoteDFormFadFormat1 (+15)
    {kParamKindU16, 0, 258, 0, 0, 436}, // 436 kSetupRemoteUDFBDForm/kRemoteDFormEncFormat1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 437}, // 437 kSetupRemoteFreeChAss/kRemoteFreeChAssign1 (+23)
    {kParamKindS8, 32, 122, 32, 0, 438}, // 438 kSetupPortNameAD/kNameADShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 439}, // 439 kSetupPortNameAD/kNameADLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 440}, // 440 kSetupPortNameSlotIn/kNameSlotInShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 441}, // 441 kSetupPortNameSlotIn/kNameSlotInLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 442}, // 442 kSetupPortNameD2TrIn/kNameD2TrInShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 443}, // 443 kSetupPortNameD2TrIn/kNameD2TrInLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 444}, // 444 kSetupPortNameA2Tr/kNameA2TrShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 445}, // 445 kSetupPortNameA2Tr/kNameA2TrLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 446}, // 446 kSetupPortNameSlotOut/kNameSlotOutShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 447}, // 447 kSetupPortNameSlotOut/kNameSlotOutLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 448}, // 448 kSetupPortNameOmniOut/kNameOmniOutShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 449}, // 449 kSetupPortNameOmniOut/kNameOmniOutLong1 (+15)
    {kParamKindS8, 32, 122, 32, 0, 450}, // 450 kSetupPortNameD2TrOut/kNameD2TrOutShort1 (+3)
    {kParamKindS8, 32, 122, 32, 0, 451}, // 451 kSetupPortNameD2TrOut/kNameD2TrOutLong1 (+15)
    {kParamKindU8, 0, 6, 0, 0, 452}, // 452 kSetupDIOParam/kDIOWcMaster
    {kParamKindBit, 0, 1, 0, 0, 453}, // 453 kSetupDIOParam/kDIOSRC2TrD1In (+2)
    {kParamKindBit, 0, 1, 0, 0, 454}, // 454 kSetupDIOParam/kDIOSRC2TrD1Out (+2)
    {kParamKindBit, 0, 1, 0, 0, 455}, // 455 kSetupDIOParam/kDIOFs2TrD1Out (+2)
    {kParamKindU8, 0, 255, 0, 0, 456}, // 456 kSetupDIOParam/kDIOHighFsFormInSL1 (+5)
    {kParamKindU8, 0, 255, 0, 0, 457}, // 457 kSetupDIOParam/kDIOHighFsFormOutSL1 (+5)
    {kParamKindBit, 0, 1, 0, 0, 458}, // 458 kSetupDIOParam/kDIOSL1SRC12Bt (+23)
    {kParamKindU8, 0, 255, 0, 0, 459}, // 459 kSetupDIOParam/kDIOSL1SRC12Fs (+23)
    {kParamKindU8, 0, 255, 0, 0, 460}, // 460 kSetupDIODitherSlot/kDitherBit0102 (+7)
    {kParamKindU8, 0, 255, 0, 0, 461}, // 461 kSetupDIODitherD2Tr/kDitherTr1 (+2)
    {kParamKindBit, 0, 1, 0, 0, 462}, // 462 kSetupDIOCascade/kDIOCascadeBus1 (+7)
    {kParamKindBit, 0, 1, 0, 0, 463}, // 463 kSetupDIOCascade/kDIOCascadeAUX1 (+11)
    {kParamKindBit, 0, 1, 0, 0, 464}, // 464 kSetupDIOCascade/kDIOCascadeSolo
    {kParamKindBit, 0, 1, 0, 0, 465}, // 465 kSetupDIOCascade/kDIOCascadeStereo
    {kParamKindU8, 0, 255, 0, 0, 466}, // 466 kSetupDIOCascade/kDIOCascadeAttBus1 (+7)
    {kParamKindU8, 0, 255, 0, 0, 467}, // 467 kSetupDIOCascade/kDIOCascadeAttAUX1 (+11)
    {kParamKindU8, 0, 255, 0, 0, 468}, // 468 kSetupDIOCascade/kDIOCascadeAttSolo
    {kParamKindU8, 0, 255, 0, 0, 469}, // 469 kSetupDIOCascade/kDIOCascadeAttStereo
    {kParamKindBit, 0, 1, 0, 0, 470}, // 470 kSetupDIOCascade/kDIOCascadeQuilloMode
    {kParamKindBit, 0, 1, 0, 0, 471}, // 471 kSetupDIOCascade/kDIOCascadeMode
    {kParamKindBit, 0, 1, 0, 0, 472}, // 472 kSetupDIOCascade/kDIOCascadeMaster
    {kParamKindU8, 0, 255, 0, 0, 473}, // 473 kSetupDIOTASCAM/kDIOTASCAM
    {kParamKindBit, 0, 1, 0, 0, 474}, // 474 kSoloSafeInput/kSoloSafeInputIndex
    {kParamKindBit, 0, 1, 0, 0, 475}, // 475 kSoloSafeBus/kSoloSafeBusIndex
    {kParamKindBit, 0, 1, 0, 0, 476}, // 476 kSoloSafeAUX/kSoloSafeAUXIndex
    {kParamKindBit, 0, 1, 0, 0, 477}, // 477 kSoloSafeMatrix/kSoloSafeMatrixIndex
    {kParamKindBit, 0, 1, 0, 0, 478}, // 478 kSoloSafeStereo/kSoloSafeStereoIndex
    {kParamKindBit, 0, 1, 0, 0, 479}, // 479 kSetupSolo/kSoloSolo
    {kParamKindBit, 0, 1, 0, 0, 480}, // 480 kSetupSolo/kSoloSel
    {kParamKindBit, 0, 1, 0, 0, 481}, // 481 kSetupSolo/kSoloListen
    {kParamKindU8, 0, 255, 0, 0, 482}, // 482 kSetupSolo/kSoloDimmLevel
    {kParamKindS8, -128, 127, 0, 0, 483}, // 483 kSetupSolo/kSoloSoloLevel
    {kParamKindBit, 0, 1, 0, 0, 484}, // 484 kSetupSolo/kSoloStatus
    {kParamKindBit, 0, 1, 0, 0, 485}, // 485 kSetupSolo/kSoloInOut
    {kParamKindBit, 0, 1, 0, 0, 486}, // 486 kSetupSoloChOn/kSoloChOn
    {kParamKindBit, 0, 1, 0, 0, 487}, // 487 kSetupSoloChOn/kSoloChSafe
    {kParamKindBit, 0, 1, 0, 0, 488}, // 488 kSetupSoloMasterOn/kSoloMasterOn (+1)
    {kParamKindBit, 0, 1, 0, 0, 489}, // 489 kSetupSoloMasterOn/kSoloMasterOnBK (+1)
    {kParamKindU8, 0, 3, 0, 0, 490}, // 490 kSetupSurrMonitor/kMonitorMatrix
    {kParamKindU8, 0, 255, 0, 0, 491}, // 491 kSetupSurrMonitor/kMonitorMatrix1ATT1 (+27)
    {kParamKindU8, 0, 4, 0, 0, 492}, // 492 kSetupSurrMonitor/kBassManagePattern
    {kParamKindU8, 0, 255, 0, 0, 493}, // 493 kSetupSurrMonitor/kBassManageOn
    {kParamKindU8, 0, 4, 0, 0, 494}, // 494 kSetupSurrMonitor/kBassManageHPF
    {kParamKindU8, 0, 3, 0, 0, 495}, // 495 kSetupSurrMonitor/kBassManageLPF1 (+1)
    {kParamKindS8, -12, 0, 0, 0, 496}, // 496 kSetupSurrMonitor/kBassManageATT
    {kParamKindU8, 0, 12, 0, 0, 497}, // 497 kSetupSurrMonitor/kBassManageAMP
    {kParamKindU8, 0, 255, 0, 0, 498}, // 498 kSetupSurrMonitor/kSurrMonitorAttBusOn
    {kParamKindU8, 0, 255, 0, 0, 499}, // 499 kSetupSurrMonitor/kSurrMonitorDlyBusOn
    {kParamKindBit, 0, 1, 0, 0, 500}, // 500 kBackupMemoryScene/kMemSceneEditFlag (+1)
    {kParamKindU8, 0, 1, 0, 0, 501}, // 501 kSetupSurrMonitor/kMonitorBusSolo
    {kParamKindU8, 0, 255, 0, 0, 502}, // 502 kSetupSurrMonitor/kMonitorSurrToCr
    {kParamKindU8, 0, 1, 0, 0, 503}, // 503 kSetupSurrMonitor/kSurrMonitorSPL85
    {kParamKindU8, 0, 127, 0, 0, 504}, // 504 kSetupSurrMonitor/kMonitorSurrSPL85Level
    {kParamKindU8, 0, 1, 0, 0, 505}, // 505 kSetupSurrMonitor/kSpeakerOscOn
    {kParamKindU8, 0, 1, 0, 0, 506}, // 506 kSetupSurrMonitor/kSpeakerOscRotOn
    {kParamKindU8, 0, 255, 0, 0, 507}, // 507 kSetupSurrMonitor/kSpeakerOscLFEPhase
    {kParamKindU8, 0, 255, 0, 0, 508}, // 508 kSetupSurrMonitor/kSpeakerOscSel
    {kParamKindU8, 0, 4, 0, 0, 509}, // 509 kSetupSurrMonitor/kBassManageHPF2 (+1)
    {kParamKindS8, -12, 0, 0, 0, 510}, // 510 kSetupSurrMonitor/kBassManageATT2
    {kParamKindU8, 0, 1, 0, 0, 511}, // 511 kSetupSurrMonitor/kSnapToSPL85
    {kParamKindU8, 0, 255, 0, 0, 512}, // 512 kSetupSurrMoniAssign/kMonitorAssign1 (+1)
    {kParamKindU8, 0, 255, 0, 0, 513}, // 513 kSetupSurrMoniBus/kSurrMonitorAtt
    {kParamKindU8, 0, 255, 0, 0, 514}, // 514 kSetupSurrMoniBus/kSurrMonitorDly
    {kParamKindU8, 0, 255, 0, 0, 515}, // 515 kSetupSurrMoniBus/kMonitorBusOn
    {kParamKindU8, 0, 255, 0, 0, 516}, // 516 kSetupSurrMoniBus/kMonitorBusOnBK
    {kParamKindU8, 0, 255, 0, 0, 517}, // 517 kSetupSurrMoniBus/kSpeakerOscBus
    {kParamKindU8, 0, 255, 0, 0, 518}, // 518 kSetupSurrMoniBus/kSpeakerOscBusBK
    {kParamKindU8, 0, 255, 0, 0, 519}, // 519 kSetupSurrMonitorPatch/kSurrMonitorPatchCh1 (+7)
    {kParamKindU8, 0, 255, 0, 0, 520}, // 520 kSetupSurrMonitorPatch/kSurrMonitorAttInput
    {kParamKindU8, 0, 255, 0, 0, 521}, // 521 kSetupSurrMonitorPatch/kSurrStMonitorPatchCh1 (+7)
    {kParamKindU8, 0, 255, 0, 0, 522}, // 522 kSetupSurrMonitorPatch/kSurr31MonitorPatchCh1 (+15)
    {kParamKindBit, 0, 1, 0, 0, 523}, // 523 kMuteSafeInput/kMuteSafeInputIndex
    {kParamKindBit, 0, 1, 0, 0, 524}, // 524 kMuteSafeBus/kMuteSafeBusIndex
    {kParamKindBit, 0, 1, 0, 0, 525}, // 525 kMuteSafeAUX/kMuteSafeAUXIndex
    {kParamKindBit, 0, 1, 0, 0, 526}, // 526 kMuteSafeMatrix/kMuteSafeMatrixIndex
    {kParamKindBit, 0, 1, 0, 0, 527}, // 527 kMuteSafeStereo/kMuteSafeStereoIndex
    {kParamKindU8, 0, 255, 0, 0, 528}, // 528 kSetupAutomixSetup/kAutomixTimRef
    {kParamKindU8, 0, 255, 0, 0, 529}, // 529 kSetupAutomixSetup/kAutomixMotorOff
    {kParamKindU8, 0, 255, 0, 0, 530}, // 530 kSetupAutomixSetup/kAutomixTimReturn
    {kParamKindU8, 0, 255, 0, 0, 531}, // 531 kSetupAutomixSetup/kAutomixGen
    {kParamKindU8, 0, 255, 0, 0, 532}, // 532 kSetupAutomixSetup/kAutomixOffset
    {kParamKindU8, 0, 255, 0, 0, 533}, // 533 kSetupAutomixSetup/kAutomixAmixEnable
    {kParamKindU8, 0, 255, 0, 0, 534}, // 534 kSetupAutomixSetup/kAutomixWriteToEnd
    {kParamKindU8, 0, 255, 0, 0, 535}, // 535 kSetupAutomixSetup/kAutomixFdReturn
    {kParamKindU8, 0, 255, 0, 0, 536}, // 536 kSetupAutomixSetup/kAutomixRelative
    {kParamKindU8, 0, 255, 0, 0, 537}, // 537 kSetupAutomixSetup/kAutomixTouchOut
    {kParamKindU8, 0, 255, 0, 0, 538}, // 538 kSetupAutomixSetup/kAutomixTouchIn
    {kParamKindU8, 0, 255, 0, 0, 539}, // 539 kSetupAutomixSetup/kAutomixFader
    {kParamKindU8, 0, 255, 0, 0, 540}, // 540 kSetupAutomixSetup/kAutomixChOn
    {kParamKindU8, 0, 255, 0, 0, 541}, // 541 kSetupAutomixSetup/kAutomixPan
    {kParamKindU8, 0, 255, 0, 0, 542}, // 542 kSetupAutomixSetup/kAutomixEQ
    {kParamKindU8, 0, 255, 0, 0, 543}, // 543 kSetupAutomixSetup/kAutomixAUX
    {kParamKindU8, 0, 255, 0, 0, 544}, // 544 kSetupAutomixSetup/kAutomixAUXOn
    {kParamKindU8, 0, 255, 0, 0, 545}, // 545 kSetupAutomixSetup/kAutomixEffect
    {kParamKindU8, 0, 255, 0, 0, 546}, // 546 kSetupAutomixSetup/kAutomixSurr
    {kParamKindU8, 0, 255, 0, 0, 547}, // 547 kSetupAutomixSetup/kAutomixAccuracy
    {kParamKindU8, 0, 255, 0, 0, 548}, // 548 kSetupAutomixSetup/kAutomixSyncDropSMPTE
    {kParamKindU8, 0, 255, 0, 0, 549}, // 549 kSetupAutomixSetup/kAutomixSyncDropMTC
    {kParamKindU8, 0, 255, 0, 0, 550}, // 550 kSetupAutomixSetup/kAutomixSyncLockSMPTE
    {kParamKindU8, 0, 255, 0, 0, 551}, // 551 kSetupAutomixSetup/kAutomixSyncLockMTC
    {kParamKindU8, 0, 255, 0, 0, 552}, // 552 kSetupAutomixSetup/kAutomixSyncJumpSMPTE
    {kParamKindU8, 0, 255, 0, 0, 553}, // 553 kSetupAutomixSetup/kAutomixSyncJumpMTC
    {kParamKindBit, 0, 1, 0, 0, 554}, // 554 kAutomixEditInput/kEditInput
    {kParamKindBit, 0, 1, 0, 0, 555}, // 555 kAutomixEditBus/kEditBus
    {kParamKindBit, 0, 1, 0, 0, 556}, // 556 kAutomixEditAUX/kEditAUX
    {kParamKindBit, 0, 1, 0, 0, 557}, // 557 kAutomixEditMatrix/kEditMatrix
    {kParamKindBit, 0, 1, 0, 0, 558}, // 558 kAutomixEditStereo/kEditStereo
    {kParamKindBit, 0, 1, 0, 0, 559}, // 559 kAutomixEditEffect/kEditEff
    {kParamKindBit, 0, 1, 0, 0, 560}, // 560 kAutomixEditPlugIn/kEditPlug
    {kParamKindBit, 0, 1, 0, 0, 561}, // 561 kAutomixEditRemote/kEditRemo
    {kParamKindBit, 0, 1, 0, 0, 562}, // 562 kAutomixEditParameter/kEditFader
    {kParamKindBit, 0, 1, 0, 0, 563}, // 563 kAutomixEditParameter/kEditChOn
    {kParamKindBit, 0, 1, 0, 0, 564}, // 564 kAutomixEditParameter/kEditPan
    {kParamKindBit, 0, 1, 0, 0, 565}, // 565 kAutomixEditParameter/kEditSurr
    {kParamKindBit, 0, 1, 0, 0, 566}, // 566 kAutomixEditParameter/kEditEQ
    {kParamKindBit, 0, 1, 0, 0, 567}, // 567 kAutomixEditParameter/kEditEffect
    {kParamKindBit, 0, 1, 0, 0, 568}, // 568 kAutomixEditParameter/kEditPlugIn
    {kParamKindS8, 32, 122, 73, 0, 569}, // 569 kSceneTitle/kTitle1
    {kParamKindS8, 32, 122, 110, 0, 570}, // 570 kSceneTitle/kTitle2
    {kParamKindS8, 32, 122, 105, 0, 571}, // 571 kSceneTitle/kTitle3
    {kParamKindS8, 32, 122, 116, 0, 572}, // 572 kSceneTitle/kTitle4
    {kParamKindS8, 32, 122, 105, 0, 573}, // 573 kSceneTitle/kTitle5
    {kParamKindS8, 32, 122, 97, 0, 574}, // 574 kSceneTitle/kTitle6
    {kParamKindS8, 32, 122, 108, 0, 575}, // 575 kSceneTitle/kTitle7
    {kParamKindS8, 32, 122, 32, 0, 576}, // 576 kSceneTitle/kTitle8
    {kParamKindS8, 32, 122, 68, 0, 577}, // 577 kSceneTitle/kTitle9
    {kParamKindS8, 32, 122, 97, 0, 578}, // 578 kSceneTitle/kTitle10
    {kParamKindS8, 32, 122, 116, 0, 579}, // 579 kSceneTitle/kTitle11
    {kParamKindS8, 32, 122, 97, 0, 580}, // 580 kSceneTitle/kTitle12
    {kParamKindS8, 32, 122, 32, 0, 581}, // 581 kSceneTitle/kTitle13
    {kParamKindS8, 32, 122, 32, 0, 582}, // 582 kSceneTitle/kTitle14
    {kParamKindS8, 32, 122, 32, 0, 583}, // 583 kSceneTitle/kTitle15
    {kParamKindS8, 32, 122, 32, 0, 584}, // 584 kSceneTitle/kTitle16
    {kParamKindBit, 0, 1, 0, 0, 585}, // 585 kAutomixEditParameter/kEditAUX1 (+11)
    {kParamKindBit, 0, 1, 0, 0, 586}, // 586 kAutomixEditParameter/kEditAUX1On (+11)
    {kParamKindBit, 0, 1, 0, 0, 587}, // 587 kAutomixEditParameter/kEditMtrx1 (+3)
    {kParamKindBit, 0, 1, 0, 0, 588}, // 588 kAutomixEditParameter/kEditMtrx1On (+3)
    {kParamKindBit, 0, 1, 0, 0, 589}, // 589 kAutomixEditParameter/kEditRemote
    {kParamKindBit, 0, 1, 0, 0, 590}, // 590 kAutomixEditParameter/kEditScene
    {kParamKindBit, 0, 1, 0, 0, 591}, // 591 kAutomixEditParameter/kEditPatch
    {kParamKindBit, 0, 1, 0, 0, 592}, // 592 kAutomixEditParameter/kEditEQLib
    {kParamKindBit, 0, 1, 0, 0, 593}, // 593 kAutomixEditParameter/kEditGateLib
    {kParamKindBit, 0, 1, 0, 0, 594}, // 594 kAutomixEditParameter/kEditCompLib
    {kParamKindBit, 0, 1, 0, 0, 595}, // 595 kAutomixEditParameter/kEditEffLib
    {kParamKindBit, 0, 1, 0, 0, 596}, // 596 kAutomixEditParameter/kEditGEQLib
    {kParamKindBit, 0, 1, 0, 0, 597}, // 597 kAutomixEditParameter/kEditChLib
    {kParamKindBit, 0, 1, 0, 0, 598}, // 598 kAutomixEditParameter/kEditEffLib1 (+7)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 599}, // 599 kAutomixEdit/kEditInTime
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 600}, // 600 kAutomixEdit/kEditOutTime
    {kParamKindU8, 0, 255, 0, 0, 601}, // 601 kAutomixEdit/kEditTrim
    {kParamKindU8, 0, 255, 0, 0, 602}, // 602 kAutomixEdit/kEditTrimIn
    {kParamKindU8, 0, 255, 0, 0, 603}, // 603 kAutomixEdit/kEditTrimOut
    {kParamKindU8, 0, 255, 0, 0, 604}, // 604 kAutomixEdit/kEditMemNo
    {kParamKindU8, 0, 255, 0, 0, 605}, // 605 kAutomixEdit/kEditType
    {kParamKindU8, 0, 255, 0, 0, 606}, // 606 kAutomixEdit/kEditStatus
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 607}, // 607 kAutomixEdit/kEditCpToTime
    {kParamKindU8, 0, 255, 0, 0, 608}, // 608 kAutomixEdit/kEditCpToCh
    {kParamKindU8, 0, 255, 0, 0, 609}, // 609 kAutomixEdit/kEditSelectedCh
    {kParamKindU8, 0, 255, 0, 0, 610}, // 610 kAutomixEdit/kEditEventType
    {kParamKindU8, 0, 255, 0, 0, 611}, // 611 kAutomixEdit/kEditSurrType
    {kParamKindU8, 0, 255, 0, 0, 612}, // 612 kAutomixEdit/kEditEQType
    {kParamKindBit, 0, 1, 0, 0, 613}, // 613 kAutomixSafeInput/kSafeInput
    {kParamKindBit, 0, 1, 0, 0, 614}, // 614 kAutomixSafeBus/kSafeBus
    {kParamKindBit, 0, 1, 0, 0, 615}, // 615 kAutomixSafeAUX/kSafeAUX
    {kParamKindBit, 0, 1, 0, 0, 616}, // 616 kAutomixSafeMatrix/kSafeMatrix
    {kParamKindBit, 0, 1, 0, 0, 617}, // 617 kAutomixSafeStereo/kSafeStereo
    {kParamKindBit, 0, 1, 0, 0, 618}, // 618 kAutomixSafeEffect/kSafeEffect
    {kParamKindBit, 0, 1, 0, 0, 619}, // 619 kAutomixSafePlugIn/kSafePlugIn
    {kParamKindBit, 0, 1, 0, 0, 620}, // 620 kAutomixSafeRemote/kSafeRemote
    {kParamKindU8, 0, 255, 0, 0, 621}, // 621 kSetupToHostSerial/kToHostSerial
    {kParamKindU8, 0, 255, 0, 0, 622}, // 622 kSetupMIDIRx/kMIDIRxTerminal
    {kParamKindBit, 0, 1, 1, 0, 623}, // 623 kSetupNameAutoCopy/kNameInputAutoCopy (+3)
    {kParamKindU8, 0, 255, 0, 0, 624}, // 624 kSetupMIDIRx/kMIDIRxPortNum
    {kParamKindU8, 0, 255, 0, 0, 625}, // 625 kSetupMIDIRx/kMIDIRxMidiCh
    {kParamKindU8, 0, 255, 0, 0, 626}, // 626 kSetupMIDITx/kMIDITxTerminal
    {kParamKindU8, 0, 255, 0, 0, 627}, // 627 kSetupMIDITx/kMIDITxPortNum
    {kParamKindU8, 0, 255, 0, 0, 628}, // 628 kSetupMIDITx/kMIDITxMidiCh
    {kParamKindU8, 0, 255, 0, 0, 629}, // 629 kSetupMIDIThruPort/kMIDIThruTerminal
    {kParamKindU8, 0, 255, 0, 0, 630}, // 630 kSetupMIDIThruPort/kMIDIThruPortNum
    {kParamKindU8, 0, 255, 0, 0, 631}, // 631 kSetupProToolsPort/kMIDIProToolsTerminal
    {kParamKindU8, 0, 255, 0, 0, 632}, // 632 kSetupProToolsPort/kMIDIProToolsPortNum
    {kParamKindU8, 0, 255, 0, 0, 633}, // 633 kSetupHalveroPort/kMIDIHalveroTerminal
    {kParamKindU8, 0, 255, 0, 0, 634}, // 634 kSetupHalveroPort/kMIDIHalveroPortNum
    {kParamKindU8, 0, 255, 0, 0, 635}, // 635 kSetupHalveroPort/kMIDIHalveroID
    {kParamKindU8, 0, 7, 0, 0, 636}, // 636 kSetupTimeReference/kTimeReference
    {kParamKindU8, 0, 255, 0, 0, 637}, // 637 kSetupTimeReference/kTimeRefUSBPortNum
    {kParamKindU8, 0, 255, 0, 0, 638}, // 638 kSetupTimeReference/kTimeRefSerialPortNum
    {kParamKindU8, 0, 255, 0, 0, 639}, // 639 kSetupTimeReference/kTimeRefSlotPortNum
    {kParamKindU8, 0, 5, 0, 0, 640}, // 640 kSetupTimeReference/kTimeRefFrames
    {kParamKindU16, 0, 65535, 0, 0, 641}, // 641 kSetupTimeSignature/kTimeSignatureBar
    {kParamKindU8, 0, 255, 0, 0, 642}, // 642 kSetupTimeSignature/kTimeSignatureTime
    {kParamKindBit, 0, 1, 0, 0, 643}, // 643 kSetupMIDITxEnable/kTxEnablePgmChange
    {kParamKindBit, 0, 1, 0, 0, 644}, // 644 kSetupMIDITxEnable/kTxEnableCtlChange
    {kParamKindBit, 0, 1, 0, 0, 645}, // 645 kSetupMIDITxEnable/kTxEnablePrmChange
    {kParamKindBit, 0, 1, 0, 0, 646}, // 646 kSetupMIDITxEnable/kTxEnableBulk
    {kParamKindBit, 0, 1, 0, 0, 647}, // 647 kSetupMIDITxEnable/kTxEnableMTC
    {kParamKindBit, 0, 1, 0, 0, 648}, // 648 kSetupMIDITxEnable/kTxEnableOthers
    {kParamKindU8, 0, 255, 0, 0, 649}, // 649 kSetupMIDITxEnable/kTxBulkInterval
    {kParamKindBit, 0, 1, 0, 0, 650}, // 650 kSetupMIDIRxEnable/kRxEnablePgmChange
    {kParamKindBit, 0, 1, 0, 0, 651}, // 651 kSetupMIDIRxEnable/kRxEnableCtlChange
    {kParamKindBit, 0, 1, 0, 0, 652}, // 652 kSetupMIDIRxEnable/kRxEnablePrmChange
    {kParamKindBit, 0, 1, 0, 0, 653}, // 653 kSetupMIDIRxEnable/kRxEnableBulk
    {kParamKindBit, 0, 1, 0, 0, 654}, // 654 kSetupMIDIRxEnable/kRxEnableMTC
    {kParamKindBit, 0, 1, 0, 0, 655}, // 655 kSetupMIDIRxEnable/kRxEnableOthers
    {kParamKindBit, 0, 1, 0, 0, 656}, // 656 kSetupMIDIOmniEnable/kOmniEnablePgmChange
    {kParamKindBit, 0, 1, 0, 0, 657}, // 657 kSetupMIDIOmniEnable/kOmniEnableCtlChange
    {kParamKindBit, 0, 1, 0, 0, 658}, // 658 kSetupMIDIOmniEnable/kOmniEnablePrmChange
    {kParamKindBit, 0, 1, 0, 0, 659}, // 659 kSetupMIDIOmniEnable/kOmniEnableBulk
    {kParamKindBit, 0, 1, 0, 0, 660}, // 660 kSetupMIDIOmniEnable/kOmniEnableMTC
    {kParamKindBit, 0, 1, 0, 0, 661}, // 661 kSetupMIDIOmniEnable/kOmniEnableOthers
    {kParamKindBit, 0, 1, 0, 0, 662}, // 662 kSetupMIDIEchoEnable/kEchoEnablePgmChange
    {kParamKindBit, 0, 1, 0, 0, 663}, // 663 kSetupMIDIEchoEnable/kEchoEnableCtlChange
    {kParamKindBit, 0, 1, 0, 0, 664}, // 664 kSetupMIDIEchoEnable/kEchoEnablePrmChange
    {kParamKindBit, 0, 1, 0, 0, 665}, // 665 kSetupMIDIEchoEnable/kEchoEnableBulk
    {kParamKindBit, 0, 1, 0, 0, 666}, // 666 kSetupMIDIEchoEnable/kEchoEnableMTC
    {kParamKindBit, 0, 1, 0, 0, 667}, // 667 kSetupMIDIEchoEnable/kEchoEnableOthers
    {kParamKindBit, 0, 1, 0, 0, 668}, // 668 kSetupMIDIControl/kMIDIControlMode
    {kParamKindU8, 0, 255, 0, 0, 669}, // 669 kSetupPGMChangeTable/kPGMChangeTable
    {kParamKindU8, 0, 221, 0, 0, 670}, // 670 kSetupCntrlChangeTable/kCntrlChangeTable0_1 (+29)
    {kParamKindU8, 0, 221, 0, 0, 671}, // 671 kSetupCntrlChangeTable/kCntrlChangeTableA_1 (+2)
    {kParamKindU8, 0, 221, 0, 0, 672}, // 672 kSetupCntrlChangeTable/kCntrlChangeTableB_1 (+2)
    {kParamKindU8, 0, 221, 0, 0, 673}, // 673 kSetupCntrlChangeTable/kCntrlChangeTableC_1 (+2)
    {kParamKindU8, 0, 221, 0, 0, 674}, // 674 kSetupCntrlChangeTable/kCntrlChangeTableD_1 (+2)
    {kParamKindU8, 0, 221, 0, 0, 675}, // 675 kSetupCntrlChangeTable/kCntrlChangeTableE_1 (+2)
    {kParamKindU8, 0, 221, 0, 0, 676}, // 676 kSetupCntrlChangeTable/kCntrlChangeTableF_1 (+2)
    {kParamKindU8, 0, 3, 0, 0, 677}, // 677 kSetupSurrBusAssign/kSurr31BusAssign
    {kParamKindU8, 0, 5, 0, 0, 678}, // 678 kSetupSurrBusAssign/kSurr51BusAssign
    {kParamKindU8, 0, 6, 0, 0, 679}, // 679 kSetupSurrBusAssign/kSurr61BusAssign
    {kParamKindBit, 0, 1, 0, 0, 680}, // 680 kSetupMIDISetup/kFaderResolution
    {kParamKindU16, 0, 136, 0, 0, 681}, // 681 kUserAssignableLayer/kAssignedChannel1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 682}, // 682 kSetupUserAssignLayer/kSetupUserAssignBank
    {kParamKindU8, 0, 255, 0, 0, 683}, // 683 kSetupMIDICasLink/kMIDICasLinkTerminal
    {kParamKindU8, 0, 255, 0, 0, 684}, // 684 kSetupMIDICasLink/kMIDICasLinkPort
    {kParamKindBit, 0, 1, 0, 0, 685}, // 685 kSetupSurrLRtoSTOut/kSurrLRtoST
    {kParamKindS8, -128, 127, 0, 0, 686}, // 686 kOutPortAttLevel/kOutPortLevel (+1)
    {kParamKindU16, 0, 65535, 0, 0, 687}, // 687 kGlobalInputFadeTime/kFadeTimeIndex (+6)
    {kParamKindBit, 0, 1, 0, 0, 688}, // 688 kAutomixEditInputGroup/kEditGroup (+1)
    {kParamKindBit, 0, 1, 0, 0, 689}, // 689 kAutomixSafeInputGroup/kSafeGroup (+1)
    {kParamKindBit, 0, 1, 0, 0, 690}, // 690 kSetupGroupSoloChOn/kSoloChOn
    {kParamKindU16, 0, 65535, 0, 0, 691}, // 691 kSetupCheckSum/kSetupCheckSumIndex
    {kParamKindU8, 0, 2, 0, 0, 692}, // 692 kBackupLCD/kLCDNo
    {kParamKindU8, 0, 255, 0, 0, 693}, // 693 kBackupLCD/kLCDLastNo
    {kParamKindU8, 0, 255, 0, 0, 694}, // 694 kBackupLCD/kLCDLastPage
    {kParamKindBit, 0, 1, 0, 0, 695}, // 695 kBackupLCD/kLCDRedraw
    {kParamKindU8, 0, 255, 0, 0, 696}, // 696 kBackupLCD/kLCDTab
    {kParamKindBit, 0, 1, 0, 0, 697}, // 697 kBackupLCD/kLCDPageFlag
    {kParamKindU8, 0, 34, 0, 0, 698}, // 698 kBackupLCDPage/kLCDPage
    {kParamKindU16, 0, 65535, 0, 0, 699}, // 699 kBackupLCDCursorPos/kLCDCp
    {kParamKindU16, 0, 65535, 0, 0, 700}, // 700 kBackupGEQCursorPos/kCursorPosGEQ
    {kParamKindU8, 0, 255, 0, 0, 701}, // 701 kBackupEffectCursorPos/kCursorPosEffect
    {kParamKindU16, 0, 65535, 0, 0, 702}, // 702 kBackupPluginCursorPos/kCursorPosPlugin
    {kParamKindU8, 0, 255, 0, 0, 703}, // 703 kBackupLCDHistory/kLCDCHistoryNo
    {kParamKindU8, 0, 255, 0, 0, 704}, // 704 kBackupLCDHistory/kLCDCHistoryPage
    {kParamKindU8, 0, 255, 0, 0, 705}, // 705 kBackupSurrLCDPage/kSurrLCDPage
    {kParamKindU8, 0, 255, 0, 0, 706}, // 706 kBackupKeySelect/kKeySelectEncMode
    {kParamKindU8, 0, 255, 0, 0, 707}, // 707 kBackupKeySelect/kKeySelectFaderMode
    {kParamKindU8, 0, 255, 0, 0, 708}, // 708 kBackupKeySelect/kKeySelectAUX
    {kParamKindU8, 0, 255, 0, 0, 709}, // 709 kBackupKeySelect/kKeySelectMtrx
    {kParamKindU8, 0, 255, 0, 0, 710}, // 710 kBackupKeySelect/kKeySelectEff
    {kParamKindU8, 0, 3, 0, 0, 711}, // 711 kBackupKeySelect/kKeySelectEffUnit
    {kParamKindU8, 0, 5, 0, 0, 712}, // 712 kBackupKeySelect/kKeySelectGEQUnit
    {kParamKindU8, 0, 255, 0, 0, 713}, // 713 kBackupKeySelect/kKeySelectPlgInUnit
    {kParamKindU8, 0, 255, 0, 0, 714}, // 714 kBackupKeySelect/kKeySelectGrab
    {kParamKindU8, 0, 255, 0, 0, 715}, // 715 kBackupKeySelect/kKeySelectPanLink
    {kParamKindU8, 0, 255, 0, 0, 716}, // 716 kBackupKeySelect/kKeySelectEffLink
    {kParamKindU8, 0, 255, 0, 0, 717}, // 717 kBackupKeySelect/kKeySelectPanLR
    {kParamKindU8, 0, 255, 0, 0, 718}, // 718 kBackupKeySelect/kKeySelectDynBank
    {kParamKindU8, 0, 255, 0, 0, 719}, // 719 kBackupKeySelect/kKeySelectAUXBank
    {kParamKindU8, 0, 255, 0, 0, 720}, // 720 kBackupKeySelect/kKeySelectFbMix
    {kParamKindU8, 0, 255, 0, 0, 721}, // 721 kBackupKeySelect/kKeySelectFqLow
    {kParamKindU8, 0, 255, 0, 0, 722}, // 722 kBackupKeySelect/kKeySelectFqLoM
    {kParamKindU8, 0, 255, 0, 0, 723}, // 723 kBackupKeySelect/kKeySelectFqHiM
    {kParamKindU8, 0, 255, 0, 0, 724}, // 724 kBackupKeySelect/kKeySelectFqHigh
    {kParamKindU8, 0, 255, 0, 0, 725}, // 725 kBackupKeySelect/kKeySelectForward
    {kParamKindU8, 0, 255, 0, 0, 726}, // 726 kBackupKeySelect/kKeySelectBack
    {kParamKindU8, 0, 255, 0, 0, 727}, // 727 kBackupKeySelect/kKeySelectScrub
    {kParamKindU8, 0, 255, 0, 0, 728}, // 728 kBackupKeySelect/kKeySelectShuttle
    {kParamKindU8, 0, 8, 0, 0, 729}, // 729 kBackupKeySelect/kKeySelectLayer
    {kParamKindU8, 0, 57, 0, 0, 730}, // 730 kBackupKeySelect/kKeySelectSelCh
    {kParamKindU8, 0, 255, 0, 0, 731}, // 731 kBackupKeySelect/kKeySelectSelRmt1 (+3)
    {kParamKindU8, 0, 255, 0, 0, 732}, // 732 kBackupKeySelect/kKeySelectSelMtrx1 (+3)
    {kParamKindU8, 0, 255, 0, 0, 733}, // 733 kBackupKeySelect/kKeySelectSelStereo
    {kParamKindU8, 0, 255, 0, 0, 734}, // 734 kBackupKeySelect/kKeySelectGrabFlag
    {kParamKindU8, 0, 255, 0, 0, 735}, // 735 kBackupKeySelect/kKeySelectGrabSize
    {kParamKindU8, 0, 255, 0, 0, 736}, // 736 kBackupKeySelect/kKeySelectSelKeyFunc
    {kParamKindU8, 0, 255, 0, 0, 737}, // 737 kBackupKeySelect/kKeySelectSelStIn
    {kParamKindU8, 0, 255, 0, 0, 738}, // 738 kBackupKeySelect/kKeySelectSelStIn1 (+3)
    {kParamKindU8, 0, 255, 0, 0, 739}, // 739 kBackupMemoryScene/kMemSceneNow
    {kParamKindU8, 0, 255, 0, 0, 740}, // 740 kBackupMemoryScene/kMemSceneLast
    {kParamKindU8, 0, 255, 0, 0, 741}, // 741 kBackupMemoryScene/kMemSceneUndoKind
    {kParamKindU8, 0, 255, 0, 0, 742}, // 742 kBackupMemoryScene/kMemSceneUndoNum
    {kParamKindU8, 0, 255, 0, 0, 743}, // 743 kBackupMemoryInPatch/kMemInPatchNow
    {kParamKindU8, 0, 255, 0, 0, 744}, // 744 kBackupMemoryInPatch/kMemInPatchLast
    {kParamKindBit, 0, 1, 0, 0, 745}, // 745 kBackupMemoryInPatch/kMemInPatchEditFlag
    {kParamKindBit, 0, 1, 0, 0, 746}, // 746 kBackupMemoryInPatch/kMemInPatchUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 747}, // 747 kBackupMemoryInPatch/kMemInPatchUndoKind
    {kParamKindU8, 0, 255, 0, 0, 748}, // 748 kBackupMemoryInPatch/kMemInPatchUndoNum
    {kParamKindU8, 0, 255, 0, 0, 749}, // 749 kBackupMemoryOutPatch/kMemOutPatchNow
    {kParamKindU8, 0, 255, 0, 0, 750}, // 750 kBackupMemoryOutPatch/kMemOutPatchLast
    {kParamKindBit, 0, 1, 0, 0, 751}, // 751 kBackupMemoryOutPatch/kMemOutPatchEditFlag
    {kParamKindBit, 0, 1, 0, 0, 752}, // 752 kBackupMemoryOutPatch/kMemOutPatchUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 753}, // 753 kBackupMemoryOutPatch/kMemOutPatchUndoKind
    {kParamKindU8, 0, 255, 0, 0, 754}, // 754 kBackupMemoryOutPatch/kMemOutPatchUndoNum
    {kParamKindU32, 0, 262143, 0, 0, 755}, // 755 kBackupEffect/kEffectRecTimer
    {kParamKindU8, 0, 255, 0, 0, 756}, // 756 kBackupMemoryChLibrary/kMemChLibNow
    {kParamKindU8, 0, 255, 0, 0, 757}, // 757 kBackupMemoryChLibrary/kMemChLibLast
    {kParamKindBit, 0, 1, 0, 0, 758}, // 758 kBackupMemoryChLibrary/kMemChLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 759}, // 759 kBackupMemoryChLibrary/kMemChLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 760}, // 760 kBackupMemoryChLibrary/kMemChLibUndoKind
    {kParamKindU8, 0, 255, 0, 0, 761}, // 761 kBackupMemoryChLibrary/kMemChLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 762}, // 762 kBackupMemoryEQLibrary/kMemEQLibNow
    {kParamKindU8, 0, 255, 0, 0, 763}, // 763 kBackupMemoryEQLibrary/kMemEQLibLast
    {kParamKindU16, 40, 40, 40, 0, 764}, // 764 kNumModules/kInputModuleNum
    {kParamKindBit, 0, 1, 0, 0, 765}, // 765 kBackupMemoryEQLibrary/kMemEQLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 766}, // 766 kBackupMemoryEQLibrary/kMemEQLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 767}, // 767 kBackupMemoryEQLibrary/kMemEQLibUndoKind
    {kParamKindU8, 0, 255, 0, 0, 768}, // 768 kBackupMemoryEQLibrary/kMemEQLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 769}, // 769 kBackupMemoryGtLibrary/kMemGtLibNow
    {kParamKindU8, 0, 255, 0, 0, 770}, // 770 kBackupMemoryGtLibrary/kMemGtLibLast
    {kParamKindBit, 0, 1, 0, 0, 771}, // 771 kBackupMemoryGtLibrary/kMemGtLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 772}, // 772 kBackupMemoryGtLibrary/kMemGtLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 773}, // 773 kBackupMemoryGtLibrary/kMemGtLibUndoKind
    {kParamKindU8, 0, 255, 0, 0, 774}, // 774 kBackupMemoryGtLibrary/kMemGtLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 775}, // 775 kBackupMemoryCoLibrary/kMemCoLibNow
    {kParamKindU8, 0, 255, 0, 0, 776}, // 776 kBackupMemoryCoLibrary/kMemCoLibLast
    {kParamKindBit, 0, 1, 0, 0, 777}, // 777 kBackupMemoryCoLibrary/kMemCoLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 778}, // 778 kBackupMemoryCoLibrary/kMemCoLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 779}, // 779 kBackupMemoryCoLibrary/kMemCoLibUndoKind
    {kParamKindU8, 0, 255, 0, 0, 780}, // 780 kBackupMemoryCoLibrary/kMemCoLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 781}, // 781 kBackupMemoryEfLibrary/kMemEfLibNow
    {kParamKindU8, 0, 255, 0, 0, 782}, // 782 kBackupMemoryEfLibrary/kMemEfLibLast
    {kParamKindBit, 0, 1, 0, 0, 783}, // 783 kBackupMemoryEfLibrary/kMemEfLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 784}, // 784 kBackupMemoryEfLibrary/kMemEfLibUndoStatus
    {kParamKindU8, 0, 3, 0, 0, 785}, // 785 kBackupMemoryEfLibrary/kMemEfLibUndoKind
    {kParamKindU8, 0, 221, 0, 0, 786}, // 786 kBackupMemoryEfLibrary/kMemEfLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 787}, // 787 kBackupMemoryGEQLibrary/kMemGEQLibNow
    {kParamKindU8, 0, 255, 0, 0, 788}, // 788 kBackupMemoryGEQLibrary/kMemGEQLibLast
    {kParamKindBit, 0, 1, 0, 0, 789}, // 789 kBackupMemoryGEQLibrary/kMemGEQLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 790}, // 790 kBackupMemoryGEQLibrary/kMemGEQLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 791}, // 791 kBackupMemoryGEQLibrary/kMemGEQLibUndoKind
    {kParamKindU8, 0, 255, 0, 0, 792}, // 792 kBackupMemoryGEQLibrary/kMemGEQLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 793}, // 793 kBackupMemoryB2SLibrary/kMemB2SLibNow
    {kParamKindU8, 0, 255, 0, 0, 794}, // 794 kBackupMemoryB2SLibrary/kMemB2SLibLast
    {kParamKindBit, 0, 1, 0, 0, 795}, // 795 kBackupMemoryB2SLibrary/kMemB2SLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 796}, // 796 kBackupMemoryB2SLibrary/kMemB2SLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 797}, // 797 kBackupMemoryB2SLibrary/kMemB2SLibUndoKind
    {kParamKindU8, 0, 255, 0, 0, 798}, // 798 kBackupMemoryB2SLibrary/kMemB2SLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 799}, // 799 kBackupMemoryMonLibrary/kMemMonLibNow
    {kParamKindU8, 0, 255, 0, 0, 800}, // 800 kBackupMemoryMonLibrary/kMemMonLibLast
    {kParamKindBit, 0, 1, 0, 0, 801}, // 801 kBackupMemoryMonLibrary/kMemMonLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 802}, // 802 kBackupMemoryMonLibrary/kMemMonLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 803}, // 803 kBackupMemoryMonLibrary/kMemMonLibUndoKind
    {kParamKindU8, 0, 255, 0, 0, 804}, // 804 kBackupMemoryMonLibrary/kMemMonLibUndoNum
    {kParamKindBit, 0, 1, 0, 0, 805}, // 805 kBackupMonitor/kMonitorStdStOut
    {kParamKindBit, 0, 1, 0, 0, 806}, // 806 kBackupMonitor/kMonitorStdCr
    {kParamKindBit, 0, 1, 0, 0, 807}, // 807 kBackupMonitor/kMonitorStdAUX11 (+1)
    {kParamKindU8, 0, 255, 0, 0, 808}, // 808 kBackupMonitor/kMonitorAssign1L (+1)
    {kParamKindU8, 0, 255, 0, 0, 809}, // 809 kBackupMonitor/kMonitorAssign1R (+1)
    {kParamKindU8, 0, 5, 0, 0, 810}, // 810 kBackupMonitor/kMonitorCrMoni
    {kParamKindBit, 0, 1, 0, 0, 811}, // 811 kBackupMonitor/kMonitorCrStereo
    {kParamKindBit, 0, 1, 0, 0, 812}, // 812 kBackupMonitor/kMonitorCrAssign1 (+1)
    {kParamKindBit, 0, 1, 0, 0, 813}, // 813 kBackupMonitor/kMonitorCrMono
    {kParamKindBit, 0, 1, 0, 0, 814}, // 814 kBackupMonitor/kMonitorCrDim
    {kParamKindS8, -128, 127, 0, 0, 815}, // 815 kBackupMonitor/kMonitorCrDimLevel
    {kParamKindBit, 0, 1, 0, 0, 816}, // 816 kBackupMonitor/kMonitorCrSmall
    {kParamKindU8, 0, 255, 0, 0, 817}, // 817 kBackupMonitor/kMonitorSelSurr
    {kParamKindBit, 0, 1, 0, 0, 818}, // 818 kBackupMonitor/kMonitorTalkBack
    {kParamKindBit, 0, 1, 0, 0, 819}, // 819 kBackupMonitor/kMonitorSlate
    {kParamKindU8, 0, 127, 0, 0, 820}, // 820 kBackupMonitor/kMonitorSurrLevel
    {kParamKindU8, 0, 255, 0, 0, 821}, // 821 kBackupMonitor/kMonitorSoloInterrupt
    {kParamKindU8, 0, 255, 0, 0, 822}, // 822 kBackupMonitor/kMonitorTrimLevel
    {kParamKindU8, 0, 1, 0, 0, 823}, // 823 kBackupMonitor/kMonitor2TrFlip1 (+1)
    {kParamKindBit, 0, 1, 0, 0, 824}, // 824 kBackupOscAsignAUX/kOscAsignAUX
    {kParamKindBit, 0, 1, 0, 0, 825}, // 825 kBackupOscAsignMatrix/kOscAsignMatrix
    {kParamKindBit, 0, 1, 0, 0, 826}, // 826 kBackupOscAsignBus/kOscAsignBus
    {kParamKindBit, 0, 1, 0, 0, 827}, // 827 kBackupOscAsignStereo/kOscAsignStereo
    {kParamKindBit, 0, 1, 0, 0, 828}, // 828 kBackupOscSetting/kOscSettingOn
    {kParamKindU8, 0, 255, 0, 0, 829}, // 829 kBackupOscSetting/kOscSettingForm
    {kParamKindS8, -128, 127, 0, 0, 830}, // 830 kBackupOscSetting/kOscSettingLevel
    {kParamKindU8, 0, 255, 0, 0, 831}, // 831 kBackupAutomix/kAutomixMem
    {kParamKindU8, 0, 255, 0, 0, 832}, // 832 kBackupAutomix/kAutomixChr
    {kParamKindU8, 0, 255, 0, 0, 833}, // 833 kBackupCascade/kCascadeID
    {kParamKindU8, 0, 255, 0, 0, 834}, // 834 kBackupCascade/kCascadeDelay
    {kParamKindU8, 0, 255, 0, 0, 835}, // 835 kBackupCascade/kCascadeOutDelay
    {kParamKindBit, 0, 1, 0, 0, 836}, // 836 kBackupFadCalibFlag/kFadCalibFlag
    {kParamKindU16, 0, 65535, 0, 0, 837}, // 837 kBackupFadCalibFdRank/kFadCalibFdRank
    {kParamKindU8, 0, 255, 0, 0, 838}, // 838 kBackupDIOSlot/kSlotCardID (+42)
    {kParamKindBit, 0, 1, 0, 0, 839}, // 839 kBackupDIOSlot/kSlotEmphasis0102Flg (+24)
    {kParamKindU8, 0, 255, 0, 0, 840}, // 840 kBackupIntClock/kInternalStatus
    {kParamKindU8, 0, 255, 0, 0, 841}, // 841 kBackupWCIn/kWCInStatus
    {kParamKindU8, 0, 255, 0, 0, 842}, // 842 kBackupCascadeIn/kCascadeInStatus
    {kParamKindU8, 0, 255, 0, 0, 843}, // 843 kBackupD2TrIn/kD2TrInStatus (+5)
    {kParamKindBit, 0, 1, 0, 0, 844}, // 844 kBackupD2TrIn/kD2TrInEmphasisFlg (+2)
    {kParamKindU8, 0, 3, 0, 0, 845}, // 845 kBackupCurrentFs/kCurrentFs
    {kParamKindU8, 0, 255, 0, 0, 846}, // 846 kBackupCurrentFs/kLockStatus
    {kParamKindU8, 0, 255, 0, 0, 847}, // 847 kBackupBLUKCategory/kBLUKCategory (+19)
    {kParamKindBit, 0, 1, 0, 0, 848}, // 848 kBackupTrackArm/kTrackArmTr1 (+31)
    {kParamKindU8, 0, 255, 0, 0, 849}, // 849 kBackupMachine/kMachineLocSwitch1 (+28)
    {kParamKindU8, 0, 255, 0, 0, 850}, // 850 kBackupTrackMaster/kTrackMaster
    {kParamKindU8, 0, 255, 0, 0, 851}, // 851 kBackupLocateMaster/kLocateMaster
    {kParamKindBit, 0, 1, 0, 0, 852}, // 852 kHuiChannel/kHuiChannelTouch
    {kParamKindBit, 0, 1, 0, 0, 853}, // 853 kHuiChannel/kHuiChannelSelect
    {kParamKindBit, 0, 1, 0, 0, 854}, // 854 kHuiChannel/kHuiChannelMute
    {kParamKindBit, 0, 1, 0, 0, 855}, // 855 kHuiChannel/kHuiChannelSolo
    {kParamKindBit, 0, 1, 0, 0, 856}, // 856 kHuiChannel/kHuiChannelAuto
    {kParamKindBit, 0, 1, 0, 0, 857}, // 857 kHuiChannel/kHuiChannelVSel
    {kParamKindBit, 0, 1, 0, 0, 858}, // 858 kHuiChannel/kHuiChannelInsert
    {kParamKindBit, 0, 1, 0, 0, 859}, // 859 kHuiChannel/kHuiChannelRecRdy
    {kParamKindU16, 0, 65535, 0, 0, 860}, // 860 kHuiChannel/kHuiChannelFader
    {kParamKindS8, -128, 127, 0, 0, 861}, // 861 kHuiChannel/kHuiChannelName1 (+3)
    {kParamKindU8, 0, 255, 0, 0, 862}, // 862 kHuiChannel/kHuiChannelVPod
    {kParamKindU8, 0, 255, 0, 0, 863}, // 863 kHuiChannel/kHuiChannelMeterL
    {kParamKindU8, 0, 255, 0, 0, 864}, // 864 kHuiChannel/kHuiChannelMeterR
    {kParamKindU16, 0, 65535, 0, 0, 865}, // 865 kHuiPanel/kHuiCtrlClutch (+119)
    {kParamKindS8, -128, 127, 0, 0, 866}, // 866 kHuiDisplay/kHuiDispAssignName1 (+3)
    {kParamKindS8, -128, 127, 0, 0, 867}, // 867 kHuiDisplay/kHuiDispDSPEdit1 (+79)
    {kParamKindS8, -128, 127, 0, 0, 868}, // 868 kHuiDisplay/kHuiDispDSPKnob1 (+3)
    {kParamKindS8, -128, 127, 0, 0, 869}, // 869 kHuiDisplay/kHuiTimeCounter1 (+7)
    {kParamKindBit, 0, 1, 0, 0, 870}, // 870 kBackupEffect/kEffectMidiClkFlag (+5)
    {kParamKindU8, 0, 255, 0, 0, 871}, // 871 kBackupEffect/kEffectPanTrig (+4)
    {kParamKindU16, 0, 65535, 0, 0, 872}, // 872 kBackupEffect/kEffectTempoBasePrm1 (+32, and kEffectTempoBaseBPM)
    {kParamKindU8, 0, 255, 0, 0, 873}, // 873 kBackupEffectKnobLine/kEffectKnobLine (+1)
    {kParamKindS8, -63, 63, 0, 0, 874}, // 874 kBackupJoyStick/kJoyStickX
    {kParamKindS8, -63, 63, 0, 0, 875}, // 875 kBackupJoyStick/kJoyStickY
    {kParamKindBit, 0, 1, 0, 0, 876}, // 876 kBackupSolo/kSoloLocal
    {kParamKindBit, 0, 1, 0, 0, 877}, // 877 kBackupSolo/kSoloGlobal
    {kParamKindU8, 0, 4, 2, 0, 878}, // 878 kBackupSolo/kSoloInOutLocal
    {kParamKindU8, 0, 4, 1, 0, 879}, // 879 kBackupSolo/kSoloInOutGlobal
    {kParamKindS8, 32, 122, 32, 0, 880}, // 880 kBackupInPatchTitle/kTitle1 (+159)
    {kParamKindU8, 0, 255, 0, 0, 881}, // 881 kBackupPanelPrefs/kBrightness (+1)
    {kParamKindU8, 0, 255, 0, 0, 882}, // 882 kAutomixScene/kAutomixSceneLast
    {kParamKindU8, 0, 255, 0, 0, 883}, // 883 kAutomixInPatchLib/kAutomixInPatchLast
    {kParamKindU8, 0, 255, 0, 0, 884}, // 884 kAutomixOutPatchLib/kAutomixOutPatchLast
    {kParamKindU8, 0, 255, 0, 0, 885}, // 885 kAutomixInputLib/kAutomixChLibLast (+19)
    {kParamKindU8, 0, 255, 0, 0, 886}, // 886 kAutomixEffectLib/kAutomixEfLibLast
    {kParamKindU8, 0, 255, 0, 0, 887}, // 887 kAutomixGEQLib/kAutomixGEQLibLast
    {kParamKindU8, 0, 255, 0, 0, 888}, // 888 kAutomixB2SLib/kAutomixB2SLibLast
    {kParamKindU8, 0, 255, 0, 0, 889}, // 889 kAutomixMonLib/kAutomixMonLibLast
    {kParamKindU8, 0, 255, 0, 0, 890}, // 890 kOutPortTrimParam/kOutPortTrimSel
    {kParamKindBit, 0, 1, 0, 0, 891}, // 891 kOutPortTrimParam/kOutPortTrimInit
    {kParamKindBit, 0, 1, 0, 0, 892}, // 892 kBackupSurroundFast/kSurroundFast
    {kParamKindU8, 0, 4, 0, 0, 893}, // 893 kBackupDimmBack/kDimmBack
    {kParamKindU8, 0, 255, 0, 0, 894}, // 894 kEQBand/kEQBandIndex
    {kParamKindU8, 0, 255, 0, 0, 895}, // 895 kSetupMachineDaw/kMachineDaw
    {kParamKindU8, 0, 255, 0, 0, 896}, // 896 kOperationLock/kOpeLockPassword1 (+3)
    {kParamKindBit, 0, 1, 0, 0, 897}, // 897 kOperationLock/kOpeLockStatus
    {kParamKindBit, 0, 1, 0, 0, 898}, // 898 kOperationLock/kLockSafeChFader
    {kParamKindBit, 0, 1, 0, 0, 899}, // 899 kOperationLock/kLockSafeChOn
    {kParamKindBit, 0, 1, 0, 0, 900}, // 900 kOperationLock/kLockSafeChSolo
    {kParamKindBit, 0, 1, 0, 0, 901}, // 901 kOperationLock/kLockSafeChSel
    {kParamKindBit, 0, 1, 0, 0, 902}, // 902 kOperationLock/kLockSafeSceneMemory
    {kParamKindBit, 0, 1, 0, 0, 903}, // 903 kOperationLock/kLockSafeSelectedCh
    {kParamKindBit, 0, 1, 0, 0, 904}, // 904 kOperationLock/kLockSafeFaderMode
    {kParamKindBit, 0, 1, 0, 0, 905}, // 905 kOperationLock/kLockSafeLayer
    {kParamKindBit, 0, 1, 0, 0, 906}, // 906 kOperationLock/kLockSafeUserDefKey
    {kParamKindBit, 0, 1, 0, 0, 907}, // 907 kOperationLock/kLockSafeChEncoder
    {kParamKindBit, 0, 1, 0, 0, 908}, // 908 kOperationLock/kLockSafeEncoderMode
    {kParamKindBit, 0, 1, 0, 0, 909}, // 909 kOperationLock/kLockSafeAuxSelect
    {kParamKindU16, 0, 65535, 0, 0, 910}, // 910 kBackupLCDGeneral/kCCTargetChannel
    {kParamKindU16, 0, 65535, 0, 0, 911}, // 911 kBackupLCDGeneral/kControlChangeSel
    {kParamKindU16, 0, 65535, 0, 0, 912}, // 912 kBackupLCDGeneral/kProgramChangeSel
    {kParamKindU16, 0, 65535, 0, 0, 913}, // 913 kBackupLCDGeneral/kProToolsTabSel
    {kParamKindU16, 0, 65535, 0, 0, 914}, // 914 kBackupLCDGeneral/kOutputAttPortSel
    {kParamKindU16, 0, 65535, 0, 0, 915}, // 915 kBackupLCDGeneral/kSlotChoiceSw
    {kParamKindU8, 0, 255, 0, 0, 916}, // 916 kInputAutoStatus/kAutoStatus (+6)
    {kParamKindU8, 0, 255, 0, 0, 917}, // 917 kRemoteAutoStatus/kRemoteAutoStatus1 (+23)
    {kParamKindU8, 0, 255, 0, 0, 918}, // 918 kAutomixInfo/kAutomixSeqStatus (+3)
    {kParamKindBit, 0, 1, 1, 0, 919}, // 919 kEffectAddOnEnable/kAddOnEnable (0: add-on not installed)
    {kParamKindBit, 0, 1, 0, 0, 920}, // 920 kGlobalPasteIn/kGlobalPasteIndex (+13)
    {kParamKindBit, 0, 1, 1, 0, 921}, // 921 kGlobalPasteEnable/kGlobalPasteMode
    {kParamKindU8, 0, 255, 0, 0, 922}, // 922 kGlobalPasteEnable/kGlobalPasteIndMode
    {kParamKindU8, 2, 100, 2, 0, 923}, // 923 kGlobalPasteEnable/kGlobalPasteDstMin (+1)
    {kParamKindU8, 0, 255, 0, 0, 924}, // 924 kCardFiler/kCardFilerEnable
    {kParamKindU8, 0, 255, 0, 0, 925}, // 925 kTouchSenseSel/kTouchSenseSelMask
    {kParamKindU16, 0, 65535, 0, 0, 926}, // 926 kMeterInputRaw/kMeterChannel (+1)
    {kParamKindU16, 0, 65535, 0, 0, 927}, // 927 kMeterInputRaw/kMeterEQOut (+1)
    {kParamKindU16, 0, 65535, 0, 0, 928}, // 928 kMeterInputRaw/kMeterCompOut (+1)
    {kParamKindU16, 0, 65535, 0, 0, 929}, // 929 kMeterInputRaw/kMeterCompGR (+1)
    {kParamKindU16, 0, 65535, 0, 0, 930}, // 930 kMeterInputRaw/kMeterGateOut (+1)
    {kParamKindU16, 0, 65535, 0, 0, 931}, // 931 kMeterInputRaw/kMeterGateGR (+1)
    {kParamKindU8, 0, 255, 0, 0, 932}, // 932 kMeterInput12H/kMeterChannelH (+3)
    {kParamKindU16, 0, 65535, 0, 0, 933}, // 933 kMeterBusRaw/kMeterChannel (+8)
    {kParamKindU16, 0, 65535, 0, 0, 934}, // 934 kMeterBusRaw/kMeterEQOut (+8)
    {kParamKindU16, 0, 65535, 0, 0, 935}, // 935 kMeterBusRaw/kMeterCompOut (+8)
    {kParamKindU16, 0, 65535, 0, 0, 936}, // 936 kMeterBusRaw/kMeterCompGR (+8)
    {kParamKindU8, 0, 255, 0, 0, 937}, // 937 kMeterBus12H/kMeterChannelH (+14)
    {kParamKindU16, 0, 65535, 0, 0, 938}, // 938 kMeterEffectRaw/kMeterOut1 (+15)
    {kParamKindU16, 0, 65535, 0, 0, 939}, // 939 kMeterEffectRaw/kMeterIn1 (+15)
    {kParamKindU16, 0, 65535, 0, 0, 940}, // 940 kMeterEffectRaw/kMeterGR1 (+7)
    {kParamKindU8, 0, 255, 0, 0, 941}, // 941 kMeterEffect12H/kMeterOut1 (+15)
    {kParamKindU16, 0, 65535, 0, 0, 942}, // 942 kMeterGEQRaw/kMeterInput (+3)
    {kParamKindU8, 0, 255, 0, 0, 943}, // 943 kMeterGEQ12H/kMeterInput (+1)
    {kParamKindU16, 0, 65535, 0, 0, 944}, // 944 kMeterCRRaw/kMeterCR (+3)
    {kParamKindU16, 0, 65535, 0, 0, 945}, // 945 kMeterMonitorRaw/kMeterSurr
    {kParamKindU8, 0, 255, 0, 0, 946}, // 946 kMeterMonitor12H/kMeterCR
    {kParamKindU16, 0, 65535, 0, 0, 947}, // 947 kMeterOscRaw/kMeterOsc (+1)
    {kParamKindU8, 0, 255, 0, 0, 948}, // 948 kMeterOsc12H/kMeterOsc
    {kParamKindU8, 0, 255, 0, 0, 949}, // 949 kFaderTouchSens/kFaderTouch
    {kParamKindU8, 0, 255, 0, 0, 950}, // 950 kDawOpPhase/kDawPhaseOn
    {kParamKindU8, 0, 255, 0, 0, 951}, // 951 kDawOpInsert/kDawInsertOn
    {kParamKindU8, 0, 255, 0, 0, 952}, // 952 kDawOpDelay/kDawDelayOn (+3)
    {kParamKindU8, 0, 255, 0, 0, 953}, // 953 kDawOpRouting/kDawRoutingBus1 (+34)
    {kParamKindU8, 0, 255, 0, 0, 954}, // 954 kDawOpGate/kDawGateOn (+5)
    {kParamKindU8, 0, 255, 0, 0, 955}, // 955 kDawOpComp/kDawCompOn (+5)
    {kParamKindU8, 0, 255, 0, 0, 956}, // 956 kDawOpAtt/kDawAtt
    {kParamKindU8, 0, 255, 0, 0, 957}, // 957 kDawOpAllEq/kDawAllEqOn
    {kParamKindU8, 0, 255, 0, 0, 958}, // 958 kDawOpEq/kDawEqOn (+15)
    {kParamKindU8, 0, 255, 0, 0, 959}, // 959 kDawOpSend/kDawSendOn (+2)
    {kParamKindU8, 0, 255, 0, 0, 960}, // 960 kDawOpPanSurround/kDawPan (+6)
    {kParamKindU8, 0, 255, 0, 0, 961}, // 961 kMCSPanner/kMcsS1 (+9)
    {kParamKindU8, 0, 255, 0, 0, 962}, // 962 kMorraWindow/kMorraWinSelCh (+11)
    {kParamKindU32, 0, INT32_MAX, 0, 0, 963}, // 963 spare
    {kParamKindS8, -128, 127, 0, 0, 964}, // 964 spare
    {kParamKindS8, -128, 127, 0, 0, 965}, // 965 spare
    {kParamKindS8, -128, 127, 0, 0, 966}, // 966 spare
    {kParamKindS8, -128, 127, 0, 0, 967}, // 967 spare
    {kParamKindS8, -128, 127, 0, 0, 968}, // 968 spare
    {kParamKindS8, -128, 127, 0, 0, 969}, // 969 spare
    {kParamKindS8, -128, 127, 0, 0, 970}, // 970 spare
    {kParamKindS8, -128, 127, 0, 0, 971}, // 971 spare
    {kParamKindS8, -128, 127, 0, 0, 972}, // 972 spare
    {kParamKindS8, -128, 127, 0, 0, 973}, // 973 spare
    {kParamKindS8, -128, 127, 0, 0, 974}, // 974 spare
    {kParamKindS8, -128, 127, 0, 0, 975}, // 975 spare
    {kParamKindS8, -128, 127, 0, 0, 976}, // 976 spare
    {kParamKindS8, -128, 127, 0, 0, 977}, // 977 spare
    {kParamKindS8, -128, 127, 0, 0, 978}, // 978 spare
    {kParamKindS8, -128, 127, 0, 0, 979}, // 979 spare
    {kParamKindS8, -128, 127, 0, 0, 980}, // 980 spare
    {kParamKindS8, -128, 127, 0, 0, 981}, // 981 spare
    {kParamKindS8, -128, 127, 0, 0, 982}, // 982 spare
    {kParamKindS8, -128, 127, 0, 0, 983}, // 983 spare
    {kParamKindS8, -128, 127, 0, 0, 984}, // 984 spare
    {kParamKindS8, -128, 127, 0, 0, 985}, // 985 spare
    {kParamKindS8, -128, 127, 0, 0, 986}, // 986 spare
    {kParamKindS16, -32768, 32767, 0, 0, 987}, // 987 spare
    {kParamKindS16, -32768, 32767, 0, 0, 988}, // 988 spare
    {kParamKindS16, -32768, 32767, 0, 0, 989}, // 989 spare
    {kParamKindS16, -32768, 32767, 0, 0, 990}, // 990 spare
    {kParamKindS16, -32768, 32767, 0, 0, 991}, // 991 spare
    {kParamKindS16, -32768, 32767, 0, 0, 992}, // 992 spare
    {kParamKindS16, -32768, 32767, 0, 0, 993}, // 993 spare
    {kParamKindS16, -32768, 32767, 0, 0, 994}, // 994 spare
    {kParamKindS16, -32768, 32767, 0, 0, 995}, // 995 spare
    {kParamKindS16, -32768, 32767, 0, 0, 996}, // 996 spare
    {kParamKindS16, -32768, 32767, 0, 0, 997}, // 997 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 998}, // 998 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 999}, // 999 spare
};
// clang-format on
