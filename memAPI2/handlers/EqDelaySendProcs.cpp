/*
 * Carries EQ, delay, AUX type and matrix send writes over to the channels and parameters that
 * depend on them. EQ handlers end in eqWrite, which sends the value to group members and the pair
 * partner and marks the parameters the display must read again. Delay handlers share
 * ChDelayProcCommon, which involves the partner only when the delay mode asks for it. An AUX type
 * write resets the input sends to that AUX, and a matrix send is repeated on the other matrix of
 * its pair. The written channel's own value is left to the write under way.
 */
#include "memAPI2/handlers/EqDelaySendProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ChannelStripElements.h"
#include "memAPI2/handlers/GroupLookup.h"
#include "memAPI2/handlers/GroupMemberWalk.h"
#include "memAPI2/handlers/PairedStep.h"

using namespace Handler;
using namespace StripValue;

namespace {

// Dirty set 8 on (e, c, i): the display side reads the parameter again.
void mark(void** elements, quint32 e, quint32 c, quint32 i)
{
  // An absent element or a channel beyond the element's count is passed over, so callers need not
  // check either.
  CElement* element = at(elements, e);
  if (element && c < element->GetNumChannels())
    element->SetIndParamDirtyCore(c, i, kDirtyDisplaySet);
}

// The marking of the write, run as if the write were on (e, c); the write is given back as it was.
void markAt(void** elements, ElementParams* write, quint32 e, quint32 c, quint32 mask)
{
  // EQHpfLpf and EQMode take their target from the write, so it is pointed at (e, c) for the two
  // calls. Without the restore, later steps and the write itself would use the wrong element and
  // channel.
  const quint32 ownElement = *write->element;
  const quint32 ownChannel = *write->channel;
  *write->element = e;
  *write->channel = c;
  EQHpfLpf(elements, write, mask);
  EQMode(elements, write, mask);
  *write->element = ownElement;
  *write->channel = ownChannel;
}

// A member or partner takes the written value, then its own marking.
void follow(void** elements, ElementParams* write, quint32 e, quint32 c, quint32 mask)
{
  related(elements, e, c, *write->param, *write->value, mask);
  markAt(elements, write, e, c, mask);
}

quint8 eqWrite(void** elements, ElementParams* write, qint32 group, const GroupWalkModule* walk, quint32 walkModules,
               quint32 pairElement, quint32 mask)
{
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  // Members get both the value and the marking; a negative group skips them.
  if (group >= 0)
    forEachGroupMember(elements, walk, walkModules, quint32(group), pairElement, c,
                       [&](quint32 target, quint32 member) { follow(elements, write, target, member, mask); });
  // The written channel needs the marking only, since its value arrives with the write itself.
  markAt(elements, write, e, c, mask);
  if (paired(elements, pairElement, c))
    follow(elements, write, e, partner(c), mask);
  return 1;
}

// The sends of every input to AUX a: pre off; fixed: off at 0.00 dB; variable: on at level 0.
void resetSends(void** elements, quint32 aux, qint32 type, quint32 mask)
{
  // Each AUX has a block of send parameters in kInputAUX: base is the on switch, base + 1 pre and
  // base + 2 the level.
  const quint32 base = Param::kInputAUX::kAUXSendStride * aux;
  for (quint32 i = 0; i < ConsoleSize::kInputs; ++i) {
    related(elements, MemElem::kInputAUX, i, base + 1, 0, mask);
    // Any type other than kAUXFixed counts as variable.
    if (type == kAUXFixed) {
      related(elements, MemElem::kInputAUX, i, base, 0, mask);
      related(elements, MemElem::kInputAUX, i, base + 2, kAUXFixedLevel, mask);
    } else {
      // The level goes to 0 before the send is turned on, so a send that was off does not open at
      // its former level.
      related(elements, MemElem::kInputAUX, i, base + 2, 0, mask);
      related(elements, MemElem::kInputAUX, i, base, 1, mask);
    }
  }
}

// The same send to the other matrix of the pair 1/2, 3/4, 5/6, 7/8.
quint32 otherMatrixParam(quint32 param)
{
  // Each matrix takes two consecutive numbers, so the other matrix of the pair is 2 away and the
  // position within the two is kept. Parameter 1 gives 3 and 3 gives 1; 4 gives 6 and 6 gives 4.
  // Applying it twice returns the first number.
  return (param / 2) % 2 ? param - 2 : param + 2;
}

}  // namespace

void EQHpfLpf(void** elements, ElementParams* write, quint32)
{
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  const qint32 v = *write->value;
  // Only display marks are set here, no values. For the written channel, get still returns the Q
  // from before the write, which shows whether the band is leaving a filter setting: a low Q going
  // from 44 to 10 marks the low gain, and a high Q going from 43 to 10 marks the high gain.
  switch (*write->param) {
  case Param::kInputEQ::kEQLowQ:
    if (v == kQHPF)
      mark(elements, e, c, Param::kInputEQ::kEQHPFOn);
    else if (v == kQLPF)
      mark(elements, e, c, Param::kInputEQ::kEQLPFOn);
    else if (get(elements, e, c, Param::kInputEQ::kEQLowQ) == kQHPF)
      mark(elements, e, c, Param::kInputEQ::kEQLowG);
    break;
  case Param::kInputEQ::kEQHiQ:
    if (v == kQLPF)
      mark(elements, e, c, Param::kInputEQ::kEQLPFOn);
    else if (get(elements, e, c, Param::kInputEQ::kEQHiQ) == kQLPF)
      mark(elements, e, c, Param::kInputEQ::kEQHiG);
    break;
  default:
    break;
  }
}

void EQMode(void** elements, ElementParams* write, quint32)
{
  if (*write->param != Param::kInputEQ::kEQMode)
    return;
  // Any write of the mode marks the four band gains, whatever the new value is.
  for (quint32 gain :
       {Param::kInputEQ::kEQLowG, Param::kInputEQ::kEQLowMidG, Param::kInputEQ::kEQHiMidG, Param::kInputEQ::kEQHiG})
    mark(elements, *write->element, *write->channel, gain);
}

quint8 ChEQProc(void** elements, ElementParams* params, quint32 mask)
{
  // During a scene recall the group is -1: members are not written, but the pair partner still
  // follows.
  const qint32 g = sceneRecalling(elements) ? -1 : mem_ChEQFindGroup(elements, *params->channel);
  return eqWrite(elements, params, g, &EQInputWalk, 1, MemElem::kInputPair, mask);
}

quint8 OutEQProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement)
{
  // Output groups are looked up by element and channel together, and EQOutputWalk covers the
  // output modules.
  const qint32 g = sceneRecalling(elements) ? -1 : mem_OutEQFindGroup(elements, *write->element, *write->channel);
  return eqWrite(elements, write, g, EQOutputWalk, kOutputWalkModules, pairElement, mask);
}

quint8 BusEQProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutEQProcCommon(elements, params, mask, MemElem::kBusPair);
}

quint8 AUXEQProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutEQProcCommon(elements, params, mask, MemElem::kAUXPair);
}

quint8 MatrixEQProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutEQProcCommon(elements, params, mask, MemElem::kMatrixPair);
}

quint8 StereoEQProc(void** elements, ElementParams* params, quint32 mask)
{
  return OutEQProcCommon(elements, params, mask, MemElem::kStereoPair);
}

quint8 ChDelayProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement)
{
  // The partner is left alone during any recall, when the delay mode is 0 and when the channel is
  // not paired; the write then goes on by itself.
  if (recalling(elements) || get(elements, StripElem::kSceneDelayMode, 0, Param::kSceneDelayMode::kDelayMode) == 0 ||
      !paired(elements, pairElement, *write->channel))
    return 1;
  // Inputs have their own parameter number for the delay time; the output modules share the one of
  // kBusDelay.
  const quint32 t = pairElement == MemElem::kInputPair ? quint32(Param::kInputDelay::kInDelayTime)
                                                       : quint32(Param::kBusDelay::kOutDelayTime);
  return stepWithPartner(elements, write, t, mask);
}

quint8 ChDelayProc(void** elements, ElementParams* params, quint32 mask)
{
  // Only the delay time involves the partner; other delay parameters stay per channel.
  return *params->param == Param::kInputDelay::kInDelayTime
             ? ChDelayProcCommon(elements, params, mask, MemElem::kInputPair)
             : 1;
}

quint8 BusDelayProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == Param::kBusDelay::kOutDelayTime
             ? ChDelayProcCommon(elements, params, mask, MemElem::kBusPair)
             : 1;
}

quint8 AUXDelayProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == Param::kBusDelay::kOutDelayTime
             ? ChDelayProcCommon(elements, params, mask, MemElem::kAUXPair)
             : 1;
}

quint8 MatrixDelayProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == Param::kBusDelay::kOutDelayTime
             ? ChDelayProcCommon(elements, params, mask, MemElem::kMatrixPair)
             : 1;
}

quint8 StereoDelayProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == Param::kBusDelay::kOutDelayTime
             ? ChDelayProcCommon(elements, params, mask, MemElem::kStereoPair)
             : 1;
}

quint8 AUXTypeProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  resetSends(elements, c, v, mask);
  // A pair keeps one type: the partner takes it too, and its sends are reset in the same way, so
  // both AUX channels start from equal sends.
  if (paired(elements, MemElem::kAUXPair, c)) {
    related(elements, MemElem::kAUXType, partner(c), Param::kAUXType::kAUXTypeIndex, v, mask);
    resetSends(elements, partner(c), v, mask);
  }
  return 1;
}

quint8 BusToMatrixProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 e = *params->element;
  // Writes on any element but the AUX and stereo sends are refused.
  if (e != StripElem::kAUXToMatrix && e != StripElem::kStereoToMatrix)
    return 0;
  const quint32 c = *params->channel;
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  related(elements, e, c, otherMatrixParam(p), v, mask);
  // With a paired AUX one write reaches four sends: writing parameter 1 also sets 3 on the same
  // channel, and 1 and 3 on the partner. Stereo sends stop at the other matrix.
  if (e == StripElem::kAUXToMatrix && paired(elements, MemElem::kAUXPair, c)) {
    related(elements, e, partner(c), p, v, mask);
    related(elements, e, partner(c), otherMatrixParam(p), v, mask);
  }
  return 1;
}
