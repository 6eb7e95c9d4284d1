// Parameter numbers of the parameter model: every value of every element (Elem) by the name the
// element-name table gives it, in value-index order, so that a value's name is its parameter number:
// Param::kEffect::kEffectType is parameter 49 of element 87 (kEffect), Param::kEffect::kCount the
// element's number of parameters. The element-name table (memAPI2/elementLUT/ElementNameData.cpp)
// takes its value names from the same lists.
#pragma once
#include "memAPI2/MemElementNumbers.h"

#include <QtGlobal>

// TOVRA_PARAMS_<element>(X): X(name) for every value of the element, in value-index order. An
// element whose values have the same names as an earlier one's takes that element's list.
// clang-format off
#define TOVRA_PARAMS_kSceneTitle(X) \
    X(kTitle1) X(kTitle2) X(kTitle3) X(kTitle4) X(kTitle5) X(kTitle6) X(kTitle7) X(kTitle8) X(kTitle9) X(kTitle10) \
    X(kTitle11) X(kTitle12) X(kTitle13) X(kTitle14) X(kTitle15) X(kTitle16)
// A list of one value goes through the same macros as the long ones: kVersion becomes 0 and kCount
// becomes 1. The value in any such list is number 0, so the number alone says nothing about which
// element it belongs to; the element has to be passed along with it.
#define TOVRA_PARAMS_kSceneVersion(X) X(kVersion)
#define TOVRA_PARAMS_kSceneAttribute(X) X(kAttribute)
// Ten values, 0 to 9: input 0, bus 1, AUX 2, matrix 3, stereo 4, GEQ 5, effect 6, plug-in 7,
// remote 8 and kMirt816ModuleNum 9. The last two stand the other way round from the element lists
// below, where kMirt816 comes before kRemote, so an index taken from one order does not fit the
// other.
#define TOVRA_PARAMS_kNumModules(X) \
    X(kInputModuleNum) X(kBusModuleNum) X(kAUXModuleNum) X(kMatrixModuleNum) X(kStereoModuleNum) X(kGEQModuleNum) \
    X(kEffectModuleNum) X(kPlugInModuleNum) X(kRemoteModuleNum) X(kMirt816ModuleNum)
#define TOVRA_PARAMS_kScenePairMode(X) X(kPairMode)
#define TOVRA_PARAMS_kSceneDirectOutPre(X) X(kDirectOutPre)
#define TOVRA_PARAMS_kSceneMatrixSend(X) X(kMatrixSendPre)
// The one name of the whole recall-safe family. Besides this element, the other scene lists (bus
// to stereo, effect, GEQ, remote, plug-in, Mirt816 and the group masters) and their global
// counterparts expand to this list, so renaming or adding a value here changes all of them at
// once.
#define TOVRA_PARAMS_kSceneRecallSafeIn(X) X(kRecallSafeIndex)
// Passing X on to another list gives the same expansion as writing the names out:
// TOVRA_PARAMS_kSceneRecallSafeBus(X) ends as X(kRecallSafeIndex). The namespace of such an
// element is an alias declared in Param below. If the element ever gets a list of its own, that
// alias has to become a TOVRA_PARAM_ELEMENT line, or the names and the numbers drift apart.
#define TOVRA_PARAMS_kSceneRecallSafeBus(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeAUX(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeMatrix(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeStereo(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeEffect(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeGEQ(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
// The enable is 0, the mode 1 and the individual mode 2. kGlobalRecallSafeEnable takes this list
// too, so the scene and global forms are addressed with the same three numbers and differ only in
// the element.
#define TOVRA_PARAMS_kSceneRecallSafeEnable(X) X(kRecallSafeEnable) X(kRecallSafeMode) X(kRecallSafeIndMode)
// The two switches come first and the two numbers after them, so the values of one direction are
// not neighbours: input uses 0 and 2, output uses 1 and 3. From a switch, the matching link number
// is always 2 further on.
#define TOVRA_PARAMS_kScenePatchLink(X) X(kInPatchLinkOn) X(kOutPatchLinkOn) X(kInPatchLinkNo) X(kOutPatchLinkNo)
// AUX pairs take 0 to 5 and the channel mode follows at 6, which makes seven values. For AUX a,
// counted from 1, the index is (a - 1) / 2 in whole numbers: AUX 7 gives 3, kPanModeAUX0708. A
// loop over the pairs must stop before kCount, since the last value is not a pair.
#define TOVRA_PARAMS_kScenePanMode(X) \
    X(kPanModeAUX0102) X(kPanModeAUX0304) X(kPanModeAUX0506) X(kPanModeAUX0708) X(kPanModeAUX0910) X(kPanModeAUX1112) \
    X(kPanModeChannel)
// The same six AUX pairs in the same order as in kScenePanMode, so a pair has one index in both
// elements. There is no channel value here, and kCount is 6 instead of 7.
#define TOVRA_PARAMS_kScenePanLink(X) \
    X(kPanLinkAUX0102) X(kPanLinkAUX0304) X(kPanLinkAUX0506) X(kPanLinkAUX0708) X(kPanLinkAUX0910) X(kPanLinkAUX1112)
#define TOVRA_PARAMS_kSceneDelayMode(X) X(kDelayMode)
#define TOVRA_PARAMS_kSceneSurroundMode(X) X(kSurroundMode)
// Blocks of groups in a row: fader groups 0-7, mute groups 8-15, dynamics groups 16-19 and EQ
// groups 20-23, then the level index 24 and the two master enables 25 and 26. Fader and mute have
// eight groups each, dynamics and EQ only four, so the offset between blocks is not constant. Mute
// group 3, for example, is 8 + 2 = 10.
#define TOVRA_PARAMS_kSceneInputGroup(X) \
    X(kInFaderGroup1) X(kInFaderGroup2) X(kInFaderGroup3) X(kInFaderGroup4) X(kInFaderGroup5) X(kInFaderGroup6) \
    X(kInFaderGroup7) X(kInFaderGroup8) X(kInMuteGroup1) X(kInMuteGroup2) X(kInMuteGroup3) X(kInMuteGroup4) \
    X(kInMuteGroup5) X(kInMuteGroup6) X(kInMuteGroup7) X(kInMuteGroup8) X(kInDynamicsGroup1) X(kInDynamicsGroup2) \
    X(kInDynamicsGroup3) X(kInDynamicsGroup4) X(kInEQGroup1) X(kInEQGroup2) X(kInEQGroup3) X(kInEQGroup4) \
    X(kInGroupLevelIndex) X(kInFaderGrpMasterEnable) X(kInMuteGrpMasterEnable)
// Output groups come four to a kind, unlike the inputs' eight fader and mute groups. Faders are
// 0-3, mutes 4-7, dynamics 8-11 and EQ 12-15, so group g of kind k, both from 0, is 4k + g: EQ
// group 2 is 4 * 3 + 1 = 13. The level is 16 and the master enables are 17 and 18.
#define TOVRA_PARAMS_kSceneOutputGroup(X) \
    X(kOutFaderGroup1) X(kOutFaderGroup2) X(kOutFaderGroup3) X(kOutFaderGroup4) X(kOutMuteGroup1) X(kOutMuteGroup2) \
    X(kOutMuteGroup3) X(kOutMuteGroup4) X(kOutDynamicsGroup1) X(kOutDynamicsGroup2) X(kOutDynamicsGroup3) \
    X(kOutDynamicsGroup4) X(kOutEQGroup1) X(kOutEQGroup2) X(kOutEQGroup3) X(kOutEQGroup4) X(kOutGroupLevel) \
    X(kOutFaderGrpMasterEnable) X(kOutMuteGrpMasterEnable)
#define TOVRA_PARAMS_kInputPhase(X) X(kPhase)
// kPair is 0 here, in kBusPair and in kAUXPair, so the pair flag can be addressed alike in all of
// them. Value 1 differs: kPairMS for inputs, kPairFS for AUX, and nothing for the bus list, which
// is why the three lists are kept apart.
#define TOVRA_PARAMS_kInputPair(X) X(kPair) X(kPairMS)
// The switch is 0 and the two location values are 1 and 2. Bus, AUX, matrix and stereo inserts all
// take this list, so code that works on an insert needs only a different element number to serve
// any of them.
#define TOVRA_PARAMS_kInputInsert(X) X(kInsertOn) X(kInsertLocInsertFirst) X(kInsertLocInsert)
// This list serves the channel-on elements of inputs, buses, AUX, matrix and stereo and also the
// five channel-DSP-on elements further down. The switch and its DSP counterpart therefore have the
// same parameter number, 0, and are told apart by the element alone.
#define TOVRA_PARAMS_kInputChannelOn(X) X(kChannelOn)
#define TOVRA_PARAMS_kInputChannelPan(X) X(kChannelPan)
// The fader is 0 and its fade time 1. All the output faders share the list, and kInFaderGrpMaster
// begins with the same two names at the same numbers, so code that touches only these two values
// works with the group masters as well.
#define TOVRA_PARAMS_kInputFader(X) X(kFader) X(kFadeTime)
// Attenuation is value 0 and the bit shift value 1, for inputs and for the four kinds of output
// that take this list.
#define TOVRA_PARAMS_kInputAttenuator(X) X(kAtt) X(kAttBitShift)
// Eleven values: the switch 0, link 1, the three key settings 2-4, the type 5 and the timing and
// level settings 6-10, with the threshold last. Only inputs have a gate element in these lists, so
// no other element refers to this one.
#define TOVRA_PARAMS_kInputGate(X) \
    X(kGateOn) X(kGateLink) X(kGateKeyIn) X(kGateKeyAUX) X(kGateKeyCh) X(kGateType) X(kGateAttack) X(kGateRange) \
    X(kGateHold) X(kGateDecay) X(kGateThreshold)
// The location value comes first, so the compressor's switch is 1 and not 0 as in kInputGate. From
// there on it is link 2, type 3, attack 4, release 5, ratio 6, gain 7, knee 8 and threshold 9.
// Code shared between gate and compressor has to go by name, since hardly any position has the
// same meaning in both.
#define TOVRA_PARAMS_kInputComp(X) \
    X(kCompLocComp) X(kCompOn) X(kCompLink) X(kCompType) X(kCompAttack) X(kCompRelease) X(kCompRatio) X(kCompGain) \
    X(kCompKnee) X(kCompThreshold)
// A band is three values in the order Q, F, G, but the bands are not evenly spaced: kEQHPFOn at 4
// sits between the low band (1-3) and the low-mid band (5-7). High-mid is 8-10 and high 11-13. The
// step from low to low-mid is 4 and the later steps are 3, so a fixed stride from kEQLowQ would
// land on wrong values. The mode is 0, kEQLPFOn 14 and the overall switch 15.
#define TOVRA_PARAMS_kInputEQ(X) \
    X(kEQMode) X(kEQLowQ) X(kEQLowF) X(kEQLowG) X(kEQHPFOn) X(kEQLowMidQ) X(kEQLowMidF) X(kEQLowMidG) X(kEQHiMidQ) \
    X(kEQHiMidF) X(kEQHiMidG) X(kEQHiQ) X(kEQHiF) X(kEQHiG) X(kEQLPFOn) X(kEQOn)
// The input delay has mix and feedback gain between the switch and the time, so the time is 3 here
// but 1 in kBusDelay. The switch is 0 in both, under different names.
#define TOVRA_PARAMS_kInputDelay(X) X(kInDelayOn) X(kInDelayMix) X(kInDelayFBGain) X(kInDelayTime)
// Stereo, pan and direct come first, so bus b, counted from 1, is at 2 + b: bus 1 is 3 and bus 8
// is 10. Subtracting kRoutingBus1 from a number gives the bus from 0, which is valid only for
// numbers 3 to 10.
#define TOVRA_PARAMS_kInputRouting(X) \
    X(kRoutingStereo) X(kRoutingPan) X(kRoutingDirect) X(kRoutingBus1) X(kRoutingBus2) X(kRoutingBus3) X(kRoutingBus4) \
    X(kRoutingBus5) X(kRoutingBus6) X(kRoutingBus7) X(kRoutingBus8)
// Twelve sends of three values make 36 parameters. The on value of send n, counted from 1, is 3(n
// - 1), followed by pre and level: AUX 5 has on 12, pre 13 and level 14. kAUXSendStride near the
// end of the header is taken from the first two on values, so it follows if a value is added to
// every send, but not if only one send changes.
#define TOVRA_PARAMS_kInputAUX(X) \
    X(kAUX1On) X(kAUX1Pre) X(kAUX1Level) X(kAUX2On) X(kAUX2Pre) X(kAUX2Level) X(kAUX3On) X(kAUX3Pre) X(kAUX3Level) \
    X(kAUX4On) X(kAUX4Pre) X(kAUX4Level) X(kAUX5On) X(kAUX5Pre) X(kAUX5Level) X(kAUX6On) X(kAUX6Pre) X(kAUX6Level) \
    X(kAUX7On) X(kAUX7Pre) X(kAUX7Level) X(kAUX8On) X(kAUX8Pre) X(kAUX8Level) X(kAUX9On) X(kAUX9Pre) X(kAUX9Level) \
    X(kAUX10On) X(kAUX10Pre) X(kAUX10Level) X(kAUX11On) X(kAUX11Pre) X(kAUX11Level) X(kAUX12On) X(kAUX12Pre) \
    X(kAUX12Level)
// Pan exists once for a pair of AUX sends, not once for a send. The index for AUX a, from 1, is (a
// - 1) / 2 in whole numbers, so AUX 9 and AUX 10 both give 4, kAUX0910Pan.
#define TOVRA_PARAMS_kInputAUXPan(X) \
    X(kAUX0102Pan) X(kAUX0304Pan) X(kAUX0506Pan) X(kAUX0708Pan) X(kAUX0910Pan) X(kAUX1112Pan)
// Thirteen values in an order that does not group what belongs together: kSurroundDiv is 4, while
// kSurroundDivLink and kSurroundDivRear are 11 and 12 at the end. X and Y are 5 and 6, width and
// depth 7 and 8, the offsets 9 and 10.
#define TOVRA_PARAMS_kInputSurround(X) \
    X(kSurroundDirection) X(kSurroundLink) X(kSurroundPattLink) X(kSurroundLFE) X(kSurroundDiv) X(kSurroundX) \
    X(kSurroundY) X(kSurroundWidth) X(kSurroundDepth) X(kSurroundOffsetX) X(kSurroundOffsetY) X(kSurroundDivLink) \
    X(kSurroundDivRear)
// Laid out position for position like kSceneInputGroup: faders 0-7, mutes 8-15, dynamics 16-19, EQ
// 20-23, level 24 and the two master values 25 and 26. An index found in one element can be used
// in the other, but the names differ, so the two are separate lists and a change to one order has
// to be made in both.
#define TOVRA_PARAMS_kInputGroup(X) \
    X(kInGroupFader1) X(kInGroupFader2) X(kInGroupFader3) X(kInGroupFader4) X(kInGroupFader5) X(kInGroupFader6) \
    X(kInGroupFader7) X(kInGroupFader8) X(kInGroupMute1) X(kInGroupMute2) X(kInGroupMute3) X(kInGroupMute4) \
    X(kInGroupMute5) X(kInGroupMute6) X(kInGroupMute7) X(kInGroupMute8) X(kInGroupDynamics1) X(kInGroupDynamics2) \
    X(kInGroupDynamics3) X(kInGroupDynamics4) X(kInGroupEQ1) X(kInGroupEQ2) X(kInGroupEQ3) X(kInGroupEQ4) \
    X(kInGroupLevel) X(kInMasterFaderAsgn) X(kInMasterMuteAsgn)
// Buses, matrix and stereo share this single value. Inputs and AUX have a second pair value and so
// keep lists of their own.
#define TOVRA_PARAMS_kBusPair(X) X(kPair)
#define TOVRA_PARAMS_kBusInsert(X) TOVRA_PARAMS_kInputInsert(X)
#define TOVRA_PARAMS_kBusChannelOn(X) TOVRA_PARAMS_kInputChannelOn(X)
// Outputs have a balance where inputs have kChannelPan. Both are value 0 of their element, but the
// names do not carry over: kBusBalance has no kChannelPan and kInputChannelPan has no kBalance.
#define TOVRA_PARAMS_kBusBalance(X) X(kBalance)
#define TOVRA_PARAMS_kBusFader(X) TOVRA_PARAMS_kInputFader(X)
#define TOVRA_PARAMS_kBusAttenuator(X) TOVRA_PARAMS_kInputAttenuator(X)
#define TOVRA_PARAMS_kBusComp(X) TOVRA_PARAMS_kInputComp(X)
#define TOVRA_PARAMS_kBusEQ(X) TOVRA_PARAMS_kInputEQ(X)
// Output delays have only the switch at 0 and the time at 1. AUX, matrix and stereo take this
// list; the input delay does not, because it has four values with the time last.
#define TOVRA_PARAMS_kBusDelay(X) X(kOutDelayOn) X(kOutDelayTime)
// Two values for each of eight destinations: on at 2(m - 1) and level right after it, with m from
// 1. Matrix 6 is on 10 and level 11, and the last level is 15. AUX and stereo take the same list,
// so their names also begin with kBusToMatrix.
#define TOVRA_PARAMS_kBusToMatrix(X) \
    X(kBusToMatrix1On) X(kBusToMatrix1Level) X(kBusToMatrix2On) X(kBusToMatrix2Level) X(kBusToMatrix3On) \
    X(kBusToMatrix3Level) X(kBusToMatrix4On) X(kBusToMatrix4Level) X(kBusToMatrix5On) X(kBusToMatrix5Level) \
    X(kBusToMatrix6On) X(kBusToMatrix6Level) X(kBusToMatrix7On) X(kBusToMatrix7Level) X(kBusToMatrix8On) \
    X(kBusToMatrix8Level)
// One pan for two destinations, so matrix m, from 1, uses index (m - 1) / 2 in whole numbers:
// matrix 5 and 6 both give 2, kBusToMatrixPan0506. There are four values against the sixteen of
// kBusToMatrix.
#define TOVRA_PARAMS_kBusToMatrixPan(X) \
    X(kBusToMatrixPan0102) X(kBusToMatrixPan0304) X(kBusToMatrixPan0506) X(kBusToMatrixPan0708)
// On 0, level 1 and pan 2. Here the pan is in the same element as the level, whereas the sends to
// matrix keep their pans in kBusToMatrixPan.
#define TOVRA_PARAMS_kBusToStereo(X) X(kBusToStereoOn) X(kBusToStereoLevel) X(kBusToStereoPan)
// The positions agree with those of kSceneOutputGroup: faders 0-3, mutes 4-7, dynamics 8-11, EQ
// 12-15, level 16 and the two master values 17 and 18. AUX, matrix and stereo take this list, so
// their group values carry the kBusGroup names too.
#define TOVRA_PARAMS_kBusOutGroup(X) \
    X(kBusGroupFader1) X(kBusGroupFader2) X(kBusGroupFader3) X(kBusGroupFader4) X(kBusGroupMute1) X(kBusGroupMute2) \
    X(kBusGroupMute3) X(kBusGroupMute4) X(kBusGroupDynamics1) X(kBusGroupDynamics2) X(kBusGroupDynamics3) \
    X(kBusGroupDynamics4) X(kBusGroupEQ1) X(kBusGroupEQ2) X(kBusGroupEQ3) X(kBusGroupEQ4) X(kBusGroupLevel) \
    X(kOutMasterFaderAsgn) X(kOutMasterMuteAsgn)
// kPairFS takes the place that kPairMS has in kInputPair. Both are number 1, so a plain 1 must not
// be carried from one element to the other without checking which of the two is being addressed.
#define TOVRA_PARAMS_kAUXPair(X) X(kPair) X(kPairFS)
#define TOVRA_PARAMS_kAUXInsert(X) TOVRA_PARAMS_kInputInsert(X)
#define TOVRA_PARAMS_kAUXChannelOn(X) TOVRA_PARAMS_kInputChannelOn(X)
#define TOVRA_PARAMS_kAUXType(X) X(kAUXTypeIndex)
#define TOVRA_PARAMS_kAUXBalance(X) TOVRA_PARAMS_kBusBalance(X)
#define TOVRA_PARAMS_kAUXFader(X) TOVRA_PARAMS_kInputFader(X)
#define TOVRA_PARAMS_kAUXAttenuator(X) TOVRA_PARAMS_kInputAttenuator(X)
#define TOVRA_PARAMS_kAUXComp(X) TOVRA_PARAMS_kInputComp(X)
#define TOVRA_PARAMS_kAUXEQ(X) TOVRA_PARAMS_kInputEQ(X)
#define TOVRA_PARAMS_kAUXDelay(X) TOVRA_PARAMS_kBusDelay(X)
#define TOVRA_PARAMS_kAUXToMatrix(X) TOVRA_PARAMS_kBusToMatrix(X)
#define TOVRA_PARAMS_kAUXToMatrixPan(X) TOVRA_PARAMS_kBusToMatrixPan(X)
#define TOVRA_PARAMS_kAUXOutGroup(X) TOVRA_PARAMS_kBusOutGroup(X)
#define TOVRA_PARAMS_kMatrixPair(X) TOVRA_PARAMS_kBusPair(X)
#define TOVRA_PARAMS_kMatrixInsert(X) TOVRA_PARAMS_kInputInsert(X)
#define TOVRA_PARAMS_kMatrixChannelOn(X) TOVRA_PARAMS_kInputChannelOn(X)
#define TOVRA_PARAMS_kMatrixBalance(X) TOVRA_PARAMS_kBusBalance(X)
#define TOVRA_PARAMS_kMatrixFader(X) TOVRA_PARAMS_kInputFader(X)
#define TOVRA_PARAMS_kMatrixAttenuator(X) TOVRA_PARAMS_kInputAttenuator(X)
#define TOVRA_PARAMS_kMatrixComp(X) TOVRA_PARAMS_kInputComp(X)
#define TOVRA_PARAMS_kMatrixEQ(X) TOVRA_PARAMS_kInputEQ(X)
#define TOVRA_PARAMS_kMatrixDelay(X) TOVRA_PARAMS_kBusDelay(X)
#define TOVRA_PARAMS_kMatrixOutGroup(X) TOVRA_PARAMS_kBusOutGroup(X)
#define TOVRA_PARAMS_kStereoPair(X) TOVRA_PARAMS_kBusPair(X)
#define TOVRA_PARAMS_kStereoInsert(X) TOVRA_PARAMS_kInputInsert(X)
#define TOVRA_PARAMS_kStereoChannelOn(X) TOVRA_PARAMS_kInputChannelOn(X)
#define TOVRA_PARAMS_kStereoBalance(X) TOVRA_PARAMS_kBusBalance(X)
#define TOVRA_PARAMS_kStereoFader(X) TOVRA_PARAMS_kInputFader(X)
#define TOVRA_PARAMS_kStereoAttenuator(X) TOVRA_PARAMS_kInputAttenuator(X)
#define TOVRA_PARAMS_kStereoComp(X) TOVRA_PARAMS_kInputComp(X)
#define TOVRA_PARAMS_kStereoEQ(X) TOVRA_PARAMS_kInputEQ(X)
#define TOVRA_PARAMS_kStereoDelay(X) TOVRA_PARAMS_kBusDelay(X)
#define TOVRA_PARAMS_kStereoToMatrix(X) TOVRA_PARAMS_kBusToMatrix(X)
#define TOVRA_PARAMS_kStereoToMatrixPan(X) TOVRA_PARAMS_kBusToMatrixPan(X)
#define TOVRA_PARAMS_kStereoOutGroup(X) TOVRA_PARAMS_kBusOutGroup(X)
// Four settings come before the gains, so gain g, from 1, is at 3 + g: gain 1 is 4 and gain 31 is
// 34. After the gains come the limit type 35, the notch values 36-38 and a reserved value 39,
// which makes kCount 40. A loop over the gains has to end at kGEQGain31 and not at kCount.
#define TOVRA_PARAMS_kGEQ(X) \
    X(kGEQOn) X(kGEQLinkOn) X(kGEQLinkType) X(kGEQFlat) X(kGEQGain1) X(kGEQGain2) X(kGEQGain3) X(kGEQGain4) \
    X(kGEQGain5) X(kGEQGain6) X(kGEQGain7) X(kGEQGain8) X(kGEQGain9) X(kGEQGain10) X(kGEQGain11) X(kGEQGain12) \
    X(kGEQGain13) X(kGEQGain14) X(kGEQGain15) X(kGEQGain16) X(kGEQGain17) X(kGEQGain18) X(kGEQGain19) X(kGEQGain20) \
    X(kGEQGain21) X(kGEQGain22) X(kGEQGain23) X(kGEQGain24) X(kGEQGain25) X(kGEQGain26) X(kGEQGain27) X(kGEQGain28) \
    X(kGEQGain29) X(kGEQGain30) X(kGEQGain31) X(kGEQLimitType) X(kGEQNotch1On) X(kGEQNotch1Freq) X(kGEQNotch1Q) \
    X(kGEQReserved)
// The title takes 0-15 and the 32 effect parameters 16-47, so parameter n, from 1, is at 15 + n:
// parameter 10 is 25. The general values follow: mix 48, type 49, BPM 50, mode 51, bypass 52,
// utility 53 and the reserved one 54. mem_FxTypeValidity reads the type of units 0 and 1 through
// kEffectType, so inserting a value before it moves what that check reads along with the name.
#define TOVRA_PARAMS_kEffect(X) \
    X(kEffectTitle1) X(kEffectTitle2) X(kEffectTitle3) X(kEffectTitle4) X(kEffectTitle5) X(kEffectTitle6) \
    X(kEffectTitle7) X(kEffectTitle8) X(kEffectTitle9) X(kEffectTitle10) X(kEffectTitle11) X(kEffectTitle12) \
    X(kEffectTitle13) X(kEffectTitle14) X(kEffectTitle15) X(kEffectTitle16) X(kEffectParam1) X(kEffectParam2) \
    X(kEffectParam3) X(kEffectParam4) X(kEffectParam5) X(kEffectParam6) X(kEffectParam7) X(kEffectParam8) \
    X(kEffectParam9) X(kEffectParam10) X(kEffectParam11) X(kEffectParam12) X(kEffectParam13) X(kEffectParam14) \
    X(kEffectParam15) X(kEffectParam16) X(kEffectParam17) X(kEffectParam18) X(kEffectParam19) X(kEffectParam20) \
    X(kEffectParam21) X(kEffectParam22) X(kEffectParam23) X(kEffectParam24) X(kEffectParam25) X(kEffectParam26) \
    X(kEffectParam27) X(kEffectParam28) X(kEffectParam29) X(kEffectParam30) X(kEffectParam31) X(kEffectParam32) \
    X(kEffectMix) X(kEffectType) X(kEffectBPM) X(kEffectMode) X(kEffectBypass) X(kEffectUtility) X(kEffectReserved)
// Maker, product and version take 0-2, target and bank 3 and 4, and the 32 knob values start at 5.
// Knob k, from 1, is therefore 4 + k: knob 32 is 36. The reserved value 37 closes the list.
#define TOVRA_PARAMS_kPlugin(X) \
    X(kPluginMakerID) X(kPluginProductID) X(kPluginVersionID) X(kPluginTarget) X(kPluginBank) X(kPluginKnobData1) \
    X(kPluginKnobData2) X(kPluginKnobData3) X(kPluginKnobData4) X(kPluginKnobData5) X(kPluginKnobData6) \
    X(kPluginKnobData7) X(kPluginKnobData8) X(kPluginKnobData9) X(kPluginKnobData10) X(kPluginKnobData11) \
    X(kPluginKnobData12) X(kPluginKnobData13) X(kPluginKnobData14) X(kPluginKnobData15) X(kPluginKnobData16) \
    X(kPluginKnobData17) X(kPluginKnobData18) X(kPluginKnobData19) X(kPluginKnobData20) X(kPluginKnobData21) \
    X(kPluginKnobData22) X(kPluginKnobData23) X(kPluginKnobData24) X(kPluginKnobData25) X(kPluginKnobData26) \
    X(kPluginKnobData27) X(kPluginKnobData28) X(kPluginKnobData29) X(kPluginKnobData30) X(kPluginKnobData31) \
    X(kPluginKnobData32) X(kPluginReserved)
// After the port at 0 come four blocks of eight: phantom 1-8, gain 9-16, HPF switch 17-24 and HPF
// frequency value 25-32, then kHADevice at 33. For channel c from 1, the phantom number is c
// itself and each later block adds 8: channel 3 has phantom 3, gain 11, HPF switch 19 and
// kMirt816HPFF3 at 27.
#define TOVRA_PARAMS_kMirt816(X) \
    X(kMirt816Port) X(kMirt816Phantom1) X(kMirt816Phantom2) X(kMirt816Phantom3) X(kMirt816Phantom4) \
    X(kMirt816Phantom5) X(kMirt816Phantom6) X(kMirt816Phantom7) X(kMirt816Phantom8) X(kMirt816Gain1) X(kMirt816Gain2) \
    X(kMirt816Gain3) X(kMirt816Gain4) X(kMirt816Gain5) X(kMirt816Gain6) X(kMirt816Gain7) X(kMirt816Gain8) \
    X(kMirt816HPFOn1) X(kMirt816HPFOn2) X(kMirt816HPFOn3) X(kMirt816HPFOn4) X(kMirt816HPFOn5) X(kMirt816HPFOn6) \
    X(kMirt816HPFOn7) X(kMirt816HPFOn8) X(kMirt816HPFF1) X(kMirt816HPFF2) X(kMirt816HPFF3) X(kMirt816HPFF4) \
    X(kMirt816HPFF5) X(kMirt816HPFF6) X(kMirt816HPFF7) X(kMirt816HPFF8) X(kHADevice)
// Three blocks of 24: channel on 0-23, fader 24-47 and encoder 48-71, then target 72 and bank 73.
// For strip s from 1, the numbers are s - 1, s + 23 and s + 47, so strip 10 has on 9, fader 33 and
// encoder 57. Adding a strip would move the later blocks, which is why the first name of a block
// is a better base than a written number.
#define TOVRA_PARAMS_kRemote(X) \
    X(kRemoteChannelOn1) X(kRemoteChannelOn2) X(kRemoteChannelOn3) X(kRemoteChannelOn4) X(kRemoteChannelOn5) \
    X(kRemoteChannelOn6) X(kRemoteChannelOn7) X(kRemoteChannelOn8) X(kRemoteChannelOn9) X(kRemoteChannelOn10) \
    X(kRemoteChannelOn11) X(kRemoteChannelOn12) X(kRemoteChannelOn13) X(kRemoteChannelOn14) X(kRemoteChannelOn15) \
    X(kRemoteChannelOn16) X(kRemoteChannelOn17) X(kRemoteChannelOn18) X(kRemoteChannelOn19) X(kRemoteChannelOn20) \
    X(kRemoteChannelOn21) X(kRemoteChannelOn22) X(kRemoteChannelOn23) X(kRemoteChannelOn24) X(kRemoteFader1) \
    X(kRemoteFader2) X(kRemoteFader3) X(kRemoteFader4) X(kRemoteFader5) X(kRemoteFader6) X(kRemoteFader7) \
    X(kRemoteFader8) X(kRemoteFader9) X(kRemoteFader10) X(kRemoteFader11) X(kRemoteFader12) X(kRemoteFader13) \
    X(kRemoteFader14) X(kRemoteFader15) X(kRemoteFader16) X(kRemoteFader17) X(kRemoteFader18) X(kRemoteFader19) \
    X(kRemoteFader20) X(kRemoteFader21) X(kRemoteFader22) X(kRemoteFader23) X(kRemoteFader24) X(kRemoteEncoder1) \
    X(kRemoteEncoder2) X(kRemoteEncoder3) X(kRemoteEncoder4) X(kRemoteEncoder5) X(kRemoteEncoder6) X(kRemoteEncoder7) \
    X(kRemoteEncoder8) X(kRemoteEncoder9) X(kRemoteEncoder10) X(kRemoteEncoder11) X(kRemoteEncoder12) \
    X(kRemoteEncoder13) X(kRemoteEncoder14) X(kRemoteEncoder15) X(kRemoteEncoder16) X(kRemoteEncoder17) \
    X(kRemoteEncoder18) X(kRemoteEncoder19) X(kRemoteEncoder20) X(kRemoteEncoder21) X(kRemoteEncoder22) \
    X(kRemoteEncoder23) X(kRemoteEncoder24) X(kRemoteTarget) X(kRemoteBank)
// Begins like kInputFader, with the fader 0 and fade time 1, and adds the master switch at 2. It
// is a list of its own because of that third value; an alias to kInputFader would have no
// kMasterOn.
#define TOVRA_PARAMS_kInFaderGrpMaster(X) X(kFader) X(kFadeTime) X(kMasterOn)
// The mute master keeps its only value apart from the fader master's, so a mute is addressed by
// element kInMuteGrpMaster and number 0 rather than by a fourth number in the fader master.
#define TOVRA_PARAMS_kInMuteGrpMaster(X) X(kMasterMute)
#define TOVRA_PARAMS_kOutFaderGrpMaster(X) TOVRA_PARAMS_kInFaderGrpMaster(X)
#define TOVRA_PARAMS_kOutMuteGrpMaster(X) TOVRA_PARAMS_kInMuteGrpMaster(X)
#define TOVRA_PARAMS_kAuxSendPrePoint(X) X(kPrePoint)
#define TOVRA_PARAMS_kSceneRecallSafeRemote(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafePlugIn(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeMirt816(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeInMasterFader(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeInMasterMute(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeOutMasterFader(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSceneRecallSafeOutMasterMute(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
// The reserved values and the checksum are elements like any other, with one name each. They need
// namespaces as well, because the check near the end of the header asks for one for every entry of
// TOVRA_MEM_ELEMENTS.
#define TOVRA_PARAMS_kSceneReserved(X) X(kSceneReservedIndex)
#define TOVRA_PARAMS_kSceneCheckSum(X) X(kSceneCheckSumIndex)
#define TOVRA_PARAMS_kChannelInput(X) X(kChannelIn)
#define TOVRA_PARAMS_kChannelInsertInput(X) X(kChannelInsert)
// Eight inputs, 0 to 7, in one element. Input i, from 1, is i - 1.
#define TOVRA_PARAMS_kEffectInput(X) \
    X(kEffectIn1) X(kEffectIn2) X(kEffectIn3) X(kEffectIn4) X(kEffectIn5) X(kEffectIn6) X(kEffectIn7) X(kEffectIn8)
// The short name of four characters comes first, at 0-3, and the long one of sixteen at 4-19.
// Position p of the long name, from 1, is 3 + p, so the first is 4 and the last 19. A loop that
// runs from 0 to kCount goes through both names as if they were one of twenty.
#define TOVRA_PARAMS_kInputChannelName(X) \
    X(kChannelNameShort1) X(kChannelNameShort2) X(kChannelNameShort3) X(kChannelNameShort4) X(kChannelNameLong1) \
    X(kChannelNameLong2) X(kChannelNameLong3) X(kChannelNameLong4) X(kChannelNameLong5) X(kChannelNameLong6) \
    X(kChannelNameLong7) X(kChannelNameLong8) X(kChannelNameLong9) X(kChannelNameLong10) X(kChannelNameLong11) \
    X(kChannelNameLong12) X(kChannelNameLong13) X(kChannelNameLong14) X(kChannelNameLong15) X(kChannelNameLong16)
// Sixteen outputs in a row, 0 to 15, one number for each; the omni outputs below have a single
// value in their element instead.
#define TOVRA_PARAMS_kSlotOutput(X) \
    X(kSlotOut1) X(kSlotOut2) X(kSlotOut3) X(kSlotOut4) X(kSlotOut5) X(kSlotOut6) X(kSlotOut7) X(kSlotOut8) \
    X(kSlotOut9) X(kSlotOut10) X(kSlotOut11) X(kSlotOut12) X(kSlotOut13) X(kSlotOut14) X(kSlotOut15) X(kSlotOut16)
#define TOVRA_PARAMS_kOmniOutput(X) X(kOmniOut)
// The insert inputs of bus, AUX, matrix and stereo have one value each under names of their own,
// so they are four lists and cannot be namespace aliases of one another, although the number is 0
// in all four.
#define TOVRA_PARAMS_kBusInsertInput(X) X(kBusInsertIn)
#define TOVRA_PARAMS_kAUXInsertInput(X) X(kAUXInsertIn)
#define TOVRA_PARAMS_kMatrixInsertInput(X) X(kMatrixInsertIn)
#define TOVRA_PARAMS_kStereoInsertInput(X) X(kStereoInsertIn)
#define TOVRA_PARAMS_kDirectOut(X) X(kDirectOutIndex)
#define TOVRA_PARAMS_kDigital2trOut(X) X(kDigital2trOutIndex)
#define TOVRA_PARAMS_kStereoOut(X) X(kStereoOutIndex)
#define TOVRA_PARAMS_kGEQInsertion(X) X(kGEQInsert)
// Split like kInputChannelName, with short positions 0-3 and long positions 4-19, but with its own
// prefix. The AUX, matrix and stereo module names below repeat the split, so the numbers are
// interchangeable among the five lists and the names are not.
#define TOVRA_PARAMS_kBusModuleName(X) \
    X(kBusModuleNameShort1) X(kBusModuleNameShort2) X(kBusModuleNameShort3) X(kBusModuleNameShort4) \
    X(kBusModuleNameLong1) X(kBusModuleNameLong2) X(kBusModuleNameLong3) X(kBusModuleNameLong4) X(kBusModuleNameLong5) \
    X(kBusModuleNameLong6) X(kBusModuleNameLong7) X(kBusModuleNameLong8) X(kBusModuleNameLong9) \
    X(kBusModuleNameLong10) X(kBusModuleNameLong11) X(kBusModuleNameLong12) X(kBusModuleNameLong13) \
    X(kBusModuleNameLong14) X(kBusModuleNameLong15) X(kBusModuleNameLong16)
#define TOVRA_PARAMS_kAUXModuleName(X) \
    X(kAUXModuleNameShort1) X(kAUXModuleNameShort2) X(kAUXModuleNameShort3) X(kAUXModuleNameShort4) \
    X(kAUXModuleNameLong1) X(kAUXModuleNameLong2) X(kAUXModuleNameLong3) X(kAUXModuleNameLong4) X(kAUXModuleNameLong5) \
    X(kAUXModuleNameLong6) X(kAUXModuleNameLong7) X(kAUXModuleNameLong8) X(kAUXModuleNameLong9) \
    X(kAUXModuleNameLong10) X(kAUXModuleNameLong11) X(kAUXModuleNameLong12) X(kAUXModuleNameLong13) \
    X(kAUXModuleNameLong14) X(kAUXModuleNameLong15) X(kAUXModuleNameLong16)
#define TOVRA_PARAMS_kMatrixModuleName(X) \
    X(kMatrixModuleNameShort1) X(kMatrixModuleNameShort2) X(kMatrixModuleNameShort3) X(kMatrixModuleNameShort4) \
    X(kMatrixModuleNameLong1) X(kMatrixModuleNameLong2) X(kMatrixModuleNameLong3) X(kMatrixModuleNameLong4) \
    X(kMatrixModuleNameLong5) X(kMatrixModuleNameLong6) X(kMatrixModuleNameLong7) X(kMatrixModuleNameLong8) \
    X(kMatrixModuleNameLong9) X(kMatrixModuleNameLong10) X(kMatrixModuleNameLong11) X(kMatrixModuleNameLong12) \
    X(kMatrixModuleNameLong13) X(kMatrixModuleNameLong14) X(kMatrixModuleNameLong15) X(kMatrixModuleNameLong16)
// The names in this list begin with kStOutModuleName and not with the element's own name. The
// layout is the one of the other module names: short 0-3, long 4-19, kCount 20.
#define TOVRA_PARAMS_kStereoOutModuleName(X) \
    X(kStOutModuleNameShort1) X(kStOutModuleNameShort2) X(kStOutModuleNameShort3) X(kStOutModuleNameShort4) \
    X(kStOutModuleNameLong1) X(kStOutModuleNameLong2) X(kStOutModuleNameLong3) X(kStOutModuleNameLong4) \
    X(kStOutModuleNameLong5) X(kStOutModuleNameLong6) X(kStOutModuleNameLong7) X(kStOutModuleNameLong8) \
    X(kStOutModuleNameLong9) X(kStOutModuleNameLong10) X(kStOutModuleNameLong11) X(kStOutModuleNameLong12) \
    X(kStOutModuleNameLong13) X(kStOutModuleNameLong14) X(kStOutModuleNameLong15) X(kStOutModuleNameLong16)
// The AUX, stereo and solo cascade inputs take this list, so their only value is called
// kBusCascadeIn as well, and the element tells the four apart.
#define TOVRA_PARAMS_kBusCascadeInput(X) X(kBusCascadeIn)
#define TOVRA_PARAMS_kAUXCascadeInput(X) TOVRA_PARAMS_kBusCascadeInput(X)
#define TOVRA_PARAMS_kStereoCascadeInput(X) TOVRA_PARAMS_kBusCascadeInput(X)
#define TOVRA_PARAMS_kSoloCascadeInput(X) TOVRA_PARAMS_kBusCascadeInput(X)
// Takes the list of the input channel names, so a change to kInputChannelName also changes the
// number of characters here.
#define TOVRA_PARAMS_kStereoInChannelName(X) TOVRA_PARAMS_kInputChannelName(X)
// One parameter only. The different preferences are told apart by the channel and not by the
// parameter number; the Preference namespace at the end of the header holds those channel numbers.
#define TOVRA_PARAMS_kSetupPreference(X) X(kPreference)
// The unit is 0, the note 1 and the tempo 2.
#define TOVRA_PARAMS_kSetupDelayFunc(X) X(kDelayFuncUnit) X(kDelayFuncNote) X(kDelayFuncTempo)
// Function 0 and logic 1. kSetupGPIInFunc takes the same list, so both sides of the GPI settings
// are read with the same two numbers.
#define TOVRA_PARAMS_kSetupGPIFunc(X) X(kGPIFunc) X(kGPILogic)
#define TOVRA_PARAMS_kSetupEncoderFunc(X) X(kEncoderFunc)
// Three blocks of sixteen, which makes 48 values: channels 0-15, memory positions 16-31 and the
// bank's name 32-47. The first two run in parallel: key k, from 1, has its channel at k - 1 and
// its memory at k + 15, so key 5 has 4 and 20. In the name block the number is a character
// position and has nothing to do with a key.
#define TOVRA_PARAMS_kSetupUserDefine(X) \
    X(kUserDefineBankCh1) X(kUserDefineBankCh2) X(kUserDefineBankCh3) X(kUserDefineBankCh4) X(kUserDefineBankCh5) \
    X(kUserDefineBankCh6) X(kUserDefineBankCh7) X(kUserDefineBankCh8) X(kUserDefineBankCh9) X(kUserDefineBankCh10) \
    X(kUserDefineBankCh11) X(kUserDefineBankCh12) X(kUserDefineBankCh13) X(kUserDefineBankCh14) X(kUserDefineBankCh15) \
    X(kUserDefineBankCh16) X(kUserDefineBankMem1) X(kUserDefineBankMem2) X(kUserDefineBankMem3) X(kUserDefineBankMem4) \
    X(kUserDefineBankMem5) X(kUserDefineBankMem6) X(kUserDefineBankMem7) X(kUserDefineBankMem8) X(kUserDefineBankMem9) \
    X(kUserDefineBankMem10) X(kUserDefineBankMem11) X(kUserDefineBankMem12) X(kUserDefineBankMem13) \
    X(kUserDefineBankMem14) X(kUserDefineBankMem15) X(kUserDefineBankMem16) X(kUserDefineBankName1) \
    X(kUserDefineBankName2) X(kUserDefineBankName3) X(kUserDefineBankName4) X(kUserDefineBankName5) \
    X(kUserDefineBankName6) X(kUserDefineBankName7) X(kUserDefineBankName8) X(kUserDefineBankName9) \
    X(kUserDefineBankName10) X(kUserDefineBankName11) X(kUserDefineBankName12) X(kUserDefineBankName13) \
    X(kUserDefineBankName14) X(kUserDefineBankName15) X(kUserDefineBankName16)
#define TOVRA_PARAMS_kSetupUserDefineBank(X) X(kUserDefineBankSel)
// The port and the eight phantom values have the same numbers as in kMirt816, 0 and 1-8. After
// that the two part: value 9 is the port validity here but the first gain there, and the device is
// 10 here against 33 there.
#define TOVRA_PARAMS_kSetupMirt816(X) \
    X(kSetupMirt816Port) X(kSetupMirt816Phantom1) X(kSetupMirt816Phantom2) X(kSetupMirt816Phantom3) \
    X(kSetupMirt816Phantom4) X(kSetupMirt816Phantom5) X(kSetupMirt816Phantom6) X(kSetupMirt816Phantom7) \
    X(kSetupMirt816Phantom8) X(kSetupMirt816PortValidity) X(kSetupMirt816HADevice)
#define TOVRA_PARAMS_kSetupRemoteFunc(X) X(kRemoteFunction)
// The two values of the AD input come first, the switch at 0 and the channel at 1. They are
// followed by kTalkbackNeverLatch 2, the level 3 and kTalkbackStdMon 4. The slot and omni outputs
// are not part of this element but have the two lists that follow.
#define TOVRA_PARAMS_kSetupTalkback(X) \
    X(kTalkbackADOn) X(kTalkbackADCh) X(kTalkbackNeverLatch) X(kTalkbackDimmLevel) X(kTalkbackStdMon)
// One value for each of the sixteen channels of a slot, so channel c, from 1, is c - 1.
#define TOVRA_PARAMS_kSetupTalkbackSlot(X) \
    X(kTalkbackSlot1) X(kTalkbackSlot2) X(kTalkbackSlot3) X(kTalkbackSlot4) X(kTalkbackSlot5) X(kTalkbackSlot6) \
    X(kTalkbackSlot7) X(kTalkbackSlot8) X(kTalkbackSlot9) X(kTalkbackSlot10) X(kTalkbackSlot11) X(kTalkbackSlot12) \
    X(kTalkbackSlot13) X(kTalkbackSlot14) X(kTalkbackSlot15) X(kTalkbackSlot16)
// The same shape as the slot list with different names: sixteen values from 0 to 15, the omni
// output o, from 1, being o - 1.
#define TOVRA_PARAMS_kSetupTalkbackOmni(X) \
    X(kTalkbackOmni1) X(kTalkbackOmni2) X(kTalkbackOmni3) X(kTalkbackOmni4) X(kTalkbackOmni5) X(kTalkbackOmni6) \
    X(kTalkbackOmni7) X(kTalkbackOmni8) X(kTalkbackOmni9) X(kTalkbackOmni10) X(kTalkbackOmni11) X(kTalkbackOmni12) \
    X(kTalkbackOmni13) X(kTalkbackOmni14) X(kTalkbackOmni15) X(kTalkbackOmni16)
// The points for input and output are 0 and 1, while the two modes for input and master stand at
// the end, at 7 and 8. The values between them are five separate settings, kMeterSetupLayerSwMB 2
// to kMeterSetupPeakHold 6.
#define TOVRA_PARAMS_kSetupMeterSetup(X) \
    X(kMeterSetupInpPoint) X(kMeterSetupOutPoint) X(kMeterSetupLayerSwMB) X(kMeterSetupCRMeterMB) \
    X(kMeterSetupFollowLayer) X(kMeterSetupFastFall) X(kMeterSetupPeakHold) X(kMeterSetupModeInput) \
    X(kMeterSetupModeMaster)
// Times take four values each, in the order hour, minute, second, frame. Locate time t, from 1,
// begins at 4(t - 1), so time 3 is 8-11; the in, out and RTZ times begin at 32, 36 and 40. The
// three roll times are single values at 44-46. The clock forms repeat the sequence with one value
// each: locate clocks 47-54, in 55, out 56, RTZ 57 and the beats 58-60.
#define TOVRA_PARAMS_kSetupMachineControl(X) \
    X(kMachineLocTime1Hour) X(kMachineLocTime1Minute) X(kMachineLocTime1Second) X(kMachineLocTime1Frame) \
    X(kMachineLocTime2Hour) X(kMachineLocTime2Minute) X(kMachineLocTime2Second) X(kMachineLocTime2Frame) \
    X(kMachineLocTime3Hour) X(kMachineLocTime3Minute) X(kMachineLocTime3Second) X(kMachineLocTime3Frame) \
    X(kMachineLocTime4Hour) X(kMachineLocTime4Minute) X(kMachineLocTime4Second) X(kMachineLocTime4Frame) \
    X(kMachineLocTime5Hour) X(kMachineLocTime5Minute) X(kMachineLocTime5Second) X(kMachineLocTime5Frame) \
    X(kMachineLocTime6Hour) X(kMachineLocTime6Minute) X(kMachineLocTime6Second) X(kMachineLocTime6Frame) \
    X(kMachineLocTime7Hour) X(kMachineLocTime7Minute) X(kMachineLocTime7Second) X(kMachineLocTime7Frame) \
    X(kMachineLocTime8Hour) X(kMachineLocTime8Minute) X(kMachineLocTime8Second) X(kMachineLocTime8Frame) \
    X(kMachineInTimeHour) X(kMachineInTimeMinute) X(kMachineInTimeSecond) X(kMachineInTimeFrame) \
    X(kMachineOutTimeHour) X(kMachineOutTimeMinute) X(kMachineOutTimeSecond) X(kMachineOutTimeFrame) \
    X(kMachineRtzTimeHour) X(kMachineRtzTimeMinute) X(kMachineRtzTimeSecond) X(kMachineRtzTimeFrame) \
    X(kMachinePreRollTime) X(kMachinePostRollTime) X(kMachineRollBackTime) X(kMachineLocClock1) X(kMachineLocClock2) \
    X(kMachineLocClock3) X(kMachineLocClock4) X(kMachineLocClock5) X(kMachineLocClock6) X(kMachineLocClock7) \
    X(kMachineLocClock8) X(kMachineInClock) X(kMachineOutClock) X(kMachineRtzClock) X(kMachinePreRollBeat) \
    X(kMachinePostRollBeat) X(kMachineRollBackBeat)
// The bank number at 0 shifts everything by one. Four blocks of eight follow: in times 1-8, out
// times 9-16, in clocks 17-24 and out clocks 25-32. For position n, from 1, the out value is the
// in value plus 8 and the clock value is the time value plus 16: position 2 has in time 2, out
// time 10, in clock 18 and out clock 26.
#define TOVRA_PARAMS_kAutomixCopyBank(X) \
    X(kCopyBankNo) X(kCopyBankInTime1) X(kCopyBankInTime2) X(kCopyBankInTime3) X(kCopyBankInTime4) X(kCopyBankInTime5) \
    X(kCopyBankInTime6) X(kCopyBankInTime7) X(kCopyBankInTime8) X(kCopyBankOutTime1) X(kCopyBankOutTime2) \
    X(kCopyBankOutTime3) X(kCopyBankOutTime4) X(kCopyBankOutTime5) X(kCopyBankOutTime6) X(kCopyBankOutTime7) \
    X(kCopyBankOutTime8) X(kCopyBankInClock1) X(kCopyBankInClock2) X(kCopyBankInClock3) X(kCopyBankInClock4) \
    X(kCopyBankInClock5) X(kCopyBankInClock6) X(kCopyBankInClock7) X(kCopyBankInClock8) X(kCopyBankOutClock1) \
    X(kCopyBankOutClock2) X(kCopyBankOutClock3) X(kCopyBankOutClock4) X(kCopyBankOutClock5) X(kCopyBankOutClock6) \
    X(kCopyBankOutClock7) X(kCopyBankOutClock8)
// Here a time is four values, where kAutomixCopyBank has one. Time t, from 1, begins at 1 + 4(t -
// 1), because the bank number is at 0: time 3 has its hour at 9 and its frame at 12. The eight
// clocks start at 33, after the frame of time 8 at 32, and kCount is 41.
#define TOVRA_PARAMS_kAutomixEditBank(X) \
    X(kEditBankNo) X(kEditBankTime1Hour) X(kEditBankTime1Minute) X(kEditBankTime1Second) X(kEditBankTime1Frame) \
    X(kEditBankTime2Hour) X(kEditBankTime2Minute) X(kEditBankTime2Second) X(kEditBankTime2Frame) X(kEditBankTime3Hour) \
    X(kEditBankTime3Minute) X(kEditBankTime3Second) X(kEditBankTime3Frame) X(kEditBankTime4Hour) \
    X(kEditBankTime4Minute) X(kEditBankTime4Second) X(kEditBankTime4Frame) X(kEditBankTime5Hour) \
    X(kEditBankTime5Minute) X(kEditBankTime5Second) X(kEditBankTime5Frame) X(kEditBankTime6Hour) \
    X(kEditBankTime6Minute) X(kEditBankTime6Second) X(kEditBankTime6Frame) X(kEditBankTime7Hour) \
    X(kEditBankTime7Minute) X(kEditBankTime7Second) X(kEditBankTime7Frame) X(kEditBankTime8Hour) \
    X(kEditBankTime8Minute) X(kEditBankTime8Second) X(kEditBankTime8Frame) X(kEditBankClock1) X(kEditBankClock2) \
    X(kEditBankClock3) X(kEditBankClock4) X(kEditBankClock5) X(kEditBankClock6) X(kEditBankClock7) X(kEditBankClock8)
// Twenty-four values, 0 to 23, one for each track. kBackupTrackArm below has 32 tracks, so a track
// index that is good there can be beyond the end here.
#define TOVRA_PARAMS_kSetupArmingGroup(X) \
    X(kArmingGrouptr1) X(kArmingGrouptr2) X(kArmingGrouptr3) X(kArmingGrouptr4) X(kArmingGrouptr5) X(kArmingGrouptr6) \
    X(kArmingGrouptr7) X(kArmingGrouptr8) X(kArmingGrouptr9) X(kArmingGrouptr10) X(kArmingGrouptr11) \
    X(kArmingGrouptr12) X(kArmingGrouptr13) X(kArmingGrouptr14) X(kArmingGrouptr15) X(kArmingGrouptr16) \
    X(kArmingGrouptr17) X(kArmingGrouptr18) X(kArmingGrouptr19) X(kArmingGrouptr20) X(kArmingGrouptr21) \
    X(kArmingGrouptr22) X(kArmingGrouptr23) X(kArmingGrouptr24)
// The two port values, terminal and port number, are 5 and 6 here and not at the start as in the
// MIDI port lists. kMachineConfigMTR is last, at 7.
#define TOVRA_PARAMS_kSetupMachineConfig(X) \
    X(kMachineConfigType) X(kMachineConfigID) X(kMachineConfigMaxTrack) X(kMachineConfigTransport) \
    X(kMachineConfigChase) X(kMachineConfigPortTerminal) X(kMachineConfigPortPortNum) X(kMachineConfigMTR)
// Machine 0 and track 1, the same positions as in kSetupMasterConfig; only the names differ.
#define TOVRA_PARAMS_kSetupTrackConfig(X) X(kTrackConfigMachine) X(kTrackConfigTrack)
#define TOVRA_PARAMS_kSetupMasterConfig(X) X(kMasterConfigMachine) X(kMasterConfigTrack)
// The terminal and port number are 0 and 1, then target 2, learn 3, remote enable 4 and remote
// bank 5.
#define TOVRA_PARAMS_kSetupPluginUDTPort(X) \
    X(kPluginPortTerminal) X(kPluginPortPortNum) X(kPluginPortTarget) X(kPluginLearn) X(kPluginRemoteEnable) \
    X(kPluginRemoteBank)
// Sixteen title positions and nothing else, so kCount is the length of the title.
// kSetupRemoteUDFBank has a further value after its title, and there kCount would be one too many.
#define TOVRA_PARAMS_kSetupPluginUDFTitle(X) \
    X(kPluginTitle1) X(kPluginTitle2) X(kPluginTitle3) X(kPluginTitle4) X(kPluginTitle5) X(kPluginTitle6) \
    X(kPluginTitle7) X(kPluginTitle8) X(kPluginTitle9) X(kPluginTitle10) X(kPluginTitle11) X(kPluginTitle12) \
    X(kPluginTitle13) X(kPluginTitle14) X(kPluginTitle15) X(kPluginTitle16)
// The knob's name takes 0-15 and its minimum and maximum 16 and 17. Sixteen positions of the data
// format follow at 18-33, so position p, from 1, is 17 + p, and the value format closes the list
// at 34.
#define TOVRA_PARAMS_kSetupPluginUDFKnob(X) \
    X(kPluginKnobName1) X(kPluginKnobName2) X(kPluginKnobName3) X(kPluginKnobName4) X(kPluginKnobName5) \
    X(kPluginKnobName6) X(kPluginKnobName7) X(kPluginKnobName8) X(kPluginKnobName9) X(kPluginKnobName10) \
    X(kPluginKnobName11) X(kPluginKnobName12) X(kPluginKnobName13) X(kPluginKnobName14) X(kPluginKnobName15) \
    X(kPluginKnobName16) X(kPluginKnobMin) X(kPluginKnobMax) X(kPluginKnobDataForm1) X(kPluginKnobDataForm2) \
    X(kPluginKnobDataForm3) X(kPluginKnobDataForm4) X(kPluginKnobDataForm5) X(kPluginKnobDataForm6) \
    X(kPluginKnobDataForm7) X(kPluginKnobDataForm8) X(kPluginKnobDataForm9) X(kPluginKnobDataForm10) \
    X(kPluginKnobDataForm11) X(kPluginKnobDataForm12) X(kPluginKnobDataForm13) X(kPluginKnobDataForm14) \
    X(kPluginKnobDataForm15) X(kPluginKnobDataForm16) X(kPluginKnobValForm)
// Three learn values stand together at 4-6 in the order on, fader, encoder, which is also the
// order of the blocks in kRemote. The port's terminal and number are the last two, 7 and 8.
#define TOVRA_PARAMS_kSetupRemote(X) \
    X(kSetupRemoteTarget) X(kSetupRemoteBank) X(kSetupRemoteSwLatch) X(kSetupRemoteEnable) X(kSetupRemoteOnLearn) \
    X(kSetupRemoteFdLearn) X(kSetupRemoteEncLearn) X(kSetupRemoteTerminal) X(kSetupRemotePortNum)
// The title is 0-15 and the latch setting 16. To go through the title alone, stop before
// kRemoteSwOnLatch; kCount is 17.
#define TOVRA_PARAMS_kSetupRemoteUDFBank(X) \
    X(kRemoteUDFBTitle1) X(kRemoteUDFBTitle2) X(kRemoteUDFBTitle3) X(kRemoteUDFBTitle4) X(kRemoteUDFBTitle5) \
    X(kRemoteUDFBTitle6) X(kRemoteUDFBTitle7) X(kRemoteUDFBTitle8) X(kRemoteUDFBTitle9) X(kRemoteUDFBTitle10) \
    X(kRemoteUDFBTitle11) X(kRemoteUDFBTitle12) X(kRemoteUDFBTitle13) X(kRemoteUDFBTitle14) X(kRemoteUDFBTitle15) \
    X(kRemoteUDFBTitle16) X(kRemoteSwOnLatch)
// A short name at 0-3 and a long name at 4-19, split like the names of the input channels.
#define TOVRA_PARAMS_kSetupRemoteUDFBCName(X) \
    X(kRemoteCNameShort1) X(kRemoteCNameShort2) X(kRemoteCNameShort3) X(kRemoteCNameShort4) X(kRemoteCNameLong1) \
    X(kRemoteCNameLong2) X(kRemoteCNameLong3) X(kRemoteCNameLong4) X(kRemoteCNameLong5) X(kRemoteCNameLong6) \
    X(kRemoteCNameLong7) X(kRemoteCNameLong8) X(kRemoteCNameLong9) X(kRemoteCNameLong10) X(kRemoteCNameLong11) \
    X(kRemoteCNameLong12) X(kRemoteCNameLong13) X(kRemoteCNameLong14) X(kRemoteCNameLong15) X(kRemoteCNameLong16)
// Three formats of sixteen positions each, in the order on, fader, encoder: 0-15, 16-31 and 32-47.
// Position p, from 1, of format f, from 0, is 16f + p - 1, so the fifth position of the encoder
// format is 32 + 4 = 36.
#define TOVRA_PARAMS_kSetupRemoteUDFBDForm(X) \
    X(kRemoteDFormOnFormat1) X(kRemoteDFormOnFormat2) X(kRemoteDFormOnFormat3) X(kRemoteDFormOnFormat4) \
    X(kRemoteDFormOnFormat5) X(kRemoteDFormOnFormat6) X(kRemoteDFormOnFormat7) X(kRemoteDFormOnFormat8) \
    X(kRemoteDFormOnFormat9) X(kRemoteDFormOnFormat10) X(kRemoteDFormOnFormat11) X(kRemoteDFormOnFormat12) \
    X(kRemoteDFormOnFormat13) X(kRemoteDFormOnFormat14) X(kRemoteDFormOnFormat15) X(kRemoteDFormOnFormat16) \
    X(kRemoteDFormFadFormat1) X(kRemoteDFormFadFormat2) X(kRemoteDFormFadFormat3) X(kRemoteDFormFadFormat4) \
    X(kRemoteDFormFadFormat5) X(kRemoteDFormFadFormat6) X(kRemoteDFormFadFormat7) X(kRemoteDFormFadFormat8) \
    X(kRemoteDFormFadFormat9) X(kRemoteDFormFadFormat10) X(kRemoteDFormFadFormat11) X(kRemoteDFormFadFormat12) \
    X(kRemoteDFormFadFormat13) X(kRemoteDFormFadFormat14) X(kRemoteDFormFadFormat15) X(kRemoteDFormFadFormat16) \
    X(kRemoteDFormEncFormat1) X(kRemoteDFormEncFormat2) X(kRemoteDFormEncFormat3) X(kRemoteDFormEncFormat4) \
    X(kRemoteDFormEncFormat5) X(kRemoteDFormEncFormat6) X(kRemoteDFormEncFormat7) X(kRemoteDFormEncFormat8) \
    X(kRemoteDFormEncFormat9) X(kRemoteDFormEncFormat10) X(kRemoteDFormEncFormat11) X(kRemoteDFormEncFormat12) \
    X(kRemoteDFormEncFormat13) X(kRemoteDFormEncFormat14) X(kRemoteDFormEncFormat15) X(kRemoteDFormEncFormat16)
// Twenty-four assignments, 0 to 23, as many as kRemote has strips in each of its blocks.
#define TOVRA_PARAMS_kSetupRemoteFreeChAss(X) \
    X(kRemoteFreeChAssign1) X(kRemoteFreeChAssign2) X(kRemoteFreeChAssign3) X(kRemoteFreeChAssign4) \
    X(kRemoteFreeChAssign5) X(kRemoteFreeChAssign6) X(kRemoteFreeChAssign7) X(kRemoteFreeChAssign8) \
    X(kRemoteFreeChAssign9) X(kRemoteFreeChAssign10) X(kRemoteFreeChAssign11) X(kRemoteFreeChAssign12) \
    X(kRemoteFreeChAssign13) X(kRemoteFreeChAssign14) X(kRemoteFreeChAssign15) X(kRemoteFreeChAssign16) \
    X(kRemoteFreeChAssign17) X(kRemoteFreeChAssign18) X(kRemoteFreeChAssign19) X(kRemoteFreeChAssign20) \
    X(kRemoteFreeChAssign21) X(kRemoteFreeChAssign22) X(kRemoteFreeChAssign23) X(kRemoteFreeChAssign24)
// The first of seven lists of port names, down to kSetupPortNameD2TrOut. They share one layout,
// short positions 0-3 and long positions 4-19, with a prefix of their own in each. A change to the
// layout in one list alone would break code that relies on the same number in all seven.
#define TOVRA_PARAMS_kSetupPortNameAD(X) \
    X(kNameADShort1) X(kNameADShort2) X(kNameADShort3) X(kNameADShort4) X(kNameADLong1) X(kNameADLong2) \
    X(kNameADLong3) X(kNameADLong4) X(kNameADLong5) X(kNameADLong6) X(kNameADLong7) X(kNameADLong8) X(kNameADLong9) \
    X(kNameADLong10) X(kNameADLong11) X(kNameADLong12) X(kNameADLong13) X(kNameADLong14) X(kNameADLong15) \
    X(kNameADLong16)
#define TOVRA_PARAMS_kSetupPortNameSlotIn(X) \
    X(kNameSlotInShort1) X(kNameSlotInShort2) X(kNameSlotInShort3) X(kNameSlotInShort4) X(kNameSlotInLong1) \
    X(kNameSlotInLong2) X(kNameSlotInLong3) X(kNameSlotInLong4) X(kNameSlotInLong5) X(kNameSlotInLong6) \
    X(kNameSlotInLong7) X(kNameSlotInLong8) X(kNameSlotInLong9) X(kNameSlotInLong10) X(kNameSlotInLong11) \
    X(kNameSlotInLong12) X(kNameSlotInLong13) X(kNameSlotInLong14) X(kNameSlotInLong15) X(kNameSlotInLong16)
#define TOVRA_PARAMS_kSetupPortNameD2TrIn(X) \
    X(kNameD2TrInShort1) X(kNameD2TrInShort2) X(kNameD2TrInShort3) X(kNameD2TrInShort4) X(kNameD2TrInLong1) \
    X(kNameD2TrInLong2) X(kNameD2TrInLong3) X(kNameD2TrInLong4) X(kNameD2TrInLong5) X(kNameD2TrInLong6) \
    X(kNameD2TrInLong7) X(kNameD2TrInLong8) X(kNameD2TrInLong9) X(kNameD2TrInLong10) X(kNameD2TrInLong11) \
    X(kNameD2TrInLong12) X(kNameD2TrInLong13) X(kNameD2TrInLong14) X(kNameD2TrInLong15) X(kNameD2TrInLong16)
#define TOVRA_PARAMS_kSetupPortNameA2Tr(X) \
    X(kNameA2TrShort1) X(kNameA2TrShort2) X(kNameA2TrShort3) X(kNameA2TrShort4) X(kNameA2TrLong1) X(kNameA2TrLong2) \
    X(kNameA2TrLong3) X(kNameA2TrLong4) X(kNameA2TrLong5) X(kNameA2TrLong6) X(kNameA2TrLong7) X(kNameA2TrLong8) \
    X(kNameA2TrLong9) X(kNameA2TrLong10) X(kNameA2TrLong11) X(kNameA2TrLong12) X(kNameA2TrLong13) X(kNameA2TrLong14) \
    X(kNameA2TrLong15) X(kNameA2TrLong16)
#define TOVRA_PARAMS_kSetupPortNameSlotOut(X) \
    X(kNameSlotOutShort1) X(kNameSlotOutShort2) X(kNameSlotOutShort3) X(kNameSlotOutShort4) X(kNameSlotOutLong1) \
    X(kNameSlotOutLong2) X(kNameSlotOutLong3) X(kNameSlotOutLong4) X(kNameSlotOutLong5) X(kNameSlotOutLong6) \
    X(kNameSlotOutLong7) X(kNameSlotOutLong8) X(kNameSlotOutLong9) X(kNameSlotOutLong10) X(kNameSlotOutLong11) \
    X(kNameSlotOutLong12) X(kNameSlotOutLong13) X(kNameSlotOutLong14) X(kNameSlotOutLong15) X(kNameSlotOutLong16)
#define TOVRA_PARAMS_kSetupPortNameOmniOut(X) \
    X(kNameOmniOutShort1) X(kNameOmniOutShort2) X(kNameOmniOutShort3) X(kNameOmniOutShort4) X(kNameOmniOutLong1) \
    X(kNameOmniOutLong2) X(kNameOmniOutLong3) X(kNameOmniOutLong4) X(kNameOmniOutLong5) X(kNameOmniOutLong6) \
    X(kNameOmniOutLong7) X(kNameOmniOutLong8) X(kNameOmniOutLong9) X(kNameOmniOutLong10) X(kNameOmniOutLong11) \
    X(kNameOmniOutLong12) X(kNameOmniOutLong13) X(kNameOmniOutLong14) X(kNameOmniOutLong15) X(kNameOmniOutLong16)
#define TOVRA_PARAMS_kSetupPortNameD2TrOut(X) \
    X(kNameD2TrOutShort1) X(kNameD2TrOutShort2) X(kNameD2TrOutShort3) X(kNameD2TrOutShort4) X(kNameD2TrOutLong1) \
    X(kNameD2TrOutLong2) X(kNameD2TrOutLong3) X(kNameD2TrOutLong4) X(kNameD2TrOutLong5) X(kNameD2TrOutLong6) \
    X(kNameD2TrOutLong7) X(kNameD2TrOutLong8) X(kNameD2TrOutLong9) X(kNameD2TrOutLong10) X(kNameD2TrOutLong11) \
    X(kNameD2TrOutLong12) X(kNameD2TrOutLong13) X(kNameD2TrOutLong14) X(kNameD2TrOutLong15) X(kNameD2TrOutLong16)
// Ten general values and two blocks of six slots (inputs 10-15, outputs 16-21) come before the
// converter settings. Those have four pairs for each of six slots: the Bt values start at 22 and
// the Fs values at 46. For slot s from 1 and pair p from 0, the Bt value is 22 + 4(s - 1) + p and
// the Fs value 24 more: slot 3 with channels 5 and 6 has 32 and 56. kCount is 70.
#define TOVRA_PARAMS_kSetupDIOParam(X) \
    X(kDIOWcMaster) X(kDIOSRC2TrD1In) X(kDIOSRC2TrD2In) X(kDIOSRC2TrD3In) X(kDIOSRC2TrD1Out) X(kDIOSRC2TrD2Out) \
    X(kDIOSRC2TrD3Out) X(kDIOFs2TrD1Out) X(kDIOFs2TrD2Out) X(kDIOFs2TrD3Out) X(kDIOHighFsFormInSL1) \
    X(kDIOHighFsFormInSL2) X(kDIOHighFsFormInSL3) X(kDIOHighFsFormInSL4) X(kDIOHighFsFormInSL5) X(kDIOHighFsFormInSL6) \
    X(kDIOHighFsFormOutSL1) X(kDIOHighFsFormOutSL2) X(kDIOHighFsFormOutSL3) X(kDIOHighFsFormOutSL4) \
    X(kDIOHighFsFormOutSL5) X(kDIOHighFsFormOutSL6) X(kDIOSL1SRC12Bt) X(kDIOSL1SRC34Bt) X(kDIOSL1SRC56Bt) \
    X(kDIOSL1SRC78Bt) X(kDIOSL2SRC12Bt) X(kDIOSL2SRC34Bt) X(kDIOSL2SRC56Bt) X(kDIOSL2SRC78Bt) X(kDIOSL3SRC12Bt) \
    X(kDIOSL3SRC34Bt) X(kDIOSL3SRC56Bt) X(kDIOSL3SRC78Bt) X(kDIOSL4SRC12Bt) X(kDIOSL4SRC34Bt) X(kDIOSL4SRC56Bt) \
    X(kDIOSL4SRC78Bt) X(kDIOSL5SRC12Bt) X(kDIOSL5SRC34Bt) X(kDIOSL5SRC56Bt) X(kDIOSL5SRC78Bt) X(kDIOSL6SRC12Bt) \
    X(kDIOSL6SRC34Bt) X(kDIOSL6SRC56Bt) X(kDIOSL6SRC78Bt) X(kDIOSL1SRC12Fs) X(kDIOSL1SRC34Fs) X(kDIOSL1SRC56Fs) \
    X(kDIOSL1SRC78Fs) X(kDIOSL2SRC12Fs) X(kDIOSL2SRC34Fs) X(kDIOSL2SRC56Fs) X(kDIOSL2SRC78Fs) X(kDIOSL3SRC12Fs) \
    X(kDIOSL3SRC34Fs) X(kDIOSL3SRC56Fs) X(kDIOSL3SRC78Fs) X(kDIOSL4SRC12Fs) X(kDIOSL4SRC34Fs) X(kDIOSL4SRC56Fs) \
    X(kDIOSL4SRC78Fs) X(kDIOSL5SRC12Fs) X(kDIOSL5SRC34Fs) X(kDIOSL5SRC56Fs) X(kDIOSL5SRC78Fs) X(kDIOSL6SRC12Fs) \
    X(kDIOSL6SRC34Fs) X(kDIOSL6SRC56Fs) X(kDIOSL6SRC78Fs)
// One value for two channels, so channel c, from 1, is at (c - 1) / 2 in whole numbers: channel 11
// gives 5, kDitherBit1112.
#define TOVRA_PARAMS_kSetupDIODitherSlot(X) \
    X(kDitherBit0102) X(kDitherBit0304) X(kDitherBit0506) X(kDitherBit0708) X(kDitherBit0910) X(kDitherBit1112) \
    X(kDitherBit1314) X(kDitherBit1516)
// The digital two-track outputs have three values of their own, 0 to 2, and are not counted among
// the pairs of a slot.
#define TOVRA_PARAMS_kSetupDIODitherD2Tr(X) X(kDitherTr1) X(kDitherTr2) X(kDitherTr3)
// Two blocks of 22 in the same order: buses 0-7, AUX 8-19, solo 20 and stereo 21, then their
// attenuations 22 to 43. The attenuation of a value is its own number plus 22: AUX 3 is 10 and its
// attenuation 32. The three values left, kDIOCascadeQuilloMode, the mode and the master, are 44-46
// and have no partner.
#define TOVRA_PARAMS_kSetupDIOCascade(X) \
    X(kDIOCascadeBus1) X(kDIOCascadeBus2) X(kDIOCascadeBus3) X(kDIOCascadeBus4) X(kDIOCascadeBus5) X(kDIOCascadeBus6) \
    X(kDIOCascadeBus7) X(kDIOCascadeBus8) X(kDIOCascadeAUX1) X(kDIOCascadeAUX2) X(kDIOCascadeAUX3) X(kDIOCascadeAUX4) \
    X(kDIOCascadeAUX5) X(kDIOCascadeAUX6) X(kDIOCascadeAUX7) X(kDIOCascadeAUX8) X(kDIOCascadeAUX9) X(kDIOCascadeAUX10) \
    X(kDIOCascadeAUX11) X(kDIOCascadeAUX12) X(kDIOCascadeSolo) X(kDIOCascadeStereo) X(kDIOCascadeAttBus1) \
    X(kDIOCascadeAttBus2) X(kDIOCascadeAttBus3) X(kDIOCascadeAttBus4) X(kDIOCascadeAttBus5) X(kDIOCascadeAttBus6) \
    X(kDIOCascadeAttBus7) X(kDIOCascadeAttBus8) X(kDIOCascadeAttAUX1) X(kDIOCascadeAttAUX2) X(kDIOCascadeAttAUX3) \
    X(kDIOCascadeAttAUX4) X(kDIOCascadeAttAUX5) X(kDIOCascadeAttAUX6) X(kDIOCascadeAttAUX7) X(kDIOCascadeAttAUX8) \
    X(kDIOCascadeAttAUX9) X(kDIOCascadeAttAUX10) X(kDIOCascadeAttAUX11) X(kDIOCascadeAttAUX12) X(kDIOCascadeAttSolo) \
    X(kDIOCascadeAttStereo) X(kDIOCascadeQuilloMode) X(kDIOCascadeMode) X(kDIOCascadeMaster)
#define TOVRA_PARAMS_kSetupDIOTASCAM(X) X(kDIOTASCAM)
// The solo-safe lists give each kind of channel a name of its own, unlike the recall-safe lists,
// which share one. So there are five lists and five namespaces, each with the single number 0, and
// a name from one does not exist in another.
#define TOVRA_PARAMS_kSoloSafeInput(X) X(kSoloSafeInputIndex)
#define TOVRA_PARAMS_kSoloSafeBus(X) X(kSoloSafeBusIndex)
#define TOVRA_PARAMS_kSoloSafeAUX(X) X(kSoloSafeAUXIndex)
#define TOVRA_PARAMS_kSoloSafeMatrix(X) X(kSoloSafeMatrixIndex)
#define TOVRA_PARAMS_kSoloSafeStereo(X) X(kSoloSafeStereoIndex)
// Ten settings of the solo function as a whole. Whether a particular channel is soloed is not here
// but in kSetupSoloChOn and kSetupSoloMasterOn.
#define TOVRA_PARAMS_kSetupSolo(X) \
    X(kSoloSolo) X(kSoloSel) X(kSoloListen) X(kSoloDimmLevel) X(kSoloSoloLevel) X(kSoloStatus) X(kSoloInOut) \
    X(kSoloFollowPan) X(kSoloAUXLink) X(kSoloFaderRelease)
// On 0, safe 1 and total on 2. The group version, kSetupGroupSoloChOn, has only the first of them.
#define TOVRA_PARAMS_kSetupSoloChOn(X) X(kSoloChOn) X(kSoloChSafe) X(kSoloChTotalOn)
// Value 1 is kSoloMasterOnBK here, where kSetupSoloChOn has its safe flag; 0 and 2 are the on and
// total-on values in both. A number must not be carried over from one list to the other for value
// 1.
#define TOVRA_PARAMS_kSetupSoloMasterOn(X) X(kSoloMasterOn) X(kSoloMasterOnBK) X(kSoloMasterTotalOn)
// Groups are split between the front and the back of the list. Matrix 1 has ATT1-3 at 1-3 but ATT4
// at 30; matrices 2 to 4 are at 4-12 and matrices 5 to 8 at 31-45. The bass management values are
// 13-19, with HPF2, HPF3 and ATT2 at 46-48. Code that walks a group by number has to treat these
// jumps, and new values belong at the end if the existing numbers are to stay.
#define TOVRA_PARAMS_kSetupSurrMonitor(X) \
    X(kMonitorMatrix) X(kMonitorMatrix1ATT1) X(kMonitorMatrix1ATT2) X(kMonitorMatrix1ATT3) X(kMonitorMatrix2ATT1) \
    X(kMonitorMatrix2ATT2) X(kMonitorMatrix2ATT3) X(kMonitorMatrix2ATT4) X(kMonitorMatrix2ATT5) X(kMonitorMatrix3ATT1) \
    X(kMonitorMatrix3ATT2) X(kMonitorMatrix3ATT3) X(kMonitorMatrix4ATT1) X(kBassManagePattern) X(kBassManageOn) \
    X(kBassManageHPF) X(kBassManageLPF1) X(kBassManageLPF2) X(kBassManageATT) X(kBassManageAMP) \
    X(kSurrMonitorAttBusOn) X(kSurrMonitorDlyBusOn) X(kMonitorBusSolo) X(kMonitorSurrToCr) X(kSurrMonitorSPL85) \
    X(kMonitorSurrSPL85Level) X(kSpeakerOscOn) X(kSpeakerOscRotOn) X(kSpeakerOscLFEPhase) X(kSpeakerOscSel) \
    X(kMonitorMatrix1ATT4) X(kMonitorMatrix5ATT1) X(kMonitorMatrix5ATT2) X(kMonitorMatrix6ATT1) X(kMonitorMatrix6ATT2) \
    X(kMonitorMatrix7ATT1) X(kMonitorMatrix7ATT2) X(kMonitorMatrix7ATT3) X(kMonitorMatrix7ATT4) X(kMonitorMatrix7ATT5) \
    X(kMonitorMatrix8ATT1) X(kMonitorMatrix8ATT2) X(kMonitorMatrix8ATT3) X(kMonitorMatrix8ATT4) X(kMonitorMatrix8ATT5) \
    X(kMonitorMatrix8ATT6) X(kBassManageHPF2) X(kBassManageHPF3) X(kBassManageATT2) X(kSnapToSPL85)
#define TOVRA_PARAMS_kSetupSurrMoniAssign(X) X(kMonitorAssign1) X(kMonitorAssign2)
// Two of the values have a BK partner right after them: the bus switch at 2 with 3, and the
// oscillator bus at 4 with 5. Attenuation and delay, 0 and 1, have none.
#define TOVRA_PARAMS_kSetupSurrMoniBus(X) \
    X(kSurrMonitorAtt) X(kSurrMonitorDly) X(kMonitorBusOn) X(kMonitorBusOnBK) X(kSpeakerOscBus) X(kSpeakerOscBusBK)
// Four sets of eight patch channels, with the attenuator input at 8 between the first and the
// second. The first set is 0-7, the kSurrSt set 9-16, the kSurr31 set 17-24 and the kSurr61 set
// 25-32. The step from the first set to the second is 9 and then 8 each time: channel 4 is 3, 12,
// 20 and 28.
#define TOVRA_PARAMS_kSetupSurrMonitorPatch(X) \
    X(kSurrMonitorPatchCh1) X(kSurrMonitorPatchCh2) X(kSurrMonitorPatchCh3) X(kSurrMonitorPatchCh4) \
    X(kSurrMonitorPatchCh5) X(kSurrMonitorPatchCh6) X(kSurrMonitorPatchCh7) X(kSurrMonitorPatchCh8) \
    X(kSurrMonitorAttInput) X(kSurrStMonitorPatchCh1) X(kSurrStMonitorPatchCh2) X(kSurrStMonitorPatchCh3) \
    X(kSurrStMonitorPatchCh4) X(kSurrStMonitorPatchCh5) X(kSurrStMonitorPatchCh6) X(kSurrStMonitorPatchCh7) \
    X(kSurrStMonitorPatchCh8) X(kSurr31MonitorPatchCh1) X(kSurr31MonitorPatchCh2) X(kSurr31MonitorPatchCh3) \
    X(kSurr31MonitorPatchCh4) X(kSurr31MonitorPatchCh5) X(kSurr31MonitorPatchCh6) X(kSurr31MonitorPatchCh7) \
    X(kSurr31MonitorPatchCh8) X(kSurr61MonitorPatchCh1) X(kSurr61MonitorPatchCh2) X(kSurr61MonitorPatchCh3) \
    X(kSurr61MonitorPatchCh4) X(kSurr61MonitorPatchCh5) X(kSurr61MonitorPatchCh6) X(kSurr61MonitorPatchCh7) \
    X(kSurr61MonitorPatchCh8)
// The mute-safe lists are built like the solo-safe ones, one name for each kind of channel and the
// number 0 in all of them.
#define TOVRA_PARAMS_kMuteSafeInput(X) X(kMuteSafeInputIndex)
#define TOVRA_PARAMS_kMuteSafeBus(X) X(kMuteSafeBusIndex)
#define TOVRA_PARAMS_kMuteSafeAUX(X) X(kMuteSafeAUXIndex)
#define TOVRA_PARAMS_kMuteSafeMatrix(X) X(kMuteSafeMatrixIndex)
#define TOVRA_PARAMS_kMuteSafeStereo(X) X(kMuteSafeStereoIndex)
// General settings come first (0-10), then the switches for the kinds of data, fader 11 to
// surround 18, and the accuracy at 19. The sync values 20-25 are drop, lock and jump, each first
// for SMPTE and then for MTC, so the MTC value is always the SMPTE value plus 1. The time link at
// 26 ends the list.
#define TOVRA_PARAMS_kSetupAutomixSetup(X) \
    X(kAutomixTimRef) X(kAutomixMotorOff) X(kAutomixTimReturn) X(kAutomixGen) X(kAutomixOffset) X(kAutomixAmixEnable) \
    X(kAutomixWriteToEnd) X(kAutomixFdReturn) X(kAutomixRelative) X(kAutomixTouchOut) X(kAutomixTouchIn) \
    X(kAutomixFader) X(kAutomixChOn) X(kAutomixPan) X(kAutomixEQ) X(kAutomixAUX) X(kAutomixAUXOn) X(kAutomixEffect) \
    X(kAutomixSurr) X(kAutomixAccuracy) X(kAutomixSyncDropSMPTE) X(kAutomixSyncDropMTC) X(kAutomixSyncLockSMPTE) \
    X(kAutomixSyncLockMTC) X(kAutomixSyncJumpSMPTE) X(kAutomixSyncJumpMTC) X(kAutomixInsertTimeLink)
// The edit elements for channels, effects, plug-ins and remotes hold one value each, named
// differently in every list; the parameters chosen for editing are in kAutomixEditParameter
// instead.
#define TOVRA_PARAMS_kAutomixEditInput(X) X(kEditInput)
#define TOVRA_PARAMS_kAutomixEditBus(X) X(kEditBus)
#define TOVRA_PARAMS_kAutomixEditAUX(X) X(kEditAUX)
#define TOVRA_PARAMS_kAutomixEditMatrix(X) X(kEditMatrix)
#define TOVRA_PARAMS_kAutomixEditStereo(X) X(kEditStereo)
#define TOVRA_PARAMS_kAutomixEditEffect(X) X(kEditEff)
#define TOVRA_PARAMS_kAutomixEditPlugIn(X) X(kEditPlug)
#define TOVRA_PARAMS_kAutomixEditRemote(X) X(kEditRemo)
// The AUX levels are 7-18 and their switches 19-30, 12 further on; the matrix levels are 31-34 and
// their switches 35-38, 4 further on. AUX 5 is thus 11 and its switch 23, matrix 2 is 32 and its
// switch 36. The library values start at 42. kEditEffLib at 45 is apart from the numbered
// kEditEffLib1 to kEditEffLib8 at 48-55, which end the list.
#define TOVRA_PARAMS_kAutomixEditParameter(X) \
    X(kEditFader) X(kEditChOn) X(kEditPan) X(kEditSurr) X(kEditEQ) X(kEditEffect) X(kEditPlugIn) X(kEditAUX1) \
    X(kEditAUX2) X(kEditAUX3) X(kEditAUX4) X(kEditAUX5) X(kEditAUX6) X(kEditAUX7) X(kEditAUX8) X(kEditAUX9) \
    X(kEditAUX10) X(kEditAUX11) X(kEditAUX12) X(kEditAUX1On) X(kEditAUX2On) X(kEditAUX3On) X(kEditAUX4On) \
    X(kEditAUX5On) X(kEditAUX6On) X(kEditAUX7On) X(kEditAUX8On) X(kEditAUX9On) X(kEditAUX10On) X(kEditAUX11On) \
    X(kEditAUX12On) X(kEditMtrx1) X(kEditMtrx2) X(kEditMtrx3) X(kEditMtrx4) X(kEditMtrx1On) X(kEditMtrx2On) \
    X(kEditMtrx3On) X(kEditMtrx4On) X(kEditRemote) X(kEditScene) X(kEditPatch) X(kEditEQLib) X(kEditGateLib) \
    X(kEditCompLib) X(kEditEffLib) X(kEditGEQLib) X(kEditChLib) X(kEditEffLib1) X(kEditEffLib2) X(kEditEffLib3) \
    X(kEditEffLib4) X(kEditEffLib5) X(kEditEffLib6) X(kEditEffLib7) X(kEditEffLib8)
// The three trim values stand together at 2-4, after the in and out times at 0 and 1. The two copy
// targets are 8 for the time and 9 for the channel, and the three kinds of event, surround and EQ
// close the list at 11-13.
#define TOVRA_PARAMS_kAutomixEdit(X) \
    X(kEditInTime) X(kEditOutTime) X(kEditTrim) X(kEditTrimIn) X(kEditTrimOut) X(kEditMemNo) X(kEditType) \
    X(kEditStatus) X(kEditCpToTime) X(kEditCpToCh) X(kEditSelectedCh) X(kEditEventType) X(kEditSurrType) \
    X(kEditEQType)
// One value for each kind of channel or unit, again with a separate name in every list. The two
// group elements further down share kSafeGroup, so they are the exception in this family.
#define TOVRA_PARAMS_kAutomixSafeInput(X) X(kSafeInput)
#define TOVRA_PARAMS_kAutomixSafeBus(X) X(kSafeBus)
#define TOVRA_PARAMS_kAutomixSafeAUX(X) X(kSafeAUX)
#define TOVRA_PARAMS_kAutomixSafeMatrix(X) X(kSafeMatrix)
#define TOVRA_PARAMS_kAutomixSafeStereo(X) X(kSafeStereo)
#define TOVRA_PARAMS_kAutomixSafeEffect(X) X(kSafeEffect)
#define TOVRA_PARAMS_kAutomixSafePlugIn(X) X(kSafePlugIn)
#define TOVRA_PARAMS_kAutomixSafeRemote(X) X(kSafeRemote)
// Two pairs, each with input before output: the kName values are 0 and 1, the kChName values 2 and
// 3.
#define TOVRA_PARAMS_kSetupNameAutoCopy(X) \
    X(kNameInputAutoCopy) X(kNameOutputAutoCopy) X(kChNameInputAutoCopy) X(kChNameOutputAutoCopy)
#define TOVRA_PARAMS_kSetupToHostSerial(X) X(kToHostSerial)
// The terminal is 0, the port number 1 and the MIDI channel 2. kSetupMIDITx has the same three
// positions with names of its own, so receive and transmit match by number.
#define TOVRA_PARAMS_kSetupMIDIRx(X) X(kMIDIRxTerminal) X(kMIDIRxPortNum) X(kMIDIRxMidiCh)
#define TOVRA_PARAMS_kSetupMIDITx(X) X(kMIDITxTerminal) X(kMIDITxPortNum) X(kMIDITxMidiCh)
// A thru port has no channel, so this list stops after the terminal 0 and the port number 1.
// kSetupProToolsPort has the same two positions.
#define TOVRA_PARAMS_kSetupMIDIThruPort(X) X(kMIDIThruTerminal) X(kMIDIThruPortNum)
#define TOVRA_PARAMS_kSetupProToolsPort(X) X(kMIDIProToolsTerminal) X(kMIDIProToolsPortNum)
// Terminal and port number are 0 and 1 as in the other port lists. Value 2 is an ID here, where
// kSetupMIDIRx and kSetupMIDITx have the MIDI channel.
#define TOVRA_PARAMS_kSetupHalveroPort(X) X(kMIDIHalveroTerminal) X(kMIDIHalveroPortNum) X(kMIDIHalveroID)
// The three port numbers, USB 1, serial 2 and slot 3, are separate values, so setting one leaves
// the others as they were. The reference itself is 0 and the frames 4.
#define TOVRA_PARAMS_kSetupTimeReference(X) \
    X(kTimeReference) X(kTimeRefUSBPortNum) X(kTimeRefSerialPortNum) X(kTimeRefSlotPortNum) X(kTimeRefFrames)
#define TOVRA_PARAMS_kSetupTimeSignature(X) X(kTimeSignatureBar) X(kTimeSignatureTime)
// The six message kinds are numbered 0-5 in the same order as in the receive, omni and echo lists
// below. Transmit alone has a seventh value, kTxBulkInterval at 6, which is not a switch for a
// message kind, so a loop over the kinds must end before it.
#define TOVRA_PARAMS_kSetupMIDITxEnable(X) \
    X(kTxEnablePgmChange) X(kTxEnableCtlChange) X(kTxEnablePrmChange) X(kTxEnableBulk) X(kTxEnableMTC) \
    X(kTxEnableOthers) X(kTxBulkInterval)
// Same order as the transmit list without the bulk interval: program change 0, control change 1,
// parameter change 2, bulk 3, MTC 4 and others 5. A message kind therefore has the same number in
// all four enable elements.
#define TOVRA_PARAMS_kSetupMIDIRxEnable(X) \
    X(kRxEnablePgmChange) X(kRxEnableCtlChange) X(kRxEnablePrmChange) X(kRxEnableBulk) X(kRxEnableMTC) \
    X(kRxEnableOthers)
#define TOVRA_PARAMS_kSetupMIDIOmniEnable(X) \
    X(kOmniEnablePgmChange) X(kOmniEnableCtlChange) X(kOmniEnablePrmChange) X(kOmniEnableBulk) X(kOmniEnableMTC) \
    X(kOmniEnableOthers)
#define TOVRA_PARAMS_kSetupMIDIEchoEnable(X) \
    X(kEchoEnablePgmChange) X(kEchoEnableCtlChange) X(kEchoEnablePrmChange) X(kEchoEnableBulk) X(kEchoEnableMTC) \
    X(kEchoEnableOthers)
#define TOVRA_PARAMS_kSetupMIDIControl(X) X(kMIDIControlMode)
#define TOVRA_PARAMS_kSetupPGMChangeTable(X) X(kPGMChangeTable)
// Sixteen rows, 0 to F, of three columns make 48 values. The digit before the underscore is the
// row in hexadecimal and the one after it the column from 1, so the number is 3 * row + column -
// 1: kCntrlChangeTableA_2 is 3 * 10 + 1 = 31, and kCntrlChangeTableF_3 is 47.
#define TOVRA_PARAMS_kSetupCntrlChangeTable(X) \
    X(kCntrlChangeTable0_1) X(kCntrlChangeTable0_2) X(kCntrlChangeTable0_3) X(kCntrlChangeTable1_1) \
    X(kCntrlChangeTable1_2) X(kCntrlChangeTable1_3) X(kCntrlChangeTable2_1) X(kCntrlChangeTable2_2) \
    X(kCntrlChangeTable2_3) X(kCntrlChangeTable3_1) X(kCntrlChangeTable3_2) X(kCntrlChangeTable3_3) \
    X(kCntrlChangeTable4_1) X(kCntrlChangeTable4_2) X(kCntrlChangeTable4_3) X(kCntrlChangeTable5_1) \
    X(kCntrlChangeTable5_2) X(kCntrlChangeTable5_3) X(kCntrlChangeTable6_1) X(kCntrlChangeTable6_2) \
    X(kCntrlChangeTable6_3) X(kCntrlChangeTable7_1) X(kCntrlChangeTable7_2) X(kCntrlChangeTable7_3) \
    X(kCntrlChangeTable8_1) X(kCntrlChangeTable8_2) X(kCntrlChangeTable8_3) X(kCntrlChangeTable9_1) \
    X(kCntrlChangeTable9_2) X(kCntrlChangeTable9_3) X(kCntrlChangeTableA_1) X(kCntrlChangeTableA_2) \
    X(kCntrlChangeTableA_3) X(kCntrlChangeTableB_1) X(kCntrlChangeTableB_2) X(kCntrlChangeTableB_3) \
    X(kCntrlChangeTableC_1) X(kCntrlChangeTableC_2) X(kCntrlChangeTableC_3) X(kCntrlChangeTableD_1) \
    X(kCntrlChangeTableD_2) X(kCntrlChangeTableD_3) X(kCntrlChangeTableE_1) X(kCntrlChangeTableE_2) \
    X(kCntrlChangeTableE_3) X(kCntrlChangeTableF_1) X(kCntrlChangeTableF_2) X(kCntrlChangeTableF_3)
// The three assignments are numbered 0, 1 and 2 in the order of their names; the digits in the
// names are not indexes.
#define TOVRA_PARAMS_kSetupSurrBusAssign(X) X(kSurr31BusAssign) X(kSurr51BusAssign) X(kSurr61BusAssign)
#define TOVRA_PARAMS_kSetupGPIInFunc(X) TOVRA_PARAMS_kSetupGPIFunc(X)
#define TOVRA_PARAMS_kSetupMIDISetup(X) X(kFaderResolution)
// Assigned channels 1 to 24 are numbers 0 to 23. Which bank is selected is kept elsewhere, in
// kSetupUserAssignLayer.
#define TOVRA_PARAMS_kUserAssignableLayer(X) \
    X(kAssignedChannel1) X(kAssignedChannel2) X(kAssignedChannel3) X(kAssignedChannel4) X(kAssignedChannel5) \
    X(kAssignedChannel6) X(kAssignedChannel7) X(kAssignedChannel8) X(kAssignedChannel9) X(kAssignedChannel10) \
    X(kAssignedChannel11) X(kAssignedChannel12) X(kAssignedChannel13) X(kAssignedChannel14) X(kAssignedChannel15) \
    X(kAssignedChannel16) X(kAssignedChannel17) X(kAssignedChannel18) X(kAssignedChannel19) X(kAssignedChannel20) \
    X(kAssignedChannel21) X(kAssignedChannel22) X(kAssignedChannel23) X(kAssignedChannel24)
#define TOVRA_PARAMS_kSetupUserAssignLayer(X) X(kSetupUserAssignBank)
#define TOVRA_PARAMS_kSetupMIDICasLink(X) X(kMIDICasLinkTerminal) X(kMIDICasLinkPort)
#define TOVRA_PARAMS_kSetupSurrLRtoSTOut(X) X(kSurrLRtoST)
// The output port's trim level, kOutPortTrimLevel, takes this list, so both elements name their
// value kOutPortLevel and differ only by element.
#define TOVRA_PARAMS_kOutPortAttLevel(X) X(kOutPortLevel)
#define TOVRA_PARAMS_kGlobalRecallSafeIn(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeBus(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeAUX(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeMatrix(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeStereo(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeEffect(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeGEQ(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeEnable(X) TOVRA_PARAMS_kSceneRecallSafeEnable(X)
// Fade times of buses, AUX, matrix, stereo and the two kinds of group share this one name. These
// are elements of their own and not the kFadeTime value that stands beside the fader in
// kInputFader.
#define TOVRA_PARAMS_kGlobalInputFadeTime(X) X(kFadeTimeIndex)
#define TOVRA_PARAMS_kGlobalBusFadeTime(X) TOVRA_PARAMS_kGlobalInputFadeTime(X)
#define TOVRA_PARAMS_kGlobalAUXFadeTime(X) TOVRA_PARAMS_kGlobalInputFadeTime(X)
#define TOVRA_PARAMS_kGlobalMatrixFadeTime(X) TOVRA_PARAMS_kGlobalInputFadeTime(X)
#define TOVRA_PARAMS_kGlobalStereoFadeTime(X) TOVRA_PARAMS_kGlobalInputFadeTime(X)
#define TOVRA_PARAMS_kGlobalInGroupFadeTime(X) TOVRA_PARAMS_kGlobalInputFadeTime(X)
#define TOVRA_PARAMS_kGlobalOutGroupFadeTime(X) TOVRA_PARAMS_kGlobalInputFadeTime(X)
// Input and output groups share kEditGroup, so it is the element that says which of the two is
// meant.
#define TOVRA_PARAMS_kAutomixEditInputGroup(X) X(kEditGroup)
#define TOVRA_PARAMS_kAutomixEditOutputGroup(X) TOVRA_PARAMS_kAutomixEditInputGroup(X)
#define TOVRA_PARAMS_kAutomixSafeInputGroup(X) X(kSafeGroup)
#define TOVRA_PARAMS_kAutomixSafeOutputGroup(X) TOVRA_PARAMS_kAutomixSafeInputGroup(X)
// Group solo has only the on value. It is the first value of kSetupSoloChOn as well, number 0
// under the same name, but the safe and total-on values do not exist for groups.
#define TOVRA_PARAMS_kSetupGroupSoloChOn(X) X(kSoloChOn)
// The first two values of kSetupSoloMasterOn with the same names and numbers. It is a separate
// list since an alias would also offer kSoloMasterTotalOn and report a kCount of 3 instead of 2.
#define TOVRA_PARAMS_kSetupGroupSoloMasterOn(X) X(kSoloMasterOn) X(kSoloMasterOnBK)
#define TOVRA_PARAMS_kGlobalRecallSafeRemote(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafePlugIn(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeMirt816(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeInMasterFader(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeInMasterMute(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeOutMasterFader(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kGlobalRecallSafeOutMasterMute(X) TOVRA_PARAMS_kSceneRecallSafeIn(X)
#define TOVRA_PARAMS_kSetupCheckSum(X) X(kSetupCheckSumIndex)
// The current number is 0, the last number and its page 1 and 2, then redraw 3, tab 4 and page
// flag 5. The pages, cursor positions and history are elements of their own below.
#define TOVRA_PARAMS_kBackupLCD(X) X(kLCDNo) X(kLCDLastNo) X(kLCDLastPage) X(kLCDRedraw) X(kLCDTab) X(kLCDPageFlag)
#define TOVRA_PARAMS_kBackupLCDPage(X) X(kLCDPage)
#define TOVRA_PARAMS_kBackupLCDCursorPos(X) X(kLCDCp)
#define TOVRA_PARAMS_kBackupGEQCursorPos(X) X(kCursorPosGEQ)
#define TOVRA_PARAMS_kBackupEffectCursorPos(X) X(kCursorPosEffect)
#define TOVRA_PARAMS_kBackupPluginCursorPos(X) X(kCursorPosPlugin)
// A history entry is a number at 0 and a page at 1.
#define TOVRA_PARAMS_kBackupLCDHistory(X) X(kLCDCHistoryNo) X(kLCDCHistoryPage)
#define TOVRA_PARAMS_kBackupSurrLCDPage(X) X(kSurrLCDPage)
// Mixed selections with some runs that can be indexed: the four frequency values 15-18, the
// remotes 25-28, the matrices 29-32 and the stereo inputs 38-41. kKeySelectSelStIn at 37 is a
// value of its own just before kKeySelectSelStIn1, so stereo input n, from 1, is 37 + n.
#define TOVRA_PARAMS_kBackupKeySelect(X) \
    X(kKeySelectEncMode) X(kKeySelectFaderMode) X(kKeySelectAUX) X(kKeySelectMtrx) X(kKeySelectEff) \
    X(kKeySelectEffUnit) X(kKeySelectGEQUnit) X(kKeySelectPlgInUnit) X(kKeySelectGrab) X(kKeySelectPanLink) \
    X(kKeySelectEffLink) X(kKeySelectPanLR) X(kKeySelectDynBank) X(kKeySelectAUXBank) X(kKeySelectFbMix) \
    X(kKeySelectFqLow) X(kKeySelectFqLoM) X(kKeySelectFqHiM) X(kKeySelectFqHigh) X(kKeySelectForward) \
    X(kKeySelectBack) X(kKeySelectScrub) X(kKeySelectShuttle) X(kKeySelectLayer) X(kKeySelectSelCh) \
    X(kKeySelectSelRmt1) X(kKeySelectSelRmt2) X(kKeySelectSelRmt3) X(kKeySelectSelRmt4) X(kKeySelectSelMtrx1) \
    X(kKeySelectSelMtrx2) X(kKeySelectSelMtrx3) X(kKeySelectSelMtrx4) X(kKeySelectSelStereo) X(kKeySelectGrabFlag) \
    X(kKeySelectGrabSize) X(kKeySelectSelKeyFunc) X(kKeySelectSelStIn) X(kKeySelectSelStIn1) X(kKeySelectSelStIn2) \
    X(kKeySelectSelStIn3) X(kKeySelectSelStIn4) X(kKeySelectGEQFader) X(kKeySelectGrpFader)
// Eleven memory lists, from the scene down to the monitor library, have the same six positions:
// now 0, last 1, edit flag 2, undo status 3, undo kind 4 and undo number 5. Code can serve all of
// them with one set of numbers and a different element, as long as the order stays the same in
// every list.
#define TOVRA_PARAMS_kBackupMemoryScene(X) \
    X(kMemSceneNow) X(kMemSceneLast) X(kMemSceneEditFlag) X(kMemSceneUndoStatus) X(kMemSceneUndoKind) \
    X(kMemSceneUndoNum)
#define TOVRA_PARAMS_kBackupMemoryInPatch(X) \
    X(kMemInPatchNow) X(kMemInPatchLast) X(kMemInPatchEditFlag) X(kMemInPatchUndoStatus) X(kMemInPatchUndoKind) \
    X(kMemInPatchUndoNum)
#define TOVRA_PARAMS_kBackupMemoryOutPatch(X) \
    X(kMemOutPatchNow) X(kMemOutPatchLast) X(kMemOutPatchEditFlag) X(kMemOutPatchUndoStatus) X(kMemOutPatchUndoKind) \
    X(kMemOutPatchUndoNum)
#define TOVRA_PARAMS_kBackupMemoryChLibrary(X) \
    X(kMemChLibNow) X(kMemChLibLast) X(kMemChLibEditFlag) X(kMemChLibUndoStatus) X(kMemChLibUndoKind) \
    X(kMemChLibUndoNum)
#define TOVRA_PARAMS_kBackupMemoryEQLibrary(X) \
    X(kMemEQLibNow) X(kMemEQLibLast) X(kMemEQLibEditFlag) X(kMemEQLibUndoStatus) X(kMemEQLibUndoKind) \
    X(kMemEQLibUndoNum)
#define TOVRA_PARAMS_kBackupMemoryGtLibrary(X) \
    X(kMemGtLibNow) X(kMemGtLibLast) X(kMemGtLibEditFlag) X(kMemGtLibUndoStatus) X(kMemGtLibUndoKind) \
    X(kMemGtLibUndoNum)
#define TOVRA_PARAMS_kBackupMemoryCoLibrary(X) \
    X(kMemCoLibNow) X(kMemCoLibLast) X(kMemCoLibEditFlag) X(kMemCoLibUndoStatus) X(kMemCoLibUndoKind) \
    X(kMemCoLibUndoNum)
// The now and last numbers of the effect library are here at 0 and 1. The further bookkeeping of
// that library is kept in values of kOperationLock and kBackupLCDGeneral, which have names for
// this use at the end of the header.
#define TOVRA_PARAMS_kBackupMemoryEfLibrary(X) \
    X(kMemEfLibNow) X(kMemEfLibLast) X(kMemEfLibEditFlag) X(kMemEfLibUndoStatus) X(kMemEfLibUndoKind) \
    X(kMemEfLibUndoNum)
#define TOVRA_PARAMS_kBackupMemoryGEQLibrary(X) \
    X(kMemGEQLibNow) X(kMemGEQLibLast) X(kMemGEQLibEditFlag) X(kMemGEQLibUndoStatus) X(kMemGEQLibUndoKind) \
    X(kMemGEQLibUndoNum)
#define TOVRA_PARAMS_kBackupMemoryB2SLibrary(X) \
    X(kMemB2SLibNow) X(kMemB2SLibLast) X(kMemB2SLibEditFlag) X(kMemB2SLibUndoStatus) X(kMemB2SLibUndoKind) \
    X(kMemB2SLibUndoNum)
#define TOVRA_PARAMS_kBackupMemoryMonLibrary(X) \
    X(kMemMonLibNow) X(kMemMonLibLast) X(kMemMonLibEditFlag) X(kMemMonLibUndoStatus) X(kMemMonLibUndoKind) \
    X(kMemMonLibUndoNum)
// Three of the four standard selections have a Bak partner at the end: kMonitorStdStOut 0 with 24,
// kMonitorStdAUX11 2 with 25 and kMonitorStdAUX12 3 with 26. kMonitorStdCr at 1 has none, so the
// distance is 24 for the first and 23 for the other two, and the partner has to be picked by name.
#define TOVRA_PARAMS_kBackupMonitor(X) \
    X(kMonitorStdStOut) X(kMonitorStdCr) X(kMonitorStdAUX11) X(kMonitorStdAUX12) X(kMonitorAssign1L) \
    X(kMonitorAssign1R) X(kMonitorAssign2L) X(kMonitorAssign2R) X(kMonitorCrMoni) X(kMonitorCrStereo) \
    X(kMonitorCrAssign1) X(kMonitorCrAssign2) X(kMonitorCrMono) X(kMonitorCrDim) X(kMonitorCrDimLevel) \
    X(kMonitorCrSmall) X(kMonitorSelSurr) X(kMonitorTalkBack) X(kMonitorSlate) X(kMonitorSurrLevel) \
    X(kMonitorSoloInterrupt) X(kMonitorTrimLevel) X(kMonitor2TrFlip1) X(kMonitor2TrFlip2) X(kMonitorStdStOutBak) \
    X(kMonitorStdAUX11Bak) X(kMonitorStdAUX12Bak)
// The oscillator's assignments are four one-value elements, one for each kind of output, and its
// own settings (on, form and level, 0 to 2) are in kBackupOscSetting.
#define TOVRA_PARAMS_kBackupOscAsignAUX(X) X(kOscAsignAUX)
#define TOVRA_PARAMS_kBackupOscAsignMatrix(X) X(kOscAsignMatrix)
#define TOVRA_PARAMS_kBackupOscAsignBus(X) X(kOscAsignBus)
#define TOVRA_PARAMS_kBackupOscAsignStereo(X) X(kOscAsignStereo)
#define TOVRA_PARAMS_kBackupOscSetting(X) X(kOscSettingOn) X(kOscSettingForm) X(kOscSettingLevel)
#define TOVRA_PARAMS_kBackupAutomix(X) X(kAutomixMem) X(kAutomixChr)
// The ID is 0, the delay 1 and the output delay 2.
#define TOVRA_PARAMS_kBackupCascade(X) X(kCascadeID) X(kCascadeDelay) X(kCascadeOutDelay)
#define TOVRA_PARAMS_kBackupFadCalibFlag(X) X(kFadCalibFlag)
#define TOVRA_PARAMS_kBackupFadCalibFdRank(X) X(kFadCalibFdRank)
// Three values about the card come first, then eight blocks of eight channel pairs: status at 3,
// Fs 11, emphasis 19, category 27, copy 35 and the flags of the last three at 43, 51 and 59. Pair
// p, from 0, is added to the start of its block. A flag is always 24 after its value: channels 5
// and 6 are pair 2, with emphasis 21 and its flag 45. Status and Fs have no flag, and
// kSlotChChoiceSw ends the list at 67.
#define TOVRA_PARAMS_kBackupDIOSlot(X) \
    X(kSlotCardID) X(kSlotNumInput) X(kSlotNumOutput) X(kSlotStatus0102) X(kSlotStatus0304) X(kSlotStatus0506) \
    X(kSlotStatus0708) X(kSlotStatus0910) X(kSlotStatus1112) X(kSlotStatus1314) X(kSlotStatus1516) X(kSlotFs0102) \
    X(kSlotFs0304) X(kSlotFs0506) X(kSlotFs0708) X(kSlotFs0910) X(kSlotFs1112) X(kSlotFs1314) X(kSlotFs1516) \
    X(kSlotEmphasis0102) X(kSlotEmphasis0304) X(kSlotEmphasis0506) X(kSlotEmphasis0708) X(kSlotEmphasis0910) \
    X(kSlotEmphasis1112) X(kSlotEmphasis1314) X(kSlotEmphasis1516) X(kSlotCategory0102) X(kSlotCategory0304) \
    X(kSlotCategory0506) X(kSlotCategory0708) X(kSlotCategory0910) X(kSlotCategory1112) X(kSlotCategory1314) \
    X(kSlotCategory1516) X(kSlotCopy0102) X(kSlotCopy0304) X(kSlotCopy0506) X(kSlotCopy0708) X(kSlotCopy0910) \
    X(kSlotCopy1112) X(kSlotCopy1314) X(kSlotCopy1516) X(kSlotEmphasis0102Flg) X(kSlotEmphasis0304Flg) \
    X(kSlotEmphasis0506Flg) X(kSlotEmphasis0708Flg) X(kSlotEmphasis0910Flg) X(kSlotEmphasis1112Flg) \
    X(kSlotEmphasis1314Flg) X(kSlotEmphasis1516Flg) X(kSlotCategory0102Flg) X(kSlotCategory0304Flg) \
    X(kSlotCategory0506Flg) X(kSlotCategory0708Flg) X(kSlotCategory0910Flg) X(kSlotCategory1112Flg) \
    X(kSlotCategory1314Flg) X(kSlotCategory1516Flg) X(kSlotCopy0102Flg) X(kSlotCopy0304Flg) X(kSlotCopy0506Flg) \
    X(kSlotCopy0708Flg) X(kSlotCopy0910Flg) X(kSlotCopy1112Flg) X(kSlotCopy1314Flg) X(kSlotCopy1516Flg) \
    X(kSlotChChoiceSw)
#define TOVRA_PARAMS_kBackupIntClock(X) X(kInternalStatus)
#define TOVRA_PARAMS_kBackupWCIn(X) X(kWCInStatus)
#define TOVRA_PARAMS_kBackupCascadeIn(X) X(kCascadeInStatus)
// Emphasis, category and copy are 2-4 and their flags 6-8, a distance of 4. The measured Fs at 5
// stands between the two groups, and is a different value from kD2TrInFs at 1.
#define TOVRA_PARAMS_kBackupD2TrIn(X) \
    X(kD2TrInStatus) X(kD2TrInFs) X(kD2TrInEmphasis) X(kD2TrInCategory) X(kD2TrInCopy) X(kD2TrInMeasuredFs) \
    X(kD2TrInEmphasisFlg) X(kD2TrInCategoryFlg) X(kD2TrInCopyFlg)
// The sampling rate value is 0 and the lock status 1.
#define TOVRA_PARAMS_kBackupCurrentFs(X) X(kCurrentFs) X(kLockStatus)
// The selections follow the three values that say what kind is meant: the category at 0, the
// library type at 3 and the bank type at 14. Library selections are 4-13, and bank selections
// begin at 15. kPluginSelection at 18 lies between the bank selections, so that last group is not
// a plain run of banks.
#define TOVRA_PARAMS_kBackupBLUKCategory(X) \
    X(kBLUKCategory) X(kSceneSelection) X(kAutomixSelection) X(kBULKLibraryType) X(kEQLibSelection) \
    X(kGateLibSelection) X(kCompLibSelection) X(kChLibSelection) X(kEffectLibSelection) X(kBus2StLibSelection) \
    X(kGEQLibSelection) X(kInPatchLibSelection) X(kOutPatchLibSelection) X(kSurrMonLibSelection) X(kBULKBankType) \
    X(kLayerBankSelection) X(kPluginBankSelection) X(kKeyBankSelection) X(kPluginSelection) X(kUAssLayerBankSelection)
// Tracks 1 to 32 are numbers 0 to 31, eight more than kSetupArmingGroup has.
#define TOVRA_PARAMS_kBackupTrackArm(X) \
    X(kTrackArmTr1) X(kTrackArmTr2) X(kTrackArmTr3) X(kTrackArmTr4) X(kTrackArmTr5) X(kTrackArmTr6) X(kTrackArmTr7) \
    X(kTrackArmTr8) X(kTrackArmTr9) X(kTrackArmTr10) X(kTrackArmTr11) X(kTrackArmTr12) X(kTrackArmTr13) \
    X(kTrackArmTr14) X(kTrackArmTr15) X(kTrackArmTr16) X(kTrackArmTr17) X(kTrackArmTr18) X(kTrackArmTr19) \
    X(kTrackArmTr20) X(kTrackArmTr21) X(kTrackArmTr22) X(kTrackArmTr23) X(kTrackArmTr24) X(kTrackArmTr25) \
    X(kTrackArmTr26) X(kTrackArmTr27) X(kTrackArmTr28) X(kTrackArmTr29) X(kTrackArmTr30) X(kTrackArmTr31) \
    X(kTrackArmTr32)
// Ten locate switches come first, at 0-9, although kSetupMachineControl has only eight locate
// times. The pre, post, in and out switches are 11-14, after RTZ at 10. The transport keys follow
// from rollback at 15 to scrub at 28.
#define TOVRA_PARAMS_kBackupMachine(X) \
    X(kMachineLocSwitch1) X(kMachineLocSwitch2) X(kMachineLocSwitch3) X(kMachineLocSwitch4) X(kMachineLocSwitch5) \
    X(kMachineLocSwitch6) X(kMachineLocSwitch7) X(kMachineLocSwitch8) X(kMachineLocSwitch9) X(kMachineLocSwitch10) \
    X(kMachineRTZ) X(kMachineLocSwitchPre) X(kMachineLocSwitchPost) X(kMachineLocSwitchIn) X(kMachineLocSwitchOut) \
    X(kMachineRollback) X(kMachineREW) X(kMachineFF) X(kMachineStop) X(kMachinePlay) X(kMachineRec) \
    X(kMachineAudition) X(kMachineQuickPunch) X(kMachineLoop) X(kMachineOnline) X(kMachineRehearsal) X(kMachineSet) \
    X(kMachineShuttle) X(kMachineScrub)
#define TOVRA_PARAMS_kBackupTrackMaster(X) X(kTrackMaster)
#define TOVRA_PARAMS_kBackupLocateMaster(X) X(kLocateMaster)
// The four name positions are 9-12, between the fader at 8 and kHuiChannelVPod at 13. The meters
// are 14 and 15, and five kSarvonChIndicator values at 16-20 end the list.
#define TOVRA_PARAMS_kHuiChannel(X) \
    X(kHuiChannelTouch) X(kHuiChannelSelect) X(kHuiChannelMute) X(kHuiChannelSolo) X(kHuiChannelAuto) \
    X(kHuiChannelVSel) X(kHuiChannelInsert) X(kHuiChannelRecRdy) X(kHuiChannelFader) X(kHuiChannelName1) \
    X(kHuiChannelName2) X(kHuiChannelName3) X(kHuiChannelName4) X(kHuiChannelVPod) X(kHuiChannelMeterL) \
    X(kHuiChannelMeterR) X(kSarvonChIndicator1) X(kSarvonChIndicator2) X(kSarvonChIndicator3) X(kSarvonChIndicator4) \
    X(kSarvonChIndicator5)
// The numeric keys are not in counting order: 0 is 56, 1 is 57, 4 is 58, 2 is 59, 5 is 60, 3 is 62
// and 6 is 63, with the dot at 61. A digit cannot be found by adding it to kHuiNumerics0. Plain
// runs are the sends A to E at 21-25, F1 to kHuiF8Esc at 102-109 and the DSP selects at 112-115.
// From 120 on the names begin with kSarvon, and kCount is 140.
#define TOVRA_PARAMS_kHuiPanel(X) \
    X(kHuiCtrlClutch) X(kHuiShiftAdd) X(kHuiEditMode) X(kHuiUndo) X(kHuiAltFine) X(kHuiOptionAll) X(kHuiEditTool) \
    X(kHuiSave) X(kHuiMix) X(kHuiEdit) X(kHuiTransport) X(kHuiMemLoc) X(kHuiStatus) X(kHuiAlt) X(kHuiChannelDec) \
    X(kHuiChannelInc) X(kHuiBankDec) X(kHuiBankInc) X(kHuiVPodOutput) X(kHuiVPodInput) X(kHuiVPodPan) X(kHuiVPodSendA) \
    X(kHuiVPodSendB) X(kHuiVPodSendC) X(kHuiVPodSendD) X(kHuiVPodSendE) X(kHuiSelectAssign) X(kHuiDefault) \
    X(kHuiSuspendAll) X(kHuiShift) X(kHuiVSelSendMute) X(kHuiInsertBypassAll) X(kHuiRecRdyAll) X(kHuiCursorDown) \
    X(kHuiCursorLeft) X(kHuiCursorMode) X(kHuiCursorRight) X(kHuiCursorUp) X(kHuiScrub) X(kHuiShuttle) X(kHuiTalkback) \
    X(kHuiRewind) X(kHuiFastFWD) X(kHuiStop) X(kHuiPlay) X(kHuiRecord) X(kHuiRTZ) X(kHuiEnd) X(kHuiOnline) X(kHuiLoop) \
    X(kHuiQuickPunch) X(kHuiAudition) X(kHuiPre) X(kHuiIn) X(kHuiOut) X(kHuiPost) X(kHuiNumerics0) X(kHuiNumerics1) \
    X(kHuiNumerics4) X(kHuiNumerics2) X(kHuiNumerics5) X(kHuiNumericsDot) X(kHuiNumerics3) X(kHuiNumerics6) \
    X(kHuiNumericsEnter) X(kHuiNumericsPlus) X(kHuiNumerics7) X(kHuiNumerics8) X(kHuiNumerics9) X(kHuiNumericsMinus) \
    X(kHuiNumericsCLR) X(kHuiNumericsEqual) X(kHuiNumericsDev) X(kHuiNumericsMul) X(kHuiTimeCode) X(kHuiFeet) \
    X(kHuiBeats) X(kHuiRudeSoloLight) X(kHuiAutoPlugin) X(kHuiAutoPan) X(kHuiAutoFader) X(kHuiAutoSendMute) \
    X(kHuiAutoSend) X(kHuiAutoMute) X(kHuiAutoTrim) X(kHuiAutoLatch) X(kHuiAutoRead) X(kHuiAutoOff) X(kHuiAutoWrite) \
    X(kHuiAutoTouch) X(kHuiStatusPhase) X(kHuiStatusMonitor) X(kHuiStatusAuto) X(kHuiGroupSuspend) X(kHuiGroupCreate) \
    X(kHuiStatusGroup) X(kHuiEditPaste) X(kHuiEditCut) X(kHuiEditCapture) X(kHuiEditDelete) X(kHuiEditCopy) \
    X(kHuiEditSeparate) X(kHuiF1) X(kHuiF2) X(kHuiF3) X(kHuiF4) X(kHuiF5) X(kHuiF6) X(kHuiF7) X(kHuiF8Esc) \
    X(kHuiDSPInsert) X(kHuiDSPAssign) X(kHuiDSPSelect1) X(kHuiDSPSelect2) X(kHuiDSPSelect3) X(kHuiDSPSelect4) \
    X(kHuiDSPBypass) X(kHuiDSPCompare) X(kHuiSelectMode) X(kHuiPrmWheelMode) X(kSarvonAdvanceVersion) X(kSarvonAUX6) \
    X(kSarvonAUX7) X(kSarvonAUX8) X(kSarvonAUX9) X(kSarvonAUX10) X(kSarvonAUX11) X(kSarvonAUX12) X(kSarvonEncAsgn4) \
    X(kSarvonIntEffect) X(kSarvonPlugIns) X(kSarvonChInsert) X(kSarvonEffectPlugIn1) X(kSarvonEffectPlugIn2) \
    X(kSarvonEffectPlugIn3) X(kSarvonEffectPlugIn4) X(kSarvonAmxSurround) X(kSarvonTransSet) X(kSarvonTransRollBack) \
    X(kSarvonTransRehearsal)
// Text positions in blocks: the assign name 0-3, the DSP edit text 4-83, the four DSP knobs 84-87
// and the time counter 88-95. Three plug-in titles of six positions follow at 96. Position t of
// title p, both from 1, is 96 + 6(p - 1) + t - 1: the third position of the second title is 104.
// The last number is 113.
#define TOVRA_PARAMS_kHuiDisplay(X) \
    X(kHuiDispAssignName1) X(kHuiDispAssignName2) X(kHuiDispAssignName3) X(kHuiDispAssignName4) X(kHuiDispDSPEdit1) \
    X(kHuiDispDSPEdit2) X(kHuiDispDSPEdit3) X(kHuiDispDSPEdit4) X(kHuiDispDSPEdit5) X(kHuiDispDSPEdit6) \
    X(kHuiDispDSPEdit7) X(kHuiDispDSPEdit8) X(kHuiDispDSPEdit9) X(kHuiDispDSPEdit10) X(kHuiDispDSPEdit11) \
    X(kHuiDispDSPEdit12) X(kHuiDispDSPEdit13) X(kHuiDispDSPEdit14) X(kHuiDispDSPEdit15) X(kHuiDispDSPEdit16) \
    X(kHuiDispDSPEdit17) X(kHuiDispDSPEdit18) X(kHuiDispDSPEdit19) X(kHuiDispDSPEdit20) X(kHuiDispDSPEdit21) \
    X(kHuiDispDSPEdit22) X(kHuiDispDSPEdit23) X(kHuiDispDSPEdit24) X(kHuiDispDSPEdit25) X(kHuiDispDSPEdit26) \
    X(kHuiDispDSPEdit27) X(kHuiDispDSPEdit28) X(kHuiDispDSPEdit29) X(kHuiDispDSPEdit30) X(kHuiDispDSPEdit31) \
    X(kHuiDispDSPEdit32) X(kHuiDispDSPEdit33) X(kHuiDispDSPEdit34) X(kHuiDispDSPEdit35) X(kHuiDispDSPEdit36) \
    X(kHuiDispDSPEdit37) X(kHuiDispDSPEdit38) X(kHuiDispDSPEdit39) X(kHuiDispDSPEdit40) X(kHuiDispDSPEdit41) \
    X(kHuiDispDSPEdit42) X(kHuiDispDSPEdit43) X(kHuiDispDSPEdit44) X(kHuiDispDSPEdit45) X(kHuiDispDSPEdit46) \
    X(kHuiDispDSPEdit47) X(kHuiDispDSPEdit48) X(kHuiDispDSPEdit49) X(kHuiDispDSPEdit50) X(kHuiDispDSPEdit51) \
    X(kHuiDispDSPEdit52) X(kHuiDispDSPEdit53) X(kHuiDispDSPEdit54) X(kHuiDispDSPEdit55) X(kHuiDispDSPEdit56) \
    X(kHuiDispDSPEdit57) X(kHuiDispDSPEdit58) X(kHuiDispDSPEdit59) X(kHuiDispDSPEdit60) X(kHuiDispDSPEdit61) \
    X(kHuiDispDSPEdit62) X(kHuiDispDSPEdit63) X(kHuiDispDSPEdit64) X(kHuiDispDSPEdit65) X(kHuiDispDSPEdit66) \
    X(kHuiDispDSPEdit67) X(kHuiDispDSPEdit68) X(kHuiDispDSPEdit69) X(kHuiDispDSPEdit70) X(kHuiDispDSPEdit71) \
    X(kHuiDispDSPEdit72) X(kHuiDispDSPEdit73) X(kHuiDispDSPEdit74) X(kHuiDispDSPEdit75) X(kHuiDispDSPEdit76) \
    X(kHuiDispDSPEdit77) X(kHuiDispDSPEdit78) X(kHuiDispDSPEdit79) X(kHuiDispDSPEdit80) X(kHuiDispDSPKnob1) \
    X(kHuiDispDSPKnob2) X(kHuiDispDSPKnob3) X(kHuiDispDSPKnob4) X(kHuiTimeCounter1) X(kHuiTimeCounter2) \
    X(kHuiTimeCounter3) X(kHuiTimeCounter4) X(kHuiTimeCounter5) X(kHuiTimeCounter6) X(kHuiTimeCounter7) \
    X(kHuiTimeCounter8) X(kSarvnPlugIn1Title1) X(kSarvnPlugIn1Title2) X(kSarvnPlugIn1Title3) X(kSarvnPlugIn1Title4) \
    X(kSarvnPlugIn1Title5) X(kSarvnPlugIn1Title6) X(kSarvnPlugIn2Title1) X(kSarvnPlugIn2Title2) X(kSarvnPlugIn2Title3) \
    X(kSarvnPlugIn2Title4) X(kSarvnPlugIn2Title5) X(kSarvnPlugIn2Title6) X(kSarvnPlugIn3Title1) X(kSarvnPlugIn3Title2) \
    X(kSarvnPlugIn3Title3) X(kSarvnPlugIn3Title4) X(kSarvnPlugIn3Title5) X(kSarvnPlugIn3Title6)
// Eleven state values come before the tempo base parameters, so parameter n, from 1, is at 10 + n.
// In kEffect the same n is at 15 + n, which means the numbers of the two elements differ by 5:
// parameter 8 is 18 here and 23 there. The BPM partner is 43 here against 50 in kEffect, and so
// does not follow that distance.
#define TOVRA_PARAMS_kBackupEffect(X) \
    X(kEffectMidiClkFlag) X(kEffectTapFlag) X(kEffectPlayFlag) X(kEffectRecFlag) X(kEffectRecTimer) X(kEffectPanTrig) \
    X(kEffectGRSelect) X(kEffectSoloLow) X(kEffectSoloMid) X(kEffectSoloHigh) X(kEffectMeterPos) \
    X(kEffectTempoBasePrm1) X(kEffectTempoBasePrm2) X(kEffectTempoBasePrm3) X(kEffectTempoBasePrm4) \
    X(kEffectTempoBasePrm5) X(kEffectTempoBasePrm6) X(kEffectTempoBasePrm7) X(kEffectTempoBasePrm8) \
    X(kEffectTempoBasePrm9) X(kEffectTempoBasePrm10) X(kEffectTempoBasePrm11) X(kEffectTempoBasePrm12) \
    X(kEffectTempoBasePrm13) X(kEffectTempoBasePrm14) X(kEffectTempoBasePrm15) X(kEffectTempoBasePrm16) \
    X(kEffectTempoBasePrm17) X(kEffectTempoBasePrm18) X(kEffectTempoBasePrm19) X(kEffectTempoBasePrm20) \
    X(kEffectTempoBasePrm21) X(kEffectTempoBasePrm22) X(kEffectTempoBasePrm23) X(kEffectTempoBasePrm24) \
    X(kEffectTempoBasePrm25) X(kEffectTempoBasePrm26) X(kEffectTempoBasePrm27) X(kEffectTempoBasePrm28) \
    X(kEffectTempoBasePrm29) X(kEffectTempoBasePrm30) X(kEffectTempoBasePrm31) X(kEffectTempoBasePrm32) \
    X(kEffectTempoBaseBPM) X(kEffectFollowSurr) X(kEffectVUType) X(kEffectVUAdjust)
// The knob line of the effect and the knob selection of the plug-in share one element, as numbers
// 0 and 1.
#define TOVRA_PARAMS_kBackupEffectKnobLine(X) X(kEffectKnobLine) X(kPluginKnobSelect)
#define TOVRA_PARAMS_kBackupJoyStick(X) X(kJoyStickX) X(kJoyStickY)
// Local comes before global, first for solo at 0 and 1 and then for in and out at 2 and 3. Only
// the last of them, kSoloInOutGlobal, has a BK partner, at 4.
#define TOVRA_PARAMS_kBackupSolo(X) \
    X(kSoloLocal) X(kSoloGlobal) X(kSoloInOutLocal) X(kSoloInOutGlobal) X(kSoloInOutGlobalBK)
// Ten backup titles from here on take the scene title's list, so they have sixteen positions
// called kTitle1 to kTitle16. Changing the length of the scene title changes them all.
#define TOVRA_PARAMS_kBackupInPatchTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupOutPatchTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupChLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupEQLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupGtLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupCoLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupEfLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupGEQLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupB2SLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupMonLibraryTitle(X) TOVRA_PARAMS_kSceneTitle(X)
#define TOVRA_PARAMS_kBackupPanelPrefs(X) X(kBrightness) X(kTouchSensitivity)
#define TOVRA_PARAMS_kAutomixScene(X) X(kAutomixSceneLast)
#define TOVRA_PARAMS_kAutomixInPatchLib(X) X(kAutomixInPatchLast)
#define TOVRA_PARAMS_kAutomixOutPatchLib(X) X(kAutomixOutPatchLast)
// Channel, EQ, gate and compressor libraries are 0 to 3. Buses, AUX, matrix and stereo take this
// list whole, so the names offer kAutomixGtLibLast for them as well, although no output has a gate
// element in these lists.
#define TOVRA_PARAMS_kAutomixInputLib(X) \
    X(kAutomixChLibLast) X(kAutomixEQLibLast) X(kAutomixGtLibLast) X(kAutomixCoLibLast)
#define TOVRA_PARAMS_kAutomixBusLib(X) TOVRA_PARAMS_kAutomixInputLib(X)
#define TOVRA_PARAMS_kAutomixAUXLib(X) TOVRA_PARAMS_kAutomixInputLib(X)
#define TOVRA_PARAMS_kAutomixMatrixLib(X) TOVRA_PARAMS_kAutomixInputLib(X)
#define TOVRA_PARAMS_kAutomixStereoLib(X) TOVRA_PARAMS_kAutomixInputLib(X)
#define TOVRA_PARAMS_kAutomixEffectLib(X) X(kAutomixEfLibLast)
#define TOVRA_PARAMS_kAutomixGEQLib(X) X(kAutomixGEQLibLast)
#define TOVRA_PARAMS_kAutomixB2SLib(X) X(kAutomixB2SLibLast)
#define TOVRA_PARAMS_kAutomixMonLib(X) X(kAutomixMonLibLast)
#define TOVRA_PARAMS_kOutPortTrimParam(X) X(kOutPortTrimSel) X(kOutPortTrimInit)
#define TOVRA_PARAMS_kOutPortTrimLevel(X) TOVRA_PARAMS_kOutPortAttLevel(X)
#define TOVRA_PARAMS_kBackupSurroundFast(X) X(kSurroundFast)
#define TOVRA_PARAMS_kBackupDimmBack(X) X(kDimmBack)
#define TOVRA_PARAMS_kEQBand(X) X(kEQBandIndex)
#define TOVRA_PARAMS_kSetupMachineDaw(X) X(kMachineDaw)
// Four password positions and the status come first, at 0-4, and the lock-safe switches fill 5 to
// 21. The password values have a second set of names at the end of the header, for the effect
// library; a second name is the same parameter and not a copy, so a write under one name is seen
// under the other.
#define TOVRA_PARAMS_kOperationLock(X) \
    X(kOpeLockPassword1) X(kOpeLockPassword2) X(kOpeLockPassword3) X(kOpeLockPassword4) X(kOpeLockStatus) \
    X(kLockSafeChFader) X(kLockSafeChOn) X(kLockSafeChSolo) X(kLockSafeChSel) X(kLockSafeSceneMemory) \
    X(kLockSafeSelectedCh) X(kLockSafeFaderMode) X(kLockSafeLayer) X(kLockSafeUserDefKey) X(kLockSafeChEncoder) \
    X(kLockSafeEncoderMode) X(kLockSafeAuxSelect) X(kLockSafeEffectPlugin) X(kLockSafeMonitor) \
    X(kLockSafeMachineControl) X(kLockSafeMatrixSelect) X(kLockSafeAutomix)
// Values 3, 4 and 5 have second names near the end of the header, where the effect library uses
// them for its last numbers. Moving one of them here also moves what the library addresses.
#define TOVRA_PARAMS_kBackupLCDGeneral(X) \
    X(kCCTargetChannel) X(kControlChangeSel) X(kProgramChangeSel) X(kProToolsTabSel) X(kOutputAttPortSel) \
    X(kSlotChoiceSw)
// One status for a channel, shared by the inputs, the four kinds of output and the masters of the
// input and output groups. The remote has a list of its own with 24 values in one element.
#define TOVRA_PARAMS_kInputAutoStatus(X) X(kAutoStatus)
#define TOVRA_PARAMS_kBusAutoStatus(X) TOVRA_PARAMS_kInputAutoStatus(X)
#define TOVRA_PARAMS_kAUXAutoStatus(X) TOVRA_PARAMS_kInputAutoStatus(X)
#define TOVRA_PARAMS_kMatrixAutoStatus(X) TOVRA_PARAMS_kInputAutoStatus(X)
#define TOVRA_PARAMS_kStereoAutoStatus(X) TOVRA_PARAMS_kInputAutoStatus(X)
// Strip s, from 1, is number s - 1, which is also the number of its channel-on value in kRemote.
#define TOVRA_PARAMS_kRemoteAutoStatus(X) \
    X(kRemoteAutoStatus1) X(kRemoteAutoStatus2) X(kRemoteAutoStatus3) X(kRemoteAutoStatus4) X(kRemoteAutoStatus5) \
    X(kRemoteAutoStatus6) X(kRemoteAutoStatus7) X(kRemoteAutoStatus8) X(kRemoteAutoStatus9) X(kRemoteAutoStatus10) \
    X(kRemoteAutoStatus11) X(kRemoteAutoStatus12) X(kRemoteAutoStatus13) X(kRemoteAutoStatus14) X(kRemoteAutoStatus15) \
    X(kRemoteAutoStatus16) X(kRemoteAutoStatus17) X(kRemoteAutoStatus18) X(kRemoteAutoStatus19) X(kRemoteAutoStatus20) \
    X(kRemoteAutoStatus21) X(kRemoteAutoStatus22) X(kRemoteAutoStatus23) X(kRemoteAutoStatus24)
// The sequence status is 0, followed by the current, free and total sizes at 1 to 3.
#define TOVRA_PARAMS_kAutomixInfo(X) \
    X(kAutomixSeqStatus) X(kAutomixCurrentSize) X(kAutomixFreeSize) X(kAutomixTotalSize)
#define TOVRA_PARAMS_kInGrpMasterAutoStatus(X) TOVRA_PARAMS_kInputAutoStatus(X)
#define TOVRA_PARAMS_kOutGrpMasterAutoStatus(X) TOVRA_PARAMS_kInputAutoStatus(X)
#define TOVRA_PARAMS_kEffectAddOnEnable(X) X(kAddOnEnable)
// Takes kInputChannelOn's list, so the name in this element is kChannelOn and not a DSP name. The
// element number is what keeps the DSP switch apart from the channel's own switch.
#define TOVRA_PARAMS_kInputChannelDSPOn(X) TOVRA_PARAMS_kInputChannelOn(X)
#define TOVRA_PARAMS_kBusChannelDSPOn(X) TOVRA_PARAMS_kInputChannelOn(X)
#define TOVRA_PARAMS_kAUXChannelDSPOn(X) TOVRA_PARAMS_kInputChannelOn(X)
#define TOVRA_PARAMS_kMatrixChannelDSPOn(X) TOVRA_PARAMS_kInputChannelOn(X)
#define TOVRA_PARAMS_kStereoChannelDSPOn(X) TOVRA_PARAMS_kInputChannelOn(X)
// All global paste elements except kGlobalPasteEnable use this single name. They cover the same
// kinds as the recall-safe family: channels, effects, GEQ, remote, plug-in, Mirt816 and the group
// masters.
#define TOVRA_PARAMS_kGlobalPasteIn(X) X(kGlobalPasteIndex)
#define TOVRA_PARAMS_kGlobalPasteBus(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteAUX(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteMatrix(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteStereo(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteEffect(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteGEQ(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteRemote(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPastePlugIn(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteMirt816(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteInMasterFader(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteInMasterMute(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteOutMasterFader(X) TOVRA_PARAMS_kGlobalPasteIn(X)
#define TOVRA_PARAMS_kGlobalPasteOutMasterMute(X) TOVRA_PARAMS_kGlobalPasteIn(X)
// The two modes are 0 and 1, and the limits of the destination 2 for the lowest and 3 for the
// highest.
#define TOVRA_PARAMS_kGlobalPasteEnable(X) \
    X(kGlobalPasteMode) X(kGlobalPasteIndMode) X(kGlobalPasteDstMin) X(kGlobalPasteDstMax)
#define TOVRA_PARAMS_kCardFiler(X) X(kCardFilerEnable)
#define TOVRA_PARAMS_kTouchSenseSel(X) X(kTouchSenseSelMask)
// Six points, with a GR value after the compressor's output and another after the gate's: channel
// 0, EQ 1, compressor 2 and 3, gate 4 and 5. The 12P form shares the list; the 12H form has one of
// its own.
#define TOVRA_PARAMS_kMeterInputRaw(X) \
    X(kMeterChannel) X(kMeterEQOut) X(kMeterCompOut) X(kMeterCompGR) X(kMeterGateOut) X(kMeterGateGR)
#define TOVRA_PARAMS_kMeterInput12P(X) TOVRA_PARAMS_kMeterInputRaw(X)
// The hold form has no GR values, so the gate's output moves up from 4 to 3. The names end in H,
// which keeps a number of the raw list from being used here by mistake.
#define TOVRA_PARAMS_kMeterInput12H(X) X(kMeterChannelH) X(kMeterEQOutH) X(kMeterCompOutH) X(kMeterGateOutH)
// Outputs have no gate, so the list ends after the compressor's GR value at 3. These four are the
// first four of kMeterInputRaw, name for name. The raw and 12P forms of AUX, matrix and stereo,
// and the stereo 32P form, all come back to this list.
#define TOVRA_PARAMS_kMeterBusRaw(X) X(kMeterChannel) X(kMeterEQOut) X(kMeterCompOut) X(kMeterCompGR)
#define TOVRA_PARAMS_kMeterBus12P(X) TOVRA_PARAMS_kMeterBusRaw(X)
// Three values, with the GR left out. Since it was the last one in kMeterBusRaw, the others keep
// the numbers they have there: channel 0, EQ 1 and compressor 2.
#define TOVRA_PARAMS_kMeterBus12H(X) X(kMeterChannelH) X(kMeterEQOutH) X(kMeterCompOutH)
#define TOVRA_PARAMS_kMeterAUXRaw(X) TOVRA_PARAMS_kMeterBusRaw(X)
#define TOVRA_PARAMS_kMeterAUX12P(X) TOVRA_PARAMS_kMeterBusRaw(X)
#define TOVRA_PARAMS_kMeterAUX12H(X) TOVRA_PARAMS_kMeterBus12H(X)
#define TOVRA_PARAMS_kMeterMatrixRaw(X) TOVRA_PARAMS_kMeterBusRaw(X)
#define TOVRA_PARAMS_kMeterMatrix12P(X) TOVRA_PARAMS_kMeterBusRaw(X)
#define TOVRA_PARAMS_kMeterMatrix12H(X) TOVRA_PARAMS_kMeterBus12H(X)
#define TOVRA_PARAMS_kMeterStereoRaw(X) TOVRA_PARAMS_kMeterBusRaw(X)
#define TOVRA_PARAMS_kMeterStereo12P(X) TOVRA_PARAMS_kMeterBusRaw(X)
#define TOVRA_PARAMS_kMeterStereo12H(X) TOVRA_PARAMS_kMeterBus12H(X)
#define TOVRA_PARAMS_kMeterStereo32P(X) TOVRA_PARAMS_kMeterBusRaw(X)
#define TOVRA_PARAMS_kMeterStereo32H(X) TOVRA_PARAMS_kMeterBus12H(X)
// Four blocks of eight: outputs 0-7, inputs 8-15, GR 16-23 and VU 24-31. Channel c, from 1, is c -
// 1 in the first block and 8 more in each that follows, so channel 3 has output 2, input 10, GR 18
// and VU 26.
#define TOVRA_PARAMS_kMeterEffectRaw(X) \
    X(kMeterOut1) X(kMeterOut2) X(kMeterOut3) X(kMeterOut4) X(kMeterOut5) X(kMeterOut6) X(kMeterOut7) X(kMeterOut8) \
    X(kMeterIn1) X(kMeterIn2) X(kMeterIn3) X(kMeterIn4) X(kMeterIn5) X(kMeterIn6) X(kMeterIn7) X(kMeterIn8) \
    X(kMeterGR1) X(kMeterGR2) X(kMeterGR3) X(kMeterGR4) X(kMeterGR5) X(kMeterGR6) X(kMeterGR7) X(kMeterGR8) \
    X(kMeterVU1) X(kMeterVU2) X(kMeterVU3) X(kMeterVU4) X(kMeterVU5) X(kMeterVU6) X(kMeterVU7) X(kMeterVU8)
#define TOVRA_PARAMS_kMeterEffect12P(X) TOVRA_PARAMS_kMeterEffectRaw(X)
#define TOVRA_PARAMS_kMeterEffect12H(X) \
    X(kMeterOut1) X(kMeterOut2) X(kMeterOut3) X(kMeterOut4) X(kMeterOut5) X(kMeterOut6) X(kMeterOut7) X(kMeterOut8) \
    X(kMeterIn1) X(kMeterIn2) X(kMeterIn3) X(kMeterIn4) X(kMeterIn5) X(kMeterIn6) X(kMeterIn7)
// Input 0 and output 1, for the raw, 12P and 12H forms alike. The hold form can share the list
// because its names have no H ending here.
#define TOVRA_PARAMS_kMeterGEQRaw(X) X(kMeterInput) X(kMeterOutput)
#define TOVRA_PARAMS_kMeterGEQ12P(X) TOVRA_PARAMS_kMeterGEQRaw(X)
#define TOVRA_PARAMS_kMeterGEQ12H(X) TOVRA_PARAMS_kMeterGEQRaw(X)
#define TOVRA_PARAMS_kMeterCRRaw(X) X(kMeterCR)
#define TOVRA_PARAMS_kMeterCR32P(X) TOVRA_PARAMS_kMeterCRRaw(X)
#define TOVRA_PARAMS_kMeterCR32H(X) TOVRA_PARAMS_kMeterCRRaw(X)
// Only the raw form calls its value kMeterSurr. The 12P and 12H forms below take kMeterCRRaw's
// list, so in those two the value is named kMeterCR; the number is 0 in any case.
#define TOVRA_PARAMS_kMeterMonitorRaw(X) X(kMeterSurr)
#define TOVRA_PARAMS_kMeterMonitor12P(X) TOVRA_PARAMS_kMeterCRRaw(X)
#define TOVRA_PARAMS_kMeterMonitor12H(X) TOVRA_PARAMS_kMeterCRRaw(X)
#define TOVRA_PARAMS_kMeterOscRaw(X) X(kMeterOsc)
#define TOVRA_PARAMS_kMeterOsc12P(X) TOVRA_PARAMS_kMeterOscRaw(X)
#define TOVRA_PARAMS_kMeterOsc12H(X) TOVRA_PARAMS_kMeterOscRaw(X)
#define TOVRA_PARAMS_kFaderTouchSens(X) X(kFaderTouch)
#define TOVRA_PARAMS_kDawOpPhase(X) X(kDawPhaseOn)
#define TOVRA_PARAMS_kDawOpInsert(X) X(kDawInsertOn)
// The switch is 0 and the feedback gain 2, as in kInputDelay, but time and mix have changed
// places: the time is 1 here and 3 there, the mix 3 here and 1 there. Values must be matched by
// name when they are moved between the two.
#define TOVRA_PARAMS_kDawOpDelay(X) X(kDawDelayOn) X(kDawDelayTime) X(kDawDelayFBGain) X(kDawDelayMixBalance)
// The 32 buses come first, so bus b, from 1, is b - 1, and stereo, direct out and follow pan come
// after them at 32 to 34. In kInputRouting it is the other way round, with the eight buses at the
// end starting from 3.
#define TOVRA_PARAMS_kDawOpRouting(X) \
    X(kDawRoutingBus1) X(kDawRoutingBus2) X(kDawRoutingBus3) X(kDawRoutingBus4) X(kDawRoutingBus5) X(kDawRoutingBus6) \
    X(kDawRoutingBus7) X(kDawRoutingBus8) X(kDawRoutingBus9) X(kDawRoutingBus10) X(kDawRoutingBus11) \
    X(kDawRoutingBus12) X(kDawRoutingBus13) X(kDawRoutingBus14) X(kDawRoutingBus15) X(kDawRoutingBus16) \
    X(kDawRoutingBus17) X(kDawRoutingBus18) X(kDawRoutingBus19) X(kDawRoutingBus20) X(kDawRoutingBus21) \
    X(kDawRoutingBus22) X(kDawRoutingBus23) X(kDawRoutingBus24) X(kDawRoutingBus25) X(kDawRoutingBus26) \
    X(kDawRoutingBus27) X(kDawRoutingBus28) X(kDawRoutingBus29) X(kDawRoutingBus30) X(kDawRoutingBus31) \
    X(kDawRoutingBus32) X(kDawRoutingStereo) X(kDawRoutingDirectOut) X(kDawRoutingFollowPan)
// Six values against the eleven of kInputGate, in a different order: the threshold is 1 here and
// 10 there, and there are no link, key or type values.
#define TOVRA_PARAMS_kDawOpGate(X) \
    X(kDawGateOn) X(kDawGateThreshold) X(kDawGateRange) X(kDawGateAttack) X(kDawGateDecay) X(kDawGateHold)
// On 0, threshold 1, ratio 2, attack 3, release 4 and gain 5. The switch, threshold and attack
// have the same numbers as in the gate list above, while 2, 4 and 5 mean something else.
#define TOVRA_PARAMS_kDawOpComp(X) \
    X(kDawCompOn) X(kDawCompThreshold) X(kDawCompRatio) X(kDawCompAttack) X(kDawCompRelease) X(kDawCompGain)
#define TOVRA_PARAMS_kDawOpAtt(X) X(kDawAtt)
#define TOVRA_PARAMS_kDawOpAllEq(X) X(kDawAllEqOn)
// One band, as a switch and three groups of five: the value, its three display positions and the
// display scale. Q starts at 1, F at 6 and G at 11, so the scale of each is its start plus 4: 5,
// 10 and 15. The switch for all the bands together is in kDawOpAllEq.
#define TOVRA_PARAMS_kDawOpEq(X) \
    X(kDawEqOn) X(kDawEqQ) X(kDawEqQDisp1) X(kDawEqQDisp2) X(kDawEqQDisp3) X(kDawEqQDispScale) X(kDawEqF) \
    X(kDawEqFDisp1) X(kDawEqFDisp2) X(kDawEqFDisp3) X(kDawEqFDispScale) X(kDawEqG) X(kDawEqGDisp1) X(kDawEqGDisp2) \
    X(kDawEqGDisp3) X(kDawEqGDispScale)
// A single send, with on 0, pre or post 1 and level 2. This is the order a send has in kInputAUX,
// where twelve of them stand in one element.
#define TOVRA_PARAMS_kDawOpSend(X) X(kDawSendOn) X(kDawSendPrePost) X(kDawSendLevel)
// Plain pan 0 and the surround position X 1 and Y 2, then the left and right surround pans 3 and
// 4, their link 5 and kDawPanSurEffect 6.
#define TOVRA_PARAMS_kDawOpPanSurround(X) \
    X(kDawPan) X(kDawSurroundX) X(kDawSurroundY) X(kDawPanSurL) X(kDawPanSurR) X(kDawPanSurLink) X(kDawPanSurEffect)
// Eight kMcsS values at 0-7, then the select value 8 and the take-over value 9. A loop over the
// first eight must not run to kCount, which is 10.
#define TOVRA_PARAMS_kMCSPanner(X) \
    X(kMcsS1) X(kMcsS2) X(kMcsS3) X(kMcsS4) X(kMcsS5) X(kMcsS6) X(kMcsS7) X(kMcsS8) X(kMcsSelect) X(kMcsTakeOver)
// The windows are 0 to 9, from the selected channel to the master section. The last two numbers
// are the actions: close at 10 and close all at 11.
#define TOVRA_PARAMS_kMorraWindow(X) \
    X(kMorraWinSelCh) X(kMorraWinLibrary) X(kMorraWinPatch) X(kMorraWinSurround) X(kMorraWinTime) X(kMorraWinEffect) \
    X(kMorraWinGEQ) X(kMorraWinMeter) X(kMorraWinLayer) X(kMorraWinMasterSection) X(kMorraWinClose) \
    X(kMorraWinCloseAll)
// clang-format on

// One namespace for each element, named as the element: its values as numbers in value-index
// order, then kCount, the element's number of parameters (Numbers is the enumeration that counts
// them). An element that takes an earlier element's list is that element's namespace by another
// name.
#define TOVRA_PARAM_NUMBER(name) name,
// Gives the enumerator's value a second life as a plain int in the element's namespace, so callers
// see an int and not a different enumeration type for every element. The names do not collide,
// because the enumerators live one level deeper, in Numbers. Being inline, the constants can be
// defined in a header that many sources include.
#define TOVRA_PARAM_CONSTANT(name) inline constexpr int name = Numbers::name;
// Expands the element's list twice: first as enumerators, where the compiler counts from 0 and
// kCount, standing last, gets the number of names, and then as int constants with the same names.
// For kBusDelay this gives kOutDelayOn 0, kOutDelayTime 1 and kCount 2. The element's name is
// pasted onto TOVRA_PARAMS_, so it must be spelled exactly as in the list's macro; a wrong
// spelling does not compile. The text ends in a closing brace, which is why the uses below have no
// semicolon.
#define TOVRA_PARAM_ELEMENT(element)                                                                                   \
  namespace element {                                                                                                  \
  namespace Numbers {                                                                                                  \
  enum : int { TOVRA_PARAMS_##element(TOVRA_PARAM_NUMBER) kCount };                                                    \
  }                                                                                                                    \
  TOVRA_PARAMS_##element(TOVRA_PARAM_CONSTANT) inline constexpr int kCount = Numbers::kCount;                          \
  }
namespace Param {
// clang-format off
TOVRA_PARAM_ELEMENT(kSceneTitle)
TOVRA_PARAM_ELEMENT(kSceneVersion)
TOVRA_PARAM_ELEMENT(kSceneAttribute)
TOVRA_PARAM_ELEMENT(kNumModules)
TOVRA_PARAM_ELEMENT(kScenePairMode)
TOVRA_PARAM_ELEMENT(kSceneDirectOutPre)
TOVRA_PARAM_ELEMENT(kSceneMatrixSend)
TOVRA_PARAM_ELEMENT(kSceneRecallSafeIn)
namespace kSceneRecallSafeBus = kSceneRecallSafeIn;
namespace kSceneRecallSafeAUX = kSceneRecallSafeIn;
namespace kSceneRecallSafeMatrix = kSceneRecallSafeIn;
namespace kSceneRecallSafeStereo = kSceneRecallSafeIn;
namespace kSceneRecallSafeEffect = kSceneRecallSafeIn;
namespace kSceneRecallSafeGEQ = kSceneRecallSafeIn;
// The global recall-safe enable is an alias of this namespace, far below. An alias can only name a
// namespace already declared, so an element that lends its list has to stay above all the elements
// that borrow it.
TOVRA_PARAM_ELEMENT(kSceneRecallSafeEnable)
TOVRA_PARAM_ELEMENT(kScenePatchLink)
TOVRA_PARAM_ELEMENT(kScenePanMode)
TOVRA_PARAM_ELEMENT(kScenePanLink)
TOVRA_PARAM_ELEMENT(kSceneDelayMode)
TOVRA_PARAM_ELEMENT(kSceneSurroundMode)
TOVRA_PARAM_ELEMENT(kSceneInputGroup)
TOVRA_PARAM_ELEMENT(kSceneOutputGroup)
TOVRA_PARAM_ELEMENT(kInputPhase)
TOVRA_PARAM_ELEMENT(kInputPair)
TOVRA_PARAM_ELEMENT(kInputInsert)
TOVRA_PARAM_ELEMENT(kInputChannelOn)
TOVRA_PARAM_ELEMENT(kInputChannelPan)
TOVRA_PARAM_ELEMENT(kInputFader)
TOVRA_PARAM_ELEMENT(kInputAttenuator)
TOVRA_PARAM_ELEMENT(kInputGate)
TOVRA_PARAM_ELEMENT(kInputComp)
TOVRA_PARAM_ELEMENT(kInputEQ)
TOVRA_PARAM_ELEMENT(kInputDelay)
TOVRA_PARAM_ELEMENT(kInputRouting)
TOVRA_PARAM_ELEMENT(kInputAUX)
TOVRA_PARAM_ELEMENT(kInputAUXPan)
TOVRA_PARAM_ELEMENT(kInputSurround)
TOVRA_PARAM_ELEMENT(kInputGroup)
TOVRA_PARAM_ELEMENT(kBusPair)
namespace kBusInsert = kInputInsert;
namespace kBusChannelOn = kInputChannelOn;
// Buses are the first outputs in the order, so the lists that only outputs have are expanded for
// them: balance, delay and the sends to matrix. What buses have in common with inputs is aliased
// to the input namespaces instead, and AUX, matrix and stereo alias to one or the other.
TOVRA_PARAM_ELEMENT(kBusBalance)
namespace kBusFader = kInputFader;
namespace kBusAttenuator = kInputAttenuator;
namespace kBusComp = kInputComp;
namespace kBusEQ = kInputEQ;
// Not an alias of kInputDelay, since the values differ. The alias lines and the list macros above
// say the same thing twice, and the compiler does not compare them: an alias to the wrong
// namespace would compile and give wrong numbers.
TOVRA_PARAM_ELEMENT(kBusDelay)
TOVRA_PARAM_ELEMENT(kBusToMatrix)
TOVRA_PARAM_ELEMENT(kBusToMatrixPan)
TOVRA_PARAM_ELEMENT(kBusToStereo)
TOVRA_PARAM_ELEMENT(kBusOutGroup)
TOVRA_PARAM_ELEMENT(kAUXPair)
namespace kAUXInsert = kInputInsert;
namespace kAUXChannelOn = kInputChannelOn;
TOVRA_PARAM_ELEMENT(kAUXType)
namespace kAUXBalance = kBusBalance;
namespace kAUXFader = kInputFader;
namespace kAUXAttenuator = kInputAttenuator;
namespace kAUXComp = kInputComp;
namespace kAUXEQ = kInputEQ;
namespace kAUXDelay = kBusDelay;
namespace kAUXToMatrix = kBusToMatrix;
namespace kAUXToMatrixPan = kBusToMatrixPan;
namespace kAUXOutGroup = kBusOutGroup;
namespace kMatrixPair = kBusPair;
namespace kMatrixInsert = kInputInsert;
namespace kMatrixChannelOn = kInputChannelOn;
namespace kMatrixBalance = kBusBalance;
namespace kMatrixFader = kInputFader;
namespace kMatrixAttenuator = kInputAttenuator;
namespace kMatrixComp = kInputComp;
namespace kMatrixEQ = kInputEQ;
namespace kMatrixDelay = kBusDelay;
namespace kMatrixOutGroup = kBusOutGroup;
namespace kStereoPair = kBusPair;
namespace kStereoInsert = kInputInsert;
namespace kStereoChannelOn = kInputChannelOn;
namespace kStereoBalance = kBusBalance;
namespace kStereoFader = kInputFader;
namespace kStereoAttenuator = kInputAttenuator;
namespace kStereoComp = kInputComp;
namespace kStereoEQ = kInputEQ;
namespace kStereoDelay = kBusDelay;
namespace kStereoToMatrix = kBusToMatrix;
namespace kStereoToMatrixPan = kBusToMatrixPan;
namespace kStereoOutGroup = kBusOutGroup;
// After these aliases the elements with layouts of their own start again. Param::kEffect, just
// below, is the namespace that MemFxValidity.cpp takes kEffectType from.
TOVRA_PARAM_ELEMENT(kGEQ)
TOVRA_PARAM_ELEMENT(kEffect)
TOVRA_PARAM_ELEMENT(kPlugin)
TOVRA_PARAM_ELEMENT(kMirt816)
TOVRA_PARAM_ELEMENT(kRemote)
TOVRA_PARAM_ELEMENT(kInFaderGrpMaster)
TOVRA_PARAM_ELEMENT(kInMuteGrpMaster)
namespace kOutFaderGrpMaster = kInFaderGrpMaster;
namespace kOutMuteGrpMaster = kInMuteGrpMaster;
// The aliases that follow reach back to kSceneRecallSafeIn near the top. They stand here and not
// beside the others of that family because the lines keep the order of the list macros.
TOVRA_PARAM_ELEMENT(kAuxSendPrePoint)
namespace kSceneRecallSafeRemote = kSceneRecallSafeIn;
namespace kSceneRecallSafePlugIn = kSceneRecallSafeIn;
namespace kSceneRecallSafeMirt816 = kSceneRecallSafeIn;
namespace kSceneRecallSafeInMasterFader = kSceneRecallSafeIn;
namespace kSceneRecallSafeInMasterMute = kSceneRecallSafeIn;
namespace kSceneRecallSafeOutMasterFader = kSceneRecallSafeIn;
namespace kSceneRecallSafeOutMasterMute = kSceneRecallSafeIn;
TOVRA_PARAM_ELEMENT(kSceneReserved)
TOVRA_PARAM_ELEMENT(kSceneCheckSum)
TOVRA_PARAM_ELEMENT(kChannelInput)
TOVRA_PARAM_ELEMENT(kChannelInsertInput)
TOVRA_PARAM_ELEMENT(kEffectInput)
TOVRA_PARAM_ELEMENT(kInputChannelName)
TOVRA_PARAM_ELEMENT(kSlotOutput)
TOVRA_PARAM_ELEMENT(kOmniOutput)
TOVRA_PARAM_ELEMENT(kBusInsertInput)
TOVRA_PARAM_ELEMENT(kAUXInsertInput)
TOVRA_PARAM_ELEMENT(kMatrixInsertInput)
TOVRA_PARAM_ELEMENT(kStereoInsertInput)
TOVRA_PARAM_ELEMENT(kDirectOut)
TOVRA_PARAM_ELEMENT(kDigital2trOut)
TOVRA_PARAM_ELEMENT(kStereoOut)
TOVRA_PARAM_ELEMENT(kGEQInsertion)
TOVRA_PARAM_ELEMENT(kBusModuleName)
TOVRA_PARAM_ELEMENT(kAUXModuleName)
TOVRA_PARAM_ELEMENT(kMatrixModuleName)
TOVRA_PARAM_ELEMENT(kStereoOutModuleName)
TOVRA_PARAM_ELEMENT(kBusCascadeInput)
namespace kAUXCascadeInput = kBusCascadeInput;
namespace kStereoCascadeInput = kBusCascadeInput;
namespace kSoloCascadeInput = kBusCascadeInput;
namespace kStereoInChannelName = kInputChannelName;
TOVRA_PARAM_ELEMENT(kSetupPreference)
TOVRA_PARAM_ELEMENT(kSetupDelayFunc)
TOVRA_PARAM_ELEMENT(kSetupGPIFunc)
TOVRA_PARAM_ELEMENT(kSetupEncoderFunc)
TOVRA_PARAM_ELEMENT(kSetupUserDefine)
TOVRA_PARAM_ELEMENT(kSetupUserDefineBank)
TOVRA_PARAM_ELEMENT(kSetupMirt816)
TOVRA_PARAM_ELEMENT(kSetupRemoteFunc)
TOVRA_PARAM_ELEMENT(kSetupTalkback)
TOVRA_PARAM_ELEMENT(kSetupTalkbackSlot)
TOVRA_PARAM_ELEMENT(kSetupTalkbackOmni)
TOVRA_PARAM_ELEMENT(kSetupMeterSetup)
TOVRA_PARAM_ELEMENT(kSetupMachineControl)
TOVRA_PARAM_ELEMENT(kAutomixCopyBank)
TOVRA_PARAM_ELEMENT(kAutomixEditBank)
TOVRA_PARAM_ELEMENT(kSetupArmingGroup)
TOVRA_PARAM_ELEMENT(kSetupMachineConfig)
TOVRA_PARAM_ELEMENT(kSetupTrackConfig)
TOVRA_PARAM_ELEMENT(kSetupMasterConfig)
TOVRA_PARAM_ELEMENT(kSetupPluginUDTPort)
TOVRA_PARAM_ELEMENT(kSetupPluginUDFTitle)
TOVRA_PARAM_ELEMENT(kSetupPluginUDFKnob)
TOVRA_PARAM_ELEMENT(kSetupRemote)
TOVRA_PARAM_ELEMENT(kSetupRemoteUDFBank)
TOVRA_PARAM_ELEMENT(kSetupRemoteUDFBCName)
TOVRA_PARAM_ELEMENT(kSetupRemoteUDFBDForm)
TOVRA_PARAM_ELEMENT(kSetupRemoteFreeChAss)
TOVRA_PARAM_ELEMENT(kSetupPortNameAD)
TOVRA_PARAM_ELEMENT(kSetupPortNameSlotIn)
TOVRA_PARAM_ELEMENT(kSetupPortNameD2TrIn)
TOVRA_PARAM_ELEMENT(kSetupPortNameA2Tr)
TOVRA_PARAM_ELEMENT(kSetupPortNameSlotOut)
TOVRA_PARAM_ELEMENT(kSetupPortNameOmniOut)
TOVRA_PARAM_ELEMENT(kSetupPortNameD2TrOut)
TOVRA_PARAM_ELEMENT(kSetupDIOParam)
TOVRA_PARAM_ELEMENT(kSetupDIODitherSlot)
TOVRA_PARAM_ELEMENT(kSetupDIODitherD2Tr)
TOVRA_PARAM_ELEMENT(kSetupDIOCascade)
TOVRA_PARAM_ELEMENT(kSetupDIOTASCAM)
TOVRA_PARAM_ELEMENT(kSoloSafeInput)
TOVRA_PARAM_ELEMENT(kSoloSafeBus)
TOVRA_PARAM_ELEMENT(kSoloSafeAUX)
TOVRA_PARAM_ELEMENT(kSoloSafeMatrix)
TOVRA_PARAM_ELEMENT(kSoloSafeStereo)
TOVRA_PARAM_ELEMENT(kSetupSolo)
TOVRA_PARAM_ELEMENT(kSetupSoloChOn)
TOVRA_PARAM_ELEMENT(kSetupSoloMasterOn)
TOVRA_PARAM_ELEMENT(kSetupSurrMonitor)
TOVRA_PARAM_ELEMENT(kSetupSurrMoniAssign)
TOVRA_PARAM_ELEMENT(kSetupSurrMoniBus)
TOVRA_PARAM_ELEMENT(kSetupSurrMonitorPatch)
TOVRA_PARAM_ELEMENT(kMuteSafeInput)
TOVRA_PARAM_ELEMENT(kMuteSafeBus)
TOVRA_PARAM_ELEMENT(kMuteSafeAUX)
TOVRA_PARAM_ELEMENT(kMuteSafeMatrix)
TOVRA_PARAM_ELEMENT(kMuteSafeStereo)
TOVRA_PARAM_ELEMENT(kSetupAutomixSetup)
TOVRA_PARAM_ELEMENT(kAutomixEditInput)
TOVRA_PARAM_ELEMENT(kAutomixEditBus)
TOVRA_PARAM_ELEMENT(kAutomixEditAUX)
TOVRA_PARAM_ELEMENT(kAutomixEditMatrix)
TOVRA_PARAM_ELEMENT(kAutomixEditStereo)
TOVRA_PARAM_ELEMENT(kAutomixEditEffect)
TOVRA_PARAM_ELEMENT(kAutomixEditPlugIn)
TOVRA_PARAM_ELEMENT(kAutomixEditRemote)
TOVRA_PARAM_ELEMENT(kAutomixEditParameter)
TOVRA_PARAM_ELEMENT(kAutomixEdit)
TOVRA_PARAM_ELEMENT(kAutomixSafeInput)
TOVRA_PARAM_ELEMENT(kAutomixSafeBus)
TOVRA_PARAM_ELEMENT(kAutomixSafeAUX)
TOVRA_PARAM_ELEMENT(kAutomixSafeMatrix)
TOVRA_PARAM_ELEMENT(kAutomixSafeStereo)
TOVRA_PARAM_ELEMENT(kAutomixSafeEffect)
TOVRA_PARAM_ELEMENT(kAutomixSafePlugIn)
TOVRA_PARAM_ELEMENT(kAutomixSafeRemote)
TOVRA_PARAM_ELEMENT(kSetupNameAutoCopy)
TOVRA_PARAM_ELEMENT(kSetupToHostSerial)
TOVRA_PARAM_ELEMENT(kSetupMIDIRx)
TOVRA_PARAM_ELEMENT(kSetupMIDITx)
TOVRA_PARAM_ELEMENT(kSetupMIDIThruPort)
TOVRA_PARAM_ELEMENT(kSetupProToolsPort)
TOVRA_PARAM_ELEMENT(kSetupHalveroPort)
TOVRA_PARAM_ELEMENT(kSetupTimeReference)
TOVRA_PARAM_ELEMENT(kSetupTimeSignature)
TOVRA_PARAM_ELEMENT(kSetupMIDITxEnable)
TOVRA_PARAM_ELEMENT(kSetupMIDIRxEnable)
TOVRA_PARAM_ELEMENT(kSetupMIDIOmniEnable)
TOVRA_PARAM_ELEMENT(kSetupMIDIEchoEnable)
TOVRA_PARAM_ELEMENT(kSetupMIDIControl)
TOVRA_PARAM_ELEMENT(kSetupPGMChangeTable)
TOVRA_PARAM_ELEMENT(kSetupCntrlChangeTable)
TOVRA_PARAM_ELEMENT(kSetupSurrBusAssign)
namespace kSetupGPIInFunc = kSetupGPIFunc;
// With kSetupGPIInFunc an alias, kGPIFunc and kGPILogic are one pair of constants reached through
// two names, and a change to kSetupGPIFunc reaches both.
TOVRA_PARAM_ELEMENT(kSetupMIDISetup)
TOVRA_PARAM_ELEMENT(kUserAssignableLayer)
TOVRA_PARAM_ELEMENT(kSetupUserAssignLayer)
TOVRA_PARAM_ELEMENT(kSetupMIDICasLink)
TOVRA_PARAM_ELEMENT(kSetupSurrLRtoSTOut)
TOVRA_PARAM_ELEMENT(kOutPortAttLevel)
namespace kGlobalRecallSafeIn = kSceneRecallSafeIn;
namespace kGlobalRecallSafeBus = kSceneRecallSafeIn;
namespace kGlobalRecallSafeAUX = kSceneRecallSafeIn;
namespace kGlobalRecallSafeMatrix = kSceneRecallSafeIn;
namespace kGlobalRecallSafeStereo = kSceneRecallSafeIn;
namespace kGlobalRecallSafeEffect = kSceneRecallSafeIn;
namespace kGlobalRecallSafeGEQ = kSceneRecallSafeIn;
namespace kGlobalRecallSafeEnable = kSceneRecallSafeEnable;
TOVRA_PARAM_ELEMENT(kGlobalInputFadeTime)
namespace kGlobalBusFadeTime = kGlobalInputFadeTime;
namespace kGlobalAUXFadeTime = kGlobalInputFadeTime;
namespace kGlobalMatrixFadeTime = kGlobalInputFadeTime;
namespace kGlobalStereoFadeTime = kGlobalInputFadeTime;
namespace kGlobalInGroupFadeTime = kGlobalInputFadeTime;
namespace kGlobalOutGroupFadeTime = kGlobalInputFadeTime;
TOVRA_PARAM_ELEMENT(kAutomixEditInputGroup)
namespace kAutomixEditOutputGroup = kAutomixEditInputGroup;
TOVRA_PARAM_ELEMENT(kAutomixSafeInputGroup)
namespace kAutomixSafeOutputGroup = kAutomixSafeInputGroup;
// Expanded from its own list although the name kSoloChOn exists in kSetupSoloChOn as well. The two
// constants are separate objects in separate namespaces and happen to have the same value, 0.
TOVRA_PARAM_ELEMENT(kSetupGroupSoloChOn)
TOVRA_PARAM_ELEMENT(kSetupGroupSoloMasterOn)
namespace kGlobalRecallSafeRemote = kSceneRecallSafeIn;
namespace kGlobalRecallSafePlugIn = kSceneRecallSafeIn;
namespace kGlobalRecallSafeMirt816 = kSceneRecallSafeIn;
namespace kGlobalRecallSafeInMasterFader = kSceneRecallSafeIn;
namespace kGlobalRecallSafeInMasterMute = kSceneRecallSafeIn;
namespace kGlobalRecallSafeOutMasterFader = kSceneRecallSafeIn;
namespace kGlobalRecallSafeOutMasterMute = kSceneRecallSafeIn;
TOVRA_PARAM_ELEMENT(kSetupCheckSum)
TOVRA_PARAM_ELEMENT(kBackupLCD)
TOVRA_PARAM_ELEMENT(kBackupLCDPage)
TOVRA_PARAM_ELEMENT(kBackupLCDCursorPos)
TOVRA_PARAM_ELEMENT(kBackupGEQCursorPos)
TOVRA_PARAM_ELEMENT(kBackupEffectCursorPos)
TOVRA_PARAM_ELEMENT(kBackupPluginCursorPos)
TOVRA_PARAM_ELEMENT(kBackupLCDHistory)
TOVRA_PARAM_ELEMENT(kBackupSurrLCDPage)
TOVRA_PARAM_ELEMENT(kBackupKeySelect)
TOVRA_PARAM_ELEMENT(kBackupMemoryScene)
TOVRA_PARAM_ELEMENT(kBackupMemoryInPatch)
TOVRA_PARAM_ELEMENT(kBackupMemoryOutPatch)
TOVRA_PARAM_ELEMENT(kBackupMemoryChLibrary)
TOVRA_PARAM_ELEMENT(kBackupMemoryEQLibrary)
TOVRA_PARAM_ELEMENT(kBackupMemoryGtLibrary)
TOVRA_PARAM_ELEMENT(kBackupMemoryCoLibrary)
TOVRA_PARAM_ELEMENT(kBackupMemoryEfLibrary)
TOVRA_PARAM_ELEMENT(kBackupMemoryGEQLibrary)
TOVRA_PARAM_ELEMENT(kBackupMemoryB2SLibrary)
TOVRA_PARAM_ELEMENT(kBackupMemoryMonLibrary)
TOVRA_PARAM_ELEMENT(kBackupMonitor)
TOVRA_PARAM_ELEMENT(kBackupOscAsignAUX)
TOVRA_PARAM_ELEMENT(kBackupOscAsignMatrix)
TOVRA_PARAM_ELEMENT(kBackupOscAsignBus)
TOVRA_PARAM_ELEMENT(kBackupOscAsignStereo)
TOVRA_PARAM_ELEMENT(kBackupOscSetting)
TOVRA_PARAM_ELEMENT(kBackupAutomix)
TOVRA_PARAM_ELEMENT(kBackupCascade)
TOVRA_PARAM_ELEMENT(kBackupFadCalibFlag)
TOVRA_PARAM_ELEMENT(kBackupFadCalibFdRank)
TOVRA_PARAM_ELEMENT(kBackupDIOSlot)
TOVRA_PARAM_ELEMENT(kBackupIntClock)
TOVRA_PARAM_ELEMENT(kBackupWCIn)
TOVRA_PARAM_ELEMENT(kBackupCascadeIn)
TOVRA_PARAM_ELEMENT(kBackupD2TrIn)
TOVRA_PARAM_ELEMENT(kBackupCurrentFs)
TOVRA_PARAM_ELEMENT(kBackupBLUKCategory)
TOVRA_PARAM_ELEMENT(kBackupTrackArm)
TOVRA_PARAM_ELEMENT(kBackupMachine)
TOVRA_PARAM_ELEMENT(kBackupTrackMaster)
TOVRA_PARAM_ELEMENT(kBackupLocateMaster)
TOVRA_PARAM_ELEMENT(kHuiChannel)
TOVRA_PARAM_ELEMENT(kHuiPanel)
TOVRA_PARAM_ELEMENT(kHuiDisplay)
TOVRA_PARAM_ELEMENT(kBackupEffect)
TOVRA_PARAM_ELEMENT(kBackupEffectKnobLine)
TOVRA_PARAM_ELEMENT(kBackupJoyStick)
TOVRA_PARAM_ELEMENT(kBackupSolo)
namespace kBackupInPatchTitle = kSceneTitle;
namespace kBackupOutPatchTitle = kSceneTitle;
namespace kBackupChLibraryTitle = kSceneTitle;
namespace kBackupEQLibraryTitle = kSceneTitle;
namespace kBackupGtLibraryTitle = kSceneTitle;
namespace kBackupCoLibraryTitle = kSceneTitle;
namespace kBackupEfLibraryTitle = kSceneTitle;
namespace kBackupGEQLibraryTitle = kSceneTitle;
namespace kBackupB2SLibraryTitle = kSceneTitle;
namespace kBackupMonLibraryTitle = kSceneTitle;
// The ten title aliases above all stand for kSceneTitle, so kCount is 16 in each of them.
TOVRA_PARAM_ELEMENT(kBackupPanelPrefs)
TOVRA_PARAM_ELEMENT(kAutomixScene)
TOVRA_PARAM_ELEMENT(kAutomixInPatchLib)
TOVRA_PARAM_ELEMENT(kAutomixOutPatchLib)
TOVRA_PARAM_ELEMENT(kAutomixInputLib)
namespace kAutomixBusLib = kAutomixInputLib;
namespace kAutomixAUXLib = kAutomixInputLib;
namespace kAutomixMatrixLib = kAutomixInputLib;
namespace kAutomixStereoLib = kAutomixInputLib;
TOVRA_PARAM_ELEMENT(kAutomixEffectLib)
TOVRA_PARAM_ELEMENT(kAutomixGEQLib)
TOVRA_PARAM_ELEMENT(kAutomixB2SLib)
TOVRA_PARAM_ELEMENT(kAutomixMonLib)
TOVRA_PARAM_ELEMENT(kOutPortTrimParam)
namespace kOutPortTrimLevel = kOutPortAttLevel;
TOVRA_PARAM_ELEMENT(kBackupSurroundFast)
TOVRA_PARAM_ELEMENT(kBackupDimmBack)
TOVRA_PARAM_ELEMENT(kEQBand)
TOVRA_PARAM_ELEMENT(kSetupMachineDaw)
TOVRA_PARAM_ELEMENT(kOperationLock)
TOVRA_PARAM_ELEMENT(kBackupLCDGeneral)
TOVRA_PARAM_ELEMENT(kInputAutoStatus)
namespace kBusAutoStatus = kInputAutoStatus;
namespace kAUXAutoStatus = kInputAutoStatus;
namespace kMatrixAutoStatus = kInputAutoStatus;
namespace kStereoAutoStatus = kInputAutoStatus;
TOVRA_PARAM_ELEMENT(kRemoteAutoStatus)
TOVRA_PARAM_ELEMENT(kAutomixInfo)
namespace kInGrpMasterAutoStatus = kInputAutoStatus;
namespace kOutGrpMasterAutoStatus = kInputAutoStatus;
TOVRA_PARAM_ELEMENT(kEffectAddOnEnable)
namespace kInputChannelDSPOn = kInputChannelOn;
namespace kBusChannelDSPOn = kInputChannelOn;
namespace kAUXChannelDSPOn = kInputChannelOn;
namespace kMatrixChannelDSPOn = kInputChannelOn;
namespace kStereoChannelDSPOn = kInputChannelOn;
// From here on, thirteen aliases give the paste elements one constant, kGlobalPasteIndex, and a
// kCount of 1. Only kGlobalPasteEnable after them is expanded on its own.
TOVRA_PARAM_ELEMENT(kGlobalPasteIn)
namespace kGlobalPasteBus = kGlobalPasteIn;
namespace kGlobalPasteAUX = kGlobalPasteIn;
namespace kGlobalPasteMatrix = kGlobalPasteIn;
namespace kGlobalPasteStereo = kGlobalPasteIn;
namespace kGlobalPasteEffect = kGlobalPasteIn;
namespace kGlobalPasteGEQ = kGlobalPasteIn;
namespace kGlobalPasteRemote = kGlobalPasteIn;
namespace kGlobalPastePlugIn = kGlobalPasteIn;
namespace kGlobalPasteMirt816 = kGlobalPasteIn;
namespace kGlobalPasteInMasterFader = kGlobalPasteIn;
namespace kGlobalPasteInMasterMute = kGlobalPasteIn;
namespace kGlobalPasteOutMasterFader = kGlobalPasteIn;
namespace kGlobalPasteOutMasterMute = kGlobalPasteIn;
TOVRA_PARAM_ELEMENT(kGlobalPasteEnable)
TOVRA_PARAM_ELEMENT(kCardFiler)
TOVRA_PARAM_ELEMENT(kTouchSenseSel)
TOVRA_PARAM_ELEMENT(kMeterInputRaw)
namespace kMeterInput12P = kMeterInputRaw;
// Expanded separately because it has four values and other names than the raw form. With an alias
// to kMeterInputRaw, kCount would be 6 and kMeterGateOutH would not exist.
TOVRA_PARAM_ELEMENT(kMeterInput12H)
TOVRA_PARAM_ELEMENT(kMeterBusRaw)
namespace kMeterBus12P = kMeterBusRaw;
// The second namespace that the output meters borrow from: raw and P forms go to kMeterBusRaw with
// four values, H forms to this one with three. An H element aliased to the wrong one would offer a
// GR number that the element does not have.
TOVRA_PARAM_ELEMENT(kMeterBus12H)
namespace kMeterAUXRaw = kMeterBusRaw;
namespace kMeterAUX12P = kMeterBusRaw;
namespace kMeterAUX12H = kMeterBus12H;
namespace kMeterMatrixRaw = kMeterBusRaw;
namespace kMeterMatrix12P = kMeterBusRaw;
namespace kMeterMatrix12H = kMeterBus12H;
namespace kMeterStereoRaw = kMeterBusRaw;
namespace kMeterStereo12P = kMeterBusRaw;
namespace kMeterStereo12H = kMeterBus12H;
namespace kMeterStereo32P = kMeterBusRaw;
namespace kMeterStereo32H = kMeterBus12H;
TOVRA_PARAM_ELEMENT(kMeterEffectRaw)
namespace kMeterEffect12P = kMeterEffectRaw;
TOVRA_PARAM_ELEMENT(kMeterEffect12H)
TOVRA_PARAM_ELEMENT(kMeterGEQRaw)
namespace kMeterGEQ12P = kMeterGEQRaw;
namespace kMeterGEQ12H = kMeterGEQRaw;
TOVRA_PARAM_ELEMENT(kMeterCRRaw)
namespace kMeterCR32P = kMeterCRRaw;
namespace kMeterCR32H = kMeterCRRaw;
// Used by the raw form only. The two aliases after it go to kMeterCRRaw, as the list macros above
// do, so Param::kMeterMonitor12P::kMeterSurr does not compile.
TOVRA_PARAM_ELEMENT(kMeterMonitorRaw)
namespace kMeterMonitor12P = kMeterCRRaw;
namespace kMeterMonitor12H = kMeterCRRaw;
TOVRA_PARAM_ELEMENT(kMeterOscRaw)
namespace kMeterOsc12P = kMeterOscRaw;
namespace kMeterOsc12H = kMeterOscRaw;
TOVRA_PARAM_ELEMENT(kFaderTouchSens)
TOVRA_PARAM_ELEMENT(kDawOpPhase)
TOVRA_PARAM_ELEMENT(kDawOpInsert)
TOVRA_PARAM_ELEMENT(kDawOpDelay)
TOVRA_PARAM_ELEMENT(kDawOpRouting)
TOVRA_PARAM_ELEMENT(kDawOpGate)
TOVRA_PARAM_ELEMENT(kDawOpComp)
TOVRA_PARAM_ELEMENT(kDawOpAtt)
TOVRA_PARAM_ELEMENT(kDawOpAllEq)
TOVRA_PARAM_ELEMENT(kDawOpEq)
TOVRA_PARAM_ELEMENT(kDawOpSend)
TOVRA_PARAM_ELEMENT(kDawOpPanSurround)
TOVRA_PARAM_ELEMENT(kMCSPanner)
TOVRA_PARAM_ELEMENT(kMorraWindow)
// clang-format on
}  // namespace Param
#undef TOVRA_PARAM_ELEMENT
#undef TOVRA_PARAM_CONSTANT
#undef TOVRA_PARAM_NUMBER

// Every element has its namespace.
#define TOVRA_PARAM_LISTED(number, element) static_assert(Param::element::kCount > 0);
// Runs through the element list from MemElementNumbers.h and asks for Param::element::kCount in
// each entry. An element without a namespace stops the build because the name is unknown, and an
// empty list because kCount is 0. The number in the entry is not used, and the check works in one
// direction only: a namespace for an element that is not in the list goes unnoticed.
TOVRA_MEM_ELEMENTS(TOVRA_PARAM_LISTED)
#undef TOVRA_PARAM_LISTED

// Values that a part of the system puts to a use of its own, by the name of that use.
namespace Param {
namespace kOperationLock {
// The effect library's bookkeeping: the number being compared, and the number last cleared,
// recalled and stored (each of the three operations sets its own and zeroes the two others).
inline constexpr int kEfLibCompared = kOpeLockPassword1;
// Parameter 1 of kOperationLock. The namespace is reopened here under its real name, which C++
// allows; it would not allow it under a namespace alias, so extra names can only be added to an
// element that has its own expansion above.
inline constexpr int kEfLibCleared = kOpeLockPassword2;
// Parameter 2. After a recall of number 40, say, this one holds 40 while kEfLibCleared and
// kEfLibStored are 0, so the one that is not 0 tells which operation came last.
inline constexpr int kEfLibRecalled = kOpeLockPassword3;
// Parameter 3, the last of the four. As these names are made from the kOpeLockPassword constants,
// they follow if the list is reordered, and they stay inside the element as long as those values
// exist.
inline constexpr int kEfLibStored = kOpeLockPassword4;
}  // namespace kOperationLock
namespace kBackupLCDGeneral {
// The effect library's last number used in the groups 1-97, 123-221 and 98-122.
inline constexpr int kEfLibLastFirstGroup = kProToolsTabSel;
// Parameter 4, for numbers 123 to 221. Number 130, for example, belongs here and leaves the last
// numbers of the two other groups alone.
inline constexpr int kEfLibLastUserGroup = kOutputAttPortSel;
// Parameter 5, for numbers 98 to 122, which lie between the two other groups. The parameters are
// not in the order of the number ranges: 3 is for 1-97, 4 for 123-221 and 5 for 98-122, so the
// group must be chosen by range and not by counting up.
inline constexpr int kEfLibLastSecondGroup = kSlotChoiceSw;
}  // namespace kBackupLCDGeneral
namespace kInputAUX {
// Each AUX send is three values: on, pre and level.
inline constexpr int kAUXSendStride = kAUX2On - kAUX1On;
}  // namespace kInputAUX
}  // namespace Param

// The preferences: kSetupPreference holds one preference a channel, each at parameter kPreference.
namespace Preference {
// A channel number of kSetupPreference, not a parameter number: the value is found at channel 15,
// parameter kPreference, which is 0. Swapping the two would ask for parameter 15 of an element
// that has only one.
inline constexpr int kZeroDbScene = 15;  // scene 1 recalls the input faders at 0 dB
// Channel 17 of the same element, again with parameter kPreference. The constants here are channel
// numbers, so they are not checked against the element's kCount, which counts parameters.
inline constexpr int kSceneAutoMode = 17;  // the scene memory's auto mode
}  // namespace Preference
