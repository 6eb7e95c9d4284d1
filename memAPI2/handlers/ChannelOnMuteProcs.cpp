/*
 * Carries a change of an on switch or a mute-group switch over to the other channels it affects.
 * An on handler first sets the moving channel through its module's master record, then either
 * toggles the other members of its mute group or, when there is no group, gives the pair partner
 * the same value. Assign and enable changes go through the master's assign function, which ties a
 * channel to a group or unties it. During a recall the on handlers look up no group, so just the
 * pair rule applies.
 */
#include "memAPI2/handlers/ChannelOnMuteProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ChannelPairProcs.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/GroupLookup.h"
#include "memAPI2/handlers/GroupMasterSetters.h"
#include "memAPI2/handlers/HandlerAccess.h"

using namespace Handler;

namespace {

// Every member of a module whose mute-group switch g is 1 toggles, the moving channel skipped
// when skip is true.
void toggleMembers(void** elements, const GroupProcParam* d, quint32 channels, quint32 group, bool skip, quint32 moving,
                   quint32 mask)
{
  const GroupMasterChannelClass* r = d->master;
  for (quint32 ch = 0; ch < channels; ++ch) {
    if (skip && ch == moving)
      continue;
    // Each member flips its own state and does not copy the moving channel's, so a mixed group
    // stays mixed: members at 1 and 0 become 0 and 1.
    if (get(elements, d->channelGroup, ch, d->firstAssign + group) == 1)
      SetChannelOn(elements, r, ch, 1 - get(elements, r->onElement, ch, r->onParam), mask);
  }
}

void assignToMaster(void** elements, const GroupProcParam* d, quint8 enabled, quint32 channel, quint32 group,
                    quint32 mask)
{
  const GroupMasterChannelClass* r = d->master;
  r->master->assign(elements, r->master, r, enabled, channel, group, mask);
}

// Switches the channel out of each group it is in; switches already at 0 are not written again.
void clearSwitches(void** elements, const GroupProcParam* d, quint32 channel, quint32 mask)
{
  for (quint32 i = 0; i < d->groups; ++i)
    if (get(elements, d->channelGroup, channel, d->firstAssign + i) == 1)
      related(elements, d->channelGroup, channel, d->firstAssign + i, 0, mask);
}

}  // namespace

// Setting a switch first clears the channel's switches for all groups, and those of its pair
// partner, so that a channel ends up in one group at most. The partner's new switch is written
// last, by ModulePairProcCommon; done earlier, the clearing would wipe it out.
quint8 CommonMuteGroupProc(void** elements, ElementParams* write, const GroupProcParam* d, quint32 mask)
{
  const quint32 c = *write->channel;
  const qint32 v = *write->value;
  const quint32 g = *write->param - d->firstAssign;
  const bool isPaired = paired(elements, d->pair, c);
  if (v == 1) {
    clearSwitches(elements, d, c, mask);
    if (isPaired)
      clearSwitches(elements, d, partner(c), mask);
  }
  // A channel is tied to the master only if its switch is being set and the group is enabled; in
  // the other cases the same call passes 0 to untie it.
  const quint8 enabled = (v != 0 && get(elements, d->sceneGroup, 0, d->firstEnable + g) != 0) ? 1 : 0;
  assignToMaster(elements, d, enabled, c, g, mask);
  if (isPaired)
    assignToMaster(elements, d, enabled, partner(c), g, mask);
  return ModulePairProcCommon(elements, write, d->pair, mask);
}

// Changes only the tie to the master; the members' assign switches stay as they are, so enabling
// the group again finds the same members. A missing group element counts as zero channels.
void MuteGroupEnableProc(void** elements, const GroupProcParam* d, quint32 group, quint8 enabled, quint32 mask)
{
  CElement* groupElement = at(elements, d->channelGroup);
  const quint32 channels = groupElement ? groupElement->GetNumChannels() : 0;
  for (quint32 ch = 0; ch < channels; ++ch)
    if (get(elements, d->channelGroup, ch, d->firstAssign + group) != 0)
      assignToMaster(elements, d, enabled, ch, group, mask);
}

void ResetAllMuteGroupCommon(void**, const GroupProcParam*, quint32) {}

quint8 ChOnProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  SetChannelOn(elements, &GroupMasterInputChannelOn, c, v, mask);
  // A negative result stands for no group. It is forced during a recall, so that one recalled
  // switch does not toggle others.
  const qint32 g = recalling(elements) ? -1 : mem_ChOnFindGroup(elements, c);
  if (g < 0) {
    if (paired(elements, MemElem::kInputPair, c))
      SetChannelOn(elements, &GroupMasterInputChannelOn, partner(c), v, mask);
    return 1;
  }
  // The moving channel already has its new value and is skipped; toggling it as well would undo
  // the write.
  toggleMembers(elements, &GroupParamInMute, ConsoleSize::kInputs, quint32(g), true, c, mask);
  return 1;
}

quint8 OutOnProcCommon(void** elements, const GroupMasterChannelClass* record, ElementParams* write, quint32 mask,
                       quint32 pairElement)
{
  const quint32 c = *write->channel;
  const qint32 v = *write->value;
  SetChannelOn(elements, record, c, v, mask);
  const qint32 g = recalling(elements) ? -1 : mem_OutOnFindGroup(elements, *write->element, c);
  if (g < 0) {
    if (paired(elements, pairElement, c))
      SetChannelOn(elements, record, partner(c), v, mask);
    return 1;
  }
  // Buses, AUX sends, stereo outputs; the matrix outputs are not visited.
  toggleMembers(elements, &GroupParamBusMute, ConsoleSize::kBuses, quint32(g), pairElement == MemElem::kBusPair, c,
                mask);
  // Channel numbers start again in each module, so the moving channel is skipped only where the
  // pair element shows it is the same module: when bus 2 moves, AUX 2 is another channel and still
  // toggles.
  toggleMembers(elements, &GroupParamAUXMute, ConsoleSize::kAUX, quint32(g), pairElement == MemElem::kAUXPair, c, mask);
  toggleMembers(elements, &GroupParamStereoMute, ConsoleSize::kStereo, quint32(g), pairElement == MemElem::kStereoPair,
                c, mask);
  return 1;
}

quint8 BusOnProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutOnProcCommon(elements, &GroupMasterBusChannelOn, params, mask, MemElem::kBusPair);
}

quint8 AUXOnProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutOnProcCommon(elements, &GroupMasterAUXChannelOn, params, mask, MemElem::kAUXPair);
}

quint8 MatrixOnProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutOnProcCommon(elements, &GroupMasterMatrixChannelOn, params, mask, MemElem::kMatrixPair);
}

quint8 StereoOnProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutOnProcCommon(elements, &GroupMasterStereoChannelOn, params, mask, MemElem::kStereoPair);
}

quint8 InGroupMasterMuteProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param == Param::kInMuteGrpMaster::kMasterMute)
    SetMasterMute(elements, &GroupMasterInMasterMute, *params->channel, *params->value, mask);
  return 1;
}

// The parameter is compared with the number from the input element's list, so the master mute
// needs the same number in both elements.
quint8 OutGroupMasterMuteProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param == Param::kInMuteGrpMaster::kMasterMute)
    SetMasterMute(elements, &GroupMasterOutMasterMute, *params->channel, *params->value, mask);
  return 1;
}
