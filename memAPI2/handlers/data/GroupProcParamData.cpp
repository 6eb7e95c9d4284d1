// The twenty group descriptions: target, pair element, number of groups, scene group element and
// first enable, channel group element and first assign, reference level parameter, group-master
// channel record.
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/GroupProcParam.h"

#include <iterator>

using namespace Elem;

// clang-format off
const GroupProcParam GroupParamInFader = {kInputFader, kInputPair, 8, kSceneInputGroup, 0, kInputGroup, 0, 24, &GroupMasterInputSolo};
const GroupProcParam GroupParamInMute = {kInputChannelOn, kInputPair, 8, kSceneInputGroup, 8, kInputGroup, 8, 0, &GroupMasterInputChannelOn};
const GroupProcParam GroupParamInDynamics = {kInputComp, kInputPair, 4, kSceneInputGroup, 16, kInputGroup, 16, 0, nullptr};
// clang-format on
const GroupProcParam GroupParamInEQ = {kInputEQ, kInputPair, 4, kSceneInputGroup, 20, kInputGroup, 20, 0, nullptr};
// The four output modules' groups follow one rule: four groups of each kind, the enables and assigns
// of the fader, mute, dynamics and EQ groups from 0, 4, 8 and 12, the reference level at 16.
// clang-format off
#define OUTPUT_MODULE_GROUPS(m)                                                                               \
    const GroupProcParam GroupParam##m##Fader = {k##m##Fader, k##m##Pair, 4, kSceneOutputGroup, 0, k##m##OutGroup, \
                                                 0, 16, &GroupMaster##m##Solo};                               \
    const GroupProcParam GroupParam##m##Mute = {k##m##ChannelOn, k##m##Pair, 4, kSceneOutputGroup, 4,          \
                                                k##m##OutGroup, 4, 0, &GroupMaster##m##ChannelOn};            \
    const GroupProcParam GroupParam##m##Dynamics = {k##m##Comp, k##m##Pair, 4, kSceneOutputGroup, 8,           \
                                                    k##m##OutGroup, 8, 0, nullptr};                           \
    const GroupProcParam GroupParam##m##EQ = {k##m##EQ, k##m##Pair, 4, kSceneOutputGroup, 12, k##m##OutGroup, 12, \
                                              0, nullptr}
// clang-format on

OUTPUT_MODULE_GROUPS(Bus);
OUTPUT_MODULE_GROUPS(AUX);
OUTPUT_MODULE_GROUPS(Matrix);
OUTPUT_MODULE_GROUPS(Stereo);

#undef OUTPUT_MODULE_GROUPS

const GroupProcParam* const GroupProcParamTable[] = {
    &GroupParamInFader,     &GroupParamInMute,     &GroupParamInDynamics,     &GroupParamInEQ,
    &GroupParamBusFader,    &GroupParamBusMute,    &GroupParamBusDynamics,    &GroupParamBusEQ,
    &GroupParamAUXFader,    &GroupParamAUXMute,    &GroupParamAUXDynamics,    &GroupParamAUXEQ,
    &GroupParamMatrixFader, &GroupParamMatrixMute, &GroupParamMatrixDynamics, &GroupParamMatrixEQ,
    &GroupParamStereoFader, &GroupParamStereoMute, &GroupParamStereoDynamics, &GroupParamStereoEQ,
};
extern const quint32 kGroupProcParamCount = quint32(std::size(GroupProcParamTable));
