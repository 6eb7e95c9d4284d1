// The twenty group descriptions: target, pair element, number of groups, scene group element and
// first enable, channel group element and first assign, reference level parameter, group-master
// channel record.
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/GroupProcParam.h"

#include <iterator>

using namespace Elem;
namespace SceneIn = Param::kSceneInputGroup;
namespace ChIn = Param::kInputGroup;
namespace SceneOut = Param::kSceneOutputGroup;
namespace ChOut = Param::kBusOutGroup;  // every output module's group element has the bus's layout

// clang-format off
const GroupProcParam GroupParamInFader = {kInputFader, kInputPair, 8, kSceneInputGroup, SceneIn::kInFaderGroup1, kInputGroup, ChIn::kInGroupFader1, ChIn::kInGroupLevel, &GroupMasterInputSolo};
const GroupProcParam GroupParamInMute = {kInputChannelOn, kInputPair, 8, kSceneInputGroup, SceneIn::kInMuteGroup1, kInputGroup, ChIn::kInGroupMute1, 0, &GroupMasterInputChannelOn};
const GroupProcParam GroupParamInDynamics = {kInputComp, kInputPair, 4, kSceneInputGroup, SceneIn::kInDynamicsGroup1, kInputGroup, ChIn::kInGroupDynamics1, 0, nullptr};
const GroupProcParam GroupParamInEQ = {kInputEQ, kInputPair, 4, kSceneInputGroup, SceneIn::kInEQGroup1, kInputGroup, ChIn::kInGroupEQ1, 0, nullptr};
// clang-format on
// The four output modules' groups follow one rule: four groups of each kind, the enables and assigns
// of the fader, mute, dynamics and EQ groups from 0, 4, 8 and 12, the reference level at 16.
// clang-format off
#define OUTPUT_MODULE_GROUPS(m)                                                                               \
    const GroupProcParam GroupParam##m##Fader = {k##m##Fader, k##m##Pair, 4, kSceneOutputGroup, SceneOut::kOutFaderGroup1, \
                                                 k##m##OutGroup, ChOut::kBusGroupFader1, ChOut::kBusGroupLevel, \
                                                 &GroupMaster##m##Solo};                               \
    const GroupProcParam GroupParam##m##Mute = {k##m##ChannelOn, k##m##Pair, 4, kSceneOutputGroup, SceneOut::kOutMuteGroup1, \
                                                k##m##OutGroup, ChOut::kBusGroupMute1, 0, &GroupMaster##m##ChannelOn};            \
    const GroupProcParam GroupParam##m##Dynamics = {k##m##Comp, k##m##Pair, 4, kSceneOutputGroup, SceneOut::kOutDynamicsGroup1, \
                                                    k##m##OutGroup, ChOut::kBusGroupDynamics1, 0, nullptr};                           \
    const GroupProcParam GroupParam##m##EQ = {k##m##EQ, k##m##Pair, 4, kSceneOutputGroup, SceneOut::kOutEQGroup1, k##m##OutGroup, \
                                              ChOut::kBusGroupEQ1, 0, nullptr}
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
