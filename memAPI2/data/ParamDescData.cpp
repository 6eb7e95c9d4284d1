// Parameter descriptions of the device model: value kind, range and default of every parameter
// record that the element descriptions point to. Several parameters, also of different elements,
// share one record. The name id of a record is its own index.
//
// Where the values come from: the kinds follow the layouts of the stored records (scenes, setup,
// patches, libraries) and the sizes of the memory images; the ranges and defaults follow the
// controls, display formats, change rules and power-on defaults that use them. A value that
// nothing fixes takes the full range of its kind and the default 0. Records that no element
// uses are spare records of the same plain form.

#include "ElementDescTables.h"

#include <cstdint>

extern const ParamDesc gParamDesc[kNumParamDesc] = {
    // kind, minimum, maximum, default, reserved, name id
    {kParamKindU8, 0, 255, 0, 0, 0}, // 0 kSceneAttribute/kAttribute
    {kParamKindU16, 8, 8, 8, 0, 1}, // 1 kNumModules/kBusModuleNum
    {kParamKindU16, 8, 8, 8, 0, 2}, // 2 kNumModules/kAUXModuleNum
    {kParamKindU16, 0, 0, 0, 0, 3}, // 3 kNumModules/kMatrixModuleNum
    {kParamKindBit, 0, 1, 1, 0, 4}, // 4 kInputChannelOn/kChannelOn
    {kParamKindU16, 2, 2, 2, 0, 5}, // 5 kNumModules/kStereoModuleNum
    {kParamKindU16, 0, 0, 0, 0, 6}, // 6 kNumModules/kGEQModuleNum
    {kParamKindS8, -63, 63, 0, 0, 7}, // 7 kInputChannelPan/kChannelPan
    {kParamKindU16, 4, 4, 4, 0, 8}, // 8 kNumModules/kEffectModuleNum
    {kParamKindU16, 0, 300, 0, 0, 9}, // 9 kInputFader/kFadeTime
    {kParamKindS16, -960, 120, 0, 0, 10}, // 10 kInputAttenuator/kAtt
    {kParamKindU16, 1, 1, 1, 0, 11}, // 11 kNumModules/kPlugInModuleNum
    {kParamKindU16, 1, 1, 1, 0, 12}, // 12 kNumModules/kRemoteModuleNum
    {kParamKindU16, 0, 0, 0, 0, 13}, // 13 kNumModules/kMirt816ModuleNum
    {kParamKindBit, 0, 1, 0, 0, 14}, // 14 kScenePairMode/kPairMode
    {kParamKindU8, 0, 255, 0, 0, 15}, // 15 kSceneDirectOutPre/kDirectOutPre
    {kParamKindBit, 0, 1, 0, 0, 16}, // 16 kSceneMatrixSend/kMatrixSendPre
    {kParamKindBit, 0, 1, 0, 0, 17}, // 17 kSceneRecallSafeIn/kRecallSafeIndex (+5)
    {kParamKindBit, 0, 1, 0, 0, 18}, // 18 kSceneRecallSafeBus/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 19}, // 19 kSceneRecallSafeAUX/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 20}, // 20 kSceneRecallSafeMatrix/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 21}, // 21 kSceneRecallSafeStereo/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 22}, // 22 kSceneRecallSafeEffect/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 23}, // 23 kSceneRecallSafeGEQ/kRecallSafeIndex
    {kParamKindBit, 0, 1, 0, 0, 24}, // 24 kSceneRecallSafeEnable/kRecallSafeEnable (+2)
    {kParamKindBit, 0, 1, 0, 0, 25}, // 25 kSceneRecallSafeEnable/kRecallSafeMode
    {kParamKindU8, 0, 255, 0, 0, 26}, // 26 kSceneRecallSafeEnable/kRecallSafeIndMode (+1)
    {kParamKindBit, 0, 1, 0, 0, 27}, // 27 kScenePatchLink/kInPatchLinkOn
    {kParamKindBit, 0, 1, 0, 0, 28}, // 28 kScenePatchLink/kOutPatchLinkOn
    {kParamKindU8, 0, 255, 0, 0, 29}, // 29 kScenePatchLink/kInPatchLinkNo
    {kParamKindU8, 0, 255, 0, 0, 30}, // 30 kScenePatchLink/kOutPatchLinkNo
    {kParamKindU8, 0, 255, 0, 0, 31}, // 31 kScenePanMode/kPanModeAUX0102
    {kParamKindU8, 0, 255, 0, 0, 32}, // 32 kScenePanMode/kPanModeAUX0304
    {kParamKindU8, 0, 255, 0, 0, 33}, // 33 kScenePanMode/kPanModeAUX0506
    {kParamKindU8, 0, 255, 0, 0, 34}, // 34 kScenePanMode/kPanModeAUX0708
    {kParamKindU8, 0, 255, 0, 0, 35}, // 35 kScenePanMode/kPanModeAUX0910
    {kParamKindU8, 0, 255, 0, 0, 36}, // 36 kScenePanMode/kPanModeAUX1112
    {kParamKindU8, 0, 255, 0, 0, 37}, // 37 kScenePanMode/kPanModeChannel
    {kParamKindBit, 0, 1, 0, 0, 38}, // 38 kScenePanLink/kPanLinkAUX0102
    {kParamKindBit, 0, 1, 0, 0, 39}, // 39 kScenePanLink/kPanLinkAUX0304
    {kParamKindBit, 0, 1, 0, 0, 40}, // 40 kScenePanLink/kPanLinkAUX0506
    {kParamKindBit, 0, 1, 0, 0, 41}, // 41 kScenePanLink/kPanLinkAUX0708
    {kParamKindBit, 0, 1, 0, 0, 42}, // 42 kScenePanLink/kPanLinkAUX0910
    {kParamKindBit, 0, 1, 0, 0, 43}, // 43 kScenePanLink/kPanLinkAUX1112
    {kParamKindBit, 0, 1, 0, 0, 44}, // 44 kSceneDelayMode/kDelayMode
    {kParamKindU8, 0, 255, 0, 0, 45}, // 45 kSceneSurroundMode/kSurroundMode
    {kParamKindBit, 0, 1, 0, 0, 46}, // 46 kSceneInputGroup/kInFaderGroup1
    {kParamKindBit, 0, 1, 0, 0, 47}, // 47 kSceneInputGroup/kInFaderGroup2
    {kParamKindBit, 0, 1, 0, 0, 48}, // 48 kSceneInputGroup/kInFaderGroup3
    {kParamKindBit, 0, 1, 0, 0, 49}, // 49 kSceneInputGroup/kInFaderGroup4
    {kParamKindBit, 0, 1, 0, 0, 50}, // 50 kSceneInputGroup/kInFaderGroup5
    {kParamKindBit, 0, 1, 0, 0, 51}, // 51 kSceneInputGroup/kInFaderGroup6
    {kParamKindBit, 0, 1, 0, 0, 52}, // 52 kSceneInputGroup/kInFaderGroup7
    {kParamKindBit, 0, 1, 0, 0, 53}, // 53 kSceneInputGroup/kInFaderGroup8
    {kParamKindBit, 0, 1, 0, 0, 54}, // 54 kSceneInputGroup/kInMuteGroup1
    {kParamKindBit, 0, 1, 0, 0, 55}, // 55 kSceneInputGroup/kInMuteGroup2
    {kParamKindBit, 0, 1, 0, 0, 56}, // 56 kSceneInputGroup/kInMuteGroup3
    {kParamKindBit, 0, 1, 0, 0, 57}, // 57 kSceneInputGroup/kInMuteGroup4
    {kParamKindBit, 0, 1, 0, 0, 58}, // 58 kSceneInputGroup/kInMuteGroup5
    {kParamKindBit, 0, 1, 0, 0, 59}, // 59 kSceneInputGroup/kInMuteGroup6
    {kParamKindBit, 0, 1, 0, 0, 60}, // 60 kSceneInputGroup/kInMuteGroup7
    {kParamKindBit, 0, 1, 0, 0, 61}, // 61 kSceneInputGroup/kInMuteGroup8
    {kParamKindBit, 0, 1, 0, 0, 62}, // 62 kSceneInputGroup/kInDynamicsGroup1
    {kParamKindBit, 0, 1, 0, 0, 63}, // 63 kSceneInputGroup/kInDynamicsGroup2
    {kParamKindBit, 0, 1, 0, 0, 64}, // 64 kSceneInputGroup/kInDynamicsGroup3
    {kParamKindBit, 0, 1, 0, 0, 65}, // 65 kSceneInputGroup/kInDynamicsGroup4
    {kParamKindBit, 0, 1, 0, 0, 66}, // 66 kSceneInputGroup/kInEQGroup1
    {kParamKindBit, 0, 1, 0, 0, 67}, // 67 kSceneInputGroup/kInEQGroup2
    {kParamKindBit, 0, 1, 0, 0, 68}, // 68 kSceneInputGroup/kInEQGroup3
    {kParamKindBit, 0, 1, 0, 0, 69}, // 69 kSceneInputGroup/kInEQGroup4
    {kParamKindU16, 0, 65535, 0, 0, 70}, // 70 kSceneInputGroup/kInGroupLevelIndex
    {kParamKindBit, 0, 1, 0, 0, 71}, // 71 kSceneOutputGroup/kOutFaderGroup1
    {kParamKindBit, 0, 1, 0, 0, 72}, // 72 kSceneOutputGroup/kOutFaderGroup2
    {kParamKindBit, 0, 1, 0, 0, 73}, // 73 kSceneOutputGroup/kOutFaderGroup3
    {kParamKindBit, 0, 1, 0, 0, 74}, // 74 kSceneOutputGroup/kOutFaderGroup4
    {kParamKindBit, 0, 1, 0, 0, 75}, // 75 kSceneOutputGroup/kOutMuteGroup1
    {kParamKindBit, 0, 1, 0, 0, 76}, // 76 kSceneOutputGroup/kOutMuteGroup2
    {kParamKindBit, 0, 1, 0, 0, 77}, // 77 kSceneOutputGroup/kOutMuteGroup3
    {kParamKindBit, 0, 1, 0, 0, 78}, // 78 kSceneOutputGroup/kOutMuteGroup4
    {kParamKindBit, 0, 1, 0, 0, 79}, // 79 kSceneOutputGroup/kOutDynamicsGroup1
    {kParamKindBit, 0, 1, 0, 0, 80}, // 80 kSceneOutputGroup/kOutDynamicsGroup2
    {kParamKindBit, 0, 1, 0, 0, 81}, // 81 kSceneOutputGroup/kOutDynamicsGroup3
    {kParamKindBit, 0, 1, 0, 0, 82}, // 82 kSceneOutputGroup/kOutDynamicsGroup4
    {kParamKindBit, 0, 1, 0, 0, 83}, // 83 kSceneOutputGroup/kOutEQGroup1
    {kParamKindBit, 0, 1, 0, 0, 84}, // 84 kSceneOutputGroup/kOutEQGroup2
    {kParamKindBit, 0, 1, 0, 0, 85}, // 85 kSceneOutputGroup/kOutEQGroup3
    {kParamKindBit, 0, 1, 0, 0, 86}, // 86 kSceneOutputGroup/kOutEQGroup4
    {kParamKindU16, 0, 65535, 0, 0, 87}, // 87 kSceneOutputGroup/kOutGroupLevel
    {kParamKindBit, 0, 1, 0, 0, 88}, // 88 kInputPhase/kPhase
    {kParamKindBit, 0, 1, 0, 0, 89}, // 89 kInputPair/kPair
    {kParamKindBit, 0, 1, 0, 0, 90}, // 90 kInputPair/kPairMS
    {kParamKindBit, 0, 1, 0, 0, 91}, // 91 kInputInsert/kInsertOn
    {kParamKindBit, 0, 1, 0, 0, 92}, // 92 kInputInsert/kInsertLocInsertFirst
    {kParamKindU8, 0, 255, 0, 0, 93}, // 93 kInputInsert/kInsertLocInsert
    {kParamKindS8, -128, 127, 0, 0, 94}, // 94 kInputAttenuator/kAttBitShift
    {kParamKindBit, 0, 1, 0, 0, 95}, // 95 kInputGate/kGateOn
    {kParamKindU16, 0, 1023, 0, 0, 96}, // 96 kInputFader/kFader
    {kParamKindBit, 0, 1, 0, 0, 97}, // 97 kInputGate/kGateLink
    {kParamKindU8, 0, 255, 0, 0, 98}, // 98 kInputGate/kGateKeyIn
    {kParamKindU8, 0, 255, 0, 0, 99}, // 99 kInputGate/kGateKeyAUX
    {kParamKindU8, 0, 255, 0, 0, 100}, // 100 kInputGate/kGateKeyCh
    {kParamKindBit, 0, 1, 0, 0, 101}, // 101 kInputGate/kGateType
    {kParamKindU8, 0, 255, 0, 0, 102}, // 102 kInputGate/kGateAttack
    {kParamKindS8, -128, 127, 0, 0, 103}, // 103 kInputGate/kGateRange
    {kParamKindU8, 0, 255, 0, 0, 104}, // 104 kInputGate/kGateHold
    {kParamKindU8, 0, 255, 0, 0, 105}, // 105 kInputGate/kGateDecay
    {kParamKindS16, -32768, 32767, 0, 0, 106}, // 106 kInputGate/kGateThreshold
    {kParamKindU8, 0, 255, 0, 0, 107}, // 107 kInputComp/kCompLocComp
    {kParamKindBit, 0, 1, 0, 0, 108}, // 108 kInputComp/kCompOn
    {kParamKindBit, 0, 1, 0, 0, 109}, // 109 kInputComp/kCompLink
    {kParamKindU8, 0, 255, 0, 0, 110}, // 110 kInputComp/kCompType
    {kParamKindU8, 0, 255, 0, 0, 111}, // 111 kInputComp/kCompAttack
    {kParamKindU8, 0, 255, 0, 0, 112}, // 112 kInputComp/kCompRelease
    {kParamKindU8, 0, 255, 0, 0, 113}, // 113 kInputComp/kCompRatio
    {kParamKindU8, 0, 255, 0, 0, 114}, // 114 kInputComp/kCompGain
    {kParamKindU8, 0, 255, 0, 0, 115}, // 115 kInputComp/kCompKnee
    {kParamKindS16, -32768, 32767, 0, 0, 116}, // 116 kInputComp/kCompThreshold (+1)
    {kParamKindBit, 0, 1, 0, 0, 117}, // 117 kInputEQ/kEQMode
    {kParamKindU8, 0, 255, 0, 0, 118}, // 118 kInputEQ/kEQLowQ
    {kParamKindU8, 0, 255, 0, 0, 119}, // 119 kInputEQ/kEQLowF
    {kParamKindS16, -32768, 32767, 0, 0, 120}, // 120 kInputEQ/kEQLowG (+4)
    {kParamKindBit, 0, 1, 0, 0, 121}, // 121 kInputEQ/kEQHPFOn
    {kParamKindU8, 0, 255, 0, 0, 122}, // 122 kInputEQ/kEQLowMidQ
    {kParamKindU8, 0, 255, 0, 0, 123}, // 123 kInputEQ/kEQLowMidF
    {kParamKindS16, -32768, 32767, 0, 0, 124}, // 124 kInputEQ/kEQLowMidG
    {kParamKindU8, 0, 255, 0, 0, 125}, // 125 kInputEQ/kEQHiMidQ
    {kParamKindU8, 0, 255, 0, 0, 126}, // 126 kInputEQ/kEQHiMidF
    {kParamKindS16, -32768, 32767, 0, 0, 127}, // 127 kInputEQ/kEQHiMidG
    {kParamKindU8, 0, 255, 0, 0, 128}, // 128 kInputEQ/kEQHiQ
    {kParamKindU8, 0, 255, 0, 0, 129}, // 129 kInputEQ/kEQHiF
    {kParamKindS16, -32768, 32767, 0, 0, 130}, // 130 kInputEQ/kEQHiG
    {kParamKindBit, 0, 1, 0, 0, 131}, // 131 kInputEQ/kEQLPFOn
    {kParamKindBit, 0, 1, 0, 0, 132}, // 132 kInputEQ/kEQOn
    {kParamKindBit, 0, 1, 0, 0, 133}, // 133 kInputDelay/kInDelayOn
    {kParamKindS8, -128, 127, 0, 0, 134}, // 134 kInputDelay/kInDelayMix
    {kParamKindS8, -128, 127, 0, 0, 135}, // 135 kInputDelay/kInDelayFBGain
    {kParamKindU16, 0, 65535, 0, 0, 136}, // 136 kInputDelay/kInDelayTime
    {kParamKindBit, 0, 1, 0, 0, 137}, // 137 kInputRouting/kRoutingStereo
    {kParamKindBit, 0, 1, 0, 0, 138}, // 138 kInputRouting/kRoutingPan
    {kParamKindBit, 0, 1, 0, 0, 139}, // 139 kInputRouting/kRoutingDirect
    {kParamKindBit, 0, 1, 0, 0, 140}, // 140 kInputRouting/kRoutingBus1
    {kParamKindBit, 0, 1, 0, 0, 141}, // 141 kInputRouting/kRoutingBus2
    {kParamKindBit, 0, 1, 0, 0, 142}, // 142 kInputRouting/kRoutingBus3
    {kParamKindBit, 0, 1, 0, 0, 143}, // 143 kInputRouting/kRoutingBus4
    {kParamKindBit, 0, 1, 0, 0, 144}, // 144 kInputRouting/kRoutingBus5
    {kParamKindBit, 0, 1, 0, 0, 145}, // 145 kInputRouting/kRoutingBus6
    {kParamKindBit, 0, 1, 0, 0, 146}, // 146 kInputRouting/kRoutingBus7
    {kParamKindBit, 0, 1, 0, 0, 147}, // 147 kInputRouting/kRoutingBus8
    {kParamKindBit, 0, 1, 0, 0, 148}, // 148 kInputAUX/kAUX1On
    {kParamKindBit, 0, 1, 0, 0, 149}, // 149 kInputAUX/kAUX1Pre
    {kParamKindU16, 0, 65535, 0, 0, 150}, // 150 kInputAUX/kAUX1Level (+4)
    {kParamKindBit, 0, 1, 0, 0, 151}, // 151 kInputAUX/kAUX2On
    {kParamKindBit, 0, 1, 0, 0, 152}, // 152 kInputAUX/kAUX2Pre
    {kParamKindU16, 0, 65535, 0, 0, 153}, // 153 kInputAUX/kAUX2Level
    {kParamKindBit, 0, 1, 0, 0, 154}, // 154 kInputAUX/kAUX3On
    {kParamKindBit, 0, 1, 0, 0, 155}, // 155 kInputAUX/kAUX3Pre
    {kParamKindU16, 0, 65535, 0, 0, 156}, // 156 kInputAUX/kAUX3Level
    {kParamKindBit, 0, 1, 0, 0, 157}, // 157 kInputAUX/kAUX4On
    {kParamKindBit, 0, 1, 0, 0, 158}, // 158 kInputAUX/kAUX4Pre
    {kParamKindU16, 0, 65535, 0, 0, 159}, // 159 kInputAUX/kAUX4Level
    {kParamKindBit, 0, 1, 0, 0, 160}, // 160 kInputAUX/kAUX5On
    {kParamKindBit, 0, 1, 0, 0, 161}, // 161 kInputAUX/kAUX5Pre
    {kParamKindU16, 0, 65535, 0, 0, 162}, // 162 kInputAUX/kAUX5Level
    {kParamKindBit, 0, 1, 0, 0, 163}, // 163 kInputAUX/kAUX6On
    {kParamKindBit, 0, 1, 0, 0, 164}, // 164 kInputAUX/kAUX6Pre
    {kParamKindU16, 0, 65535, 0, 0, 165}, // 165 kInputAUX/kAUX6Level
    {kParamKindBit, 0, 1, 0, 0, 166}, // 166 kInputAUX/kAUX7On
    {kParamKindBit, 0, 1, 0, 0, 167}, // 167 kInputAUX/kAUX7Pre
    {kParamKindU16, 0, 65535, 0, 0, 168}, // 168 kInputAUX/kAUX7Level
    {kParamKindBit, 0, 1, 0, 0, 169}, // 169 kInputAUX/kAUX8On
    {kParamKindBit, 0, 1, 0, 0, 170}, // 170 kInputAUX/kAUX8Pre
    {kParamKindU16, 0, 65535, 0, 0, 171}, // 171 kInputAUX/kAUX8Level
    {kParamKindBit, 0, 1, 0, 0, 172}, // 172 kInputAUX/kAUX9On
    {kParamKindBit, 0, 1, 0, 0, 173}, // 173 kInputAUX/kAUX9Pre
    {kParamKindBit, 0, 1, 0, 0, 174}, // 174 kInputAUX/kAUX10On
    {kParamKindBit, 0, 1, 0, 0, 175}, // 175 kInputAUX/kAUX10Pre
    {kParamKindBit, 0, 1, 0, 0, 176}, // 176 kInputAUX/kAUX11On
    {kParamKindBit, 0, 1, 0, 0, 177}, // 177 kInputAUX/kAUX11Pre
    {kParamKindBit, 0, 1, 0, 0, 178}, // 178 kInputAUX/kAUX12On
    {kParamKindBit, 0, 1, 0, 0, 179}, // 179 kInputAUX/kAUX12Pre
    {kParamKindS8, -128, 127, 0, 0, 180}, // 180 kInputAUXPan/kAUX0102Pan
    {kParamKindS8, -128, 127, 0, 0, 181}, // 181 kInputAUXPan/kAUX0304Pan
    {kParamKindS8, -128, 127, 0, 0, 182}, // 182 kInputAUXPan/kAUX0506Pan
    {kParamKindS8, -128, 127, 0, 0, 183}, // 183 kInputAUXPan/kAUX0708Pan
    {kParamKindS8, -128, 127, 0, 0, 184}, // 184 kInputAUXPan/kAUX0910Pan
    {kParamKindS8, -128, 127, 0, 0, 185}, // 185 kInputAUXPan/kAUX1112Pan
    {kParamKindU8, 0, 255, 0, 0, 186}, // 186 kInputSurround/kSurroundDirection
    {kParamKindBit, 0, 1, 0, 0, 187}, // 187 kInputSurround/kSurroundLink
    {kParamKindU8, 0, 255, 0, 0, 188}, // 188 kInputSurround/kSurroundPattLink
    {kParamKindU8, 0, 255, 0, 0, 189}, // 189 kInputSurround/kSurroundLFE
    {kParamKindU8, 0, 255, 0, 0, 190}, // 190 kInputSurround/kSurroundDiv
    {kParamKindS8, -128, 127, 0, 0, 191}, // 191 kInputSurround/kSurroundX
    {kParamKindS8, -128, 127, 0, 0, 192}, // 192 kInputSurround/kSurroundY
    {kParamKindS8, -128, 127, 0, 0, 193}, // 193 kInputSurround/kSurroundWidth
    {kParamKindS8, -128, 127, 0, 0, 194}, // 194 kInputSurround/kSurroundDepth
    {kParamKindS8, -128, 127, 0, 0, 195}, // 195 kInputSurround/kSurroundOffsetX
    {kParamKindS8, -128, 127, 0, 0, 196}, // 196 kInputSurround/kSurroundOffsetY
    {kParamKindBit, 0, 1, 0, 0, 197}, // 197 kInputSurround/kSurroundDivLink
    {kParamKindU8, 0, 255, 0, 0, 198}, // 198 kInputSurround/kSurroundDivRear
    {kParamKindBit, 0, 1, 0, 0, 199}, // 199 kInputGroup/kInGroupFader1
    {kParamKindBit, 0, 1, 0, 0, 200}, // 200 kInputGroup/kInGroupFader2
    {kParamKindBit, 0, 1, 0, 0, 201}, // 201 kInputGroup/kInGroupFader3
    {kParamKindBit, 0, 1, 0, 0, 202}, // 202 kInputGroup/kInGroupFader4
    {kParamKindBit, 0, 1, 0, 0, 203}, // 203 kInputGroup/kInGroupFader5
    {kParamKindBit, 0, 1, 0, 0, 204}, // 204 kInputGroup/kInGroupFader6
    {kParamKindBit, 0, 1, 0, 0, 205}, // 205 kInputGroup/kInGroupFader7
    {kParamKindBit, 0, 1, 0, 0, 206}, // 206 kInputGroup/kInGroupFader8
    {kParamKindBit, 0, 1, 0, 0, 207}, // 207 kInputGroup/kInGroupMute1
    {kParamKindBit, 0, 1, 0, 0, 208}, // 208 kInputGroup/kInGroupMute2
    {kParamKindBit, 0, 1, 0, 0, 209}, // 209 kInputGroup/kInGroupMute3
    {kParamKindBit, 0, 1, 0, 0, 210}, // 210 kInputGroup/kInGroupMute4
    {kParamKindBit, 0, 1, 0, 0, 211}, // 211 kInputGroup/kInGroupMute5
    {kParamKindBit, 0, 1, 0, 0, 212}, // 212 kInputGroup/kInGroupMute6
    {kParamKindBit, 0, 1, 0, 0, 213}, // 213 kInputGroup/kInGroupMute7
    {kParamKindS16, -240, 150, 0, 0, 214}, // 214 kGEQ/kGEQGain1 (+30)
    {kParamKindBit, 0, 1, 0, 0, 215}, // 215 kInputGroup/kInGroupMute8
    {kParamKindBit, 0, 1, 0, 0, 216}, // 216 kInputGroup/kInGroupDynamics1
    {kParamKindBit, 0, 1, 0, 0, 217}, // 217 kInputGroup/kInGroupDynamics2
    {kParamKindBit, 0, 1, 0, 0, 218}, // 218 kInputGroup/kInGroupDynamics3
    {kParamKindBit, 0, 1, 0, 0, 219}, // 219 kInputGroup/kInGroupDynamics4
    {kParamKindBit, 0, 1, 0, 0, 220}, // 220 kInputGroup/kInGroupEQ1
    {kParamKindBit, 0, 1, 0, 0, 221}, // 221 kInputGroup/kInGroupEQ2
    {kParamKindBit, 0, 1, 0, 0, 222}, // 222 kInputGroup/kInGroupEQ3
    {kParamKindBit, 0, 1, 0, 0, 223}, // 223 kInputGroup/kInGroupEQ4
    {kParamKindU16, 0, 65535, 0, 0, 224}, // 224 kInputGroup/kInGroupLevel
    {kParamKindBit, 0, 1, 0, 0, 225}, // 225 kBusPair/kPair
    {kParamKindBit, 0, 1, 0, 0, 226}, // 226 kBusInsert/kInsertOn
    {kParamKindBit, 0, 1, 0, 0, 227}, // 227 kBusInsert/kInsertLocInsertFirst
    {kParamKindU8, 0, 255, 0, 0, 228}, // 228 kBusInsert/kInsertLocInsert
    {kParamKindBit, 0, 1, 0, 0, 229}, // 229 kBusChannelOn/kChannelOn (+5)
    {kParamKindS8, -128, 127, 0, 0, 230}, // 230 kBusBalance/kBalance
    {kParamKindU16, 0, 65535, 0, 0, 231}, // 231 kBusFader/kFader (+7)
    {kParamKindS16, -32768, 32767, 0, 0, 232}, // 232 kBusAttenuator/kAtt (+1)
    {kParamKindS8, -128, 127, 0, 0, 233}, // 233 kBusAttenuator/kAttBitShift
    {kParamKindU8, 0, 255, 0, 0, 234}, // 234 kBusComp/kCompLocComp
    {kParamKindBit, 0, 1, 0, 0, 235}, // 235 kBusComp/kCompOn
    {kParamKindBit, 0, 1, 0, 0, 236}, // 236 kBusComp/kCompLink
    {kParamKindU8, 0, 255, 0, 0, 237}, // 237 kBusComp/kCompType
    {kParamKindU16, 3, 3, 3, 0, 238}, // 238 kSceneVersion/kVersion
    {kParamKindU8, 0, 255, 0, 0, 239}, // 239 kBusComp/kCompAttack
    {kParamKindU8, 0, 255, 0, 0, 240}, // 240 kBusComp/kCompRelease
    {kParamKindU8, 0, 255, 0, 0, 241}, // 241 kBusComp/kCompRatio
    {kParamKindU8, 0, 255, 0, 0, 242}, // 242 kBusComp/kCompGain
    {kParamKindU8, 0, 255, 0, 0, 243}, // 243 kBusComp/kCompKnee
    {kParamKindS16, -32768, 32767, 0, 0, 244}, // 244 kBusComp/kCompThreshold
    {kParamKindBit, 0, 1, 0, 0, 245}, // 245 kBusEQ/kEQMode
    {kParamKindU8, 0, 255, 0, 0, 246}, // 246 kBusEQ/kEQLowQ
    {kParamKindU8, 0, 255, 0, 0, 247}, // 247 kBusEQ/kEQLowF
    {kParamKindS16, -32768, 32767, 0, 0, 248}, // 248 kBusEQ/kEQLowG
    {kParamKindBit, 0, 1, 0, 0, 249}, // 249 kBusEQ/kEQHPFOn
    {kParamKindU8, 0, 255, 0, 0, 250}, // 250 kBusEQ/kEQLowMidQ
    {kParamKindU8, 0, 255, 0, 0, 251}, // 251 kBusEQ/kEQLowMidF
    {kParamKindS16, -32768, 32767, 0, 0, 252}, // 252 kBusEQ/kEQLowMidG
    {kParamKindU8, 0, 255, 0, 0, 253}, // 253 kBusEQ/kEQHiMidQ
    {kParamKindU8, 0, 255, 0, 0, 254}, // 254 kBusEQ/kEQHiMidF
    {kParamKindS16, -32768, 32767, 0, 0, 255}, // 255 kBusEQ/kEQHiMidG
    {kParamKindU8, 0, 255, 0, 0, 256}, // 256 kBusEQ/kEQHiQ
    {kParamKindU16, 0, 65535, 0, 0, 257}, // 257 kSceneCheckSum/kSceneCheckSumIndex
    {kParamKindU8, 0, 255, 0, 0, 258}, // 258 kBusEQ/kEQHiF
    {kParamKindS16, -32768, 32767, 0, 0, 259}, // 259 kBusEQ/kEQHiG
    {kParamKindBit, 0, 1, 0, 0, 260}, // 260 kBusEQ/kEQLPFOn
    {kParamKindBit, 0, 1, 0, 0, 261}, // 261 kBusEQ/kEQOn
    {kParamKindBit, 0, 1, 0, 0, 262}, // 262 kBusDelay/kOutDelayOn
    {kParamKindU16, 0, 65535, 0, 0, 263}, // 263 kBusDelay/kOutDelayTime (+3)
    {kParamKindBit, 0, 1, 0, 0, 264}, // 264 kBusToMatrix/kBusToMatrix1On
    {kParamKindU16, 0, 65535, 0, 0, 265}, // 265 kBusToMatrix/kBusToMatrix1Level (+23)
    {kParamKindBit, 0, 1, 0, 0, 266}, // 266 kBusToMatrix/kBusToMatrix2On
    {kParamKindBit, 0, 1, 0, 0, 267}, // 267 kBusToMatrix/kBusToMatrix3On
    {kParamKindBit, 0, 1, 0, 0, 268}, // 268 kBusToMatrix/kBusToMatrix4On
    {kParamKindBit, 0, 1, 0, 0, 269}, // 269 kBusToMatrix/kBusToMatrix5On
    {kParamKindBit, 0, 1, 0, 0, 270}, // 270 kBusToMatrix/kBusToMatrix6On
    {kParamKindBit, 0, 1, 0, 0, 271}, // 271 kBusToMatrix/kBusToMatrix7On
    {kParamKindBit, 0, 1, 0, 0, 272}, // 272 kBusToMatrix/kBusToMatrix8On
    {kParamKindS8, -128, 127, 0, 0, 273}, // 273 kBusToMatrixPan/kBusToMatrixPan0102
    {kParamKindS8, -128, 127, 0, 0, 274}, // 274 kBusToMatrixPan/kBusToMatrixPan0304
    {kParamKindS8, -128, 127, 0, 0, 275}, // 275 kBusToMatrixPan/kBusToMatrixPan0506
    {kParamKindS8, -128, 127, 0, 0, 276}, // 276 kBusToMatrixPan/kBusToMatrixPan0708
    {kParamKindBit, 0, 1, 0, 0, 277}, // 277 kBusToStereo/kBusToStereoOn
    {kParamKindU16, 0, 65535, 0, 0, 278}, // 278 kBusToStereo/kBusToStereoLevel
    {kParamKindS8, -128, 127, 0, 0, 279}, // 279 kBusToStereo/kBusToStereoPan
    {kParamKindBit, 0, 1, 0, 0, 280}, // 280 kBusOutGroup/kBusGroupFader1
    {kParamKindBit, 0, 1, 0, 0, 281}, // 281 kSetupPreference/kPreference
    {kParamKindBit, 0, 1, 0, 0, 282}, // 282 kBusOutGroup/kBusGroupFader2
    {kParamKindBit, 0, 1, 0, 0, 283}, // 283 kBusOutGroup/kBusGroupFader3
    {kParamKindBit, 0, 1, 0, 0, 284}, // 284 kBusOutGroup/kBusGroupFader4
    {kParamKindBit, 0, 1, 0, 0, 285}, // 285 kBusOutGroup/kBusGroupMute1
    {kParamKindBit, 0, 1, 0, 0, 286}, // 286 kBusOutGroup/kBusGroupMute2
    {kParamKindBit, 0, 1, 0, 0, 287}, // 287 kBusOutGroup/kBusGroupMute3
    {kParamKindBit, 0, 1, 0, 0, 288}, // 288 kBusOutGroup/kBusGroupMute4
    {kParamKindBit, 0, 1, 0, 0, 289}, // 289 kBusOutGroup/kBusGroupDynamics1
    {kParamKindBit, 0, 1, 0, 0, 290}, // 290 kBusOutGroup/kBusGroupDynamics2
    {kParamKindBit, 0, 1, 0, 0, 291}, // 291 kBusOutGroup/kBusGroupDynamics3
    {kParamKindBit, 0, 1, 0, 0, 292}, // 292 kBusOutGroup/kBusGroupDynamics4
    {kParamKindBit, 0, 1, 0, 0, 293}, // 293 kBusOutGroup/kBusGroupEQ1
    {kParamKindBit, 0, 1, 0, 0, 294}, // 294 kBusOutGroup/kBusGroupEQ2
    {kParamKindBit, 0, 1, 0, 0, 295}, // 295 kBusOutGroup/kBusGroupEQ3
    {kParamKindBit, 0, 1, 0, 0, 296}, // 296 kBusOutGroup/kBusGroupEQ4
    {kParamKindU16, 0, 65535, 0, 0, 297}, // 297 kBusOutGroup/kBusGroupLevel (+3)
    {kParamKindBit, 0, 1, 0, 0, 298}, // 298 kAUXPair/kPair
    {kParamKindBit, 0, 1, 0, 0, 299}, // 299 kAUXPair/kPairFS
    {kParamKindBit, 0, 1, 0, 0, 300}, // 300 kAUXInsert/kInsertOn
    {kParamKindBit, 0, 1, 0, 0, 301}, // 301 kAUXInsert/kInsertLocInsertFirst
    {kParamKindU8, 0, 255, 0, 0, 302}, // 302 kAUXInsert/kInsertLocInsert
    {kParamKindBit, 0, 1, 0, 0, 303}, // 303 kAUXChannelOn/kChannelOn
    {kParamKindBit, 0, 1, 0, 0, 304}, // 304 kAUXType/kAUXTypeIndex
    {kParamKindS8, -128, 127, 0, 0, 305}, // 305 kAUXBalance/kBalance
    {kParamKindS16, -32768, 32767, 0, 0, 306}, // 306 kAUXAttenuator/kAtt
    {kParamKindS8, -128, 127, 0, 0, 307}, // 307 kAUXAttenuator/kAttBitShift
    {kParamKindU8, 0, 255, 0, 0, 308}, // 308 kAUXComp/kCompLocComp
    {kParamKindBit, 0, 1, 0, 0, 309}, // 309 kAUXComp/kCompOn
    {kParamKindBit, 0, 1, 0, 0, 310}, // 310 kAUXComp/kCompLink
    {kParamKindU8, 0, 255, 0, 0, 311}, // 311 kAUXComp/kCompType
    {kParamKindU8, 0, 255, 0, 0, 312}, // 312 kAUXComp/kCompAttack
    {kParamKindU8, 0, 255, 0, 0, 313}, // 313 kAUXComp/kCompRelease
    {kParamKindU8, 0, 255, 0, 0, 314}, // 314 kAUXComp/kCompRatio
    {kParamKindU8, 0, 255, 0, 0, 315}, // 315 kAUXComp/kCompGain
    {kParamKindU8, 0, 255, 0, 0, 316}, // 316 kAUXComp/kCompKnee
    {kParamKindS16, -32768, 32767, 0, 0, 317}, // 317 kAUXComp/kCompThreshold
    {kParamKindBit, 0, 1, 0, 0, 318}, // 318 kAUXEQ/kEQMode
    {kParamKindU8, 0, 255, 0, 0, 319}, // 319 kAUXEQ/kEQLowQ
    {kParamKindU8, 0, 255, 0, 0, 320}, // 320 kAUXEQ/kEQLowF
    {kParamKindS16, -32768, 32767, 0, 0, 321}, // 321 kAUXEQ/kEQLowG
    {kParamKindBit, 0, 1, 0, 0, 322}, // 322 kAUXEQ/kEQHPFOn
    {kParamKindU8, 0, 255, 0, 0, 323}, // 323 kAUXEQ/kEQLowMidQ
    {kParamKindU8, 0, 255, 0, 0, 324}, // 324 kAUXEQ/kEQLowMidF
    {kParamKindS16, -32768, 32767, 0, 0, 325}, // 325 kAUXEQ/kEQLowMidG
    {kParamKindU8, 0, 255, 0, 0, 326}, // 326 kAUXEQ/kEQHiMidQ
    {kParamKindU8, 0, 255, 0, 0, 327}, // 327 kAUXEQ/kEQHiMidF
    {kParamKindS16, -32768, 32767, 0, 0, 328}, // 328 kAUXEQ/kEQHiMidG
    {kParamKindU8, 0, 255, 0, 0, 329}, // 329 kAUXEQ/kEQHiQ
    {kParamKindU8, 0, 255, 0, 0, 330}, // 330 kAUXEQ/kEQHiF
    {kParamKindS16, -32768, 32767, 0, 0, 331}, // 331 kAUXEQ/kEQHiG
    {kParamKindBit, 0, 1, 0, 0, 332}, // 332 kAUXEQ/kEQLPFOn
    {kParamKindBit, 0, 1, 0, 0, 333}, // 333 kAUXEQ/kEQOn
    {kParamKindBit, 0, 1, 0, 0, 334}, // 334 kAUXDelay/kOutDelayOn
    {kParamKindBit, 0, 1, 0, 0, 335}, // 335 kAUXToMatrix/kBusToMatrix1On
    {kParamKindBit, 0, 1, 0, 0, 336}, // 336 kAUXToMatrix/kBusToMatrix2On
    {kParamKindBit, 0, 1, 0, 0, 337}, // 337 kAUXToMatrix/kBusToMatrix3On
    {kParamKindBit, 0, 1, 0, 0, 338}, // 338 kAUXToMatrix/kBusToMatrix4On
    {kParamKindBit, 0, 1, 0, 0, 339}, // 339 kAUXToMatrix/kBusToMatrix5On
    {kParamKindBit, 0, 1, 0, 0, 340}, // 340 kAUXToMatrix/kBusToMatrix6On
    {kParamKindBit, 0, 1, 0, 0, 341}, // 341 kAUXToMatrix/kBusToMatrix7On
    {kParamKindBit, 0, 1, 0, 0, 342}, // 342 kAUXToMatrix/kBusToMatrix8On
    {kParamKindS8, -128, 127, 0, 0, 343}, // 343 kAUXToMatrixPan/kBusToMatrixPan0102
    {kParamKindS8, -128, 127, 0, 0, 344}, // 344 kAUXToMatrixPan/kBusToMatrixPan0304
    {kParamKindS8, -128, 127, 0, 0, 345}, // 345 kAUXToMatrixPan/kBusToMatrixPan0506
    {kParamKindS8, -128, 127, 0, 0, 346}, // 346 kAUXToMatrixPan/kBusToMatrixPan0708
    {kParamKindBit, 0, 1, 0, 0, 347}, // 347 kAUXOutGroup/kBusGroupFader1
    {kParamKindBit, 0, 1, 0, 0, 348}, // 348 kAUXOutGroup/kBusGroupFader2
    {kParamKindBit, 0, 1, 0, 0, 349}, // 349 kAUXOutGroup/kBusGroupFader3
    {kParamKindBit, 0, 1, 0, 0, 350}, // 350 kAUXOutGroup/kBusGroupFader4
    {kParamKindBit, 0, 1, 0, 0, 351}, // 351 kAUXOutGroup/kBusGroupMute1
    {kParamKindBit, 0, 1, 0, 0, 352}, // 352 kAUXOutGroup/kBusGroupMute2
    {kParamKindBit, 0, 1, 0, 0, 353}, // 353 kAUXOutGroup/kBusGroupMute3
    {kParamKindBit, 0, 1, 0, 0, 354}, // 354 kAUXOutGroup/kBusGroupMute4
    {kParamKindBit, 0, 1, 0, 0, 355}, // 355 kAUXOutGroup/kBusGroupDynamics1
    {kParamKindBit, 0, 1, 0, 0, 356}, // 356 kAUXOutGroup/kBusGroupDynamics2
    {kParamKindBit, 0, 1, 0, 0, 357}, // 357 kAUXOutGroup/kBusGroupDynamics3
    {kParamKindBit, 0, 1, 0, 0, 358}, // 358 kAUXOutGroup/kBusGroupDynamics4
    {kParamKindBit, 0, 1, 0, 0, 359}, // 359 kAUXOutGroup/kBusGroupEQ1
    {kParamKindBit, 0, 1, 0, 0, 360}, // 360 kAUXOutGroup/kBusGroupEQ2
    {kParamKindBit, 0, 1, 0, 0, 361}, // 361 kAUXOutGroup/kBusGroupEQ3
    {kParamKindBit, 0, 1, 0, 0, 362}, // 362 kAUXOutGroup/kBusGroupEQ4
    {kParamKindBit, 0, 1, 0, 0, 363}, // 363 kMatrixPair/kPair
    {kParamKindBit, 0, 1, 0, 0, 364}, // 364 kMatrixInsert/kInsertOn
    {kParamKindBit, 0, 1, 0, 0, 365}, // 365 kMatrixInsert/kInsertLocInsertFirst
    {kParamKindU8, 0, 255, 0, 0, 366}, // 366 kMatrixInsert/kInsertLocInsert
    {kParamKindBit, 0, 1, 0, 0, 367}, // 367 kMatrixChannelOn/kChannelOn
    {kParamKindS8, -128, 127, 0, 0, 368}, // 368 kMatrixBalance/kBalance
    {kParamKindS16, -32768, 32767, 0, 0, 369}, // 369 kMatrixAttenuator/kAtt
    {kParamKindS8, -128, 127, 0, 0, 370}, // 370 kMatrixAttenuator/kAttBitShift
    {kParamKindU8, 0, 255, 0, 0, 371}, // 371 kMatrixComp/kCompLocComp
    {kParamKindBit, 0, 1, 0, 0, 372}, // 372 kMatrixComp/kCompOn
    {kParamKindBit, 0, 1, 0, 0, 373}, // 373 kMatrixComp/kCompLink
    {kParamKindU8, 0, 255, 0, 0, 374}, // 374 kMatrixComp/kCompType
    {kParamKindU8, 0, 255, 0, 0, 375}, // 375 kMatrixComp/kCompAttack
    {kParamKindU8, 0, 255, 0, 0, 376}, // 376 kMatrixComp/kCompRelease
    {kParamKindU8, 0, 255, 0, 0, 377}, // 377 kMatrixComp/kCompRatio
    {kParamKindU8, 0, 255, 0, 0, 378}, // 378 kMatrixComp/kCompGain
    {kParamKindU8, 0, 255, 0, 0, 379}, // 379 kMatrixComp/kCompKnee
    {kParamKindS16, -32768, 32767, 0, 0, 380}, // 380 kMatrixComp/kCompThreshold
    {kParamKindBit, 0, 1, 0, 0, 381}, // 381 kMatrixEQ/kEQMode
    {kParamKindU8, 0, 255, 0, 0, 382}, // 382 kMatrixEQ/kEQLowQ
    {kParamKindU8, 0, 255, 0, 0, 383}, // 383 kMatrixEQ/kEQLowF
    {kParamKindS16, -32768, 32767, 0, 0, 384}, // 384 kMatrixEQ/kEQLowG
    {kParamKindBit, 0, 1, 0, 0, 385}, // 385 kMatrixEQ/kEQHPFOn
    {kParamKindU8, 0, 255, 0, 0, 386}, // 386 kMatrixEQ/kEQLowMidQ
    {kParamKindU8, 0, 255, 0, 0, 387}, // 387 kMatrixEQ/kEQLowMidF
    {kParamKindS16, -32768, 32767, 0, 0, 388}, // 388 kMatrixEQ/kEQLowMidG
    {kParamKindU8, 0, 255, 0, 0, 389}, // 389 kMatrixEQ/kEQHiMidQ
    {kParamKindU8, 0, 255, 0, 0, 390}, // 390 kMatrixEQ/kEQHiMidF
    {kParamKindS16, -32768, 32767, 0, 0, 391}, // 391 kMatrixEQ/kEQHiMidG
    {kParamKindU8, 0, 255, 0, 0, 392}, // 392 kMatrixEQ/kEQHiQ
    {kParamKindU8, 0, 255, 0, 0, 393}, // 393 kMatrixEQ/kEQHiF
    {kParamKindS16, -32768, 32767, 0, 0, 394}, // 394 kMatrixEQ/kEQHiG
    {kParamKindBit, 0, 1, 0, 0, 395}, // 395 kMatrixEQ/kEQLPFOn
    {kParamKindBit, 0, 1, 0, 0, 396}, // 396 kMatrixEQ/kEQOn
    {kParamKindBit, 0, 1, 0, 0, 397}, // 397 kMatrixDelay/kOutDelayOn
    {kParamKindBit, 0, 1, 0, 0, 398}, // 398 kMatrixOutGroup/kBusGroupFader1
    {kParamKindBit, 0, 1, 0, 0, 399}, // 399 kMatrixOutGroup/kBusGroupFader2
    {kParamKindBit, 0, 1, 0, 0, 400}, // 400 kMatrixOutGroup/kBusGroupFader3
    {kParamKindBit, 0, 1, 0, 0, 401}, // 401 kMatrixOutGroup/kBusGroupFader4
    {kParamKindBit, 0, 1, 0, 0, 402}, // 402 kMatrixOutGroup/kBusGroupMute1
    {kParamKindBit, 0, 1, 0, 0, 403}, // 403 kMatrixOutGroup/kBusGroupMute2
    {kParamKindBit, 0, 1, 0, 0, 404}, // 404 kMatrixOutGroup/kBusGroupMute3
    {kParamKindBit, 0, 1, 0, 0, 405}, // 405 kMatrixOutGroup/kBusGroupMute4
    {kParamKindBit, 0, 1, 0, 0, 406}, // 406 kMatrixOutGroup/kBusGroupDynamics1
    {kParamKindBit, 0, 1, 0, 0, 407}, // 407 kMatrixOutGroup/kBusGroupDynamics2
    {kParamKindBit, 0, 1, 0, 0, 408}, // 408 kMatrixOutGroup/kBusGroupDynamics3
    {kParamKindBit, 0, 1, 0, 0, 409}, // 409 kMatrixOutGroup/kBusGroupDynamics4
    {kParamKindBit, 0, 1, 0, 0, 410}, // 410 kMatrixOutGroup/kBusGroupEQ1
    {kParamKindBit, 0, 1, 0, 0, 411}, // 411 kMatrixOutGroup/kBusGroupEQ2
    {kParamKindBit, 0, 1, 0, 0, 412}, // 412 kMatrixOutGroup/kBusGroupEQ3
    {kParamKindBit, 0, 1, 0, 0, 413}, // 413 kMatrixOutGroup/kBusGroupEQ4
    {kParamKindBit, 0, 1, 0, 0, 414}, // 414 kStereoPair/kPair
    {kParamKindBit, 0, 1, 0, 0, 415}, // 415 kStereoInsert/kInsertOn
    {kParamKindBit, 0, 1, 0, 0, 416}, // 416 kStereoInsert/kInsertLocInsertFirst
    {kParamKindU8, 0, 255, 0, 0, 417}, // 417 kStereoInsert/kInsertLocInsert
    {kParamKindBit, 0, 1, 0, 0, 418}, // 418 kStereoChannelOn/kChannelOn
    {kParamKindS8, -128, 127, 0, 0, 419}, // 419 kStereoBalance/kBalance
    {kParamKindS8, -128, 127, 0, 0, 420}, // 420 kStereoAttenuator/kAttBitShift
    {kParamKindU8, 0, 255, 0, 0, 421}, // 421 kStereoComp/kCompLocComp
    {kParamKindBit, 0, 1, 0, 0, 422}, // 422 kStereoComp/kCompOn
    {kParamKindBit, 0, 1, 0, 0, 423}, // 423 kStereoComp/kCompLink
    {kParamKindU8, 0, 255, 0, 0, 424}, // 424 kStereoComp/kCompType
    {kParamKindU8, 0, 255, 0, 0, 425}, // 425 kStereoComp/kCompAttack
    {kParamKindU8, 0, 255, 0, 0, 426}, // 426 kStereoComp/kCompRelease
    {kParamKindU8, 0, 255, 0, 0, 427}, // 427 kStereoComp/kCompRatio
    {kParamKindU8, 0, 255, 0, 0, 428}, // 428 kStereoComp/kCompGain
    {kParamKindU8, 0, 255, 0, 0, 429}, // 429 kStereoComp/kCompKnee
    {kParamKindBit, 0, 1, 0, 0, 430}, // 430 kStereoEQ/kEQMode
    {kParamKindU8, 0, 255, 0, 0, 431}, // 431 kStereoEQ/kEQLowQ
    {kParamKindU8, 0, 255, 0, 0, 432}, // 432 kStereoEQ/kEQLowF
    {kParamKindBit, 0, 1, 0, 0, 433}, // 433 kStereoEQ/kEQHPFOn
    {kParamKindU8, 0, 255, 0, 0, 434}, // 434 kStereoEQ/kEQLowMidQ
    {kParamKindU8, 0, 255, 0, 0, 435}, // 435 kStereoEQ/kEQLowMidF
    {kParamKindU8, 0, 255, 0, 0, 436}, // 436 kStereoEQ/kEQHiMidQ
    {kParamKindU8, 0, 255, 0, 0, 437}, // 437 kStereoEQ/kEQHiMidF
    {kParamKindU8, 0, 255, 0, 0, 438}, // 438 kStereoEQ/kEQHiQ
    {kParamKindU8, 0, 255, 0, 0, 439}, // 439 kStereoEQ/kEQHiF
    {kParamKindBit, 0, 1, 0, 0, 440}, // 440 kStereoEQ/kEQLPFOn
    {kParamKindBit, 0, 1, 0, 0, 441}, // 441 kStereoEQ/kEQOn
    {kParamKindBit, 0, 1, 0, 0, 442}, // 442 kStereoDelay/kOutDelayOn
    {kParamKindBit, 0, 1, 0, 0, 443}, // 443 kStereoToMatrix/kBusToMatrix1On
    {kParamKindBit, 0, 1, 0, 0, 444}, // 444 kStereoToMatrix/kBusToMatrix2On
    {kParamKindBit, 0, 1, 0, 0, 445}, // 445 kStereoToMatrix/kBusToMatrix3On
    {kParamKindBit, 0, 1, 0, 0, 446}, // 446 kStereoToMatrix/kBusToMatrix4On
    {kParamKindBit, 0, 1, 0, 0, 447}, // 447 kStereoToMatrix/kBusToMatrix5On
    {kParamKindBit, 0, 1, 0, 0, 448}, // 448 kStereoToMatrix/kBusToMatrix6On
    {kParamKindBit, 0, 1, 0, 0, 449}, // 449 kStereoToMatrix/kBusToMatrix7On
    {kParamKindBit, 0, 1, 0, 0, 450}, // 450 kStereoToMatrix/kBusToMatrix8On
    {kParamKindS8, -128, 127, 0, 0, 451}, // 451 kStereoToMatrixPan/kBusToMatrixPan0102
    {kParamKindS8, -128, 127, 0, 0, 452}, // 452 kStereoToMatrixPan/kBusToMatrixPan0304
    {kParamKindS8, -128, 127, 0, 0, 453}, // 453 kStereoToMatrixPan/kBusToMatrixPan0506
    {kParamKindS8, -128, 127, 0, 0, 454}, // 454 kStereoToMatrixPan/kBusToMatrixPan0708
    {kParamKindBit, 0, 1, 0, 0, 455}, // 455 kStereoOutGroup/kBusGroupFader1
    {kParamKindBit, 0, 1, 0, 0, 456}, // 456 kStereoOutGroup/kBusGroupFader2
    {kParamKindBit, 0, 1, 0, 0, 457}, // 457 kStereoOutGroup/kBusGroupFader3
    {kParamKindBit, 0, 1, 0, 0, 458}, // 458 kStereoOutGroup/kBusGroupFader4
    {kParamKindBit, 0, 1, 0, 0, 459}, // 459 kStereoOutGroup/kBusGroupMute1
    {kParamKindBit, 0, 1, 0, 0, 460}, // 460 kStereoOutGroup/kBusGroupMute2
    {kParamKindBit, 0, 1, 0, 0, 461}, // 461 kStereoOutGroup/kBusGroupMute3
    {kParamKindBit, 0, 1, 0, 0, 462}, // 462 kStereoOutGroup/kBusGroupMute4
    {kParamKindBit, 0, 1, 0, 0, 463}, // 463 kStereoOutGroup/kBusGroupDynamics1
    {kParamKindBit, 0, 1, 0, 0, 464}, // 464 kStereoOutGroup/kBusGroupDynamics2
    {kParamKindBit, 0, 1, 0, 0, 465}, // 465 kStereoOutGroup/kBusGroupDynamics3
    {kParamKindBit, 0, 1, 0, 0, 466}, // 466 kStereoOutGroup/kBusGroupDynamics4
    {kParamKindBit, 0, 1, 0, 0, 467}, // 467 kStereoOutGroup/kBusGroupEQ1
    {kParamKindBit, 0, 1, 0, 0, 468}, // 468 kStereoOutGroup/kBusGroupEQ2
    {kParamKindBit, 0, 1, 0, 0, 469}, // 469 kStereoOutGroup/kBusGroupEQ3
    {kParamKindBit, 0, 1, 0, 0, 470}, // 470 kStereoOutGroup/kBusGroupEQ4
    {kParamKindBit, 0, 1, 0, 0, 471}, // 471 kGEQ/kGEQOn (+2)
    {kParamKindBit, 0, 1, 0, 0, 472}, // 472 kGEQ/kGEQLinkOn
    {kParamKindU8, 0, 255, 0, 0, 473}, // 473 kGEQ/kGEQLinkType
    {kParamKindU8, 0, 255, 0, 0, 474}, // 474 kGEQ/kGEQLimitType
    {kParamKindU8, 0, 255, 0, 0, 475}, // 475 kGEQ/kGEQNotch1Freq
    {kParamKindU8, 0, 255, 0, 0, 476}, // 476 kGEQ/kGEQNotch1Q
    {kParamKindU8, 0, 255, 0, 0, 477}, // 477 kGEQ/kGEQReserved
    {kParamKindS8, -128, 127, 0, 0, 478}, // 478 kEffect/kEffectTitle1
    {kParamKindS8, -128, 127, 0, 0, 479}, // 479 kEffect/kEffectTitle2
    {kParamKindS8, -128, 127, 0, 0, 480}, // 480 kEffect/kEffectTitle3
    {kParamKindS8, -128, 127, 0, 0, 481}, // 481 kEffect/kEffectTitle4
    {kParamKindS8, -128, 127, 0, 0, 482}, // 482 kEffect/kEffectTitle5
    {kParamKindS8, -128, 127, 0, 0, 483}, // 483 kEffect/kEffectTitle6
    {kParamKindS8, -128, 127, 0, 0, 484}, // 484 kEffect/kEffectTitle7
    {kParamKindS8, -128, 127, 0, 0, 485}, // 485 kEffect/kEffectTitle8
    {kParamKindS8, -128, 127, 0, 0, 486}, // 486 kEffect/kEffectTitle9
    {kParamKindS8, -128, 127, 0, 0, 487}, // 487 kEffect/kEffectTitle10
    {kParamKindS8, -128, 127, 0, 0, 488}, // 488 kEffect/kEffectTitle11
    {kParamKindS8, -128, 127, 0, 0, 489}, // 489 kEffect/kEffectTitle12
    {kParamKindS8, -128, 127, 0, 0, 490}, // 490 kEffect/kEffectTitle13
    {kParamKindS8, -128, 127, 0, 0, 491}, // 491 kEffect/kEffectTitle14
    {kParamKindS8, -128, 127, 0, 0, 492}, // 492 kEffect/kEffectTitle15
    {kParamKindS8, -128, 127, 0, 0, 493}, // 493 kEffect/kEffectTitle16
    {kParamKindU16, 0, 65535, 0, 0, 494}, // 494 kEffect/kEffectParam1 (+32)
    {kParamKindU8, 0, 255, 0, 0, 495}, // 495 kEffect/kEffectMix
    {kParamKindU8, 0, 255, 0, 0, 496}, // 496 kEffect/kEffectType
    {kParamKindU8, 0, 255, 0, 0, 497}, // 497 kEffect/kEffectMode
    {kParamKindBit, 0, 1, 0, 0, 498}, // 498 kEffect/kEffectBypass
    {kParamKindU8, 0, 255, 0, 0, 499}, // 499 kEffect/kEffectUtility
    {kParamKindBit, 0, 1, 0, 0, 500}, // 500 kBackupMemoryScene/kMemSceneEditFlag
    {kParamKindU8, 0, 255, 0, 0, 501}, // 501 kEffect/kEffectReserved
    {kParamKindU8, 0, 255, 0, 0, 502}, // 502 kPlugin/kPluginMakerID
    {kParamKindU8, 0, 255, 0, 0, 503}, // 503 kPlugin/kPluginProductID
    {kParamKindU8, 0, 255, 0, 0, 504}, // 504 kPlugin/kPluginVersionID
    {kParamKindU8, 0, 255, 0, 0, 505}, // 505 kPlugin/kPluginTarget
    {kParamKindU8, 0, 255, 0, 0, 506}, // 506 kPlugin/kPluginBank
    {kParamKindS16, -32768, 32767, 0, 0, 507}, // 507 kPlugin/kPluginKnobData1 (+31)
    {kParamKindU8, 0, 255, 0, 0, 508}, // 508 kPlugin/kPluginReserved
    {kParamKindU8, 0, 255, 0, 0, 509}, // 509 kMirt816/kMirt816Port
    {kParamKindBit, 0, 1, 0, 0, 510}, // 510 kMirt816/kMirt816Phantom1 (+7)
    {kParamKindS16, -32768, 32767, 0, 0, 511}, // 511 kMirt816/kMirt816Gain1 (+7)
    {kParamKindBit, 0, 1, 0, 0, 512}, // 512 kRemote/kRemoteChannelOn1 (+23)
    {kParamKindU8, 0, 255, 0, 0, 513}, // 513 kRemote/kRemoteFader1
    {kParamKindU8, 0, 255, 0, 0, 514}, // 514 kRemote/kRemoteFader2
    {kParamKindU8, 0, 255, 0, 0, 515}, // 515 kRemote/kRemoteFader3
    {kParamKindU8, 0, 255, 0, 0, 516}, // 516 kRemote/kRemoteFader4
    {kParamKindU8, 0, 255, 0, 0, 517}, // 517 kRemote/kRemoteFader5
    {kParamKindU8, 0, 255, 0, 0, 518}, // 518 kRemote/kRemoteFader6
    {kParamKindU8, 0, 255, 0, 0, 519}, // 519 kRemote/kRemoteFader7
    {kParamKindU8, 0, 255, 0, 0, 520}, // 520 kRemote/kRemoteFader8
    {kParamKindU8, 0, 255, 0, 0, 521}, // 521 kRemote/kRemoteFader9
    {kParamKindU8, 0, 255, 0, 0, 522}, // 522 kRemote/kRemoteFader10
    {kParamKindU8, 0, 255, 0, 0, 523}, // 523 kRemote/kRemoteFader11
    {kParamKindU8, 0, 255, 0, 0, 524}, // 524 kRemote/kRemoteFader12
    {kParamKindU8, 0, 255, 0, 0, 525}, // 525 kRemote/kRemoteFader13
    {kParamKindU8, 0, 255, 0, 0, 526}, // 526 kRemote/kRemoteFader14
    {kParamKindU8, 0, 255, 0, 0, 527}, // 527 kRemote/kRemoteFader15
    {kParamKindU8, 0, 255, 0, 0, 528}, // 528 kRemote/kRemoteFader16
    {kParamKindU8, 0, 255, 0, 0, 529}, // 529 kRemote/kRemoteFader17
    {kParamKindU8, 0, 255, 0, 0, 530}, // 530 kRemote/kRemoteFader18
    {kParamKindU8, 0, 255, 0, 0, 531}, // 531 kRemote/kRemoteFader19
    {kParamKindU8, 0, 255, 0, 0, 532}, // 532 kRemote/kRemoteFader20
    {kParamKindU8, 0, 255, 0, 0, 533}, // 533 kRemote/kRemoteFader21
    {kParamKindU8, 0, 255, 0, 0, 534}, // 534 kRemote/kRemoteFader22
    {kParamKindU8, 0, 255, 0, 0, 535}, // 535 kRemote/kRemoteFader23
    {kParamKindU8, 0, 255, 0, 0, 536}, // 536 kRemote/kRemoteFader24
    {kParamKindU8, 0, 255, 0, 0, 537}, // 537 kRemote/kRemoteEncoder1
    {kParamKindU8, 0, 255, 0, 0, 538}, // 538 kRemote/kRemoteEncoder2
    {kParamKindU8, 0, 255, 0, 0, 539}, // 539 kRemote/kRemoteEncoder3
    {kParamKindU8, 0, 255, 0, 0, 540}, // 540 kRemote/kRemoteEncoder4
    {kParamKindU8, 0, 255, 0, 0, 541}, // 541 kRemote/kRemoteEncoder5
    {kParamKindU8, 0, 255, 0, 0, 542}, // 542 kRemote/kRemoteEncoder6
    {kParamKindU8, 0, 255, 0, 0, 543}, // 543 kRemote/kRemoteEncoder7
    {kParamKindU8, 0, 255, 0, 0, 544}, // 544 kRemote/kRemoteEncoder8
    {kParamKindU8, 0, 255, 0, 0, 545}, // 545 kRemote/kRemoteEncoder9
    {kParamKindU8, 0, 255, 0, 0, 546}, // 546 kRemote/kRemoteEncoder10
    {kParamKindU8, 0, 255, 0, 0, 547}, // 547 kRemote/kRemoteEncoder11
    {kParamKindU8, 0, 255, 0, 0, 548}, // 548 kRemote/kRemoteEncoder12
    {kParamKindU8, 0, 255, 0, 0, 549}, // 549 kRemote/kRemoteEncoder13
    {kParamKindU8, 0, 255, 0, 0, 550}, // 550 kRemote/kRemoteEncoder14
    {kParamKindU8, 0, 255, 0, 0, 551}, // 551 kRemote/kRemoteEncoder15
    {kParamKindU8, 0, 255, 0, 0, 552}, // 552 kRemote/kRemoteEncoder16
    {kParamKindU8, 0, 255, 0, 0, 553}, // 553 kRemote/kRemoteEncoder17
    {kParamKindU8, 0, 255, 0, 0, 554}, // 554 kRemote/kRemoteEncoder18
    {kParamKindU8, 0, 255, 0, 0, 555}, // 555 kRemote/kRemoteEncoder19
    {kParamKindU8, 0, 255, 0, 0, 556}, // 556 kRemote/kRemoteEncoder20
    {kParamKindU8, 0, 255, 0, 0, 557}, // 557 kRemote/kRemoteEncoder21
    {kParamKindU8, 0, 255, 0, 0, 558}, // 558 kRemote/kRemoteEncoder22
    {kParamKindU8, 0, 255, 0, 0, 559}, // 559 kRemote/kRemoteEncoder23
    {kParamKindU8, 0, 255, 0, 0, 560}, // 560 kRemote/kRemoteEncoder24
    {kParamKindU8, 0, 255, 0, 0, 561}, // 561 kRemote/kRemoteTarget
    {kParamKindU8, 0, 255, 0, 0, 562}, // 562 kRemote/kRemoteBank
    {kParamKindU8, 0, 255, 0, 0, 563}, // 563 kInFaderGrpMaster/kFader
    {kParamKindU8, 0, 255, 0, 0, 564}, // 564 kInFaderGrpMaster/kFadeTime
    {kParamKindBit, 0, 1, 0, 0, 565}, // 565 kInFaderGrpMaster/kMasterOn (+1)
    {kParamKindBit, 0, 1, 0, 0, 566}, // 566 kInMuteGrpMaster/kMasterMute (+1)
    {kParamKindU8, 0, 255, 0, 0, 567}, // 567 kOutFaderGrpMaster/kFader
    {kParamKindU8, 0, 255, 0, 0, 568}, // 568 kOutFaderGrpMaster/kFadeTime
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
    {kParamKindU8, 0, 255, 0, 0, 585}, // 585 kAuxSendPrePoint/kPrePoint
    {kParamKindU8, 0, 255, 0, 0, 586}, // 586 kSceneRecallSafeRemote/kRecallSafeIndex (+9)
    {kParamKindU8, 0, 255, 0, 0, 587}, // 587 kSceneRecallSafePlugIn/kRecallSafeIndex
    {kParamKindU8, 0, 255, 0, 0, 588}, // 588 kSceneRecallSafeMirt816/kRecallSafeIndex
    {kParamKindU8, 0, 255, 0, 0, 589}, // 589 kSceneRecallSafeInMasterFader/kRecallSafeIndex
    {kParamKindU8, 0, 255, 0, 0, 590}, // 590 kSceneRecallSafeInMasterMute/kRecallSafeIndex
    {kParamKindU8, 0, 255, 0, 0, 591}, // 591 kSceneRecallSafeOutMasterFader/kRecallSafeIndex
    {kParamKindU8, 0, 255, 0, 0, 592}, // 592 kSceneRecallSafeOutMasterMute/kRecallSafeIndex
    {kParamKindU8, 0, 255, 0, 0, 593}, // 593 kSceneReserved/kSceneReservedIndex
    {kParamKindU16, 0, 65535, 0, 0, 594}, // 594 kChannelInput/kChannelIn
    {kParamKindU16, 0, 65535, 0, 0, 595}, // 595 kChannelInsertInput/kChannelInsert
    {kParamKindU16, 0, 65535, 0, 0, 596}, // 596 kEffectInput/kEffectIn1 (+7)
    {kParamKindS8, -128, 127, 0, 0, 597}, // 597 kInputChannelName/kChannelNameShort1 (+26)
    {kParamKindS8, -128, 127, 0, 0, 598}, // 598 kInputChannelName/kChannelNameShort2
    {kParamKindS8, -128, 127, 0, 0, 599}, // 599 kInputChannelName/kChannelNameShort3
    {kParamKindS8, -128, 127, 0, 0, 600}, // 600 kInputChannelName/kChannelNameShort4
    {kParamKindS8, -128, 127, 0, 0, 601}, // 601 kInputChannelName/kChannelNameLong1
    {kParamKindS8, -128, 127, 0, 0, 602}, // 602 kInputChannelName/kChannelNameLong2
    {kParamKindS8, -128, 127, 0, 0, 603}, // 603 kInputChannelName/kChannelNameLong3
    {kParamKindS8, -128, 127, 0, 0, 604}, // 604 kInputChannelName/kChannelNameLong4
    {kParamKindS8, -128, 127, 0, 0, 605}, // 605 kInputChannelName/kChannelNameLong5
    {kParamKindS8, -128, 127, 0, 0, 606}, // 606 kInputChannelName/kChannelNameLong6
    {kParamKindS8, -128, 127, 0, 0, 607}, // 607 kInputChannelName/kChannelNameLong7
    {kParamKindS8, -128, 127, 0, 0, 608}, // 608 kInputChannelName/kChannelNameLong8
    {kParamKindS8, -128, 127, 0, 0, 609}, // 609 kInputChannelName/kChannelNameLong9
    {kParamKindS8, -128, 127, 0, 0, 610}, // 610 kInputChannelName/kChannelNameLong10
    {kParamKindU16, 0, 65535, 0, 0, 611}, // 611 kSlotOutput/kSlotOut1 (+15)
    {kParamKindU16, 0, 65535, 0, 0, 612}, // 612 kOmniOutput/kOmniOut
    {kParamKindU16, 0, 65535, 0, 0, 613}, // 613 kBusInsertInput/kBusInsertIn
    {kParamKindU16, 0, 65535, 0, 0, 614}, // 614 kAUXInsertInput/kAUXInsertIn
    {kParamKindU16, 0, 65535, 0, 0, 615}, // 615 kMatrixInsertInput/kMatrixInsertIn
    {kParamKindU16, 0, 65535, 0, 0, 616}, // 616 kStereoInsertInput/kStereoInsertIn
    {kParamKindU16, 0, 65535, 0, 0, 617}, // 617 kDirectOut/kDirectOutIndex
    {kParamKindU16, 0, 65535, 0, 0, 618}, // 618 kDigital2trOut/kDigital2trOutIndex
    {kParamKindU16, 0, 65535, 0, 0, 619}, // 619 kStereoOut/kStereoOutIndex
    {kParamKindU16, 0, 65535, 0, 0, 620}, // 620 kGEQInsertion/kGEQInsert
    {kParamKindS8, -128, 127, 0, 0, 621}, // 621 kBusModuleName/kBusModuleNameShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 622}, // 622 kAUXModuleName/kAUXModuleNameShort1 (+19)
    {kParamKindBit, 0, 1, 1, 0, 623}, // 623 kSetupNameAutoCopy/kNameInputAutoCopy (+3)
    {kParamKindS8, -128, 127, 0, 0, 624}, // 624 kMatrixModuleName/kMatrixModuleNameShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 625}, // 625 kStereoOutModuleName/kStOutModuleNameShort1 (+19)
    {kParamKindU16, 0, 65535, 0, 0, 626}, // 626 kBusCascadeInput/kBusCascadeIn (+3)
    {kParamKindU8, 0, 255, 0, 0, 627}, // 627 kSetupDelayFunc/kDelayFuncUnit
    {kParamKindU8, 0, 255, 0, 0, 628}, // 628 kSetupDelayFunc/kDelayFuncNote
    {kParamKindU16, 0, 65535, 0, 0, 629}, // 629 kSetupDelayFunc/kDelayFuncTempo
    {kParamKindU8, 0, 255, 0, 0, 630}, // 630 kSetupGPIFunc/kGPIFunc (+2)
    {kParamKindU8, 0, 255, 0, 0, 631}, // 631 kSetupGPIFunc/kGPILogic
    {kParamKindU8, 0, 255, 0, 0, 632}, // 632 kSetupEncoderFunc/kEncoderFunc
    {kParamKindU8, 0, 255, 0, 0, 633}, // 633 kSetupUserDefine/kUserDefineBankCh1
    {kParamKindU8, 0, 255, 0, 0, 634}, // 634 kSetupUserDefine/kUserDefineBankCh2
    {kParamKindU8, 0, 255, 0, 0, 635}, // 635 kSetupUserDefine/kUserDefineBankCh3
    {kParamKindU8, 0, 255, 0, 0, 636}, // 636 kSetupUserDefine/kUserDefineBankCh4
    {kParamKindU8, 0, 255, 0, 0, 637}, // 637 kSetupUserDefine/kUserDefineBankCh5
    {kParamKindU8, 0, 255, 0, 0, 638}, // 638 kSetupUserDefine/kUserDefineBankCh6
    {kParamKindU8, 0, 255, 0, 0, 639}, // 639 kSetupUserDefine/kUserDefineBankCh7
    {kParamKindU8, 0, 255, 0, 0, 640}, // 640 kSetupUserDefine/kUserDefineBankCh8
    {kParamKindU8, 0, 255, 0, 0, 641}, // 641 kSetupUserDefine/kUserDefineBankCh9
    {kParamKindBit, 0, 1, 0, 0, 642}, // 642 kSetupUserDefine/kUserDefineBankCh10 (+1)
    {kParamKindU8, 0, 255, 0, 0, 643}, // 643 kSetupUserDefine/kUserDefineBankCh11
    {kParamKindU8, 0, 255, 0, 0, 644}, // 644 kSetupUserDefine/kUserDefineBankCh12
    {kParamKindU8, 0, 255, 0, 0, 645}, // 645 kSetupUserDefine/kUserDefineBankCh13
    {kParamKindU8, 0, 255, 0, 0, 646}, // 646 kSetupUserDefine/kUserDefineBankCh14
    {kParamKindU8, 0, 255, 0, 0, 647}, // 647 kSetupUserDefine/kUserDefineBankCh15
    {kParamKindU8, 0, 255, 0, 0, 648}, // 648 kSetupUserDefine/kUserDefineBankCh16
    {kParamKindU8, 0, 255, 0, 0, 649}, // 649 kSetupUserDefine/kUserDefineBankMem1
    {kParamKindU8, 0, 255, 0, 0, 650}, // 650 kSetupUserDefine/kUserDefineBankMem2
    {kParamKindU8, 0, 255, 0, 0, 651}, // 651 kSetupUserDefine/kUserDefineBankMem3
    {kParamKindU8, 0, 255, 0, 0, 652}, // 652 kSetupUserDefine/kUserDefineBankMem4
    {kParamKindU8, 0, 255, 0, 0, 653}, // 653 kSetupUserDefine/kUserDefineBankMem5
    {kParamKindU8, 0, 255, 0, 0, 654}, // 654 kSetupUserDefine/kUserDefineBankMem6
    {kParamKindU8, 0, 255, 0, 0, 655}, // 655 kSetupUserDefine/kUserDefineBankMem7
    {kParamKindU8, 0, 255, 0, 0, 656}, // 656 kSetupUserDefine/kUserDefineBankMem8
    {kParamKindU8, 0, 255, 0, 0, 657}, // 657 kSetupUserDefine/kUserDefineBankMem9
    {kParamKindU8, 0, 255, 0, 0, 658}, // 658 kSetupUserDefine/kUserDefineBankMem10
    {kParamKindU8, 0, 255, 0, 0, 659}, // 659 kSetupUserDefine/kUserDefineBankMem11
    {kParamKindU8, 0, 255, 0, 0, 660}, // 660 kSetupUserDefine/kUserDefineBankMem12
    {kParamKindU8, 0, 255, 0, 0, 661}, // 661 kSetupUserDefine/kUserDefineBankMem13
    {kParamKindU8, 0, 255, 0, 0, 662}, // 662 kSetupUserDefine/kUserDefineBankMem15
    {kParamKindU8, 0, 255, 0, 0, 663}, // 663 kSetupUserDefine/kUserDefineBankMem16
    {kParamKindS8, -128, 127, 0, 0, 664}, // 664 kSetupUserDefine/kUserDefineBankName1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 665}, // 665 kSetupUserDefineBank/kUserDefineBankSel
    {kParamKindU8, 0, 255, 0, 0, 666}, // 666 kSetupMirt816/kSetupMirt816Port (+7)
    {kParamKindU8, 0, 255, 0, 0, 667}, // 667 kSetupMirt816/kSetupMirt816Phantom1
    {kParamKindU8, 0, 255, 0, 0, 668}, // 668 kSetupMirt816/kSetupMirt816Phantom2
    {kParamKindBit, 0, 1, 0, 0, 669}, // 669 kSetupRemoteFunc/kRemoteFunction
    {kParamKindBit, 0, 1, 0, 0, 670}, // 670 kSetupTalkback/kTalkbackADOn (+1)
    {kParamKindU8, 0, 255, 0, 0, 671}, // 671 kSetupTalkback/kTalkbackADCh
    {kParamKindS8, -128, 127, 0, 0, 672}, // 672 kSetupTalkback/kTalkbackDimmLevel
    {kParamKindBit, 0, 1, 0, 0, 673}, // 673 kSetupTalkbackSlot/kTalkbackSlot1 (+15)
    {kParamKindBit, 0, 1, 0, 0, 674}, // 674 kSetupTalkbackOmni/kTalkbackOmni1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 675}, // 675 kSetupMeterSetup/kMeterSetupInpPoint (+4)
    {kParamKindBit, 0, 1, 0, 0, 676}, // 676 kSetupMeterSetup/kMeterSetupCRMeterMB (+3)
    {kParamKindU8, 0, 255, 0, 0, 677}, // 677 kSetupMachineControl/kMachineLocTime1Hour (+49)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 678}, // 678 kSetupMachineControl/kMachineLocClock1 (+10)
    {kParamKindU8, 0, 255, 0, 0, 679}, // 679 kAutomixCopyBank/kCopyBankNo
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 680}, // 680 kAutomixCopyBank/kCopyBankInTime1 (+31)
    {kParamKindU8, 0, 255, 0, 0, 681}, // 681 kAutomixEditBank/kEditBankNo (+32)
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 682}, // 682 kAutomixEditBank/kEditBankClock1 (+7)
    {kParamKindU8, 0, 255, 0, 0, 683}, // 683 kSetupArmingGroup/kArmingGrouptr1 (+23)
    {kParamKindU8, 0, 255, 0, 0, 684}, // 684 kSetupMachineConfig/kMachineConfigType (+4)
    {kParamKindBit, 0, 1, 0, 0, 685}, // 685 kSetupMachineConfig/kMachineConfigTransport (+2)
    {kParamKindU8, 0, 255, 0, 0, 686}, // 686 kSetupTrackConfig/kTrackConfigMachine (+1)
    {kParamKindU8, 0, 255, 0, 0, 687}, // 687 kSetupMasterConfig/kMasterConfigMachine (+1)
    {kParamKindU8, 0, 255, 0, 0, 688}, // 688 kSetupPluginUDTPort/kPluginPortTerminal (+3)
    {kParamKindBit, 0, 1, 0, 0, 689}, // 689 kSetupPluginUDTPort/kPluginLearn (+1)
    {kParamKindS8, -128, 127, 0, 0, 690}, // 690 kSetupPluginUDFTitle/kPluginTitle1 (+15)
    {kParamKindS8, -128, 127, 0, 0, 691}, // 691 kSetupPluginUDFKnob/kPluginKnobName1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 692}, // 692 kSetupPluginUDFKnob/kPluginKnobMin (+18)
    {kParamKindU8, 0, 255, 0, 0, 693}, // 693 kSetupRemote/kSetupRemoteTarget (+3)
    {kParamKindBit, 0, 1, 0, 0, 694}, // 694 kSetupRemote/kSetupRemoteSwLatch (+4)
    {kParamKindS8, -128, 127, 0, 0, 695}, // 695 kSetupRemoteUDFBank/kRemoteUDFBTitle1 (+15)
    {kParamKindBit, 0, 1, 0, 0, 696}, // 696 kSetupRemoteUDFBank/kRemoteSwOnLatch
    {kParamKindS8, -128, 127, 0, 0, 697}, // 697 kSetupRemoteUDFBCName/kRemoteCNameShort1 (+19)
    {kParamKindU16, 0, 65535, 0, 0, 698}, // 698 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat1 (+47)
    {kParamKindU8, 0, 255, 0, 0, 699}, // 699 kSetupRemoteFreeChAss/kRemoteFreeChAssign1 (+23)
    {kParamKindS8, -128, 127, 0, 0, 700}, // 700 kSetupPortNameAD/kNameADShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 701}, // 701 kSetupPortNameSlotIn/kNameSlotInShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 702}, // 702 kSetupPortNameD2TrIn/kNameD2TrInShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 703}, // 703 kSetupPortNameA2Tr/kNameA2TrShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 704}, // 704 kSetupPortNameSlotOut/kNameSlotOutShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 705}, // 705 kSetupPortNameOmniOut/kNameOmniOutShort1 (+19)
    {kParamKindS8, -128, 127, 0, 0, 706}, // 706 kSetupPortNameD2TrOut/kNameD2TrOutShort1 (+19)
    {kParamKindU8, 0, 255, 0, 0, 707}, // 707 kSetupDIOParam/kDIOWcMaster (+36)
    {kParamKindBit, 0, 1, 0, 0, 708}, // 708 kSetupDIOParam/kDIOSRC2TrD1In (+32)
    {kParamKindU8, 0, 255, 0, 0, 709}, // 709 kSetupDIODitherSlot/kDitherBit0102 (+7)
    {kParamKindU8, 0, 255, 0, 0, 710}, // 710 kSetupDIODitherD2Tr/kDitherTr1 (+2)
    {kParamKindBit, 0, 1, 0, 0, 711}, // 711 kSetupDIOCascade/kDIOCascadeBus1 (+24)
    {kParamKindU8, 0, 255, 0, 0, 712}, // 712 kSetupDIOCascade/kDIOCascadeAttBus1 (+21)
    {kParamKindU8, 0, 255, 0, 0, 713}, // 713 kSetupDIOTASCAM/kDIOTASCAM
    {kParamKindBit, 0, 1, 0, 0, 714}, // 714 kSoloSafeInput/kSoloSafeInputIndex
    {kParamKindBit, 0, 1, 0, 0, 715}, // 715 kSoloSafeBus/kSoloSafeBusIndex
    {kParamKindBit, 0, 1, 0, 0, 716}, // 716 kSoloSafeAUX/kSoloSafeAUXIndex
    {kParamKindU8, 0, 255, 0, 0, 717}, // 717 kSoloSafeMatrix/kSoloSafeMatrixIndex
    {kParamKindBit, 0, 1, 0, 0, 718}, // 718 kSoloSafeStereo/kSoloSafeStereoIndex
    {kParamKindBit, 0, 1, 0, 0, 719}, // 719 kSetupSolo/kSoloSolo (+4)
    {kParamKindU8, 0, 255, 0, 0, 720}, // 720 kSetupSolo/kSoloDimmLevel
    {kParamKindS8, -128, 127, 0, 0, 721}, // 721 kSetupSolo/kSoloSoloLevel
    {kParamKindBit, 0, 1, 0, 0, 722}, // 722 kSetupSoloChOn/kSoloChOn (+1)
    {kParamKindBit, 0, 1, 0, 0, 723}, // 723 kSetupSoloMasterOn/kSoloMasterOn (+1)
    {kParamKindU8, 0, 255, 0, 0, 724}, // 724 kSetupSoloMasterOn/kSoloMasterOnBK (+1)
    {kParamKindU8, 0, 255, 0, 0, 725}, // 725 kSetupSurrMonitor/kMonitorMatrix (+43)
    {kParamKindBit, 0, 1, 0, 0, 726}, // 726 kSetupSurrMonitor/kBassManageOn (+5)
    {kParamKindU8, 0, 255, 0, 0, 727}, // 727 kSetupSurrMoniAssign/kMonitorAssign1 (+1)
    {kParamKindU8, 0, 255, 0, 0, 728}, // 728 kSetupSurrMoniBus/kSurrMonitorAtt (+4)
    {kParamKindBit, 0, 1, 0, 0, 729}, // 729 kSetupSurrMoniBus/kMonitorBusOn
    {kParamKindU8, 0, 255, 0, 0, 730}, // 730 kSetupSurrMonitorPatch/kSurrMonitorPatchCh1 (+32)
    {kParamKindBit, 0, 1, 0, 0, 731}, // 731 kMuteSafeInput/kMuteSafeInputIndex
    {kParamKindBit, 0, 1, 0, 0, 732}, // 732 kMuteSafeBus/kMuteSafeBusIndex
    {kParamKindBit, 0, 1, 0, 0, 733}, // 733 kMuteSafeAUX/kMuteSafeAUXIndex
    {kParamKindU8, 0, 255, 0, 0, 734}, // 734 kMuteSafeMatrix/kMuteSafeMatrixIndex
    {kParamKindBit, 0, 1, 0, 0, 735}, // 735 kMuteSafeStereo/kMuteSafeStereoIndex
    {kParamKindU8, 0, 255, 0, 0, 736}, // 736 kSetupAutomixSetup/kAutomixTimRef (+22)
    {kParamKindBit, 0, 1, 0, 0, 737}, // 737 kSetupAutomixSetup/kAutomixAmixEnable (+2)
    {kParamKindU8, 0, 255, 0, 0, 738}, // 738 kAutomixEditInput/kEditInput
    {kParamKindU8, 0, 255, 0, 0, 739}, // 739 kAutomixEditBus/kEditBus
    {kParamKindU8, 0, 255, 0, 0, 740}, // 740 kAutomixEditAUX/kEditAUX
    {kParamKindU8, 0, 255, 0, 0, 741}, // 741 kAutomixEditMatrix/kEditMatrix
    {kParamKindU8, 0, 255, 0, 0, 742}, // 742 kAutomixEditStereo/kEditStereo
    {kParamKindU8, 0, 255, 0, 0, 743}, // 743 kAutomixEditEffect/kEditEff
    {kParamKindU8, 0, 255, 0, 0, 744}, // 744 kAutomixEditPlugIn/kEditPlug
    {kParamKindU8, 0, 255, 0, 0, 745}, // 745 kAutomixEditRemote/kEditRemo
    {kParamKindU8, 0, 255, 0, 0, 746}, // 746 kAutomixEditParameter/kEditFader (+38)
    {kParamKindBit, 0, 1, 0, 0, 747}, // 747 kAutomixEditParameter/kEditChOn (+16)
    {kParamKindU8, 0, 255, 0, 0, 748}, // 748 kAutomixEdit/kEditInTime (+13)
    {kParamKindU8, 0, 255, 0, 0, 749}, // 749 kAutomixSafeInput/kSafeInput
    {kParamKindU8, 0, 255, 0, 0, 750}, // 750 kAutomixSafeBus/kSafeBus
    {kParamKindU8, 0, 255, 0, 0, 751}, // 751 kAutomixSafeAUX/kSafeAUX
    {kParamKindU8, 0, 255, 0, 0, 752}, // 752 kAutomixSafeMatrix/kSafeMatrix
    {kParamKindU8, 0, 255, 0, 0, 753}, // 753 kAutomixSafeStereo/kSafeStereo
    {kParamKindU8, 0, 255, 0, 0, 754}, // 754 kAutomixSafeEffect/kSafeEffect
    {kParamKindU32, 0, 262143, 0, 0, 755}, // 755 kBackupEffect/kEffectRecTimer
    {kParamKindU8, 0, 255, 0, 0, 756}, // 756 kAutomixSafePlugIn/kSafePlugIn
    {kParamKindU8, 0, 255, 0, 0, 757}, // 757 kAutomixSafeRemote/kSafeRemote
    {kParamKindU8, 0, 255, 0, 0, 758}, // 758 kSetupToHostSerial/kToHostSerial
    {kParamKindU8, 0, 255, 0, 0, 759}, // 759 kSetupMIDIRx/kMIDIRxTerminal (+2)
    {kParamKindU8, 0, 255, 0, 0, 760}, // 760 kSetupMIDITx/kMIDITxTerminal (+2)
    {kParamKindU8, 0, 255, 0, 0, 761}, // 761 kSetupMIDIThruPort/kMIDIThruTerminal (+1)
    {kParamKindU8, 0, 255, 0, 0, 762}, // 762 kSetupProToolsPort/kMIDIProToolsTerminal (+1)
    {kParamKindU8, 0, 255, 0, 0, 763}, // 763 kSetupHalveroPort/kMIDIHalveroTerminal (+2)
    {kParamKindU16, 40, 40, 40, 0, 764}, // 764 kNumModules/kInputModuleNum
    {kParamKindU8, 0, 255, 0, 0, 765}, // 765 kSetupTimeReference/kTimeReference (+4)
    {kParamKindU16, 0, 65535, 0, 0, 766}, // 766 kSetupTimeSignature/kTimeSignatureBar
    {kParamKindU8, 0, 255, 0, 0, 767}, // 767 kSetupTimeSignature/kTimeSignatureTime
    {kParamKindBit, 0, 1, 0, 0, 768}, // 768 kSetupMIDITxEnable/kTxEnablePgmChange (+5)
    {kParamKindU8, 0, 255, 0, 0, 769}, // 769 kSetupMIDITxEnable/kTxBulkInterval
    {kParamKindBit, 0, 1, 0, 0, 770}, // 770 kSetupMIDIRxEnable/kRxEnablePgmChange (+5)
    {kParamKindBit, 0, 1, 0, 0, 771}, // 771 kSetupMIDIOmniEnable/kOmniEnablePgmChange (+5)
    {kParamKindBit, 0, 1, 0, 0, 772}, // 772 kSetupMIDIEchoEnable/kEchoEnablePgmChange (+5)
    {kParamKindBit, 0, 1, 0, 0, 773}, // 773 kSetupMIDIControl/kMIDIControlMode
    {kParamKindU8, 0, 255, 0, 0, 774}, // 774 kSetupPGMChangeTable/kPGMChangeTable
    {kParamKindU8, 0, 255, 0, 0, 775}, // 775 kSetupCntrlChangeTable/kCntrlChangeTable0_1 (+47)
    {kParamKindU8, 0, 255, 0, 0, 776}, // 776 kSetupSurrBusAssign/kSurr31BusAssign (+2)
    {kParamKindBit, 0, 1, 0, 0, 777}, // 777 kSetupMIDISetup/kFaderResolution
    {kParamKindU16, 0, 65535, 0, 0, 778}, // 778 kUserAssignableLayer/kAssignedChannel1 (+15)
    {kParamKindU8, 0, 255, 0, 0, 779}, // 779 kSetupUserAssignLayer/kSetupUserAssignBank
    {kParamKindU8, 0, 255, 0, 0, 780}, // 780 kSetupMIDICasLink/kMIDICasLinkTerminal (+1)
    {kParamKindBit, 0, 1, 0, 0, 781}, // 781 kSetupSurrLRtoSTOut/kSurrLRtoST
    {kParamKindS8, -128, 127, 0, 0, 782}, // 782 kOutPortAttLevel/kOutPortLevel
    {kParamKindU16, 0, 65535, 0, 0, 783}, // 783 kGlobalInputFadeTime/kFadeTimeIndex (+3)
    {kParamKindU8, 0, 255, 0, 0, 784}, // 784 kGlobalMatrixFadeTime/kFadeTimeIndex (+2)
    {kParamKindU8, 0, 255, 0, 0, 785}, // 785 kAutomixEditInputGroup/kEditGroup (+1)
    {kParamKindU8, 0, 255, 0, 0, 786}, // 786 kAutomixSafeInputGroup/kSafeGroup (+1)
    {kParamKindBit, 0, 1, 0, 0, 787}, // 787 kSetupGroupSoloChOn/kSoloChOn
    {kParamKindU16, 0, 65535, 0, 0, 788}, // 788 kSetupCheckSum/kSetupCheckSumIndex
    {kParamKindU8, 0, 255, 0, 0, 789}, // 789 kBackupLCD/kLCDNo (+4)
    {kParamKindBit, 0, 1, 0, 0, 790}, // 790 kBackupLCD/kLCDPageFlag
    {kParamKindU16, 0, 65535, 0, 0, 791}, // 791 kBackupLCDPage/kLCDPage
    {kParamKindU8, 0, 255, 0, 0, 792}, // 792 kBackupLCDCursorPos/kLCDCp
    {kParamKindU8, 0, 255, 0, 0, 793}, // 793 kBackupGEQCursorPos/kCursorPosGEQ
    {kParamKindU8, 0, 255, 0, 0, 794}, // 794 kBackupEffectCursorPos/kCursorPosEffect
    {kParamKindU8, 0, 255, 0, 0, 795}, // 795 kBackupPluginCursorPos/kCursorPosPlugin
    {kParamKindU16, 0, 65535, 0, 0, 796}, // 796 kBackupLCDHistory/kLCDCHistoryNo (+1)
    {kParamKindU8, 0, 255, 0, 0, 797}, // 797 kBackupSurrLCDPage/kSurrLCDPage
    {kParamKindU8, 0, 255, 0, 0, 798}, // 798 kBackupKeySelect/kKeySelectEncMode (+31)
    {kParamKindU16, 0, 65535, 0, 0, 799}, // 799 kBackupKeySelect/kKeySelectMtrx (+5)
    {kParamKindBit, 0, 1, 0, 0, 800}, // 800 kBackupKeySelect/kKeySelectPanLink (+3)
    {kParamKindBit, 0, 1, 0, 0, 801}, // 801 kBackupMemoryScene/kMemSceneNow
    {kParamKindU8, 0, 255, 0, 0, 802}, // 802 kBackupMemoryScene/kMemSceneLast (+2)
    {kParamKindU16, 0, 65535, 0, 0, 803}, // 803 kBackupMemoryScene/kMemSceneUndoNum
    {kParamKindU8, 0, 255, 0, 0, 804}, // 804 kBackupMemoryInPatch/kMemInPatchNow (+3)
    {kParamKindBit, 0, 1, 0, 0, 805}, // 805 kBackupMemoryInPatch/kMemInPatchEditFlag
    {kParamKindU16, 0, 65535, 0, 0, 806}, // 806 kBackupMemoryInPatch/kMemInPatchUndoNum
    {kParamKindU16, 0, 65535, 0, 0, 807}, // 807 kBackupMemoryOutPatch/kMemOutPatchNow (+1)
    {kParamKindU8, 0, 255, 0, 0, 808}, // 808 kBackupMemoryOutPatch/kMemOutPatchEditFlag (+3)
    {kParamKindU8, 0, 255, 0, 0, 809}, // 809 kBackupMemoryChLibrary/kMemChLibNow (+2)
    {kParamKindBit, 0, 1, 0, 0, 810}, // 810 kBackupMemoryChLibrary/kMemChLibEditFlag (+1)
    {kParamKindU16, 0, 65535, 0, 0, 811}, // 811 kBackupMemoryChLibrary/kMemChLibUndoNum
    {kParamKindU8, 0, 255, 0, 0, 812}, // 812 kBackupMemoryEQLibrary/kMemEQLibNow (+3)
    {kParamKindU16, 0, 65535, 0, 0, 813}, // 813 kBackupMemoryEQLibrary/kMemEQLibLast (+1)
    {kParamKindU16, 0, 65535, 0, 0, 814}, // 814 kBackupMemoryGtLibrary/kMemGtLibNow
    {kParamKindU8, 0, 255, 0, 0, 815}, // 815 kBackupMemoryGtLibrary/kMemGtLibLast (+2)
    {kParamKindBit, 0, 1, 0, 0, 816}, // 816 kBackupMemoryGtLibrary/kMemGtLibEditFlag (+1)
    {kParamKindU8, 0, 255, 0, 0, 817}, // 817 kBackupMemoryCoLibrary/kMemCoLibNow (+3)
    {kParamKindU16, 0, 65535, 0, 0, 818}, // 818 kBackupMemoryCoLibrary/kMemCoLibEditFlag (+1)
    {kParamKindU16, 0, 65535, 0, 0, 819}, // 819 kBackupMemoryEfLibrary/kMemEfLibNow (+4)
    {kParamKindU8, 0, 255, 0, 0, 820}, // 820 kBackupMemoryEfLibrary/kMemEfLibLast
    {kParamKindU8, 0, 255, 0, 0, 821}, // 821 kBackupMemoryGEQLibrary/kMemGEQLibNow (+2)
    {kParamKindBit, 0, 1, 0, 0, 822}, // 822 kBackupMemoryGEQLibrary/kMemGEQLibEditFlag (+1)
    {kParamKindU16, 0, 65535, 0, 0, 823}, // 823 kBackupMemoryGEQLibrary/kMemGEQLibUndoStatus
    {kParamKindU8, 0, 255, 0, 0, 824}, // 824 kBackupMemoryB2SLibrary/kMemB2SLibNow (+3)
    {kParamKindU16, 0, 65535, 0, 0, 825}, // 825 kBackupMemoryB2SLibrary/kMemB2SLibEditFlag (+1)
    {kParamKindU8, 0, 255, 0, 0, 826}, // 826 kBackupMemoryMonLibrary/kMemMonLibNow (+4)
    {kParamKindBit, 0, 1, 0, 0, 827}, // 827 kBackupMemoryMonLibrary/kMemMonLibEditFlag
    {kParamKindBit, 0, 1, 0, 0, 828}, // 828 kBackupMonitor/kMonitorStdStOut (+11)
    {kParamKindU8, 0, 255, 0, 0, 829}, // 829 kBackupMonitor/kMonitorAssign1L (+9)
    {kParamKindS8, -128, 127, 0, 0, 830}, // 830 kBackupMonitor/kMonitorCrDimLevel
    {kParamKindU16, 0, 65535, 0, 0, 831}, // 831 kBackupMonitor/kMonitor2TrFlip1
    {kParamKindU16, 0, 65535, 0, 0, 832}, // 832 kBackupOscAsignAUX/kOscAsignAUX
    {kParamKindU8, 0, 255, 0, 0, 833}, // 833 kBackupOscAsignMatrix/kOscAsignMatrix
    {kParamKindU8, 0, 255, 0, 0, 834}, // 834 kBackupOscAsignBus/kOscAsignBus
    {kParamKindU8, 0, 255, 0, 0, 835}, // 835 kBackupOscAsignStereo/kOscAsignStereo
    {kParamKindBit, 0, 1, 0, 0, 836}, // 836 kBackupOscSetting/kOscSettingOn
    {kParamKindU8, 0, 255, 0, 0, 837}, // 837 kBackupOscSetting/kOscSettingForm (+1)
    {kParamKindU8, 0, 255, 0, 0, 838}, // 838 kBackupAutomix/kAutomixMem (+1)
    {kParamKindU8, 0, 255, 0, 0, 839}, // 839 kBackupCascade/kCascadeID
    {kParamKindU16, 0, 65535, 0, 0, 840}, // 840 kBackupCascade/kCascadeDelay
    {kParamKindBit, 0, 1, 0, 0, 841}, // 841 kBackupCascade/kCascadeOutDelay
    {kParamKindU16, 0, 65535, 0, 0, 842}, // 842 kBackupFadCalibFlag/kFadCalibFlag
    {kParamKindU16, 0, 65535, 0, 0, 843}, // 843 kBackupFadCalibFdRank/kFadCalibFdRank
    {kParamKindU16, 0, 65535, 0, 0, 844}, // 844 kBackupDIOSlot/kSlotCardID (+15)
    {kParamKindU8, 0, 255, 0, 0, 845}, // 845 kBackupDIOSlot/kSlotNumInput (+35)
    {kParamKindBit, 0, 1, 0, 0, 846}, // 846 kBackupDIOSlot/kSlotEmphasis0506 (+15)
    {kParamKindU16, 0, 65535, 0, 0, 847}, // 847 kBackupIntClock/kInternalStatus
    {kParamKindU8, 0, 255, 0, 0, 848}, // 848 kBackupWCIn/kWCInStatus
    {kParamKindU8, 0, 255, 0, 0, 849}, // 849 kBackupCascadeIn/kCascadeInStatus
    {kParamKindU8, 0, 255, 0, 0, 850}, // 850 kBackupD2TrIn/kD2TrInStatus (+5)
    {kParamKindBit, 0, 1, 0, 0, 851}, // 851 kBackupD2TrIn/kD2TrInEmphasisFlg (+2)
    {kParamKindBit, 0, 1, 0, 0, 852}, // 852 kBackupCurrentFs/kCurrentFs
    {kParamKindU8, 0, 255, 0, 0, 853}, // 853 kBackupCurrentFs/kLockStatus
    {kParamKindU8, 0, 255, 0, 0, 854}, // 854 kBackupBLUKCategory/kBLUKCategory (+14)
    {kParamKindU16, 0, 65535, 0, 0, 855}, // 855 kBackupBLUKCategory/kGateLibSelection (+2)
    {kParamKindBit, 0, 1, 0, 0, 856}, // 856 kBackupBLUKCategory/kEffectLibSelection (+1)
    {kParamKindBit, 0, 1, 0, 0, 857}, // 857 kBackupTrackArm/kTrackArmTr1 (+14)
    {kParamKindU16, 0, 65535, 0, 0, 858}, // 858 kBackupTrackArm/kTrackArmTr2 (+15)
    {kParamKindU8, 0, 255, 0, 0, 859}, // 859 kBackupTrackArm/kTrackArmTr32
    {kParamKindU8, 0, 255, 0, 0, 860}, // 860 kBackupMachine/kMachineLocSwitch1 (+16)
    {kParamKindU16, 0, 65535, 0, 0, 861}, // 861 kBackupMachine/kMachineLocSwitch3 (+10)
    {kParamKindBit, 0, 1, 0, 0, 862}, // 862 kBackupMachine/kMachineRec
    {kParamKindU8, 0, 255, 0, 0, 863}, // 863 kBackupTrackMaster/kTrackMaster
    {kParamKindU8, 0, 255, 0, 0, 864}, // 864 kBackupLocateMaster/kLocateMaster
    {kParamKindU16, 0, 65535, 0, 0, 865}, // 865 kHuiChannel/kHuiChannelTouch (+5)
    {kParamKindBit, 0, 1, 0, 0, 866}, // 866 kHuiChannel/kHuiChannelSolo
    {kParamKindU8, 0, 255, 0, 0, 867}, // 867 kHuiChannel/kHuiChannelVSel (+4)
    {kParamKindS8, -128, 127, 0, 0, 868}, // 868 kHuiChannel/kHuiChannelName1 (+3)
    {kParamKindBit, 0, 1, 0, 0, 869}, // 869 kHuiPanel/kHuiCtrlClutch (+37)
    {kParamKindU16, 0, 65535, 0, 0, 870}, // 870 kHuiPanel/kHuiShiftAdd (+47)
    {kParamKindU8, 0, 255, 0, 0, 871}, // 871 kHuiPanel/kHuiSave (+33)
    {kParamKindS8, -128, 127, 0, 0, 872}, // 872 kHuiDisplay/kHuiDispAssignName1 (+87)
    {kParamKindBit, 0, 1, 0, 0, 873}, // 873 kHuiDisplay/kHuiTimeCounter1 (+2)
    {kParamKindU16, 0, 65535, 0, 0, 874}, // 874 kHuiDisplay/kHuiTimeCounter2 (+3)
    {kParamKindU8, 0, 255, 0, 0, 875}, // 875 kHuiDisplay/kHuiTimeCounter4
    {kParamKindU16, 0, 65535, 0, 0, 876}, // 876 kBackupEffect/kEffectMidiClkFlag (+21)
    {kParamKindBit, 0, 1, 0, 0, 877}, // 877 kBackupEffect/kEffectTapFlag (+2)
    {kParamKindU8, 0, 255, 0, 0, 878}, // 878 kBackupEffect/kEffectPanTrig (+18)
    {kParamKindU16, 0, 65535, 0, 0, 879}, // 879 kBackupEffectKnobLine/kEffectKnobLine (+1)
    {kParamKindU8, 0, 255, 0, 0, 880}, // 880 kBackupJoyStick/kJoyStickX (+1)
    {kParamKindU8, 0, 255, 0, 0, 881}, // 881 kBackupSolo/kSoloLocal (+1)
    {kParamKindU16, 0, 65535, 0, 0, 882}, // 882 kBackupSolo/kSoloGlobal (+1)
    {kParamKindS8, -128, 127, 0, 0, 883}, // 883 kBackupInPatchTitle/kTitle1 (+159)
    {kParamKindU8, 0, 255, 0, 0, 884}, // 884 kBackupPanelPrefs/kBrightness
    {kParamKindU16, 0, 65535, 0, 0, 885}, // 885 kBackupPanelPrefs/kTouchSensitivity
    {kParamKindU8, 0, 255, 0, 0, 886}, // 886 kAutomixScene/kAutomixSceneLast
    {kParamKindU8, 0, 255, 0, 0, 887}, // 887 kAutomixInPatchLib/kAutomixInPatchLast
    {kParamKindU8, 0, 255, 0, 0, 888}, // 888 kAutomixOutPatchLib/kAutomixOutPatchLast
    {kParamKindU8, 0, 255, 0, 0, 889}, // 889 kAutomixInputLib/kAutomixChLibLast (+19)
    {kParamKindU8, 0, 255, 0, 0, 890}, // 890 kAutomixEffectLib/kAutomixEfLibLast
    {kParamKindU8, 0, 255, 0, 0, 891}, // 891 kAutomixGEQLib/kAutomixGEQLibLast
    {kParamKindU8, 0, 255, 0, 0, 892}, // 892 kAutomixB2SLib/kAutomixB2SLibLast
    {kParamKindU8, 0, 255, 0, 0, 893}, // 893 kAutomixMonLib/kAutomixMonLibLast
    {kParamKindU16, 0, 65535, 0, 0, 894}, // 894 kOutPortTrimParam/kOutPortTrimSel
    {kParamKindU8, 0, 255, 0, 0, 895}, // 895 kOutPortTrimParam/kOutPortTrimInit
    {kParamKindU16, 0, 65535, 0, 0, 896}, // 896 kOutPortTrimLevel/kOutPortLevel
    {kParamKindU8, 0, 255, 0, 0, 897}, // 897 kBackupSurroundFast/kSurroundFast
    {kParamKindU8, 0, 255, 0, 0, 898}, // 898 kBackupDimmBack/kDimmBack
    {kParamKindU16, 0, 65535, 0, 0, 899}, // 899 kEQBand/kEQBandIndex
    {kParamKindU8, 0, 255, 0, 0, 900}, // 900 kSetupMachineDaw/kMachineDaw
    {kParamKindS8, -128, 127, 0, 0, 901}, // 901 kOperationLock/kOpeLockPassword1 (+3)
    {kParamKindU8, 0, 255, 0, 0, 902}, // 902 kOperationLock/kOpeLockStatus (+4)
    {kParamKindU16, 0, 65535, 0, 0, 903}, // 903 kOperationLock/kLockSafeChFader (+3)
    {kParamKindBit, 0, 1, 0, 0, 904}, // 904 kOperationLock/kLockSafeChOn (+3)
    {kParamKindU8, 0, 255, 0, 0, 905}, // 905 kBackupLCDGeneral/kCCTargetChannel (+1)
    {kParamKindU16, 0, 65535, 0, 0, 906}, // 906 kBackupLCDGeneral/kControlChangeSel (+2)
    {kParamKindBit, 0, 1, 0, 0, 907}, // 907 kBackupLCDGeneral/kSlotChoiceSw
    {kParamKindU16, 0, 65535, 0, 0, 908}, // 908 kInputAutoStatus/kAutoStatus (+2)
    {kParamKindU8, 0, 255, 0, 0, 909}, // 909 kMatrixAutoStatus/kAutoStatus (+2)
    {kParamKindBit, 0, 1, 0, 0, 910}, // 910 kStereoAutoStatus/kAutoStatus
    {kParamKindU16, 0, 65535, 0, 0, 911}, // 911 kRemoteAutoStatus/kRemoteAutoStatus1 (+7)
    {kParamKindU8, 0, 255, 0, 0, 912}, // 912 kRemoteAutoStatus/kRemoteAutoStatus2 (+5)
    {kParamKindBit, 0, 1, 0, 0, 913}, // 913 kRemoteAutoStatus/kRemoteAutoStatus6 (+9)
    {kParamKindU8, 0, 255, 0, 0, 914}, // 914 kAutomixInfo/kAutomixSeqStatus (+3)
    {kParamKindU8, 0, 255, 0, 0, 915}, // 915 kEffectAddOnEnable/kAddOnEnable
    {kParamKindU8, 0, 255, 0, 0, 916}, // 916 kGlobalPasteIn/kGlobalPasteIndex (+13)
    {kParamKindU8, 0, 255, 0, 0, 917}, // 917 kGlobalPasteEnable/kGlobalPasteMode (+3)
    {kParamKindBit, 0, 1, 0, 0, 918}, // 918 kCardFiler/kCardFilerEnable
    {kParamKindU8, 0, 255, 0, 0, 919}, // 919 kTouchSenseSel/kTouchSenseSelMask
    {kParamKindU16, 0, 65535, 0, 0, 920}, // 920 kMeterInputRaw/kMeterChannel (+4)
    {kParamKindU8, 0, 255, 0, 0, 921}, // 921 kMeterInputRaw/kMeterEQOut (+6)
    {kParamKindU16, 0, 65535, 0, 0, 922}, // 922 kMeterInput12H/kMeterChannelH (+2)
    {kParamKindU8, 0, 255, 0, 0, 923}, // 923 kMeterInput12H/kMeterGateOutH
    {kParamKindU16, 0, 65535, 0, 0, 924}, // 924 kMeterBusRaw/kMeterChannel (+11)
    {kParamKindU8, 0, 255, 0, 0, 925}, // 925 kMeterBusRaw/kMeterEQOut (+16)
    {kParamKindU8, 0, 255, 0, 0, 926}, // 926 kMeterBus12H/kMeterChannelH (+9)
    {kParamKindU16, 0, 65535, 0, 0, 927}, // 927 kMeterBus12H/kMeterEQOutH (+3)
    {kParamKindBit, 0, 1, 0, 0, 928}, // 928 kMeterStereoRaw/kMeterEQOut (+6)
    {kParamKindBit, 0, 1, 0, 0, 929}, // 929 kMeterStereo12H/kMeterEQOutH
    {kParamKindU16, 0, 65535, 0, 0, 930}, // 930 kMeterEffectRaw/kMeterOut1 (+18)
    {kParamKindU8, 0, 255, 0, 0, 931}, // 931 kMeterEffectRaw/kMeterOut2 (+14)
    {kParamKindBit, 0, 1, 0, 0, 932}, // 932 kMeterEffectRaw/kMeterOut5 (+5)
    {kParamKindU8, 0, 255, 0, 0, 933}, // 933 kMeterEffect12H/kMeterOut1 (+5)
    {kParamKindU16, 0, 65535, 0, 0, 934}, // 934 kMeterEffect12H/kMeterOut2 (+7)
    {kParamKindBit, 0, 1, 0, 0, 935}, // 935 kMeterEffect12H/kMeterOut5 (+1)
    {kParamKindU8, 0, 255, 0, 0, 936}, // 936 kMeterGEQRaw/kMeterInput (+5)
    {kParamKindU16, 0, 65535, 0, 0, 937}, // 937 kMeterCRRaw/kMeterCR (+3)
    {kParamKindU16, 0, 65535, 0, 0, 938}, // 938 kMeterMonitorRaw/kMeterSurr
    {kParamKindU8, 0, 255, 0, 0, 939}, // 939 kMeterMonitor12H/kMeterCR
    {kParamKindBit, 0, 1, 0, 0, 940}, // 940 kMeterOscRaw/kMeterOsc (+1)
    {kParamKindU8, 0, 255, 0, 0, 941}, // 941 kMeterOsc12P/kMeterOsc
    {kParamKindBit, 0, 1, 0, 0, 942}, // 942 kFaderTouchSens/kFaderTouch
    {kParamKindBit, 0, 1, 0, 0, 943}, // 943 kDawOpPhase/kDawPhaseOn
    {kParamKindBit, 0, 1, 0, 0, 944}, // 944 kDawOpInsert/kDawInsertOn
    {kParamKindBit, 0, 1, 0, 0, 945}, // 945 kDawOpDelay/kDawDelayOn
    {kParamKindU8, 0, 255, 0, 0, 946}, // 946 kDawOpDelay/kDawDelayTime (+2)
    {kParamKindU8, 0, 255, 0, 0, 947}, // 947 kDawOpRouting/kDawRoutingBus1 (+34)
    {kParamKindBit, 0, 1, 0, 0, 948}, // 948 kDawOpGate/kDawGateOn
    {kParamKindU8, 0, 255, 0, 0, 949}, // 949 kDawOpGate/kDawGateThreshold (+4)
    {kParamKindBit, 0, 1, 0, 0, 950}, // 950 kDawOpComp/kDawCompOn
    {kParamKindU8, 0, 255, 0, 0, 951}, // 951 kDawOpComp/kDawCompThreshold (+4)
    {kParamKindU8, 0, 255, 0, 0, 952}, // 952 kDawOpAtt/kDawAtt
    {kParamKindBit, 0, 1, 0, 0, 953}, // 953 kDawOpAllEq/kDawAllEqOn
    {kParamKindBit, 0, 1, 0, 0, 954}, // 954 kDawOpEq/kDawEqOn
    {kParamKindU8, 0, 255, 0, 0, 955}, // 955 kDawOpEq/kDawEqQ (+14)
    {kParamKindBit, 0, 1, 0, 0, 956}, // 956 kDawOpSend/kDawSendOn
    {kParamKindU8, 0, 255, 0, 0, 957}, // 957 kDawOpSend/kDawSendPrePost (+1)
    {kParamKindU8, 0, 255, 0, 0, 958}, // 958 kDawOpPanSurround/kDawPan (+5)
    {kParamKindBit, 0, 1, 0, 0, 959}, // 959 kDawOpPanSurround/kDawPanSurLink
    {kParamKindU8, 0, 255, 0, 0, 960}, // 960 kMCSPanner/kMcsS1 (+8)
    {kParamKindBit, 0, 1, 0, 0, 961}, // 961 kMCSPanner/kMcsSelect
    {kParamKindU8, 0, 255, 0, 0, 962}, // 962 kMorraWindow/kMorraWinSelCh (+11)
    {kParamKindU8, 0, 255, 0, 0, 963}, // 963 spare
    {kParamKindU8, 0, 255, 0, 0, 964}, // 964 spare
    {kParamKindU8, 0, 255, 0, 0, 965}, // 965 spare
    {kParamKindU8, 0, 255, 0, 0, 966}, // 966 spare
    {kParamKindU8, 0, 255, 0, 0, 967}, // 967 spare
    {kParamKindU8, 0, 255, 0, 0, 968}, // 968 spare
    {kParamKindU8, 0, 255, 0, 0, 969}, // 969 spare
    {kParamKindU8, 0, 255, 0, 0, 970}, // 970 spare
    {kParamKindU8, 0, 255, 0, 0, 971}, // 971 spare
    {kParamKindU8, 0, 255, 0, 0, 972}, // 972 spare
    {kParamKindU8, 0, 255, 0, 0, 973}, // 973 spare
    {kParamKindU8, 0, 255, 0, 0, 974}, // 974 spare
    {kParamKindU8, 0, 255, 0, 0, 975}, // 975 spare
    {kParamKindU8, 0, 255, 0, 0, 976}, // 976 spare
    {kParamKindU8, 0, 255, 0, 0, 977}, // 977 spare
    {kParamKindU8, 0, 255, 0, 0, 978}, // 978 spare
    {kParamKindU8, 0, 255, 0, 0, 979}, // 979 spare
    {kParamKindU8, 0, 255, 0, 0, 980}, // 980 spare
    {kParamKindU8, 0, 255, 0, 0, 981}, // 981 spare
    {kParamKindU8, 0, 255, 0, 0, 982}, // 982 spare
    {kParamKindU8, 0, 255, 0, 0, 983}, // 983 spare
    {kParamKindU8, 0, 255, 0, 0, 984}, // 984 spare
    {kParamKindU8, 0, 255, 0, 0, 985}, // 985 spare
    {kParamKindU8, 0, 255, 0, 0, 986}, // 986 spare
    {kParamKindU8, 0, 255, 0, 0, 987}, // 987 spare
    {kParamKindU32, 0, INT32_MAX, 0, 0, 988}, // 988 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 989}, // 989 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 990}, // 990 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 991}, // 991 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 992}, // 992 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 993}, // 993 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 994}, // 994 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 995}, // 995 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 996}, // 996 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 997}, // 997 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 998}, // 998 spare
    {kParamKindS32, INT32_MIN, INT32_MAX, 0, 0, 999}, // 999 spare
};
