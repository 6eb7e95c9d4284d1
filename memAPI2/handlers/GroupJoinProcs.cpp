/*
 * Handles the assign switches of the EQ and dynamics groups. When a switch is set to 1, the first
 * channel already in that group supplies its setting, the joining channel copies it and leaves the
 * groups it was in, and its partner is brought along. The switch itself is then passed on to the
 * partner, whether it was set or cleared. Both kinds share one joining routine and differ in the
 * copy function and in what counts as a partner.
 */
#include "memAPI2/handlers/GroupJoinProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ChannelPairProcs.h"
#include "memAPI2/handlers/ChannelStripElements.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"

using namespace Handler;

namespace {

// Arguments in order: elements, source element and channel, destination element and channel, mask.
typedef void (*CopyParams)(void**, quint32, quint32, quint32, quint32, quint32);

struct Member {
  quint32 element = 0;
  quint32 channel = 0;
  bool found = false;
};

// The first channel of a module whose switch (same parameter) is 1. A member past the target
// element's channels (inputs 32-39 have no compressor) is found too: reading its setting gives
// the element's defaults.
bool firstMember(void** elements, const GroupProcParam* d, quint32 channels, quint32 param, Member* m)
{
  // Without the target element there is no setting to copy, so the search finds nobody and leaves
  // *m untouched.
  const quint32 limit = at(elements, d->target) ? channels : 0;
  for (quint32 ch = 0; ch < limit; ++ch)
    if (get(elements, d->channelGroup, ch, param) == 1) {
      *m = Member{d->target, ch, true};
      return true;
    }
  return false;
}

// Inputs 0-39; outputs: buses, then AUX sends, then stereo outputs, never the matrix.
Member findSource(void** elements, const GroupProcParam* d, quint32 param, bool eq)
{
  Member m;
  if (d->channelGroup == MemElem::kInputGroup) {
    firstMember(elements, d, ConsoleSize::kInputs, param, &m);
    return m;
  }
  // The group reaches across the output modules, so the source may be of another kind than the
  // joining channel: an AUX send can take its EQ from a bus. The switch number must mean the same
  // group in each of them.
  const GroupProcParam* const outputs[3][2] = {
      {&GroupParamBusEQ, &GroupParamBusDynamics},
      {&GroupParamAUXEQ, &GroupParamAUXDynamics},
      {&GroupParamStereoEQ, &GroupParamStereoDynamics},
  };
  const quint32 counts[3] = {ConsoleSize::kBuses, ConsoleSize::kAUX, ConsoleSize::kStereo};
  for (int i = 0; i < 3; ++i)
    if (firstMember(elements, outputs[i][eq ? 0 : 1], counts[i], param, &m))
      break;
  return m;
}

// Every assign switch of the kind that is 1 for the channel := 0.
void leaveGroups(void** elements, const GroupProcParam* d, quint32 channel, quint32 mask)
{
  for (quint32 i = 0; i < d->groups; ++i)
    if (get(elements, d->channelGroup, channel, d->firstAssign + i) == 1)
      related(elements, d->channelGroup, channel, d->firstAssign + i, 0, mask);
}

void join(void** elements, ElementParams* write, const GroupProcParam* d, bool carryPartner, CopyParams copy, bool eq,
          quint32 mask)
{
  const quint32 c = *write->channel;
  // The source has to be looked up before any switch is cleared. If the group is empty, nothing is
  // copied and the channel keeps its own setting.
  const Member source = findSource(elements, d, *write->param, eq);
  if (source.found)
    copy(elements, source.element, source.channel, d->target, c, mask);
  leaveGroups(elements, d, c, mask);
  // The partner copies from the joining channel, not from the source, so this must follow the
  // first copy. In an empty group it still receives the joining channel's setting.
  if (carryPartner) {
    leaveGroups(elements, d, partner(c), mask);
    copy(elements, d->target, c, d->target, partner(c), mask);
  }
}

}  // namespace

void CopyEQParams(void** elements, quint32 sourceElement, quint32 sourceChannel, quint32 destinationElement,
                  quint32 destinationChannel, quint32 mask)
{
  for (quint32 p = 0; p < Param::kInputEQ::kCount; ++p)
    related(elements, destinationElement, destinationChannel, p, get(elements, sourceElement, sourceChannel, p), mask);
}

void CopyCompParams(void** elements, quint32 sourceElement, quint32 sourceChannel, quint32 destinationElement,
                    quint32 destinationChannel, quint32 mask)
{
  // kCompLink stays out because it describes the channel's tie to its own partner, which the
  // source's value would overwrite.
  for (quint32 p = 0; p < Param::kInputComp::kCount; ++p)
    if (p != Param::kInputComp::kCompLink)
      related(elements, destinationElement, destinationChannel, p, get(elements, sourceElement, sourceChannel, p),
              mask);
}

quint8 CommonEQGroupProc(void** elements, ElementParams* write, const GroupProcParam* d, quint32 mask)
{
  // Clearing a switch copies no setting; it only goes through the pair rule.
  if (*write->value == 1)
    join(elements, write, d, paired(elements, d->pair, *write->channel), CopyEQParams, true, mask);
  return ModulePairProcCommon(elements, write, d->pair, mask);
}

quint8 CommonDynamicsGroupProc(void** elements, ElementParams* write, const GroupProcParam* d, quint32 mask)
{
  const quint32 c = *write->channel;
  // Either a pair or a compressor link is enough for the partner to follow.
  const bool linked = paired(elements, d->pair, c) || get(elements, d->target, c, Param::kInputComp::kCompLink) != 0;
  if (*write->value == 1)
    join(elements, write, d, linked, CopyCompParams, false, mask);
  // Written directly instead of through the pair rule, so that a partner joined only by kCompLink
  // gets the switch too.
  if (linked)
    related(elements, *write->element, partner(c), *write->param, *write->value, mask);
  return 1;
}
