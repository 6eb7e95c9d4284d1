/*
 * Moves grouped faders together and keeps the reference positions from which each move is
 * measured. A fader write first looks for the channel's enabled group; without one, or during a
 * recall, only the pair rule applies. With a group, each visited member is placed from its own
 * stored reference, and the references stay unchanged while the group moves. They are taken when a
 * channel joins an enabled group, when a group is enabled and on a reset, so a reference has to be
 * in place before the first group move.
 */
#include "memAPI2/handlers/FaderGroupProcs.h"

#include "memAPI2/FaderLevelTables.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/ChannelPairProcs.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/GroupLookup.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/mem_ResetFaderGroupLevelInput.h"
#include "memAPI2/handlers/mem_ResetFaderGroupLevelOutput.h"

using namespace Handler;
using Param::kInputFader::kFader;
using Param::kInputFader::kFadeTime;

namespace {

// Highest fader position and also the last valid index of a fader law table.
constexpr quint16 kTop = kFaderLevelEntries - 1;

// Reads the fader from the target element and writes it to the level parameter of the channel's
// group element, where the move handlers later find it.
void storeReference(void** elements, const GroupProcParam* d, quint32 channel, quint32 mask)
{
  related(elements, d->channelGroup, channel, d->levelParam, get(elements, d->target, channel, kFader), mask);
}

// Limits a stored or written value to 0..kTop, because the result is used as an index into a law
// table.
quint16 position(qint32 v)
{
  return quint16(qBound(0, v, int(kTop)));
}

// Members of one module whose assign switch g is 1 move from their references; the moving
// channel is skipped when skip is true.
void moveMembers(void** elements, const GroupProcParam* d, quint32 channels, quint32 group, bool skip, quint32 moving,
                 quint16 newLevel, quint16 reference, const qint16* table, quint32 mask)
{
  for (quint32 ch = 0; ch < channels; ++ch) {
    // Channel numbers repeat from module to module, so skip may be true only for the module that
    // holds the moving fader. That fader already receives the written value itself.
    if (skip && ch == moving)
      continue;
    if (get(elements, d->channelGroup, ch, d->firstAssign + group) != 1)
      continue;
    // The member's starting point is its reference, not its present fader position. Every step of
    // a long move is therefore calculated afresh, and neither rounding nor a stop at an end of the
    // range changes the offset between the members.
    const quint16 member = position(get(elements, d->channelGroup, ch, d->levelParam));
    related(elements, d->target, ch, kFader, CalcGroupFaderLevel(newLevel, reference, member, table), mask);
  }
}

}  // namespace

quint16 mem_SerachFromFaderTable(qint32 level, const qint16* table)
{
  // Binary search that needs a table in ascending order. It ends with two neighbouring positions,
  // and the nearer one wins. A level below the table ends at position 0 and a level above it at
  // kTop.
  qint32 lo = 0;
  qint32 hi = kTop;
  while (hi - lo >= 2) {
    const qint32 mid = (lo + hi) >> 1;
    if (table[mid] == level)
      return quint16(mid);
    if (level < table[mid])
      hi = mid;
    else
      lo = mid;
  }
  const qint32 below = level - table[lo];
  const qint32 above = table[hi] - level;
  const qint32 result = qAbs(below) < qAbs(above) ? lo : hi;
  return quint16(qMin(result, qint32(kTop)));
}

// Adds the level change of the moving fader to the member's level. With a reference at -1000, a
// new level of -400 and a member at -2000, the search looks for -2000 + 600 = -1400. Position 0 is
// settled before the table is used, and the order of the tests matters.
quint16 CalcGroupFaderLevel(quint16 newLevel, quint16 oldLevel, quint16 memberLevel, const qint16* table)
{
  if (newLevel == oldLevel)
    return memberLevel;
  if (newLevel == 0)
    return 0;
  // Has to precede the next test: when both references are 0, the member follows the moving fader
  // exactly instead of jumping to the top.
  if (oldLevel == memberLevel)
    return newLevel;
  // A fader raised from a reference of 0 sends the members with a higher reference to the top
  // position.
  if (oldLevel == 0)
    return kTop;
  // A member whose reference is 0 stays at 0 however far the others move.
  if (memberLevel == 0)
    return 0;
  return mem_SerachFromFaderTable(qint32(table[newLevel]) - table[oldLevel] + table[memberLevel], table);
}

void FaderGroupAssignProc(void** elements, const GroupProcParam* d, quint8 enabled, quint32 channel, quint32,
                          quint32 mask)
{
  // When the group is not enabled, the old reference is left as it is.
  if (enabled)
    storeReference(elements, d, channel, mask);
}

void FaderGroupEnableProc(void** elements, const GroupProcParam* d, quint32 group, quint8 enabled, quint32 mask)
{
  const quint32 channels = channelsOf(elements, d->channelGroup);
  for (quint32 ch = 0; ch < channels; ++ch)
    if (get(elements, d->channelGroup, ch, d->firstAssign + group) != 0)
      FaderGroupAssignProc(elements, d, enabled, ch, group, mask);
}

void ResetFaderGroupLevelCommon(void** elements, const GroupProcParam* d, quint32 group, quint32 mask)
{
  // A number past the kind's groups would address a parameter that is not one of its assign
  // switches.
  if (group >= d->groups)
    return;
  const quint32 channels = channelsOf(elements, d->channelGroup);
  for (quint32 ch = 0; ch < channels; ++ch)
    if (get(elements, d->channelGroup, ch, d->firstAssign + group) == 1)
      storeReference(elements, d, ch, mask);
}

void ResetAllFaderGroupCommon(void** elements, const GroupProcParam* d, quint32 mask)
{
  const quint32 channels = channelsOf(elements, d->channelGroup);
  for (quint32 ch = 0; ch < channels; ++ch)
    storeReference(elements, d, ch, mask);
}

quint8 CommonFaderGroupProc(void** elements, ElementParams* write, const GroupProcParam* d, quint32 mask)
{
  const quint32 c = *write->channel;
  const qint32 v = *write->value;
  // The caller must pass a write to an assign switch; a parameter below firstAssign would wrap
  // round to a huge group number.
  const quint32 g = *write->param - d->firstAssign;
  const bool isPaired = paired(elements, d->pair, c);
  const bool groupEnabled = get(elements, d->sceneGroup, 0, d->firstEnable + g) != 0;
  if (v == 1) {
    if (get(elements, d->sceneGroup, 0, d->firstEnable + g) == 1 && !recalling(elements)) {
      if (d->target == MemElem::kInputFader)
        mem_ResetFaderGroupLevelInput(elements, g, mask);
      else
        mem_ResetFaderGroupLevelOutput(elements, g, mask);
    }
    // A channel belongs to one fader group of the kind at a time. Joining group 2 of 8 clears
    // switches 0, 1 and 3 to 7, on the partner as well when the channels are paired.
    for (quint32 i = 0; i < d->groups; ++i) {
      if (i == g)
        continue;
      related(elements, d->channelGroup, c, d->firstAssign + i, 0, mask);
      if (isPaired)
        related(elements, d->channelGroup, partner(c), d->firstAssign + i, 0, mask);
    }
  }
  // References are taken only on joining a group that is enabled. Leaving a group, or joining a
  // disabled one, does not touch them; enabling the group later takes them.
  const quint8 enabled = (v != 0 && groupEnabled) ? 1 : 0;
  FaderGroupAssignProc(elements, d, enabled, c, g, mask);
  if (isPaired)
    FaderGroupAssignProc(elements, d, enabled, partner(c), g, mask);
  return ModulePairProcCommon(elements, write, d->pair, mask);
}

quint8 ChFaderProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 p = *params->param;
  if (p == kFadeTime)
    return ChPairProc(elements, params, mask);
  if (p != kFader) {
    mem_Assert(0);
    return 1;
  }
  const quint32 c = *params->channel;
  // A recall counts as no group, so a recalled fader does not drag the other members along.
  const qint32 g = recalling(elements) ? -1 : mem_ChFaderFindGroup(elements, c);
  if (g < 0) {
    // A non-zero kPairMS keeps the partner's fader out of the move. The result of the pair rule is
    // not used, so the write is answered with 1 either way.
    if (get(elements, MemElem::kInputPair, c, Param::kInputPair::kPairMS) == 0)
      ModulePairProcCommon(elements, params, MemElem::kInputPair, mask);
    return 1;
  }
  const GroupProcParam* d = &GroupParamInFader;
  const quint16 reference = position(get(elements, d->channelGroup, c, d->levelParam));
  moveMembers(elements, d, ConsoleSize::kInputs, quint32(g), true, c, position(*params->value), reference, fad_p10dB,
              mask);
  return 1;
}

quint8 OutFaderProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement)
{
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  const qint32 g = recalling(elements) ? -1 : mem_OutFaderFindGroup(elements, e, c);
  if (g < 0) {
    // Without a group, the partner gets the written value itself, not a difference.
    if (paired(elements, pairElement, c))
      related(elements, e, partner(c), kFader, *write->value, mask);
    return 1;
  }
  // The moving channel's reference comes from its own module.
  quint32 ownGroup = MemElem::kBusOutGroup;
  if (e == MemElem::kAUXFader)
    ownGroup = MemElem::kAUXOutGroup;
  else if (e == MemElem::kMatrixFader)
    ownGroup = MemElem::kMatrixOutGroup;
  else if (e == MemElem::kStereoFader)
    ownGroup = MemElem::kStereoOutGroup;
  // The level parameter number of the bus group element is used for all four output kinds, so
  // their group elements must keep it at the same place.
  const quint16 reference = position(get(elements, ownGroup, c, Param::kBusOutGroup::kBusGroupLevel));
  const quint16 newLevel = position(*write->value);
  // Buses, AUX sends, stereo outputs; the matrix outputs are not visited.
  moveMembers(elements, &GroupParamBusFader, ConsoleSize::kBuses, quint32(g), pairElement == MemElem::kBusPair, c,
              newLevel, reference, fad_p00dB, mask);
  // The moving channel is skipped only in its own module. A moving matrix fader matches none of
  // the three calls, so bus, AUX and stereo members with its channel number move too.
  moveMembers(elements, &GroupParamAUXFader, ConsoleSize::kAUX, quint32(g), pairElement == MemElem::kAUXPair, c,
              newLevel, reference, fad_p00dB, mask);
  moveMembers(elements, &GroupParamStereoFader, ConsoleSize::kStereo, quint32(g), pairElement == MemElem::kStereoPair,
              c, newLevel, reference, fad_p00dB, mask);
  return 1;
}

quint8 BusFaderProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kFader:
    return OutFaderProcCommon(elements, params, mask, MemElem::kBusPair);
  case kFadeTime:
    return BusPairProc(elements, params, mask);
  default:
    return 1;
  }
}

quint8 AUXFaderProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kFader:
    return OutFaderProcCommon(elements, params, mask, MemElem::kAUXPair);
  case kFadeTime:
    return AUXModulePairProc(elements, params, mask);
  default:
    return 1;
  }
}

quint8 MatrixFaderProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kFader:
    return OutFaderProcCommon(elements, params, mask, MemElem::kMatrixPair);
  case kFadeTime:
    return MatrixPairProc(elements, params, mask);
  default:
    return 1;
  }
}

quint8 StereoFaderProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kFader:
    return OutFaderProcCommon(elements, params, mask, MemElem::kStereoPair);
  case kFadeTime:
    return StereoPairProc(elements, params, mask);
  default:
    return 1;
  }
}

// Accepts each write without moving another fader.
quint8 InGroupMasterFaderProc(void**, ElementParams*, quint32)
{
  return 1;
}
