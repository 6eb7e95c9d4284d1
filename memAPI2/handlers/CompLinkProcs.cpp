/*
 * Keeps compressor channels equal across pairs, compressor links and dynamics groups when one of
 * them is written. ChCompProc serves the inputs and OutCompProcCommon the output modules; both
 * send a kCompLink write to linkWrite and any other to valueWrite. valueWrite limits the value,
 * takes a snapshot of the written channel and brings group members and partner to it. The handlers
 * do not store the write itself: they may adjust its value in place, add linked writes, and return
 * 1 to let it go on or 0 to refuse it.
 */
#include "memAPI2/handlers/CompLinkProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ChannelStripElements.h"
#include "memAPI2/handlers/GroupLookup.h"
#include "memAPI2/handlers/GroupMemberWalk.h"

using namespace Handler;
using namespace StripValue;

namespace {

constexpr quint32 kGroupsOfAKind = 4;

// One module's compressor rule.
struct CompModule {
  quint32 pairElement;
  quint32 groupElement;
  // First of four consecutive assign parameters in groupElement; linkWrite copies this number up
  // to this number + 3.
  quint32 firstDynamicsAssign;
};

// kCompLink written 1 or 0 on channel c of compressor element e; the result is the handler's.
quint8 linkWrite(void** elements, quint32 e, quint32 c, qint32 v, const CompModule& m, quint32 mask)
{
  const quint32 q = partner(c);
  const bool isPaired = paired(elements, m.pairElement, c);
  // Unlinking is refused while the channel is paired. Otherwise the partner's link is cleared too,
  // so that neither side stays linked alone; settings and group membership are left as they are.
  if (v != 1) {
    if (isPaired)
      return 0;
    related(elements, e, q, Param::kInputComp::kCompLink, 0, mask);
    return 1;
  }
  // The partner takes over the channel's dynamics-group membership.
  for (quint32 s = m.firstDynamicsAssign; s < m.firstDynamicsAssign + kGroupsOfAKind; ++s)
    related(elements, m.groupElement, q, s, get(elements, m.groupElement, c, s) == 1 ? 1 : 0, mask);
  // Paired channels already follow each other through valueWrite, so only an unpaired partner
  // needs the full setting. The link is left out of the copy and written last.
  if (!isPaired)
    for (quint32 i = 0; i < Param::kInputComp::kCount; ++i)
      if (i != Param::kInputComp::kCompLink)
        related(elements, e, q, i, get(elements, e, c, i), mask);
  related(elements, e, q, Param::kInputComp::kCompLink, 1, mask);
  return 1;
}

// A compressor channel as stored.
struct CompSetting {
  qint32 value[Param::kInputComp::kCount];
};

CompSetting readSetting(void** elements, quint32 e, quint32 c)
{
  CompSetting s;
  for (quint32 i = 0; i < Param::kInputComp::kCount; ++i)
    s.value[i] = get(elements, e, c, i);
  return s;
}

// The full copy from a setting read before the write under way.
void forceCopyFrom(void** elements, const CompSetting& source, quint32 skippedParam, quint32 destinationElement,
                   quint32 destinationChannel, quint32 mask, quint8 groupFlag)
{
  // During a recall only this bulk copy is dropped; valueWrite still sends the single written
  // value.
  if (recalling(elements))
    return;
  CElement* destination = at(elements, destinationElement);
  if (!destination)
    return;
  for (quint32 i = 0; i < Param::kInputComp::kCount; ++i) {
    // The skipped parameter is the one being written: the snapshot holds its old value, which
    // would undo the new one just sent. With the group flag, kCompLocComp stays each member's own;
    // a partner is copied without the flag and takes it as well.
    if (i == Param::kInputComp::kCompLink || i == skippedParam || (groupFlag && i == Param::kInputComp::kCompLocComp))
      continue;
    // A value the destination already holds would be refused as unchanged: the read is cheaper.
    if (destination->GetIndParam(destinationChannel, i) != source.value[i])
      related(elements, destinationElement, destinationChannel, i, source.value[i], mask);
  }
}

// Any other parameter: the limits, then the group members, then the pair or link partner.
quint8 valueWrite(void** elements, ElementParams* write, const CompModule& m, qint32 group, const GroupWalkModule* walk,
                  quint32 walkModules, quint32 mask)
{
  // Must run before the value and the snapshot are read: it can lower the value in place and
  // correct the stored knee or ratio, and the copies have to carry the corrected figures.
  LimitCompParam(elements, write, mask);
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  const quint32 p = *write->param;
  const qint32 v = *write->value;
  // The written channel does not change until the write is stored: one read serves every copy.
  const CompSetting source = readSetting(elements, e, c);
  // A negative group skips the members, and a kCompLocComp write never goes to them.
  if (group >= 0 && p != Param::kInputComp::kCompLocComp)
    forEachGroupMember(elements, walk, walkModules, quint32(group), m.pairElement, c,
                       [&](quint32 target, quint32 member) {
                         related(elements, target, member, p, v, mask);
                         forceCopyFrom(elements, source, p, target, member, mask, 1);
                       });
  // Either tie is enough, so a linked channel updates its partner even when the two are not
  // paired.
  if (paired(elements, m.pairElement, c) || source.value[Param::kInputComp::kCompLink] != 0) {
    related(elements, e, partner(c), p, v, mask);
    forceCopyFrom(elements, source, p, e, partner(c), mask, 0);
  }
  return 1;
}

}  // namespace

void LimitCompParam(void** elements, ElementParams* write, quint32 mask)
{
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  const qint32 v = *write->value;
  // For a type write this is still the old type, so that case tests the written value instead.
  const qint32 type = get(elements, e, c, Param::kInputComp::kCompType);
  const bool compander = type == 2 || type == 3;
  const bool compressor = type == 0 || type == 1;
  switch (*write->param) {
  case Param::kInputComp::kCompRatio:
    // With type 2 stored, a written ratio of 16 becomes 14, while 14 or less passes unchanged.
    if (compander && v > kRatioCompanderMax)
      *write->value = kRatioCompanderMax;
    break;
  case Param::kInputComp::kCompKnee:
    if (compressor && v > kKneeCompressorMax)
      *write->value = kKneeCompressorMax;
    break;
  case Param::kInputComp::kCompType:
    // Changing to type 0 with a stored knee of 9 first sets the knee to 5; a knee of 5 or less
    // adds no write. Changing to type 2 treats a ratio above 14 in the same way.
    if ((v == 0 || v == 1) && get(elements, e, c, Param::kInputComp::kCompKnee) > kKneeCompressorMax)
      related(elements, e, c, Param::kInputComp::kCompKnee, kKneeCompressorMax, mask);
    else if ((v == 2 || v == 3) && get(elements, e, c, Param::kInputComp::kCompRatio) > kRatioCompanderMax)
      related(elements, e, c, Param::kInputComp::kCompRatio, kRatioCompanderMax, mask);
    break;
  default:
    break;
  }
}

void ForceCopyCompParam(void** elements, quint32 sourceElement, quint32 skippedParam, quint32 sourceChannel,
                        quint32 destinationElement, quint32 destinationChannel, quint32 mask, quint8 groupFlag)
{
  forceCopyFrom(elements, readSetting(elements, sourceElement, sourceChannel), skippedParam, destinationElement,
                destinationChannel, mask, groupFlag);
}

quint8 ChCompProc(void** elements, ElementParams* params, quint32 mask)
{
  const CompModule input = {MemElem::kInputPair, MemElem::kInputGroup, GroupParamInDynamics.firstAssign};
  const quint32 c = *params->channel;
  if (*params->param == Param::kInputComp::kCompLink)
    return linkWrite(elements, *params->element, c, *params->value, input, mask);
  // During a scene recall the group is -1, so members are not written, but a pair or link partner
  // still is.
  const qint32 g = sceneRecalling(elements) ? -1 : mem_ChCompFindGroup(elements, c);
  return valueWrite(elements, params, input, g, &DynamicsInputWalk, 1, mask);
}

quint8 OutCompProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement, quint32 groupElement)
{
  const CompModule output = {pairElement, groupElement, GroupParamBusDynamics.firstAssign};
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  if (*write->param == Param::kInputComp::kCompLink)
    return linkWrite(elements, e, c, *write->value, output, mask);
  // The lookup needs the element as well as the channel, because one walk covers the output
  // modules and each member comes with its own element.
  const qint32 g = sceneRecalling(elements) ? -1 : mem_OutCompFindGroup(elements, e, c);
  return valueWrite(elements, write, output, g, DynamicsOutputWalk, kOutputWalkModules, mask);
}

quint8 BusCompProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutCompProcCommon(elements, params, mask, MemElem::kBusPair, MemElem::kBusOutGroup);
}

quint8 AUXCompProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutCompProcCommon(elements, params, mask, MemElem::kAUXPair, MemElem::kAUXOutGroup);
}

quint8 MatrixCompProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutCompProcCommon(elements, params, mask, MemElem::kMatrixPair, MemElem::kMatrixOutGroup);
}

quint8 StereoCompProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutCompProcCommon(elements, params, mask, MemElem::kStereoPair, MemElem::kStereoOutGroup);
}
