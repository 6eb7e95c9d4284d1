// The twenty group descriptions: target, pair element, number of groups, scene group element and
// first enable, channel group element and first assign, reference level parameter, group-master
// channel record.
#include "memAPI2/handlers/GroupProcParam.h"

const GroupProcParam GroupParamInFader = {27, 23, 8, 20, 0, 37, 0, 24, &GroupMasterInputSolo};
const GroupProcParam GroupParamInMute = {25, 23, 8, 20, 8, 37, 8, 0, &GroupMasterInputChannelOn};
const GroupProcParam GroupParamInDynamics = {30, 23, 4, 20, 16, 37, 16, 0, nullptr};
const GroupProcParam GroupParamInEQ = {31, 23, 4, 20, 20, 37, 20, 0, nullptr};
const GroupProcParam GroupParamBusFader = {42, 38, 4, 21, 0, 50, 0, 16, &GroupMasterBusSolo};
const GroupProcParam GroupParamBusMute = {40, 38, 4, 21, 4, 50, 4, 0, &GroupMasterBusChannelOn};
const GroupProcParam GroupParamBusDynamics = {44, 38, 4, 21, 8, 50, 8, 0, nullptr};
const GroupProcParam GroupParamBusEQ = {45, 38, 4, 21, 12, 50, 12, 0, nullptr};
const GroupProcParam GroupParamAUXFader = {56, 51, 4, 21, 0, 63, 0, 16, &GroupMasterAUXSolo};
const GroupProcParam GroupParamAUXMute = {53, 51, 4, 21, 4, 63, 4, 0, &GroupMasterAUXChannelOn};
const GroupProcParam GroupParamAUXDynamics = {58, 51, 4, 21, 8, 63, 8, 0, nullptr};
const GroupProcParam GroupParamAUXEQ = {59, 51, 4, 21, 12, 63, 12, 0, nullptr};
const GroupProcParam GroupParamMatrixFader = {68, 64, 4, 21, 0, 73, 0, 16, &GroupMasterMatrixSolo};
const GroupProcParam GroupParamMatrixMute = {66, 64, 4, 21, 4, 73, 4, 0, &GroupMasterMatrixChannelOn};
const GroupProcParam GroupParamMatrixDynamics = {70, 64, 4, 21, 8, 73, 8, 0, nullptr};
const GroupProcParam GroupParamMatrixEQ = {71, 64, 4, 21, 12, 73, 12, 0, nullptr};
const GroupProcParam GroupParamStereoFader = {78, 74, 4, 21, 0, 85, 0, 16, &GroupMasterStereoSolo};
const GroupProcParam GroupParamStereoMute = {76, 74, 4, 21, 4, 85, 4, 0, &GroupMasterStereoChannelOn};
const GroupProcParam GroupParamStereoDynamics = {80, 74, 4, 21, 8, 85, 8, 0, nullptr};
const GroupProcParam GroupParamStereoEQ = {81, 74, 4, 21, 12, 85, 12, 0, nullptr};

const GroupProcParam* const GroupProcParamTable[kGroupProcParamCount] = {
    &GroupParamInFader,     &GroupParamInMute,     &GroupParamInDynamics,     &GroupParamInEQ,
    &GroupParamBusFader,    &GroupParamBusMute,    &GroupParamBusDynamics,    &GroupParamBusEQ,
    &GroupParamAUXFader,    &GroupParamAUXMute,    &GroupParamAUXDynamics,    &GroupParamAUXEQ,
    &GroupParamMatrixFader, &GroupParamMatrixMute, &GroupParamMatrixDynamics, &GroupParamMatrixEQ,
    &GroupParamStereoFader, &GroupParamStereoMute, &GroupParamStereoDynamics, &GroupParamStereoEQ,
};
