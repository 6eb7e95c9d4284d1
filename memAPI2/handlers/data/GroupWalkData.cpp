// The modules the dynamics and EQ rules walk for a group's members, in walking order, with the
// channels visited in each: all 40 inputs (32-39 have group switches but no compressor), 8 buses,
// 8 AUX sends, 2 stereo outputs; the matrix outputs are never walked.
#include "memAPI2/handlers/GroupMemberWalk.h"

const GroupWalkModule DynamicsInputWalk = {&GroupParamInDynamics, 40};
const GroupWalkModule DynamicsOutputWalk[kOutputWalkModules] = {
    {&GroupParamBusDynamics, 8},
    {&GroupParamAUXDynamics, 8},
    {&GroupParamStereoDynamics, 2},
};
const GroupWalkModule EQInputWalk = {&GroupParamInEQ, 40};
const GroupWalkModule EQOutputWalk[kOutputWalkModules] = {
    {&GroupParamBusEQ, 8},
    {&GroupParamAUXEQ, 8},
    {&GroupParamStereoEQ, 2},
};
