/*
 * Routes writes of group parameters to the rule for their kind of group. A write to a channel
 * group element is matched against the assign ranges of that module's fader, mute, dynamics and EQ
 * descriptions, and the shared procedure for that kind decides the result. A write to a scene
 * group element enables or disables one fader or mute group, or resets them through the master
 * enable; for outputs this is repeated for the bus, AUX, matrix and stereo modules. A result of 0
 * refuses the write and 1 lets it be stored.
 */
#include "memAPI2/handlers/GroupMembershipProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ChannelOnMuteProcs.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/FaderGroupProcs.h"
#include "memAPI2/handlers/GroupJoinProcs.h"
#include "memAPI2/handlers/HandlerAccess.h"

namespace {

// The four descriptions of one module, by kind.
struct ModuleGroups {
  const GroupProcParam* fader;
  const GroupProcParam* mute;
  const GroupProcParam* dynamics;
  const GroupProcParam* eq;
};

const ModuleGroups kInput = {&GroupParamInFader, &GroupParamInMute, &GroupParamInDynamics, &GroupParamInEQ};
const ModuleGroups kBus = {&GroupParamBusFader, &GroupParamBusMute, &GroupParamBusDynamics, &GroupParamBusEQ};
const ModuleGroups kAUX = {&GroupParamAUXFader, &GroupParamAUXMute, &GroupParamAUXDynamics, &GroupParamAUXEQ};
const ModuleGroups kMatrix = {&GroupParamMatrixFader, &GroupParamMatrixMute, &GroupParamMatrixDynamics,
                              &GroupParamMatrixEQ};
const ModuleGroups kStereo = {&GroupParamStereoFader, &GroupParamStereoMute, &GroupParamStereoDynamics,
                              &GroupParamStereoEQ};
// An output group spans the modules in this order.
const ModuleGroups* const kOutputs[4] = {&kBus, &kAUX, &kMatrix, &kStereo};

// The upper end is excluded: firstParam 10 with count 8 takes 10 to 17, and a count of 0 matches
// nothing.
bool within(quint32 p, quint32 firstParam, quint32 count)
{
  return p >= firstParam && p < firstParam + count;
}

// A channel group element write, handed to its group kind by parameter range.
quint8 channelGroupWrite(void** elements, ElementParams* params, quint32 mask, const ModuleGroups& m,
                         quint32 masterFaderAssign, quint32 masterMuteAssign)
{
  // The ranges are tried in turn and the first match decides, so the four assign ranges of a
  // module must not overlap.
  const quint32 p = *params->param;
  if (within(p, m.fader->firstAssign, m.fader->groups))
    return CommonFaderGroupProc(elements, params, m.fader, mask);
  if (within(p, m.mute->firstAssign, m.mute->groups))
    return CommonMuteGroupProc(elements, params, m.mute, mask);
  if (within(p, m.dynamics->firstAssign, m.dynamics->groups))
    return CommonDynamicsGroupProc(elements, params, m.dynamics, mask);
  if (within(p, m.eq->firstAssign, m.eq->groups))
    return CommonEQGroupProc(elements, params, m.eq, mask);
  // A direct write of a master assignment is refused. Linked writes run no handler, so they can
  // still change it.
  if (p == masterFaderAssign || p == masterMuteAssign)
    return 0;
  return 1;
}

quint8 outputGroupWrite(void** elements, ElementParams* params, quint32 mask, const ModuleGroups& m)
{
  // The bus numbers serve all four output modules, so their group elements must keep the master
  // assignments at the same parameters.
  return channelGroupWrite(elements, params, mask, m, Param::kBusOutGroup::kOutMasterFaderAsgn,
                           Param::kBusOutGroup::kOutMasterMuteAsgn);
}

}  // namespace

quint8 InGroupProc(void** elements, ElementParams* params, quint32 mask)
{
  return channelGroupWrite(elements, params, mask, kInput, Param::kInputGroup::kInMasterFaderAsgn,
                           Param::kInputGroup::kInMasterMuteAsgn);
}

quint8 BusGroupProc(void** elements, ElementParams* params, quint32 mask)
{
  return outputGroupWrite(elements, params, mask, kBus);
}

quint8 AUXGroupProc(void** elements, ElementParams* params, quint32 mask)
{
  return outputGroupWrite(elements, params, mask, kAUX);
}

quint8 MatrixGroupProc(void** elements, ElementParams* params, quint32 mask)
{
  return outputGroupWrite(elements, params, mask, kMatrix);
}

quint8 StereoGroupProc(void** elements, ElementParams* params, quint32 mask)
{
  return outputGroupWrite(elements, params, mask, kStereo);
}

// The enable write itself is stored after the handler returns, so the enable procedures are given
// the new state.
quint8 SceneInGroupProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  // Subtracting firstEnable turns the parameter into a group number: firstEnable + 2 is group 2.
  if (within(p, GroupParamInFader.firstEnable, GroupParamInFader.groups)) {
    FaderGroupEnableProc(elements, &GroupParamInFader, p - GroupParamInFader.firstEnable, v != 0, mask);
  } else if (within(p, GroupParamInMute.firstEnable, GroupParamInMute.groups)) {
    MuteGroupEnableProc(elements, &GroupParamInMute, p - GroupParamInMute.firstEnable, v != 0, mask);
  } else if (p == Param::kSceneInputGroup::kInFaderGrpMasterEnable) {
    // The reset procedure is not given the new value, so the switch is stored before the call;
    // otherwise the model would still hold the old one.
    Handler::related(elements, *params->element, *params->channel, p, v, mask);
    ResetAllFaderGroupCommon(elements, &GroupParamInFader, mask);
  } else if (p == Param::kSceneInputGroup::kInMuteGrpMasterEnable) {
    Handler::related(elements, *params->element, *params->channel, p, v, mask);
    ResetAllMuteGroupCommon(elements, &GroupParamInMute, mask);
  }
  // Every path lets the write through, including parameters that match no branch and so have no
  // rule here.
  return 1;
}

quint8 SceneOutGroupProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  // The range is tested with the bus description only, but each module subtracts its own
  // firstEnable. The four must be equal; a larger one would make the unsigned subtraction wrap to
  // a huge group number.
  if (within(p, GroupParamBusFader.firstEnable, GroupParamBusFader.groups)) {
    for (const ModuleGroups* m : kOutputs)
      FaderGroupEnableProc(elements, m->fader, p - m->fader->firstEnable, v != 0, mask);
  } else if (within(p, GroupParamBusMute.firstEnable, GroupParamBusMute.groups)) {
    for (const ModuleGroups* m : kOutputs)
      MuteGroupEnableProc(elements, m->mute, p - m->mute->firstEnable, v != 0, mask);
  } else if (p == Param::kSceneOutputGroup::kOutFaderGrpMasterEnable) {
    // One store before the loop is enough, since the four modules share this switch.
    Handler::related(elements, *params->element, *params->channel, p, v, mask);
    for (const ModuleGroups* m : kOutputs)
      ResetAllFaderGroupCommon(elements, m->fader, mask);
  } else if (p == Param::kSceneOutputGroup::kOutMuteGrpMasterEnable) {
    Handler::related(elements, *params->element, *params->channel, p, v, mask);
    for (const ModuleGroups* m : kOutputs)
      ResetAllMuteGroupCommon(elements, m->mute, mask);
  }
  return 1;
}
