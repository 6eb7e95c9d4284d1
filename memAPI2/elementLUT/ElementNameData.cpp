// The element-name table: for each of the 413 element numbers, the element's symbolic name and
// the symbolic names of its values in value-index order. Each value table ends with the entry
// {null, -1, -1, 0xFF}.

#include "memAPI2/elementLUT/ElementNameData.h"

namespace {

// 0
const valentry v_kSceneTitle[] = {
    {"kTitle1", 0, 0, 1},
    {"kTitle2", 0, 1, 1},
    {"kTitle3", 0, 2, 1},
    {"kTitle4", 0, 3, 1},
    {"kTitle5", 0, 4, 1},
    {"kTitle6", 0, 5, 1},
    {"kTitle7", 0, 6, 1},
    {"kTitle8", 0, 7, 1},
    {"kTitle9", 0, 8, 1},
    {"kTitle10", 0, 9, 1},
    {"kTitle11", 0, 10, 1},
    {"kTitle12", 0, 11, 1},
    {"kTitle13", 0, 12, 1},
    {"kTitle14", 0, 13, 1},
    {"kTitle15", 0, 14, 1},
    {"kTitle16", 0, 15, 1},
    {nullptr, -1, -1, -1},
};

// 1
const valentry v_kSceneVersion[] = {
    {"kVersion", 1, 0, 1},
    {nullptr, -1, -1, -1},
};

// 2
const valentry v_kSceneAttribute[] = {
    {"kAttribute", 2, 0, 1},
    {nullptr, -1, -1, -1},
};

// 3
const valentry v_kNumModules[] = {
    {"kInputModuleNum", 3, 0, 1},
    {"kBusModuleNum", 3, 1, 1},
    {"kAUXModuleNum", 3, 2, 1},
    {"kMatrixModuleNum", 3, 3, 1},
    {"kStereoModuleNum", 3, 4, 1},
    {"kGEQModuleNum", 3, 5, 1},
    {"kEffectModuleNum", 3, 6, 1},
    {"kPlugInModuleNum", 3, 7, 1},
    {"kRemoteModuleNum", 3, 8, 1},
    {"kMirt816ModuleNum", 3, 9, 1},
    {nullptr, -1, -1, -1},
};

// 4
const valentry v_kScenePairMode[] = {
    {"kPairMode", 4, 0, 1},
    {nullptr, -1, -1, -1},
};

// 5
const valentry v_kSceneDirectOutPre[] = {
    {"kDirectOutPre", 5, 0, 1},
    {nullptr, -1, -1, -1},
};

// 6
const valentry v_kSceneMatrixSend[] = {
    {"kMatrixSendPre", 6, 0, 1},
    {nullptr, -1, -1, -1},
};

// 7
const valentry v_kSceneRecallSafeIn[] = {
    {"kRecallSafeIndex", 7, 0, 1},
    {nullptr, -1, -1, -1},
};

// 8
const valentry v_kSceneRecallSafeBus[] = {
    {"kRecallSafeIndex", 8, 0, 1},
    {nullptr, -1, -1, -1},
};

// 9
const valentry v_kSceneRecallSafeAUX[] = {
    {"kRecallSafeIndex", 9, 0, 1},
    {nullptr, -1, -1, -1},
};

// 10
const valentry v_kSceneRecallSafeMatrix[] = {
    {"kRecallSafeIndex", 10, 0, 1},
    {nullptr, -1, -1, -1},
};

// 11
const valentry v_kSceneRecallSafeStereo[] = {
    {"kRecallSafeIndex", 11, 0, 1},
    {nullptr, -1, -1, -1},
};

// 12
const valentry v_kSceneRecallSafeEffect[] = {
    {"kRecallSafeIndex", 12, 0, 1},
    {nullptr, -1, -1, -1},
};

// 13
const valentry v_kSceneRecallSafeGEQ[] = {
    {"kRecallSafeIndex", 13, 0, 1},
    {nullptr, -1, -1, -1},
};

// 14
const valentry v_kSceneRecallSafeEnable[] = {
    {"kRecallSafeEnable", 14, 0, 1},
    {"kRecallSafeMode", 14, 1, 1},
    {"kRecallSafeIndMode", 14, 2, 1},
    {nullptr, -1, -1, -1},
};

// 15
const valentry v_kScenePatchLink[] = {
    {"kInPatchLinkOn", 15, 0, 1},
    {"kOutPatchLinkOn", 15, 1, 1},
    {"kInPatchLinkNo", 15, 2, 1},
    {"kOutPatchLinkNo", 15, 3, 1},
    {nullptr, -1, -1, -1},
};

// 16
const valentry v_kScenePanMode[] = {
    {"kPanModeAUX0102", 16, 0, 1},
    {"kPanModeAUX0304", 16, 1, 1},
    {"kPanModeAUX0506", 16, 2, 1},
    {"kPanModeAUX0708", 16, 3, 1},
    {"kPanModeAUX0910", 16, 4, 1},
    {"kPanModeAUX1112", 16, 5, 1},
    {"kPanModeChannel", 16, 6, 1},
    {nullptr, -1, -1, -1},
};

// 17
const valentry v_kScenePanLink[] = {
    {"kPanLinkAUX0102", 17, 0, 1},
    {"kPanLinkAUX0304", 17, 1, 1},
    {"kPanLinkAUX0506", 17, 2, 1},
    {"kPanLinkAUX0708", 17, 3, 1},
    {"kPanLinkAUX0910", 17, 4, 1},
    {"kPanLinkAUX1112", 17, 5, 1},
    {nullptr, -1, -1, -1},
};

// 18
const valentry v_kSceneDelayMode[] = {
    {"kDelayMode", 18, 0, 1},
    {nullptr, -1, -1, -1},
};

// 19
const valentry v_kSceneSurroundMode[] = {
    {"kSurroundMode", 19, 0, 1},
    {nullptr, -1, -1, -1},
};

// 20
const valentry v_kSceneInputGroup[] = {
    {"kInFaderGroup1", 20, 0, 1},
    {"kInFaderGroup2", 20, 1, 1},
    {"kInFaderGroup3", 20, 2, 1},
    {"kInFaderGroup4", 20, 3, 1},
    {"kInFaderGroup5", 20, 4, 1},
    {"kInFaderGroup6", 20, 5, 1},
    {"kInFaderGroup7", 20, 6, 1},
    {"kInFaderGroup8", 20, 7, 1},
    {"kInMuteGroup1", 20, 8, 1},
    {"kInMuteGroup2", 20, 9, 1},
    {"kInMuteGroup3", 20, 10, 1},
    {"kInMuteGroup4", 20, 11, 1},
    {"kInMuteGroup5", 20, 12, 1},
    {"kInMuteGroup6", 20, 13, 1},
    {"kInMuteGroup7", 20, 14, 1},
    {"kInMuteGroup8", 20, 15, 1},
    {"kInDynamicsGroup1", 20, 16, 1},
    {"kInDynamicsGroup2", 20, 17, 1},
    {"kInDynamicsGroup3", 20, 18, 1},
    {"kInDynamicsGroup4", 20, 19, 1},
    {"kInEQGroup1", 20, 20, 1},
    {"kInEQGroup2", 20, 21, 1},
    {"kInEQGroup3", 20, 22, 1},
    {"kInEQGroup4", 20, 23, 1},
    {"kInGroupLevelIndex", 20, 24, 1},
    {"kInFaderGrpMasterEnable", 20, 25, 1},
    {"kInMuteGrpMasterEnable", 20, 26, 1},
    {nullptr, -1, -1, -1},
};

// 21
const valentry v_kSceneOutputGroup[] = {
    {"kOutFaderGroup1", 21, 0, 1},
    {"kOutFaderGroup2", 21, 1, 1},
    {"kOutFaderGroup3", 21, 2, 1},
    {"kOutFaderGroup4", 21, 3, 1},
    {"kOutMuteGroup1", 21, 4, 1},
    {"kOutMuteGroup2", 21, 5, 1},
    {"kOutMuteGroup3", 21, 6, 1},
    {"kOutMuteGroup4", 21, 7, 1},
    {"kOutDynamicsGroup1", 21, 8, 1},
    {"kOutDynamicsGroup2", 21, 9, 1},
    {"kOutDynamicsGroup3", 21, 10, 1},
    {"kOutDynamicsGroup4", 21, 11, 1},
    {"kOutEQGroup1", 21, 12, 1},
    {"kOutEQGroup2", 21, 13, 1},
    {"kOutEQGroup3", 21, 14, 1},
    {"kOutEQGroup4", 21, 15, 1},
    {"kOutGroupLevel", 21, 16, 1},
    {"kOutFaderGrpMasterEnable", 21, 17, 1},
    {"kOutMuteGrpMasterEnable", 21, 18, 1},
    {nullptr, -1, -1, -1},
};

// 22
const valentry v_kInputPhase[] = {
    {"kPhase", 22, 0, 1},
    {nullptr, -1, -1, -1},
};

// 23
const valentry v_kInputPair[] = {
    {"kPair", 23, 0, 1},
    {"kPairMS", 23, 1, 1},
    {nullptr, -1, -1, -1},
};

// 24
const valentry v_kInputInsert[] = {
    {"kInsertOn", 24, 0, 1},
    {"kInsertLocInsertFirst", 24, 1, 1},
    {"kInsertLocInsert", 24, 2, 1},
    {nullptr, -1, -1, -1},
};

// 25
const valentry v_kInputChannelOn[] = {
    {"kChannelOn", 25, 0, 1},
    {nullptr, -1, -1, -1},
};

// 26
const valentry v_kInputChannelPan[] = {
    {"kChannelPan", 26, 0, 1},
    {nullptr, -1, -1, -1},
};

// 27
const valentry v_kInputFader[] = {
    {"kFader", 27, 0, 1},
    {"kFadeTime", 27, 1, 1},
    {nullptr, -1, -1, -1},
};

// 28
const valentry v_kInputAttenuator[] = {
    {"kAtt", 28, 0, 1},
    {"kAttBitShift", 28, 1, 1},
    {nullptr, -1, -1, -1},
};

// 29
const valentry v_kInputGate[] = {
    {"kGateOn", 29, 0, 1},
    {"kGateLink", 29, 1, 1},
    {"kGateKeyIn", 29, 2, 1},
    {"kGateKeyAUX", 29, 3, 1},
    {"kGateKeyCh", 29, 4, 1},
    {"kGateType", 29, 5, 1},
    {"kGateAttack", 29, 6, 1},
    {"kGateRange", 29, 7, 1},
    {"kGateHold", 29, 8, 1},
    {"kGateDecay", 29, 9, 1},
    {"kGateThreshold", 29, 10, 1},
    {nullptr, -1, -1, -1},
};

// 30
const valentry v_kInputComp[] = {
    {"kCompLocComp", 30, 0, 1},
    {"kCompOn", 30, 1, 1},
    {"kCompLink", 30, 2, 1},
    {"kCompType", 30, 3, 1},
    {"kCompAttack", 30, 4, 1},
    {"kCompRelease", 30, 5, 1},
    {"kCompRatio", 30, 6, 1},
    {"kCompGain", 30, 7, 1},
    {"kCompKnee", 30, 8, 1},
    {"kCompThreshold", 30, 9, 1},
    {nullptr, -1, -1, -1},
};

// 31
const valentry v_kInputEQ[] = {
    {"kEQMode", 31, 0, 1},
    {"kEQLowQ", 31, 1, 1},
    {"kEQLowF", 31, 2, 1},
    {"kEQLowG", 31, 3, 1},
    {"kEQHPFOn", 31, 4, 1},
    {"kEQLowMidQ", 31, 5, 1},
    {"kEQLowMidF", 31, 6, 1},
    {"kEQLowMidG", 31, 7, 1},
    {"kEQHiMidQ", 31, 8, 1},
    {"kEQHiMidF", 31, 9, 1},
    {"kEQHiMidG", 31, 10, 1},
    {"kEQHiQ", 31, 11, 1},
    {"kEQHiF", 31, 12, 1},
    {"kEQHiG", 31, 13, 1},
    {"kEQLPFOn", 31, 14, 1},
    {"kEQOn", 31, 15, 1},
    {nullptr, -1, -1, -1},
};

// 32
const valentry v_kInputDelay[] = {
    {"kInDelayOn", 32, 0, 1},
    {"kInDelayMix", 32, 1, 1},
    {"kInDelayFBGain", 32, 2, 1},
    {"kInDelayTime", 32, 3, 1},
    {nullptr, -1, -1, -1},
};

// 33
const valentry v_kInputRouting[] = {
    {"kRoutingStereo", 33, 0, 1},
    {"kRoutingPan", 33, 1, 1},
    {"kRoutingDirect", 33, 2, 1},
    {"kRoutingBus1", 33, 3, 1},
    {"kRoutingBus2", 33, 4, 1},
    {"kRoutingBus3", 33, 5, 1},
    {"kRoutingBus4", 33, 6, 1},
    {"kRoutingBus5", 33, 7, 1},
    {"kRoutingBus6", 33, 8, 1},
    {"kRoutingBus7", 33, 9, 1},
    {"kRoutingBus8", 33, 10, 1},
    {nullptr, -1, -1, -1},
};

// 34
const valentry v_kInputAUX[] = {
    {"kAUX1On", 34, 0, 1},
    {"kAUX1Pre", 34, 1, 1},
    {"kAUX1Level", 34, 2, 1},
    {"kAUX2On", 34, 3, 1},
    {"kAUX2Pre", 34, 4, 1},
    {"kAUX2Level", 34, 5, 1},
    {"kAUX3On", 34, 6, 1},
    {"kAUX3Pre", 34, 7, 1},
    {"kAUX3Level", 34, 8, 1},
    {"kAUX4On", 34, 9, 1},
    {"kAUX4Pre", 34, 10, 1},
    {"kAUX4Level", 34, 11, 1},
    {"kAUX5On", 34, 12, 1},
    {"kAUX5Pre", 34, 13, 1},
    {"kAUX5Level", 34, 14, 1},
    {"kAUX6On", 34, 15, 1},
    {"kAUX6Pre", 34, 16, 1},
    {"kAUX6Level", 34, 17, 1},
    {"kAUX7On", 34, 18, 1},
    {"kAUX7Pre", 34, 19, 1},
    {"kAUX7Level", 34, 20, 1},
    {"kAUX8On", 34, 21, 1},
    {"kAUX8Pre", 34, 22, 1},
    {"kAUX8Level", 34, 23, 1},
    {"kAUX9On", 34, 24, 1},
    {"kAUX9Pre", 34, 25, 1},
    {"kAUX9Level", 34, 26, 1},
    {"kAUX10On", 34, 27, 1},
    {"kAUX10Pre", 34, 28, 1},
    {"kAUX10Level", 34, 29, 1},
    {"kAUX11On", 34, 30, 1},
    {"kAUX11Pre", 34, 31, 1},
    {"kAUX11Level", 34, 32, 1},
    {"kAUX12On", 34, 33, 1},
    {"kAUX12Pre", 34, 34, 1},
    {"kAUX12Level", 34, 35, 1},
    {nullptr, -1, -1, -1},
};

// 35
const valentry v_kInputAUXPan[] = {
    {"kAUX0102Pan", 35, 0, 1},
    {"kAUX0304Pan", 35, 1, 1},
    {"kAUX0506Pan", 35, 2, 1},
    {"kAUX0708Pan", 35, 3, 1},
    {"kAUX0910Pan", 35, 4, 1},
    {"kAUX1112Pan", 35, 5, 1},
    {nullptr, -1, -1, -1},
};

// 36
const valentry v_kInputSurround[] = {
    {"kSurroundDirection", 36, 0, 1},
    {"kSurroundLink", 36, 1, 1},
    {"kSurroundPattLink", 36, 2, 1},
    {"kSurroundLFE", 36, 3, 1},
    {"kSurroundDiv", 36, 4, 1},
    {"kSurroundX", 36, 5, 1},
    {"kSurroundY", 36, 6, 1},
    {"kSurroundWidth", 36, 7, 1},
    {"kSurroundDepth", 36, 8, 1},
    {"kSurroundOffsetX", 36, 9, 1},
    {"kSurroundOffsetY", 36, 10, 1},
    {"kSurroundDivLink", 36, 11, 1},
    {"kSurroundDivRear", 36, 12, 1},
    {nullptr, -1, -1, -1},
};

// 37
const valentry v_kInputGroup[] = {
    {"kInGroupFader1", 37, 0, 1},
    {"kInGroupFader2", 37, 1, 1},
    {"kInGroupFader3", 37, 2, 1},
    {"kInGroupFader4", 37, 3, 1},
    {"kInGroupFader5", 37, 4, 1},
    {"kInGroupFader6", 37, 5, 1},
    {"kInGroupFader7", 37, 6, 1},
    {"kInGroupFader8", 37, 7, 1},
    {"kInGroupMute1", 37, 8, 1},
    {"kInGroupMute2", 37, 9, 1},
    {"kInGroupMute3", 37, 10, 1},
    {"kInGroupMute4", 37, 11, 1},
    {"kInGroupMute5", 37, 12, 1},
    {"kInGroupMute6", 37, 13, 1},
    {"kInGroupMute7", 37, 14, 1},
    {"kInGroupMute8", 37, 15, 1},
    {"kInGroupDynamics1", 37, 16, 1},
    {"kInGroupDynamics2", 37, 17, 1},
    {"kInGroupDynamics3", 37, 18, 1},
    {"kInGroupDynamics4", 37, 19, 1},
    {"kInGroupEQ1", 37, 20, 1},
    {"kInGroupEQ2", 37, 21, 1},
    {"kInGroupEQ3", 37, 22, 1},
    {"kInGroupEQ4", 37, 23, 1},
    {"kInGroupLevel", 37, 24, 1},
    {"kInMasterFaderAsgn", 37, 25, 1},
    {"kInMasterMuteAsgn", 37, 26, 1},
    {nullptr, -1, -1, -1},
};

// 38
const valentry v_kBusPair[] = {
    {"kPair", 38, 0, 1},
    {nullptr, -1, -1, -1},
};

// 39
const valentry v_kBusInsert[] = {
    {"kInsertOn", 39, 0, 1},
    {"kInsertLocInsertFirst", 39, 1, 1},
    {"kInsertLocInsert", 39, 2, 1},
    {nullptr, -1, -1, -1},
};

// 40
const valentry v_kBusChannelOn[] = {
    {"kChannelOn", 40, 0, 1},
    {nullptr, -1, -1, -1},
};

// 41
const valentry v_kBusBalance[] = {
    {"kBalance", 41, 0, 1},
    {nullptr, -1, -1, -1},
};

// 42
const valentry v_kBusFader[] = {
    {"kFader", 42, 0, 1},
    {"kFadeTime", 42, 1, 1},
    {nullptr, -1, -1, -1},
};

// 43
const valentry v_kBusAttenuator[] = {
    {"kAtt", 43, 0, 1},
    {"kAttBitShift", 43, 1, 1},
    {nullptr, -1, -1, -1},
};

// 44
const valentry v_kBusComp[] = {
    {"kCompLocComp", 44, 0, 1},
    {"kCompOn", 44, 1, 1},
    {"kCompLink", 44, 2, 1},
    {"kCompType", 44, 3, 1},
    {"kCompAttack", 44, 4, 1},
    {"kCompRelease", 44, 5, 1},
    {"kCompRatio", 44, 6, 1},
    {"kCompGain", 44, 7, 1},
    {"kCompKnee", 44, 8, 1},
    {"kCompThreshold", 44, 9, 1},
    {nullptr, -1, -1, -1},
};

// 45
const valentry v_kBusEQ[] = {
    {"kEQMode", 45, 0, 1},
    {"kEQLowQ", 45, 1, 1},
    {"kEQLowF", 45, 2, 1},
    {"kEQLowG", 45, 3, 1},
    {"kEQHPFOn", 45, 4, 1},
    {"kEQLowMidQ", 45, 5, 1},
    {"kEQLowMidF", 45, 6, 1},
    {"kEQLowMidG", 45, 7, 1},
    {"kEQHiMidQ", 45, 8, 1},
    {"kEQHiMidF", 45, 9, 1},
    {"kEQHiMidG", 45, 10, 1},
    {"kEQHiQ", 45, 11, 1},
    {"kEQHiF", 45, 12, 1},
    {"kEQHiG", 45, 13, 1},
    {"kEQLPFOn", 45, 14, 1},
    {"kEQOn", 45, 15, 1},
    {nullptr, -1, -1, -1},
};

// 46
const valentry v_kBusDelay[] = {
    {"kOutDelayOn", 46, 0, 1},
    {"kOutDelayTime", 46, 1, 1},
    {nullptr, -1, -1, -1},
};

// 47
const valentry v_kBusToMatrix[] = {
    {"kBusToMatrix1On", 47, 0, 1},
    {"kBusToMatrix1Level", 47, 1, 1},
    {"kBusToMatrix2On", 47, 2, 1},
    {"kBusToMatrix2Level", 47, 3, 1},
    {"kBusToMatrix3On", 47, 4, 1},
    {"kBusToMatrix3Level", 47, 5, 1},
    {"kBusToMatrix4On", 47, 6, 1},
    {"kBusToMatrix4Level", 47, 7, 1},
    {"kBusToMatrix5On", 47, 8, 1},
    {"kBusToMatrix5Level", 47, 9, 1},
    {"kBusToMatrix6On", 47, 10, 1},
    {"kBusToMatrix6Level", 47, 11, 1},
    {"kBusToMatrix7On", 47, 12, 1},
    {"kBusToMatrix7Level", 47, 13, 1},
    {"kBusToMatrix8On", 47, 14, 1},
    {"kBusToMatrix8Level", 47, 15, 1},
    {nullptr, -1, -1, -1},
};

// 48
const valentry v_kBusToMatrixPan[] = {
    {"kBusToMatrixPan0102", 48, 0, 1},
    {"kBusToMatrixPan0304", 48, 1, 1},
    {"kBusToMatrixPan0506", 48, 2, 1},
    {"kBusToMatrixPan0708", 48, 3, 1},
    {nullptr, -1, -1, -1},
};

// 49
const valentry v_kBusToStereo[] = {
    {"kBusToStereoOn", 49, 0, 1},
    {"kBusToStereoLevel", 49, 1, 1},
    {"kBusToStereoPan", 49, 2, 1},
    {nullptr, -1, -1, -1},
};

// 50
const valentry v_kBusOutGroup[] = {
    {"kBusGroupFader1", 50, 0, 1},
    {"kBusGroupFader2", 50, 1, 1},
    {"kBusGroupFader3", 50, 2, 1},
    {"kBusGroupFader4", 50, 3, 1},
    {"kBusGroupMute1", 50, 4, 1},
    {"kBusGroupMute2", 50, 5, 1},
    {"kBusGroupMute3", 50, 6, 1},
    {"kBusGroupMute4", 50, 7, 1},
    {"kBusGroupDynamics1", 50, 8, 1},
    {"kBusGroupDynamics2", 50, 9, 1},
    {"kBusGroupDynamics3", 50, 10, 1},
    {"kBusGroupDynamics4", 50, 11, 1},
    {"kBusGroupEQ1", 50, 12, 1},
    {"kBusGroupEQ2", 50, 13, 1},
    {"kBusGroupEQ3", 50, 14, 1},
    {"kBusGroupEQ4", 50, 15, 1},
    {"kBusGroupLevel", 50, 16, 1},
    {"kOutMasterFaderAsgn", 50, 17, 1},
    {"kOutMasterMuteAsgn", 50, 18, 1},
    {nullptr, -1, -1, -1},
};

// 51
const valentry v_kAUXPair[] = {
    {"kPair", 51, 0, 1},
    {"kPairFS", 51, 1, 1},
    {nullptr, -1, -1, -1},
};

// 52
const valentry v_kAUXInsert[] = {
    {"kInsertOn", 52, 0, 1},
    {"kInsertLocInsertFirst", 52, 1, 1},
    {"kInsertLocInsert", 52, 2, 1},
    {nullptr, -1, -1, -1},
};

// 53
const valentry v_kAUXChannelOn[] = {
    {"kChannelOn", 53, 0, 1},
    {nullptr, -1, -1, -1},
};

// 54
const valentry v_kAUXType[] = {
    {"kAUXTypeIndex", 54, 0, 1},
    {nullptr, -1, -1, -1},
};

// 55
const valentry v_kAUXBalance[] = {
    {"kBalance", 55, 0, 1},
    {nullptr, -1, -1, -1},
};

// 56
const valentry v_kAUXFader[] = {
    {"kFader", 56, 0, 1},
    {"kFadeTime", 56, 1, 1},
    {nullptr, -1, -1, -1},
};

// 57
const valentry v_kAUXAttenuator[] = {
    {"kAtt", 57, 0, 1},
    {"kAttBitShift", 57, 1, 1},
    {nullptr, -1, -1, -1},
};

// 58
const valentry v_kAUXComp[] = {
    {"kCompLocComp", 58, 0, 1},
    {"kCompOn", 58, 1, 1},
    {"kCompLink", 58, 2, 1},
    {"kCompType", 58, 3, 1},
    {"kCompAttack", 58, 4, 1},
    {"kCompRelease", 58, 5, 1},
    {"kCompRatio", 58, 6, 1},
    {"kCompGain", 58, 7, 1},
    {"kCompKnee", 58, 8, 1},
    {"kCompThreshold", 58, 9, 1},
    {nullptr, -1, -1, -1},
};

// 59
const valentry v_kAUXEQ[] = {
    {"kEQMode", 59, 0, 1},
    {"kEQLowQ", 59, 1, 1},
    {"kEQLowF", 59, 2, 1},
    {"kEQLowG", 59, 3, 1},
    {"kEQHPFOn", 59, 4, 1},
    {"kEQLowMidQ", 59, 5, 1},
    {"kEQLowMidF", 59, 6, 1},
    {"kEQLowMidG", 59, 7, 1},
    {"kEQHiMidQ", 59, 8, 1},
    {"kEQHiMidF", 59, 9, 1},
    {"kEQHiMidG", 59, 10, 1},
    {"kEQHiQ", 59, 11, 1},
    {"kEQHiF", 59, 12, 1},
    {"kEQHiG", 59, 13, 1},
    {"kEQLPFOn", 59, 14, 1},
    {"kEQOn", 59, 15, 1},
    {nullptr, -1, -1, -1},
};

// 60
const valentry v_kAUXDelay[] = {
    {"kOutDelayOn", 60, 0, 1},
    {"kOutDelayTime", 60, 1, 1},
    {nullptr, -1, -1, -1},
};

// 61
const valentry v_kAUXToMatrix[] = {
    {"kBusToMatrix1On", 61, 0, 1},
    {"kBusToMatrix1Level", 61, 1, 1},
    {"kBusToMatrix2On", 61, 2, 1},
    {"kBusToMatrix2Level", 61, 3, 1},
    {"kBusToMatrix3On", 61, 4, 1},
    {"kBusToMatrix3Level", 61, 5, 1},
    {"kBusToMatrix4On", 61, 6, 1},
    {"kBusToMatrix4Level", 61, 7, 1},
    {"kBusToMatrix5On", 61, 8, 1},
    {"kBusToMatrix5Level", 61, 9, 1},
    {"kBusToMatrix6On", 61, 10, 1},
    {"kBusToMatrix6Level", 61, 11, 1},
    {"kBusToMatrix7On", 61, 12, 1},
    {"kBusToMatrix7Level", 61, 13, 1},
    {"kBusToMatrix8On", 61, 14, 1},
    {"kBusToMatrix8Level", 61, 15, 1},
    {nullptr, -1, -1, -1},
};

// 62
const valentry v_kAUXToMatrixPan[] = {
    {"kBusToMatrixPan0102", 62, 0, 1},
    {"kBusToMatrixPan0304", 62, 1, 1},
    {"kBusToMatrixPan0506", 62, 2, 1},
    {"kBusToMatrixPan0708", 62, 3, 1},
    {nullptr, -1, -1, -1},
};

// 63
const valentry v_kAUXOutGroup[] = {
    {"kBusGroupFader1", 63, 0, 1},
    {"kBusGroupFader2", 63, 1, 1},
    {"kBusGroupFader3", 63, 2, 1},
    {"kBusGroupFader4", 63, 3, 1},
    {"kBusGroupMute1", 63, 4, 1},
    {"kBusGroupMute2", 63, 5, 1},
    {"kBusGroupMute3", 63, 6, 1},
    {"kBusGroupMute4", 63, 7, 1},
    {"kBusGroupDynamics1", 63, 8, 1},
    {"kBusGroupDynamics2", 63, 9, 1},
    {"kBusGroupDynamics3", 63, 10, 1},
    {"kBusGroupDynamics4", 63, 11, 1},
    {"kBusGroupEQ1", 63, 12, 1},
    {"kBusGroupEQ2", 63, 13, 1},
    {"kBusGroupEQ3", 63, 14, 1},
    {"kBusGroupEQ4", 63, 15, 1},
    {"kBusGroupLevel", 63, 16, 1},
    {"kOutMasterFaderAsgn", 63, 17, 1},
    {"kOutMasterMuteAsgn", 63, 18, 1},
    {nullptr, -1, -1, -1},
};

// 64
const valentry v_kMatrixPair[] = {
    {"kPair", 64, 0, 1},
    {nullptr, -1, -1, -1},
};

// 65
const valentry v_kMatrixInsert[] = {
    {"kInsertOn", 65, 0, 1},
    {"kInsertLocInsertFirst", 65, 1, 1},
    {"kInsertLocInsert", 65, 2, 1},
    {nullptr, -1, -1, -1},
};

// 66
const valentry v_kMatrixChannelOn[] = {
    {"kChannelOn", 66, 0, 1},
    {nullptr, -1, -1, -1},
};

// 67
const valentry v_kMatrixBalance[] = {
    {"kBalance", 67, 0, 1},
    {nullptr, -1, -1, -1},
};

// 68
const valentry v_kMatrixFader[] = {
    {"kFader", 68, 0, 1},
    {"kFadeTime", 68, 1, 1},
    {nullptr, -1, -1, -1},
};

// 69
const valentry v_kMatrixAttenuator[] = {
    {"kAtt", 69, 0, 1},
    {"kAttBitShift", 69, 1, 1},
    {nullptr, -1, -1, -1},
};

// 70
const valentry v_kMatrixComp[] = {
    {"kCompLocComp", 70, 0, 1},
    {"kCompOn", 70, 1, 1},
    {"kCompLink", 70, 2, 1},
    {"kCompType", 70, 3, 1},
    {"kCompAttack", 70, 4, 1},
    {"kCompRelease", 70, 5, 1},
    {"kCompRatio", 70, 6, 1},
    {"kCompGain", 70, 7, 1},
    {"kCompKnee", 70, 8, 1},
    {"kCompThreshold", 70, 9, 1},
    {nullptr, -1, -1, -1},
};

// 71
const valentry v_kMatrixEQ[] = {
    {"kEQMode", 71, 0, 1},
    {"kEQLowQ", 71, 1, 1},
    {"kEQLowF", 71, 2, 1},
    {"kEQLowG", 71, 3, 1},
    {"kEQHPFOn", 71, 4, 1},
    {"kEQLowMidQ", 71, 5, 1},
    {"kEQLowMidF", 71, 6, 1},
    {"kEQLowMidG", 71, 7, 1},
    {"kEQHiMidQ", 71, 8, 1},
    {"kEQHiMidF", 71, 9, 1},
    {"kEQHiMidG", 71, 10, 1},
    {"kEQHiQ", 71, 11, 1},
    {"kEQHiF", 71, 12, 1},
    {"kEQHiG", 71, 13, 1},
    {"kEQLPFOn", 71, 14, 1},
    {"kEQOn", 71, 15, 1},
    {nullptr, -1, -1, -1},
};

// 72
const valentry v_kMatrixDelay[] = {
    {"kOutDelayOn", 72, 0, 1},
    {"kOutDelayTime", 72, 1, 1},
    {nullptr, -1, -1, -1},
};

// 73
const valentry v_kMatrixOutGroup[] = {
    {"kBusGroupFader1", 73, 0, 1},
    {"kBusGroupFader2", 73, 1, 1},
    {"kBusGroupFader3", 73, 2, 1},
    {"kBusGroupFader4", 73, 3, 1},
    {"kBusGroupMute1", 73, 4, 1},
    {"kBusGroupMute2", 73, 5, 1},
    {"kBusGroupMute3", 73, 6, 1},
    {"kBusGroupMute4", 73, 7, 1},
    {"kBusGroupDynamics1", 73, 8, 1},
    {"kBusGroupDynamics2", 73, 9, 1},
    {"kBusGroupDynamics3", 73, 10, 1},
    {"kBusGroupDynamics4", 73, 11, 1},
    {"kBusGroupEQ1", 73, 12, 1},
    {"kBusGroupEQ2", 73, 13, 1},
    {"kBusGroupEQ3", 73, 14, 1},
    {"kBusGroupEQ4", 73, 15, 1},
    {"kBusGroupLevel", 73, 16, 1},
    {"kOutMasterFaderAsgn", 73, 17, 1},
    {"kOutMasterMuteAsgn", 73, 18, 1},
    {nullptr, -1, -1, -1},
};

// 74
const valentry v_kStereoPair[] = {
    {"kPair", 74, 0, 1},
    {nullptr, -1, -1, -1},
};

// 75
const valentry v_kStereoInsert[] = {
    {"kInsertOn", 75, 0, 1},
    {"kInsertLocInsertFirst", 75, 1, 1},
    {"kInsertLocInsert", 75, 2, 1},
    {nullptr, -1, -1, -1},
};

// 76
const valentry v_kStereoChannelOn[] = {
    {"kChannelOn", 76, 0, 1},
    {nullptr, -1, -1, -1},
};

// 77
const valentry v_kStereoBalance[] = {
    {"kBalance", 77, 0, 1},
    {nullptr, -1, -1, -1},
};

// 78
const valentry v_kStereoFader[] = {
    {"kFader", 78, 0, 1},
    {"kFadeTime", 78, 1, 1},
    {nullptr, -1, -1, -1},
};

// 79
const valentry v_kStereoAttenuator[] = {
    {"kAtt", 79, 0, 1},
    {"kAttBitShift", 79, 1, 1},
    {nullptr, -1, -1, -1},
};

// 80
const valentry v_kStereoComp[] = {
    {"kCompLocComp", 80, 0, 1},
    {"kCompOn", 80, 1, 1},
    {"kCompLink", 80, 2, 1},
    {"kCompType", 80, 3, 1},
    {"kCompAttack", 80, 4, 1},
    {"kCompRelease", 80, 5, 1},
    {"kCompRatio", 80, 6, 1},
    {"kCompGain", 80, 7, 1},
    {"kCompKnee", 80, 8, 1},
    {"kCompThreshold", 80, 9, 1},
    {nullptr, -1, -1, -1},
};

// 81
const valentry v_kStereoEQ[] = {
    {"kEQMode", 81, 0, 1},
    {"kEQLowQ", 81, 1, 1},
    {"kEQLowF", 81, 2, 1},
    {"kEQLowG", 81, 3, 1},
    {"kEQHPFOn", 81, 4, 1},
    {"kEQLowMidQ", 81, 5, 1},
    {"kEQLowMidF", 81, 6, 1},
    {"kEQLowMidG", 81, 7, 1},
    {"kEQHiMidQ", 81, 8, 1},
    {"kEQHiMidF", 81, 9, 1},
    {"kEQHiMidG", 81, 10, 1},
    {"kEQHiQ", 81, 11, 1},
    {"kEQHiF", 81, 12, 1},
    {"kEQHiG", 81, 13, 1},
    {"kEQLPFOn", 81, 14, 1},
    {"kEQOn", 81, 15, 1},
    {nullptr, -1, -1, -1},
};

// 82
const valentry v_kStereoDelay[] = {
    {"kOutDelayOn", 82, 0, 1},
    {"kOutDelayTime", 82, 1, 1},
    {nullptr, -1, -1, -1},
};

// 83
const valentry v_kStereoToMatrix[] = {
    {"kBusToMatrix1On", 83, 0, 1},
    {"kBusToMatrix1Level", 83, 1, 1},
    {"kBusToMatrix2On", 83, 2, 1},
    {"kBusToMatrix2Level", 83, 3, 1},
    {"kBusToMatrix3On", 83, 4, 1},
    {"kBusToMatrix3Level", 83, 5, 1},
    {"kBusToMatrix4On", 83, 6, 1},
    {"kBusToMatrix4Level", 83, 7, 1},
    {"kBusToMatrix5On", 83, 8, 1},
    {"kBusToMatrix5Level", 83, 9, 1},
    {"kBusToMatrix6On", 83, 10, 1},
    {"kBusToMatrix6Level", 83, 11, 1},
    {"kBusToMatrix7On", 83, 12, 1},
    {"kBusToMatrix7Level", 83, 13, 1},
    {"kBusToMatrix8On", 83, 14, 1},
    {"kBusToMatrix8Level", 83, 15, 1},
    {nullptr, -1, -1, -1},
};

// 84
const valentry v_kStereoToMatrixPan[] = {
    {"kBusToMatrixPan0102", 84, 0, 1},
    {"kBusToMatrixPan0304", 84, 1, 1},
    {"kBusToMatrixPan0506", 84, 2, 1},
    {"kBusToMatrixPan0708", 84, 3, 1},
    {nullptr, -1, -1, -1},
};

// 85
const valentry v_kStereoOutGroup[] = {
    {"kBusGroupFader1", 85, 0, 1},
    {"kBusGroupFader2", 85, 1, 1},
    {"kBusGroupFader3", 85, 2, 1},
    {"kBusGroupFader4", 85, 3, 1},
    {"kBusGroupMute1", 85, 4, 1},
    {"kBusGroupMute2", 85, 5, 1},
    {"kBusGroupMute3", 85, 6, 1},
    {"kBusGroupMute4", 85, 7, 1},
    {"kBusGroupDynamics1", 85, 8, 1},
    {"kBusGroupDynamics2", 85, 9, 1},
    {"kBusGroupDynamics3", 85, 10, 1},
    {"kBusGroupDynamics4", 85, 11, 1},
    {"kBusGroupEQ1", 85, 12, 1},
    {"kBusGroupEQ2", 85, 13, 1},
    {"kBusGroupEQ3", 85, 14, 1},
    {"kBusGroupEQ4", 85, 15, 1},
    {"kBusGroupLevel", 85, 16, 1},
    {"kOutMasterFaderAsgn", 85, 17, 1},
    {"kOutMasterMuteAsgn", 85, 18, 1},
    {nullptr, -1, -1, -1},
};

// 86
const valentry v_kGEQ[] = {
    {"kGEQOn", 86, 0, 1},
    {"kGEQLinkOn", 86, 1, 1},
    {"kGEQLinkType", 86, 2, 1},
    {"kGEQFlat", 86, 3, 1},
    {"kGEQGain1", 86, 4, 1},
    {"kGEQGain2", 86, 5, 1},
    {"kGEQGain3", 86, 6, 1},
    {"kGEQGain4", 86, 7, 1},
    {"kGEQGain5", 86, 8, 1},
    {"kGEQGain6", 86, 9, 1},
    {"kGEQGain7", 86, 10, 1},
    {"kGEQGain8", 86, 11, 1},
    {"kGEQGain9", 86, 12, 1},
    {"kGEQGain10", 86, 13, 1},
    {"kGEQGain11", 86, 14, 1},
    {"kGEQGain12", 86, 15, 1},
    {"kGEQGain13", 86, 16, 1},
    {"kGEQGain14", 86, 17, 1},
    {"kGEQGain15", 86, 18, 1},
    {"kGEQGain16", 86, 19, 1},
    {"kGEQGain17", 86, 20, 1},
    {"kGEQGain18", 86, 21, 1},
    {"kGEQGain19", 86, 22, 1},
    {"kGEQGain20", 86, 23, 1},
    {"kGEQGain21", 86, 24, 1},
    {"kGEQGain22", 86, 25, 1},
    {"kGEQGain23", 86, 26, 1},
    {"kGEQGain24", 86, 27, 1},
    {"kGEQGain25", 86, 28, 1},
    {"kGEQGain26", 86, 29, 1},
    {"kGEQGain27", 86, 30, 1},
    {"kGEQGain28", 86, 31, 1},
    {"kGEQGain29", 86, 32, 1},
    {"kGEQGain30", 86, 33, 1},
    {"kGEQGain31", 86, 34, 1},
    {"kGEQLimitType", 86, 35, 1},
    {"kGEQNotch1On", 86, 36, 1},
    {"kGEQNotch1Freq", 86, 37, 1},
    {"kGEQNotch1Q", 86, 38, 1},
    {"kGEQReserved", 86, 39, 1},
    {nullptr, -1, -1, -1},
};

// 87
const valentry v_kEffect[] = {
    {"kEffectTitle1", 87, 0, 1},
    {"kEffectTitle2", 87, 1, 1},
    {"kEffectTitle3", 87, 2, 1},
    {"kEffectTitle4", 87, 3, 1},
    {"kEffectTitle5", 87, 4, 1},
    {"kEffectTitle6", 87, 5, 1},
    {"kEffectTitle7", 87, 6, 1},
    {"kEffectTitle8", 87, 7, 1},
    {"kEffectTitle9", 87, 8, 1},
    {"kEffectTitle10", 87, 9, 1},
    {"kEffectTitle11", 87, 10, 1},
    {"kEffectTitle12", 87, 11, 1},
    {"kEffectTitle13", 87, 12, 1},
    {"kEffectTitle14", 87, 13, 1},
    {"kEffectTitle15", 87, 14, 1},
    {"kEffectTitle16", 87, 15, 1},
    {"kEffectParam1", 87, 16, 1},
    {"kEffectParam2", 87, 17, 1},
    {"kEffectParam3", 87, 18, 1},
    {"kEffectParam4", 87, 19, 1},
    {"kEffectParam5", 87, 20, 1},
    {"kEffectParam6", 87, 21, 1},
    {"kEffectParam7", 87, 22, 1},
    {"kEffectParam8", 87, 23, 1},
    {"kEffectParam9", 87, 24, 1},
    {"kEffectParam10", 87, 25, 1},
    {"kEffectParam11", 87, 26, 1},
    {"kEffectParam12", 87, 27, 1},
    {"kEffectParam13", 87, 28, 1},
    {"kEffectParam14", 87, 29, 1},
    {"kEffectParam15", 87, 30, 1},
    {"kEffectParam16", 87, 31, 1},
    {"kEffectParam17", 87, 32, 1},
    {"kEffectParam18", 87, 33, 1},
    {"kEffectParam19", 87, 34, 1},
    {"kEffectParam20", 87, 35, 1},
    {"kEffectParam21", 87, 36, 1},
    {"kEffectParam22", 87, 37, 1},
    {"kEffectParam23", 87, 38, 1},
    {"kEffectParam24", 87, 39, 1},
    {"kEffectParam25", 87, 40, 1},
    {"kEffectParam26", 87, 41, 1},
    {"kEffectParam27", 87, 42, 1},
    {"kEffectParam28", 87, 43, 1},
    {"kEffectParam29", 87, 44, 1},
    {"kEffectParam30", 87, 45, 1},
    {"kEffectParam31", 87, 46, 1},
    {"kEffectParam32", 87, 47, 1},
    {"kEffectMix", 87, 48, 1},
    {"kEffectType", 87, 49, 1},
    {"kEffectBPM", 87, 50, 1},
    {"kEffectMode", 87, 51, 1},
    {"kEffectBypass", 87, 52, 1},
    {"kEffectUtility", 87, 53, 1},
    {"kEffectReserved", 87, 54, 1},
    {nullptr, -1, -1, -1},
};

// 88
const valentry v_kPlugin[] = {
    {"kPluginMakerID", 88, 0, 1},
    {"kPluginProductID", 88, 1, 1},
    {"kPluginVersionID", 88, 2, 1},
    {"kPluginTarget", 88, 3, 1},
    {"kPluginBank", 88, 4, 1},
    {"kPluginKnobData1", 88, 5, 1},
    {"kPluginKnobData2", 88, 6, 1},
    {"kPluginKnobData3", 88, 7, 1},
    {"kPluginKnobData4", 88, 8, 1},
    {"kPluginKnobData5", 88, 9, 1},
    {"kPluginKnobData6", 88, 10, 1},
    {"kPluginKnobData7", 88, 11, 1},
    {"kPluginKnobData8", 88, 12, 1},
    {"kPluginKnobData9", 88, 13, 1},
    {"kPluginKnobData10", 88, 14, 1},
    {"kPluginKnobData11", 88, 15, 1},
    {"kPluginKnobData12", 88, 16, 1},
    {"kPluginKnobData13", 88, 17, 1},
    {"kPluginKnobData14", 88, 18, 1},
    {"kPluginKnobData15", 88, 19, 1},
    {"kPluginKnobData16", 88, 20, 1},
    {"kPluginKnobData17", 88, 21, 1},
    {"kPluginKnobData18", 88, 22, 1},
    {"kPluginKnobData19", 88, 23, 1},
    {"kPluginKnobData20", 88, 24, 1},
    {"kPluginKnobData21", 88, 25, 1},
    {"kPluginKnobData22", 88, 26, 1},
    {"kPluginKnobData23", 88, 27, 1},
    {"kPluginKnobData24", 88, 28, 1},
    {"kPluginKnobData25", 88, 29, 1},
    {"kPluginKnobData26", 88, 30, 1},
    {"kPluginKnobData27", 88, 31, 1},
    {"kPluginKnobData28", 88, 32, 1},
    {"kPluginKnobData29", 88, 33, 1},
    {"kPluginKnobData30", 88, 34, 1},
    {"kPluginKnobData31", 88, 35, 1},
    {"kPluginKnobData32", 88, 36, 1},
    {"kPluginReserved", 88, 37, 1},
    {nullptr, -1, -1, -1},
};

// 89
const valentry v_kMirt816[] = {
    {"kMirt816Port", 89, 0, 1},
    {"kMirt816Phantom1", 89, 1, 1},
    {"kMirt816Phantom2", 89, 2, 1},
    {"kMirt816Phantom3", 89, 3, 1},
    {"kMirt816Phantom4", 89, 4, 1},
    {"kMirt816Phantom5", 89, 5, 1},
    {"kMirt816Phantom6", 89, 6, 1},
    {"kMirt816Phantom7", 89, 7, 1},
    {"kMirt816Phantom8", 89, 8, 1},
    {"kMirt816Gain1", 89, 9, 1},
    {"kMirt816Gain2", 89, 10, 1},
    {"kMirt816Gain3", 89, 11, 1},
    {"kMirt816Gain4", 89, 12, 1},
    {"kMirt816Gain5", 89, 13, 1},
    {"kMirt816Gain6", 89, 14, 1},
    {"kMirt816Gain7", 89, 15, 1},
    {"kMirt816Gain8", 89, 16, 1},
    {"kMirt816HPFOn1", 89, 17, 1},
    {"kMirt816HPFOn2", 89, 18, 1},
    {"kMirt816HPFOn3", 89, 19, 1},
    {"kMirt816HPFOn4", 89, 20, 1},
    {"kMirt816HPFOn5", 89, 21, 1},
    {"kMirt816HPFOn6", 89, 22, 1},
    {"kMirt816HPFOn7", 89, 23, 1},
    {"kMirt816HPFOn8", 89, 24, 1},
    {"kMirt816HPFF1", 89, 25, 1},
    {"kMirt816HPFF2", 89, 26, 1},
    {"kMirt816HPFF3", 89, 27, 1},
    {"kMirt816HPFF4", 89, 28, 1},
    {"kMirt816HPFF5", 89, 29, 1},
    {"kMirt816HPFF6", 89, 30, 1},
    {"kMirt816HPFF7", 89, 31, 1},
    {"kMirt816HPFF8", 89, 32, 1},
    {"kHADevice", 89, 33, 1},
    {nullptr, -1, -1, -1},
};

// 90
const valentry v_kRemote[] = {
    {"kRemoteChannelOn1", 90, 0, 1},
    {"kRemoteChannelOn2", 90, 1, 1},
    {"kRemoteChannelOn3", 90, 2, 1},
    {"kRemoteChannelOn4", 90, 3, 1},
    {"kRemoteChannelOn5", 90, 4, 1},
    {"kRemoteChannelOn6", 90, 5, 1},
    {"kRemoteChannelOn7", 90, 6, 1},
    {"kRemoteChannelOn8", 90, 7, 1},
    {"kRemoteChannelOn9", 90, 8, 1},
    {"kRemoteChannelOn10", 90, 9, 1},
    {"kRemoteChannelOn11", 90, 10, 1},
    {"kRemoteChannelOn12", 90, 11, 1},
    {"kRemoteChannelOn13", 90, 12, 1},
    {"kRemoteChannelOn14", 90, 13, 1},
    {"kRemoteChannelOn15", 90, 14, 1},
    {"kRemoteChannelOn16", 90, 15, 1},
    {"kRemoteChannelOn17", 90, 16, 1},
    {"kRemoteChannelOn18", 90, 17, 1},
    {"kRemoteChannelOn19", 90, 18, 1},
    {"kRemoteChannelOn20", 90, 19, 1},
    {"kRemoteChannelOn21", 90, 20, 1},
    {"kRemoteChannelOn22", 90, 21, 1},
    {"kRemoteChannelOn23", 90, 22, 1},
    {"kRemoteChannelOn24", 90, 23, 1},
    {"kRemoteFader1", 90, 24, 1},
    {"kRemoteFader2", 90, 25, 1},
    {"kRemoteFader3", 90, 26, 1},
    {"kRemoteFader4", 90, 27, 1},
    {"kRemoteFader5", 90, 28, 1},
    {"kRemoteFader6", 90, 29, 1},
    {"kRemoteFader7", 90, 30, 1},
    {"kRemoteFader8", 90, 31, 1},
    {"kRemoteFader9", 90, 32, 1},
    {"kRemoteFader10", 90, 33, 1},
    {"kRemoteFader11", 90, 34, 1},
    {"kRemoteFader12", 90, 35, 1},
    {"kRemoteFader13", 90, 36, 1},
    {"kRemoteFader14", 90, 37, 1},
    {"kRemoteFader15", 90, 38, 1},
    {"kRemoteFader16", 90, 39, 1},
    {"kRemoteFader17", 90, 40, 1},
    {"kRemoteFader18", 90, 41, 1},
    {"kRemoteFader19", 90, 42, 1},
    {"kRemoteFader20", 90, 43, 1},
    {"kRemoteFader21", 90, 44, 1},
    {"kRemoteFader22", 90, 45, 1},
    {"kRemoteFader23", 90, 46, 1},
    {"kRemoteFader24", 90, 47, 1},
    {"kRemoteEncoder1", 90, 48, 1},
    {"kRemoteEncoder2", 90, 49, 1},
    {"kRemoteEncoder3", 90, 50, 1},
    {"kRemoteEncoder4", 90, 51, 1},
    {"kRemoteEncoder5", 90, 52, 1},
    {"kRemoteEncoder6", 90, 53, 1},
    {"kRemoteEncoder7", 90, 54, 1},
    {"kRemoteEncoder8", 90, 55, 1},
    {"kRemoteEncoder9", 90, 56, 1},
    {"kRemoteEncoder10", 90, 57, 1},
    {"kRemoteEncoder11", 90, 58, 1},
    {"kRemoteEncoder12", 90, 59, 1},
    {"kRemoteEncoder13", 90, 60, 1},
    {"kRemoteEncoder14", 90, 61, 1},
    {"kRemoteEncoder15", 90, 62, 1},
    {"kRemoteEncoder16", 90, 63, 1},
    {"kRemoteEncoder17", 90, 64, 1},
    {"kRemoteEncoder18", 90, 65, 1},
    {"kRemoteEncoder19", 90, 66, 1},
    {"kRemoteEncoder20", 90, 67, 1},
    {"kRemoteEncoder21", 90, 68, 1},
    {"kRemoteEncoder22", 90, 69, 1},
    {"kRemoteEncoder23", 90, 70, 1},
    {"kRemoteEncoder24", 90, 71, 1},
    {"kRemoteTarget", 90, 72, 1},
    {"kRemoteBank", 90, 73, 1},
    {nullptr, -1, -1, -1},
};

// 91
const valentry v_kInFaderGrpMaster[] = {
    {"kFader", 91, 0, 1},
    {"kFadeTime", 91, 1, 1},
    {"kMasterOn", 91, 2, 1},
    {nullptr, -1, -1, -1},
};

// 92
const valentry v_kInMuteGrpMaster[] = {
    {"kMasterMute", 92, 0, 1},
    {nullptr, -1, -1, -1},
};

// 93
const valentry v_kOutFaderGrpMaster[] = {
    {"kFader", 93, 0, 1},
    {"kFadeTime", 93, 1, 1},
    {"kMasterOn", 93, 2, 1},
    {nullptr, -1, -1, -1},
};

// 94
const valentry v_kOutMuteGrpMaster[] = {
    {"kMasterMute", 94, 0, 1},
    {nullptr, -1, -1, -1},
};

// 95
const valentry v_kAuxSendPrePoint[] = {
    {"kPrePoint", 95, 0, 1},
    {nullptr, -1, -1, -1},
};

// 96
const valentry v_kSceneRecallSafeRemote[] = {
    {"kRecallSafeIndex", 96, 0, 1},
    {nullptr, -1, -1, -1},
};

// 97
const valentry v_kSceneRecallSafePlugIn[] = {
    {"kRecallSafeIndex", 97, 0, 1},
    {nullptr, -1, -1, -1},
};

// 98
const valentry v_kSceneRecallSafeMirt816[] = {
    {"kRecallSafeIndex", 98, 0, 1},
    {nullptr, -1, -1, -1},
};

// 99
const valentry v_kSceneRecallSafeInMasterFader[] = {
    {"kRecallSafeIndex", 99, 0, 1},
    {nullptr, -1, -1, -1},
};

// 100
const valentry v_kSceneRecallSafeInMasterMute[] = {
    {"kRecallSafeIndex", 100, 0, 1},
    {nullptr, -1, -1, -1},
};

// 101
const valentry v_kSceneRecallSafeOutMasterFader[] = {
    {"kRecallSafeIndex", 101, 0, 1},
    {nullptr, -1, -1, -1},
};

// 102
const valentry v_kSceneRecallSafeOutMasterMute[] = {
    {"kRecallSafeIndex", 102, 0, 1},
    {nullptr, -1, -1, -1},
};

// 103
const valentry v_kSceneReserved[] = {
    {"kSceneReservedIndex", 103, 0, 1},
    {nullptr, -1, -1, -1},
};

// 104
const valentry v_kSceneCheckSum[] = {
    {"kSceneCheckSumIndex", 104, 0, 1},
    {nullptr, -1, -1, -1},
};

// 105
const valentry v_kChannelInput[] = {
    {"kChannelIn", 0, 0, 2},
    {nullptr, -1, -1, -1},
};

// 106
const valentry v_kChannelInsertInput[] = {
    {"kChannelInsert", 1, 0, 2},
    {nullptr, -1, -1, -1},
};

// 107
const valentry v_kEffectInput[] = {
    {"kEffectIn1", 2, 0, 2},
    {"kEffectIn2", 2, 1, 2},
    {"kEffectIn3", 2, 2, 2},
    {"kEffectIn4", 2, 3, 2},
    {"kEffectIn5", 2, 4, 2},
    {"kEffectIn6", 2, 5, 2},
    {"kEffectIn7", 2, 6, 2},
    {"kEffectIn8", 2, 7, 2},
    {nullptr, -1, -1, -1},
};

// 108
const valentry v_kInputChannelName[] = {
    {"kChannelNameShort1", 3, 0, 2},
    {"kChannelNameShort2", 3, 1, 2},
    {"kChannelNameShort3", 3, 2, 2},
    {"kChannelNameShort4", 3, 3, 2},
    {"kChannelNameLong1", 3, 4, 2},
    {"kChannelNameLong2", 3, 5, 2},
    {"kChannelNameLong3", 3, 6, 2},
    {"kChannelNameLong4", 3, 7, 2},
    {"kChannelNameLong5", 3, 8, 2},
    {"kChannelNameLong6", 3, 9, 2},
    {"kChannelNameLong7", 3, 10, 2},
    {"kChannelNameLong8", 3, 11, 2},
    {"kChannelNameLong9", 3, 12, 2},
    {"kChannelNameLong10", 3, 13, 2},
    {"kChannelNameLong11", 3, 14, 2},
    {"kChannelNameLong12", 3, 15, 2},
    {"kChannelNameLong13", 3, 16, 2},
    {"kChannelNameLong14", 3, 17, 2},
    {"kChannelNameLong15", 3, 18, 2},
    {"kChannelNameLong16", 3, 19, 2},
    {nullptr, -1, -1, -1},
};

// 109
const valentry v_kSlotOutput[] = {
    {"kSlotOut1", 4, 0, 2},
    {"kSlotOut2", 4, 1, 2},
    {"kSlotOut3", 4, 2, 2},
    {"kSlotOut4", 4, 3, 2},
    {"kSlotOut5", 4, 4, 2},
    {"kSlotOut6", 4, 5, 2},
    {"kSlotOut7", 4, 6, 2},
    {"kSlotOut8", 4, 7, 2},
    {"kSlotOut9", 4, 8, 2},
    {"kSlotOut10", 4, 9, 2},
    {"kSlotOut11", 4, 10, 2},
    {"kSlotOut12", 4, 11, 2},
    {"kSlotOut13", 4, 12, 2},
    {"kSlotOut14", 4, 13, 2},
    {"kSlotOut15", 4, 14, 2},
    {"kSlotOut16", 4, 15, 2},
    {nullptr, -1, -1, -1},
};

// 110
const valentry v_kOmniOutput[] = {
    {"kOmniOut", 5, 0, 2},
    {nullptr, -1, -1, -1},
};

// 111
const valentry v_kBusInsertInput[] = {
    {"kBusInsertIn", 6, 0, 2},
    {nullptr, -1, -1, -1},
};

// 112
const valentry v_kAUXInsertInput[] = {
    {"kAUXInsertIn", 7, 0, 2},
    {nullptr, -1, -1, -1},
};

// 113
const valentry v_kMatrixInsertInput[] = {
    {"kMatrixInsertIn", 8, 0, 2},
    {nullptr, -1, -1, -1},
};

// 114
const valentry v_kStereoInsertInput[] = {
    {"kStereoInsertIn", 9, 0, 2},
    {nullptr, -1, -1, -1},
};

// 115
const valentry v_kDirectOut[] = {
    {"kDirectOutIndex", 10, 0, 2},
    {nullptr, -1, -1, -1},
};

// 116
const valentry v_kDigital2trOut[] = {
    {"kDigital2trOutIndex", 11, 0, 2},
    {nullptr, -1, -1, -1},
};

// 117
const valentry v_kStereoOut[] = {
    {"kStereoOutIndex", 12, 0, 2},
    {nullptr, -1, -1, -1},
};

// 118
const valentry v_kGEQInsertion[] = {
    {"kGEQInsert", 13, 0, 2},
    {nullptr, -1, -1, -1},
};

// 119
const valentry v_kBusModuleName[] = {
    {"kBusModuleNameShort1", 14, 0, 2},
    {"kBusModuleNameShort2", 14, 1, 2},
    {"kBusModuleNameShort3", 14, 2, 2},
    {"kBusModuleNameShort4", 14, 3, 2},
    {"kBusModuleNameLong1", 14, 4, 2},
    {"kBusModuleNameLong2", 14, 5, 2},
    {"kBusModuleNameLong3", 14, 6, 2},
    {"kBusModuleNameLong4", 14, 7, 2},
    {"kBusModuleNameLong5", 14, 8, 2},
    {"kBusModuleNameLong6", 14, 9, 2},
    {"kBusModuleNameLong7", 14, 10, 2},
    {"kBusModuleNameLong8", 14, 11, 2},
    {"kBusModuleNameLong9", 14, 12, 2},
    {"kBusModuleNameLong10", 14, 13, 2},
    {"kBusModuleNameLong11", 14, 14, 2},
    {"kBusModuleNameLong12", 14, 15, 2},
    {"kBusModuleNameLong13", 14, 16, 2},
    {"kBusModuleNameLong14", 14, 17, 2},
    {"kBusModuleNameLong15", 14, 18, 2},
    {"kBusModuleNameLong16", 14, 19, 2},
    {nullptr, -1, -1, -1},
};

// 120
const valentry v_kAUXModuleName[] = {
    {"kAUXModuleNameShort1", 15, 0, 2},
    {"kAUXModuleNameShort2", 15, 1, 2},
    {"kAUXModuleNameShort3", 15, 2, 2},
    {"kAUXModuleNameShort4", 15, 3, 2},
    {"kAUXModuleNameLong1", 15, 4, 2},
    {"kAUXModuleNameLong2", 15, 5, 2},
    {"kAUXModuleNameLong3", 15, 6, 2},
    {"kAUXModuleNameLong4", 15, 7, 2},
    {"kAUXModuleNameLong5", 15, 8, 2},
    {"kAUXModuleNameLong6", 15, 9, 2},
    {"kAUXModuleNameLong7", 15, 10, 2},
    {"kAUXModuleNameLong8", 15, 11, 2},
    {"kAUXModuleNameLong9", 15, 12, 2},
    {"kAUXModuleNameLong10", 15, 13, 2},
    {"kAUXModuleNameLong11", 15, 14, 2},
    {"kAUXModuleNameLong12", 15, 15, 2},
    {"kAUXModuleNameLong13", 15, 16, 2},
    {"kAUXModuleNameLong14", 15, 17, 2},
    {"kAUXModuleNameLong15", 15, 18, 2},
    {"kAUXModuleNameLong16", 15, 19, 2},
    {nullptr, -1, -1, -1},
};

// 121
const valentry v_kMatrixModuleName[] = {
    {"kMatrixModuleNameShort1", 16, 0, 2},
    {"kMatrixModuleNameShort2", 16, 1, 2},
    {"kMatrixModuleNameShort3", 16, 2, 2},
    {"kMatrixModuleNameShort4", 16, 3, 2},
    {"kMatrixModuleNameLong1", 16, 4, 2},
    {"kMatrixModuleNameLong2", 16, 5, 2},
    {"kMatrixModuleNameLong3", 16, 6, 2},
    {"kMatrixModuleNameLong4", 16, 7, 2},
    {"kMatrixModuleNameLong5", 16, 8, 2},
    {"kMatrixModuleNameLong6", 16, 9, 2},
    {"kMatrixModuleNameLong7", 16, 10, 2},
    {"kMatrixModuleNameLong8", 16, 11, 2},
    {"kMatrixModuleNameLong9", 16, 12, 2},
    {"kMatrixModuleNameLong10", 16, 13, 2},
    {"kMatrixModuleNameLong11", 16, 14, 2},
    {"kMatrixModuleNameLong12", 16, 15, 2},
    {"kMatrixModuleNameLong13", 16, 16, 2},
    {"kMatrixModuleNameLong14", 16, 17, 2},
    {"kMatrixModuleNameLong15", 16, 18, 2},
    {"kMatrixModuleNameLong16", 16, 19, 2},
    {nullptr, -1, -1, -1},
};

// 122
const valentry v_kStereoOutModuleName[] = {
    {"kStOutModuleNameShort1", 17, 0, 2},
    {"kStOutModuleNameShort2", 17, 1, 2},
    {"kStOutModuleNameShort3", 17, 2, 2},
    {"kStOutModuleNameShort4", 17, 3, 2},
    {"kStOutModuleNameLong1", 17, 4, 2},
    {"kStOutModuleNameLong2", 17, 5, 2},
    {"kStOutModuleNameLong3", 17, 6, 2},
    {"kStOutModuleNameLong4", 17, 7, 2},
    {"kStOutModuleNameLong5", 17, 8, 2},
    {"kStOutModuleNameLong6", 17, 9, 2},
    {"kStOutModuleNameLong7", 17, 10, 2},
    {"kStOutModuleNameLong8", 17, 11, 2},
    {"kStOutModuleNameLong9", 17, 12, 2},
    {"kStOutModuleNameLong10", 17, 13, 2},
    {"kStOutModuleNameLong11", 17, 14, 2},
    {"kStOutModuleNameLong12", 17, 15, 2},
    {"kStOutModuleNameLong13", 17, 16, 2},
    {"kStOutModuleNameLong14", 17, 17, 2},
    {"kStOutModuleNameLong15", 17, 18, 2},
    {"kStOutModuleNameLong16", 17, 19, 2},
    {nullptr, -1, -1, -1},
};

// 123
const valentry v_kBusCascadeInput[] = {
    {"kBusCascadeIn", 18, 0, 2},
    {nullptr, -1, -1, -1},
};

// 124
const valentry v_kAUXCascadeInput[] = {
    {"kBusCascadeIn", 19, 0, 2},
    {nullptr, -1, -1, -1},
};

// 125
const valentry v_kStereoCascadeInput[] = {
    {"kBusCascadeIn", 20, 0, 2},
    {nullptr, -1, -1, -1},
};

// 126
const valentry v_kSoloCascadeInput[] = {
    {"kBusCascadeIn", 21, 0, 2},
    {nullptr, -1, -1, -1},
};

// 127
const valentry v_kStereoInChannelName[] = {
    {"kChannelNameShort1", 22, 0, 2},
    {"kChannelNameShort2", 22, 1, 2},
    {"kChannelNameShort3", 22, 2, 2},
    {"kChannelNameShort4", 22, 3, 2},
    {"kChannelNameLong1", 22, 4, 2},
    {"kChannelNameLong2", 22, 5, 2},
    {"kChannelNameLong3", 22, 6, 2},
    {"kChannelNameLong4", 22, 7, 2},
    {"kChannelNameLong5", 22, 8, 2},
    {"kChannelNameLong6", 22, 9, 2},
    {"kChannelNameLong7", 22, 10, 2},
    {"kChannelNameLong8", 22, 11, 2},
    {"kChannelNameLong9", 22, 12, 2},
    {"kChannelNameLong10", 22, 13, 2},
    {"kChannelNameLong11", 22, 14, 2},
    {"kChannelNameLong12", 22, 15, 2},
    {"kChannelNameLong13", 22, 16, 2},
    {"kChannelNameLong14", 22, 17, 2},
    {"kChannelNameLong15", 22, 18, 2},
    {"kChannelNameLong16", 22, 19, 2},
    {nullptr, -1, -1, -1},
};

// 128
const valentry v_kSetupPreference[] = {
    {"kPreference", 0, 0, 3},
    {nullptr, -1, -1, -1},
};

// 129
const valentry v_kSetupDelayFunc[] = {
    {"kDelayFuncUnit", 1, 0, 3},
    {"kDelayFuncNote", 1, 1, 3},
    {"kDelayFuncTempo", 1, 2, 3},
    {nullptr, -1, -1, -1},
};

// 130
const valentry v_kSetupGPIFunc[] = {
    {"kGPIFunc", 2, 0, 3},
    {"kGPILogic", 2, 1, 3},
    {nullptr, -1, -1, -1},
};

// 131
const valentry v_kSetupEncoderFunc[] = {
    {"kEncoderFunc", 3, 0, 3},
    {nullptr, -1, -1, -1},
};

// 132
const valentry v_kSetupUserDefine[] = {
    {"kUserDefineBankCh1", 4, 0, 3},
    {"kUserDefineBankCh2", 4, 1, 3},
    {"kUserDefineBankCh3", 4, 2, 3},
    {"kUserDefineBankCh4", 4, 3, 3},
    {"kUserDefineBankCh5", 4, 4, 3},
    {"kUserDefineBankCh6", 4, 5, 3},
    {"kUserDefineBankCh7", 4, 6, 3},
    {"kUserDefineBankCh8", 4, 7, 3},
    {"kUserDefineBankCh9", 4, 8, 3},
    {"kUserDefineBankCh10", 4, 9, 3},
    {"kUserDefineBankCh11", 4, 10, 3},
    {"kUserDefineBankCh12", 4, 11, 3},
    {"kUserDefineBankCh13", 4, 12, 3},
    {"kUserDefineBankCh14", 4, 13, 3},
    {"kUserDefineBankCh15", 4, 14, 3},
    {"kUserDefineBankCh16", 4, 15, 3},
    {"kUserDefineBankMem1", 4, 16, 3},
    {"kUserDefineBankMem2", 4, 17, 3},
    {"kUserDefineBankMem3", 4, 18, 3},
    {"kUserDefineBankMem4", 4, 19, 3},
    {"kUserDefineBankMem5", 4, 20, 3},
    {"kUserDefineBankMem6", 4, 21, 3},
    {"kUserDefineBankMem7", 4, 22, 3},
    {"kUserDefineBankMem8", 4, 23, 3},
    {"kUserDefineBankMem9", 4, 24, 3},
    {"kUserDefineBankMem10", 4, 25, 3},
    {"kUserDefineBankMem11", 4, 26, 3},
    {"kUserDefineBankMem12", 4, 27, 3},
    {"kUserDefineBankMem13", 4, 28, 3},
    {"kUserDefineBankMem14", 4, 29, 3},
    {"kUserDefineBankMem15", 4, 30, 3},
    {"kUserDefineBankMem16", 4, 31, 3},
    {"kUserDefineBankName1", 4, 32, 3},
    {"kUserDefineBankName2", 4, 33, 3},
    {"kUserDefineBankName3", 4, 34, 3},
    {"kUserDefineBankName4", 4, 35, 3},
    {"kUserDefineBankName5", 4, 36, 3},
    {"kUserDefineBankName6", 4, 37, 3},
    {"kUserDefineBankName7", 4, 38, 3},
    {"kUserDefineBankName8", 4, 39, 3},
    {"kUserDefineBankName9", 4, 40, 3},
    {"kUserDefineBankName10", 4, 41, 3},
    {"kUserDefineBankName11", 4, 42, 3},
    {"kUserDefineBankName12", 4, 43, 3},
    {"kUserDefineBankName13", 4, 44, 3},
    {"kUserDefineBankName14", 4, 45, 3},
    {"kUserDefineBankName15", 4, 46, 3},
    {"kUserDefineBankName16", 4, 47, 3},
    {nullptr, -1, -1, -1},
};

// 133
const valentry v_kSetupUserDefineBank[] = {
    {"kUserDefineBankSel", 5, 0, 3},
    {nullptr, -1, -1, -1},
};

// 134
const valentry v_kSetupMirt816[] = {
    {"kSetupMirt816Port", 6, 0, 3},
    {"kSetupMirt816Phantom1", 6, 1, 3},
    {"kSetupMirt816Phantom2", 6, 2, 3},
    {"kSetupMirt816Phantom3", 6, 3, 3},
    {"kSetupMirt816Phantom4", 6, 4, 3},
    {"kSetupMirt816Phantom5", 6, 5, 3},
    {"kSetupMirt816Phantom6", 6, 6, 3},
    {"kSetupMirt816Phantom7", 6, 7, 3},
    {"kSetupMirt816Phantom8", 6, 8, 3},
    {"kSetupMirt816PortValidity", 6, 9, 3},
    {"kSetupMirt816HADevice", 6, 10, 3},
    {nullptr, -1, -1, -1},
};

// 135
const valentry v_kSetupRemoteFunc[] = {
    {"kRemoteFunction", 7, 0, 3},
    {nullptr, -1, -1, -1},
};

// 136
const valentry v_kSetupTalkback[] = {
    {"kTalkbackADOn", 8, 0, 3},
    {"kTalkbackADCh", 8, 1, 3},
    {"kTalkbackNeverLatch", 8, 2, 3},
    {"kTalkbackDimmLevel", 8, 3, 3},
    {"kTalkbackStdMon", 8, 4, 3},
    {nullptr, -1, -1, -1},
};

// 137
const valentry v_kSetupTalkbackSlot[] = {
    {"kTalkbackSlot1", 9, 0, 3},
    {"kTalkbackSlot2", 9, 1, 3},
    {"kTalkbackSlot3", 9, 2, 3},
    {"kTalkbackSlot4", 9, 3, 3},
    {"kTalkbackSlot5", 9, 4, 3},
    {"kTalkbackSlot6", 9, 5, 3},
    {"kTalkbackSlot7", 9, 6, 3},
    {"kTalkbackSlot8", 9, 7, 3},
    {"kTalkbackSlot9", 9, 8, 3},
    {"kTalkbackSlot10", 9, 9, 3},
    {"kTalkbackSlot11", 9, 10, 3},
    {"kTalkbackSlot12", 9, 11, 3},
    {"kTalkbackSlot13", 9, 12, 3},
    {"kTalkbackSlot14", 9, 13, 3},
    {"kTalkbackSlot15", 9, 14, 3},
    {"kTalkbackSlot16", 9, 15, 3},
    {nullptr, -1, -1, -1},
};

// 138
const valentry v_kSetupTalkbackOmni[] = {
    {"kTalkbackOmni1", 10, 0, 3},
    {"kTalkbackOmni2", 10, 1, 3},
    {"kTalkbackOmni3", 10, 2, 3},
    {"kTalkbackOmni4", 10, 3, 3},
    {"kTalkbackOmni5", 10, 4, 3},
    {"kTalkbackOmni6", 10, 5, 3},
    {"kTalkbackOmni7", 10, 6, 3},
    {"kTalkbackOmni8", 10, 7, 3},
    {"kTalkbackOmni9", 10, 8, 3},
    {"kTalkbackOmni10", 10, 9, 3},
    {"kTalkbackOmni11", 10, 10, 3},
    {"kTalkbackOmni12", 10, 11, 3},
    {"kTalkbackOmni13", 10, 12, 3},
    {"kTalkbackOmni14", 10, 13, 3},
    {"kTalkbackOmni15", 10, 14, 3},
    {"kTalkbackOmni16", 10, 15, 3},
    {nullptr, -1, -1, -1},
};

// 139
const valentry v_kSetupMeterSetup[] = {
    {"kMeterSetupInpPoint", 11, 0, 3},
    {"kMeterSetupOutPoint", 11, 1, 3},
    {"kMeterSetupLayerSwMB", 11, 2, 3},
    {"kMeterSetupCRMeterMB", 11, 3, 3},
    {"kMeterSetupFollowLayer", 11, 4, 3},
    {"kMeterSetupFastFall", 11, 5, 3},
    {"kMeterSetupPeakHold", 11, 6, 3},
    {"kMeterSetupModeInput", 11, 7, 3},
    {"kMeterSetupModeMaster", 11, 8, 3},
    {nullptr, -1, -1, -1},
};

// 140
const valentry v_kSetupMachineControl[] = {
    {"kMachineLocTime1Hour", 12, 0, 3},
    {"kMachineLocTime1Minute", 12, 1, 3},
    {"kMachineLocTime1Second", 12, 2, 3},
    {"kMachineLocTime1Frame", 12, 3, 3},
    {"kMachineLocTime2Hour", 12, 4, 3},
    {"kMachineLocTime2Minute", 12, 5, 3},
    {"kMachineLocTime2Second", 12, 6, 3},
    {"kMachineLocTime2Frame", 12, 7, 3},
    {"kMachineLocTime3Hour", 12, 8, 3},
    {"kMachineLocTime3Minute", 12, 9, 3},
    {"kMachineLocTime3Second", 12, 10, 3},
    {"kMachineLocTime3Frame", 12, 11, 3},
    {"kMachineLocTime4Hour", 12, 12, 3},
    {"kMachineLocTime4Minute", 12, 13, 3},
    {"kMachineLocTime4Second", 12, 14, 3},
    {"kMachineLocTime4Frame", 12, 15, 3},
    {"kMachineLocTime5Hour", 12, 16, 3},
    {"kMachineLocTime5Minute", 12, 17, 3},
    {"kMachineLocTime5Second", 12, 18, 3},
    {"kMachineLocTime5Frame", 12, 19, 3},
    {"kMachineLocTime6Hour", 12, 20, 3},
    {"kMachineLocTime6Minute", 12, 21, 3},
    {"kMachineLocTime6Second", 12, 22, 3},
    {"kMachineLocTime6Frame", 12, 23, 3},
    {"kMachineLocTime7Hour", 12, 24, 3},
    {"kMachineLocTime7Minute", 12, 25, 3},
    {"kMachineLocTime7Second", 12, 26, 3},
    {"kMachineLocTime7Frame", 12, 27, 3},
    {"kMachineLocTime8Hour", 12, 28, 3},
    {"kMachineLocTime8Minute", 12, 29, 3},
    {"kMachineLocTime8Second", 12, 30, 3},
    {"kMachineLocTime8Frame", 12, 31, 3},
    {"kMachineInTimeHour", 12, 32, 3},
    {"kMachineInTimeMinute", 12, 33, 3},
    {"kMachineInTimeSecond", 12, 34, 3},
    {"kMachineInTimeFrame", 12, 35, 3},
    {"kMachineOutTimeHour", 12, 36, 3},
    {"kMachineOutTimeMinute", 12, 37, 3},
    {"kMachineOutTimeSecond", 12, 38, 3},
    {"kMachineOutTimeFrame", 12, 39, 3},
    {"kMachineRtzTimeHour", 12, 40, 3},
    {"kMachineRtzTimeMinute", 12, 41, 3},
    {"kMachineRtzTimeSecond", 12, 42, 3},
    {"kMachineRtzTimeFrame", 12, 43, 3},
    {"kMachinePreRollTime", 12, 44, 3},
    {"kMachinePostRollTime", 12, 45, 3},
    {"kMachineRollBackTime", 12, 46, 3},
    {"kMachineLocClock1", 12, 47, 3},
    {"kMachineLocClock2", 12, 48, 3},
    {"kMachineLocClock3", 12, 49, 3},
    {"kMachineLocClock4", 12, 50, 3},
    {"kMachineLocClock5", 12, 51, 3},
    {"kMachineLocClock6", 12, 52, 3},
    {"kMachineLocClock7", 12, 53, 3},
    {"kMachineLocClock8", 12, 54, 3},
    {"kMachineInClock", 12, 55, 3},
    {"kMachineOutClock", 12, 56, 3},
    {"kMachineRtzClock", 12, 57, 3},
    {"kMachinePreRollBeat", 12, 58, 3},
    {"kMachinePostRollBeat", 12, 59, 3},
    {"kMachineRollBackBeat", 12, 60, 3},
    {nullptr, -1, -1, -1},
};

// 141
const valentry v_kAutomixCopyBank[] = {
    {"kCopyBankNo", 13, 0, 3},
    {"kCopyBankInTime1", 13, 1, 3},
    {"kCopyBankInTime2", 13, 2, 3},
    {"kCopyBankInTime3", 13, 3, 3},
    {"kCopyBankInTime4", 13, 4, 3},
    {"kCopyBankInTime5", 13, 5, 3},
    {"kCopyBankInTime6", 13, 6, 3},
    {"kCopyBankInTime7", 13, 7, 3},
    {"kCopyBankInTime8", 13, 8, 3},
    {"kCopyBankOutTime1", 13, 9, 3},
    {"kCopyBankOutTime2", 13, 10, 3},
    {"kCopyBankOutTime3", 13, 11, 3},
    {"kCopyBankOutTime4", 13, 12, 3},
    {"kCopyBankOutTime5", 13, 13, 3},
    {"kCopyBankOutTime6", 13, 14, 3},
    {"kCopyBankOutTime7", 13, 15, 3},
    {"kCopyBankOutTime8", 13, 16, 3},
    {"kCopyBankInClock1", 13, 17, 3},
    {"kCopyBankInClock2", 13, 18, 3},
    {"kCopyBankInClock3", 13, 19, 3},
    {"kCopyBankInClock4", 13, 20, 3},
    {"kCopyBankInClock5", 13, 21, 3},
    {"kCopyBankInClock6", 13, 22, 3},
    {"kCopyBankInClock7", 13, 23, 3},
    {"kCopyBankInClock8", 13, 24, 3},
    {"kCopyBankOutClock1", 13, 25, 3},
    {"kCopyBankOutClock2", 13, 26, 3},
    {"kCopyBankOutClock3", 13, 27, 3},
    {"kCopyBankOutClock4", 13, 28, 3},
    {"kCopyBankOutClock5", 13, 29, 3},
    {"kCopyBankOutClock6", 13, 30, 3},
    {"kCopyBankOutClock7", 13, 31, 3},
    {"kCopyBankOutClock8", 13, 32, 3},
    {nullptr, -1, -1, -1},
};

// 142
const valentry v_kAutomixEditBank[] = {
    {"kEditBankNo", 14, 0, 3},
    {"kEditBankTime1Hour", 14, 1, 3},
    {"kEditBankTime1Minute", 14, 2, 3},
    {"kEditBankTime1Second", 14, 3, 3},
    {"kEditBankTime1Frame", 14, 4, 3},
    {"kEditBankTime2Hour", 14, 5, 3},
    {"kEditBankTime2Minute", 14, 6, 3},
    {"kEditBankTime2Second", 14, 7, 3},
    {"kEditBankTime2Frame", 14, 8, 3},
    {"kEditBankTime3Hour", 14, 9, 3},
    {"kEditBankTime3Minute", 14, 10, 3},
    {"kEditBankTime3Second", 14, 11, 3},
    {"kEditBankTime3Frame", 14, 12, 3},
    {"kEditBankTime4Hour", 14, 13, 3},
    {"kEditBankTime4Minute", 14, 14, 3},
    {"kEditBankTime4Second", 14, 15, 3},
    {"kEditBankTime4Frame", 14, 16, 3},
    {"kEditBankTime5Hour", 14, 17, 3},
    {"kEditBankTime5Minute", 14, 18, 3},
    {"kEditBankTime5Second", 14, 19, 3},
    {"kEditBankTime5Frame", 14, 20, 3},
    {"kEditBankTime6Hour", 14, 21, 3},
    {"kEditBankTime6Minute", 14, 22, 3},
    {"kEditBankTime6Second", 14, 23, 3},
    {"kEditBankTime6Frame", 14, 24, 3},
    {"kEditBankTime7Hour", 14, 25, 3},
    {"kEditBankTime7Minute", 14, 26, 3},
    {"kEditBankTime7Second", 14, 27, 3},
    {"kEditBankTime7Frame", 14, 28, 3},
    {"kEditBankTime8Hour", 14, 29, 3},
    {"kEditBankTime8Minute", 14, 30, 3},
    {"kEditBankTime8Second", 14, 31, 3},
    {"kEditBankTime8Frame", 14, 32, 3},
    {"kEditBankClock1", 14, 33, 3},
    {"kEditBankClock2", 14, 34, 3},
    {"kEditBankClock3", 14, 35, 3},
    {"kEditBankClock4", 14, 36, 3},
    {"kEditBankClock5", 14, 37, 3},
    {"kEditBankClock6", 14, 38, 3},
    {"kEditBankClock7", 14, 39, 3},
    {"kEditBankClock8", 14, 40, 3},
    {nullptr, -1, -1, -1},
};

// 143
const valentry v_kSetupArmingGroup[] = {
    {"kArmingGrouptr1", 15, 0, 3},
    {"kArmingGrouptr2", 15, 1, 3},
    {"kArmingGrouptr3", 15, 2, 3},
    {"kArmingGrouptr4", 15, 3, 3},
    {"kArmingGrouptr5", 15, 4, 3},
    {"kArmingGrouptr6", 15, 5, 3},
    {"kArmingGrouptr7", 15, 6, 3},
    {"kArmingGrouptr8", 15, 7, 3},
    {"kArmingGrouptr9", 15, 8, 3},
    {"kArmingGrouptr10", 15, 9, 3},
    {"kArmingGrouptr11", 15, 10, 3},
    {"kArmingGrouptr12", 15, 11, 3},
    {"kArmingGrouptr13", 15, 12, 3},
    {"kArmingGrouptr14", 15, 13, 3},
    {"kArmingGrouptr15", 15, 14, 3},
    {"kArmingGrouptr16", 15, 15, 3},
    {"kArmingGrouptr17", 15, 16, 3},
    {"kArmingGrouptr18", 15, 17, 3},
    {"kArmingGrouptr19", 15, 18, 3},
    {"kArmingGrouptr20", 15, 19, 3},
    {"kArmingGrouptr21", 15, 20, 3},
    {"kArmingGrouptr22", 15, 21, 3},
    {"kArmingGrouptr23", 15, 22, 3},
    {"kArmingGrouptr24", 15, 23, 3},
    {nullptr, -1, -1, -1},
};

// 144
const valentry v_kSetupMachineConfig[] = {
    {"kMachineConfigType", 16, 0, 3},
    {"kMachineConfigID", 16, 1, 3},
    {"kMachineConfigMaxTrack", 16, 2, 3},
    {"kMachineConfigTransport", 16, 3, 3},
    {"kMachineConfigChase", 16, 4, 3},
    {"kMachineConfigPortTerminal", 16, 5, 3},
    {"kMachineConfigPortPortNum", 16, 6, 3},
    {"kMachineConfigMTR", 16, 7, 3},
    {nullptr, -1, -1, -1},
};

// 145
const valentry v_kSetupTrackConfig[] = {
    {"kTrackConfigMachine", 17, 0, 3},
    {"kTrackConfigTrack", 17, 1, 3},
    {nullptr, -1, -1, -1},
};

// 146
const valentry v_kSetupMasterConfig[] = {
    {"kMasterConfigMachine", 18, 0, 3},
    {"kMasterConfigTrack", 18, 1, 3},
    {nullptr, -1, -1, -1},
};

// 147
const valentry v_kSetupPluginUDTPort[] = {
    {"kPluginPortTerminal", 19, 0, 3},
    {"kPluginPortPortNum", 19, 1, 3},
    {"kPluginPortTarget", 19, 2, 3},
    {"kPluginLearn", 19, 3, 3},
    {"kPluginRemoteEnable", 19, 4, 3},
    {"kPluginRemoteBank", 19, 5, 3},
    {nullptr, -1, -1, -1},
};

// 148
const valentry v_kSetupPluginUDFTitle[] = {
    {"kPluginTitle1", 20, 0, 3},
    {"kPluginTitle2", 20, 1, 3},
    {"kPluginTitle3", 20, 2, 3},
    {"kPluginTitle4", 20, 3, 3},
    {"kPluginTitle5", 20, 4, 3},
    {"kPluginTitle6", 20, 5, 3},
    {"kPluginTitle7", 20, 6, 3},
    {"kPluginTitle8", 20, 7, 3},
    {"kPluginTitle9", 20, 8, 3},
    {"kPluginTitle10", 20, 9, 3},
    {"kPluginTitle11", 20, 10, 3},
    {"kPluginTitle12", 20, 11, 3},
    {"kPluginTitle13", 20, 12, 3},
    {"kPluginTitle14", 20, 13, 3},
    {"kPluginTitle15", 20, 14, 3},
    {"kPluginTitle16", 20, 15, 3},
    {nullptr, -1, -1, -1},
};

// 149
const valentry v_kSetupPluginUDFKnob[] = {
    {"kPluginKnobName1", 21, 0, 3},
    {"kPluginKnobName2", 21, 1, 3},
    {"kPluginKnobName3", 21, 2, 3},
    {"kPluginKnobName4", 21, 3, 3},
    {"kPluginKnobName5", 21, 4, 3},
    {"kPluginKnobName6", 21, 5, 3},
    {"kPluginKnobName7", 21, 6, 3},
    {"kPluginKnobName8", 21, 7, 3},
    {"kPluginKnobName9", 21, 8, 3},
    {"kPluginKnobName10", 21, 9, 3},
    {"kPluginKnobName11", 21, 10, 3},
    {"kPluginKnobName12", 21, 11, 3},
    {"kPluginKnobName13", 21, 12, 3},
    {"kPluginKnobName14", 21, 13, 3},
    {"kPluginKnobName15", 21, 14, 3},
    {"kPluginKnobName16", 21, 15, 3},
    {"kPluginKnobMin", 21, 16, 3},
    {"kPluginKnobMax", 21, 17, 3},
    {"kPluginKnobDataForm1", 21, 18, 3},
    {"kPluginKnobDataForm2", 21, 19, 3},
    {"kPluginKnobDataForm3", 21, 20, 3},
    {"kPluginKnobDataForm4", 21, 21, 3},
    {"kPluginKnobDataForm5", 21, 22, 3},
    {"kPluginKnobDataForm6", 21, 23, 3},
    {"kPluginKnobDataForm7", 21, 24, 3},
    {"kPluginKnobDataForm8", 21, 25, 3},
    {"kPluginKnobDataForm9", 21, 26, 3},
    {"kPluginKnobDataForm10", 21, 27, 3},
    {"kPluginKnobDataForm11", 21, 28, 3},
    {"kPluginKnobDataForm12", 21, 29, 3},
    {"kPluginKnobDataForm13", 21, 30, 3},
    {"kPluginKnobDataForm14", 21, 31, 3},
    {"kPluginKnobDataForm15", 21, 32, 3},
    {"kPluginKnobDataForm16", 21, 33, 3},
    {"kPluginKnobValForm", 21, 34, 3},
    {nullptr, -1, -1, -1},
};

// 150
const valentry v_kSetupRemote[] = {
    {"kSetupRemoteTarget", 22, 0, 3},
    {"kSetupRemoteBank", 22, 1, 3},
    {"kSetupRemoteSwLatch", 22, 2, 3},
    {"kSetupRemoteEnable", 22, 3, 3},
    {"kSetupRemoteOnLearn", 22, 4, 3},
    {"kSetupRemoteFdLearn", 22, 5, 3},
    {"kSetupRemoteEncLearn", 22, 6, 3},
    {"kSetupRemoteTerminal", 22, 7, 3},
    {"kSetupRemotePortNum", 22, 8, 3},
    {nullptr, -1, -1, -1},
};

// 151
const valentry v_kSetupRemoteUDFBank[] = {
    {"kRemoteUDFBTitle1", 23, 0, 3},
    {"kRemoteUDFBTitle2", 23, 1, 3},
    {"kRemoteUDFBTitle3", 23, 2, 3},
    {"kRemoteUDFBTitle4", 23, 3, 3},
    {"kRemoteUDFBTitle5", 23, 4, 3},
    {"kRemoteUDFBTitle6", 23, 5, 3},
    {"kRemoteUDFBTitle7", 23, 6, 3},
    {"kRemoteUDFBTitle8", 23, 7, 3},
    {"kRemoteUDFBTitle9", 23, 8, 3},
    {"kRemoteUDFBTitle10", 23, 9, 3},
    {"kRemoteUDFBTitle11", 23, 10, 3},
    {"kRemoteUDFBTitle12", 23, 11, 3},
    {"kRemoteUDFBTitle13", 23, 12, 3},
    {"kRemoteUDFBTitle14", 23, 13, 3},
    {"kRemoteUDFBTitle15", 23, 14, 3},
    {"kRemoteUDFBTitle16", 23, 15, 3},
    {"kRemoteSwOnLatch", 23, 16, 3},
    {nullptr, -1, -1, -1},
};

// 152
const valentry v_kSetupRemoteUDFBCName[] = {
    {"kRemoteCNameShort1", 24, 0, 3},
    {"kRemoteCNameShort2", 24, 1, 3},
    {"kRemoteCNameShort3", 24, 2, 3},
    {"kRemoteCNameShort4", 24, 3, 3},
    {"kRemoteCNameLong1", 24, 4, 3},
    {"kRemoteCNameLong2", 24, 5, 3},
    {"kRemoteCNameLong3", 24, 6, 3},
    {"kRemoteCNameLong4", 24, 7, 3},
    {"kRemoteCNameLong5", 24, 8, 3},
    {"kRemoteCNameLong6", 24, 9, 3},
    {"kRemoteCNameLong7", 24, 10, 3},
    {"kRemoteCNameLong8", 24, 11, 3},
    {"kRemoteCNameLong9", 24, 12, 3},
    {"kRemoteCNameLong10", 24, 13, 3},
    {"kRemoteCNameLong11", 24, 14, 3},
    {"kRemoteCNameLong12", 24, 15, 3},
    {"kRemoteCNameLong13", 24, 16, 3},
    {"kRemoteCNameLong14", 24, 17, 3},
    {"kRemoteCNameLong15", 24, 18, 3},
    {"kRemoteCNameLong16", 24, 19, 3},
    {nullptr, -1, -1, -1},
};

// 153
const valentry v_kSetupRemoteUDFBDForm[] = {
    {"kRemoteDFormOnFormat1", 25, 0, 3},
    {"kRemoteDFormOnFormat2", 25, 1, 3},
    {"kRemoteDFormOnFormat3", 25, 2, 3},
    {"kRemoteDFormOnFormat4", 25, 3, 3},
    {"kRemoteDFormOnFormat5", 25, 4, 3},
    {"kRemoteDFormOnFormat6", 25, 5, 3},
    {"kRemoteDFormOnFormat7", 25, 6, 3},
    {"kRemoteDFormOnFormat8", 25, 7, 3},
    {"kRemoteDFormOnFormat9", 25, 8, 3},
    {"kRemoteDFormOnFormat10", 25, 9, 3},
    {"kRemoteDFormOnFormat11", 25, 10, 3},
    {"kRemoteDFormOnFormat12", 25, 11, 3},
    {"kRemoteDFormOnFormat13", 25, 12, 3},
    {"kRemoteDFormOnFormat14", 25, 13, 3},
    {"kRemoteDFormOnFormat15", 25, 14, 3},
    {"kRemoteDFormOnFormat16", 25, 15, 3},
    {"kRemoteDFormFadFormat1", 25, 16, 3},
    {"kRemoteDFormFadFormat2", 25, 17, 3},
    {"kRemoteDFormFadFormat3", 25, 18, 3},
    {"kRemoteDFormFadFormat4", 25, 19, 3},
    {"kRemoteDFormFadFormat5", 25, 20, 3},
    {"kRemoteDFormFadFormat6", 25, 21, 3},
    {"kRemoteDFormFadFormat7", 25, 22, 3},
    {"kRemoteDFormFadFormat8", 25, 23, 3},
    {"kRemoteDFormFadFormat9", 25, 24, 3},
    {"kRemoteDFormFadFormat10", 25, 25, 3},
    {"kRemoteDFormFadFormat11", 25, 26, 3},
    {"kRemoteDFormFadFormat12", 25, 27, 3},
    {"kRemoteDFormFadFormat13", 25, 28, 3},
    {"kRemoteDFormFadFormat14", 25, 29, 3},
    {"kRemoteDFormFadFormat15", 25, 30, 3},
    {"kRemoteDFormFadFormat16", 25, 31, 3},
    {"kRemoteDFormEncFormat1", 25, 32, 3},
    {"kRemoteDFormEncFormat2", 25, 33, 3},
    {"kRemoteDFormEncFormat3", 25, 34, 3},
    {"kRemoteDFormEncFormat4", 25, 35, 3},
    {"kRemoteDFormEncFormat5", 25, 36, 3},
    {"kRemoteDFormEncFormat6", 25, 37, 3},
    {"kRemoteDFormEncFormat7", 25, 38, 3},
    {"kRemoteDFormEncFormat8", 25, 39, 3},
    {"kRemoteDFormEncFormat9", 25, 40, 3},
    {"kRemoteDFormEncFormat10", 25, 41, 3},
    {"kRemoteDFormEncFormat11", 25, 42, 3},
    {"kRemoteDFormEncFormat12", 25, 43, 3},
    {"kRemoteDFormEncFormat13", 25, 44, 3},
    {"kRemoteDFormEncFormat14", 25, 45, 3},
    {"kRemoteDFormEncFormat15", 25, 46, 3},
    {"kRemoteDFormEncFormat16", 25, 47, 3},
    {nullptr, -1, -1, -1},
};

// 154
const valentry v_kSetupRemoteFreeChAss[] = {
    {"kRemoteFreeChAssign1", 26, 0, 3},
    {"kRemoteFreeChAssign2", 26, 1, 3},
    {"kRemoteFreeChAssign3", 26, 2, 3},
    {"kRemoteFreeChAssign4", 26, 3, 3},
    {"kRemoteFreeChAssign5", 26, 4, 3},
    {"kRemoteFreeChAssign6", 26, 5, 3},
    {"kRemoteFreeChAssign7", 26, 6, 3},
    {"kRemoteFreeChAssign8", 26, 7, 3},
    {"kRemoteFreeChAssign9", 26, 8, 3},
    {"kRemoteFreeChAssign10", 26, 9, 3},
    {"kRemoteFreeChAssign11", 26, 10, 3},
    {"kRemoteFreeChAssign12", 26, 11, 3},
    {"kRemoteFreeChAssign13", 26, 12, 3},
    {"kRemoteFreeChAssign14", 26, 13, 3},
    {"kRemoteFreeChAssign15", 26, 14, 3},
    {"kRemoteFreeChAssign16", 26, 15, 3},
    {"kRemoteFreeChAssign17", 26, 16, 3},
    {"kRemoteFreeChAssign18", 26, 17, 3},
    {"kRemoteFreeChAssign19", 26, 18, 3},
    {"kRemoteFreeChAssign20", 26, 19, 3},
    {"kRemoteFreeChAssign21", 26, 20, 3},
    {"kRemoteFreeChAssign22", 26, 21, 3},
    {"kRemoteFreeChAssign23", 26, 22, 3},
    {"kRemoteFreeChAssign24", 26, 23, 3},
    {nullptr, -1, -1, -1},
};

// 155
const valentry v_kSetupPortNameAD[] = {
    {"kNameADShort1", 27, 0, 3},
    {"kNameADShort2", 27, 1, 3},
    {"kNameADShort3", 27, 2, 3},
    {"kNameADShort4", 27, 3, 3},
    {"kNameADLong1", 27, 4, 3},
    {"kNameADLong2", 27, 5, 3},
    {"kNameADLong3", 27, 6, 3},
    {"kNameADLong4", 27, 7, 3},
    {"kNameADLong5", 27, 8, 3},
    {"kNameADLong6", 27, 9, 3},
    {"kNameADLong7", 27, 10, 3},
    {"kNameADLong8", 27, 11, 3},
    {"kNameADLong9", 27, 12, 3},
    {"kNameADLong10", 27, 13, 3},
    {"kNameADLong11", 27, 14, 3},
    {"kNameADLong12", 27, 15, 3},
    {"kNameADLong13", 27, 16, 3},
    {"kNameADLong14", 27, 17, 3},
    {"kNameADLong15", 27, 18, 3},
    {"kNameADLong16", 27, 19, 3},
    {nullptr, -1, -1, -1},
};

// 156
const valentry v_kSetupPortNameSlotIn[] = {
    {"kNameSlotInShort1", 28, 0, 3},
    {"kNameSlotInShort2", 28, 1, 3},
    {"kNameSlotInShort3", 28, 2, 3},
    {"kNameSlotInShort4", 28, 3, 3},
    {"kNameSlotInLong1", 28, 4, 3},
    {"kNameSlotInLong2", 28, 5, 3},
    {"kNameSlotInLong3", 28, 6, 3},
    {"kNameSlotInLong4", 28, 7, 3},
    {"kNameSlotInLong5", 28, 8, 3},
    {"kNameSlotInLong6", 28, 9, 3},
    {"kNameSlotInLong7", 28, 10, 3},
    {"kNameSlotInLong8", 28, 11, 3},
    {"kNameSlotInLong9", 28, 12, 3},
    {"kNameSlotInLong10", 28, 13, 3},
    {"kNameSlotInLong11", 28, 14, 3},
    {"kNameSlotInLong12", 28, 15, 3},
    {"kNameSlotInLong13", 28, 16, 3},
    {"kNameSlotInLong14", 28, 17, 3},
    {"kNameSlotInLong15", 28, 18, 3},
    {"kNameSlotInLong16", 28, 19, 3},
    {nullptr, -1, -1, -1},
};

// 157
const valentry v_kSetupPortNameD2TrIn[] = {
    {"kNameD2TrInShort1", 29, 0, 3},
    {"kNameD2TrInShort2", 29, 1, 3},
    {"kNameD2TrInShort3", 29, 2, 3},
    {"kNameD2TrInShort4", 29, 3, 3},
    {"kNameD2TrInLong1", 29, 4, 3},
    {"kNameD2TrInLong2", 29, 5, 3},
    {"kNameD2TrInLong3", 29, 6, 3},
    {"kNameD2TrInLong4", 29, 7, 3},
    {"kNameD2TrInLong5", 29, 8, 3},
    {"kNameD2TrInLong6", 29, 9, 3},
    {"kNameD2TrInLong7", 29, 10, 3},
    {"kNameD2TrInLong8", 29, 11, 3},
    {"kNameD2TrInLong9", 29, 12, 3},
    {"kNameD2TrInLong10", 29, 13, 3},
    {"kNameD2TrInLong11", 29, 14, 3},
    {"kNameD2TrInLong12", 29, 15, 3},
    {"kNameD2TrInLong13", 29, 16, 3},
    {"kNameD2TrInLong14", 29, 17, 3},
    {"kNameD2TrInLong15", 29, 18, 3},
    {"kNameD2TrInLong16", 29, 19, 3},
    {nullptr, -1, -1, -1},
};

// 158
const valentry v_kSetupPortNameA2Tr[] = {
    {"kNameA2TrShort1", 30, 0, 3},
    {"kNameA2TrShort2", 30, 1, 3},
    {"kNameA2TrShort3", 30, 2, 3},
    {"kNameA2TrShort4", 30, 3, 3},
    {"kNameA2TrLong1", 30, 4, 3},
    {"kNameA2TrLong2", 30, 5, 3},
    {"kNameA2TrLong3", 30, 6, 3},
    {"kNameA2TrLong4", 30, 7, 3},
    {"kNameA2TrLong5", 30, 8, 3},
    {"kNameA2TrLong6", 30, 9, 3},
    {"kNameA2TrLong7", 30, 10, 3},
    {"kNameA2TrLong8", 30, 11, 3},
    {"kNameA2TrLong9", 30, 12, 3},
    {"kNameA2TrLong10", 30, 13, 3},
    {"kNameA2TrLong11", 30, 14, 3},
    {"kNameA2TrLong12", 30, 15, 3},
    {"kNameA2TrLong13", 30, 16, 3},
    {"kNameA2TrLong14", 30, 17, 3},
    {"kNameA2TrLong15", 30, 18, 3},
    {"kNameA2TrLong16", 30, 19, 3},
    {nullptr, -1, -1, -1},
};

// 159
const valentry v_kSetupPortNameSlotOut[] = {
    {"kNameSlotOutShort1", 31, 0, 3},
    {"kNameSlotOutShort2", 31, 1, 3},
    {"kNameSlotOutShort3", 31, 2, 3},
    {"kNameSlotOutShort4", 31, 3, 3},
    {"kNameSlotOutLong1", 31, 4, 3},
    {"kNameSlotOutLong2", 31, 5, 3},
    {"kNameSlotOutLong3", 31, 6, 3},
    {"kNameSlotOutLong4", 31, 7, 3},
    {"kNameSlotOutLong5", 31, 8, 3},
    {"kNameSlotOutLong6", 31, 9, 3},
    {"kNameSlotOutLong7", 31, 10, 3},
    {"kNameSlotOutLong8", 31, 11, 3},
    {"kNameSlotOutLong9", 31, 12, 3},
    {"kNameSlotOutLong10", 31, 13, 3},
    {"kNameSlotOutLong11", 31, 14, 3},
    {"kNameSlotOutLong12", 31, 15, 3},
    {"kNameSlotOutLong13", 31, 16, 3},
    {"kNameSlotOutLong14", 31, 17, 3},
    {"kNameSlotOutLong15", 31, 18, 3},
    {"kNameSlotOutLong16", 31, 19, 3},
    {nullptr, -1, -1, -1},
};

// 160
const valentry v_kSetupPortNameOmniOut[] = {
    {"kNameOmniOutShort1", 32, 0, 3},
    {"kNameOmniOutShort2", 32, 1, 3},
    {"kNameOmniOutShort3", 32, 2, 3},
    {"kNameOmniOutShort4", 32, 3, 3},
    {"kNameOmniOutLong1", 32, 4, 3},
    {"kNameOmniOutLong2", 32, 5, 3},
    {"kNameOmniOutLong3", 32, 6, 3},
    {"kNameOmniOutLong4", 32, 7, 3},
    {"kNameOmniOutLong5", 32, 8, 3},
    {"kNameOmniOutLong6", 32, 9, 3},
    {"kNameOmniOutLong7", 32, 10, 3},
    {"kNameOmniOutLong8", 32, 11, 3},
    {"kNameOmniOutLong9", 32, 12, 3},
    {"kNameOmniOutLong10", 32, 13, 3},
    {"kNameOmniOutLong11", 32, 14, 3},
    {"kNameOmniOutLong12", 32, 15, 3},
    {"kNameOmniOutLong13", 32, 16, 3},
    {"kNameOmniOutLong14", 32, 17, 3},
    {"kNameOmniOutLong15", 32, 18, 3},
    {"kNameOmniOutLong16", 32, 19, 3},
    {nullptr, -1, -1, -1},
};

// 161
const valentry v_kSetupPortNameD2TrOut[] = {
    {"kNameD2TrOutShort1", 33, 0, 3},
    {"kNameD2TrOutShort2", 33, 1, 3},
    {"kNameD2TrOutShort3", 33, 2, 3},
    {"kNameD2TrOutShort4", 33, 3, 3},
    {"kNameD2TrOutLong1", 33, 4, 3},
    {"kNameD2TrOutLong2", 33, 5, 3},
    {"kNameD2TrOutLong3", 33, 6, 3},
    {"kNameD2TrOutLong4", 33, 7, 3},
    {"kNameD2TrOutLong5", 33, 8, 3},
    {"kNameD2TrOutLong6", 33, 9, 3},
    {"kNameD2TrOutLong7", 33, 10, 3},
    {"kNameD2TrOutLong8", 33, 11, 3},
    {"kNameD2TrOutLong9", 33, 12, 3},
    {"kNameD2TrOutLong10", 33, 13, 3},
    {"kNameD2TrOutLong11", 33, 14, 3},
    {"kNameD2TrOutLong12", 33, 15, 3},
    {"kNameD2TrOutLong13", 33, 16, 3},
    {"kNameD2TrOutLong14", 33, 17, 3},
    {"kNameD2TrOutLong15", 33, 18, 3},
    {"kNameD2TrOutLong16", 33, 19, 3},
    {nullptr, -1, -1, -1},
};

// 162
const valentry v_kSetupDIOParam[] = {
    {"kDIOWcMaster", 34, 0, 3},
    {"kDIOSRC2TrD1In", 34, 1, 3},
    {"kDIOSRC2TrD2In", 34, 2, 3},
    {"kDIOSRC2TrD3In", 34, 3, 3},
    {"kDIOSRC2TrD1Out", 34, 4, 3},
    {"kDIOSRC2TrD2Out", 34, 5, 3},
    {"kDIOSRC2TrD3Out", 34, 6, 3},
    {"kDIOFs2TrD1Out", 34, 7, 3},
    {"kDIOFs2TrD2Out", 34, 8, 3},
    {"kDIOFs2TrD3Out", 34, 9, 3},
    {"kDIOHighFsFormInSL1", 34, 10, 3},
    {"kDIOHighFsFormInSL2", 34, 11, 3},
    {"kDIOHighFsFormInSL3", 34, 12, 3},
    {"kDIOHighFsFormInSL4", 34, 13, 3},
    {"kDIOHighFsFormInSL5", 34, 14, 3},
    {"kDIOHighFsFormInSL6", 34, 15, 3},
    {"kDIOHighFsFormOutSL1", 34, 16, 3},
    {"kDIOHighFsFormOutSL2", 34, 17, 3},
    {"kDIOHighFsFormOutSL3", 34, 18, 3},
    {"kDIOHighFsFormOutSL4", 34, 19, 3},
    {"kDIOHighFsFormOutSL5", 34, 20, 3},
    {"kDIOHighFsFormOutSL6", 34, 21, 3},
    {"kDIOSL1SRC12Bt", 34, 22, 3},
    {"kDIOSL1SRC34Bt", 34, 23, 3},
    {"kDIOSL1SRC56Bt", 34, 24, 3},
    {"kDIOSL1SRC78Bt", 34, 25, 3},
    {"kDIOSL2SRC12Bt", 34, 26, 3},
    {"kDIOSL2SRC34Bt", 34, 27, 3},
    {"kDIOSL2SRC56Bt", 34, 28, 3},
    {"kDIOSL2SRC78Bt", 34, 29, 3},
    {"kDIOSL3SRC12Bt", 34, 30, 3},
    {"kDIOSL3SRC34Bt", 34, 31, 3},
    {"kDIOSL3SRC56Bt", 34, 32, 3},
    {"kDIOSL3SRC78Bt", 34, 33, 3},
    {"kDIOSL4SRC12Bt", 34, 34, 3},
    {"kDIOSL4SRC34Bt", 34, 35, 3},
    {"kDIOSL4SRC56Bt", 34, 36, 3},
    {"kDIOSL4SRC78Bt", 34, 37, 3},
    {"kDIOSL5SRC12Bt", 34, 38, 3},
    {"kDIOSL5SRC34Bt", 34, 39, 3},
    {"kDIOSL5SRC56Bt", 34, 40, 3},
    {"kDIOSL5SRC78Bt", 34, 41, 3},
    {"kDIOSL6SRC12Bt", 34, 42, 3},
    {"kDIOSL6SRC34Bt", 34, 43, 3},
    {"kDIOSL6SRC56Bt", 34, 44, 3},
    {"kDIOSL6SRC78Bt", 34, 45, 3},
    {"kDIOSL1SRC12Fs", 34, 46, 3},
    {"kDIOSL1SRC34Fs", 34, 47, 3},
    {"kDIOSL1SRC56Fs", 34, 48, 3},
    {"kDIOSL1SRC78Fs", 34, 49, 3},
    {"kDIOSL2SRC12Fs", 34, 50, 3},
    {"kDIOSL2SRC34Fs", 34, 51, 3},
    {"kDIOSL2SRC56Fs", 34, 52, 3},
    {"kDIOSL2SRC78Fs", 34, 53, 3},
    {"kDIOSL3SRC12Fs", 34, 54, 3},
    {"kDIOSL3SRC34Fs", 34, 55, 3},
    {"kDIOSL3SRC56Fs", 34, 56, 3},
    {"kDIOSL3SRC78Fs", 34, 57, 3},
    {"kDIOSL4SRC12Fs", 34, 58, 3},
    {"kDIOSL4SRC34Fs", 34, 59, 3},
    {"kDIOSL4SRC56Fs", 34, 60, 3},
    {"kDIOSL4SRC78Fs", 34, 61, 3},
    {"kDIOSL5SRC12Fs", 34, 62, 3},
    {"kDIOSL5SRC34Fs", 34, 63, 3},
    {"kDIOSL5SRC56Fs", 34, 64, 3},
    {"kDIOSL5SRC78Fs", 34, 65, 3},
    {"kDIOSL6SRC12Fs", 34, 66, 3},
    {"kDIOSL6SRC34Fs", 34, 67, 3},
    {"kDIOSL6SRC56Fs", 34, 68, 3},
    {"kDIOSL6SRC78Fs", 34, 69, 3},
    {nullptr, -1, -1, -1},
};

// 163
const valentry v_kSetupDIODitherSlot[] = {
    {"kDitherBit0102", 35, 0, 3},
    {"kDitherBit0304", 35, 1, 3},
    {"kDitherBit0506", 35, 2, 3},
    {"kDitherBit0708", 35, 3, 3},
    {"kDitherBit0910", 35, 4, 3},
    {"kDitherBit1112", 35, 5, 3},
    {"kDitherBit1314", 35, 6, 3},
    {"kDitherBit1516", 35, 7, 3},
    {nullptr, -1, -1, -1},
};

// 164
const valentry v_kSetupDIODitherD2Tr[] = {
    {"kDitherTr1", 36, 0, 3},
    {"kDitherTr2", 36, 1, 3},
    {"kDitherTr3", 36, 2, 3},
    {nullptr, -1, -1, -1},
};

// 165
const valentry v_kSetupDIOCascade[] = {
    {"kDIOCascadeBus1", 37, 0, 3},
    {"kDIOCascadeBus2", 37, 1, 3},
    {"kDIOCascadeBus3", 37, 2, 3},
    {"kDIOCascadeBus4", 37, 3, 3},
    {"kDIOCascadeBus5", 37, 4, 3},
    {"kDIOCascadeBus6", 37, 5, 3},
    {"kDIOCascadeBus7", 37, 6, 3},
    {"kDIOCascadeBus8", 37, 7, 3},
    {"kDIOCascadeAUX1", 37, 8, 3},
    {"kDIOCascadeAUX2", 37, 9, 3},
    {"kDIOCascadeAUX3", 37, 10, 3},
    {"kDIOCascadeAUX4", 37, 11, 3},
    {"kDIOCascadeAUX5", 37, 12, 3},
    {"kDIOCascadeAUX6", 37, 13, 3},
    {"kDIOCascadeAUX7", 37, 14, 3},
    {"kDIOCascadeAUX8", 37, 15, 3},
    {"kDIOCascadeAUX9", 37, 16, 3},
    {"kDIOCascadeAUX10", 37, 17, 3},
    {"kDIOCascadeAUX11", 37, 18, 3},
    {"kDIOCascadeAUX12", 37, 19, 3},
    {"kDIOCascadeSolo", 37, 20, 3},
    {"kDIOCascadeStereo", 37, 21, 3},
    {"kDIOCascadeAttBus1", 37, 22, 3},
    {"kDIOCascadeAttBus2", 37, 23, 3},
    {"kDIOCascadeAttBus3", 37, 24, 3},
    {"kDIOCascadeAttBus4", 37, 25, 3},
    {"kDIOCascadeAttBus5", 37, 26, 3},
    {"kDIOCascadeAttBus6", 37, 27, 3},
    {"kDIOCascadeAttBus7", 37, 28, 3},
    {"kDIOCascadeAttBus8", 37, 29, 3},
    {"kDIOCascadeAttAUX1", 37, 30, 3},
    {"kDIOCascadeAttAUX2", 37, 31, 3},
    {"kDIOCascadeAttAUX3", 37, 32, 3},
    {"kDIOCascadeAttAUX4", 37, 33, 3},
    {"kDIOCascadeAttAUX5", 37, 34, 3},
    {"kDIOCascadeAttAUX6", 37, 35, 3},
    {"kDIOCascadeAttAUX7", 37, 36, 3},
    {"kDIOCascadeAttAUX8", 37, 37, 3},
    {"kDIOCascadeAttAUX9", 37, 38, 3},
    {"kDIOCascadeAttAUX10", 37, 39, 3},
    {"kDIOCascadeAttAUX11", 37, 40, 3},
    {"kDIOCascadeAttAUX12", 37, 41, 3},
    {"kDIOCascadeAttSolo", 37, 42, 3},
    {"kDIOCascadeAttStereo", 37, 43, 3},
    {"kDIOCascadeQuilloMode", 37, 44, 3},
    {"kDIOCascadeMode", 37, 45, 3},
    {"kDIOCascadeMaster", 37, 46, 3},
    {nullptr, -1, -1, -1},
};

// 166
const valentry v_kSetupDIOTASCAM[] = {
    {"kDIOTASCAM", 38, 0, 3},
    {nullptr, -1, -1, -1},
};

// 167
const valentry v_kSoloSafeInput[] = {
    {"kSoloSafeInputIndex", 39, 0, 3},
    {nullptr, -1, -1, -1},
};

// 168
const valentry v_kSoloSafeBus[] = {
    {"kSoloSafeBusIndex", 40, 0, 3},
    {nullptr, -1, -1, -1},
};

// 169
const valentry v_kSoloSafeAUX[] = {
    {"kSoloSafeAUXIndex", 41, 0, 3},
    {nullptr, -1, -1, -1},
};

// 170
const valentry v_kSoloSafeMatrix[] = {
    {"kSoloSafeMatrixIndex", 42, 0, 3},
    {nullptr, -1, -1, -1},
};

// 171
const valentry v_kSoloSafeStereo[] = {
    {"kSoloSafeStereoIndex", 43, 0, 3},
    {nullptr, -1, -1, -1},
};

// 172
const valentry v_kSetupSolo[] = {
    {"kSoloSolo", 44, 0, 3},
    {"kSoloSel", 44, 1, 3},
    {"kSoloListen", 44, 2, 3},
    {"kSoloDimmLevel", 44, 3, 3},
    {"kSoloSoloLevel", 44, 4, 3},
    {"kSoloStatus", 44, 5, 3},
    {"kSoloInOut", 44, 6, 3},
    {"kSoloFollowPan", 44, 7, 3},
    {"kSoloAUXLink", 44, 8, 3},
    {"kSoloFaderRelease", 44, 9, 3},
    {nullptr, -1, -1, -1},
};

// 173
const valentry v_kSetupSoloChOn[] = {
    {"kSoloChOn", 45, 0, 3},
    {"kSoloChSafe", 45, 1, 3},
    {"kSoloChTotalOn", 45, 2, 3},
    {nullptr, -1, -1, -1},
};

// 174
const valentry v_kSetupSoloMasterOn[] = {
    {"kSoloMasterOn", 46, 0, 3},
    {"kSoloMasterOnBK", 46, 1, 3},
    {"kSoloMasterTotalOn", 46, 2, 3},
    {nullptr, -1, -1, -1},
};

// 175
const valentry v_kSetupSurrMonitor[] = {
    {"kMonitorMatrix", 47, 0, 3},
    {"kMonitorMatrix1ATT1", 47, 1, 3},
    {"kMonitorMatrix1ATT2", 47, 2, 3},
    {"kMonitorMatrix1ATT3", 47, 3, 3},
    {"kMonitorMatrix2ATT1", 47, 4, 3},
    {"kMonitorMatrix2ATT2", 47, 5, 3},
    {"kMonitorMatrix2ATT3", 47, 6, 3},
    {"kMonitorMatrix2ATT4", 47, 7, 3},
    {"kMonitorMatrix2ATT5", 47, 8, 3},
    {"kMonitorMatrix3ATT1", 47, 9, 3},
    {"kMonitorMatrix3ATT2", 47, 10, 3},
    {"kMonitorMatrix3ATT3", 47, 11, 3},
    {"kMonitorMatrix4ATT1", 47, 12, 3},
    {"kBassManagePattern", 47, 13, 3},
    {"kBassManageOn", 47, 14, 3},
    {"kBassManageHPF", 47, 15, 3},
    {"kBassManageLPF1", 47, 16, 3},
    {"kBassManageLPF2", 47, 17, 3},
    {"kBassManageATT", 47, 18, 3},
    {"kBassManageAMP", 47, 19, 3},
    {"kSurrMonitorAttBusOn", 47, 20, 3},
    {"kSurrMonitorDlyBusOn", 47, 21, 3},
    {"kMonitorBusSolo", 47, 22, 3},
    {"kMonitorSurrToCr", 47, 23, 3},
    {"kSurrMonitorSPL85", 47, 24, 3},
    {"kMonitorSurrSPL85Level", 47, 25, 3},
    {"kSpeakerOscOn", 47, 26, 3},
    {"kSpeakerOscRotOn", 47, 27, 3},
    {"kSpeakerOscLFEPhase", 47, 28, 3},
    {"kSpeakerOscSel", 47, 29, 3},
    {"kMonitorMatrix1ATT4", 47, 30, 3},
    {"kMonitorMatrix5ATT1", 47, 31, 3},
    {"kMonitorMatrix5ATT2", 47, 32, 3},
    {"kMonitorMatrix6ATT1", 47, 33, 3},
    {"kMonitorMatrix6ATT2", 47, 34, 3},
    {"kMonitorMatrix7ATT1", 47, 35, 3},
    {"kMonitorMatrix7ATT2", 47, 36, 3},
    {"kMonitorMatrix7ATT3", 47, 37, 3},
    {"kMonitorMatrix7ATT4", 47, 38, 3},
    {"kMonitorMatrix7ATT5", 47, 39, 3},
    {"kMonitorMatrix8ATT1", 47, 40, 3},
    {"kMonitorMatrix8ATT2", 47, 41, 3},
    {"kMonitorMatrix8ATT3", 47, 42, 3},
    {"kMonitorMatrix8ATT4", 47, 43, 3},
    {"kMonitorMatrix8ATT5", 47, 44, 3},
    {"kMonitorMatrix8ATT6", 47, 45, 3},
    {"kBassManageHPF2", 47, 46, 3},
    {"kBassManageHPF3", 47, 47, 3},
    {"kBassManageATT2", 47, 48, 3},
    {"kSnapToSPL85", 47, 49, 3},
    {nullptr, -1, -1, -1},
};

// 176
const valentry v_kSetupSurrMoniAssign[] = {
    {"kMonitorAssign1", 48, 0, 3},
    {"kMonitorAssign2", 48, 1, 3},
    {nullptr, -1, -1, -1},
};

// 177
const valentry v_kSetupSurrMoniBus[] = {
    {"kSurrMonitorAtt", 49, 0, 3},
    {"kSurrMonitorDly", 49, 1, 3},
    {"kMonitorBusOn", 49, 2, 3},
    {"kMonitorBusOnBK", 49, 3, 3},
    {"kSpeakerOscBus", 49, 4, 3},
    {"kSpeakerOscBusBK", 49, 5, 3},
    {nullptr, -1, -1, -1},
};

// 178
const valentry v_kSetupSurrMonitorPatch[] = {
    {"kSurrMonitorPatchCh1", 50, 0, 3},
    {"kSurrMonitorPatchCh2", 50, 1, 3},
    {"kSurrMonitorPatchCh3", 50, 2, 3},
    {"kSurrMonitorPatchCh4", 50, 3, 3},
    {"kSurrMonitorPatchCh5", 50, 4, 3},
    {"kSurrMonitorPatchCh6", 50, 5, 3},
    {"kSurrMonitorPatchCh7", 50, 6, 3},
    {"kSurrMonitorPatchCh8", 50, 7, 3},
    {"kSurrMonitorAttInput", 50, 8, 3},
    {"kSurrStMonitorPatchCh1", 50, 9, 3},
    {"kSurrStMonitorPatchCh2", 50, 10, 3},
    {"kSurrStMonitorPatchCh3", 50, 11, 3},
    {"kSurrStMonitorPatchCh4", 50, 12, 3},
    {"kSurrStMonitorPatchCh5", 50, 13, 3},
    {"kSurrStMonitorPatchCh6", 50, 14, 3},
    {"kSurrStMonitorPatchCh7", 50, 15, 3},
    {"kSurrStMonitorPatchCh8", 50, 16, 3},
    {"kSurr31MonitorPatchCh1", 50, 17, 3},
    {"kSurr31MonitorPatchCh2", 50, 18, 3},
    {"kSurr31MonitorPatchCh3", 50, 19, 3},
    {"kSurr31MonitorPatchCh4", 50, 20, 3},
    {"kSurr31MonitorPatchCh5", 50, 21, 3},
    {"kSurr31MonitorPatchCh6", 50, 22, 3},
    {"kSurr31MonitorPatchCh7", 50, 23, 3},
    {"kSurr31MonitorPatchCh8", 50, 24, 3},
    {"kSurr61MonitorPatchCh1", 50, 25, 3},
    {"kSurr61MonitorPatchCh2", 50, 26, 3},
    {"kSurr61MonitorPatchCh3", 50, 27, 3},
    {"kSurr61MonitorPatchCh4", 50, 28, 3},
    {"kSurr61MonitorPatchCh5", 50, 29, 3},
    {"kSurr61MonitorPatchCh6", 50, 30, 3},
    {"kSurr61MonitorPatchCh7", 50, 31, 3},
    {"kSurr61MonitorPatchCh8", 50, 32, 3},
    {nullptr, -1, -1, -1},
};

// 179
const valentry v_kMuteSafeInput[] = {
    {"kMuteSafeInputIndex", 51, 0, 3},
    {nullptr, -1, -1, -1},
};

// 180
const valentry v_kMuteSafeBus[] = {
    {"kMuteSafeBusIndex", 52, 0, 3},
    {nullptr, -1, -1, -1},
};

// 181
const valentry v_kMuteSafeAUX[] = {
    {"kMuteSafeAUXIndex", 53, 0, 3},
    {nullptr, -1, -1, -1},
};

// 182
const valentry v_kMuteSafeMatrix[] = {
    {"kMuteSafeMatrixIndex", 54, 0, 3},
    {nullptr, -1, -1, -1},
};

// 183
const valentry v_kMuteSafeStereo[] = {
    {"kMuteSafeStereoIndex", 55, 0, 3},
    {nullptr, -1, -1, -1},
};

// 184
const valentry v_kSetupAutomixSetup[] = {
    {"kAutomixTimRef", 56, 0, 3},
    {"kAutomixMotorOff", 56, 1, 3},
    {"kAutomixTimReturn", 56, 2, 3},
    {"kAutomixGen", 56, 3, 3},
    {"kAutomixOffset", 56, 4, 3},
    {"kAutomixAmixEnable", 56, 5, 3},
    {"kAutomixWriteToEnd", 56, 6, 3},
    {"kAutomixFdReturn", 56, 7, 3},
    {"kAutomixRelative", 56, 8, 3},
    {"kAutomixTouchOut", 56, 9, 3},
    {"kAutomixTouchIn", 56, 10, 3},
    {"kAutomixFader", 56, 11, 3},
    {"kAutomixChOn", 56, 12, 3},
    {"kAutomixPan", 56, 13, 3},
    {"kAutomixEQ", 56, 14, 3},
    {"kAutomixAUX", 56, 15, 3},
    {"kAutomixAUXOn", 56, 16, 3},
    {"kAutomixEffect", 56, 17, 3},
    {"kAutomixSurr", 56, 18, 3},
    {"kAutomixAccuracy", 56, 19, 3},
    {"kAutomixSyncDropSMPTE", 56, 20, 3},
    {"kAutomixSyncDropMTC", 56, 21, 3},
    {"kAutomixSyncLockSMPTE", 56, 22, 3},
    {"kAutomixSyncLockMTC", 56, 23, 3},
    {"kAutomixSyncJumpSMPTE", 56, 24, 3},
    {"kAutomixSyncJumpMTC", 56, 25, 3},
    {"kAutomixInsertTimeLink", 56, 26, 3},
    {nullptr, -1, -1, -1},
};

// 185
const valentry v_kAutomixEditInput[] = {
    {"kEditInput", 57, 0, 3},
    {nullptr, -1, -1, -1},
};

// 186
const valentry v_kAutomixEditBus[] = {
    {"kEditBus", 58, 0, 3},
    {nullptr, -1, -1, -1},
};

// 187
const valentry v_kAutomixEditAUX[] = {
    {"kEditAUX", 59, 0, 3},
    {nullptr, -1, -1, -1},
};

// 188
const valentry v_kAutomixEditMatrix[] = {
    {"kEditMatrix", 60, 0, 3},
    {nullptr, -1, -1, -1},
};

// 189
const valentry v_kAutomixEditStereo[] = {
    {"kEditStereo", 61, 0, 3},
    {nullptr, -1, -1, -1},
};

// 190
const valentry v_kAutomixEditEffect[] = {
    {"kEditEff", 62, 0, 3},
    {nullptr, -1, -1, -1},
};

// 191
const valentry v_kAutomixEditPlugIn[] = {
    {"kEditPlug", 63, 0, 3},
    {nullptr, -1, -1, -1},
};

// 192
const valentry v_kAutomixEditRemote[] = {
    {"kEditRemo", 64, 0, 3},
    {nullptr, -1, -1, -1},
};

// 193
const valentry v_kAutomixEditParameter[] = {
    {"kEditFader", 65, 0, 3},
    {"kEditChOn", 65, 1, 3},
    {"kEditPan", 65, 2, 3},
    {"kEditSurr", 65, 3, 3},
    {"kEditEQ", 65, 4, 3},
    {"kEditEffect", 65, 5, 3},
    {"kEditPlugIn", 65, 6, 3},
    {"kEditAUX1", 65, 7, 3},
    {"kEditAUX2", 65, 8, 3},
    {"kEditAUX3", 65, 9, 3},
    {"kEditAUX4", 65, 10, 3},
    {"kEditAUX5", 65, 11, 3},
    {"kEditAUX6", 65, 12, 3},
    {"kEditAUX7", 65, 13, 3},
    {"kEditAUX8", 65, 14, 3},
    {"kEditAUX9", 65, 15, 3},
    {"kEditAUX10", 65, 16, 3},
    {"kEditAUX11", 65, 17, 3},
    {"kEditAUX12", 65, 18, 3},
    {"kEditAUX1On", 65, 19, 3},
    {"kEditAUX2On", 65, 20, 3},
    {"kEditAUX3On", 65, 21, 3},
    {"kEditAUX4On", 65, 22, 3},
    {"kEditAUX5On", 65, 23, 3},
    {"kEditAUX6On", 65, 24, 3},
    {"kEditAUX7On", 65, 25, 3},
    {"kEditAUX8On", 65, 26, 3},
    {"kEditAUX9On", 65, 27, 3},
    {"kEditAUX10On", 65, 28, 3},
    {"kEditAUX11On", 65, 29, 3},
    {"kEditAUX12On", 65, 30, 3},
    {"kEditMtrx1", 65, 31, 3},
    {"kEditMtrx2", 65, 32, 3},
    {"kEditMtrx3", 65, 33, 3},
    {"kEditMtrx4", 65, 34, 3},
    {"kEditMtrx1On", 65, 35, 3},
    {"kEditMtrx2On", 65, 36, 3},
    {"kEditMtrx3On", 65, 37, 3},
    {"kEditMtrx4On", 65, 38, 3},
    {"kEditRemote", 65, 39, 3},
    {"kEditScene", 65, 40, 3},
    {"kEditPatch", 65, 41, 3},
    {"kEditEQLib", 65, 42, 3},
    {"kEditGateLib", 65, 43, 3},
    {"kEditCompLib", 65, 44, 3},
    {"kEditEffLib", 65, 45, 3},
    {"kEditGEQLib", 65, 46, 3},
    {"kEditChLib", 65, 47, 3},
    {"kEditEffLib1", 65, 48, 3},
    {"kEditEffLib2", 65, 49, 3},
    {"kEditEffLib3", 65, 50, 3},
    {"kEditEffLib4", 65, 51, 3},
    {"kEditEffLib5", 65, 52, 3},
    {"kEditEffLib6", 65, 53, 3},
    {"kEditEffLib7", 65, 54, 3},
    {"kEditEffLib8", 65, 55, 3},
    {nullptr, -1, -1, -1},
};

// 194
const valentry v_kAutomixEdit[] = {
    {"kEditInTime", 66, 0, 3},
    {"kEditOutTime", 66, 1, 3},
    {"kEditTrim", 66, 2, 3},
    {"kEditTrimIn", 66, 3, 3},
    {"kEditTrimOut", 66, 4, 3},
    {"kEditMemNo", 66, 5, 3},
    {"kEditType", 66, 6, 3},
    {"kEditStatus", 66, 7, 3},
    {"kEditCpToTime", 66, 8, 3},
    {"kEditCpToCh", 66, 9, 3},
    {"kEditSelectedCh", 66, 10, 3},
    {"kEditEventType", 66, 11, 3},
    {"kEditSurrType", 66, 12, 3},
    {"kEditEQType", 66, 13, 3},
    {nullptr, -1, -1, -1},
};

// 195
const valentry v_kAutomixSafeInput[] = {
    {"kSafeInput", 67, 0, 3},
    {nullptr, -1, -1, -1},
};

// 196
const valentry v_kAutomixSafeBus[] = {
    {"kSafeBus", 68, 0, 3},
    {nullptr, -1, -1, -1},
};

// 197
const valentry v_kAutomixSafeAUX[] = {
    {"kSafeAUX", 69, 0, 3},
    {nullptr, -1, -1, -1},
};

// 198
const valentry v_kAutomixSafeMatrix[] = {
    {"kSafeMatrix", 70, 0, 3},
    {nullptr, -1, -1, -1},
};

// 199
const valentry v_kAutomixSafeStereo[] = {
    {"kSafeStereo", 71, 0, 3},
    {nullptr, -1, -1, -1},
};

// 200
const valentry v_kAutomixSafeEffect[] = {
    {"kSafeEffect", 72, 0, 3},
    {nullptr, -1, -1, -1},
};

// 201
const valentry v_kAutomixSafePlugIn[] = {
    {"kSafePlugIn", 73, 0, 3},
    {nullptr, -1, -1, -1},
};

// 202
const valentry v_kAutomixSafeRemote[] = {
    {"kSafeRemote", 74, 0, 3},
    {nullptr, -1, -1, -1},
};

// 203
const valentry v_kSetupNameAutoCopy[] = {
    {"kNameInputAutoCopy", 75, 0, 3},
    {"kNameOutputAutoCopy", 75, 1, 3},
    {"kChNameInputAutoCopy", 75, 2, 3},
    {"kChNameOutputAutoCopy", 75, 3, 3},
    {nullptr, -1, -1, -1},
};

// 204
const valentry v_kSetupToHostSerial[] = {
    {"kToHostSerial", 76, 0, 3},
    {nullptr, -1, -1, -1},
};

// 205
const valentry v_kSetupMIDIRx[] = {
    {"kMIDIRxTerminal", 77, 0, 3},
    {"kMIDIRxPortNum", 77, 1, 3},
    {"kMIDIRxMidiCh", 77, 2, 3},
    {nullptr, -1, -1, -1},
};

// 206
const valentry v_kSetupMIDITx[] = {
    {"kMIDITxTerminal", 78, 0, 3},
    {"kMIDITxPortNum", 78, 1, 3},
    {"kMIDITxMidiCh", 78, 2, 3},
    {nullptr, -1, -1, -1},
};

// 207
const valentry v_kSetupMIDIThruPort[] = {
    {"kMIDIThruTerminal", 79, 0, 3},
    {"kMIDIThruPortNum", 79, 1, 3},
    {nullptr, -1, -1, -1},
};

// 208
const valentry v_kSetupProToolsPort[] = {
    {"kMIDIProToolsTerminal", 80, 0, 3},
    {"kMIDIProToolsPortNum", 80, 1, 3},
    {nullptr, -1, -1, -1},
};

// 209
const valentry v_kSetupHalveroPort[] = {
    {"kMIDIHalveroTerminal", 81, 0, 3},
    {"kMIDIHalveroPortNum", 81, 1, 3},
    {"kMIDIHalveroID", 81, 2, 3},
    {nullptr, -1, -1, -1},
};

// 210
const valentry v_kSetupTimeReference[] = {
    {"kTimeReference", 82, 0, 3},
    {"kTimeRefUSBPortNum", 82, 1, 3},
    {"kTimeRefSerialPortNum", 82, 2, 3},
    {"kTimeRefSlotPortNum", 82, 3, 3},
    {"kTimeRefFrames", 82, 4, 3},
    {nullptr, -1, -1, -1},
};

// 211
const valentry v_kSetupTimeSignature[] = {
    {"kTimeSignatureBar", 83, 0, 3},
    {"kTimeSignatureTime", 83, 1, 3},
    {nullptr, -1, -1, -1},
};

// 212
const valentry v_kSetupMIDITxEnable[] = {
    {"kTxEnablePgmChange", 84, 0, 3},
    {"kTxEnableCtlChange", 84, 1, 3},
    {"kTxEnablePrmChange", 84, 2, 3},
    {"kTxEnableBulk", 84, 3, 3},
    {"kTxEnableMTC", 84, 4, 3},
    {"kTxEnableOthers", 84, 5, 3},
    {"kTxBulkInterval", 84, 6, 3},
    {nullptr, -1, -1, -1},
};

// 213
const valentry v_kSetupMIDIRxEnable[] = {
    {"kRxEnablePgmChange", 85, 0, 3},
    {"kRxEnableCtlChange", 85, 1, 3},
    {"kRxEnablePrmChange", 85, 2, 3},
    {"kRxEnableBulk", 85, 3, 3},
    {"kRxEnableMTC", 85, 4, 3},
    {"kRxEnableOthers", 85, 5, 3},
    {nullptr, -1, -1, -1},
};

// 214
const valentry v_kSetupMIDIOmniEnable[] = {
    {"kOmniEnablePgmChange", 86, 0, 3},
    {"kOmniEnableCtlChange", 86, 1, 3},
    {"kOmniEnablePrmChange", 86, 2, 3},
    {"kOmniEnableBulk", 86, 3, 3},
    {"kOmniEnableMTC", 86, 4, 3},
    {"kOmniEnableOthers", 86, 5, 3},
    {nullptr, -1, -1, -1},
};

// 215
const valentry v_kSetupMIDIEchoEnable[] = {
    {"kEchoEnablePgmChange", 87, 0, 3},
    {"kEchoEnableCtlChange", 87, 1, 3},
    {"kEchoEnablePrmChange", 87, 2, 3},
    {"kEchoEnableBulk", 87, 3, 3},
    {"kEchoEnableMTC", 87, 4, 3},
    {"kEchoEnableOthers", 87, 5, 3},
    {nullptr, -1, -1, -1},
};

// 216
const valentry v_kSetupMIDIControl[] = {
    {"kMIDIControlMode", 88, 0, 3},
    {nullptr, -1, -1, -1},
};

// 217
const valentry v_kSetupPGMChangeTable[] = {
    {"kPGMChangeTable", 89, 0, 3},
    {nullptr, -1, -1, -1},
};

// 218
const valentry v_kSetupCntrlChangeTable[] = {
    {"kCntrlChangeTable0_1", 90, 0, 3},
    {"kCntrlChangeTable0_2", 90, 1, 3},
    {"kCntrlChangeTable0_3", 90, 2, 3},
    {"kCntrlChangeTable1_1", 90, 3, 3},
    {"kCntrlChangeTable1_2", 90, 4, 3},
    {"kCntrlChangeTable1_3", 90, 5, 3},
    {"kCntrlChangeTable2_1", 90, 6, 3},
    {"kCntrlChangeTable2_2", 90, 7, 3},
    {"kCntrlChangeTable2_3", 90, 8, 3},
    {"kCntrlChangeTable3_1", 90, 9, 3},
    {"kCntrlChangeTable3_2", 90, 10, 3},
    {"kCntrlChangeTable3_3", 90, 11, 3},
    {"kCntrlChangeTable4_1", 90, 12, 3},
    {"kCntrlChangeTable4_2", 90, 13, 3},
    {"kCntrlChangeTable4_3", 90, 14, 3},
    {"kCntrlChangeTable5_1", 90, 15, 3},
    {"kCntrlChangeTable5_2", 90, 16, 3},
    {"kCntrlChangeTable5_3", 90, 17, 3},
    {"kCntrlChangeTable6_1", 90, 18, 3},
    {"kCntrlChangeTable6_2", 90, 19, 3},
    {"kCntrlChangeTable6_3", 90, 20, 3},
    {"kCntrlChangeTable7_1", 90, 21, 3},
    {"kCntrlChangeTable7_2", 90, 22, 3},
    {"kCntrlChangeTable7_3", 90, 23, 3},
    {"kCntrlChangeTable8_1", 90, 24, 3},
    {"kCntrlChangeTable8_2", 90, 25, 3},
    {"kCntrlChangeTable8_3", 90, 26, 3},
    {"kCntrlChangeTable9_1", 90, 27, 3},
    {"kCntrlChangeTable9_2", 90, 28, 3},
    {"kCntrlChangeTable9_3", 90, 29, 3},
    {"kCntrlChangeTableA_1", 90, 30, 3},
    {"kCntrlChangeTableA_2", 90, 31, 3},
    {"kCntrlChangeTableA_3", 90, 32, 3},
    {"kCntrlChangeTableB_1", 90, 33, 3},
    {"kCntrlChangeTableB_2", 90, 34, 3},
    {"kCntrlChangeTableB_3", 90, 35, 3},
    {"kCntrlChangeTableC_1", 90, 36, 3},
    {"kCntrlChangeTableC_2", 90, 37, 3},
    {"kCntrlChangeTableC_3", 90, 38, 3},
    {"kCntrlChangeTableD_1", 90, 39, 3},
    {"kCntrlChangeTableD_2", 90, 40, 3},
    {"kCntrlChangeTableD_3", 90, 41, 3},
    {"kCntrlChangeTableE_1", 90, 42, 3},
    {"kCntrlChangeTableE_2", 90, 43, 3},
    {"kCntrlChangeTableE_3", 90, 44, 3},
    {"kCntrlChangeTableF_1", 90, 45, 3},
    {"kCntrlChangeTableF_2", 90, 46, 3},
    {"kCntrlChangeTableF_3", 90, 47, 3},
    {nullptr, -1, -1, -1},
};

// 219
const valentry v_kSetupSurrBusAssign[] = {
    {"kSurr31BusAssign", 91, 0, 3},
    {"kSurr51BusAssign", 91, 1, 3},
    {"kSurr61BusAssign", 91, 2, 3},
    {nullptr, -1, -1, -1},
};

// 220
const valentry v_kSetupGPIInFunc[] = {
    {"kGPIFunc", 92, 0, 3},
    {"kGPILogic", 92, 1, 3},
    {nullptr, -1, -1, -1},
};

// 221
const valentry v_kSetupMIDISetup[] = {
    {"kFaderResolution", 93, 0, 3},
    {nullptr, -1, -1, -1},
};

// 222
const valentry v_kUserAssignableLayer[] = {
    {"kAssignedChannel1", 94, 0, 3},
    {"kAssignedChannel2", 94, 1, 3},
    {"kAssignedChannel3", 94, 2, 3},
    {"kAssignedChannel4", 94, 3, 3},
    {"kAssignedChannel5", 94, 4, 3},
    {"kAssignedChannel6", 94, 5, 3},
    {"kAssignedChannel7", 94, 6, 3},
    {"kAssignedChannel8", 94, 7, 3},
    {"kAssignedChannel9", 94, 8, 3},
    {"kAssignedChannel10", 94, 9, 3},
    {"kAssignedChannel11", 94, 10, 3},
    {"kAssignedChannel12", 94, 11, 3},
    {"kAssignedChannel13", 94, 12, 3},
    {"kAssignedChannel14", 94, 13, 3},
    {"kAssignedChannel15", 94, 14, 3},
    {"kAssignedChannel16", 94, 15, 3},
    {"kAssignedChannel17", 94, 16, 3},
    {"kAssignedChannel18", 94, 17, 3},
    {"kAssignedChannel19", 94, 18, 3},
    {"kAssignedChannel20", 94, 19, 3},
    {"kAssignedChannel21", 94, 20, 3},
    {"kAssignedChannel22", 94, 21, 3},
    {"kAssignedChannel23", 94, 22, 3},
    {"kAssignedChannel24", 94, 23, 3},
    {nullptr, -1, -1, -1},
};

// 223
const valentry v_kSetupUserAssignLayer[] = {
    {"kSetupUserAssignBank", 95, 0, 3},
    {nullptr, -1, -1, -1},
};

// 224
const valentry v_kSetupMIDICasLink[] = {
    {"kMIDICasLinkTerminal", 96, 0, 3},
    {"kMIDICasLinkPort", 96, 1, 3},
    {nullptr, -1, -1, -1},
};

// 225
const valentry v_kSetupSurrLRtoSTOut[] = {
    {"kSurrLRtoST", 97, 0, 3},
    {nullptr, -1, -1, -1},
};

// 226
const valentry v_kOutPortAttLevel[] = {
    {"kOutPortLevel", 98, 0, 3},
    {nullptr, -1, -1, -1},
};

// 227
const valentry v_kGlobalRecallSafeIn[] = {
    {"kRecallSafeIndex", 99, 0, 3},
    {nullptr, -1, -1, -1},
};

// 228
const valentry v_kGlobalRecallSafeBus[] = {
    {"kRecallSafeIndex", 100, 0, 3},
    {nullptr, -1, -1, -1},
};

// 229
const valentry v_kGlobalRecallSafeAUX[] = {
    {"kRecallSafeIndex", 101, 0, 3},
    {nullptr, -1, -1, -1},
};

// 230
const valentry v_kGlobalRecallSafeMatrix[] = {
    {"kRecallSafeIndex", 102, 0, 3},
    {nullptr, -1, -1, -1},
};

// 231
const valentry v_kGlobalRecallSafeStereo[] = {
    {"kRecallSafeIndex", 103, 0, 3},
    {nullptr, -1, -1, -1},
};

// 232
const valentry v_kGlobalRecallSafeEffect[] = {
    {"kRecallSafeIndex", 104, 0, 3},
    {nullptr, -1, -1, -1},
};

// 233
const valentry v_kGlobalRecallSafeGEQ[] = {
    {"kRecallSafeIndex", 105, 0, 3},
    {nullptr, -1, -1, -1},
};

// 234
const valentry v_kGlobalRecallSafeEnable[] = {
    {"kRecallSafeEnable", 106, 0, 3},
    {"kRecallSafeMode", 106, 1, 3},
    {"kRecallSafeIndMode", 106, 2, 3},
    {nullptr, -1, -1, -1},
};

// 235
const valentry v_kGlobalInputFadeTime[] = {
    {"kFadeTimeIndex", 107, 0, 3},
    {nullptr, -1, -1, -1},
};

// 236
const valentry v_kGlobalBusFadeTime[] = {
    {"kFadeTimeIndex", 108, 0, 3},
    {nullptr, -1, -1, -1},
};

// 237
const valentry v_kGlobalAUXFadeTime[] = {
    {"kFadeTimeIndex", 109, 0, 3},
    {nullptr, -1, -1, -1},
};

// 238
const valentry v_kGlobalMatrixFadeTime[] = {
    {"kFadeTimeIndex", 110, 0, 3},
    {nullptr, -1, -1, -1},
};

// 239
const valentry v_kGlobalStereoFadeTime[] = {
    {"kFadeTimeIndex", 111, 0, 3},
    {nullptr, -1, -1, -1},
};

// 240
const valentry v_kGlobalInGroupFadeTime[] = {
    {"kFadeTimeIndex", 112, 0, 3},
    {nullptr, -1, -1, -1},
};

// 241
const valentry v_kGlobalOutGroupFadeTime[] = {
    {"kFadeTimeIndex", 113, 0, 3},
    {nullptr, -1, -1, -1},
};

// 242
const valentry v_kAutomixEditInputGroup[] = {
    {"kEditGroup", 114, 0, 3},
    {nullptr, -1, -1, -1},
};

// 243
const valentry v_kAutomixEditOutputGroup[] = {
    {"kEditGroup", 115, 0, 3},
    {nullptr, -1, -1, -1},
};

// 244
const valentry v_kAutomixSafeInputGroup[] = {
    {"kSafeGroup", 116, 0, 3},
    {nullptr, -1, -1, -1},
};

// 245
const valentry v_kAutomixSafeOutputGroup[] = {
    {"kSafeGroup", 117, 0, 3},
    {nullptr, -1, -1, -1},
};

// 246
const valentry v_kSetupGroupSoloChOn[] = {
    {"kSoloChOn", 118, 0, 3},
    {nullptr, -1, -1, -1},
};

// 247
const valentry v_kSetupGroupSoloMasterOn[] = {
    {"kSoloMasterOn", 119, 0, 3},
    {"kSoloMasterOnBK", 119, 1, 3},
    {nullptr, -1, -1, -1},
};

// 248
const valentry v_kGlobalRecallSafeRemote[] = {
    {"kRecallSafeIndex", 120, 0, 3},
    {nullptr, -1, -1, -1},
};

// 249
const valentry v_kGlobalRecallSafePlugIn[] = {
    {"kRecallSafeIndex", 121, 0, 3},
    {nullptr, -1, -1, -1},
};

// 250
const valentry v_kGlobalRecallSafeMirt816[] = {
    {"kRecallSafeIndex", 122, 0, 3},
    {nullptr, -1, -1, -1},
};

// 251
const valentry v_kGlobalRecallSafeInMasterFader[] = {
    {"kRecallSafeIndex", 123, 0, 3},
    {nullptr, -1, -1, -1},
};

// 252
const valentry v_kGlobalRecallSafeInMasterMute[] = {
    {"kRecallSafeIndex", 124, 0, 3},
    {nullptr, -1, -1, -1},
};

// 253
const valentry v_kGlobalRecallSafeOutMasterFader[] = {
    {"kRecallSafeIndex", 125, 0, 3},
    {nullptr, -1, -1, -1},
};

// 254
const valentry v_kGlobalRecallSafeOutMasterMute[] = {
    {"kRecallSafeIndex", 126, 0, 3},
    {nullptr, -1, -1, -1},
};

// 255
const valentry v_kSetupCheckSum[] = {
    {"kSetupCheckSumIndex", 127, 0, 3},
    {nullptr, -1, -1, -1},
};

// 256
const valentry v_kBackupLCD[] = {
    {"kLCDNo", 0, 0, 4},
    {"kLCDLastNo", 0, 1, 4},
    {"kLCDLastPage", 0, 2, 4},
    {"kLCDRedraw", 0, 3, 4},
    {"kLCDTab", 0, 4, 4},
    {"kLCDPageFlag", 0, 5, 4},
    {nullptr, -1, -1, -1},
};

// 257
const valentry v_kBackupLCDPage[] = {
    {"kLCDPage", 1, 0, 4},
    {nullptr, -1, -1, -1},
};

// 258
const valentry v_kBackupLCDCursorPos[] = {
    {"kLCDCp", 2, 0, 4},
    {nullptr, -1, -1, -1},
};

// 259
const valentry v_kBackupGEQCursorPos[] = {
    {"kCursorPosGEQ", 3, 0, 4},
    {nullptr, -1, -1, -1},
};

// 260
const valentry v_kBackupEffectCursorPos[] = {
    {"kCursorPosEffect", 4, 0, 4},
    {nullptr, -1, -1, -1},
};

// 261
const valentry v_kBackupPluginCursorPos[] = {
    {"kCursorPosPlugin", 5, 0, 4},
    {nullptr, -1, -1, -1},
};

// 262
const valentry v_kBackupLCDHistory[] = {
    {"kLCDCHistoryNo", 6, 0, 4},
    {"kLCDCHistoryPage", 6, 1, 4},
    {nullptr, -1, -1, -1},
};

// 263
const valentry v_kBackupSurrLCDPage[] = {
    {"kSurrLCDPage", 7, 0, 4},
    {nullptr, -1, -1, -1},
};

// 264
const valentry v_kBackupKeySelect[] = {
    {"kKeySelectEncMode", 8, 0, 4},
    {"kKeySelectFaderMode", 8, 1, 4},
    {"kKeySelectAUX", 8, 2, 4},
    {"kKeySelectMtrx", 8, 3, 4},
    {"kKeySelectEff", 8, 4, 4},
    {"kKeySelectEffUnit", 8, 5, 4},
    {"kKeySelectGEQUnit", 8, 6, 4},
    {"kKeySelectPlgInUnit", 8, 7, 4},
    {"kKeySelectGrab", 8, 8, 4},
    {"kKeySelectPanLink", 8, 9, 4},
    {"kKeySelectEffLink", 8, 10, 4},
    {"kKeySelectPanLR", 8, 11, 4},
    {"kKeySelectDynBank", 8, 12, 4},
    {"kKeySelectAUXBank", 8, 13, 4},
    {"kKeySelectFbMix", 8, 14, 4},
    {"kKeySelectFqLow", 8, 15, 4},
    {"kKeySelectFqLoM", 8, 16, 4},
    {"kKeySelectFqHiM", 8, 17, 4},
    {"kKeySelectFqHigh", 8, 18, 4},
    {"kKeySelectForward", 8, 19, 4},
    {"kKeySelectBack", 8, 20, 4},
    {"kKeySelectScrub", 8, 21, 4},
    {"kKeySelectShuttle", 8, 22, 4},
    {"kKeySelectLayer", 8, 23, 4},
    {"kKeySelectSelCh", 8, 24, 4},
    {"kKeySelectSelRmt1", 8, 25, 4},
    {"kKeySelectSelRmt2", 8, 26, 4},
    {"kKeySelectSelRmt3", 8, 27, 4},
    {"kKeySelectSelRmt4", 8, 28, 4},
    {"kKeySelectSelMtrx1", 8, 29, 4},
    {"kKeySelectSelMtrx2", 8, 30, 4},
    {"kKeySelectSelMtrx3", 8, 31, 4},
    {"kKeySelectSelMtrx4", 8, 32, 4},
    {"kKeySelectSelStereo", 8, 33, 4},
    {"kKeySelectGrabFlag", 8, 34, 4},
    {"kKeySelectGrabSize", 8, 35, 4},
    {"kKeySelectSelKeyFunc", 8, 36, 4},
    {"kKeySelectSelStIn", 8, 37, 4},
    {"kKeySelectSelStIn1", 8, 38, 4},
    {"kKeySelectSelStIn2", 8, 39, 4},
    {"kKeySelectSelStIn3", 8, 40, 4},
    {"kKeySelectSelStIn4", 8, 41, 4},
    {"kKeySelectGEQFader", 8, 42, 4},
    {"kKeySelectGrpFader", 8, 43, 4},
    {nullptr, -1, -1, -1},
};

// 265
const valentry v_kBackupMemoryScene[] = {
    {"kMemSceneNow", 9, 0, 4},
    {"kMemSceneLast", 9, 1, 4},
    {"kMemSceneEditFlag", 9, 2, 4},
    {"kMemSceneUndoStatus", 9, 3, 4},
    {"kMemSceneUndoKind", 9, 4, 4},
    {"kMemSceneUndoNum", 9, 5, 4},
    {nullptr, -1, -1, -1},
};

// 266
const valentry v_kBackupMemoryInPatch[] = {
    {"kMemInPatchNow", 10, 0, 4},
    {"kMemInPatchLast", 10, 1, 4},
    {"kMemInPatchEditFlag", 10, 2, 4},
    {"kMemInPatchUndoStatus", 10, 3, 4},
    {"kMemInPatchUndoKind", 10, 4, 4},
    {"kMemInPatchUndoNum", 10, 5, 4},
    {nullptr, -1, -1, -1},
};

// 267
const valentry v_kBackupMemoryOutPatch[] = {
    {"kMemOutPatchNow", 11, 0, 4},
    {"kMemOutPatchLast", 11, 1, 4},
    {"kMemOutPatchEditFlag", 11, 2, 4},
    {"kMemOutPatchUndoStatus", 11, 3, 4},
    {"kMemOutPatchUndoKind", 11, 4, 4},
    {"kMemOutPatchUndoNum", 11, 5, 4},
    {nullptr, -1, -1, -1},
};

// 268
const valentry v_kBackupMemoryChLibrary[] = {
    {"kMemChLibNow", 12, 0, 4},
    {"kMemChLibLast", 12, 1, 4},
    {"kMemChLibEditFlag", 12, 2, 4},
    {"kMemChLibUndoStatus", 12, 3, 4},
    {"kMemChLibUndoKind", 12, 4, 4},
    {"kMemChLibUndoNum", 12, 5, 4},
    {nullptr, -1, -1, -1},
};

// 269
const valentry v_kBackupMemoryEQLibrary[] = {
    {"kMemEQLibNow", 13, 0, 4},
    {"kMemEQLibLast", 13, 1, 4},
    {"kMemEQLibEditFlag", 13, 2, 4},
    {"kMemEQLibUndoStatus", 13, 3, 4},
    {"kMemEQLibUndoKind", 13, 4, 4},
    {"kMemEQLibUndoNum", 13, 5, 4},
    {nullptr, -1, -1, -1},
};

// 270
const valentry v_kBackupMemoryGtLibrary[] = {
    {"kMemGtLibNow", 14, 0, 4},
    {"kMemGtLibLast", 14, 1, 4},
    {"kMemGtLibEditFlag", 14, 2, 4},
    {"kMemGtLibUndoStatus", 14, 3, 4},
    {"kMemGtLibUndoKind", 14, 4, 4},
    {"kMemGtLibUndoNum", 14, 5, 4},
    {nullptr, -1, -1, -1},
};

// 271
const valentry v_kBackupMemoryCoLibrary[] = {
    {"kMemCoLibNow", 15, 0, 4},
    {"kMemCoLibLast", 15, 1, 4},
    {"kMemCoLibEditFlag", 15, 2, 4},
    {"kMemCoLibUndoStatus", 15, 3, 4},
    {"kMemCoLibUndoKind", 15, 4, 4},
    {"kMemCoLibUndoNum", 15, 5, 4},
    {nullptr, -1, -1, -1},
};

// 272
const valentry v_kBackupMemoryEfLibrary[] = {
    {"kMemEfLibNow", 16, 0, 4},
    {"kMemEfLibLast", 16, 1, 4},
    {"kMemEfLibEditFlag", 16, 2, 4},
    {"kMemEfLibUndoStatus", 16, 3, 4},
    {"kMemEfLibUndoKind", 16, 4, 4},
    {"kMemEfLibUndoNum", 16, 5, 4},
    {nullptr, -1, -1, -1},
};

// 273
const valentry v_kBackupMemoryGEQLibrary[] = {
    {"kMemGEQLibNow", 17, 0, 4},
    {"kMemGEQLibLast", 17, 1, 4},
    {"kMemGEQLibEditFlag", 17, 2, 4},
    {"kMemGEQLibUndoStatus", 17, 3, 4},
    {"kMemGEQLibUndoKind", 17, 4, 4},
    {"kMemGEQLibUndoNum", 17, 5, 4},
    {nullptr, -1, -1, -1},
};

// 274
const valentry v_kBackupMemoryB2SLibrary[] = {
    {"kMemB2SLibNow", 18, 0, 4},
    {"kMemB2SLibLast", 18, 1, 4},
    {"kMemB2SLibEditFlag", 18, 2, 4},
    {"kMemB2SLibUndoStatus", 18, 3, 4},
    {"kMemB2SLibUndoKind", 18, 4, 4},
    {"kMemB2SLibUndoNum", 18, 5, 4},
    {nullptr, -1, -1, -1},
};

// 275
const valentry v_kBackupMemoryMonLibrary[] = {
    {"kMemMonLibNow", 19, 0, 4},
    {"kMemMonLibLast", 19, 1, 4},
    {"kMemMonLibEditFlag", 19, 2, 4},
    {"kMemMonLibUndoStatus", 19, 3, 4},
    {"kMemMonLibUndoKind", 19, 4, 4},
    {"kMemMonLibUndoNum", 19, 5, 4},
    {nullptr, -1, -1, -1},
};

// 276
const valentry v_kBackupMonitor[] = {
    {"kMonitorStdStOut", 20, 0, 4},
    {"kMonitorStdCr", 20, 1, 4},
    {"kMonitorStdAUX11", 20, 2, 4},
    {"kMonitorStdAUX12", 20, 3, 4},
    {"kMonitorAssign1L", 20, 4, 4},
    {"kMonitorAssign1R", 20, 5, 4},
    {"kMonitorAssign2L", 20, 6, 4},
    {"kMonitorAssign2R", 20, 7, 4},
    {"kMonitorCrMoni", 20, 8, 4},
    {"kMonitorCrStereo", 20, 9, 4},
    {"kMonitorCrAssign1", 20, 10, 4},
    {"kMonitorCrAssign2", 20, 11, 4},
    {"kMonitorCrMono", 20, 12, 4},
    {"kMonitorCrDim", 20, 13, 4},
    {"kMonitorCrDimLevel", 20, 14, 4},
    {"kMonitorCrSmall", 20, 15, 4},
    {"kMonitorSelSurr", 20, 16, 4},
    {"kMonitorTalkBack", 20, 17, 4},
    {"kMonitorSlate", 20, 18, 4},
    {"kMonitorSurrLevel", 20, 19, 4},
    {"kMonitorSoloInterrupt", 20, 20, 4},
    {"kMonitorTrimLevel", 20, 21, 4},
    {"kMonitor2TrFlip1", 20, 22, 4},
    {"kMonitor2TrFlip2", 20, 23, 4},
    {"kMonitorStdStOutBak", 20, 24, 4},
    {"kMonitorStdAUX11Bak", 20, 25, 4},
    {"kMonitorStdAUX12Bak", 20, 26, 4},
    {nullptr, -1, -1, -1},
};

// 277
const valentry v_kBackupOscAsignAUX[] = {
    {"kOscAsignAUX", 21, 0, 4},
    {nullptr, -1, -1, -1},
};

// 278
const valentry v_kBackupOscAsignMatrix[] = {
    {"kOscAsignMatrix", 22, 0, 4},
    {nullptr, -1, -1, -1},
};

// 279
const valentry v_kBackupOscAsignBus[] = {
    {"kOscAsignBus", 23, 0, 4},
    {nullptr, -1, -1, -1},
};

// 280
const valentry v_kBackupOscAsignStereo[] = {
    {"kOscAsignStereo", 24, 0, 4},
    {nullptr, -1, -1, -1},
};

// 281
const valentry v_kBackupOscSetting[] = {
    {"kOscSettingOn", 25, 0, 4},
    {"kOscSettingForm", 25, 1, 4},
    {"kOscSettingLevel", 25, 2, 4},
    {nullptr, -1, -1, -1},
};

// 282
const valentry v_kBackupAutomix[] = {
    {"kAutomixMem", 26, 0, 4},
    {"kAutomixChr", 26, 1, 4},
    {nullptr, -1, -1, -1},
};

// 283
const valentry v_kBackupCascade[] = {
    {"kCascadeID", 27, 0, 4},
    {"kCascadeDelay", 27, 1, 4},
    {"kCascadeOutDelay", 27, 2, 4},
    {nullptr, -1, -1, -1},
};

// 284
const valentry v_kBackupFadCalibFlag[] = {
    {"kFadCalibFlag", 28, 0, 4},
    {nullptr, -1, -1, -1},
};

// 285
const valentry v_kBackupFadCalibFdRank[] = {
    {"kFadCalibFdRank", 29, 0, 4},
    {nullptr, -1, -1, -1},
};

// 286
const valentry v_kBackupDIOSlot[] = {
    {"kSlotCardID", 30, 0, 4},
    {"kSlotNumInput", 30, 1, 4},
    {"kSlotNumOutput", 30, 2, 4},
    {"kSlotStatus0102", 30, 3, 4},
    {"kSlotStatus0304", 30, 4, 4},
    {"kSlotStatus0506", 30, 5, 4},
    {"kSlotStatus0708", 30, 6, 4},
    {"kSlotStatus0910", 30, 7, 4},
    {"kSlotStatus1112", 30, 8, 4},
    {"kSlotStatus1314", 30, 9, 4},
    {"kSlotStatus1516", 30, 10, 4},
    {"kSlotFs0102", 30, 11, 4},
    {"kSlotFs0304", 30, 12, 4},
    {"kSlotFs0506", 30, 13, 4},
    {"kSlotFs0708", 30, 14, 4},
    {"kSlotFs0910", 30, 15, 4},
    {"kSlotFs1112", 30, 16, 4},
    {"kSlotFs1314", 30, 17, 4},
    {"kSlotFs1516", 30, 18, 4},
    {"kSlotEmphasis0102", 30, 19, 4},
    {"kSlotEmphasis0304", 30, 20, 4},
    {"kSlotEmphasis0506", 30, 21, 4},
    {"kSlotEmphasis0708", 30, 22, 4},
    {"kSlotEmphasis0910", 30, 23, 4},
    {"kSlotEmphasis1112", 30, 24, 4},
    {"kSlotEmphasis1314", 30, 25, 4},
    {"kSlotEmphasis1516", 30, 26, 4},
    {"kSlotCategory0102", 30, 27, 4},
    {"kSlotCategory0304", 30, 28, 4},
    {"kSlotCategory0506", 30, 29, 4},
    {"kSlotCategory0708", 30, 30, 4},
    {"kSlotCategory0910", 30, 31, 4},
    {"kSlotCategory1112", 30, 32, 4},
    {"kSlotCategory1314", 30, 33, 4},
    {"kSlotCategory1516", 30, 34, 4},
    {"kSlotCopy0102", 30, 35, 4},
    {"kSlotCopy0304", 30, 36, 4},
    {"kSlotCopy0506", 30, 37, 4},
    {"kSlotCopy0708", 30, 38, 4},
    {"kSlotCopy0910", 30, 39, 4},
    {"kSlotCopy1112", 30, 40, 4},
    {"kSlotCopy1314", 30, 41, 4},
    {"kSlotCopy1516", 30, 42, 4},
    {"kSlotEmphasis0102Flg", 30, 43, 4},
    {"kSlotEmphasis0304Flg", 30, 44, 4},
    {"kSlotEmphasis0506Flg", 30, 45, 4},
    {"kSlotEmphasis0708Flg", 30, 46, 4},
    {"kSlotEmphasis0910Flg", 30, 47, 4},
    {"kSlotEmphasis1112Flg", 30, 48, 4},
    {"kSlotEmphasis1314Flg", 30, 49, 4},
    {"kSlotEmphasis1516Flg", 30, 50, 4},
    {"kSlotCategory0102Flg", 30, 51, 4},
    {"kSlotCategory0304Flg", 30, 52, 4},
    {"kSlotCategory0506Flg", 30, 53, 4},
    {"kSlotCategory0708Flg", 30, 54, 4},
    {"kSlotCategory0910Flg", 30, 55, 4},
    {"kSlotCategory1112Flg", 30, 56, 4},
    {"kSlotCategory1314Flg", 30, 57, 4},
    {"kSlotCategory1516Flg", 30, 58, 4},
    {"kSlotCopy0102Flg", 30, 59, 4},
    {"kSlotCopy0304Flg", 30, 60, 4},
    {"kSlotCopy0506Flg", 30, 61, 4},
    {"kSlotCopy0708Flg", 30, 62, 4},
    {"kSlotCopy0910Flg", 30, 63, 4},
    {"kSlotCopy1112Flg", 30, 64, 4},
    {"kSlotCopy1314Flg", 30, 65, 4},
    {"kSlotCopy1516Flg", 30, 66, 4},
    {"kSlotChChoiceSw", 30, 67, 4},
    {nullptr, -1, -1, -1},
};

// 287
const valentry v_kBackupIntClock[] = {
    {"kInternalStatus", 31, 0, 4},
    {nullptr, -1, -1, -1},
};

// 288
const valentry v_kBackupWCIn[] = {
    {"kWCInStatus", 32, 0, 4},
    {nullptr, -1, -1, -1},
};

// 289
const valentry v_kBackupCascadeIn[] = {
    {"kCascadeInStatus", 33, 0, 4},
    {nullptr, -1, -1, -1},
};

// 290
const valentry v_kBackupD2TrIn[] = {
    {"kD2TrInStatus", 34, 0, 4},
    {"kD2TrInFs", 34, 1, 4},
    {"kD2TrInEmphasis", 34, 2, 4},
    {"kD2TrInCategory", 34, 3, 4},
    {"kD2TrInCopy", 34, 4, 4},
    {"kD2TrInMeasuredFs", 34, 5, 4},
    {"kD2TrInEmphasisFlg", 34, 6, 4},
    {"kD2TrInCategoryFlg", 34, 7, 4},
    {"kD2TrInCopyFlg", 34, 8, 4},
    {nullptr, -1, -1, -1},
};

// 291
const valentry v_kBackupCurrentFs[] = {
    {"kCurrentFs", 35, 0, 4},
    {"kLockStatus", 35, 1, 4},
    {nullptr, -1, -1, -1},
};

// 292
const valentry v_kBackupBLUKCategory[] = {
    {"kBLUKCategory", 36, 0, 4},
    {"kSceneSelection", 36, 1, 4},
    {"kAutomixSelection", 36, 2, 4},
    {"kBULKLibraryType", 36, 3, 4},
    {"kEQLibSelection", 36, 4, 4},
    {"kGateLibSelection", 36, 5, 4},
    {"kCompLibSelection", 36, 6, 4},
    {"kChLibSelection", 36, 7, 4},
    {"kEffectLibSelection", 36, 8, 4},
    {"kBus2StLibSelection", 36, 9, 4},
    {"kGEQLibSelection", 36, 10, 4},
    {"kInPatchLibSelection", 36, 11, 4},
    {"kOutPatchLibSelection", 36, 12, 4},
    {"kSurrMonLibSelection", 36, 13, 4},
    {"kBULKBankType", 36, 14, 4},
    {"kLayerBankSelection", 36, 15, 4},
    {"kPluginBankSelection", 36, 16, 4},
    {"kKeyBankSelection", 36, 17, 4},
    {"kPluginSelection", 36, 18, 4},
    {"kUAssLayerBankSelection", 36, 19, 4},
    {nullptr, -1, -1, -1},
};

// 293
const valentry v_kBackupTrackArm[] = {
    {"kTrackArmTr1", 37, 0, 4},
    {"kTrackArmTr2", 37, 1, 4},
    {"kTrackArmTr3", 37, 2, 4},
    {"kTrackArmTr4", 37, 3, 4},
    {"kTrackArmTr5", 37, 4, 4},
    {"kTrackArmTr6", 37, 5, 4},
    {"kTrackArmTr7", 37, 6, 4},
    {"kTrackArmTr8", 37, 7, 4},
    {"kTrackArmTr9", 37, 8, 4},
    {"kTrackArmTr10", 37, 9, 4},
    {"kTrackArmTr11", 37, 10, 4},
    {"kTrackArmTr12", 37, 11, 4},
    {"kTrackArmTr13", 37, 12, 4},
    {"kTrackArmTr14", 37, 13, 4},
    {"kTrackArmTr15", 37, 14, 4},
    {"kTrackArmTr16", 37, 15, 4},
    {"kTrackArmTr17", 37, 16, 4},
    {"kTrackArmTr18", 37, 17, 4},
    {"kTrackArmTr19", 37, 18, 4},
    {"kTrackArmTr20", 37, 19, 4},
    {"kTrackArmTr21", 37, 20, 4},
    {"kTrackArmTr22", 37, 21, 4},
    {"kTrackArmTr23", 37, 22, 4},
    {"kTrackArmTr24", 37, 23, 4},
    {"kTrackArmTr25", 37, 24, 4},
    {"kTrackArmTr26", 37, 25, 4},
    {"kTrackArmTr27", 37, 26, 4},
    {"kTrackArmTr28", 37, 27, 4},
    {"kTrackArmTr29", 37, 28, 4},
    {"kTrackArmTr30", 37, 29, 4},
    {"kTrackArmTr31", 37, 30, 4},
    {"kTrackArmTr32", 37, 31, 4},
    {nullptr, -1, -1, -1},
};

// 294
const valentry v_kBackupMachine[] = {
    {"kMachineLocSwitch1", 38, 0, 4},
    {"kMachineLocSwitch2", 38, 1, 4},
    {"kMachineLocSwitch3", 38, 2, 4},
    {"kMachineLocSwitch4", 38, 3, 4},
    {"kMachineLocSwitch5", 38, 4, 4},
    {"kMachineLocSwitch6", 38, 5, 4},
    {"kMachineLocSwitch7", 38, 6, 4},
    {"kMachineLocSwitch8", 38, 7, 4},
    {"kMachineLocSwitch9", 38, 8, 4},
    {"kMachineLocSwitch10", 38, 9, 4},
    {"kMachineRTZ", 38, 10, 4},
    {"kMachineLocSwitchPre", 38, 11, 4},
    {"kMachineLocSwitchPost", 38, 12, 4},
    {"kMachineLocSwitchIn", 38, 13, 4},
    {"kMachineLocSwitchOut", 38, 14, 4},
    {"kMachineRollback", 38, 15, 4},
    {"kMachineREW", 38, 16, 4},
    {"kMachineFF", 38, 17, 4},
    {"kMachineStop", 38, 18, 4},
    {"kMachinePlay", 38, 19, 4},
    {"kMachineRec", 38, 20, 4},
    {"kMachineAudition", 38, 21, 4},
    {"kMachineQuickPunch", 38, 22, 4},
    {"kMachineLoop", 38, 23, 4},
    {"kMachineOnline", 38, 24, 4},
    {"kMachineRehearsal", 38, 25, 4},
    {"kMachineSet", 38, 26, 4},
    {"kMachineShuttle", 38, 27, 4},
    {"kMachineScrub", 38, 28, 4},
    {nullptr, -1, -1, -1},
};

// 295
const valentry v_kBackupTrackMaster[] = {
    {"kTrackMaster", 39, 0, 4},
    {nullptr, -1, -1, -1},
};

// 296
const valentry v_kBackupLocateMaster[] = {
    {"kLocateMaster", 40, 0, 4},
    {nullptr, -1, -1, -1},
};

// 297
const valentry v_kHuiChannel[] = {
    {"kHuiChannelTouch", 41, 0, 4},
    {"kHuiChannelSelect", 41, 1, 4},
    {"kHuiChannelMute", 41, 2, 4},
    {"kHuiChannelSolo", 41, 3, 4},
    {"kHuiChannelAuto", 41, 4, 4},
    {"kHuiChannelVSel", 41, 5, 4},
    {"kHuiChannelInsert", 41, 6, 4},
    {"kHuiChannelRecRdy", 41, 7, 4},
    {"kHuiChannelFader", 41, 8, 4},
    {"kHuiChannelName1", 41, 9, 4},
    {"kHuiChannelName2", 41, 10, 4},
    {"kHuiChannelName3", 41, 11, 4},
    {"kHuiChannelName4", 41, 12, 4},
    {"kHuiChannelVPod", 41, 13, 4},
    {"kHuiChannelMeterL", 41, 14, 4},
    {"kHuiChannelMeterR", 41, 15, 4},
    {"kSarvonChIndicator1", 41, 16, 4},
    {"kSarvonChIndicator2", 41, 17, 4},
    {"kSarvonChIndicator3", 41, 18, 4},
    {"kSarvonChIndicator4", 41, 19, 4},
    {"kSarvonChIndicator5", 41, 20, 4},
    {nullptr, -1, -1, -1},
};

// 298
const valentry v_kHuiPanel[] = {
    {"kHuiCtrlClutch", 42, 0, 4},
    {"kHuiShiftAdd", 42, 1, 4},
    {"kHuiEditMode", 42, 2, 4},
    {"kHuiUndo", 42, 3, 4},
    {"kHuiAltFine", 42, 4, 4},
    {"kHuiOptionAll", 42, 5, 4},
    {"kHuiEditTool", 42, 6, 4},
    {"kHuiSave", 42, 7, 4},
    {"kHuiMix", 42, 8, 4},
    {"kHuiEdit", 42, 9, 4},
    {"kHuiTransport", 42, 10, 4},
    {"kHuiMemLoc", 42, 11, 4},
    {"kHuiStatus", 42, 12, 4},
    {"kHuiAlt", 42, 13, 4},
    {"kHuiChannelDec", 42, 14, 4},
    {"kHuiChannelInc", 42, 15, 4},
    {"kHuiBankDec", 42, 16, 4},
    {"kHuiBankInc", 42, 17, 4},
    {"kHuiVPodOutput", 42, 18, 4},
    {"kHuiVPodInput", 42, 19, 4},
    {"kHuiVPodPan", 42, 20, 4},
    {"kHuiVPodSendA", 42, 21, 4},
    {"kHuiVPodSendB", 42, 22, 4},
    {"kHuiVPodSendC", 42, 23, 4},
    {"kHuiVPodSendD", 42, 24, 4},
    {"kHuiVPodSendE", 42, 25, 4},
    {"kHuiSelectAssign", 42, 26, 4},
    {"kHuiDefault", 42, 27, 4},
    {"kHuiSuspendAll", 42, 28, 4},
    {"kHuiShift", 42, 29, 4},
    {"kHuiVSelSendMute", 42, 30, 4},
    {"kHuiInsertBypassAll", 42, 31, 4},
    {"kHuiRecRdyAll", 42, 32, 4},
    {"kHuiCursorDown", 42, 33, 4},
    {"kHuiCursorLeft", 42, 34, 4},
    {"kHuiCursorMode", 42, 35, 4},
    {"kHuiCursorRight", 42, 36, 4},
    {"kHuiCursorUp", 42, 37, 4},
    {"kHuiScrub", 42, 38, 4},
    {"kHuiShuttle", 42, 39, 4},
    {"kHuiTalkback", 42, 40, 4},
    {"kHuiRewind", 42, 41, 4},
    {"kHuiFastFWD", 42, 42, 4},
    {"kHuiStop", 42, 43, 4},
    {"kHuiPlay", 42, 44, 4},
    {"kHuiRecord", 42, 45, 4},
    {"kHuiRTZ", 42, 46, 4},
    {"kHuiEnd", 42, 47, 4},
    {"kHuiOnline", 42, 48, 4},
    {"kHuiLoop", 42, 49, 4},
    {"kHuiQuickPunch", 42, 50, 4},
    {"kHuiAudition", 42, 51, 4},
    {"kHuiPre", 42, 52, 4},
    {"kHuiIn", 42, 53, 4},
    {"kHuiOut", 42, 54, 4},
    {"kHuiPost", 42, 55, 4},
    {"kHuiNumerics0", 42, 56, 4},
    {"kHuiNumerics1", 42, 57, 4},
    {"kHuiNumerics4", 42, 58, 4},
    {"kHuiNumerics2", 42, 59, 4},
    {"kHuiNumerics5", 42, 60, 4},
    {"kHuiNumericsDot", 42, 61, 4},
    {"kHuiNumerics3", 42, 62, 4},
    {"kHuiNumerics6", 42, 63, 4},
    {"kHuiNumericsEnter", 42, 64, 4},
    {"kHuiNumericsPlus", 42, 65, 4},
    {"kHuiNumerics7", 42, 66, 4},
    {"kHuiNumerics8", 42, 67, 4},
    {"kHuiNumerics9", 42, 68, 4},
    {"kHuiNumericsMinus", 42, 69, 4},
    {"kHuiNumericsCLR", 42, 70, 4},
    {"kHuiNumericsEqual", 42, 71, 4},
    {"kHuiNumericsDev", 42, 72, 4},
    {"kHuiNumericsMul", 42, 73, 4},
    {"kHuiTimeCode", 42, 74, 4},
    {"kHuiFeet", 42, 75, 4},
    {"kHuiBeats", 42, 76, 4},
    {"kHuiRudeSoloLight", 42, 77, 4},
    {"kHuiAutoPlugin", 42, 78, 4},
    {"kHuiAutoPan", 42, 79, 4},
    {"kHuiAutoFader", 42, 80, 4},
    {"kHuiAutoSendMute", 42, 81, 4},
    {"kHuiAutoSend", 42, 82, 4},
    {"kHuiAutoMute", 42, 83, 4},
    {"kHuiAutoTrim", 42, 84, 4},
    {"kHuiAutoLatch", 42, 85, 4},
    {"kHuiAutoRead", 42, 86, 4},
    {"kHuiAutoOff", 42, 87, 4},
    {"kHuiAutoWrite", 42, 88, 4},
    {"kHuiAutoTouch", 42, 89, 4},
    {"kHuiStatusPhase", 42, 90, 4},
    {"kHuiStatusMonitor", 42, 91, 4},
    {"kHuiStatusAuto", 42, 92, 4},
    {"kHuiGroupSuspend", 42, 93, 4},
    {"kHuiGroupCreate", 42, 94, 4},
    {"kHuiStatusGroup", 42, 95, 4},
    {"kHuiEditPaste", 42, 96, 4},
    {"kHuiEditCut", 42, 97, 4},
    {"kHuiEditCapture", 42, 98, 4},
    {"kHuiEditDelete", 42, 99, 4},
    {"kHuiEditCopy", 42, 100, 4},
    {"kHuiEditSeparate", 42, 101, 4},
    {"kHuiF1", 42, 102, 4},
    {"kHuiF2", 42, 103, 4},
    {"kHuiF3", 42, 104, 4},
    {"kHuiF4", 42, 105, 4},
    {"kHuiF5", 42, 106, 4},
    {"kHuiF6", 42, 107, 4},
    {"kHuiF7", 42, 108, 4},
    {"kHuiF8Esc", 42, 109, 4},
    {"kHuiDSPInsert", 42, 110, 4},
    {"kHuiDSPAssign", 42, 111, 4},
    {"kHuiDSPSelect1", 42, 112, 4},
    {"kHuiDSPSelect2", 42, 113, 4},
    {"kHuiDSPSelect3", 42, 114, 4},
    {"kHuiDSPSelect4", 42, 115, 4},
    {"kHuiDSPBypass", 42, 116, 4},
    {"kHuiDSPCompare", 42, 117, 4},
    {"kHuiSelectMode", 42, 118, 4},
    {"kHuiPrmWheelMode", 42, 119, 4},
    {"kSarvonAdvanceVersion", 42, 120, 4},
    {"kSarvonAUX6", 42, 121, 4},
    {"kSarvonAUX7", 42, 122, 4},
    {"kSarvonAUX8", 42, 123, 4},
    {"kSarvonAUX9", 42, 124, 4},
    {"kSarvonAUX10", 42, 125, 4},
    {"kSarvonAUX11", 42, 126, 4},
    {"kSarvonAUX12", 42, 127, 4},
    {"kSarvonEncAsgn4", 42, 128, 4},
    {"kSarvonIntEffect", 42, 129, 4},
    {"kSarvonPlugIns", 42, 130, 4},
    {"kSarvonChInsert", 42, 131, 4},
    {"kSarvonEffectPlugIn1", 42, 132, 4},
    {"kSarvonEffectPlugIn2", 42, 133, 4},
    {"kSarvonEffectPlugIn3", 42, 134, 4},
    {"kSarvonEffectPlugIn4", 42, 135, 4},
    {"kSarvonAmxSurround", 42, 136, 4},
    {"kSarvonTransSet", 42, 137, 4},
    {"kSarvonTransRollBack", 42, 138, 4},
    {"kSarvonTransRehearsal", 42, 139, 4},
    {nullptr, -1, -1, -1},
};

// 299
const valentry v_kHuiDisplay[] = {
    {"kHuiDispAssignName1", 43, 0, 4},
    {"kHuiDispAssignName2", 43, 1, 4},
    {"kHuiDispAssignName3", 43, 2, 4},
    {"kHuiDispAssignName4", 43, 3, 4},
    {"kHuiDispDSPEdit1", 43, 4, 4},
    {"kHuiDispDSPEdit2", 43, 5, 4},
    {"kHuiDispDSPEdit3", 43, 6, 4},
    {"kHuiDispDSPEdit4", 43, 7, 4},
    {"kHuiDispDSPEdit5", 43, 8, 4},
    {"kHuiDispDSPEdit6", 43, 9, 4},
    {"kHuiDispDSPEdit7", 43, 10, 4},
    {"kHuiDispDSPEdit8", 43, 11, 4},
    {"kHuiDispDSPEdit9", 43, 12, 4},
    {"kHuiDispDSPEdit10", 43, 13, 4},
    {"kHuiDispDSPEdit11", 43, 14, 4},
    {"kHuiDispDSPEdit12", 43, 15, 4},
    {"kHuiDispDSPEdit13", 43, 16, 4},
    {"kHuiDispDSPEdit14", 43, 17, 4},
    {"kHuiDispDSPEdit15", 43, 18, 4},
    {"kHuiDispDSPEdit16", 43, 19, 4},
    {"kHuiDispDSPEdit17", 43, 20, 4},
    {"kHuiDispDSPEdit18", 43, 21, 4},
    {"kHuiDispDSPEdit19", 43, 22, 4},
    {"kHuiDispDSPEdit20", 43, 23, 4},
    {"kHuiDispDSPEdit21", 43, 24, 4},
    {"kHuiDispDSPEdit22", 43, 25, 4},
    {"kHuiDispDSPEdit23", 43, 26, 4},
    {"kHuiDispDSPEdit24", 43, 27, 4},
    {"kHuiDispDSPEdit25", 43, 28, 4},
    {"kHuiDispDSPEdit26", 43, 29, 4},
    {"kHuiDispDSPEdit27", 43, 30, 4},
    {"kHuiDispDSPEdit28", 43, 31, 4},
    {"kHuiDispDSPEdit29", 43, 32, 4},
    {"kHuiDispDSPEdit30", 43, 33, 4},
    {"kHuiDispDSPEdit31", 43, 34, 4},
    {"kHuiDispDSPEdit32", 43, 35, 4},
    {"kHuiDispDSPEdit33", 43, 36, 4},
    {"kHuiDispDSPEdit34", 43, 37, 4},
    {"kHuiDispDSPEdit35", 43, 38, 4},
    {"kHuiDispDSPEdit36", 43, 39, 4},
    {"kHuiDispDSPEdit37", 43, 40, 4},
    {"kHuiDispDSPEdit38", 43, 41, 4},
    {"kHuiDispDSPEdit39", 43, 42, 4},
    {"kHuiDispDSPEdit40", 43, 43, 4},
    {"kHuiDispDSPEdit41", 43, 44, 4},
    {"kHuiDispDSPEdit42", 43, 45, 4},
    {"kHuiDispDSPEdit43", 43, 46, 4},
    {"kHuiDispDSPEdit44", 43, 47, 4},
    {"kHuiDispDSPEdit45", 43, 48, 4},
    {"kHuiDispDSPEdit46", 43, 49, 4},
    {"kHuiDispDSPEdit47", 43, 50, 4},
    {"kHuiDispDSPEdit48", 43, 51, 4},
    {"kHuiDispDSPEdit49", 43, 52, 4},
    {"kHuiDispDSPEdit50", 43, 53, 4},
    {"kHuiDispDSPEdit51", 43, 54, 4},
    {"kHuiDispDSPEdit52", 43, 55, 4},
    {"kHuiDispDSPEdit53", 43, 56, 4},
    {"kHuiDispDSPEdit54", 43, 57, 4},
    {"kHuiDispDSPEdit55", 43, 58, 4},
    {"kHuiDispDSPEdit56", 43, 59, 4},
    {"kHuiDispDSPEdit57", 43, 60, 4},
    {"kHuiDispDSPEdit58", 43, 61, 4},
    {"kHuiDispDSPEdit59", 43, 62, 4},
    {"kHuiDispDSPEdit60", 43, 63, 4},
    {"kHuiDispDSPEdit61", 43, 64, 4},
    {"kHuiDispDSPEdit62", 43, 65, 4},
    {"kHuiDispDSPEdit63", 43, 66, 4},
    {"kHuiDispDSPEdit64", 43, 67, 4},
    {"kHuiDispDSPEdit65", 43, 68, 4},
    {"kHuiDispDSPEdit66", 43, 69, 4},
    {"kHuiDispDSPEdit67", 43, 70, 4},
    {"kHuiDispDSPEdit68", 43, 71, 4},
    {"kHuiDispDSPEdit69", 43, 72, 4},
    {"kHuiDispDSPEdit70", 43, 73, 4},
    {"kHuiDispDSPEdit71", 43, 74, 4},
    {"kHuiDispDSPEdit72", 43, 75, 4},
    {"kHuiDispDSPEdit73", 43, 76, 4},
    {"kHuiDispDSPEdit74", 43, 77, 4},
    {"kHuiDispDSPEdit75", 43, 78, 4},
    {"kHuiDispDSPEdit76", 43, 79, 4},
    {"kHuiDispDSPEdit77", 43, 80, 4},
    {"kHuiDispDSPEdit78", 43, 81, 4},
    {"kHuiDispDSPEdit79", 43, 82, 4},
    {"kHuiDispDSPEdit80", 43, 83, 4},
    {"kHuiDispDSPKnob1", 43, 84, 4},
    {"kHuiDispDSPKnob2", 43, 85, 4},
    {"kHuiDispDSPKnob3", 43, 86, 4},
    {"kHuiDispDSPKnob4", 43, 87, 4},
    {"kHuiTimeCounter1", 43, 88, 4},
    {"kHuiTimeCounter2", 43, 89, 4},
    {"kHuiTimeCounter3", 43, 90, 4},
    {"kHuiTimeCounter4", 43, 91, 4},
    {"kHuiTimeCounter5", 43, 92, 4},
    {"kHuiTimeCounter6", 43, 93, 4},
    {"kHuiTimeCounter7", 43, 94, 4},
    {"kHuiTimeCounter8", 43, 95, 4},
    {"kSarvnPlugIn1Title1", 43, 96, 4},
    {"kSarvnPlugIn1Title2", 43, 97, 4},
    {"kSarvnPlugIn1Title3", 43, 98, 4},
    {"kSarvnPlugIn1Title4", 43, 99, 4},
    {"kSarvnPlugIn1Title5", 43, 100, 4},
    {"kSarvnPlugIn1Title6", 43, 101, 4},
    {"kSarvnPlugIn2Title1", 43, 102, 4},
    {"kSarvnPlugIn2Title2", 43, 103, 4},
    {"kSarvnPlugIn2Title3", 43, 104, 4},
    {"kSarvnPlugIn2Title4", 43, 105, 4},
    {"kSarvnPlugIn2Title5", 43, 106, 4},
    {"kSarvnPlugIn2Title6", 43, 107, 4},
    {"kSarvnPlugIn3Title1", 43, 108, 4},
    {"kSarvnPlugIn3Title2", 43, 109, 4},
    {"kSarvnPlugIn3Title3", 43, 110, 4},
    {"kSarvnPlugIn3Title4", 43, 111, 4},
    {"kSarvnPlugIn3Title5", 43, 112, 4},
    {"kSarvnPlugIn3Title6", 43, 113, 4},
    {nullptr, -1, -1, -1},
};

// 300
const valentry v_kBackupEffect[] = {
    {"kEffectMidiClkFlag", 44, 0, 4},
    {"kEffectTapFlag", 44, 1, 4},
    {"kEffectPlayFlag", 44, 2, 4},
    {"kEffectRecFlag", 44, 3, 4},
    {"kEffectRecTimer", 44, 4, 4},
    {"kEffectPanTrig", 44, 5, 4},
    {"kEffectGRSelect", 44, 6, 4},
    {"kEffectSoloLow", 44, 7, 4},
    {"kEffectSoloMid", 44, 8, 4},
    {"kEffectSoloHigh", 44, 9, 4},
    {"kEffectMeterPos", 44, 10, 4},
    {"kEffectTempoBasePrm1", 44, 11, 4},
    {"kEffectTempoBasePrm2", 44, 12, 4},
    {"kEffectTempoBasePrm3", 44, 13, 4},
    {"kEffectTempoBasePrm4", 44, 14, 4},
    {"kEffectTempoBasePrm5", 44, 15, 4},
    {"kEffectTempoBasePrm6", 44, 16, 4},
    {"kEffectTempoBasePrm7", 44, 17, 4},
    {"kEffectTempoBasePrm8", 44, 18, 4},
    {"kEffectTempoBasePrm9", 44, 19, 4},
    {"kEffectTempoBasePrm10", 44, 20, 4},
    {"kEffectTempoBasePrm11", 44, 21, 4},
    {"kEffectTempoBasePrm12", 44, 22, 4},
    {"kEffectTempoBasePrm13", 44, 23, 4},
    {"kEffectTempoBasePrm14", 44, 24, 4},
    {"kEffectTempoBasePrm15", 44, 25, 4},
    {"kEffectTempoBasePrm16", 44, 26, 4},
    {"kEffectTempoBasePrm17", 44, 27, 4},
    {"kEffectTempoBasePrm18", 44, 28, 4},
    {"kEffectTempoBasePrm19", 44, 29, 4},
    {"kEffectTempoBasePrm20", 44, 30, 4},
    {"kEffectTempoBasePrm21", 44, 31, 4},
    {"kEffectTempoBasePrm22", 44, 32, 4},
    {"kEffectTempoBasePrm23", 44, 33, 4},
    {"kEffectTempoBasePrm24", 44, 34, 4},
    {"kEffectTempoBasePrm25", 44, 35, 4},
    {"kEffectTempoBasePrm26", 44, 36, 4},
    {"kEffectTempoBasePrm27", 44, 37, 4},
    {"kEffectTempoBasePrm28", 44, 38, 4},
    {"kEffectTempoBasePrm29", 44, 39, 4},
    {"kEffectTempoBasePrm30", 44, 40, 4},
    {"kEffectTempoBasePrm31", 44, 41, 4},
    {"kEffectTempoBasePrm32", 44, 42, 4},
    {"kEffectTempoBaseBPM", 44, 43, 4},
    {"kEffectFollowSurr", 44, 44, 4},
    {"kEffectVUType", 44, 45, 4},
    {"kEffectVUAdjust", 44, 46, 4},
    {nullptr, -1, -1, -1},
};

// 301
const valentry v_kBackupEffectKnobLine[] = {
    {"kEffectKnobLine", 45, 0, 4},
    {"kPluginKnobSelect", 45, 1, 4},
    {nullptr, -1, -1, -1},
};

// 302
const valentry v_kBackupJoyStick[] = {
    {"kJoyStickX", 46, 0, 4},
    {"kJoyStickY", 46, 1, 4},
    {nullptr, -1, -1, -1},
};

// 303
const valentry v_kBackupSolo[] = {
    {"kSoloLocal", 47, 0, 4},
    {"kSoloGlobal", 47, 1, 4},
    {"kSoloInOutLocal", 47, 2, 4},
    {"kSoloInOutGlobal", 47, 3, 4},
    {"kSoloInOutGlobalBK", 47, 4, 4},
    {nullptr, -1, -1, -1},
};

// 304
const valentry v_kBackupInPatchTitle[] = {
    {"kTitle1", 48, 0, 4},
    {"kTitle2", 48, 1, 4},
    {"kTitle3", 48, 2, 4},
    {"kTitle4", 48, 3, 4},
    {"kTitle5", 48, 4, 4},
    {"kTitle6", 48, 5, 4},
    {"kTitle7", 48, 6, 4},
    {"kTitle8", 48, 7, 4},
    {"kTitle9", 48, 8, 4},
    {"kTitle10", 48, 9, 4},
    {"kTitle11", 48, 10, 4},
    {"kTitle12", 48, 11, 4},
    {"kTitle13", 48, 12, 4},
    {"kTitle14", 48, 13, 4},
    {"kTitle15", 48, 14, 4},
    {"kTitle16", 48, 15, 4},
    {nullptr, -1, -1, -1},
};

// 305
const valentry v_kBackupOutPatchTitle[] = {
    {"kTitle1", 49, 0, 4},
    {"kTitle2", 49, 1, 4},
    {"kTitle3", 49, 2, 4},
    {"kTitle4", 49, 3, 4},
    {"kTitle5", 49, 4, 4},
    {"kTitle6", 49, 5, 4},
    {"kTitle7", 49, 6, 4},
    {"kTitle8", 49, 7, 4},
    {"kTitle9", 49, 8, 4},
    {"kTitle10", 49, 9, 4},
    {"kTitle11", 49, 10, 4},
    {"kTitle12", 49, 11, 4},
    {"kTitle13", 49, 12, 4},
    {"kTitle14", 49, 13, 4},
    {"kTitle15", 49, 14, 4},
    {"kTitle16", 49, 15, 4},
    {nullptr, -1, -1, -1},
};

// 306
const valentry v_kBackupChLibraryTitle[] = {
    {"kTitle1", 50, 0, 4},
    {"kTitle2", 50, 1, 4},
    {"kTitle3", 50, 2, 4},
    {"kTitle4", 50, 3, 4},
    {"kTitle5", 50, 4, 4},
    {"kTitle6", 50, 5, 4},
    {"kTitle7", 50, 6, 4},
    {"kTitle8", 50, 7, 4},
    {"kTitle9", 50, 8, 4},
    {"kTitle10", 50, 9, 4},
    {"kTitle11", 50, 10, 4},
    {"kTitle12", 50, 11, 4},
    {"kTitle13", 50, 12, 4},
    {"kTitle14", 50, 13, 4},
    {"kTitle15", 50, 14, 4},
    {"kTitle16", 50, 15, 4},
    {nullptr, -1, -1, -1},
};

// 307
const valentry v_kBackupEQLibraryTitle[] = {
    {"kTitle1", 51, 0, 4},
    {"kTitle2", 51, 1, 4},
    {"kTitle3", 51, 2, 4},
    {"kTitle4", 51, 3, 4},
    {"kTitle5", 51, 4, 4},
    {"kTitle6", 51, 5, 4},
    {"kTitle7", 51, 6, 4},
    {"kTitle8", 51, 7, 4},
    {"kTitle9", 51, 8, 4},
    {"kTitle10", 51, 9, 4},
    {"kTitle11", 51, 10, 4},
    {"kTitle12", 51, 11, 4},
    {"kTitle13", 51, 12, 4},
    {"kTitle14", 51, 13, 4},
    {"kTitle15", 51, 14, 4},
    {"kTitle16", 51, 15, 4},
    {nullptr, -1, -1, -1},
};

// 308
const valentry v_kBackupGtLibraryTitle[] = {
    {"kTitle1", 52, 0, 4},
    {"kTitle2", 52, 1, 4},
    {"kTitle3", 52, 2, 4},
    {"kTitle4", 52, 3, 4},
    {"kTitle5", 52, 4, 4},
    {"kTitle6", 52, 5, 4},
    {"kTitle7", 52, 6, 4},
    {"kTitle8", 52, 7, 4},
    {"kTitle9", 52, 8, 4},
    {"kTitle10", 52, 9, 4},
    {"kTitle11", 52, 10, 4},
    {"kTitle12", 52, 11, 4},
    {"kTitle13", 52, 12, 4},
    {"kTitle14", 52, 13, 4},
    {"kTitle15", 52, 14, 4},
    {"kTitle16", 52, 15, 4},
    {nullptr, -1, -1, -1},
};

// 309
const valentry v_kBackupCoLibraryTitle[] = {
    {"kTitle1", 53, 0, 4},
    {"kTitle2", 53, 1, 4},
    {"kTitle3", 53, 2, 4},
    {"kTitle4", 53, 3, 4},
    {"kTitle5", 53, 4, 4},
    {"kTitle6", 53, 5, 4},
    {"kTitle7", 53, 6, 4},
    {"kTitle8", 53, 7, 4},
    {"kTitle9", 53, 8, 4},
    {"kTitle10", 53, 9, 4},
    {"kTitle11", 53, 10, 4},
    {"kTitle12", 53, 11, 4},
    {"kTitle13", 53, 12, 4},
    {"kTitle14", 53, 13, 4},
    {"kTitle15", 53, 14, 4},
    {"kTitle16", 53, 15, 4},
    {nullptr, -1, -1, -1},
};

// 310
const valentry v_kBackupEfLibraryTitle[] = {
    {"kTitle1", 54, 0, 4},
    {"kTitle2", 54, 1, 4},
    {"kTitle3", 54, 2, 4},
    {"kTitle4", 54, 3, 4},
    {"kTitle5", 54, 4, 4},
    {"kTitle6", 54, 5, 4},
    {"kTitle7", 54, 6, 4},
    {"kTitle8", 54, 7, 4},
    {"kTitle9", 54, 8, 4},
    {"kTitle10", 54, 9, 4},
    {"kTitle11", 54, 10, 4},
    {"kTitle12", 54, 11, 4},
    {"kTitle13", 54, 12, 4},
    {"kTitle14", 54, 13, 4},
    {"kTitle15", 54, 14, 4},
    {"kTitle16", 54, 15, 4},
    {nullptr, -1, -1, -1},
};

// 311
const valentry v_kBackupGEQLibraryTitle[] = {
    {"kTitle1", 55, 0, 4},
    {"kTitle2", 55, 1, 4},
    {"kTitle3", 55, 2, 4},
    {"kTitle4", 55, 3, 4},
    {"kTitle5", 55, 4, 4},
    {"kTitle6", 55, 5, 4},
    {"kTitle7", 55, 6, 4},
    {"kTitle8", 55, 7, 4},
    {"kTitle9", 55, 8, 4},
    {"kTitle10", 55, 9, 4},
    {"kTitle11", 55, 10, 4},
    {"kTitle12", 55, 11, 4},
    {"kTitle13", 55, 12, 4},
    {"kTitle14", 55, 13, 4},
    {"kTitle15", 55, 14, 4},
    {"kTitle16", 55, 15, 4},
    {nullptr, -1, -1, -1},
};

// 312
const valentry v_kBackupB2SLibraryTitle[] = {
    {"kTitle1", 56, 0, 4},
    {"kTitle2", 56, 1, 4},
    {"kTitle3", 56, 2, 4},
    {"kTitle4", 56, 3, 4},
    {"kTitle5", 56, 4, 4},
    {"kTitle6", 56, 5, 4},
    {"kTitle7", 56, 6, 4},
    {"kTitle8", 56, 7, 4},
    {"kTitle9", 56, 8, 4},
    {"kTitle10", 56, 9, 4},
    {"kTitle11", 56, 10, 4},
    {"kTitle12", 56, 11, 4},
    {"kTitle13", 56, 12, 4},
    {"kTitle14", 56, 13, 4},
    {"kTitle15", 56, 14, 4},
    {"kTitle16", 56, 15, 4},
    {nullptr, -1, -1, -1},
};

// 313
const valentry v_kBackupMonLibraryTitle[] = {
    {"kTitle1", 57, 0, 4},
    {"kTitle2", 57, 1, 4},
    {"kTitle3", 57, 2, 4},
    {"kTitle4", 57, 3, 4},
    {"kTitle5", 57, 4, 4},
    {"kTitle6", 57, 5, 4},
    {"kTitle7", 57, 6, 4},
    {"kTitle8", 57, 7, 4},
    {"kTitle9", 57, 8, 4},
    {"kTitle10", 57, 9, 4},
    {"kTitle11", 57, 10, 4},
    {"kTitle12", 57, 11, 4},
    {"kTitle13", 57, 12, 4},
    {"kTitle14", 57, 13, 4},
    {"kTitle15", 57, 14, 4},
    {"kTitle16", 57, 15, 4},
    {nullptr, -1, -1, -1},
};

// 314
const valentry v_kBackupPanelPrefs[] = {
    {"kBrightness", 58, 0, 4},
    {"kTouchSensitivity", 58, 1, 4},
    {nullptr, -1, -1, -1},
};

// 315
const valentry v_kAutomixScene[] = {
    {"kAutomixSceneLast", 59, 0, 4},
    {nullptr, -1, -1, -1},
};

// 316
const valentry v_kAutomixInPatchLib[] = {
    {"kAutomixInPatchLast", 60, 0, 4},
    {nullptr, -1, -1, -1},
};

// 317
const valentry v_kAutomixOutPatchLib[] = {
    {"kAutomixOutPatchLast", 61, 0, 4},
    {nullptr, -1, -1, -1},
};

// 318
const valentry v_kAutomixInputLib[] = {
    {"kAutomixChLibLast", 62, 0, 4},
    {"kAutomixEQLibLast", 62, 1, 4},
    {"kAutomixGtLibLast", 62, 2, 4},
    {"kAutomixCoLibLast", 62, 3, 4},
    {nullptr, -1, -1, -1},
};

// 319
const valentry v_kAutomixBusLib[] = {
    {"kAutomixChLibLast", 63, 0, 4},
    {"kAutomixEQLibLast", 63, 1, 4},
    {"kAutomixGtLibLast", 63, 2, 4},
    {"kAutomixCoLibLast", 63, 3, 4},
    {nullptr, -1, -1, -1},
};

// 320
const valentry v_kAutomixAUXLib[] = {
    {"kAutomixChLibLast", 64, 0, 4},
    {"kAutomixEQLibLast", 64, 1, 4},
    {"kAutomixGtLibLast", 64, 2, 4},
    {"kAutomixCoLibLast", 64, 3, 4},
    {nullptr, -1, -1, -1},
};

// 321
const valentry v_kAutomixMatrixLib[] = {
    {"kAutomixChLibLast", 65, 0, 4},
    {"kAutomixEQLibLast", 65, 1, 4},
    {"kAutomixGtLibLast", 65, 2, 4},
    {"kAutomixCoLibLast", 65, 3, 4},
    {nullptr, -1, -1, -1},
};

// 322
const valentry v_kAutomixStereoLib[] = {
    {"kAutomixChLibLast", 66, 0, 4},
    {"kAutomixEQLibLast", 66, 1, 4},
    {"kAutomixGtLibLast", 66, 2, 4},
    {"kAutomixCoLibLast", 66, 3, 4},
    {nullptr, -1, -1, -1},
};

// 323
const valentry v_kAutomixEffectLib[] = {
    {"kAutomixEfLibLast", 67, 0, 4},
    {nullptr, -1, -1, -1},
};

// 324
const valentry v_kAutomixGEQLib[] = {
    {"kAutomixGEQLibLast", 68, 0, 4},
    {nullptr, -1, -1, -1},
};

// 325
const valentry v_kAutomixB2SLib[] = {
    {"kAutomixB2SLibLast", 69, 0, 4},
    {nullptr, -1, -1, -1},
};

// 326
const valentry v_kAutomixMonLib[] = {
    {"kAutomixMonLibLast", 70, 0, 4},
    {nullptr, -1, -1, -1},
};

// 327
const valentry v_kOutPortTrimParam[] = {
    {"kOutPortTrimSel", 71, 0, 4},
    {"kOutPortTrimInit", 71, 1, 4},
    {nullptr, -1, -1, -1},
};

// 328
const valentry v_kOutPortTrimLevel[] = {
    {"kOutPortLevel", 72, 0, 4},
    {nullptr, -1, -1, -1},
};

// 329
const valentry v_kBackupSurroundFast[] = {
    {"kSurroundFast", 73, 0, 4},
    {nullptr, -1, -1, -1},
};

// 330
const valentry v_kBackupDimmBack[] = {
    {"kDimmBack", 74, 0, 4},
    {nullptr, -1, -1, -1},
};

// 331
const valentry v_kEQBand[] = {
    {"kEQBandIndex", 75, 0, 4},
    {nullptr, -1, -1, -1},
};

// 332
const valentry v_kSetupMachineDaw[] = {
    {"kMachineDaw", 76, 0, 4},
    {nullptr, -1, -1, -1},
};

// 333
const valentry v_kOperationLock[] = {
    {"kOpeLockPassword1", 77, 0, 4},
    {"kOpeLockPassword2", 77, 1, 4},
    {"kOpeLockPassword3", 77, 2, 4},
    {"kOpeLockPassword4", 77, 3, 4},
    {"kOpeLockStatus", 77, 4, 4},
    {"kLockSafeChFader", 77, 5, 4},
    {"kLockSafeChOn", 77, 6, 4},
    {"kLockSafeChSolo", 77, 7, 4},
    {"kLockSafeChSel", 77, 8, 4},
    {"kLockSafeSceneMemory", 77, 9, 4},
    {"kLockSafeSelectedCh", 77, 10, 4},
    {"kLockSafeFaderMode", 77, 11, 4},
    {"kLockSafeLayer", 77, 12, 4},
    {"kLockSafeUserDefKey", 77, 13, 4},
    {"kLockSafeChEncoder", 77, 14, 4},
    {"kLockSafeEncoderMode", 77, 15, 4},
    {"kLockSafeAuxSelect", 77, 16, 4},
    {"kLockSafeEffectPlugin", 77, 17, 4},
    {"kLockSafeMonitor", 77, 18, 4},
    {"kLockSafeMachineControl", 77, 19, 4},
    {"kLockSafeMatrixSelect", 77, 20, 4},
    {"kLockSafeAutomix", 77, 21, 4},
    {nullptr, -1, -1, -1},
};

// 334
const valentry v_kBackupLCDGeneral[] = {
    {"kCCTargetChannel", 78, 0, 4},
    {"kControlChangeSel", 78, 1, 4},
    {"kProgramChangeSel", 78, 2, 4},
    {"kProToolsTabSel", 78, 3, 4},
    {"kOutputAttPortSel", 78, 4, 4},
    {"kSlotChoiceSw", 78, 5, 4},
    {nullptr, -1, -1, -1},
};

// 335
const valentry v_kInputAutoStatus[] = {
    {"kAutoStatus", 79, 0, 4},
    {nullptr, -1, -1, -1},
};

// 336
const valentry v_kBusAutoStatus[] = {
    {"kAutoStatus", 80, 0, 4},
    {nullptr, -1, -1, -1},
};

// 337
const valentry v_kAUXAutoStatus[] = {
    {"kAutoStatus", 81, 0, 4},
    {nullptr, -1, -1, -1},
};

// 338
const valentry v_kMatrixAutoStatus[] = {
    {"kAutoStatus", 82, 0, 4},
    {nullptr, -1, -1, -1},
};

// 339
const valentry v_kStereoAutoStatus[] = {
    {"kAutoStatus", 83, 0, 4},
    {nullptr, -1, -1, -1},
};

// 340
const valentry v_kRemoteAutoStatus[] = {
    {"kRemoteAutoStatus1", 84, 0, 4},
    {"kRemoteAutoStatus2", 84, 1, 4},
    {"kRemoteAutoStatus3", 84, 2, 4},
    {"kRemoteAutoStatus4", 84, 3, 4},
    {"kRemoteAutoStatus5", 84, 4, 4},
    {"kRemoteAutoStatus6", 84, 5, 4},
    {"kRemoteAutoStatus7", 84, 6, 4},
    {"kRemoteAutoStatus8", 84, 7, 4},
    {"kRemoteAutoStatus9", 84, 8, 4},
    {"kRemoteAutoStatus10", 84, 9, 4},
    {"kRemoteAutoStatus11", 84, 10, 4},
    {"kRemoteAutoStatus12", 84, 11, 4},
    {"kRemoteAutoStatus13", 84, 12, 4},
    {"kRemoteAutoStatus14", 84, 13, 4},
    {"kRemoteAutoStatus15", 84, 14, 4},
    {"kRemoteAutoStatus16", 84, 15, 4},
    {"kRemoteAutoStatus17", 84, 16, 4},
    {"kRemoteAutoStatus18", 84, 17, 4},
    {"kRemoteAutoStatus19", 84, 18, 4},
    {"kRemoteAutoStatus20", 84, 19, 4},
    {"kRemoteAutoStatus21", 84, 20, 4},
    {"kRemoteAutoStatus22", 84, 21, 4},
    {"kRemoteAutoStatus23", 84, 22, 4},
    {"kRemoteAutoStatus24", 84, 23, 4},
    {nullptr, -1, -1, -1},
};

// 341
const valentry v_kAutomixInfo[] = {
    {"kAutomixSeqStatus", 85, 0, 4},
    {"kAutomixCurrentSize", 85, 1, 4},
    {"kAutomixFreeSize", 85, 2, 4},
    {"kAutomixTotalSize", 85, 3, 4},
    {nullptr, -1, -1, -1},
};

// 342
const valentry v_kInGrpMasterAutoStatus[] = {
    {"kAutoStatus", 86, 0, 4},
    {nullptr, -1, -1, -1},
};

// 343
const valentry v_kOutGrpMasterAutoStatus[] = {
    {"kAutoStatus", 87, 0, 4},
    {nullptr, -1, -1, -1},
};

// 344
const valentry v_kEffectAddOnEnable[] = {
    {"kAddOnEnable", 88, 0, 4},
    {nullptr, -1, -1, -1},
};

// 345
const valentry v_kInputChannelDSPOn[] = {
    {"kChannelOn", 89, 0, 4},
    {nullptr, -1, -1, -1},
};

// 346
const valentry v_kBusChannelDSPOn[] = {
    {"kChannelOn", 90, 0, 4},
    {nullptr, -1, -1, -1},
};

// 347
const valentry v_kAUXChannelDSPOn[] = {
    {"kChannelOn", 91, 0, 4},
    {nullptr, -1, -1, -1},
};

// 348
const valentry v_kMatrixChannelDSPOn[] = {
    {"kChannelOn", 92, 0, 4},
    {nullptr, -1, -1, -1},
};

// 349
const valentry v_kStereoChannelDSPOn[] = {
    {"kChannelOn", 93, 0, 4},
    {nullptr, -1, -1, -1},
};

// 350
const valentry v_kGlobalPasteIn[] = {
    {"kGlobalPasteIndex", 94, 0, 4},
    {nullptr, -1, -1, -1},
};

// 351
const valentry v_kGlobalPasteBus[] = {
    {"kGlobalPasteIndex", 95, 0, 4},
    {nullptr, -1, -1, -1},
};

// 352
const valentry v_kGlobalPasteAUX[] = {
    {"kGlobalPasteIndex", 96, 0, 4},
    {nullptr, -1, -1, -1},
};

// 353
const valentry v_kGlobalPasteMatrix[] = {
    {"kGlobalPasteIndex", 97, 0, 4},
    {nullptr, -1, -1, -1},
};

// 354
const valentry v_kGlobalPasteStereo[] = {
    {"kGlobalPasteIndex", 98, 0, 4},
    {nullptr, -1, -1, -1},
};

// 355
const valentry v_kGlobalPasteEffect[] = {
    {"kGlobalPasteIndex", 99, 0, 4},
    {nullptr, -1, -1, -1},
};

// 356
const valentry v_kGlobalPasteGEQ[] = {
    {"kGlobalPasteIndex", 100, 0, 4},
    {nullptr, -1, -1, -1},
};

// 357
const valentry v_kGlobalPasteRemote[] = {
    {"kGlobalPasteIndex", 101, 0, 4},
    {nullptr, -1, -1, -1},
};

// 358
const valentry v_kGlobalPastePlugIn[] = {
    {"kGlobalPasteIndex", 102, 0, 4},
    {nullptr, -1, -1, -1},
};

// 359
const valentry v_kGlobalPasteMirt816[] = {
    {"kGlobalPasteIndex", 103, 0, 4},
    {nullptr, -1, -1, -1},
};

// 360
const valentry v_kGlobalPasteInMasterFader[] = {
    {"kGlobalPasteIndex", 104, 0, 4},
    {nullptr, -1, -1, -1},
};

// 361
const valentry v_kGlobalPasteInMasterMute[] = {
    {"kGlobalPasteIndex", 105, 0, 4},
    {nullptr, -1, -1, -1},
};

// 362
const valentry v_kGlobalPasteOutMasterFader[] = {
    {"kGlobalPasteIndex", 106, 0, 4},
    {nullptr, -1, -1, -1},
};

// 363
const valentry v_kGlobalPasteOutMasterMute[] = {
    {"kGlobalPasteIndex", 107, 0, 4},
    {nullptr, -1, -1, -1},
};

// 364
const valentry v_kGlobalPasteEnable[] = {
    {"kGlobalPasteMode", 108, 0, 4},
    {"kGlobalPasteIndMode", 108, 1, 4},
    {"kGlobalPasteDstMin", 108, 2, 4},
    {"kGlobalPasteDstMax", 108, 3, 4},
    {nullptr, -1, -1, -1},
};

// 365
const valentry v_kCardFiler[] = {
    {"kCardFilerEnable", 109, 0, 4},
    {nullptr, -1, -1, -1},
};

// 366
const valentry v_kTouchSenseSel[] = {
    {"kTouchSenseSelMask", 110, 0, 4},
    {nullptr, -1, -1, -1},
};

// 367
const valentry v_kMeterInputRaw[] = {
    {"kMeterChannel", 111, 0, 4},
    {"kMeterEQOut", 111, 1, 4},
    {"kMeterCompOut", 111, 2, 4},
    {"kMeterCompGR", 111, 3, 4},
    {"kMeterGateOut", 111, 4, 4},
    {"kMeterGateGR", 111, 5, 4},
    {nullptr, -1, -1, -1},
};

// 368
const valentry v_kMeterInput12P[] = {
    {"kMeterChannel", 112, 0, 4},
    {"kMeterEQOut", 112, 1, 4},
    {"kMeterCompOut", 112, 2, 4},
    {"kMeterCompGR", 112, 3, 4},
    {"kMeterGateOut", 112, 4, 4},
    {"kMeterGateGR", 112, 5, 4},
    {nullptr, -1, -1, -1},
};

// 369
const valentry v_kMeterInput12H[] = {
    {"kMeterChannelH", 113, 0, 4},
    {"kMeterEQOutH", 113, 1, 4},
    {"kMeterCompOutH", 113, 2, 4},
    {"kMeterGateOutH", 113, 3, 4},
    {nullptr, -1, -1, -1},
};

// 370
const valentry v_kMeterBusRaw[] = {
    {"kMeterChannel", 114, 0, 4},
    {"kMeterEQOut", 114, 1, 4},
    {"kMeterCompOut", 114, 2, 4},
    {"kMeterCompGR", 114, 3, 4},
    {nullptr, -1, -1, -1},
};

// 371
const valentry v_kMeterBus12P[] = {
    {"kMeterChannel", 115, 0, 4},
    {"kMeterEQOut", 115, 1, 4},
    {"kMeterCompOut", 115, 2, 4},
    {"kMeterCompGR", 115, 3, 4},
    {nullptr, -1, -1, -1},
};

// 372
const valentry v_kMeterBus12H[] = {
    {"kMeterChannelH", 116, 0, 4},
    {"kMeterEQOutH", 116, 1, 4},
    {"kMeterCompOutH", 116, 2, 4},
    {nullptr, -1, -1, -1},
};

// 373
const valentry v_kMeterAUXRaw[] = {
    {"kMeterChannel", 117, 0, 4},
    {"kMeterEQOut", 117, 1, 4},
    {"kMeterCompOut", 117, 2, 4},
    {"kMeterCompGR", 117, 3, 4},
    {nullptr, -1, -1, -1},
};

// 374
const valentry v_kMeterAUX12P[] = {
    {"kMeterChannel", 118, 0, 4},
    {"kMeterEQOut", 118, 1, 4},
    {"kMeterCompOut", 118, 2, 4},
    {"kMeterCompGR", 118, 3, 4},
    {nullptr, -1, -1, -1},
};

// 375
const valentry v_kMeterAUX12H[] = {
    {"kMeterChannelH", 119, 0, 4},
    {"kMeterEQOutH", 119, 1, 4},
    {"kMeterCompOutH", 119, 2, 4},
    {nullptr, -1, -1, -1},
};

// 376
const valentry v_kMeterMatrixRaw[] = {
    {"kMeterChannel", 120, 0, 4},
    {"kMeterEQOut", 120, 1, 4},
    {"kMeterCompOut", 120, 2, 4},
    {"kMeterCompGR", 120, 3, 4},
    {nullptr, -1, -1, -1},
};

// 377
const valentry v_kMeterMatrix12P[] = {
    {"kMeterChannel", 121, 0, 4},
    {"kMeterEQOut", 121, 1, 4},
    {"kMeterCompOut", 121, 2, 4},
    {"kMeterCompGR", 121, 3, 4},
    {nullptr, -1, -1, -1},
};

// 378
const valentry v_kMeterMatrix12H[] = {
    {"kMeterChannelH", 122, 0, 4},
    {"kMeterEQOutH", 122, 1, 4},
    {"kMeterCompOutH", 122, 2, 4},
    {nullptr, -1, -1, -1},
};

// 379
const valentry v_kMeterStereoRaw[] = {
    {"kMeterChannel", 123, 0, 4},
    {"kMeterEQOut", 123, 1, 4},
    {"kMeterCompOut", 123, 2, 4},
    {"kMeterCompGR", 123, 3, 4},
    {nullptr, -1, -1, -1},
};

// 380
const valentry v_kMeterStereo12P[] = {
    {"kMeterChannel", 124, 0, 4},
    {"kMeterEQOut", 124, 1, 4},
    {"kMeterCompOut", 124, 2, 4},
    {"kMeterCompGR", 124, 3, 4},
    {nullptr, -1, -1, -1},
};

// 381
const valentry v_kMeterStereo12H[] = {
    {"kMeterChannelH", 125, 0, 4},
    {"kMeterEQOutH", 125, 1, 4},
    {"kMeterCompOutH", 125, 2, 4},
    {nullptr, -1, -1, -1},
};

// 382
const valentry v_kMeterStereo32P[] = {
    {"kMeterChannel", 126, 0, 4},
    {"kMeterEQOut", 126, 1, 4},
    {"kMeterCompOut", 126, 2, 4},
    {"kMeterCompGR", 126, 3, 4},
    {nullptr, -1, -1, -1},
};

// 383
const valentry v_kMeterStereo32H[] = {
    {"kMeterChannelH", 127, 0, 4},
    {"kMeterEQOutH", 127, 1, 4},
    {"kMeterCompOutH", 127, 2, 4},
    {nullptr, -1, -1, -1},
};

// 384
const valentry v_kMeterEffectRaw[] = {
    {"kMeterOut1", 128, 0, 4},
    {"kMeterOut2", 128, 1, 4},
    {"kMeterOut3", 128, 2, 4},
    {"kMeterOut4", 128, 3, 4},
    {"kMeterOut5", 128, 4, 4},
    {"kMeterOut6", 128, 5, 4},
    {"kMeterOut7", 128, 6, 4},
    {"kMeterOut8", 128, 7, 4},
    {"kMeterIn1", 128, 8, 4},
    {"kMeterIn2", 128, 9, 4},
    {"kMeterIn3", 128, 10, 4},
    {"kMeterIn4", 128, 11, 4},
    {"kMeterIn5", 128, 12, 4},
    {"kMeterIn6", 128, 13, 4},
    {"kMeterIn7", 128, 14, 4},
    {"kMeterIn8", 128, 15, 4},
    {"kMeterGR1", 128, 16, 4},
    {"kMeterGR2", 128, 17, 4},
    {"kMeterGR3", 128, 18, 4},
    {"kMeterGR4", 128, 19, 4},
    {"kMeterGR5", 128, 20, 4},
    {"kMeterGR6", 128, 21, 4},
    {"kMeterGR7", 128, 22, 4},
    {"kMeterGR8", 128, 23, 4},
    {"kMeterVU1", 128, 24, 4},
    {"kMeterVU2", 128, 25, 4},
    {"kMeterVU3", 128, 26, 4},
    {"kMeterVU4", 128, 27, 4},
    {"kMeterVU5", 128, 28, 4},
    {"kMeterVU6", 128, 29, 4},
    {"kMeterVU7", 128, 30, 4},
    {"kMeterVU8", 128, 31, 4},
    {nullptr, -1, -1, -1},
};

// 385
const valentry v_kMeterEffect12P[] = {
    {"kMeterOut1", 129, 0, 4},
    {"kMeterOut2", 129, 1, 4},
    {"kMeterOut3", 129, 2, 4},
    {"kMeterOut4", 129, 3, 4},
    {"kMeterOut5", 129, 4, 4},
    {"kMeterOut6", 129, 5, 4},
    {"kMeterOut7", 129, 6, 4},
    {"kMeterOut8", 129, 7, 4},
    {"kMeterIn1", 129, 8, 4},
    {"kMeterIn2", 129, 9, 4},
    {"kMeterIn3", 129, 10, 4},
    {"kMeterIn4", 129, 11, 4},
    {"kMeterIn5", 129, 12, 4},
    {"kMeterIn6", 129, 13, 4},
    {"kMeterIn7", 129, 14, 4},
    {"kMeterIn8", 129, 15, 4},
    {"kMeterGR1", 129, 16, 4},
    {"kMeterGR2", 129, 17, 4},
    {"kMeterGR3", 129, 18, 4},
    {"kMeterGR4", 129, 19, 4},
    {"kMeterGR5", 129, 20, 4},
    {"kMeterGR6", 129, 21, 4},
    {"kMeterGR7", 129, 22, 4},
    {"kMeterGR8", 129, 23, 4},
    {"kMeterVU1", 129, 24, 4},
    {"kMeterVU2", 129, 25, 4},
    {"kMeterVU3", 129, 26, 4},
    {"kMeterVU4", 129, 27, 4},
    {"kMeterVU5", 129, 28, 4},
    {"kMeterVU6", 129, 29, 4},
    {"kMeterVU7", 129, 30, 4},
    {"kMeterVU8", 129, 31, 4},
    {nullptr, -1, -1, -1},
};

// 386
const valentry v_kMeterEffect12H[] = {
    {"kMeterOut1", 130, 0, 4},
    {"kMeterOut2", 130, 1, 4},
    {"kMeterOut3", 130, 2, 4},
    {"kMeterOut4", 130, 3, 4},
    {"kMeterOut5", 130, 4, 4},
    {"kMeterOut6", 130, 5, 4},
    {"kMeterOut7", 130, 6, 4},
    {"kMeterOut8", 130, 7, 4},
    {"kMeterIn1", 130, 8, 4},
    {"kMeterIn2", 130, 9, 4},
    {"kMeterIn3", 130, 10, 4},
    {"kMeterIn4", 130, 11, 4},
    {"kMeterIn5", 130, 12, 4},
    {"kMeterIn6", 130, 13, 4},
    {"kMeterIn7", 130, 14, 4},
    {nullptr, -1, -1, -1},
};

// 387
const valentry v_kMeterGEQRaw[] = {
    {"kMeterInput", 131, 0, 4},
    {"kMeterOutput", 131, 1, 4},
    {nullptr, -1, -1, -1},
};

// 388
const valentry v_kMeterGEQ12P[] = {
    {"kMeterInput", 132, 0, 4},
    {"kMeterOutput", 132, 1, 4},
    {nullptr, -1, -1, -1},
};

// 389
const valentry v_kMeterGEQ12H[] = {
    {"kMeterInput", 133, 0, 4},
    {"kMeterOutput", 133, 1, 4},
    {nullptr, -1, -1, -1},
};

// 390
const valentry v_kMeterCRRaw[] = {
    {"kMeterCR", 134, 0, 4},
    {nullptr, -1, -1, -1},
};

// 391
const valentry v_kMeterCR32P[] = {
    {"kMeterCR", 135, 0, 4},
    {nullptr, -1, -1, -1},
};

// 392
const valentry v_kMeterCR32H[] = {
    {"kMeterCR", 136, 0, 4},
    {nullptr, -1, -1, -1},
};

// 393
const valentry v_kMeterMonitorRaw[] = {
    {"kMeterSurr", 137, 0, 4},
    {nullptr, -1, -1, -1},
};

// 394
const valentry v_kMeterMonitor12P[] = {
    {"kMeterCR", 138, 0, 4},
    {nullptr, -1, -1, -1},
};

// 395
const valentry v_kMeterMonitor12H[] = {
    {"kMeterCR", 139, 0, 4},
    {nullptr, -1, -1, -1},
};

// 396
const valentry v_kMeterOscRaw[] = {
    {"kMeterOsc", 140, 0, 4},
    {nullptr, -1, -1, -1},
};

// 397
const valentry v_kMeterOsc12P[] = {
    {"kMeterOsc", 141, 0, 4},
    {nullptr, -1, -1, -1},
};

// 398
const valentry v_kMeterOsc12H[] = {
    {"kMeterOsc", 142, 0, 4},
    {nullptr, -1, -1, -1},
};

// 399
const valentry v_kFaderTouchSens[] = {
    {"kFaderTouch", 143, 0, 4},
    {nullptr, -1, -1, -1},
};

// 400
const valentry v_kDawOpPhase[] = {
    {"kDawPhaseOn", 144, 0, 4},
    {nullptr, -1, -1, -1},
};

// 401
const valentry v_kDawOpInsert[] = {
    {"kDawInsertOn", 145, 0, 4},
    {nullptr, -1, -1, -1},
};

// 402
const valentry v_kDawOpDelay[] = {
    {"kDawDelayOn", 146, 0, 4},
    {"kDawDelayTime", 146, 1, 4},
    {"kDawDelayFBGain", 146, 2, 4},
    {"kDawDelayMixBalance", 146, 3, 4},
    {nullptr, -1, -1, -1},
};

// 403
const valentry v_kDawOpRouting[] = {
    {"kDawRoutingBus1", 147, 0, 4},
    {"kDawRoutingBus2", 147, 1, 4},
    {"kDawRoutingBus3", 147, 2, 4},
    {"kDawRoutingBus4", 147, 3, 4},
    {"kDawRoutingBus5", 147, 4, 4},
    {"kDawRoutingBus6", 147, 5, 4},
    {"kDawRoutingBus7", 147, 6, 4},
    {"kDawRoutingBus8", 147, 7, 4},
    {"kDawRoutingBus9", 147, 8, 4},
    {"kDawRoutingBus10", 147, 9, 4},
    {"kDawRoutingBus11", 147, 10, 4},
    {"kDawRoutingBus12", 147, 11, 4},
    {"kDawRoutingBus13", 147, 12, 4},
    {"kDawRoutingBus14", 147, 13, 4},
    {"kDawRoutingBus15", 147, 14, 4},
    {"kDawRoutingBus16", 147, 15, 4},
    {"kDawRoutingBus17", 147, 16, 4},
    {"kDawRoutingBus18", 147, 17, 4},
    {"kDawRoutingBus19", 147, 18, 4},
    {"kDawRoutingBus20", 147, 19, 4},
    {"kDawRoutingBus21", 147, 20, 4},
    {"kDawRoutingBus22", 147, 21, 4},
    {"kDawRoutingBus23", 147, 22, 4},
    {"kDawRoutingBus24", 147, 23, 4},
    {"kDawRoutingBus25", 147, 24, 4},
    {"kDawRoutingBus26", 147, 25, 4},
    {"kDawRoutingBus27", 147, 26, 4},
    {"kDawRoutingBus28", 147, 27, 4},
    {"kDawRoutingBus29", 147, 28, 4},
    {"kDawRoutingBus30", 147, 29, 4},
    {"kDawRoutingBus31", 147, 30, 4},
    {"kDawRoutingBus32", 147, 31, 4},
    {"kDawRoutingStereo", 147, 32, 4},
    {"kDawRoutingDirectOut", 147, 33, 4},
    {"kDawRoutingFollowPan", 147, 34, 4},
    {nullptr, -1, -1, -1},
};

// 404
const valentry v_kDawOpGate[] = {
    {"kDawGateOn", 148, 0, 4},
    {"kDawGateThreshold", 148, 1, 4},
    {"kDawGateRange", 148, 2, 4},
    {"kDawGateAttack", 148, 3, 4},
    {"kDawGateDecay", 148, 4, 4},
    {"kDawGateHold", 148, 5, 4},
    {nullptr, -1, -1, -1},
};

// 405
const valentry v_kDawOpComp[] = {
    {"kDawCompOn", 149, 0, 4},
    {"kDawCompThreshold", 149, 1, 4},
    {"kDawCompRatio", 149, 2, 4},
    {"kDawCompAttack", 149, 3, 4},
    {"kDawCompRelease", 149, 4, 4},
    {"kDawCompGain", 149, 5, 4},
    {nullptr, -1, -1, -1},
};

// 406
const valentry v_kDawOpAtt[] = {
    {"kDawAtt", 150, 0, 4},
    {nullptr, -1, -1, -1},
};

// 407
const valentry v_kDawOpAllEq[] = {
    {"kDawAllEqOn", 151, 0, 4},
    {nullptr, -1, -1, -1},
};

// 408
const valentry v_kDawOpEq[] = {
    {"kDawEqOn", 152, 0, 4},
    {"kDawEqQ", 152, 1, 4},
    {"kDawEqQDisp1", 152, 2, 4},
    {"kDawEqQDisp2", 152, 3, 4},
    {"kDawEqQDisp3", 152, 4, 4},
    {"kDawEqQDispScale", 152, 5, 4},
    {"kDawEqF", 152, 6, 4},
    {"kDawEqFDisp1", 152, 7, 4},
    {"kDawEqFDisp2", 152, 8, 4},
    {"kDawEqFDisp3", 152, 9, 4},
    {"kDawEqFDispScale", 152, 10, 4},
    {"kDawEqG", 152, 11, 4},
    {"kDawEqGDisp1", 152, 12, 4},
    {"kDawEqGDisp2", 152, 13, 4},
    {"kDawEqGDisp3", 152, 14, 4},
    {"kDawEqGDispScale", 152, 15, 4},
    {nullptr, -1, -1, -1},
};

// 409
const valentry v_kDawOpSend[] = {
    {"kDawSendOn", 153, 0, 4},
    {"kDawSendPrePost", 153, 1, 4},
    {"kDawSendLevel", 153, 2, 4},
    {nullptr, -1, -1, -1},
};

// 410
const valentry v_kDawOpPanSurround[] = {
    {"kDawPan", 154, 0, 4},
    {"kDawSurroundX", 154, 1, 4},
    {"kDawSurroundY", 154, 2, 4},
    {"kDawPanSurL", 154, 3, 4},
    {"kDawPanSurR", 154, 4, 4},
    {"kDawPanSurLink", 154, 5, 4},
    {"kDawPanSurEffect", 154, 6, 4},
    {nullptr, -1, -1, -1},
};

// 411
const valentry v_kMCSPanner[] = {
    {"kMcsS1", 155, 0, 4},
    {"kMcsS2", 155, 1, 4},
    {"kMcsS3", 155, 2, 4},
    {"kMcsS4", 155, 3, 4},
    {"kMcsS5", 155, 4, 4},
    {"kMcsS6", 155, 5, 4},
    {"kMcsS7", 155, 6, 4},
    {"kMcsS8", 155, 7, 4},
    {"kMcsSelect", 155, 8, 4},
    {"kMcsTakeOver", 155, 9, 4},
    {nullptr, -1, -1, -1},
};

// 412
const valentry v_kMorraWindow[] = {
    {"kMorraWinSelCh", 156, 0, 4},
    {"kMorraWinLibrary", 156, 1, 4},
    {"kMorraWinPatch", 156, 2, 4},
    {"kMorraWinSurround", 156, 3, 4},
    {"kMorraWinTime", 156, 4, 4},
    {"kMorraWinEffect", 156, 5, 4},
    {"kMorraWinGEQ", 156, 6, 4},
    {"kMorraWinMeter", 156, 7, 4},
    {"kMorraWinLayer", 156, 8, 4},
    {"kMorraWinMasterSection", 156, 9, 4},
    {"kMorraWinClose", 156, 10, 4},
    {"kMorraWinCloseAll", 156, 11, 4},
    {nullptr, -1, -1, -1},
};

} // namespace

const ElementNameEntry g_elementNameTable[kElementNameCount] = {
    {"kSceneTitle", v_kSceneTitle}, // 0
    {"kSceneVersion", v_kSceneVersion}, // 1
    {"kSceneAttribute", v_kSceneAttribute}, // 2
    {"kNumModules", v_kNumModules}, // 3
    {"kScenePairMode", v_kScenePairMode}, // 4
    {"kSceneDirectOutPre", v_kSceneDirectOutPre}, // 5
    {"kSceneMatrixSend", v_kSceneMatrixSend}, // 6
    {"kSceneRecallSafeIn", v_kSceneRecallSafeIn}, // 7
    {"kSceneRecallSafeBus", v_kSceneRecallSafeBus}, // 8
    {"kSceneRecallSafeAUX", v_kSceneRecallSafeAUX}, // 9
    {"kSceneRecallSafeMatrix", v_kSceneRecallSafeMatrix}, // 10
    {"kSceneRecallSafeStereo", v_kSceneRecallSafeStereo}, // 11
    {"kSceneRecallSafeEffect", v_kSceneRecallSafeEffect}, // 12
    {"kSceneRecallSafeGEQ", v_kSceneRecallSafeGEQ}, // 13
    {"kSceneRecallSafeEnable", v_kSceneRecallSafeEnable}, // 14
    {"kScenePatchLink", v_kScenePatchLink}, // 15
    {"kScenePanMode", v_kScenePanMode}, // 16
    {"kScenePanLink", v_kScenePanLink}, // 17
    {"kSceneDelayMode", v_kSceneDelayMode}, // 18
    {"kSceneSurroundMode", v_kSceneSurroundMode}, // 19
    {"kSceneInputGroup", v_kSceneInputGroup}, // 20
    {"kSceneOutputGroup", v_kSceneOutputGroup}, // 21
    {"kInputPhase", v_kInputPhase}, // 22
    {"kInputPair", v_kInputPair}, // 23
    {"kInputInsert", v_kInputInsert}, // 24
    {"kInputChannelOn", v_kInputChannelOn}, // 25
    {"kInputChannelPan", v_kInputChannelPan}, // 26
    {"kInputFader", v_kInputFader}, // 27
    {"kInputAttenuator", v_kInputAttenuator}, // 28
    {"kInputGate", v_kInputGate}, // 29
    {"kInputComp", v_kInputComp}, // 30
    {"kInputEQ", v_kInputEQ}, // 31
    {"kInputDelay", v_kInputDelay}, // 32
    {"kInputRouting", v_kInputRouting}, // 33
    {"kInputAUX", v_kInputAUX}, // 34
    {"kInputAUXPan", v_kInputAUXPan}, // 35
    {"kInputSurround", v_kInputSurround}, // 36
    {"kInputGroup", v_kInputGroup}, // 37
    {"kBusPair", v_kBusPair}, // 38
    {"kBusInsert", v_kBusInsert}, // 39
    {"kBusChannelOn", v_kBusChannelOn}, // 40
    {"kBusBalance", v_kBusBalance}, // 41
    {"kBusFader", v_kBusFader}, // 42
    {"kBusAttenuator", v_kBusAttenuator}, // 43
    {"kBusComp", v_kBusComp}, // 44
    {"kBusEQ", v_kBusEQ}, // 45
    {"kBusDelay", v_kBusDelay}, // 46
    {"kBusToMatrix", v_kBusToMatrix}, // 47
    {"kBusToMatrixPan", v_kBusToMatrixPan}, // 48
    {"kBusToStereo", v_kBusToStereo}, // 49
    {"kBusOutGroup", v_kBusOutGroup}, // 50
    {"kAUXPair", v_kAUXPair}, // 51
    {"kAUXInsert", v_kAUXInsert}, // 52
    {"kAUXChannelOn", v_kAUXChannelOn}, // 53
    {"kAUXType", v_kAUXType}, // 54
    {"kAUXBalance", v_kAUXBalance}, // 55
    {"kAUXFader", v_kAUXFader}, // 56
    {"kAUXAttenuator", v_kAUXAttenuator}, // 57
    {"kAUXComp", v_kAUXComp}, // 58
    {"kAUXEQ", v_kAUXEQ}, // 59
    {"kAUXDelay", v_kAUXDelay}, // 60
    {"kAUXToMatrix", v_kAUXToMatrix}, // 61
    {"kAUXToMatrixPan", v_kAUXToMatrixPan}, // 62
    {"kAUXOutGroup", v_kAUXOutGroup}, // 63
    {"kMatrixPair", v_kMatrixPair}, // 64
    {"kMatrixInsert", v_kMatrixInsert}, // 65
    {"kMatrixChannelOn", v_kMatrixChannelOn}, // 66
    {"kMatrixBalance", v_kMatrixBalance}, // 67
    {"kMatrixFader", v_kMatrixFader}, // 68
    {"kMatrixAttenuator", v_kMatrixAttenuator}, // 69
    {"kMatrixComp", v_kMatrixComp}, // 70
    {"kMatrixEQ", v_kMatrixEQ}, // 71
    {"kMatrixDelay", v_kMatrixDelay}, // 72
    {"kMatrixOutGroup", v_kMatrixOutGroup}, // 73
    {"kStereoPair", v_kStereoPair}, // 74
    {"kStereoInsert", v_kStereoInsert}, // 75
    {"kStereoChannelOn", v_kStereoChannelOn}, // 76
    {"kStereoBalance", v_kStereoBalance}, // 77
    {"kStereoFader", v_kStereoFader}, // 78
    {"kStereoAttenuator", v_kStereoAttenuator}, // 79
    {"kStereoComp", v_kStereoComp}, // 80
    {"kStereoEQ", v_kStereoEQ}, // 81
    {"kStereoDelay", v_kStereoDelay}, // 82
    {"kStereoToMatrix", v_kStereoToMatrix}, // 83
    {"kStereoToMatrixPan", v_kStereoToMatrixPan}, // 84
    {"kStereoOutGroup", v_kStereoOutGroup}, // 85
    {"kGEQ", v_kGEQ}, // 86
    {"kEffect", v_kEffect}, // 87
    {"kPlugin", v_kPlugin}, // 88
    {"kMirt816", v_kMirt816}, // 89
    {"kRemote", v_kRemote}, // 90
    {"kInFaderGrpMaster", v_kInFaderGrpMaster}, // 91
    {"kInMuteGrpMaster", v_kInMuteGrpMaster}, // 92
    {"kOutFaderGrpMaster", v_kOutFaderGrpMaster}, // 93
    {"kOutMuteGrpMaster", v_kOutMuteGrpMaster}, // 94
    {"kAuxSendPrePoint", v_kAuxSendPrePoint}, // 95
    {"kSceneRecallSafeRemote", v_kSceneRecallSafeRemote}, // 96
    {"kSceneRecallSafePlugIn", v_kSceneRecallSafePlugIn}, // 97
    {"kSceneRecallSafeMirt816", v_kSceneRecallSafeMirt816}, // 98
    {"kSceneRecallSafeInMasterFader", v_kSceneRecallSafeInMasterFader}, // 99
    {"kSceneRecallSafeInMasterMute", v_kSceneRecallSafeInMasterMute}, // 100
    {"kSceneRecallSafeOutMasterFader", v_kSceneRecallSafeOutMasterFader}, // 101
    {"kSceneRecallSafeOutMasterMute", v_kSceneRecallSafeOutMasterMute}, // 102
    {"kSceneReserved", v_kSceneReserved}, // 103
    {"kSceneCheckSum", v_kSceneCheckSum}, // 104
    {"kChannelInput", v_kChannelInput}, // 105
    {"kChannelInsertInput", v_kChannelInsertInput}, // 106
    {"kEffectInput", v_kEffectInput}, // 107
    {"kInputChannelName", v_kInputChannelName}, // 108
    {"kSlotOutput", v_kSlotOutput}, // 109
    {"kOmniOutput", v_kOmniOutput}, // 110
    {"kBusInsertInput", v_kBusInsertInput}, // 111
    {"kAUXInsertInput", v_kAUXInsertInput}, // 112
    {"kMatrixInsertInput", v_kMatrixInsertInput}, // 113
    {"kStereoInsertInput", v_kStereoInsertInput}, // 114
    {"kDirectOut", v_kDirectOut}, // 115
    {"kDigital2trOut", v_kDigital2trOut}, // 116
    {"kStereoOut", v_kStereoOut}, // 117
    {"kGEQInsertion", v_kGEQInsertion}, // 118
    {"kBusModuleName", v_kBusModuleName}, // 119
    {"kAUXModuleName", v_kAUXModuleName}, // 120
    {"kMatrixModuleName", v_kMatrixModuleName}, // 121
    {"kStereoOutModuleName", v_kStereoOutModuleName}, // 122
    {"kBusCascadeInput", v_kBusCascadeInput}, // 123
    {"kAUXCascadeInput", v_kAUXCascadeInput}, // 124
    {"kStereoCascadeInput", v_kStereoCascadeInput}, // 125
    {"kSoloCascadeInput", v_kSoloCascadeInput}, // 126
    {"kStereoInChannelName", v_kStereoInChannelName}, // 127
    {"kSetupPreference", v_kSetupPreference}, // 128
    {"kSetupDelayFunc", v_kSetupDelayFunc}, // 129
    {"kSetupGPIFunc", v_kSetupGPIFunc}, // 130
    {"kSetupEncoderFunc", v_kSetupEncoderFunc}, // 131
    {"kSetupUserDefine", v_kSetupUserDefine}, // 132
    {"kSetupUserDefineBank", v_kSetupUserDefineBank}, // 133
    {"kSetupMirt816", v_kSetupMirt816}, // 134
    {"kSetupRemoteFunc", v_kSetupRemoteFunc}, // 135
    {"kSetupTalkback", v_kSetupTalkback}, // 136
    {"kSetupTalkbackSlot", v_kSetupTalkbackSlot}, // 137
    {"kSetupTalkbackOmni", v_kSetupTalkbackOmni}, // 138
    {"kSetupMeterSetup", v_kSetupMeterSetup}, // 139
    {"kSetupMachineControl", v_kSetupMachineControl}, // 140
    {"kAutomixCopyBank", v_kAutomixCopyBank}, // 141
    {"kAutomixEditBank", v_kAutomixEditBank}, // 142
    {"kSetupArmingGroup", v_kSetupArmingGroup}, // 143
    {"kSetupMachineConfig", v_kSetupMachineConfig}, // 144
    {"kSetupTrackConfig", v_kSetupTrackConfig}, // 145
    {"kSetupMasterConfig", v_kSetupMasterConfig}, // 146
    {"kSetupPluginUDTPort", v_kSetupPluginUDTPort}, // 147
    {"kSetupPluginUDFTitle", v_kSetupPluginUDFTitle}, // 148
    {"kSetupPluginUDFKnob", v_kSetupPluginUDFKnob}, // 149
    {"kSetupRemote", v_kSetupRemote}, // 150
    {"kSetupRemoteUDFBank", v_kSetupRemoteUDFBank}, // 151
    {"kSetupRemoteUDFBCName", v_kSetupRemoteUDFBCName}, // 152
    {"kSetupRemoteUDFBDForm", v_kSetupRemoteUDFBDForm}, // 153
    {"kSetupRemoteFreeChAss", v_kSetupRemoteFreeChAss}, // 154
    {"kSetupPortNameAD", v_kSetupPortNameAD}, // 155
    {"kSetupPortNameSlotIn", v_kSetupPortNameSlotIn}, // 156
    {"kSetupPortNameD2TrIn", v_kSetupPortNameD2TrIn}, // 157
    {"kSetupPortNameA2Tr", v_kSetupPortNameA2Tr}, // 158
    {"kSetupPortNameSlotOut", v_kSetupPortNameSlotOut}, // 159
    {"kSetupPortNameOmniOut", v_kSetupPortNameOmniOut}, // 160
    {"kSetupPortNameD2TrOut", v_kSetupPortNameD2TrOut}, // 161
    {"kSetupDIOParam", v_kSetupDIOParam}, // 162
    {"kSetupDIODitherSlot", v_kSetupDIODitherSlot}, // 163
    {"kSetupDIODitherD2Tr", v_kSetupDIODitherD2Tr}, // 164
    {"kSetupDIOCascade", v_kSetupDIOCascade}, // 165
    {"kSetupDIOTASCAM", v_kSetupDIOTASCAM}, // 166
    {"kSoloSafeInput", v_kSoloSafeInput}, // 167
    {"kSoloSafeBus", v_kSoloSafeBus}, // 168
    {"kSoloSafeAUX", v_kSoloSafeAUX}, // 169
    {"kSoloSafeMatrix", v_kSoloSafeMatrix}, // 170
    {"kSoloSafeStereo", v_kSoloSafeStereo}, // 171
    {"kSetupSolo", v_kSetupSolo}, // 172
    {"kSetupSoloChOn", v_kSetupSoloChOn}, // 173
    {"kSetupSoloMasterOn", v_kSetupSoloMasterOn}, // 174
    {"kSetupSurrMonitor", v_kSetupSurrMonitor}, // 175
    {"kSetupSurrMoniAssign", v_kSetupSurrMoniAssign}, // 176
    {"kSetupSurrMoniBus", v_kSetupSurrMoniBus}, // 177
    {"kSetupSurrMonitorPatch", v_kSetupSurrMonitorPatch}, // 178
    {"kMuteSafeInput", v_kMuteSafeInput}, // 179
    {"kMuteSafeBus", v_kMuteSafeBus}, // 180
    {"kMuteSafeAUX", v_kMuteSafeAUX}, // 181
    {"kMuteSafeMatrix", v_kMuteSafeMatrix}, // 182
    {"kMuteSafeStereo", v_kMuteSafeStereo}, // 183
    {"kSetupAutomixSetup", v_kSetupAutomixSetup}, // 184
    {"kAutomixEditInput", v_kAutomixEditInput}, // 185
    {"kAutomixEditBus", v_kAutomixEditBus}, // 186
    {"kAutomixEditAUX", v_kAutomixEditAUX}, // 187
    {"kAutomixEditMatrix", v_kAutomixEditMatrix}, // 188
    {"kAutomixEditStereo", v_kAutomixEditStereo}, // 189
    {"kAutomixEditEffect", v_kAutomixEditEffect}, // 190
    {"kAutomixEditPlugIn", v_kAutomixEditPlugIn}, // 191
    {"kAutomixEditRemote", v_kAutomixEditRemote}, // 192
    {"kAutomixEditParameter", v_kAutomixEditParameter}, // 193
    {"kAutomixEdit", v_kAutomixEdit}, // 194
    {"kAutomixSafeInput", v_kAutomixSafeInput}, // 195
    {"kAutomixSafeBus", v_kAutomixSafeBus}, // 196
    {"kAutomixSafeAUX", v_kAutomixSafeAUX}, // 197
    {"kAutomixSafeMatrix", v_kAutomixSafeMatrix}, // 198
    {"kAutomixSafeStereo", v_kAutomixSafeStereo}, // 199
    {"kAutomixSafeEffect", v_kAutomixSafeEffect}, // 200
    {"kAutomixSafePlugIn", v_kAutomixSafePlugIn}, // 201
    {"kAutomixSafeRemote", v_kAutomixSafeRemote}, // 202
    {"kSetupNameAutoCopy", v_kSetupNameAutoCopy}, // 203
    {"kSetupToHostSerial", v_kSetupToHostSerial}, // 204
    {"kSetupMIDIRx", v_kSetupMIDIRx}, // 205
    {"kSetupMIDITx", v_kSetupMIDITx}, // 206
    {"kSetupMIDIThruPort", v_kSetupMIDIThruPort}, // 207
    {"kSetupProToolsPort", v_kSetupProToolsPort}, // 208
    {"kSetupHalveroPort", v_kSetupHalveroPort}, // 209
    {"kSetupTimeReference", v_kSetupTimeReference}, // 210
    {"kSetupTimeSignature", v_kSetupTimeSignature}, // 211
    {"kSetupMIDITxEnable", v_kSetupMIDITxEnable}, // 212
    {"kSetupMIDIRxEnable", v_kSetupMIDIRxEnable}, // 213
    {"kSetupMIDIOmniEnable", v_kSetupMIDIOmniEnable}, // 214
    {"kSetupMIDIEchoEnable", v_kSetupMIDIEchoEnable}, // 215
    {"kSetupMIDIControl", v_kSetupMIDIControl}, // 216
    {"kSetupPGMChangeTable", v_kSetupPGMChangeTable}, // 217
    {"kSetupCntrlChangeTable", v_kSetupCntrlChangeTable}, // 218
    {"kSetupSurrBusAssign", v_kSetupSurrBusAssign}, // 219
    {"kSetupGPIInFunc", v_kSetupGPIInFunc}, // 220
    {"kSetupMIDISetup", v_kSetupMIDISetup}, // 221
    {"kUserAssignableLayer", v_kUserAssignableLayer}, // 222
    {"kSetupUserAssignLayer", v_kSetupUserAssignLayer}, // 223
    {"kSetupMIDICasLink", v_kSetupMIDICasLink}, // 224
    {"kSetupSurrLRtoSTOut", v_kSetupSurrLRtoSTOut}, // 225
    {"kOutPortAttLevel", v_kOutPortAttLevel}, // 226
    {"kGlobalRecallSafeIn", v_kGlobalRecallSafeIn}, // 227
    {"kGlobalRecallSafeBus", v_kGlobalRecallSafeBus}, // 228
    {"kGlobalRecallSafeAUX", v_kGlobalRecallSafeAUX}, // 229
    {"kGlobalRecallSafeMatrix", v_kGlobalRecallSafeMatrix}, // 230
    {"kGlobalRecallSafeStereo", v_kGlobalRecallSafeStereo}, // 231
    {"kGlobalRecallSafeEffect", v_kGlobalRecallSafeEffect}, // 232
    {"kGlobalRecallSafeGEQ", v_kGlobalRecallSafeGEQ}, // 233
    {"kGlobalRecallSafeEnable", v_kGlobalRecallSafeEnable}, // 234
    {"kGlobalInputFadeTime", v_kGlobalInputFadeTime}, // 235
    {"kGlobalBusFadeTime", v_kGlobalBusFadeTime}, // 236
    {"kGlobalAUXFadeTime", v_kGlobalAUXFadeTime}, // 237
    {"kGlobalMatrixFadeTime", v_kGlobalMatrixFadeTime}, // 238
    {"kGlobalStereoFadeTime", v_kGlobalStereoFadeTime}, // 239
    {"kGlobalInGroupFadeTime", v_kGlobalInGroupFadeTime}, // 240
    {"kGlobalOutGroupFadeTime", v_kGlobalOutGroupFadeTime}, // 241
    {"kAutomixEditInputGroup", v_kAutomixEditInputGroup}, // 242
    {"kAutomixEditOutputGroup", v_kAutomixEditOutputGroup}, // 243
    {"kAutomixSafeInputGroup", v_kAutomixSafeInputGroup}, // 244
    {"kAutomixSafeOutputGroup", v_kAutomixSafeOutputGroup}, // 245
    {"kSetupGroupSoloChOn", v_kSetupGroupSoloChOn}, // 246
    {"kSetupGroupSoloMasterOn", v_kSetupGroupSoloMasterOn}, // 247
    {"kGlobalRecallSafeRemote", v_kGlobalRecallSafeRemote}, // 248
    {"kGlobalRecallSafePlugIn", v_kGlobalRecallSafePlugIn}, // 249
    {"kGlobalRecallSafeMirt816", v_kGlobalRecallSafeMirt816}, // 250
    {"kGlobalRecallSafeInMasterFader", v_kGlobalRecallSafeInMasterFader}, // 251
    {"kGlobalRecallSafeInMasterMute", v_kGlobalRecallSafeInMasterMute}, // 252
    {"kGlobalRecallSafeOutMasterFader", v_kGlobalRecallSafeOutMasterFader}, // 253
    {"kGlobalRecallSafeOutMasterMute", v_kGlobalRecallSafeOutMasterMute}, // 254
    {"kSetupCheckSum", v_kSetupCheckSum}, // 255
    {"kBackupLCD", v_kBackupLCD}, // 256
    {"kBackupLCDPage", v_kBackupLCDPage}, // 257
    {"kBackupLCDCursorPos", v_kBackupLCDCursorPos}, // 258
    {"kBackupGEQCursorPos", v_kBackupGEQCursorPos}, // 259
    {"kBackupEffectCursorPos", v_kBackupEffectCursorPos}, // 260
    {"kBackupPluginCursorPos", v_kBackupPluginCursorPos}, // 261
    {"kBackupLCDHistory", v_kBackupLCDHistory}, // 262
    {"kBackupSurrLCDPage", v_kBackupSurrLCDPage}, // 263
    {"kBackupKeySelect", v_kBackupKeySelect}, // 264
    {"kBackupMemoryScene", v_kBackupMemoryScene}, // 265
    {"kBackupMemoryInPatch", v_kBackupMemoryInPatch}, // 266
    {"kBackupMemoryOutPatch", v_kBackupMemoryOutPatch}, // 267
    {"kBackupMemoryChLibrary", v_kBackupMemoryChLibrary}, // 268
    {"kBackupMemoryEQLibrary", v_kBackupMemoryEQLibrary}, // 269
    {"kBackupMemoryGtLibrary", v_kBackupMemoryGtLibrary}, // 270
    {"kBackupMemoryCoLibrary", v_kBackupMemoryCoLibrary}, // 271
    {"kBackupMemoryEfLibrary", v_kBackupMemoryEfLibrary}, // 272
    {"kBackupMemoryGEQLibrary", v_kBackupMemoryGEQLibrary}, // 273
    {"kBackupMemoryB2SLibrary", v_kBackupMemoryB2SLibrary}, // 274
    {"kBackupMemoryMonLibrary", v_kBackupMemoryMonLibrary}, // 275
    {"kBackupMonitor", v_kBackupMonitor}, // 276
    {"kBackupOscAsignAUX", v_kBackupOscAsignAUX}, // 277
    {"kBackupOscAsignMatrix", v_kBackupOscAsignMatrix}, // 278
    {"kBackupOscAsignBus", v_kBackupOscAsignBus}, // 279
    {"kBackupOscAsignStereo", v_kBackupOscAsignStereo}, // 280
    {"kBackupOscSetting", v_kBackupOscSetting}, // 281
    {"kBackupAutomix", v_kBackupAutomix}, // 282
    {"kBackupCascade", v_kBackupCascade}, // 283
    {"kBackupFadCalibFlag", v_kBackupFadCalibFlag}, // 284
    {"kBackupFadCalibFdRank", v_kBackupFadCalibFdRank}, // 285
    {"kBackupDIOSlot", v_kBackupDIOSlot}, // 286
    {"kBackupIntClock", v_kBackupIntClock}, // 287
    {"kBackupWCIn", v_kBackupWCIn}, // 288
    {"kBackupCascadeIn", v_kBackupCascadeIn}, // 289
    {"kBackupD2TrIn", v_kBackupD2TrIn}, // 290
    {"kBackupCurrentFs", v_kBackupCurrentFs}, // 291
    {"kBackupBLUKCategory", v_kBackupBLUKCategory}, // 292
    {"kBackupTrackArm", v_kBackupTrackArm}, // 293
    {"kBackupMachine", v_kBackupMachine}, // 294
    {"kBackupTrackMaster", v_kBackupTrackMaster}, // 295
    {"kBackupLocateMaster", v_kBackupLocateMaster}, // 296
    {"kHuiChannel", v_kHuiChannel}, // 297
    {"kHuiPanel", v_kHuiPanel}, // 298
    {"kHuiDisplay", v_kHuiDisplay}, // 299
    {"kBackupEffect", v_kBackupEffect}, // 300
    {"kBackupEffectKnobLine", v_kBackupEffectKnobLine}, // 301
    {"kBackupJoyStick", v_kBackupJoyStick}, // 302
    {"kBackupSolo", v_kBackupSolo}, // 303
    {"kBackupInPatchTitle", v_kBackupInPatchTitle}, // 304
    {"kBackupOutPatchTitle", v_kBackupOutPatchTitle}, // 305
    {"kBackupChLibraryTitle", v_kBackupChLibraryTitle}, // 306
    {"kBackupEQLibraryTitle", v_kBackupEQLibraryTitle}, // 307
    {"kBackupGtLibraryTitle", v_kBackupGtLibraryTitle}, // 308
    {"kBackupCoLibraryTitle", v_kBackupCoLibraryTitle}, // 309
    {"kBackupEfLibraryTitle", v_kBackupEfLibraryTitle}, // 310
    {"kBackupGEQLibraryTitle", v_kBackupGEQLibraryTitle}, // 311
    {"kBackupB2SLibraryTitle", v_kBackupB2SLibraryTitle}, // 312
    {"kBackupMonLibraryTitle", v_kBackupMonLibraryTitle}, // 313
    {"kBackupPanelPrefs", v_kBackupPanelPrefs}, // 314
    {"kAutomixScene", v_kAutomixScene}, // 315
    {"kAutomixInPatchLib", v_kAutomixInPatchLib}, // 316
    {"kAutomixOutPatchLib", v_kAutomixOutPatchLib}, // 317
    {"kAutomixInputLib", v_kAutomixInputLib}, // 318
    {"kAutomixBusLib", v_kAutomixBusLib}, // 319
    {"kAutomixAUXLib", v_kAutomixAUXLib}, // 320
    {"kAutomixMatrixLib", v_kAutomixMatrixLib}, // 321
    {"kAutomixStereoLib", v_kAutomixStereoLib}, // 322
    {"kAutomixEffectLib", v_kAutomixEffectLib}, // 323
    {"kAutomixGEQLib", v_kAutomixGEQLib}, // 324
    {"kAutomixB2SLib", v_kAutomixB2SLib}, // 325
    {"kAutomixMonLib", v_kAutomixMonLib}, // 326
    {"kOutPortTrimParam", v_kOutPortTrimParam}, // 327
    {"kOutPortTrimLevel", v_kOutPortTrimLevel}, // 328
    {"kBackupSurroundFast", v_kBackupSurroundFast}, // 329
    {"kBackupDimmBack", v_kBackupDimmBack}, // 330
    {"kEQBand", v_kEQBand}, // 331
    {"kSetupMachineDaw", v_kSetupMachineDaw}, // 332
    {"kOperationLock", v_kOperationLock}, // 333
    {"kBackupLCDGeneral", v_kBackupLCDGeneral}, // 334
    {"kInputAutoStatus", v_kInputAutoStatus}, // 335
    {"kBusAutoStatus", v_kBusAutoStatus}, // 336
    {"kAUXAutoStatus", v_kAUXAutoStatus}, // 337
    {"kMatrixAutoStatus", v_kMatrixAutoStatus}, // 338
    {"kStereoAutoStatus", v_kStereoAutoStatus}, // 339
    {"kRemoteAutoStatus", v_kRemoteAutoStatus}, // 340
    {"kAutomixInfo", v_kAutomixInfo}, // 341
    {"kInGrpMasterAutoStatus", v_kInGrpMasterAutoStatus}, // 342
    {"kOutGrpMasterAutoStatus", v_kOutGrpMasterAutoStatus}, // 343
    {"kEffectAddOnEnable", v_kEffectAddOnEnable}, // 344
    {"kInputChannelDSPOn", v_kInputChannelDSPOn}, // 345
    {"kBusChannelDSPOn", v_kBusChannelDSPOn}, // 346
    {"kAUXChannelDSPOn", v_kAUXChannelDSPOn}, // 347
    {"kMatrixChannelDSPOn", v_kMatrixChannelDSPOn}, // 348
    {"kStereoChannelDSPOn", v_kStereoChannelDSPOn}, // 349
    {"kGlobalPasteIn", v_kGlobalPasteIn}, // 350
    {"kGlobalPasteBus", v_kGlobalPasteBus}, // 351
    {"kGlobalPasteAUX", v_kGlobalPasteAUX}, // 352
    {"kGlobalPasteMatrix", v_kGlobalPasteMatrix}, // 353
    {"kGlobalPasteStereo", v_kGlobalPasteStereo}, // 354
    {"kGlobalPasteEffect", v_kGlobalPasteEffect}, // 355
    {"kGlobalPasteGEQ", v_kGlobalPasteGEQ}, // 356
    {"kGlobalPasteRemote", v_kGlobalPasteRemote}, // 357
    {"kGlobalPastePlugIn", v_kGlobalPastePlugIn}, // 358
    {"kGlobalPasteMirt816", v_kGlobalPasteMirt816}, // 359
    {"kGlobalPasteInMasterFader", v_kGlobalPasteInMasterFader}, // 360
    {"kGlobalPasteInMasterMute", v_kGlobalPasteInMasterMute}, // 361
    {"kGlobalPasteOutMasterFader", v_kGlobalPasteOutMasterFader}, // 362
    {"kGlobalPasteOutMasterMute", v_kGlobalPasteOutMasterMute}, // 363
    {"kGlobalPasteEnable", v_kGlobalPasteEnable}, // 364
    {"kCardFiler", v_kCardFiler}, // 365
    {"kTouchSenseSel", v_kTouchSenseSel}, // 366
    {"kMeterInputRaw", v_kMeterInputRaw}, // 367
    {"kMeterInput12P", v_kMeterInput12P}, // 368
    {"kMeterInput12H", v_kMeterInput12H}, // 369
    {"kMeterBusRaw", v_kMeterBusRaw}, // 370
    {"kMeterBus12P", v_kMeterBus12P}, // 371
    {"kMeterBus12H", v_kMeterBus12H}, // 372
    {"kMeterAUXRaw", v_kMeterAUXRaw}, // 373
    {"kMeterAUX12P", v_kMeterAUX12P}, // 374
    {"kMeterAUX12H", v_kMeterAUX12H}, // 375
    {"kMeterMatrixRaw", v_kMeterMatrixRaw}, // 376
    {"kMeterMatrix12P", v_kMeterMatrix12P}, // 377
    {"kMeterMatrix12H", v_kMeterMatrix12H}, // 378
    {"kMeterStereoRaw", v_kMeterStereoRaw}, // 379
    {"kMeterStereo12P", v_kMeterStereo12P}, // 380
    {"kMeterStereo12H", v_kMeterStereo12H}, // 381
    {"kMeterStereo32P", v_kMeterStereo32P}, // 382
    {"kMeterStereo32H", v_kMeterStereo32H}, // 383
    {"kMeterEffectRaw", v_kMeterEffectRaw}, // 384
    {"kMeterEffect12P", v_kMeterEffect12P}, // 385
    {"kMeterEffect12H", v_kMeterEffect12H}, // 386
    {"kMeterGEQRaw", v_kMeterGEQRaw}, // 387
    {"kMeterGEQ12P", v_kMeterGEQ12P}, // 388
    {"kMeterGEQ12H", v_kMeterGEQ12H}, // 389
    {"kMeterCRRaw", v_kMeterCRRaw}, // 390
    {"kMeterCR32P", v_kMeterCR32P}, // 391
    {"kMeterCR32H", v_kMeterCR32H}, // 392
    {"kMeterMonitorRaw", v_kMeterMonitorRaw}, // 393
    {"kMeterMonitor12P", v_kMeterMonitor12P}, // 394
    {"kMeterMonitor12H", v_kMeterMonitor12H}, // 395
    {"kMeterOscRaw", v_kMeterOscRaw}, // 396
    {"kMeterOsc12P", v_kMeterOsc12P}, // 397
    {"kMeterOsc12H", v_kMeterOsc12H}, // 398
    {"kFaderTouchSens", v_kFaderTouchSens}, // 399
    {"kDawOpPhase", v_kDawOpPhase}, // 400
    {"kDawOpInsert", v_kDawOpInsert}, // 401
    {"kDawOpDelay", v_kDawOpDelay}, // 402
    {"kDawOpRouting", v_kDawOpRouting}, // 403
    {"kDawOpGate", v_kDawOpGate}, // 404
    {"kDawOpComp", v_kDawOpComp}, // 405
    {"kDawOpAtt", v_kDawOpAtt}, // 406
    {"kDawOpAllEq", v_kDawOpAllEq}, // 407
    {"kDawOpEq", v_kDawOpEq}, // 408
    {"kDawOpSend", v_kDawOpSend}, // 409
    {"kDawOpPanSurround", v_kDawOpPanSurround}, // 410
    {"kMCSPanner", v_kMCSPanner}, // 411
    {"kMorraWindow", v_kMorraWindow}, // 412
};
