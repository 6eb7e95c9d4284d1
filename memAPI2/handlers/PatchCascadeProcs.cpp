/*
 * Keeps patches from claiming a port for two uses that exclude each other. DataLimitProc tests a
 * value against a table, and the input, cascade, direct-out and output handlers run it before they
 * change anything, so a write it refuses has no side effects. An input patch is refused while a
 * cascade input holds its port, whereas a cascade input takes the port away from its holders.
 * DirectOutProc refuses a destination whose output has an excluding source, and the output
 * handlers release the direct out when such a source arrives. SetupDIOParamProc checks slot
 * formats and the word-clock source.
 */
#include "memAPI2/handlers/PatchCascadeProcs.h"

#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/ChannelPairProcs.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/SetupRuleTables.h"

using namespace Handler;

namespace {

using namespace Elem;

using Param::kSetupPreference::kPreference;
// Every port element holds one value, its patch, as the channel input does.
constexpr quint32 kPortPatch = Param::kChannelInput::kChannelIn;

using Param::kDirectOut::kDirectOutIndex;
using Param::kInputRouting::kRoutingDirect;
using Param::kSetupDIOParam::kDIOHighFsFormInSL1;
using Param::kSetupDIOParam::kDIOHighFsFormInSL6;
using Param::kSetupDIOParam::kDIOHighFsFormOutSL1;
using Param::kSetupDIOParam::kDIOHighFsFormOutSL6;
using Param::kSetupDIOParam::kDIOWcMaster;

constexpr quint32 kDirectOutFollowsPreference = 20;
constexpr quint32 kInputChannels = ConsoleChannel::kInputCount;

// Output sources that leave no room for a direct out.
constexpr ValueRange kSlotOmniExclusive = {167, 186};
constexpr ValueRange kD2TrExclusive = {159, 178};

// Direct-out destinations.
constexpr ValueRange kSlotDestinations = {1, 96};
constexpr ValueRange kSlotCheckedDestinations = {1, 24};
constexpr ValueRange kOmniDestinations = {97, 100};
constexpr qint32 kFirstOmniDestination = 97;
constexpr ValueRange kD2TrDestinations = {105, 106};
constexpr qint32 kFirstD2TrDestination = 105;

// Word-clock sources.
constexpr qint32 kWordClockLastInternal = 3;
constexpr qint32 kWordClockIn = 4;
constexpr qint32 kWordClockD2TrIn = 6;

// An element with the number of its channels to search, counted from channel 0.
struct PortChannels {
  quint32 element;
  quint32 channels;
};

// Searched in this order.
constexpr PortChannels kCascadeInputs[] = {
    {kBusCascadeInput, 8}, {kAUXCascadeInput, 8}, {kStereoCascadeInput, 2}, {kSoloCascadeInput, 2}};
constexpr PortChannels kInputPatches[] = {{kChannelInput, 40},
                                          {kChannelInsertInput, 32},
                                          {kBusInsertInput, 8},
                                          {kAUXInsertInput, 8},
                                          {kStereoInsertInput, 2}};

// The first channel of a port list's element holding v; false when none does.
bool findPort(void** elements, const PortChannels& ports, qint32 v, quint32* channel)
{
  // A missing element counts as not found, and *channel is then left unset, so callers may use it
  // just after a true result.
  CElement* e = at(elements, ports.element);
  for (quint32 c = 0; e && c < ports.channels; ++c) {
    if (e->GetIndParam(c, kPortPatch) == v) {
      *channel = c;
      return true;
    }
  }
  return false;
}

bool within(const ValueRange& r, qint32 v)
{
  return v >= r.low && v <= r.high;
}

// The cascade value of an input patch value, -1 when the port cannot feed a cascade input.
qint32 cascadeOfPatch(qint32 patch)
{
  // For a row with patches 41 to 48 and an offset of 40, patch 43 gives cascade value 3. The first
  // row that holds the patch decides.
  for (const PatchCascadePort& port : PatchCascadePortTable) {
    if (within(port.patch, patch))
      return patch - port.offset;
  }
  return -1;
}

// The input patch value of a cascade value, -1 when none.
qint32 patchOfCascade(qint32 cascade)
{
  for (const PatchCascadePort& port : PatchCascadePortTable) {
    // Shifts the row's range down by its offset to test the cascade value: a row of 41 to 48 with
    // offset 40 covers 1 to 8, and 3 gives patch 43 again.
    if (within({port.patch.low - port.offset, port.patch.high - port.offset}, cascade))
      return cascade + port.offset;
  }
  return -1;
}

bool preferenceFollows(void** elements)
{
  return get(elements, kSetupPreference, kDirectOutFollowsPreference, kPreference) != 0;
}

// The first input whose direct out is `destination` gives it up.
void releaseDirectOut(void** elements, qint32 destination, quint32 inputs, bool follow, quint32 mask)
{
  CElement* direct = at(elements, kDirectOut);
  // Stops at the first match, so one call releases at most one input. Its direct routing is
  // switched off along with it when follow is set.
  for (quint32 k = 0; direct && k < inputs; ++k) {
    if (direct->GetIndParam(k, kDirectOutIndex) == destination) {
      related(elements, kDirectOut, k, kDirectOutIndex, 0, mask);
      if (follow)
        related(elements, kInputRouting, k, kRoutingDirect, 0, mask);
      return;
    }
  }
}

// A slot, omni or digital 2-track output given a source that excludes a direct out releases the
// direct out that pointed to it.
quint8 releaseOnExclusiveSource(void** elements, ElementParams* params, quint32 mask, const ValueRange& exclusive,
                                qint32 destination)
{
  if (!DataLimitProc(elements, params, mask))
    return 0;
  if (within(exclusive, *params->value)) {
    CElement* direct = at(elements, kDirectOut);
    // The search covers the channels the direct-out element reports, not the fixed input count
    // that DirectOutProc uses.
    releaseDirectOut(elements, destination, direct ? direct->GetNumChannels() : 0, preferenceFollows(elements), mask);
  }
  return 1;
}

// Whether the output behind a direct-out destination carries a source that excludes it.
bool destinationExcluded(void** elements, qint32 d)
{
  // Turns a destination back into an output channel, the reverse of the sums in SlotOutProc,
  // OmniOutProc and D2TrOutProc. Destination 98 reads omni output 1 and 106 digital output 1. Slot
  // destinations above 24 are not tested, and 0 lies outside the ranges, so switching a direct out
  // off passes.
  if (within(kSlotCheckedDestinations, d)) {
    const quint32 slot = quint32(d - 1) / Param::kSlotOutput::kCount;
    return within(kSlotOmniExclusive, get(elements, kSlotOutput, slot, quint32(d - 1) % Param::kSlotOutput::kCount));
  }
  if (within(kOmniDestinations, d))
    return within(kSlotOmniExclusive, get(elements, kOmniOutput, quint32(d - kFirstOmniDestination), 0));
  if (within(kD2TrDestinations, d))
    return within(kD2TrExclusive, get(elements, kDigital2trOut, quint32(d - kFirstD2TrDestination), 0));
  return false;
}

}  // namespace

quint8 DataLimitProc(void**, ElementParams* params, quint32)
{
  const quint32 e = *params->element;
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  bool tested = false;
  // Several rows may cover the same parameter, so the search goes on after a match until one
  // refuses the value. A parameter without a row is accepted.
  for (const PatchLimitRow& row : PatchLimitTable) {
    if (row.element != e || p < row.firstParam || p > row.lastParam)
      continue;
    tested = true;
    if (within(row.refused, v))
      return 0;
  }
  // The extra effect-input test applies just to parameters that a table row covers.
  if (tested && e == kEffectInput && !mem_FxInPatchValidity(*params->channel, v))
    return 0;
  return 1;
}

quint8 InputPatchProc(void** elements, ElementParams* params, quint32 mask)
{
  if (!DataLimitProc(elements, params, mask))
    return 0;
  // Value 0 skips the cascade search, and so does a patch without a cascade counterpart, as both
  // give -1.
  const qint32 cascade = *params->value != 0 ? cascadeOfPatch(*params->value) : -1;
  if (cascade < 0)
    return 1;
  quint32 channel;
  for (const PortChannels& in : kCascadeInputs) {
    if (findPort(elements, in, cascade, &channel))
      return 0;  // the port feeds a cascade input
  }
  return 1;
}

quint8 CascadeInProc(void** elements, ElementParams* params, quint32 mask)
{
  if (!DataLimitProc(elements, params, mask))
    return 0;
  const qint32 v = *params->value;
  if (v == 0)
    return 1;
  quint32 channel;
  for (const PortChannels& in : kCascadeInputs) {
    // One cascade holder is cleared and the search ends there. The input patches need no search in
    // this case, because InputPatchProc refuses a port that a cascade input holds.
    if (findPort(elements, in, v, &channel)) {
      related(elements, in.element, channel, kPortPatch, 0, mask);  // the port moves to this input
      return 1;
    }
  }
  const qint32 patch = patchOfCascade(v);
  if (patch < 0)
    return 1;
  // Several inputs may share one patch, so the search goes through every listed channel instead of
  // stopping at the first match.
  for (const PortChannels& in : kInputPatches) {
    CElement* e = at(elements, in.element);
    for (quint32 c = 0; e && c < in.channels; ++c) {
      if (e->GetIndParam(c, kPortPatch) == patch)
        related(elements, in.element, c, kPortPatch, 0, mask);
    }
  }
  return 1;
}

quint8 DirectOutProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param != kDirectOutIndex)
    return 1;
  if (!DataLimitProc(elements, params, mask))
    return 0;
  const qint32 v = *params->value;
  // Tested before any release, so a refused destination leaves its present holder untouched.
  if (destinationExcluded(elements, v))
    return 0;
  const quint32 c = *params->channel;
  // A recall leaves the direct routing switches alone, even when the preference is on.
  const bool follow = !recalling(elements) && preferenceFollows(elements);
  if (v == 0) {
    if (follow)
      related(elements, kInputRouting, c, kRoutingDirect, 0, mask);
    return 1;
  }
  releaseDirectOut(elements, v, kInputChannels, follow, mask);
  // Read after the release on purpose: an input that writes its present destination again has just
  // been released, reads 0 and gets its routing switched back on. An input that moves from one
  // destination to another keeps its routing as it is.
  if (get(elements, kDirectOut, c, kDirectOutIndex) == 0 && follow)
    related(elements, kInputRouting, c, kRoutingDirect, 1, mask);
  return 1;
}

quint8 SlotOutProc(void** elements, ElementParams* params, quint32 mask)
{
  // Numbers the slot outputs through from 1: channel 0, parameter 0 is destination 1, and each
  // further channel adds kCount.
  const qint32 d = qint32(Param::kSlotOutput::kCount * *params->channel + *params->param) + kSlotDestinations.low;
  return releaseOnExclusiveSource(elements, params, mask, kSlotOmniExclusive, d);
}

quint8 OmniOutProc(void** elements, ElementParams* params, quint32 mask)
{
  // Omni channel 2 is destination 97 + 2 = 99.
  return releaseOnExclusiveSource(elements, params, mask, kSlotOmniExclusive,
                                  qint32(*params->channel) + kFirstOmniDestination);
}

quint8 D2TrOutProc(void** elements, ElementParams* params, quint32 mask)
{
  // Digital output channel 1 is destination 105 + 1 = 106.
  return releaseOnExclusiveSource(elements, params, mask, kD2TrExclusive,
                                  qint32(*params->channel) + kFirstD2TrDestination);
}

quint8 BusInsertProc(void** elements, ElementParams* params, quint32 mask)
{
  return BusPairProc(elements, params, mask);
}

quint8 SetupDIOParamProc(void** elements, ElementParams* params, quint32)
{
  const quint32 p = *params->param;
  const qint32 v = *params->value;
  // The first argument is 0 for input formats and 1 for output formats; the second counts the
  // slots from 0.
  if (p >= kDIOHighFsFormInSL1 && p <= kDIOHighFsFormInSL6)
    return mem_LimitHighFsFormat(0, p - kDIOHighFsFormInSL1, v);
  if (p >= kDIOHighFsFormOutSL1 && p <= kDIOHighFsFormOutSL6)
    return mem_LimitHighFsFormat(1, p - kDIOHighFsFormOutSL1, v);
  if (p != kDIOWcMaster)
    return 1;
  qint32 status;
  if (v >= 0 && v <= kWordClockLastInternal)
    status = get(elements, kBackupIntClock, quint32(v), Param::kBackupIntClock::kInternalStatus);
  else if (v == kWordClockIn)
    status = get(elements, kBackupWCIn, 0, Param::kBackupWCIn::kWCInStatus);
  else if (v == kWordClockD2TrIn)
    status = get(elements, kBackupD2TrIn, 0, Param::kBackupD2TrIn::kD2TrInStatus);
  else
    return 0;  // source 5 (and anything unknown) is not a word-clock source
  // Bit 0 of the status is enough here: a status of 1 is accepted, while 2 is refused. The choice
  // of source also fixes the channel, so v = 2 reads internal clock 2 and v = 6 reads digital
  // input 0.
  return (status & 1) ? 1 : 0;
}
