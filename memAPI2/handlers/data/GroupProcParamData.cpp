// The twenty group descriptions: target, pair element, number of groups, scene group element and
// first enable, channel group element and first assign, reference level parameter, group-master
// channel record.
#include "handlers/GroupProcParam.h"
#include "memAPI2/MemElementNumbers.h"

using namespace Elem;

const GroupProcParam GroupParamInFader = {kInputFader, kInputPair, 8, kSceneInputGroup, 0, kInputGroup, 0, 24, &GroupMasterInputSolo};
const GroupProcParam GroupParamInMute = {kInputChannelOn, kInputPair, 8, kSceneInputGroup, 8, kInputGroup, 8, 0, &GroupMasterInputChannelOn};
const GroupProcParam GroupParamInDynamics = {kInputComp, kInputPair, 4, kSceneInputGroup, 16, kInputGroup, 16, 0, nullptr};
const GroupProcParam GroupParamInEQ = {kInputEQ, kInputPair, 4, kSceneInputGroup, 20, kInputGroup, 20, 0, nullptr};
const GroupProcParam GroupParamBusFader = {kBusFader, kBusPair, 4, kSceneOutputGroup, 0, kBusOutGroup, 0, 16, &GroupMasterBusSolo};
const GroupProcParam GroupParamBusMute = {kBusChannelOn, kBusPair, 4, kSceneOutputGroup, 4, kBusOutGroup, 4, 0, &GroupMasterBusChannelOn};
const GroupProcParam GroupParamBusDynamics = {kBusComp, kBusPair, 4, kSceneOutputGroup, 8, kBusOutGroup, 8, 0, nullptr};
const GroupProcParam GroupParamBusEQ = {kBusEQ, kBusPair, 4, kSceneOutputGroup, 12, kBusOutGroup, 12, 0, nullptr};
const GroupProcParam GroupParamAUXFader = {kAUXFader, kAUXPair, 4, kSceneOutputGroup, 0, kAUXOutGroup, 0, 16, &GroupMasterAUXSolo};
const GroupProcParam GroupParamAUXMute = {kAUXChannelOn, kAUXPair, 4, kSceneOutputGroup, 4, kAUXOutGroup, 4, 0, &GroupMasterAUXChannelOn};
const GroupProcParam GroupParamAUXDynamics = {kAUXComp, kAUXPair, 4, kSceneOutputGroup, 8, kAUXOutGroup, 8, 0, nullptr};
const GroupProcParam GroupParamAUXEQ = {kAUXEQ, kAUXPair, 4, kSceneOutputGroup, 12, kAUXOutGroup, 12, 0, nullptr};
const GroupProcParam GroupParamMatrixFader = {kMatrixFader, kMatrixPair, 4, kSceneOutputGroup, 0, kMatrixOutGroup, 0, 16, &GroupMasterMatrixSolo};
const GroupProcParam GroupParamMatrixMute = {kMatrixChannelOn, kMatrixPair, 4, kSceneOutputGroup, 4, kMatrixOutGroup, 4, 0, &GroupMasterMatrixChannelOn};
const GroupProcParam GroupParamMatrixDynamics = {kMatrixComp, kMatrixPair, 4, kSceneOutputGroup, 8, kMatrixOutGroup, 8, 0, nullptr};
const GroupProcParam GroupParamMatrixEQ = {kMatrixEQ, kMatrixPair, 4, kSceneOutputGroup, 12, kMatrixOutGroup, 12, 0, nullptr};
const GroupProcParam GroupParamStereoFader = {kStereoFader, kStereoPair, 4, kSceneOutputGroup, 0, kStereoOutGroup, 0, 16, &GroupMasterStereoSolo};
const GroupProcParam GroupParamStereoMute = {kStereoChannelOn, kStereoPair, 4, kSceneOutputGroup, 4, kStereoOutGroup, 4, 0, &GroupMasterStereoChannelOn};
const GroupProcParam GroupParamStereoDynamics = {kStereoComp, kStereoPair, 4, kSceneOutputGroup, 8, kStereoOutGroup, 8, 0, nullptr};
const GroupProcParam GroupParamStereoEQ = {kStereoEQ, kStereoPair, 4, kSceneOutputGroup, 12, kStereoOutGroup, 12, 0, nullptr};

const GroupProcParam* const GroupProcParamTable[kGroupProcParamCount] = {
    &GroupParamInFader,     &GroupParamInMute,     &GroupParamInDynamics,     &GroupParamInEQ,
    &GroupParamBusFader,    &GroupParamBusMute,    &GroupParamBusDynamics,    &GroupParamBusEQ,
    &GroupParamAUXFader,    &GroupParamAUXMute,    &GroupParamAUXDynamics,    &GroupParamAUXEQ,
    &GroupParamMatrixFader, &GroupParamMatrixMute, &GroupParamMatrixDynamics, &GroupParamMatrixEQ,
    &GroupParamStereoFader, &GroupParamStereoMute, &GroupParamStereoDynamics, &GroupParamStereoEQ,
};
