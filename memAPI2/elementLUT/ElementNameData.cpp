// The element-name table: for each of the 413 element numbers, the element's symbolic name and
// the symbolic names of its values in value-index order. Each value table carries, in every entry,
// the element's library base and its index within that base, and ends with the entry
// {null, -1, -1, -1} (library base 0xFF). Elements whose values have the same names share the
// list of the first of them.

#include "memAPI2/elementLUT/ElementNameData.h"

#include "memAPI2/MemElementNumbers.h"

#include <array>
#include <cstddef>

using namespace Elem;

namespace {

// The memory state values of a library, named after it.
// clang-format off
#define LIBRARY_MEMORY_NAMES(lib)                                                                    \
    {"kMem" #lib "LibNow", "kMem" #lib "LibLast", "kMem" #lib "LibEditFlag", "kMem" #lib "LibUndoStatus", \
     "kMem" #lib "LibUndoKind", "kMem" #lib "LibUndoNum"}
// clang-format on

constexpr int kNumLibraryBases = int(std::size(kLibraryBaseFirst));

// The value table of the element: the names in value-index order, then the end entry.
template <quint32 Element, std::size_t N>
consteval std::array<valentry, N + 1> values(const char* const (&names)[N])
{
  int base = kNumLibraryBases;
  while (Element < kLibraryBaseFirst[base - 1])
    --base;
  std::array<valentry, N + 1> table{};
  for (std::size_t i = 0; i < N; ++i)
    table[i] = {names[i], qint16(Element - kLibraryBaseFirst[base - 1]), qint16(i), qint8(base)};
  table[N] = {nullptr, -1, -1, -1};
  return table;
}

// clang-format off
constexpr const char* kSceneTitleValueNames[] = {
    "kTitle1", "kTitle2", "kTitle3", "kTitle4", "kTitle5", "kTitle6", "kTitle7", "kTitle8", "kTitle9",
    "kTitle10", "kTitle11", "kTitle12", "kTitle13", "kTitle14", "kTitle15", "kTitle16",
};
// clang-format on
constexpr auto v_kSceneTitle = values<kSceneTitle>(kSceneTitleValueNames);
constexpr auto v_kSceneVersion = values<kSceneVersion>({"kVersion"});
constexpr auto v_kSceneAttribute = values<kSceneAttribute>({"kAttribute"});
// clang-format off
constexpr auto v_kNumModules = values<kNumModules>({
    "kInputModuleNum", "kBusModuleNum", "kAUXModuleNum", "kMatrixModuleNum", "kStereoModuleNum",
    "kGEQModuleNum", "kEffectModuleNum", "kPlugInModuleNum", "kRemoteModuleNum", "kMirt816ModuleNum",
});
// clang-format on
constexpr auto v_kScenePairMode = values<kScenePairMode>({"kPairMode"});
constexpr auto v_kSceneDirectOutPre = values<kSceneDirectOutPre>({"kDirectOutPre"});
constexpr auto v_kSceneMatrixSend = values<kSceneMatrixSend>({"kMatrixSendPre"});
constexpr const char* kSceneRecallSafeInValueNames[] = {"kRecallSafeIndex"};
constexpr auto v_kSceneRecallSafeIn = values<kSceneRecallSafeIn>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeBus = values<kSceneRecallSafeBus>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeAUX = values<kSceneRecallSafeAUX>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeMatrix = values<kSceneRecallSafeMatrix>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeStereo = values<kSceneRecallSafeStereo>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeEffect = values<kSceneRecallSafeEffect>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeGEQ = values<kSceneRecallSafeGEQ>(kSceneRecallSafeInValueNames);
// clang-format off
constexpr const char* kSceneRecallSafeEnableValueNames[] = {
    "kRecallSafeEnable", "kRecallSafeMode", "kRecallSafeIndMode",
};
// clang-format on
constexpr auto v_kSceneRecallSafeEnable = values<kSceneRecallSafeEnable>(kSceneRecallSafeEnableValueNames);
// clang-format off
constexpr auto v_kScenePatchLink = values<kScenePatchLink>({
    "kInPatchLinkOn", "kOutPatchLinkOn", "kInPatchLinkNo", "kOutPatchLinkNo",
});
constexpr auto v_kScenePanMode = values<kScenePanMode>({
    "kPanModeAUX0102", "kPanModeAUX0304", "kPanModeAUX0506", "kPanModeAUX0708", "kPanModeAUX0910",
    "kPanModeAUX1112", "kPanModeChannel",
});
constexpr auto v_kScenePanLink = values<kScenePanLink>({
    "kPanLinkAUX0102", "kPanLinkAUX0304", "kPanLinkAUX0506", "kPanLinkAUX0708", "kPanLinkAUX0910",
    "kPanLinkAUX1112",
});
// clang-format on
constexpr auto v_kSceneDelayMode = values<kSceneDelayMode>({"kDelayMode"});
constexpr auto v_kSceneSurroundMode = values<kSceneSurroundMode>({"kSurroundMode"});
// clang-format off
constexpr auto v_kSceneInputGroup = values<kSceneInputGroup>({
    "kInFaderGroup1", "kInFaderGroup2", "kInFaderGroup3", "kInFaderGroup4", "kInFaderGroup5",
    "kInFaderGroup6", "kInFaderGroup7", "kInFaderGroup8", "kInMuteGroup1", "kInMuteGroup2", "kInMuteGroup3",
    "kInMuteGroup4", "kInMuteGroup5", "kInMuteGroup6", "kInMuteGroup7", "kInMuteGroup8", "kInDynamicsGroup1",
    "kInDynamicsGroup2", "kInDynamicsGroup3", "kInDynamicsGroup4", "kInEQGroup1", "kInEQGroup2",
    "kInEQGroup3", "kInEQGroup4", "kInGroupLevelIndex", "kInFaderGrpMasterEnable", "kInMuteGrpMasterEnable",
});
constexpr auto v_kSceneOutputGroup = values<kSceneOutputGroup>({
    "kOutFaderGroup1", "kOutFaderGroup2", "kOutFaderGroup3", "kOutFaderGroup4", "kOutMuteGroup1",
    "kOutMuteGroup2", "kOutMuteGroup3", "kOutMuteGroup4", "kOutDynamicsGroup1", "kOutDynamicsGroup2",
    "kOutDynamicsGroup3", "kOutDynamicsGroup4", "kOutEQGroup1", "kOutEQGroup2", "kOutEQGroup3",
    "kOutEQGroup4", "kOutGroupLevel", "kOutFaderGrpMasterEnable", "kOutMuteGrpMasterEnable",
});
// clang-format on
constexpr auto v_kInputPhase = values<kInputPhase>({"kPhase"});
constexpr auto v_kInputPair = values<kInputPair>({"kPair", "kPairMS"});
constexpr const char* kInputInsertValueNames[] = {"kInsertOn", "kInsertLocInsertFirst", "kInsertLocInsert"};
constexpr auto v_kInputInsert = values<kInputInsert>(kInputInsertValueNames);
constexpr const char* kInputChannelOnValueNames[] = {"kChannelOn"};
constexpr auto v_kInputChannelOn = values<kInputChannelOn>(kInputChannelOnValueNames);
constexpr auto v_kInputChannelPan = values<kInputChannelPan>({"kChannelPan"});
constexpr const char* kInputFaderValueNames[] = {"kFader", "kFadeTime"};
constexpr auto v_kInputFader = values<kInputFader>(kInputFaderValueNames);
constexpr const char* kInputAttenuatorValueNames[] = {"kAtt", "kAttBitShift"};
constexpr auto v_kInputAttenuator = values<kInputAttenuator>(kInputAttenuatorValueNames);
// clang-format off
constexpr auto v_kInputGate = values<kInputGate>({
    "kGateOn", "kGateLink", "kGateKeyIn", "kGateKeyAUX", "kGateKeyCh", "kGateType", "kGateAttack",
    "kGateRange", "kGateHold", "kGateDecay", "kGateThreshold",
});
constexpr const char* kInputCompValueNames[] = {
    "kCompLocComp", "kCompOn", "kCompLink", "kCompType", "kCompAttack", "kCompRelease", "kCompRatio",
    "kCompGain", "kCompKnee", "kCompThreshold",
};
// clang-format on
constexpr auto v_kInputComp = values<kInputComp>(kInputCompValueNames);
// clang-format off
constexpr const char* kInputEQValueNames[] = {
    "kEQMode", "kEQLowQ", "kEQLowF", "kEQLowG", "kEQHPFOn", "kEQLowMidQ", "kEQLowMidF", "kEQLowMidG",
    "kEQHiMidQ", "kEQHiMidF", "kEQHiMidG", "kEQHiQ", "kEQHiF", "kEQHiG", "kEQLPFOn", "kEQOn",
};
// clang-format on
constexpr auto v_kInputEQ = values<kInputEQ>(kInputEQValueNames);
// clang-format off
constexpr auto v_kInputDelay = values<kInputDelay>({
    "kInDelayOn", "kInDelayMix", "kInDelayFBGain", "kInDelayTime",
});
constexpr auto v_kInputRouting = values<kInputRouting>({
    "kRoutingStereo", "kRoutingPan", "kRoutingDirect", "kRoutingBus1", "kRoutingBus2", "kRoutingBus3",
    "kRoutingBus4", "kRoutingBus5", "kRoutingBus6", "kRoutingBus7", "kRoutingBus8",
});
constexpr auto v_kInputAUX = values<kInputAUX>({
    "kAUX1On", "kAUX1Pre", "kAUX1Level", "kAUX2On", "kAUX2Pre", "kAUX2Level", "kAUX3On", "kAUX3Pre",
    "kAUX3Level", "kAUX4On", "kAUX4Pre", "kAUX4Level", "kAUX5On", "kAUX5Pre", "kAUX5Level", "kAUX6On",
    "kAUX6Pre", "kAUX6Level", "kAUX7On", "kAUX7Pre", "kAUX7Level", "kAUX8On", "kAUX8Pre", "kAUX8Level",
    "kAUX9On", "kAUX9Pre", "kAUX9Level", "kAUX10On", "kAUX10Pre", "kAUX10Level", "kAUX11On", "kAUX11Pre",
    "kAUX11Level", "kAUX12On", "kAUX12Pre", "kAUX12Level",
});
constexpr auto v_kInputAUXPan = values<kInputAUXPan>({
    "kAUX0102Pan", "kAUX0304Pan", "kAUX0506Pan", "kAUX0708Pan", "kAUX0910Pan", "kAUX1112Pan",
});
constexpr auto v_kInputSurround = values<kInputSurround>({
    "kSurroundDirection", "kSurroundLink", "kSurroundPattLink", "kSurroundLFE", "kSurroundDiv", "kSurroundX",
    "kSurroundY", "kSurroundWidth", "kSurroundDepth", "kSurroundOffsetX", "kSurroundOffsetY",
    "kSurroundDivLink", "kSurroundDivRear",
});
constexpr auto v_kInputGroup = values<kInputGroup>({
    "kInGroupFader1", "kInGroupFader2", "kInGroupFader3", "kInGroupFader4", "kInGroupFader5",
    "kInGroupFader6", "kInGroupFader7", "kInGroupFader8", "kInGroupMute1", "kInGroupMute2", "kInGroupMute3",
    "kInGroupMute4", "kInGroupMute5", "kInGroupMute6", "kInGroupMute7", "kInGroupMute8", "kInGroupDynamics1",
    "kInGroupDynamics2", "kInGroupDynamics3", "kInGroupDynamics4", "kInGroupEQ1", "kInGroupEQ2",
    "kInGroupEQ3", "kInGroupEQ4", "kInGroupLevel", "kInMasterFaderAsgn", "kInMasterMuteAsgn",
});
// clang-format on
constexpr const char* kBusPairValueNames[] = {"kPair"};
constexpr auto v_kBusPair = values<kBusPair>(kBusPairValueNames);
constexpr auto v_kBusInsert = values<kBusInsert>(kInputInsertValueNames);
constexpr auto v_kBusChannelOn = values<kBusChannelOn>(kInputChannelOnValueNames);
constexpr const char* kBusBalanceValueNames[] = {"kBalance"};
constexpr auto v_kBusBalance = values<kBusBalance>(kBusBalanceValueNames);
constexpr auto v_kBusFader = values<kBusFader>(kInputFaderValueNames);
constexpr auto v_kBusAttenuator = values<kBusAttenuator>(kInputAttenuatorValueNames);
constexpr auto v_kBusComp = values<kBusComp>(kInputCompValueNames);
constexpr auto v_kBusEQ = values<kBusEQ>(kInputEQValueNames);
constexpr const char* kBusDelayValueNames[] = {"kOutDelayOn", "kOutDelayTime"};
constexpr auto v_kBusDelay = values<kBusDelay>(kBusDelayValueNames);
// clang-format off
constexpr const char* kBusToMatrixValueNames[] = {
    "kBusToMatrix1On", "kBusToMatrix1Level", "kBusToMatrix2On", "kBusToMatrix2Level", "kBusToMatrix3On",
    "kBusToMatrix3Level", "kBusToMatrix4On", "kBusToMatrix4Level", "kBusToMatrix5On", "kBusToMatrix5Level",
    "kBusToMatrix6On", "kBusToMatrix6Level", "kBusToMatrix7On", "kBusToMatrix7Level", "kBusToMatrix8On",
    "kBusToMatrix8Level",
};
// clang-format on
constexpr auto v_kBusToMatrix = values<kBusToMatrix>(kBusToMatrixValueNames);
// clang-format off
constexpr const char* kBusToMatrixPanValueNames[] = {
    "kBusToMatrixPan0102", "kBusToMatrixPan0304", "kBusToMatrixPan0506", "kBusToMatrixPan0708",
};
// clang-format on
constexpr auto v_kBusToMatrixPan = values<kBusToMatrixPan>(kBusToMatrixPanValueNames);
// clang-format off
constexpr auto v_kBusToStereo = values<kBusToStereo>({
    "kBusToStereoOn", "kBusToStereoLevel", "kBusToStereoPan",
});
constexpr const char* kBusOutGroupValueNames[] = {
    "kBusGroupFader1", "kBusGroupFader2", "kBusGroupFader3", "kBusGroupFader4", "kBusGroupMute1",
    "kBusGroupMute2", "kBusGroupMute3", "kBusGroupMute4", "kBusGroupDynamics1", "kBusGroupDynamics2",
    "kBusGroupDynamics3", "kBusGroupDynamics4", "kBusGroupEQ1", "kBusGroupEQ2", "kBusGroupEQ3",
    "kBusGroupEQ4", "kBusGroupLevel", "kOutMasterFaderAsgn", "kOutMasterMuteAsgn",
};
// clang-format on
constexpr auto v_kBusOutGroup = values<kBusOutGroup>(kBusOutGroupValueNames);
constexpr auto v_kAUXPair = values<kAUXPair>({"kPair", "kPairFS"});
constexpr auto v_kAUXInsert = values<kAUXInsert>(kInputInsertValueNames);
constexpr auto v_kAUXChannelOn = values<kAUXChannelOn>(kInputChannelOnValueNames);
constexpr auto v_kAUXType = values<kAUXType>({"kAUXTypeIndex"});
constexpr auto v_kAUXBalance = values<kAUXBalance>(kBusBalanceValueNames);
constexpr auto v_kAUXFader = values<kAUXFader>(kInputFaderValueNames);
constexpr auto v_kAUXAttenuator = values<kAUXAttenuator>(kInputAttenuatorValueNames);
constexpr auto v_kAUXComp = values<kAUXComp>(kInputCompValueNames);
constexpr auto v_kAUXEQ = values<kAUXEQ>(kInputEQValueNames);
constexpr auto v_kAUXDelay = values<kAUXDelay>(kBusDelayValueNames);
constexpr auto v_kAUXToMatrix = values<kAUXToMatrix>(kBusToMatrixValueNames);
constexpr auto v_kAUXToMatrixPan = values<kAUXToMatrixPan>(kBusToMatrixPanValueNames);
constexpr auto v_kAUXOutGroup = values<kAUXOutGroup>(kBusOutGroupValueNames);
constexpr auto v_kMatrixPair = values<kMatrixPair>(kBusPairValueNames);
constexpr auto v_kMatrixInsert = values<kMatrixInsert>(kInputInsertValueNames);
constexpr auto v_kMatrixChannelOn = values<kMatrixChannelOn>(kInputChannelOnValueNames);
constexpr auto v_kMatrixBalance = values<kMatrixBalance>(kBusBalanceValueNames);
constexpr auto v_kMatrixFader = values<kMatrixFader>(kInputFaderValueNames);
constexpr auto v_kMatrixAttenuator = values<kMatrixAttenuator>(kInputAttenuatorValueNames);
constexpr auto v_kMatrixComp = values<kMatrixComp>(kInputCompValueNames);
constexpr auto v_kMatrixEQ = values<kMatrixEQ>(kInputEQValueNames);
constexpr auto v_kMatrixDelay = values<kMatrixDelay>(kBusDelayValueNames);
constexpr auto v_kMatrixOutGroup = values<kMatrixOutGroup>(kBusOutGroupValueNames);
constexpr auto v_kStereoPair = values<kStereoPair>(kBusPairValueNames);
constexpr auto v_kStereoInsert = values<kStereoInsert>(kInputInsertValueNames);
constexpr auto v_kStereoChannelOn = values<kStereoChannelOn>(kInputChannelOnValueNames);
constexpr auto v_kStereoBalance = values<kStereoBalance>(kBusBalanceValueNames);
constexpr auto v_kStereoFader = values<kStereoFader>(kInputFaderValueNames);
constexpr auto v_kStereoAttenuator = values<kStereoAttenuator>(kInputAttenuatorValueNames);
constexpr auto v_kStereoComp = values<kStereoComp>(kInputCompValueNames);
constexpr auto v_kStereoEQ = values<kStereoEQ>(kInputEQValueNames);
constexpr auto v_kStereoDelay = values<kStereoDelay>(kBusDelayValueNames);
constexpr auto v_kStereoToMatrix = values<kStereoToMatrix>(kBusToMatrixValueNames);
constexpr auto v_kStereoToMatrixPan = values<kStereoToMatrixPan>(kBusToMatrixPanValueNames);
constexpr auto v_kStereoOutGroup = values<kStereoOutGroup>(kBusOutGroupValueNames);
// clang-format off
constexpr auto v_kGEQ = values<kGEQ>({
    "kGEQOn", "kGEQLinkOn", "kGEQLinkType", "kGEQFlat", "kGEQGain1", "kGEQGain2", "kGEQGain3", "kGEQGain4",
    "kGEQGain5", "kGEQGain6", "kGEQGain7", "kGEQGain8", "kGEQGain9", "kGEQGain10", "kGEQGain11", "kGEQGain12",
    "kGEQGain13", "kGEQGain14", "kGEQGain15", "kGEQGain16", "kGEQGain17", "kGEQGain18", "kGEQGain19",
    "kGEQGain20", "kGEQGain21", "kGEQGain22", "kGEQGain23", "kGEQGain24", "kGEQGain25", "kGEQGain26",
    "kGEQGain27", "kGEQGain28", "kGEQGain29", "kGEQGain30", "kGEQGain31", "kGEQLimitType", "kGEQNotch1On",
    "kGEQNotch1Freq", "kGEQNotch1Q", "kGEQReserved",
});
constexpr auto v_kEffect = values<kEffect>({
    "kEffectTitle1", "kEffectTitle2", "kEffectTitle3", "kEffectTitle4", "kEffectTitle5", "kEffectTitle6",
    "kEffectTitle7", "kEffectTitle8", "kEffectTitle9", "kEffectTitle10", "kEffectTitle11", "kEffectTitle12",
    "kEffectTitle13", "kEffectTitle14", "kEffectTitle15", "kEffectTitle16", "kEffectParam1", "kEffectParam2",
    "kEffectParam3", "kEffectParam4", "kEffectParam5", "kEffectParam6", "kEffectParam7", "kEffectParam8",
    "kEffectParam9", "kEffectParam10", "kEffectParam11", "kEffectParam12", "kEffectParam13", "kEffectParam14",
    "kEffectParam15", "kEffectParam16", "kEffectParam17", "kEffectParam18", "kEffectParam19",
    "kEffectParam20", "kEffectParam21", "kEffectParam22", "kEffectParam23", "kEffectParam24",
    "kEffectParam25", "kEffectParam26", "kEffectParam27", "kEffectParam28", "kEffectParam29",
    "kEffectParam30", "kEffectParam31", "kEffectParam32", "kEffectMix", "kEffectType", "kEffectBPM",
    "kEffectMode", "kEffectBypass", "kEffectUtility", "kEffectReserved",
});
constexpr auto v_kPlugin = values<kPlugin>({
    "kPluginMakerID", "kPluginProductID", "kPluginVersionID", "kPluginTarget", "kPluginBank",
    "kPluginKnobData1", "kPluginKnobData2", "kPluginKnobData3", "kPluginKnobData4", "kPluginKnobData5",
    "kPluginKnobData6", "kPluginKnobData7", "kPluginKnobData8", "kPluginKnobData9", "kPluginKnobData10",
    "kPluginKnobData11", "kPluginKnobData12", "kPluginKnobData13", "kPluginKnobData14", "kPluginKnobData15",
    "kPluginKnobData16", "kPluginKnobData17", "kPluginKnobData18", "kPluginKnobData19", "kPluginKnobData20",
    "kPluginKnobData21", "kPluginKnobData22", "kPluginKnobData23", "kPluginKnobData24", "kPluginKnobData25",
    "kPluginKnobData26", "kPluginKnobData27", "kPluginKnobData28", "kPluginKnobData29", "kPluginKnobData30",
    "kPluginKnobData31", "kPluginKnobData32", "kPluginReserved",
});
constexpr auto v_kMirt816 = values<kMirt816>({
    "kMirt816Port", "kMirt816Phantom1", "kMirt816Phantom2", "kMirt816Phantom3", "kMirt816Phantom4",
    "kMirt816Phantom5", "kMirt816Phantom6", "kMirt816Phantom7", "kMirt816Phantom8", "kMirt816Gain1",
    "kMirt816Gain2", "kMirt816Gain3", "kMirt816Gain4", "kMirt816Gain5", "kMirt816Gain6", "kMirt816Gain7",
    "kMirt816Gain8", "kMirt816HPFOn1", "kMirt816HPFOn2", "kMirt816HPFOn3", "kMirt816HPFOn4", "kMirt816HPFOn5",
    "kMirt816HPFOn6", "kMirt816HPFOn7", "kMirt816HPFOn8", "kMirt816HPFF1", "kMirt816HPFF2", "kMirt816HPFF3",
    "kMirt816HPFF4", "kMirt816HPFF5", "kMirt816HPFF6", "kMirt816HPFF7", "kMirt816HPFF8", "kHADevice",
});
constexpr auto v_kRemote = values<kRemote>({
    "kRemoteChannelOn1", "kRemoteChannelOn2", "kRemoteChannelOn3", "kRemoteChannelOn4", "kRemoteChannelOn5",
    "kRemoteChannelOn6", "kRemoteChannelOn7", "kRemoteChannelOn8", "kRemoteChannelOn9", "kRemoteChannelOn10",
    "kRemoteChannelOn11", "kRemoteChannelOn12", "kRemoteChannelOn13", "kRemoteChannelOn14",
    "kRemoteChannelOn15", "kRemoteChannelOn16", "kRemoteChannelOn17", "kRemoteChannelOn18",
    "kRemoteChannelOn19", "kRemoteChannelOn20", "kRemoteChannelOn21", "kRemoteChannelOn22",
    "kRemoteChannelOn23", "kRemoteChannelOn24", "kRemoteFader1", "kRemoteFader2", "kRemoteFader3",
    "kRemoteFader4", "kRemoteFader5", "kRemoteFader6", "kRemoteFader7", "kRemoteFader8", "kRemoteFader9",
    "kRemoteFader10", "kRemoteFader11", "kRemoteFader12", "kRemoteFader13", "kRemoteFader14",
    "kRemoteFader15", "kRemoteFader16", "kRemoteFader17", "kRemoteFader18", "kRemoteFader19",
    "kRemoteFader20", "kRemoteFader21", "kRemoteFader22", "kRemoteFader23", "kRemoteFader24",
    "kRemoteEncoder1", "kRemoteEncoder2", "kRemoteEncoder3", "kRemoteEncoder4", "kRemoteEncoder5",
    "kRemoteEncoder6", "kRemoteEncoder7", "kRemoteEncoder8", "kRemoteEncoder9", "kRemoteEncoder10",
    "kRemoteEncoder11", "kRemoteEncoder12", "kRemoteEncoder13", "kRemoteEncoder14", "kRemoteEncoder15",
    "kRemoteEncoder16", "kRemoteEncoder17", "kRemoteEncoder18", "kRemoteEncoder19", "kRemoteEncoder20",
    "kRemoteEncoder21", "kRemoteEncoder22", "kRemoteEncoder23", "kRemoteEncoder24", "kRemoteTarget",
    "kRemoteBank",
});
// clang-format on
constexpr const char* kInFaderGrpMasterValueNames[] = {"kFader", "kFadeTime", "kMasterOn"};
constexpr auto v_kInFaderGrpMaster = values<kInFaderGrpMaster>(kInFaderGrpMasterValueNames);
constexpr const char* kInMuteGrpMasterValueNames[] = {"kMasterMute"};
constexpr auto v_kInMuteGrpMaster = values<kInMuteGrpMaster>(kInMuteGrpMasterValueNames);
constexpr auto v_kOutFaderGrpMaster = values<kOutFaderGrpMaster>(kInFaderGrpMasterValueNames);
constexpr auto v_kOutMuteGrpMaster = values<kOutMuteGrpMaster>(kInMuteGrpMasterValueNames);
constexpr auto v_kAuxSendPrePoint = values<kAuxSendPrePoint>({"kPrePoint"});
constexpr auto v_kSceneRecallSafeRemote = values<kSceneRecallSafeRemote>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafePlugIn = values<kSceneRecallSafePlugIn>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeMirt816 = values<kSceneRecallSafeMirt816>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeInMasterFader = values<kSceneRecallSafeInMasterFader>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeInMasterMute = values<kSceneRecallSafeInMasterMute>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeOutMasterFader = values<kSceneRecallSafeOutMasterFader>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneRecallSafeOutMasterMute = values<kSceneRecallSafeOutMasterMute>(kSceneRecallSafeInValueNames);
constexpr auto v_kSceneReserved = values<kSceneReserved>({"kSceneReservedIndex"});
constexpr auto v_kSceneCheckSum = values<kSceneCheckSum>({"kSceneCheckSumIndex"});
constexpr auto v_kChannelInput = values<kChannelInput>({"kChannelIn"});
constexpr auto v_kChannelInsertInput = values<kChannelInsertInput>({"kChannelInsert"});
// clang-format off
constexpr auto v_kEffectInput = values<kEffectInput>({
    "kEffectIn1", "kEffectIn2", "kEffectIn3", "kEffectIn4", "kEffectIn5", "kEffectIn6", "kEffectIn7",
    "kEffectIn8",
});
constexpr const char* kInputChannelNameValueNames[] = {
    "kChannelNameShort1", "kChannelNameShort2", "kChannelNameShort3", "kChannelNameShort4",
    "kChannelNameLong1", "kChannelNameLong2", "kChannelNameLong3", "kChannelNameLong4", "kChannelNameLong5",
    "kChannelNameLong6", "kChannelNameLong7", "kChannelNameLong8", "kChannelNameLong9", "kChannelNameLong10",
    "kChannelNameLong11", "kChannelNameLong12", "kChannelNameLong13", "kChannelNameLong14",
    "kChannelNameLong15", "kChannelNameLong16",
};
// clang-format on
constexpr auto v_kInputChannelName = values<kInputChannelName>(kInputChannelNameValueNames);
// clang-format off
constexpr auto v_kSlotOutput = values<kSlotOutput>({
    "kSlotOut1", "kSlotOut2", "kSlotOut3", "kSlotOut4", "kSlotOut5", "kSlotOut6", "kSlotOut7", "kSlotOut8",
    "kSlotOut9", "kSlotOut10", "kSlotOut11", "kSlotOut12", "kSlotOut13", "kSlotOut14", "kSlotOut15",
    "kSlotOut16",
});
// clang-format on
constexpr auto v_kOmniOutput = values<kOmniOutput>({"kOmniOut"});
constexpr auto v_kBusInsertInput = values<kBusInsertInput>({"kBusInsertIn"});
constexpr auto v_kAUXInsertInput = values<kAUXInsertInput>({"kAUXInsertIn"});
constexpr auto v_kMatrixInsertInput = values<kMatrixInsertInput>({"kMatrixInsertIn"});
constexpr auto v_kStereoInsertInput = values<kStereoInsertInput>({"kStereoInsertIn"});
constexpr auto v_kDirectOut = values<kDirectOut>({"kDirectOutIndex"});
constexpr auto v_kDigital2trOut = values<kDigital2trOut>({"kDigital2trOutIndex"});
constexpr auto v_kStereoOut = values<kStereoOut>({"kStereoOutIndex"});
constexpr auto v_kGEQInsertion = values<kGEQInsertion>({"kGEQInsert"});
// The value names of a name element: four short names, then sixteen long ones.
// clang-format off
#define SHORT_LONG_NAMES(prefix)                                                                       \
  prefix "Short1", prefix "Short2", prefix "Short3", prefix "Short4", prefix "Long1", prefix "Long2",    \
      prefix "Long3", prefix "Long4", prefix "Long5", prefix "Long6", prefix "Long7", prefix "Long8",   \
      prefix "Long9", prefix "Long10", prefix "Long11", prefix "Long12", prefix "Long13", prefix "Long14", \
      prefix "Long15", prefix "Long16"
// clang-format on
constexpr auto v_kBusModuleName = values<kBusModuleName>({SHORT_LONG_NAMES("kBusModuleName")});
constexpr auto v_kAUXModuleName = values<kAUXModuleName>({SHORT_LONG_NAMES("kAUXModuleName")});
constexpr auto v_kMatrixModuleName = values<kMatrixModuleName>({SHORT_LONG_NAMES("kMatrixModuleName")});
constexpr auto v_kStereoOutModuleName = values<kStereoOutModuleName>({SHORT_LONG_NAMES("kStOutModuleName")});
constexpr const char* kBusCascadeInputValueNames[] = {"kBusCascadeIn"};
constexpr auto v_kBusCascadeInput = values<kBusCascadeInput>(kBusCascadeInputValueNames);
constexpr auto v_kAUXCascadeInput = values<kAUXCascadeInput>(kBusCascadeInputValueNames);
constexpr auto v_kStereoCascadeInput = values<kStereoCascadeInput>(kBusCascadeInputValueNames);
constexpr auto v_kSoloCascadeInput = values<kSoloCascadeInput>(kBusCascadeInputValueNames);
constexpr auto v_kStereoInChannelName = values<kStereoInChannelName>(kInputChannelNameValueNames);
constexpr auto v_kSetupPreference = values<kSetupPreference>({"kPreference"});
// clang-format off
constexpr auto v_kSetupDelayFunc = values<kSetupDelayFunc>({
    "kDelayFuncUnit", "kDelayFuncNote", "kDelayFuncTempo",
});
// clang-format on
constexpr const char* kSetupGPIFuncValueNames[] = {"kGPIFunc", "kGPILogic"};
constexpr auto v_kSetupGPIFunc = values<kSetupGPIFunc>(kSetupGPIFuncValueNames);
constexpr auto v_kSetupEncoderFunc = values<kSetupEncoderFunc>({"kEncoderFunc"});
// clang-format off
constexpr auto v_kSetupUserDefine = values<kSetupUserDefine>({
    "kUserDefineBankCh1", "kUserDefineBankCh2", "kUserDefineBankCh3", "kUserDefineBankCh4",
    "kUserDefineBankCh5", "kUserDefineBankCh6", "kUserDefineBankCh7", "kUserDefineBankCh8",
    "kUserDefineBankCh9", "kUserDefineBankCh10", "kUserDefineBankCh11", "kUserDefineBankCh12",
    "kUserDefineBankCh13", "kUserDefineBankCh14", "kUserDefineBankCh15", "kUserDefineBankCh16",
    "kUserDefineBankMem1", "kUserDefineBankMem2", "kUserDefineBankMem3", "kUserDefineBankMem4",
    "kUserDefineBankMem5", "kUserDefineBankMem6", "kUserDefineBankMem7", "kUserDefineBankMem8",
    "kUserDefineBankMem9", "kUserDefineBankMem10", "kUserDefineBankMem11", "kUserDefineBankMem12",
    "kUserDefineBankMem13", "kUserDefineBankMem14", "kUserDefineBankMem15", "kUserDefineBankMem16",
    "kUserDefineBankName1", "kUserDefineBankName2", "kUserDefineBankName3", "kUserDefineBankName4",
    "kUserDefineBankName5", "kUserDefineBankName6", "kUserDefineBankName7", "kUserDefineBankName8",
    "kUserDefineBankName9", "kUserDefineBankName10", "kUserDefineBankName11", "kUserDefineBankName12",
    "kUserDefineBankName13", "kUserDefineBankName14", "kUserDefineBankName15", "kUserDefineBankName16",
});
// clang-format on
constexpr auto v_kSetupUserDefineBank = values<kSetupUserDefineBank>({"kUserDefineBankSel"});
// clang-format off
constexpr auto v_kSetupMirt816 = values<kSetupMirt816>({
    "kSetupMirt816Port", "kSetupMirt816Phantom1", "kSetupMirt816Phantom2", "kSetupMirt816Phantom3",
    "kSetupMirt816Phantom4", "kSetupMirt816Phantom5", "kSetupMirt816Phantom6", "kSetupMirt816Phantom7",
    "kSetupMirt816Phantom8", "kSetupMirt816PortValidity", "kSetupMirt816HADevice",
});
// clang-format on
constexpr auto v_kSetupRemoteFunc = values<kSetupRemoteFunc>({"kRemoteFunction"});
// clang-format off
constexpr auto v_kSetupTalkback = values<kSetupTalkback>({
    "kTalkbackADOn", "kTalkbackADCh", "kTalkbackNeverLatch", "kTalkbackDimmLevel", "kTalkbackStdMon",
});
constexpr auto v_kSetupTalkbackSlot = values<kSetupTalkbackSlot>({
    "kTalkbackSlot1", "kTalkbackSlot2", "kTalkbackSlot3", "kTalkbackSlot4", "kTalkbackSlot5",
    "kTalkbackSlot6", "kTalkbackSlot7", "kTalkbackSlot8", "kTalkbackSlot9", "kTalkbackSlot10",
    "kTalkbackSlot11", "kTalkbackSlot12", "kTalkbackSlot13", "kTalkbackSlot14", "kTalkbackSlot15",
    "kTalkbackSlot16",
});
constexpr auto v_kSetupTalkbackOmni = values<kSetupTalkbackOmni>({
    "kTalkbackOmni1", "kTalkbackOmni2", "kTalkbackOmni3", "kTalkbackOmni4", "kTalkbackOmni5",
    "kTalkbackOmni6", "kTalkbackOmni7", "kTalkbackOmni8", "kTalkbackOmni9", "kTalkbackOmni10",
    "kTalkbackOmni11", "kTalkbackOmni12", "kTalkbackOmni13", "kTalkbackOmni14", "kTalkbackOmni15",
    "kTalkbackOmni16",
});
constexpr auto v_kSetupMeterSetup = values<kSetupMeterSetup>({
    "kMeterSetupInpPoint", "kMeterSetupOutPoint", "kMeterSetupLayerSwMB", "kMeterSetupCRMeterMB",
    "kMeterSetupFollowLayer", "kMeterSetupFastFall", "kMeterSetupPeakHold", "kMeterSetupModeInput",
    "kMeterSetupModeMaster",
});
constexpr auto v_kSetupMachineControl = values<kSetupMachineControl>({
    "kMachineLocTime1Hour", "kMachineLocTime1Minute", "kMachineLocTime1Second", "kMachineLocTime1Frame",
    "kMachineLocTime2Hour", "kMachineLocTime2Minute", "kMachineLocTime2Second", "kMachineLocTime2Frame",
    "kMachineLocTime3Hour", "kMachineLocTime3Minute", "kMachineLocTime3Second", "kMachineLocTime3Frame",
    "kMachineLocTime4Hour", "kMachineLocTime4Minute", "kMachineLocTime4Second", "kMachineLocTime4Frame",
    "kMachineLocTime5Hour", "kMachineLocTime5Minute", "kMachineLocTime5Second", "kMachineLocTime5Frame",
    "kMachineLocTime6Hour", "kMachineLocTime6Minute", "kMachineLocTime6Second", "kMachineLocTime6Frame",
    "kMachineLocTime7Hour", "kMachineLocTime7Minute", "kMachineLocTime7Second", "kMachineLocTime7Frame",
    "kMachineLocTime8Hour", "kMachineLocTime8Minute", "kMachineLocTime8Second", "kMachineLocTime8Frame",
    "kMachineInTimeHour", "kMachineInTimeMinute", "kMachineInTimeSecond", "kMachineInTimeFrame",
    "kMachineOutTimeHour", "kMachineOutTimeMinute", "kMachineOutTimeSecond", "kMachineOutTimeFrame",
    "kMachineRtzTimeHour", "kMachineRtzTimeMinute", "kMachineRtzTimeSecond", "kMachineRtzTimeFrame",
    "kMachinePreRollTime", "kMachinePostRollTime", "kMachineRollBackTime", "kMachineLocClock1",
    "kMachineLocClock2", "kMachineLocClock3", "kMachineLocClock4", "kMachineLocClock5", "kMachineLocClock6",
    "kMachineLocClock7", "kMachineLocClock8", "kMachineInClock", "kMachineOutClock", "kMachineRtzClock",
    "kMachinePreRollBeat", "kMachinePostRollBeat", "kMachineRollBackBeat",
});
constexpr auto v_kAutomixCopyBank = values<kAutomixCopyBank>({
    "kCopyBankNo", "kCopyBankInTime1", "kCopyBankInTime2", "kCopyBankInTime3", "kCopyBankInTime4",
    "kCopyBankInTime5", "kCopyBankInTime6", "kCopyBankInTime7", "kCopyBankInTime8", "kCopyBankOutTime1",
    "kCopyBankOutTime2", "kCopyBankOutTime3", "kCopyBankOutTime4", "kCopyBankOutTime5", "kCopyBankOutTime6",
    "kCopyBankOutTime7", "kCopyBankOutTime8", "kCopyBankInClock1", "kCopyBankInClock2", "kCopyBankInClock3",
    "kCopyBankInClock4", "kCopyBankInClock5", "kCopyBankInClock6", "kCopyBankInClock7", "kCopyBankInClock8",
    "kCopyBankOutClock1", "kCopyBankOutClock2", "kCopyBankOutClock3", "kCopyBankOutClock4",
    "kCopyBankOutClock5", "kCopyBankOutClock6", "kCopyBankOutClock7", "kCopyBankOutClock8",
});
constexpr auto v_kAutomixEditBank = values<kAutomixEditBank>({
    "kEditBankNo", "kEditBankTime1Hour", "kEditBankTime1Minute", "kEditBankTime1Second",
    "kEditBankTime1Frame", "kEditBankTime2Hour", "kEditBankTime2Minute", "kEditBankTime2Second",
    "kEditBankTime2Frame", "kEditBankTime3Hour", "kEditBankTime3Minute", "kEditBankTime3Second",
    "kEditBankTime3Frame", "kEditBankTime4Hour", "kEditBankTime4Minute", "kEditBankTime4Second",
    "kEditBankTime4Frame", "kEditBankTime5Hour", "kEditBankTime5Minute", "kEditBankTime5Second",
    "kEditBankTime5Frame", "kEditBankTime6Hour", "kEditBankTime6Minute", "kEditBankTime6Second",
    "kEditBankTime6Frame", "kEditBankTime7Hour", "kEditBankTime7Minute", "kEditBankTime7Second",
    "kEditBankTime7Frame", "kEditBankTime8Hour", "kEditBankTime8Minute", "kEditBankTime8Second",
    "kEditBankTime8Frame", "kEditBankClock1", "kEditBankClock2", "kEditBankClock3", "kEditBankClock4",
    "kEditBankClock5", "kEditBankClock6", "kEditBankClock7", "kEditBankClock8",
});
constexpr auto v_kSetupArmingGroup = values<kSetupArmingGroup>({
    "kArmingGrouptr1", "kArmingGrouptr2", "kArmingGrouptr3", "kArmingGrouptr4", "kArmingGrouptr5",
    "kArmingGrouptr6", "kArmingGrouptr7", "kArmingGrouptr8", "kArmingGrouptr9", "kArmingGrouptr10",
    "kArmingGrouptr11", "kArmingGrouptr12", "kArmingGrouptr13", "kArmingGrouptr14", "kArmingGrouptr15",
    "kArmingGrouptr16", "kArmingGrouptr17", "kArmingGrouptr18", "kArmingGrouptr19", "kArmingGrouptr20",
    "kArmingGrouptr21", "kArmingGrouptr22", "kArmingGrouptr23", "kArmingGrouptr24",
});
constexpr auto v_kSetupMachineConfig = values<kSetupMachineConfig>({
    "kMachineConfigType", "kMachineConfigID", "kMachineConfigMaxTrack", "kMachineConfigTransport",
    "kMachineConfigChase", "kMachineConfigPortTerminal", "kMachineConfigPortPortNum", "kMachineConfigMTR",
});
// clang-format on
constexpr auto v_kSetupTrackConfig = values<kSetupTrackConfig>({"kTrackConfigMachine", "kTrackConfigTrack"});
// clang-format off
constexpr auto v_kSetupMasterConfig = values<kSetupMasterConfig>({
    "kMasterConfigMachine", "kMasterConfigTrack",
});
constexpr auto v_kSetupPluginUDTPort = values<kSetupPluginUDTPort>({
    "kPluginPortTerminal", "kPluginPortPortNum", "kPluginPortTarget", "kPluginLearn", "kPluginRemoteEnable",
    "kPluginRemoteBank",
});
constexpr auto v_kSetupPluginUDFTitle = values<kSetupPluginUDFTitle>({
    "kPluginTitle1", "kPluginTitle2", "kPluginTitle3", "kPluginTitle4", "kPluginTitle5", "kPluginTitle6",
    "kPluginTitle7", "kPluginTitle8", "kPluginTitle9", "kPluginTitle10", "kPluginTitle11", "kPluginTitle12",
    "kPluginTitle13", "kPluginTitle14", "kPluginTitle15", "kPluginTitle16",
});
constexpr auto v_kSetupPluginUDFKnob = values<kSetupPluginUDFKnob>({
    "kPluginKnobName1", "kPluginKnobName2", "kPluginKnobName3", "kPluginKnobName4", "kPluginKnobName5",
    "kPluginKnobName6", "kPluginKnobName7", "kPluginKnobName8", "kPluginKnobName9", "kPluginKnobName10",
    "kPluginKnobName11", "kPluginKnobName12", "kPluginKnobName13", "kPluginKnobName14", "kPluginKnobName15",
    "kPluginKnobName16", "kPluginKnobMin", "kPluginKnobMax", "kPluginKnobDataForm1", "kPluginKnobDataForm2",
    "kPluginKnobDataForm3", "kPluginKnobDataForm4", "kPluginKnobDataForm5", "kPluginKnobDataForm6",
    "kPluginKnobDataForm7", "kPluginKnobDataForm8", "kPluginKnobDataForm9", "kPluginKnobDataForm10",
    "kPluginKnobDataForm11", "kPluginKnobDataForm12", "kPluginKnobDataForm13", "kPluginKnobDataForm14",
    "kPluginKnobDataForm15", "kPluginKnobDataForm16", "kPluginKnobValForm",
});
constexpr auto v_kSetupRemote = values<kSetupRemote>({
    "kSetupRemoteTarget", "kSetupRemoteBank", "kSetupRemoteSwLatch", "kSetupRemoteEnable",
    "kSetupRemoteOnLearn", "kSetupRemoteFdLearn", "kSetupRemoteEncLearn", "kSetupRemoteTerminal",
    "kSetupRemotePortNum",
});
constexpr auto v_kSetupRemoteUDFBank = values<kSetupRemoteUDFBank>({
    "kRemoteUDFBTitle1", "kRemoteUDFBTitle2", "kRemoteUDFBTitle3", "kRemoteUDFBTitle4", "kRemoteUDFBTitle5",
    "kRemoteUDFBTitle6", "kRemoteUDFBTitle7", "kRemoteUDFBTitle8", "kRemoteUDFBTitle9", "kRemoteUDFBTitle10",
    "kRemoteUDFBTitle11", "kRemoteUDFBTitle12", "kRemoteUDFBTitle13", "kRemoteUDFBTitle14",
    "kRemoteUDFBTitle15", "kRemoteUDFBTitle16", "kRemoteSwOnLatch",
});
// clang-format on
constexpr auto v_kSetupRemoteUDFBCName = values<kSetupRemoteUDFBCName>({SHORT_LONG_NAMES("kRemoteCName")});
// clang-format off
constexpr auto v_kSetupRemoteUDFBDForm = values<kSetupRemoteUDFBDForm>({
    "kRemoteDFormOnFormat1", "kRemoteDFormOnFormat2", "kRemoteDFormOnFormat3", "kRemoteDFormOnFormat4",
    "kRemoteDFormOnFormat5", "kRemoteDFormOnFormat6", "kRemoteDFormOnFormat7", "kRemoteDFormOnFormat8",
    "kRemoteDFormOnFormat9", "kRemoteDFormOnFormat10", "kRemoteDFormOnFormat11", "kRemoteDFormOnFormat12",
    "kRemoteDFormOnFormat13", "kRemoteDFormOnFormat14", "kRemoteDFormOnFormat15", "kRemoteDFormOnFormat16",
    "kRemoteDFormFadFormat1", "kRemoteDFormFadFormat2", "kRemoteDFormFadFormat3", "kRemoteDFormFadFormat4",
    "kRemoteDFormFadFormat5", "kRemoteDFormFadFormat6", "kRemoteDFormFadFormat7", "kRemoteDFormFadFormat8",
    "kRemoteDFormFadFormat9", "kRemoteDFormFadFormat10", "kRemoteDFormFadFormat11", "kRemoteDFormFadFormat12",
    "kRemoteDFormFadFormat13", "kRemoteDFormFadFormat14", "kRemoteDFormFadFormat15",
    "kRemoteDFormFadFormat16", "kRemoteDFormEncFormat1", "kRemoteDFormEncFormat2", "kRemoteDFormEncFormat3",
    "kRemoteDFormEncFormat4", "kRemoteDFormEncFormat5", "kRemoteDFormEncFormat6", "kRemoteDFormEncFormat7",
    "kRemoteDFormEncFormat8", "kRemoteDFormEncFormat9", "kRemoteDFormEncFormat10", "kRemoteDFormEncFormat11",
    "kRemoteDFormEncFormat12", "kRemoteDFormEncFormat13", "kRemoteDFormEncFormat14",
    "kRemoteDFormEncFormat15", "kRemoteDFormEncFormat16",
});
constexpr auto v_kSetupRemoteFreeChAss = values<kSetupRemoteFreeChAss>({
    "kRemoteFreeChAssign1", "kRemoteFreeChAssign2", "kRemoteFreeChAssign3", "kRemoteFreeChAssign4",
    "kRemoteFreeChAssign5", "kRemoteFreeChAssign6", "kRemoteFreeChAssign7", "kRemoteFreeChAssign8",
    "kRemoteFreeChAssign9", "kRemoteFreeChAssign10", "kRemoteFreeChAssign11", "kRemoteFreeChAssign12",
    "kRemoteFreeChAssign13", "kRemoteFreeChAssign14", "kRemoteFreeChAssign15", "kRemoteFreeChAssign16",
    "kRemoteFreeChAssign17", "kRemoteFreeChAssign18", "kRemoteFreeChAssign19", "kRemoteFreeChAssign20",
    "kRemoteFreeChAssign21", "kRemoteFreeChAssign22", "kRemoteFreeChAssign23", "kRemoteFreeChAssign24",
});
// clang-format on
constexpr auto v_kSetupPortNameAD = values<kSetupPortNameAD>({SHORT_LONG_NAMES("kNameAD")});
constexpr auto v_kSetupPortNameSlotIn = values<kSetupPortNameSlotIn>({SHORT_LONG_NAMES("kNameSlotIn")});
constexpr auto v_kSetupPortNameD2TrIn = values<kSetupPortNameD2TrIn>({SHORT_LONG_NAMES("kNameD2TrIn")});
constexpr auto v_kSetupPortNameA2Tr = values<kSetupPortNameA2Tr>({SHORT_LONG_NAMES("kNameA2Tr")});
constexpr auto v_kSetupPortNameSlotOut = values<kSetupPortNameSlotOut>({SHORT_LONG_NAMES("kNameSlotOut")});
constexpr auto v_kSetupPortNameOmniOut = values<kSetupPortNameOmniOut>({SHORT_LONG_NAMES("kNameOmniOut")});
constexpr auto v_kSetupPortNameD2TrOut = values<kSetupPortNameD2TrOut>({SHORT_LONG_NAMES("kNameD2TrOut")});
// clang-format off
constexpr auto v_kSetupDIOParam = values<kSetupDIOParam>({
    "kDIOWcMaster", "kDIOSRC2TrD1In", "kDIOSRC2TrD2In", "kDIOSRC2TrD3In", "kDIOSRC2TrD1Out",
    "kDIOSRC2TrD2Out", "kDIOSRC2TrD3Out", "kDIOFs2TrD1Out", "kDIOFs2TrD2Out", "kDIOFs2TrD3Out",
    "kDIOHighFsFormInSL1", "kDIOHighFsFormInSL2", "kDIOHighFsFormInSL3", "kDIOHighFsFormInSL4",
    "kDIOHighFsFormInSL5", "kDIOHighFsFormInSL6", "kDIOHighFsFormOutSL1", "kDIOHighFsFormOutSL2",
    "kDIOHighFsFormOutSL3", "kDIOHighFsFormOutSL4", "kDIOHighFsFormOutSL5", "kDIOHighFsFormOutSL6",
    "kDIOSL1SRC12Bt", "kDIOSL1SRC34Bt", "kDIOSL1SRC56Bt", "kDIOSL1SRC78Bt", "kDIOSL2SRC12Bt",
    "kDIOSL2SRC34Bt", "kDIOSL2SRC56Bt", "kDIOSL2SRC78Bt", "kDIOSL3SRC12Bt", "kDIOSL3SRC34Bt",
    "kDIOSL3SRC56Bt", "kDIOSL3SRC78Bt", "kDIOSL4SRC12Bt", "kDIOSL4SRC34Bt", "kDIOSL4SRC56Bt",
    "kDIOSL4SRC78Bt", "kDIOSL5SRC12Bt", "kDIOSL5SRC34Bt", "kDIOSL5SRC56Bt", "kDIOSL5SRC78Bt",
    "kDIOSL6SRC12Bt", "kDIOSL6SRC34Bt", "kDIOSL6SRC56Bt", "kDIOSL6SRC78Bt", "kDIOSL1SRC12Fs",
    "kDIOSL1SRC34Fs", "kDIOSL1SRC56Fs", "kDIOSL1SRC78Fs", "kDIOSL2SRC12Fs", "kDIOSL2SRC34Fs",
    "kDIOSL2SRC56Fs", "kDIOSL2SRC78Fs", "kDIOSL3SRC12Fs", "kDIOSL3SRC34Fs", "kDIOSL3SRC56Fs",
    "kDIOSL3SRC78Fs", "kDIOSL4SRC12Fs", "kDIOSL4SRC34Fs", "kDIOSL4SRC56Fs", "kDIOSL4SRC78Fs",
    "kDIOSL5SRC12Fs", "kDIOSL5SRC34Fs", "kDIOSL5SRC56Fs", "kDIOSL5SRC78Fs", "kDIOSL6SRC12Fs",
    "kDIOSL6SRC34Fs", "kDIOSL6SRC56Fs", "kDIOSL6SRC78Fs",
});
constexpr auto v_kSetupDIODitherSlot = values<kSetupDIODitherSlot>({
    "kDitherBit0102", "kDitherBit0304", "kDitherBit0506", "kDitherBit0708", "kDitherBit0910",
    "kDitherBit1112", "kDitherBit1314", "kDitherBit1516",
});
constexpr auto v_kSetupDIODitherD2Tr = values<kSetupDIODitherD2Tr>({
    "kDitherTr1", "kDitherTr2", "kDitherTr3",
});
constexpr auto v_kSetupDIOCascade = values<kSetupDIOCascade>({
    "kDIOCascadeBus1", "kDIOCascadeBus2", "kDIOCascadeBus3", "kDIOCascadeBus4", "kDIOCascadeBus5",
    "kDIOCascadeBus6", "kDIOCascadeBus7", "kDIOCascadeBus8", "kDIOCascadeAUX1", "kDIOCascadeAUX2",
    "kDIOCascadeAUX3", "kDIOCascadeAUX4", "kDIOCascadeAUX5", "kDIOCascadeAUX6", "kDIOCascadeAUX7",
    "kDIOCascadeAUX8", "kDIOCascadeAUX9", "kDIOCascadeAUX10", "kDIOCascadeAUX11", "kDIOCascadeAUX12",
    "kDIOCascadeSolo", "kDIOCascadeStereo", "kDIOCascadeAttBus1", "kDIOCascadeAttBus2", "kDIOCascadeAttBus3",
    "kDIOCascadeAttBus4", "kDIOCascadeAttBus5", "kDIOCascadeAttBus6", "kDIOCascadeAttBus7",
    "kDIOCascadeAttBus8", "kDIOCascadeAttAUX1", "kDIOCascadeAttAUX2", "kDIOCascadeAttAUX3",
    "kDIOCascadeAttAUX4", "kDIOCascadeAttAUX5", "kDIOCascadeAttAUX6", "kDIOCascadeAttAUX7",
    "kDIOCascadeAttAUX8", "kDIOCascadeAttAUX9", "kDIOCascadeAttAUX10", "kDIOCascadeAttAUX11",
    "kDIOCascadeAttAUX12", "kDIOCascadeAttSolo", "kDIOCascadeAttStereo", "kDIOCascadeQuilloMode",
    "kDIOCascadeMode", "kDIOCascadeMaster",
});
// clang-format on
constexpr auto v_kSetupDIOTASCAM = values<kSetupDIOTASCAM>({"kDIOTASCAM"});
constexpr auto v_kSoloSafeInput = values<kSoloSafeInput>({"kSoloSafeInputIndex"});
constexpr auto v_kSoloSafeBus = values<kSoloSafeBus>({"kSoloSafeBusIndex"});
constexpr auto v_kSoloSafeAUX = values<kSoloSafeAUX>({"kSoloSafeAUXIndex"});
constexpr auto v_kSoloSafeMatrix = values<kSoloSafeMatrix>({"kSoloSafeMatrixIndex"});
constexpr auto v_kSoloSafeStereo = values<kSoloSafeStereo>({"kSoloSafeStereoIndex"});
// clang-format off
constexpr auto v_kSetupSolo = values<kSetupSolo>({
    "kSoloSolo", "kSoloSel", "kSoloListen", "kSoloDimmLevel", "kSoloSoloLevel", "kSoloStatus", "kSoloInOut",
    "kSoloFollowPan", "kSoloAUXLink", "kSoloFaderRelease",
});
// clang-format on
constexpr auto v_kSetupSoloChOn = values<kSetupSoloChOn>({"kSoloChOn", "kSoloChSafe", "kSoloChTotalOn"});
// clang-format off
constexpr auto v_kSetupSoloMasterOn = values<kSetupSoloMasterOn>({
    "kSoloMasterOn", "kSoloMasterOnBK", "kSoloMasterTotalOn",
});
constexpr auto v_kSetupSurrMonitor = values<kSetupSurrMonitor>({
    "kMonitorMatrix", "kMonitorMatrix1ATT1", "kMonitorMatrix1ATT2", "kMonitorMatrix1ATT3",
    "kMonitorMatrix2ATT1", "kMonitorMatrix2ATT2", "kMonitorMatrix2ATT3", "kMonitorMatrix2ATT4",
    "kMonitorMatrix2ATT5", "kMonitorMatrix3ATT1", "kMonitorMatrix3ATT2", "kMonitorMatrix3ATT3",
    "kMonitorMatrix4ATT1", "kBassManagePattern", "kBassManageOn", "kBassManageHPF", "kBassManageLPF1",
    "kBassManageLPF2", "kBassManageATT", "kBassManageAMP", "kSurrMonitorAttBusOn", "kSurrMonitorDlyBusOn",
    "kMonitorBusSolo", "kMonitorSurrToCr", "kSurrMonitorSPL85", "kMonitorSurrSPL85Level", "kSpeakerOscOn",
    "kSpeakerOscRotOn", "kSpeakerOscLFEPhase", "kSpeakerOscSel", "kMonitorMatrix1ATT4", "kMonitorMatrix5ATT1",
    "kMonitorMatrix5ATT2", "kMonitorMatrix6ATT1", "kMonitorMatrix6ATT2", "kMonitorMatrix7ATT1",
    "kMonitorMatrix7ATT2", "kMonitorMatrix7ATT3", "kMonitorMatrix7ATT4", "kMonitorMatrix7ATT5",
    "kMonitorMatrix8ATT1", "kMonitorMatrix8ATT2", "kMonitorMatrix8ATT3", "kMonitorMatrix8ATT4",
    "kMonitorMatrix8ATT5", "kMonitorMatrix8ATT6", "kBassManageHPF2", "kBassManageHPF3", "kBassManageATT2",
    "kSnapToSPL85",
});
// clang-format on
constexpr auto v_kSetupSurrMoniAssign = values<kSetupSurrMoniAssign>({"kMonitorAssign1", "kMonitorAssign2"});
// clang-format off
constexpr auto v_kSetupSurrMoniBus = values<kSetupSurrMoniBus>({
    "kSurrMonitorAtt", "kSurrMonitorDly", "kMonitorBusOn", "kMonitorBusOnBK", "kSpeakerOscBus",
    "kSpeakerOscBusBK",
});
constexpr auto v_kSetupSurrMonitorPatch = values<kSetupSurrMonitorPatch>({
    "kSurrMonitorPatchCh1", "kSurrMonitorPatchCh2", "kSurrMonitorPatchCh3", "kSurrMonitorPatchCh4",
    "kSurrMonitorPatchCh5", "kSurrMonitorPatchCh6", "kSurrMonitorPatchCh7", "kSurrMonitorPatchCh8",
    "kSurrMonitorAttInput", "kSurrStMonitorPatchCh1", "kSurrStMonitorPatchCh2", "kSurrStMonitorPatchCh3",
    "kSurrStMonitorPatchCh4", "kSurrStMonitorPatchCh5", "kSurrStMonitorPatchCh6", "kSurrStMonitorPatchCh7",
    "kSurrStMonitorPatchCh8", "kSurr31MonitorPatchCh1", "kSurr31MonitorPatchCh2", "kSurr31MonitorPatchCh3",
    "kSurr31MonitorPatchCh4", "kSurr31MonitorPatchCh5", "kSurr31MonitorPatchCh6", "kSurr31MonitorPatchCh7",
    "kSurr31MonitorPatchCh8", "kSurr61MonitorPatchCh1", "kSurr61MonitorPatchCh2", "kSurr61MonitorPatchCh3",
    "kSurr61MonitorPatchCh4", "kSurr61MonitorPatchCh5", "kSurr61MonitorPatchCh6", "kSurr61MonitorPatchCh7",
    "kSurr61MonitorPatchCh8",
});
// clang-format on
constexpr auto v_kMuteSafeInput = values<kMuteSafeInput>({"kMuteSafeInputIndex"});
constexpr auto v_kMuteSafeBus = values<kMuteSafeBus>({"kMuteSafeBusIndex"});
constexpr auto v_kMuteSafeAUX = values<kMuteSafeAUX>({"kMuteSafeAUXIndex"});
constexpr auto v_kMuteSafeMatrix = values<kMuteSafeMatrix>({"kMuteSafeMatrixIndex"});
constexpr auto v_kMuteSafeStereo = values<kMuteSafeStereo>({"kMuteSafeStereoIndex"});
// clang-format off
constexpr auto v_kSetupAutomixSetup = values<kSetupAutomixSetup>({
    "kAutomixTimRef", "kAutomixMotorOff", "kAutomixTimReturn", "kAutomixGen", "kAutomixOffset",
    "kAutomixAmixEnable", "kAutomixWriteToEnd", "kAutomixFdReturn", "kAutomixRelative", "kAutomixTouchOut",
    "kAutomixTouchIn", "kAutomixFader", "kAutomixChOn", "kAutomixPan", "kAutomixEQ", "kAutomixAUX",
    "kAutomixAUXOn", "kAutomixEffect", "kAutomixSurr", "kAutomixAccuracy", "kAutomixSyncDropSMPTE",
    "kAutomixSyncDropMTC", "kAutomixSyncLockSMPTE", "kAutomixSyncLockMTC", "kAutomixSyncJumpSMPTE",
    "kAutomixSyncJumpMTC", "kAutomixInsertTimeLink",
});
// clang-format on
constexpr auto v_kAutomixEditInput = values<kAutomixEditInput>({"kEditInput"});
constexpr auto v_kAutomixEditBus = values<kAutomixEditBus>({"kEditBus"});
constexpr auto v_kAutomixEditAUX = values<kAutomixEditAUX>({"kEditAUX"});
constexpr auto v_kAutomixEditMatrix = values<kAutomixEditMatrix>({"kEditMatrix"});
constexpr auto v_kAutomixEditStereo = values<kAutomixEditStereo>({"kEditStereo"});
constexpr auto v_kAutomixEditEffect = values<kAutomixEditEffect>({"kEditEff"});
constexpr auto v_kAutomixEditPlugIn = values<kAutomixEditPlugIn>({"kEditPlug"});
constexpr auto v_kAutomixEditRemote = values<kAutomixEditRemote>({"kEditRemo"});
// clang-format off
constexpr auto v_kAutomixEditParameter = values<kAutomixEditParameter>({
    "kEditFader", "kEditChOn", "kEditPan", "kEditSurr", "kEditEQ", "kEditEffect", "kEditPlugIn", "kEditAUX1",
    "kEditAUX2", "kEditAUX3", "kEditAUX4", "kEditAUX5", "kEditAUX6", "kEditAUX7", "kEditAUX8", "kEditAUX9",
    "kEditAUX10", "kEditAUX11", "kEditAUX12", "kEditAUX1On", "kEditAUX2On", "kEditAUX3On", "kEditAUX4On",
    "kEditAUX5On", "kEditAUX6On", "kEditAUX7On", "kEditAUX8On", "kEditAUX9On", "kEditAUX10On", "kEditAUX11On",
    "kEditAUX12On", "kEditMtrx1", "kEditMtrx2", "kEditMtrx3", "kEditMtrx4", "kEditMtrx1On", "kEditMtrx2On",
    "kEditMtrx3On", "kEditMtrx4On", "kEditRemote", "kEditScene", "kEditPatch", "kEditEQLib", "kEditGateLib",
    "kEditCompLib", "kEditEffLib", "kEditGEQLib", "kEditChLib", "kEditEffLib1", "kEditEffLib2",
    "kEditEffLib3", "kEditEffLib4", "kEditEffLib5", "kEditEffLib6", "kEditEffLib7", "kEditEffLib8",
});
constexpr auto v_kAutomixEdit = values<kAutomixEdit>({
    "kEditInTime", "kEditOutTime", "kEditTrim", "kEditTrimIn", "kEditTrimOut", "kEditMemNo", "kEditType",
    "kEditStatus", "kEditCpToTime", "kEditCpToCh", "kEditSelectedCh", "kEditEventType", "kEditSurrType",
    "kEditEQType",
});
// clang-format on
constexpr auto v_kAutomixSafeInput = values<kAutomixSafeInput>({"kSafeInput"});
constexpr auto v_kAutomixSafeBus = values<kAutomixSafeBus>({"kSafeBus"});
constexpr auto v_kAutomixSafeAUX = values<kAutomixSafeAUX>({"kSafeAUX"});
constexpr auto v_kAutomixSafeMatrix = values<kAutomixSafeMatrix>({"kSafeMatrix"});
constexpr auto v_kAutomixSafeStereo = values<kAutomixSafeStereo>({"kSafeStereo"});
constexpr auto v_kAutomixSafeEffect = values<kAutomixSafeEffect>({"kSafeEffect"});
constexpr auto v_kAutomixSafePlugIn = values<kAutomixSafePlugIn>({"kSafePlugIn"});
constexpr auto v_kAutomixSafeRemote = values<kAutomixSafeRemote>({"kSafeRemote"});
// clang-format off
constexpr auto v_kSetupNameAutoCopy = values<kSetupNameAutoCopy>({
    "kNameInputAutoCopy", "kNameOutputAutoCopy", "kChNameInputAutoCopy", "kChNameOutputAutoCopy",
});
// clang-format on
constexpr auto v_kSetupToHostSerial = values<kSetupToHostSerial>({"kToHostSerial"});
constexpr auto v_kSetupMIDIRx = values<kSetupMIDIRx>({"kMIDIRxTerminal", "kMIDIRxPortNum", "kMIDIRxMidiCh"});
constexpr auto v_kSetupMIDITx = values<kSetupMIDITx>({"kMIDITxTerminal", "kMIDITxPortNum", "kMIDITxMidiCh"});
constexpr auto v_kSetupMIDIThruPort = values<kSetupMIDIThruPort>({"kMIDIThruTerminal", "kMIDIThruPortNum"});
// clang-format off
constexpr auto v_kSetupProToolsPort = values<kSetupProToolsPort>({
    "kMIDIProToolsTerminal", "kMIDIProToolsPortNum",
});
constexpr auto v_kSetupHalveroPort = values<kSetupHalveroPort>({
    "kMIDIHalveroTerminal", "kMIDIHalveroPortNum", "kMIDIHalveroID",
});
constexpr auto v_kSetupTimeReference = values<kSetupTimeReference>({
    "kTimeReference", "kTimeRefUSBPortNum", "kTimeRefSerialPortNum", "kTimeRefSlotPortNum", "kTimeRefFrames",
});
constexpr auto v_kSetupTimeSignature = values<kSetupTimeSignature>({
    "kTimeSignatureBar", "kTimeSignatureTime",
});
constexpr auto v_kSetupMIDITxEnable = values<kSetupMIDITxEnable>({
    "kTxEnablePgmChange", "kTxEnableCtlChange", "kTxEnablePrmChange", "kTxEnableBulk", "kTxEnableMTC",
    "kTxEnableOthers", "kTxBulkInterval",
});
constexpr auto v_kSetupMIDIRxEnable = values<kSetupMIDIRxEnable>({
    "kRxEnablePgmChange", "kRxEnableCtlChange", "kRxEnablePrmChange", "kRxEnableBulk", "kRxEnableMTC",
    "kRxEnableOthers",
});
constexpr auto v_kSetupMIDIOmniEnable = values<kSetupMIDIOmniEnable>({
    "kOmniEnablePgmChange", "kOmniEnableCtlChange", "kOmniEnablePrmChange", "kOmniEnableBulk",
    "kOmniEnableMTC", "kOmniEnableOthers",
});
constexpr auto v_kSetupMIDIEchoEnable = values<kSetupMIDIEchoEnable>({
    "kEchoEnablePgmChange", "kEchoEnableCtlChange", "kEchoEnablePrmChange", "kEchoEnableBulk",
    "kEchoEnableMTC", "kEchoEnableOthers",
});
// clang-format on
constexpr auto v_kSetupMIDIControl = values<kSetupMIDIControl>({"kMIDIControlMode"});
constexpr auto v_kSetupPGMChangeTable = values<kSetupPGMChangeTable>({"kPGMChangeTable"});
constexpr auto v_kSetupCntrlChangeTable = values<kSetupCntrlChangeTable>({
    "kCntrlChangeTable0_1", "kCntrlChangeTable0_2", "kCntrlChangeTable0_3", "kCntrlChangeTable1_1",
    "kCntrlChangeTable1_2", "kCntrlChangeTable1_3", "kCntrlChangeTable2_1", "kCntrlChangeTable2_2",
    "kCntrlChangeTable2_3", "kCntrlChangeTable3_1", "kCntrlChangeTable3_2", "kCntrlChangeTable3_3",
    "kCntrlChangeTable4_1", "kCntrlChangeTable4_2", "kCntrlChangeTable4_3", "kCntrlChangeTable5_1",
    "kCntrlChangeTable5_2", "kCntrlChangeTable5_3", "kCntrlChangeTable6_1", "kCntrlChangeTable6_2",
    "kCntrlChangeTable6_3", "kCntrlChangeTable7_1", "kCntrlChangeTable7_2", "kCntrlChangeTable7_3",
    "kCntrlChangeTable8_1", "kCntrlChangeTable8_2", "kCntrlChangeTable8_3", "kCntrlChangeTable9_1",
    "kCntrlChangeTable9_2", "kCntrlChangeTable9_3", "kCntrlChangeTableA_1", "kCntrlChangeTableA_2",
    "kCntrlChangeTableA_3", "kCntrlChangeTableB_1", "kCntrlChangeTableB_2", "kCntrlChangeTableB_3",
    "kCntrlChangeTableC_1", "kCntrlChangeTableC_2", "kCntrlChangeTableC_3", "kCntrlChangeTableD_1",
    "kCntrlChangeTableD_2", "kCntrlChangeTableD_3", "kCntrlChangeTableE_1", "kCntrlChangeTableE_2",
    "kCntrlChangeTableE_3", "kCntrlChangeTableF_1", "kCntrlChangeTableF_2", "kCntrlChangeTableF_3",
});
// clang-format off
constexpr auto v_kSetupSurrBusAssign = values<kSetupSurrBusAssign>({
    "kSurr31BusAssign", "kSurr51BusAssign", "kSurr61BusAssign",
});
// clang-format on
constexpr auto v_kSetupGPIInFunc = values<kSetupGPIInFunc>(kSetupGPIFuncValueNames);
constexpr auto v_kSetupMIDISetup = values<kSetupMIDISetup>({"kFaderResolution"});
// clang-format off
constexpr auto v_kUserAssignableLayer = values<kUserAssignableLayer>({
    "kAssignedChannel1", "kAssignedChannel2", "kAssignedChannel3", "kAssignedChannel4", "kAssignedChannel5",
    "kAssignedChannel6", "kAssignedChannel7", "kAssignedChannel8", "kAssignedChannel9", "kAssignedChannel10",
    "kAssignedChannel11", "kAssignedChannel12", "kAssignedChannel13", "kAssignedChannel14",
    "kAssignedChannel15", "kAssignedChannel16", "kAssignedChannel17", "kAssignedChannel18",
    "kAssignedChannel19", "kAssignedChannel20", "kAssignedChannel21", "kAssignedChannel22",
    "kAssignedChannel23", "kAssignedChannel24",
});
// clang-format on
constexpr auto v_kSetupUserAssignLayer = values<kSetupUserAssignLayer>({"kSetupUserAssignBank"});
constexpr auto v_kSetupMIDICasLink = values<kSetupMIDICasLink>({"kMIDICasLinkTerminal", "kMIDICasLinkPort"});
constexpr auto v_kSetupSurrLRtoSTOut = values<kSetupSurrLRtoSTOut>({"kSurrLRtoST"});
constexpr const char* kOutPortAttLevelValueNames[] = {"kOutPortLevel"};
constexpr auto v_kOutPortAttLevel = values<kOutPortAttLevel>(kOutPortAttLevelValueNames);
constexpr auto v_kGlobalRecallSafeIn = values<kGlobalRecallSafeIn>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeBus = values<kGlobalRecallSafeBus>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeAUX = values<kGlobalRecallSafeAUX>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeMatrix = values<kGlobalRecallSafeMatrix>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeStereo = values<kGlobalRecallSafeStereo>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeEffect = values<kGlobalRecallSafeEffect>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeGEQ = values<kGlobalRecallSafeGEQ>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeEnable = values<kGlobalRecallSafeEnable>(kSceneRecallSafeEnableValueNames);
constexpr const char* kGlobalInputFadeTimeValueNames[] = {"kFadeTimeIndex"};
constexpr auto v_kGlobalInputFadeTime = values<kGlobalInputFadeTime>(kGlobalInputFadeTimeValueNames);
constexpr auto v_kGlobalBusFadeTime = values<kGlobalBusFadeTime>(kGlobalInputFadeTimeValueNames);
constexpr auto v_kGlobalAUXFadeTime = values<kGlobalAUXFadeTime>(kGlobalInputFadeTimeValueNames);
constexpr auto v_kGlobalMatrixFadeTime = values<kGlobalMatrixFadeTime>(kGlobalInputFadeTimeValueNames);
constexpr auto v_kGlobalStereoFadeTime = values<kGlobalStereoFadeTime>(kGlobalInputFadeTimeValueNames);
constexpr auto v_kGlobalInGroupFadeTime = values<kGlobalInGroupFadeTime>(kGlobalInputFadeTimeValueNames);
constexpr auto v_kGlobalOutGroupFadeTime = values<kGlobalOutGroupFadeTime>(kGlobalInputFadeTimeValueNames);
constexpr const char* kAutomixEditInputGroupValueNames[] = {"kEditGroup"};
constexpr auto v_kAutomixEditInputGroup = values<kAutomixEditInputGroup>(kAutomixEditInputGroupValueNames);
constexpr auto v_kAutomixEditOutputGroup = values<kAutomixEditOutputGroup>(kAutomixEditInputGroupValueNames);
constexpr const char* kAutomixSafeInputGroupValueNames[] = {"kSafeGroup"};
constexpr auto v_kAutomixSafeInputGroup = values<kAutomixSafeInputGroup>(kAutomixSafeInputGroupValueNames);
constexpr auto v_kAutomixSafeOutputGroup = values<kAutomixSafeOutputGroup>(kAutomixSafeInputGroupValueNames);
constexpr auto v_kSetupGroupSoloChOn = values<kSetupGroupSoloChOn>({"kSoloChOn"});
// clang-format off
constexpr auto v_kSetupGroupSoloMasterOn = values<kSetupGroupSoloMasterOn>({
    "kSoloMasterOn", "kSoloMasterOnBK",
});
// clang-format on
constexpr auto v_kGlobalRecallSafeRemote = values<kGlobalRecallSafeRemote>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafePlugIn = values<kGlobalRecallSafePlugIn>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeMirt816 = values<kGlobalRecallSafeMirt816>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeInMasterFader = values<kGlobalRecallSafeInMasterFader>(kSceneRecallSafeInValueNames);
constexpr auto v_kGlobalRecallSafeInMasterMute = values<kGlobalRecallSafeInMasterMute>(kSceneRecallSafeInValueNames);
// clang-format off
constexpr auto v_kGlobalRecallSafeOutMasterFader = values<kGlobalRecallSafeOutMasterFader>(kSceneRecallSafeInValueNames);
// clang-format on
constexpr auto v_kGlobalRecallSafeOutMasterMute = values<kGlobalRecallSafeOutMasterMute>(kSceneRecallSafeInValueNames);
constexpr auto v_kSetupCheckSum = values<kSetupCheckSum>({"kSetupCheckSumIndex"});
// clang-format off
constexpr auto v_kBackupLCD = values<kBackupLCD>({
    "kLCDNo", "kLCDLastNo", "kLCDLastPage", "kLCDRedraw", "kLCDTab", "kLCDPageFlag",
});
// clang-format on
constexpr auto v_kBackupLCDPage = values<kBackupLCDPage>({"kLCDPage"});
constexpr auto v_kBackupLCDCursorPos = values<kBackupLCDCursorPos>({"kLCDCp"});
constexpr auto v_kBackupGEQCursorPos = values<kBackupGEQCursorPos>({"kCursorPosGEQ"});
constexpr auto v_kBackupEffectCursorPos = values<kBackupEffectCursorPos>({"kCursorPosEffect"});
constexpr auto v_kBackupPluginCursorPos = values<kBackupPluginCursorPos>({"kCursorPosPlugin"});
constexpr auto v_kBackupLCDHistory = values<kBackupLCDHistory>({"kLCDCHistoryNo", "kLCDCHistoryPage"});
constexpr auto v_kBackupSurrLCDPage = values<kBackupSurrLCDPage>({"kSurrLCDPage"});
// clang-format off
constexpr auto v_kBackupKeySelect = values<kBackupKeySelect>({
    "kKeySelectEncMode", "kKeySelectFaderMode", "kKeySelectAUX", "kKeySelectMtrx", "kKeySelectEff",
    "kKeySelectEffUnit", "kKeySelectGEQUnit", "kKeySelectPlgInUnit", "kKeySelectGrab", "kKeySelectPanLink",
    "kKeySelectEffLink", "kKeySelectPanLR", "kKeySelectDynBank", "kKeySelectAUXBank", "kKeySelectFbMix",
    "kKeySelectFqLow", "kKeySelectFqLoM", "kKeySelectFqHiM", "kKeySelectFqHigh", "kKeySelectForward",
    "kKeySelectBack", "kKeySelectScrub", "kKeySelectShuttle", "kKeySelectLayer", "kKeySelectSelCh",
    "kKeySelectSelRmt1", "kKeySelectSelRmt2", "kKeySelectSelRmt3", "kKeySelectSelRmt4", "kKeySelectSelMtrx1",
    "kKeySelectSelMtrx2", "kKeySelectSelMtrx3", "kKeySelectSelMtrx4", "kKeySelectSelStereo",
    "kKeySelectGrabFlag", "kKeySelectGrabSize", "kKeySelectSelKeyFunc", "kKeySelectSelStIn",
    "kKeySelectSelStIn1", "kKeySelectSelStIn2", "kKeySelectSelStIn3", "kKeySelectSelStIn4",
    "kKeySelectGEQFader", "kKeySelectGrpFader",
});
constexpr auto v_kBackupMemoryScene = values<kBackupMemoryScene>({
    "kMemSceneNow", "kMemSceneLast", "kMemSceneEditFlag", "kMemSceneUndoStatus", "kMemSceneUndoKind",
    "kMemSceneUndoNum",
});
constexpr auto v_kBackupMemoryInPatch = values<kBackupMemoryInPatch>({
    "kMemInPatchNow", "kMemInPatchLast", "kMemInPatchEditFlag", "kMemInPatchUndoStatus",
    "kMemInPatchUndoKind", "kMemInPatchUndoNum",
});
constexpr auto v_kBackupMemoryOutPatch = values<kBackupMemoryOutPatch>({
    "kMemOutPatchNow", "kMemOutPatchLast", "kMemOutPatchEditFlag", "kMemOutPatchUndoStatus",
    "kMemOutPatchUndoKind", "kMemOutPatchUndoNum",
});
// clang-format on
constexpr auto v_kBackupMemoryChLibrary = values<kBackupMemoryChLibrary>(LIBRARY_MEMORY_NAMES(Ch));
constexpr auto v_kBackupMemoryEQLibrary = values<kBackupMemoryEQLibrary>(LIBRARY_MEMORY_NAMES(EQ));
constexpr auto v_kBackupMemoryGtLibrary = values<kBackupMemoryGtLibrary>(LIBRARY_MEMORY_NAMES(Gt));
constexpr auto v_kBackupMemoryCoLibrary = values<kBackupMemoryCoLibrary>(LIBRARY_MEMORY_NAMES(Co));
constexpr auto v_kBackupMemoryEfLibrary = values<kBackupMemoryEfLibrary>(LIBRARY_MEMORY_NAMES(Ef));
constexpr auto v_kBackupMemoryGEQLibrary = values<kBackupMemoryGEQLibrary>(LIBRARY_MEMORY_NAMES(GEQ));
constexpr auto v_kBackupMemoryB2SLibrary = values<kBackupMemoryB2SLibrary>(LIBRARY_MEMORY_NAMES(B2S));
constexpr auto v_kBackupMemoryMonLibrary = values<kBackupMemoryMonLibrary>(LIBRARY_MEMORY_NAMES(Mon));
// clang-format off
constexpr auto v_kBackupMonitor = values<kBackupMonitor>({
    "kMonitorStdStOut", "kMonitorStdCr", "kMonitorStdAUX11", "kMonitorStdAUX12", "kMonitorAssign1L",
    "kMonitorAssign1R", "kMonitorAssign2L", "kMonitorAssign2R", "kMonitorCrMoni", "kMonitorCrStereo",
    "kMonitorCrAssign1", "kMonitorCrAssign2", "kMonitorCrMono", "kMonitorCrDim", "kMonitorCrDimLevel",
    "kMonitorCrSmall", "kMonitorSelSurr", "kMonitorTalkBack", "kMonitorSlate", "kMonitorSurrLevel",
    "kMonitorSoloInterrupt", "kMonitorTrimLevel", "kMonitor2TrFlip1", "kMonitor2TrFlip2",
    "kMonitorStdStOutBak", "kMonitorStdAUX11Bak", "kMonitorStdAUX12Bak",
});
// clang-format on
constexpr auto v_kBackupOscAsignAUX = values<kBackupOscAsignAUX>({"kOscAsignAUX"});
constexpr auto v_kBackupOscAsignMatrix = values<kBackupOscAsignMatrix>({"kOscAsignMatrix"});
constexpr auto v_kBackupOscAsignBus = values<kBackupOscAsignBus>({"kOscAsignBus"});
constexpr auto v_kBackupOscAsignStereo = values<kBackupOscAsignStereo>({"kOscAsignStereo"});
// clang-format off
constexpr auto v_kBackupOscSetting = values<kBackupOscSetting>({
    "kOscSettingOn", "kOscSettingForm", "kOscSettingLevel",
});
// clang-format on
constexpr auto v_kBackupAutomix = values<kBackupAutomix>({"kAutomixMem", "kAutomixChr"});
constexpr auto v_kBackupCascade = values<kBackupCascade>({"kCascadeID", "kCascadeDelay", "kCascadeOutDelay"});
constexpr auto v_kBackupFadCalibFlag = values<kBackupFadCalibFlag>({"kFadCalibFlag"});
constexpr auto v_kBackupFadCalibFdRank = values<kBackupFadCalibFdRank>({"kFadCalibFdRank"});
// clang-format off
constexpr auto v_kBackupDIOSlot = values<kBackupDIOSlot>({
    "kSlotCardID", "kSlotNumInput", "kSlotNumOutput", "kSlotStatus0102", "kSlotStatus0304", "kSlotStatus0506",
    "kSlotStatus0708", "kSlotStatus0910", "kSlotStatus1112", "kSlotStatus1314", "kSlotStatus1516",
    "kSlotFs0102", "kSlotFs0304", "kSlotFs0506", "kSlotFs0708", "kSlotFs0910", "kSlotFs1112", "kSlotFs1314",
    "kSlotFs1516", "kSlotEmphasis0102", "kSlotEmphasis0304", "kSlotEmphasis0506", "kSlotEmphasis0708",
    "kSlotEmphasis0910", "kSlotEmphasis1112", "kSlotEmphasis1314", "kSlotEmphasis1516", "kSlotCategory0102",
    "kSlotCategory0304", "kSlotCategory0506", "kSlotCategory0708", "kSlotCategory0910", "kSlotCategory1112",
    "kSlotCategory1314", "kSlotCategory1516", "kSlotCopy0102", "kSlotCopy0304", "kSlotCopy0506",
    "kSlotCopy0708", "kSlotCopy0910", "kSlotCopy1112", "kSlotCopy1314", "kSlotCopy1516",
    "kSlotEmphasis0102Flg", "kSlotEmphasis0304Flg", "kSlotEmphasis0506Flg", "kSlotEmphasis0708Flg",
    "kSlotEmphasis0910Flg", "kSlotEmphasis1112Flg", "kSlotEmphasis1314Flg", "kSlotEmphasis1516Flg",
    "kSlotCategory0102Flg", "kSlotCategory0304Flg", "kSlotCategory0506Flg", "kSlotCategory0708Flg",
    "kSlotCategory0910Flg", "kSlotCategory1112Flg", "kSlotCategory1314Flg", "kSlotCategory1516Flg",
    "kSlotCopy0102Flg", "kSlotCopy0304Flg", "kSlotCopy0506Flg", "kSlotCopy0708Flg", "kSlotCopy0910Flg",
    "kSlotCopy1112Flg", "kSlotCopy1314Flg", "kSlotCopy1516Flg", "kSlotChChoiceSw",
});
// clang-format on
constexpr auto v_kBackupIntClock = values<kBackupIntClock>({"kInternalStatus"});
constexpr auto v_kBackupWCIn = values<kBackupWCIn>({"kWCInStatus"});
constexpr auto v_kBackupCascadeIn = values<kBackupCascadeIn>({"kCascadeInStatus"});
// clang-format off
constexpr auto v_kBackupD2TrIn = values<kBackupD2TrIn>({
    "kD2TrInStatus", "kD2TrInFs", "kD2TrInEmphasis", "kD2TrInCategory", "kD2TrInCopy", "kD2TrInMeasuredFs",
    "kD2TrInEmphasisFlg", "kD2TrInCategoryFlg", "kD2TrInCopyFlg",
});
// clang-format on
constexpr auto v_kBackupCurrentFs = values<kBackupCurrentFs>({"kCurrentFs", "kLockStatus"});
// clang-format off
constexpr auto v_kBackupBLUKCategory = values<kBackupBLUKCategory>({
    "kBLUKCategory", "kSceneSelection", "kAutomixSelection", "kBULKLibraryType", "kEQLibSelection",
    "kGateLibSelection", "kCompLibSelection", "kChLibSelection", "kEffectLibSelection", "kBus2StLibSelection",
    "kGEQLibSelection", "kInPatchLibSelection", "kOutPatchLibSelection", "kSurrMonLibSelection",
    "kBULKBankType", "kLayerBankSelection", "kPluginBankSelection", "kKeyBankSelection", "kPluginSelection",
    "kUAssLayerBankSelection",
});
constexpr auto v_kBackupTrackArm = values<kBackupTrackArm>({
    "kTrackArmTr1", "kTrackArmTr2", "kTrackArmTr3", "kTrackArmTr4", "kTrackArmTr5", "kTrackArmTr6",
    "kTrackArmTr7", "kTrackArmTr8", "kTrackArmTr9", "kTrackArmTr10", "kTrackArmTr11", "kTrackArmTr12",
    "kTrackArmTr13", "kTrackArmTr14", "kTrackArmTr15", "kTrackArmTr16", "kTrackArmTr17", "kTrackArmTr18",
    "kTrackArmTr19", "kTrackArmTr20", "kTrackArmTr21", "kTrackArmTr22", "kTrackArmTr23", "kTrackArmTr24",
    "kTrackArmTr25", "kTrackArmTr26", "kTrackArmTr27", "kTrackArmTr28", "kTrackArmTr29", "kTrackArmTr30",
    "kTrackArmTr31", "kTrackArmTr32",
});
constexpr auto v_kBackupMachine = values<kBackupMachine>({
    "kMachineLocSwitch1", "kMachineLocSwitch2", "kMachineLocSwitch3", "kMachineLocSwitch4",
    "kMachineLocSwitch5", "kMachineLocSwitch6", "kMachineLocSwitch7", "kMachineLocSwitch8",
    "kMachineLocSwitch9", "kMachineLocSwitch10", "kMachineRTZ", "kMachineLocSwitchPre",
    "kMachineLocSwitchPost", "kMachineLocSwitchIn", "kMachineLocSwitchOut", "kMachineRollback", "kMachineREW",
    "kMachineFF", "kMachineStop", "kMachinePlay", "kMachineRec", "kMachineAudition", "kMachineQuickPunch",
    "kMachineLoop", "kMachineOnline", "kMachineRehearsal", "kMachineSet", "kMachineShuttle", "kMachineScrub",
});
// clang-format on
constexpr auto v_kBackupTrackMaster = values<kBackupTrackMaster>({"kTrackMaster"});
constexpr auto v_kBackupLocateMaster = values<kBackupLocateMaster>({"kLocateMaster"});
// clang-format off
constexpr auto v_kHuiChannel = values<kHuiChannel>({
    "kHuiChannelTouch", "kHuiChannelSelect", "kHuiChannelMute", "kHuiChannelSolo", "kHuiChannelAuto",
    "kHuiChannelVSel", "kHuiChannelInsert", "kHuiChannelRecRdy", "kHuiChannelFader", "kHuiChannelName1",
    "kHuiChannelName2", "kHuiChannelName3", "kHuiChannelName4", "kHuiChannelVPod", "kHuiChannelMeterL",
    "kHuiChannelMeterR", "kSarvonChIndicator1", "kSarvonChIndicator2", "kSarvonChIndicator3",
    "kSarvonChIndicator4", "kSarvonChIndicator5",
});
constexpr auto v_kHuiPanel = values<kHuiPanel>({
    "kHuiCtrlClutch", "kHuiShiftAdd", "kHuiEditMode", "kHuiUndo", "kHuiAltFine", "kHuiOptionAll",
    "kHuiEditTool", "kHuiSave", "kHuiMix", "kHuiEdit", "kHuiTransport", "kHuiMemLoc", "kHuiStatus", "kHuiAlt",
    "kHuiChannelDec", "kHuiChannelInc", "kHuiBankDec", "kHuiBankInc", "kHuiVPodOutput", "kHuiVPodInput",
    "kHuiVPodPan", "kHuiVPodSendA", "kHuiVPodSendB", "kHuiVPodSendC", "kHuiVPodSendD", "kHuiVPodSendE",
    "kHuiSelectAssign", "kHuiDefault", "kHuiSuspendAll", "kHuiShift", "kHuiVSelSendMute",
    "kHuiInsertBypassAll", "kHuiRecRdyAll", "kHuiCursorDown", "kHuiCursorLeft", "kHuiCursorMode",
    "kHuiCursorRight", "kHuiCursorUp", "kHuiScrub", "kHuiShuttle", "kHuiTalkback", "kHuiRewind",
    "kHuiFastFWD", "kHuiStop", "kHuiPlay", "kHuiRecord", "kHuiRTZ", "kHuiEnd", "kHuiOnline", "kHuiLoop",
    "kHuiQuickPunch", "kHuiAudition", "kHuiPre", "kHuiIn", "kHuiOut", "kHuiPost", "kHuiNumerics0",
    "kHuiNumerics1", "kHuiNumerics4", "kHuiNumerics2", "kHuiNumerics5", "kHuiNumericsDot", "kHuiNumerics3",
    "kHuiNumerics6", "kHuiNumericsEnter", "kHuiNumericsPlus", "kHuiNumerics7", "kHuiNumerics8",
    "kHuiNumerics9", "kHuiNumericsMinus", "kHuiNumericsCLR", "kHuiNumericsEqual", "kHuiNumericsDev",
    "kHuiNumericsMul", "kHuiTimeCode", "kHuiFeet", "kHuiBeats", "kHuiRudeSoloLight", "kHuiAutoPlugin",
    "kHuiAutoPan", "kHuiAutoFader", "kHuiAutoSendMute", "kHuiAutoSend", "kHuiAutoMute", "kHuiAutoTrim",
    "kHuiAutoLatch", "kHuiAutoRead", "kHuiAutoOff", "kHuiAutoWrite", "kHuiAutoTouch", "kHuiStatusPhase",
    "kHuiStatusMonitor", "kHuiStatusAuto", "kHuiGroupSuspend", "kHuiGroupCreate", "kHuiStatusGroup",
    "kHuiEditPaste", "kHuiEditCut", "kHuiEditCapture", "kHuiEditDelete", "kHuiEditCopy", "kHuiEditSeparate",
    "kHuiF1", "kHuiF2", "kHuiF3", "kHuiF4", "kHuiF5", "kHuiF6", "kHuiF7", "kHuiF8Esc", "kHuiDSPInsert",
    "kHuiDSPAssign", "kHuiDSPSelect1", "kHuiDSPSelect2", "kHuiDSPSelect3", "kHuiDSPSelect4", "kHuiDSPBypass",
    "kHuiDSPCompare", "kHuiSelectMode", "kHuiPrmWheelMode", "kSarvonAdvanceVersion", "kSarvonAUX6",
    "kSarvonAUX7", "kSarvonAUX8", "kSarvonAUX9", "kSarvonAUX10", "kSarvonAUX11", "kSarvonAUX12",
    "kSarvonEncAsgn4", "kSarvonIntEffect", "kSarvonPlugIns", "kSarvonChInsert", "kSarvonEffectPlugIn1",
    "kSarvonEffectPlugIn2", "kSarvonEffectPlugIn3", "kSarvonEffectPlugIn4", "kSarvonAmxSurround",
    "kSarvonTransSet", "kSarvonTransRollBack", "kSarvonTransRehearsal",
});
constexpr auto v_kHuiDisplay = values<kHuiDisplay>({
    "kHuiDispAssignName1", "kHuiDispAssignName2", "kHuiDispAssignName3", "kHuiDispAssignName4",
    "kHuiDispDSPEdit1", "kHuiDispDSPEdit2", "kHuiDispDSPEdit3", "kHuiDispDSPEdit4", "kHuiDispDSPEdit5",
    "kHuiDispDSPEdit6", "kHuiDispDSPEdit7", "kHuiDispDSPEdit8", "kHuiDispDSPEdit9", "kHuiDispDSPEdit10",
    "kHuiDispDSPEdit11", "kHuiDispDSPEdit12", "kHuiDispDSPEdit13", "kHuiDispDSPEdit14", "kHuiDispDSPEdit15",
    "kHuiDispDSPEdit16", "kHuiDispDSPEdit17", "kHuiDispDSPEdit18", "kHuiDispDSPEdit19", "kHuiDispDSPEdit20",
    "kHuiDispDSPEdit21", "kHuiDispDSPEdit22", "kHuiDispDSPEdit23", "kHuiDispDSPEdit24", "kHuiDispDSPEdit25",
    "kHuiDispDSPEdit26", "kHuiDispDSPEdit27", "kHuiDispDSPEdit28", "kHuiDispDSPEdit29", "kHuiDispDSPEdit30",
    "kHuiDispDSPEdit31", "kHuiDispDSPEdit32", "kHuiDispDSPEdit33", "kHuiDispDSPEdit34", "kHuiDispDSPEdit35",
    "kHuiDispDSPEdit36", "kHuiDispDSPEdit37", "kHuiDispDSPEdit38", "kHuiDispDSPEdit39", "kHuiDispDSPEdit40",
    "kHuiDispDSPEdit41", "kHuiDispDSPEdit42", "kHuiDispDSPEdit43", "kHuiDispDSPEdit44", "kHuiDispDSPEdit45",
    "kHuiDispDSPEdit46", "kHuiDispDSPEdit47", "kHuiDispDSPEdit48", "kHuiDispDSPEdit49", "kHuiDispDSPEdit50",
    "kHuiDispDSPEdit51", "kHuiDispDSPEdit52", "kHuiDispDSPEdit53", "kHuiDispDSPEdit54", "kHuiDispDSPEdit55",
    "kHuiDispDSPEdit56", "kHuiDispDSPEdit57", "kHuiDispDSPEdit58", "kHuiDispDSPEdit59", "kHuiDispDSPEdit60",
    "kHuiDispDSPEdit61", "kHuiDispDSPEdit62", "kHuiDispDSPEdit63", "kHuiDispDSPEdit64", "kHuiDispDSPEdit65",
    "kHuiDispDSPEdit66", "kHuiDispDSPEdit67", "kHuiDispDSPEdit68", "kHuiDispDSPEdit69", "kHuiDispDSPEdit70",
    "kHuiDispDSPEdit71", "kHuiDispDSPEdit72", "kHuiDispDSPEdit73", "kHuiDispDSPEdit74", "kHuiDispDSPEdit75",
    "kHuiDispDSPEdit76", "kHuiDispDSPEdit77", "kHuiDispDSPEdit78", "kHuiDispDSPEdit79", "kHuiDispDSPEdit80",
    "kHuiDispDSPKnob1", "kHuiDispDSPKnob2", "kHuiDispDSPKnob3", "kHuiDispDSPKnob4", "kHuiTimeCounter1",
    "kHuiTimeCounter2", "kHuiTimeCounter3", "kHuiTimeCounter4", "kHuiTimeCounter5", "kHuiTimeCounter6",
    "kHuiTimeCounter7", "kHuiTimeCounter8", "kSarvnPlugIn1Title1", "kSarvnPlugIn1Title2",
    "kSarvnPlugIn1Title3", "kSarvnPlugIn1Title4", "kSarvnPlugIn1Title5", "kSarvnPlugIn1Title6",
    "kSarvnPlugIn2Title1", "kSarvnPlugIn2Title2", "kSarvnPlugIn2Title3", "kSarvnPlugIn2Title4",
    "kSarvnPlugIn2Title5", "kSarvnPlugIn2Title6", "kSarvnPlugIn3Title1", "kSarvnPlugIn3Title2",
    "kSarvnPlugIn3Title3", "kSarvnPlugIn3Title4", "kSarvnPlugIn3Title5", "kSarvnPlugIn3Title6",
});
constexpr auto v_kBackupEffect = values<kBackupEffect>({
    "kEffectMidiClkFlag", "kEffectTapFlag", "kEffectPlayFlag", "kEffectRecFlag", "kEffectRecTimer",
    "kEffectPanTrig", "kEffectGRSelect", "kEffectSoloLow", "kEffectSoloMid", "kEffectSoloHigh",
    "kEffectMeterPos", "kEffectTempoBasePrm1", "kEffectTempoBasePrm2", "kEffectTempoBasePrm3",
    "kEffectTempoBasePrm4", "kEffectTempoBasePrm5", "kEffectTempoBasePrm6", "kEffectTempoBasePrm7",
    "kEffectTempoBasePrm8", "kEffectTempoBasePrm9", "kEffectTempoBasePrm10", "kEffectTempoBasePrm11",
    "kEffectTempoBasePrm12", "kEffectTempoBasePrm13", "kEffectTempoBasePrm14", "kEffectTempoBasePrm15",
    "kEffectTempoBasePrm16", "kEffectTempoBasePrm17", "kEffectTempoBasePrm18", "kEffectTempoBasePrm19",
    "kEffectTempoBasePrm20", "kEffectTempoBasePrm21", "kEffectTempoBasePrm22", "kEffectTempoBasePrm23",
    "kEffectTempoBasePrm24", "kEffectTempoBasePrm25", "kEffectTempoBasePrm26", "kEffectTempoBasePrm27",
    "kEffectTempoBasePrm28", "kEffectTempoBasePrm29", "kEffectTempoBasePrm30", "kEffectTempoBasePrm31",
    "kEffectTempoBasePrm32", "kEffectTempoBaseBPM", "kEffectFollowSurr", "kEffectVUType", "kEffectVUAdjust",
});
constexpr auto v_kBackupEffectKnobLine = values<kBackupEffectKnobLine>({
    "kEffectKnobLine", "kPluginKnobSelect",
});
// clang-format on
constexpr auto v_kBackupJoyStick = values<kBackupJoyStick>({"kJoyStickX", "kJoyStickY"});
// clang-format off
constexpr auto v_kBackupSolo = values<kBackupSolo>({
    "kSoloLocal", "kSoloGlobal", "kSoloInOutLocal", "kSoloInOutGlobal", "kSoloInOutGlobalBK",
});
// clang-format on
constexpr auto v_kBackupInPatchTitle = values<kBackupInPatchTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupOutPatchTitle = values<kBackupOutPatchTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupChLibraryTitle = values<kBackupChLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupEQLibraryTitle = values<kBackupEQLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupGtLibraryTitle = values<kBackupGtLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupCoLibraryTitle = values<kBackupCoLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupEfLibraryTitle = values<kBackupEfLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupGEQLibraryTitle = values<kBackupGEQLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupB2SLibraryTitle = values<kBackupB2SLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupMonLibraryTitle = values<kBackupMonLibraryTitle>(kSceneTitleValueNames);
constexpr auto v_kBackupPanelPrefs = values<kBackupPanelPrefs>({"kBrightness", "kTouchSensitivity"});
constexpr auto v_kAutomixScene = values<kAutomixScene>({"kAutomixSceneLast"});
constexpr auto v_kAutomixInPatchLib = values<kAutomixInPatchLib>({"kAutomixInPatchLast"});
constexpr auto v_kAutomixOutPatchLib = values<kAutomixOutPatchLib>({"kAutomixOutPatchLast"});
// clang-format off
constexpr const char* kAutomixInputLibValueNames[] = {
    "kAutomixChLibLast", "kAutomixEQLibLast", "kAutomixGtLibLast", "kAutomixCoLibLast",
};
// clang-format on
constexpr auto v_kAutomixInputLib = values<kAutomixInputLib>(kAutomixInputLibValueNames);
constexpr auto v_kAutomixBusLib = values<kAutomixBusLib>(kAutomixInputLibValueNames);
constexpr auto v_kAutomixAUXLib = values<kAutomixAUXLib>(kAutomixInputLibValueNames);
constexpr auto v_kAutomixMatrixLib = values<kAutomixMatrixLib>(kAutomixInputLibValueNames);
constexpr auto v_kAutomixStereoLib = values<kAutomixStereoLib>(kAutomixInputLibValueNames);
constexpr auto v_kAutomixEffectLib = values<kAutomixEffectLib>({"kAutomixEfLibLast"});
constexpr auto v_kAutomixGEQLib = values<kAutomixGEQLib>({"kAutomixGEQLibLast"});
constexpr auto v_kAutomixB2SLib = values<kAutomixB2SLib>({"kAutomixB2SLibLast"});
constexpr auto v_kAutomixMonLib = values<kAutomixMonLib>({"kAutomixMonLibLast"});
constexpr auto v_kOutPortTrimParam = values<kOutPortTrimParam>({"kOutPortTrimSel", "kOutPortTrimInit"});
constexpr auto v_kOutPortTrimLevel = values<kOutPortTrimLevel>(kOutPortAttLevelValueNames);
constexpr auto v_kBackupSurroundFast = values<kBackupSurroundFast>({"kSurroundFast"});
constexpr auto v_kBackupDimmBack = values<kBackupDimmBack>({"kDimmBack"});
constexpr auto v_kEQBand = values<kEQBand>({"kEQBandIndex"});
constexpr auto v_kSetupMachineDaw = values<kSetupMachineDaw>({"kMachineDaw"});
// clang-format off
constexpr auto v_kOperationLock = values<kOperationLock>({
    "kOpeLockPassword1", "kOpeLockPassword2", "kOpeLockPassword3", "kOpeLockPassword4", "kOpeLockStatus",
    "kLockSafeChFader", "kLockSafeChOn", "kLockSafeChSolo", "kLockSafeChSel", "kLockSafeSceneMemory",
    "kLockSafeSelectedCh", "kLockSafeFaderMode", "kLockSafeLayer", "kLockSafeUserDefKey",
    "kLockSafeChEncoder", "kLockSafeEncoderMode", "kLockSafeAuxSelect", "kLockSafeEffectPlugin",
    "kLockSafeMonitor", "kLockSafeMachineControl", "kLockSafeMatrixSelect", "kLockSafeAutomix",
});
constexpr auto v_kBackupLCDGeneral = values<kBackupLCDGeneral>({
    "kCCTargetChannel", "kControlChangeSel", "kProgramChangeSel", "kProToolsTabSel", "kOutputAttPortSel",
    "kSlotChoiceSw",
});
// clang-format on
constexpr const char* kInputAutoStatusValueNames[] = {"kAutoStatus"};
constexpr auto v_kInputAutoStatus = values<kInputAutoStatus>(kInputAutoStatusValueNames);
constexpr auto v_kBusAutoStatus = values<kBusAutoStatus>(kInputAutoStatusValueNames);
constexpr auto v_kAUXAutoStatus = values<kAUXAutoStatus>(kInputAutoStatusValueNames);
constexpr auto v_kMatrixAutoStatus = values<kMatrixAutoStatus>(kInputAutoStatusValueNames);
constexpr auto v_kStereoAutoStatus = values<kStereoAutoStatus>(kInputAutoStatusValueNames);
// clang-format off
constexpr auto v_kRemoteAutoStatus = values<kRemoteAutoStatus>({
    "kRemoteAutoStatus1", "kRemoteAutoStatus2", "kRemoteAutoStatus3", "kRemoteAutoStatus4",
    "kRemoteAutoStatus5", "kRemoteAutoStatus6", "kRemoteAutoStatus7", "kRemoteAutoStatus8",
    "kRemoteAutoStatus9", "kRemoteAutoStatus10", "kRemoteAutoStatus11", "kRemoteAutoStatus12",
    "kRemoteAutoStatus13", "kRemoteAutoStatus14", "kRemoteAutoStatus15", "kRemoteAutoStatus16",
    "kRemoteAutoStatus17", "kRemoteAutoStatus18", "kRemoteAutoStatus19", "kRemoteAutoStatus20",
    "kRemoteAutoStatus21", "kRemoteAutoStatus22", "kRemoteAutoStatus23", "kRemoteAutoStatus24",
});
constexpr auto v_kAutomixInfo = values<kAutomixInfo>({
    "kAutomixSeqStatus", "kAutomixCurrentSize", "kAutomixFreeSize", "kAutomixTotalSize",
});
// clang-format on
constexpr auto v_kInGrpMasterAutoStatus = values<kInGrpMasterAutoStatus>(kInputAutoStatusValueNames);
constexpr auto v_kOutGrpMasterAutoStatus = values<kOutGrpMasterAutoStatus>(kInputAutoStatusValueNames);
constexpr auto v_kEffectAddOnEnable = values<kEffectAddOnEnable>({"kAddOnEnable"});
constexpr auto v_kInputChannelDSPOn = values<kInputChannelDSPOn>(kInputChannelOnValueNames);
constexpr auto v_kBusChannelDSPOn = values<kBusChannelDSPOn>(kInputChannelOnValueNames);
constexpr auto v_kAUXChannelDSPOn = values<kAUXChannelDSPOn>(kInputChannelOnValueNames);
constexpr auto v_kMatrixChannelDSPOn = values<kMatrixChannelDSPOn>(kInputChannelOnValueNames);
constexpr auto v_kStereoChannelDSPOn = values<kStereoChannelDSPOn>(kInputChannelOnValueNames);
constexpr const char* kGlobalPasteInValueNames[] = {"kGlobalPasteIndex"};
constexpr auto v_kGlobalPasteIn = values<kGlobalPasteIn>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteBus = values<kGlobalPasteBus>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteAUX = values<kGlobalPasteAUX>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteMatrix = values<kGlobalPasteMatrix>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteStereo = values<kGlobalPasteStereo>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteEffect = values<kGlobalPasteEffect>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteGEQ = values<kGlobalPasteGEQ>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteRemote = values<kGlobalPasteRemote>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPastePlugIn = values<kGlobalPastePlugIn>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteMirt816 = values<kGlobalPasteMirt816>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteInMasterFader = values<kGlobalPasteInMasterFader>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteInMasterMute = values<kGlobalPasteInMasterMute>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteOutMasterFader = values<kGlobalPasteOutMasterFader>(kGlobalPasteInValueNames);
constexpr auto v_kGlobalPasteOutMasterMute = values<kGlobalPasteOutMasterMute>(kGlobalPasteInValueNames);
// clang-format off
constexpr auto v_kGlobalPasteEnable = values<kGlobalPasteEnable>({
    "kGlobalPasteMode", "kGlobalPasteIndMode", "kGlobalPasteDstMin", "kGlobalPasteDstMax",
});
// clang-format on
constexpr auto v_kCardFiler = values<kCardFiler>({"kCardFilerEnable"});
constexpr auto v_kTouchSenseSel = values<kTouchSenseSel>({"kTouchSenseSelMask"});
constexpr const char* kMeterInputRawValueNames[] = {
    "kMeterChannel", "kMeterEQOut", "kMeterCompOut", "kMeterCompGR", "kMeterGateOut", "kMeterGateGR",
};
constexpr auto v_kMeterInputRaw = values<kMeterInputRaw>(kMeterInputRawValueNames);
constexpr auto v_kMeterInput12P = values<kMeterInput12P>(kMeterInputRawValueNames);
// clang-format off
constexpr auto v_kMeterInput12H = values<kMeterInput12H>({
    "kMeterChannelH", "kMeterEQOutH", "kMeterCompOutH", "kMeterGateOutH",
});
constexpr const char* kMeterBusRawValueNames[] = {
    "kMeterChannel", "kMeterEQOut", "kMeterCompOut", "kMeterCompGR",
};
// clang-format on
constexpr auto v_kMeterBusRaw = values<kMeterBusRaw>(kMeterBusRawValueNames);
constexpr auto v_kMeterBus12P = values<kMeterBus12P>(kMeterBusRawValueNames);
constexpr const char* kMeterBus12HValueNames[] = {"kMeterChannelH", "kMeterEQOutH", "kMeterCompOutH"};
constexpr auto v_kMeterBus12H = values<kMeterBus12H>(kMeterBus12HValueNames);
constexpr auto v_kMeterAUXRaw = values<kMeterAUXRaw>(kMeterBusRawValueNames);
constexpr auto v_kMeterAUX12P = values<kMeterAUX12P>(kMeterBusRawValueNames);
constexpr auto v_kMeterAUX12H = values<kMeterAUX12H>(kMeterBus12HValueNames);
constexpr auto v_kMeterMatrixRaw = values<kMeterMatrixRaw>(kMeterBusRawValueNames);
constexpr auto v_kMeterMatrix12P = values<kMeterMatrix12P>(kMeterBusRawValueNames);
constexpr auto v_kMeterMatrix12H = values<kMeterMatrix12H>(kMeterBus12HValueNames);
constexpr auto v_kMeterStereoRaw = values<kMeterStereoRaw>(kMeterBusRawValueNames);
constexpr auto v_kMeterStereo12P = values<kMeterStereo12P>(kMeterBusRawValueNames);
constexpr auto v_kMeterStereo12H = values<kMeterStereo12H>(kMeterBus12HValueNames);
constexpr auto v_kMeterStereo32P = values<kMeterStereo32P>(kMeterBusRawValueNames);
constexpr auto v_kMeterStereo32H = values<kMeterStereo32H>(kMeterBus12HValueNames);
// clang-format off
constexpr const char* kMeterEffectRawValueNames[] = {
    "kMeterOut1", "kMeterOut2", "kMeterOut3", "kMeterOut4", "kMeterOut5", "kMeterOut6", "kMeterOut7",
    "kMeterOut8", "kMeterIn1", "kMeterIn2", "kMeterIn3", "kMeterIn4", "kMeterIn5", "kMeterIn6", "kMeterIn7",
    "kMeterIn8", "kMeterGR1", "kMeterGR2", "kMeterGR3", "kMeterGR4", "kMeterGR5", "kMeterGR6", "kMeterGR7",
    "kMeterGR8", "kMeterVU1", "kMeterVU2", "kMeterVU3", "kMeterVU4", "kMeterVU5", "kMeterVU6", "kMeterVU7",
    "kMeterVU8",
};
// clang-format on
constexpr auto v_kMeterEffectRaw = values<kMeterEffectRaw>(kMeterEffectRawValueNames);
constexpr auto v_kMeterEffect12P = values<kMeterEffect12P>(kMeterEffectRawValueNames);
// clang-format off
constexpr auto v_kMeterEffect12H = values<kMeterEffect12H>({
    "kMeterOut1", "kMeterOut2", "kMeterOut3", "kMeterOut4", "kMeterOut5", "kMeterOut6", "kMeterOut7",
    "kMeterOut8", "kMeterIn1", "kMeterIn2", "kMeterIn3", "kMeterIn4", "kMeterIn5", "kMeterIn6", "kMeterIn7",
});
// clang-format on
constexpr const char* kMeterGEQRawValueNames[] = {"kMeterInput", "kMeterOutput"};
constexpr auto v_kMeterGEQRaw = values<kMeterGEQRaw>(kMeterGEQRawValueNames);
constexpr auto v_kMeterGEQ12P = values<kMeterGEQ12P>(kMeterGEQRawValueNames);
constexpr auto v_kMeterGEQ12H = values<kMeterGEQ12H>(kMeterGEQRawValueNames);
constexpr const char* kMeterCRRawValueNames[] = {"kMeterCR"};
constexpr auto v_kMeterCRRaw = values<kMeterCRRaw>(kMeterCRRawValueNames);
constexpr auto v_kMeterCR32P = values<kMeterCR32P>(kMeterCRRawValueNames);
constexpr auto v_kMeterCR32H = values<kMeterCR32H>(kMeterCRRawValueNames);
constexpr auto v_kMeterMonitorRaw = values<kMeterMonitorRaw>({"kMeterSurr"});
constexpr auto v_kMeterMonitor12P = values<kMeterMonitor12P>(kMeterCRRawValueNames);
constexpr auto v_kMeterMonitor12H = values<kMeterMonitor12H>(kMeterCRRawValueNames);
constexpr const char* kMeterOscRawValueNames[] = {"kMeterOsc"};
constexpr auto v_kMeterOscRaw = values<kMeterOscRaw>(kMeterOscRawValueNames);
constexpr auto v_kMeterOsc12P = values<kMeterOsc12P>(kMeterOscRawValueNames);
constexpr auto v_kMeterOsc12H = values<kMeterOsc12H>(kMeterOscRawValueNames);
constexpr auto v_kFaderTouchSens = values<kFaderTouchSens>({"kFaderTouch"});
constexpr auto v_kDawOpPhase = values<kDawOpPhase>({"kDawPhaseOn"});
constexpr auto v_kDawOpInsert = values<kDawOpInsert>({"kDawInsertOn"});
// clang-format off
constexpr auto v_kDawOpDelay = values<kDawOpDelay>({
    "kDawDelayOn", "kDawDelayTime", "kDawDelayFBGain", "kDawDelayMixBalance",
});
constexpr auto v_kDawOpRouting = values<kDawOpRouting>({
    "kDawRoutingBus1", "kDawRoutingBus2", "kDawRoutingBus3", "kDawRoutingBus4", "kDawRoutingBus5",
    "kDawRoutingBus6", "kDawRoutingBus7", "kDawRoutingBus8", "kDawRoutingBus9", "kDawRoutingBus10",
    "kDawRoutingBus11", "kDawRoutingBus12", "kDawRoutingBus13", "kDawRoutingBus14", "kDawRoutingBus15",
    "kDawRoutingBus16", "kDawRoutingBus17", "kDawRoutingBus18", "kDawRoutingBus19", "kDawRoutingBus20",
    "kDawRoutingBus21", "kDawRoutingBus22", "kDawRoutingBus23", "kDawRoutingBus24", "kDawRoutingBus25",
    "kDawRoutingBus26", "kDawRoutingBus27", "kDawRoutingBus28", "kDawRoutingBus29", "kDawRoutingBus30",
    "kDawRoutingBus31", "kDawRoutingBus32", "kDawRoutingStereo", "kDawRoutingDirectOut",
    "kDawRoutingFollowPan",
});
constexpr auto v_kDawOpGate = values<kDawOpGate>({
    "kDawGateOn", "kDawGateThreshold", "kDawGateRange", "kDawGateAttack", "kDawGateDecay", "kDawGateHold",
});
constexpr auto v_kDawOpComp = values<kDawOpComp>({
    "kDawCompOn", "kDawCompThreshold", "kDawCompRatio", "kDawCompAttack", "kDawCompRelease", "kDawCompGain",
});
// clang-format on
constexpr auto v_kDawOpAtt = values<kDawOpAtt>({"kDawAtt"});
constexpr auto v_kDawOpAllEq = values<kDawOpAllEq>({"kDawAllEqOn"});
// clang-format off
constexpr auto v_kDawOpEq = values<kDawOpEq>({
    "kDawEqOn", "kDawEqQ", "kDawEqQDisp1", "kDawEqQDisp2", "kDawEqQDisp3", "kDawEqQDispScale", "kDawEqF",
    "kDawEqFDisp1", "kDawEqFDisp2", "kDawEqFDisp3", "kDawEqFDispScale", "kDawEqG", "kDawEqGDisp1",
    "kDawEqGDisp2", "kDawEqGDisp3", "kDawEqGDispScale",
});
// clang-format on
constexpr auto v_kDawOpSend = values<kDawOpSend>({"kDawSendOn", "kDawSendPrePost", "kDawSendLevel"});
// clang-format off
constexpr auto v_kDawOpPanSurround = values<kDawOpPanSurround>({
    "kDawPan", "kDawSurroundX", "kDawSurroundY", "kDawPanSurL", "kDawPanSurR", "kDawPanSurLink",
    "kDawPanSurEffect",
});
constexpr auto v_kMCSPanner = values<kMCSPanner>({
    "kMcsS1", "kMcsS2", "kMcsS3", "kMcsS4", "kMcsS5", "kMcsS6", "kMcsS7", "kMcsS8", "kMcsSelect",
    "kMcsTakeOver",
});
constexpr auto v_kMorraWindow = values<kMorraWindow>({
    "kMorraWinSelCh", "kMorraWinLibrary", "kMorraWinPatch", "kMorraWinSurround", "kMorraWinTime",
    "kMorraWinEffect", "kMorraWinGEQ", "kMorraWinMeter", "kMorraWinLayer", "kMorraWinMasterSection",
    "kMorraWinClose", "kMorraWinCloseAll",
});
// clang-format on

#undef LIBRARY_MEMORY_NAMES
#undef SHORT_LONG_NAMES

}  // namespace

static_assert(kElementNameCount == int(kElementCount));

const ElementNameEntry g_elementNameTable[kElementNameCount] = {
#define TOVRA_MEM_ELEMENT_NAME(number, name) {#name, v_##name.data()},
    TOVRA_MEM_ELEMENTS(TOVRA_MEM_ELEMENT_NAME)
#undef TOVRA_MEM_ELEMENT_NAME
};
