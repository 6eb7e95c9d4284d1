/*
 * Carries gate, attenuator and balance writes over to the partner channel and keeps the two
 * recall-safe modes consistent. Gate parameters are copied as values, while attenuators and
 * balances move by a difference that the partner's range can shorten. A handler may change the
 * written value in place, and it returns 0 to turn a write down.
 */
#include "memAPI2/handlers/GateAttenuatorProcs.h"

#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ChannelStripElements.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/PairedStep.h"

using namespace Handler;

namespace {

// Every gate parameter of the partner but the link and skipped := the channel's own, ascending.
void copyGate(void** elements, quint32 channel, quint32 skipped, quint32 mask)
{
  // The skipped parameter is the one being written. The element still holds its old value at this
  // point, so copying it would undo the new value just sent to the partner.
  const quint32 other = partner(channel);
  for (quint32 i = 0; i < Param::kInputGate::kCount; ++i)
    if (i != Param::kInputGate::kGateLink && i != skipped)
      related(elements, MemElem::kInputGate, other, i, get(elements, MemElem::kInputGate, channel, i), mask);
}

}  // namespace

quint8 ChGateProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const quint32 k = *params->param;
  const qint32 v = *params->value;
  const bool isPaired = paired(elements, MemElem::kInputPair, c);

  if (k == Param::kInputGate::kGateLink) {
    if (v == 1) {
      // The channel that switches the link on is the source: its gate settings overwrite the
      // partner's before the partner's link switch is set.
      if (!isPaired)
        copyGate(elements, c, Param::kInputGate::kGateLink, mask);
      related(elements, MemElem::kInputGate, partner(c), Param::kInputGate::kGateLink, 1, mask);
      return 1;
    }
    // The gate link of paired channels cannot be released while the pair exists.
    if (isPaired)
      return 0;
    related(elements, MemElem::kInputGate, partner(c), Param::kInputGate::kGateLink, v, mask);
    return 1;
  }

  if (k == Param::kInputGate::kGateKeyCh) {
    // The last inputs past a whole number of twelve cannot select the key channels past the rest.
    CElement* gate = at(elements, MemElem::kInputGate);
    // With 40 channels, 36 belong to whole blocks of twelve and 4 remain. Channels 36 to 39 may
    // then select key channels 0 to 3, and a value of 4 or more is refused.
    const qint32 n = gate ? qint32(gate->GetNumChannels()) : 0;
    if (qint32(c) >= (n / 12) * 12 && v >= n % 12)
      return 0;
  }
  // The partner gets the new value first and then, outside a recall, the remaining gate parameters
  // too, which evens out earlier differences. During a recall only the written parameter is passed
  // on.
  if (isPaired || get(elements, MemElem::kInputGate, c, Param::kInputGate::kGateLink) != 0) {
    related(elements, MemElem::kInputGate, partner(c), k, v, mask);
    if (!recalling(elements))
      copyGate(elements, c, k, mask);
  }
  return 1;
}

quint8 ChAttProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement)
{
  // A recalled value is accepted as it is, without shortening it or moving the partner.
  if (recalling(elements) || !paired(elements, pairElement, *write->channel))
    return 1;
  return stepWithPartner(elements, write, Param::kInputAttenuator::kAtt, mask);
}

quint8 BalanceProcCommon(void** elements, ElementParams* write, quint32 mask)
{
  const quint32 e = *write->element;
  const quint32 c = *write->channel;
  qint32 minimum, maximum;
  parameterRange(elements, e, Param::kBusBalance::kBalance, &minimum, &maximum);
  const qint32 current = get(elements, e, c, Param::kBusBalance::kBalance);
  const qint32 other = get(elements, e, partner(c), Param::kBusBalance::kBalance);
  // Example for a range of -50 to 50: the channel is at 0, the partner at 45, and -20 is written.
  // The partner would reach 65, so d becomes 45 - 50 = -5; the write is changed to -5 and the
  // partner goes to 50.
  qint32 d = *write->value - current;
  if (d < 0 && other - d > maximum)
    d = other - maximum;
  else if (d >= 0 && other - d < minimum)
    d = other - minimum;
  *write->value = current + d;
  related(elements, e, partner(c), *write->param, other - d, mask);
  return 1;
}

quint8 InputAttenuatorProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == Param::kInputAttenuator::kAtt ? ChAttProcCommon(elements, params, mask, MemElem::kInputPair)
                                                         : 1;
}

quint8 BusAttenuatorProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == Param::kInputAttenuator::kAtt ? ChAttProcCommon(elements, params, mask, MemElem::kBusPair)
                                                         : 1;
}

quint8 AUXAttenuatorProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == Param::kInputAttenuator::kAtt ? ChAttProcCommon(elements, params, mask, MemElem::kAUXPair)
                                                         : 1;
}

quint8 MatrixBalanceProc(void** elements, ElementParams* params, quint32 mask)
{
  return BalanceProcCommon(elements, params, mask);
}

quint8 StereoBalanceProc(void** elements, ElementParams* params, quint32 mask)
{
  return BalanceProcCommon(elements, params, mask);
}

// The two recall-safe modes exclude each other; kRecallSafeMode cannot be switched off alone.
quint8 SceneRecallSafeEnableProc(void** elements, ElementParams* params, quint32 mask)
{
  // A recall may bring in both modes in either order, so neither is adjusted or refused then.
  if (recalling(elements))
    return 1;
  const quint32 e = *params->element;
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  switch (*params->param) {
  case Param::kSceneRecallSafeEnable::kRecallSafeMode:
    // Switching this mode on clears the other one. Switching it off is refused while the other is
    // 0, since neither would remain on.
    if (v != 0)
      related(elements, e, c, Param::kSceneRecallSafeEnable::kRecallSafeIndMode, 0, mask);
    else if (get(elements, e, c, Param::kSceneRecallSafeEnable::kRecallSafeIndMode) == 0)
      return 0;
    return 1;
  case Param::kSceneRecallSafeEnable::kRecallSafeIndMode:
    // The counterpart takes the opposite state, so switching this mode off turns kRecallSafeMode
    // on.
    related(elements, e, c, Param::kSceneRecallSafeEnable::kRecallSafeMode, v == 0 ? 1 : 0, mask);
    return 1;
  default:
    return 1;
  }
}
