/*
 * Answers which enabled group a channel belongs to, separately for fader, mute, EQ and dynamics
 * groups. Inputs have one description per kind; for outputs the description is picked by the
 * element that was written. Both ways end in the same search, which returns the group number or
 * -1.
 */
#include "memAPI2/handlers/GroupLookup.h"

#include "memAPI2/handlers/HandlerAccess.h"

namespace {

// Output descriptions of one kind, bus, AUX, matrix, stereo.
qint32 findOutput(void** elements, const GroupProcParam* const (&kinds)[4], quint32 element, quint32 channel)
{
  // The target element identifies the module, so the caller passes the element that holds the
  // fader, switch or setting, not the group element. An element outside the four gives -1, as if
  // the channel had no group.
  for (const GroupProcParam* d : kinds)
    if (d->target == element)
      return FindGroupCommon(elements, d, channel);
  return -1;
}

const GroupProcParam* const kOutFader[4] = {&GroupParamBusFader, &GroupParamAUXFader, &GroupParamMatrixFader,
                                            &GroupParamStereoFader};
const GroupProcParam* const kOutMute[4] = {&GroupParamBusMute, &GroupParamAUXMute, &GroupParamMatrixMute,
                                           &GroupParamStereoMute};
const GroupProcParam* const kOutEQ[4] = {&GroupParamBusEQ, &GroupParamAUXEQ, &GroupParamMatrixEQ, &GroupParamStereoEQ};
const GroupProcParam* const kOutDynamics[4] = {&GroupParamBusDynamics, &GroupParamAUXDynamics,
                                               &GroupParamMatrixDynamics, &GroupParamStereoDynamics};

}  // namespace

// Only the lowest assigned group counts. A channel assigned to groups 1 and 3 gets -1 while group
// 1 is disabled, even if group 3 is enabled.
qint32 FindGroupCommon(void** elements, const GroupProcParam* d, quint32 channel)
{
  for (quint32 g = 0; g < d->groups; ++g) {
    if (Handler::get(elements, d->channelGroup, channel, d->firstAssign + g) == 0)
      continue;
    // The enable switches are read at channel 0 of the scene element, because they apply to the
    // whole group.
    return Handler::get(elements, d->sceneGroup, 0, d->firstEnable + g) == 1 ? qint32(g) : -1;
  }
  return -1;
}

qint32 mem_ChFaderFindGroup(void** elements, quint32 channel)
{
  return FindGroupCommon(elements, &GroupParamInFader, channel);
}

qint32 mem_ChOnFindGroup(void** elements, quint32 channel)
{
  return FindGroupCommon(elements, &GroupParamInMute, channel);
}

qint32 mem_ChEQFindGroup(void** elements, quint32 channel)
{
  return FindGroupCommon(elements, &GroupParamInEQ, channel);
}

qint32 mem_ChCompFindGroup(void** elements, quint32 channel)
{
  return FindGroupCommon(elements, &GroupParamInDynamics, channel);
}

qint32 mem_OutFaderFindGroup(void** elements, quint32 faderElement, quint32 channel)
{
  return findOutput(elements, kOutFader, faderElement, channel);
}

qint32 mem_OutOnFindGroup(void** elements, quint32 onElement, quint32 channel)
{
  return findOutput(elements, kOutMute, onElement, channel);
}

qint32 mem_OutEQFindGroup(void** elements, quint32 eqElement, quint32 channel)
{
  return findOutput(elements, kOutEQ, eqElement, channel);
}

qint32 mem_OutCompFindGroup(void** elements, quint32 compElement, quint32 channel)
{
  return findOutput(elements, kOutDynamics, compElement, channel);
}
