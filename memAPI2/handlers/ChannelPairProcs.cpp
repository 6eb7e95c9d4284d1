/*
 * Keeps the two channels of a pair alike and adjusts what depends on pairing when a pair switch
 * changes. Simple handlers mirror a write to the partner through ModulePairProcCommon, while the
 * pair-switch handlers also reset links and pans, copy levels or call back into the model. The
 * handlers write the partner and dependent values, not the written parameter of the channel
 * itself. Where one returns 0 it has written nothing, so the refusing tests must stay ahead of the
 * first write.
 */
#include "memAPI2/handlers/ChannelPairProcs.h"

#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"

using namespace Handler;
using namespace ConsoleElem;
using MemElem::kAUXComp;
using MemElem::kAUXPair;
using MemElem::kAUXType;
using MemElem::kBusComp;
using MemElem::kBusPair;
using MemElem::kInputAUXPan;
using MemElem::kInputChannelPan;
using MemElem::kInputComp;
using MemElem::kInputFader;
using MemElem::kInputGate;
using MemElem::kInputGroup;
using MemElem::kInputPair;
using MemElem::kMatrixPair;
using MemElem::kScenePanLink;
using MemElem::kStereoPair;

namespace {

static_assert(ConsoleChannel::kLastNumberedInput + 1 == int(ConsoleSize::kInputsWithDynamics),
              "the inputs whose pair is fixed are those past the inputs with dynamics");

bool isLastInput(quint32 channel)
{
  return channel >= ConsoleSize::kInputsWithDynamics && channel < ConsoleSize::kInputs;
}

// Writes v to (e, p) of a channel and then of its partner.
void writeBoth(void** elements, quint32 e, quint32 channel, quint32 p, qint32 v, quint32 mask)
{
  related(elements, e, channel, p, v, mask);
  related(elements, e, partner(channel), p, v, mask);
}

}  // namespace

// Copies the write to the same element and parameter of the partner if the pair switch is on, and
// returns 1 in either case.
quint8 ModulePairProcCommon(void** elements, ElementParams* write, quint32 pairElement, quint32 mask)
{
  const quint32 channel = *write->channel;
  if (paired(elements, pairElement, channel))
    related(elements, *write->element, partner(channel), *write->param, *write->value, mask);
  return 1;
}

quint8 PairModeProc(void**, ElementParams* params, quint32)
{
  return *params->channel == 0 ? 1 : 0;
}

quint8 ChPairProc(void** elements, ElementParams* params, quint32 mask)
{
  return ModulePairProcCommon(elements, params, kInputPair, mask);
}

quint8 BusPairProc(void** elements, ElementParams* params, quint32 mask)
{
  return ModulePairProcCommon(elements, params, kBusPair, mask);
}

quint8 AUXModulePairProc(void** elements, ElementParams* params, quint32 mask)
{
  return ModulePairProcCommon(elements, params, kAUXPair, mask);
}

quint8 StereoPairProc(void** elements, ElementParams* params, quint32 mask)
{
  return ModulePairProcCommon(elements, params, kStereoPair, mask);
}

quint8 MatrixPairProc(void**, ElementParams*, quint32)
{
  return 0;
}

quint8 PairProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 e = *params->element;
  const quint32 c = *params->channel;
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  // One parameter number, taken from the bus list, is tested for all three pair elements, so they
  // must agree on it.
  const bool pairSwitch = (e == kBusPair || e == kMatrixPair || e == kStereoPair) && p == Param::kBusPair::kPair;
  const bool insert = (e == kMatrixInsert || e == kStereoInsert) && p <= Param::kMatrixInsert::kInsertLocInsert;
  if (!pairSwitch && !insert)
    return 1;
  // Only buses have extra work: unpairing drops the compressor link on both channels, and pairing
  // runs the callback with the even channel, whichever of the two was written.
  if (e == kBusPair) {
    if (v == 0)
      writeBoth(elements, kBusComp, c, Param::kBusComp::kCompLink, 0, mask);
    else
      first(elements)->BusPairCallback(quint16(evenChannel(c)));
  }
  // The partner is written without asking whether the two are paired. A pair switch has to reach
  // both halves even while they are still unpaired, and the insert parameters take the same path.
  related(elements, e, partner(c), p, v, mask);
  return 1;
}

// Handles the pair switch and the MS switch of an input; other parameters pass through with 1,
// even on the inputs whose pair is fixed. Those inputs refuse a change of either switch.
quint8 InputPairProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  if (p != Param::kInputPair::kPair && p != Param::kInputPair::kPairMS)
    return 1;
  if (c >= ConsoleSize::kInputsWithDynamics)
    return 0;
  const quint32 other = partner(c);
  if (p == Param::kInputPair::kPair) {
    // MS mode and the gate and compressor links make sense only within a pair, so unpairing clears
    // them on both channels.
    if (v == 0) {
      writeBoth(elements, kInputPair, c, Param::kInputPair::kPairMS, 0, mask);
      writeBoth(elements, kInputGate, c, Param::kInputGate::kGateLink, 0, mask);
      writeBoth(elements, kInputComp, c, Param::kInputComp::kCompLink, 0, mask);
    } else {
      first(elements)->ChPairCallback(quint16(evenChannel(c)));
    }
    related(elements, kInputPair, other, Param::kInputPair::kPair, v, mask);
    return 1;
  }
  // Leaving MS mode on a paired input brings the odd channel's fader and group level back to the
  // even channel's values. On an unpaired input there is nothing to align, and only the switch is
  // passed on.
  if (v == 0) {
    if (paired(elements, kInputPair, c)) {
      const quint32 even = evenChannel(c);
      const quint32 odd = even + 1;
      related(elements, kInputFader, odd, Param::kInputFader::kFader,
              get(elements, kInputFader, even, Param::kInputFader::kFader), mask);
      related(elements, kInputGroup, odd, Param::kInputGroup::kInGroupLevel,
              get(elements, kInputGroup, even, Param::kInputGroup::kInGroupLevel), mask);
    }
  } else {
    // Entering MS mode sets the channel pan of both inputs to 0, along with the AUX pans that are
    // linked to it; unlinked AUX pans keep their values.
    writeBoth(elements, kInputChannelPan, c, Param::kInputChannelPan::kChannelPan, 0, mask);
    for (quint32 i = 0; i < ConsoleSize::kAUXPanPairs; ++i)
      if (get(elements, kScenePanLink, 0, i) != 0)
        writeBoth(elements, kInputAUXPan, c, i, 0, mask);
  }
  related(elements, kInputPair, other, Param::kInputPair::kPairMS, v, mask);
  return 1;
}

quint8 AUXPairPairProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  // Outside a recall, a send whose kPairFS switch is 1 refuses changes to its ordinary pair
  // switch.
  if (!recalling(elements) && get(elements, kAUXPair, c, Param::kAUXPair::kPairFS) == 1)
    return 0;
  if (v == 0)
    writeBoth(elements, kAUXComp, c, Param::kAUXComp::kCompLink, 0, mask);
  // Two sends share one pan, so sends 4 and 5 both give pan pair 2. If that pair is linked, each
  // input's AUX pan is set again from its channel pan, on pairing and unpairing alike.
  const quint32 panPair = c / 2;
  if (get(elements, kScenePanLink, 0, panPair) == 1)
    for (quint32 i = 0; i < ConsoleSize::kInputs; ++i)
      related(elements, kInputAUXPan, i, panPair,
              get(elements, kInputChannelPan, i, Param::kInputChannelPan::kChannelPan), mask);
  related(elements, kAUXPair, partner(c), Param::kAUXPair::kPair, v, mask);
  // This callback runs after the partner's switch is written, whereas the bus and input callbacks
  // run before it.
  if (v == 1)
    first(elements)->AUXPairCallback(quint16(evenChannel(c)));
  return 1;
}

// The surround mode sets how many sends, counted from 0, accept this switch. Mode 2 gives 6, so
// send 5 is accepted and send 6 refused; in a mode not listed the count stays 0 and every send is
// refused.
quint8 AUXPairFSProc(void** elements, ElementParams* params, quint32 mask)
{
  quint32 sends = 0;
  switch (get(elements, kSceneSurroundMode, 0, Param::kSceneSurroundMode::kSurroundMode)) {
  case 1:
    sends = 4;
    break;
  case 2:
    sends = 6;
    break;
  case 3:
  case 4:
    sends = 8;
    break;
  default:
    break;
  }
  const quint32 c = *params->channel;
  if (c >= sends)
    return 0;
  related(elements, kAUXPair, partner(c), Param::kAUXPair::kPairFS, *params->value, mask);
  return 1;
}

quint8 AUXPairProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case Param::kInputPair::kPair:
    return AUXPairPairProc(elements, params, mask);
  case Param::kAUXPair::kPairFS:
    return AUXPairFSProc(elements, params, mask);
  default:
    return 1;
  }
}

// Spreads a change of one input's send setting across the input pair and the AUX pair. With both
// paired, a single write covers four places: this input and its partner, each on both sends.
quint8 ChPairAUXProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  // Each send owns three consecutive parameters, so p = 7 is send 2, kind 1.
  const quint32 send = p / 3;
  const quint32 kind = p % 3;  // 0 on switch, 1 pre/post, 2 level
  // A send of type 1 accepts only its on switch, and only the inputs with a fixed pair pass that
  // on to the partner.
  if (get(elements, kAUXType, send, Param::kAUXType::kAUXTypeIndex) == 1) {
    if (kind != 0)
      return 0;
    if (isLastInput(c))
      ModulePairProcCommon(elements, params, kInputPair, mask);
    return 1;
  }
  const bool inputPaired = paired(elements, kInputPair, c);
  if (inputPaired)
    related(elements, MemElem::kInputAUX, partner(c), p, v, mask);
  if (paired(elements, kAUXPair, send)) {
    // The same kind on the other send lies three parameters away: p = 7 on send 2 leads to 10 on
    // send 3, and 10 leads back to 7.
    const quint32 other = (send % 2 == 0) ? p + 3 : p - 3;
    related(elements, MemElem::kInputAUX, c, other, v, mask);
    if (inputPaired)
      related(elements, MemElem::kInputAUX, partner(c), other, v, mask);
  }
  return 1;
}

// Stereo, pan and bus routing follows the partner only on the inputs with a fixed pair; other
// inputs keep their own routing even when paired. Direct routing is refused on the fixed-pair
// inputs and accepted elsewhere.
quint8 InputRoutingProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 c = *params->channel;
  const quint32 p = *params->param;
  if (p == Param::kInputRouting::kRoutingStereo || p == Param::kInputRouting::kRoutingPan ||
      (p >= Param::kInputRouting::kRoutingBus1 && p <= Param::kInputRouting::kRoutingBus8))
    return isLastInput(c) ? ModulePairProcCommon(elements, params, kInputPair, mask) : 1;
  if (p == Param::kInputRouting::kRoutingDirect)
    return isLastInput(c) ? 0 : 1;
  return 1;
}

// Only the on switch and the level follow the bus pair; other parameters stay separate for each
// bus.
quint8 BusToStereoProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 p = *params->param;
  if (p == Param::kBusToStereo::kBusToStereoOn || p == Param::kBusToStereo::kBusToStereoLevel)
    return ModulePairProcCommon(elements, params, kBusPair, mask);
  return 1;
}
