/*
 * Runs the solo logic around records that tell where a solo kind keeps its switches and which
 * setter writes them. A solo write enters through a handler for its element, and SoloOnCommonProc
 * settles the active kind, clears or parks earlier solos and calls the setter. The shared state
 * lies in kBackupSolo: kSoloInOutLocal names the active kind, and kSoloLocal stays 1 while a solo
 * is active or parked. SoloSwitchInOutMode must run before that state is rewritten, since the old
 * kind decides what is parked.
 */
#include "memAPI2/handlers/SoloProcs.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/ChannelPairProcs.h"
#include "memAPI2/handlers/ConsoleElements.h"
#include "memAPI2/handlers/HandlerAccess.h"

using namespace Handler;

namespace {

using Elem::kBackupSolo;
using Elem::kSetupGroupSoloChOn;
using Elem::kSetupGroupSoloMasterOn;
using Elem::kSetupSolo;
using Elem::kSetupSoloChOn;
using Elem::kSetupSoloMasterOn;
using Param::kBackupSolo::kSoloGlobal;
using Param::kBackupSolo::kSoloInOutGlobal;
using Param::kBackupSolo::kSoloInOutGlobalBK;
using Param::kBackupSolo::kSoloInOutLocal;
using Param::kBackupSolo::kSoloLocal;
using Param::kSetupSolo::kSoloAUXLink;
using Param::kSetupSolo::kSoloDimmLevel;
using Param::kSetupSolo::kSoloFaderRelease;
using Param::kSetupSolo::kSoloSel;
using Param::kSetupSolo::kSoloSolo;
using Param::kSetupSolo::kSoloStatus;
// The stack is filled for output channels 0 to 15 and four output groups; channels from 16 up are
// not copied to it.
constexpr quint32 kOutputSoloChannels = 16, kOutputSoloGroups = 4;
constexpr quint32 kAllButSet6 = kDirtyAllFlags & ~(1u << 6);
constexpr quint32 kSet6 = 64, kSet0 = 1;

qint32 state(void** elements, quint32 param)
{
  return get(elements, kBackupSolo, 0, param);
}

void setState(void** elements, quint32 param, qint32 value, quint32 mask)
{
  related(elements, kBackupSolo, 0, param, value, mask);
}

// A state parameter written through its element's own rules, with the mask the model holds for
// the write in progress; marked with every set but 6 when it changed.
void setStateChecked(void** elements, quint32 param, qint32 value)
{
  // A missing element, or a write that fails, leaves the dirty flags alone.
  CElement* solo = at(elements, kBackupSolo);
  if (solo && solo->SetIndParam(0, param, value, first(elements)->GetRelatedDIrtyFlag()) == kMemNoError)
    solo->SetIndParamDirty(0, param, kAllButSet6);
}

// Both output kinds are checked because BackupSoloToStack saves both, whichever was active.
bool stacksEmpty(void** elements)
{
  return SoloIsAllOff(elements, kSetupSoloMasterOn, Param::kSetupSoloMasterOn::kSoloMasterOnBK) &&
         SoloIsAllOff(elements, kSetupGroupSoloMasterOn, Param::kSetupGroupSoloMasterOn::kSoloMasterOnBK);
}

}  // namespace

bool SoloIsAllOff(void** elements, quint32 element, quint32 param)
{
  // An element without channels counts as all off.
  const quint32 channels = channelsOf(elements, element);
  for (quint32 ch = 0; ch < channels; ++ch)
    if (get(elements, element, ch, param) == 1)
      return false;
  return true;
}

// Goes through the record's setter instead of writing the switches directly, so that effective
// solos are cleared along with them.
void ClearAllSolo(void** elements, const SoloAtrbtTable* record, quint32 mask)
{
  const quint32 channels = channelsOf(elements, record->element);
  for (quint32 ch = 0; ch < channels; ++ch)
    record->setSolo(elements, record, ch, 0, mask);
}

void ClearSoloStack(void** elements, const SoloAtrbtTable* record, quint32 mask)
{
  // Only the output kinds have a stack slot (the no-solo record names no solo element).
  if (record->inputSide || !record->keepsStack)
    return;
  const quint32 channels = channelsOf(elements, record->element);
  // The channel element's parameter name serves both output kinds, which works because the stack
  // slot is parameter 1 in either.
  for (quint32 ch = 0; ch < channels; ++ch)
    related(elements, record->element, ch, Param::kSetupSoloMasterOn::kSoloMasterOnBK, 0, mask);
}

// Saves the solo switches, not the effective solos, which the setters rebuild on restore. Slots of
// channels that are off are overwritten too, so an older stack does not mix in.
void BackupSoloToStack(void** elements, quint32 mask)
{
  for (quint32 ch = 0; ch < kOutputSoloChannels; ++ch)
    related(elements, kSetupSoloMasterOn, ch, Param::kSetupSoloMasterOn::kSoloMasterOnBK,
            get(elements, kSetupSoloMasterOn, ch, Param::kSetupSoloMasterOn::kSoloMasterOn), mask);
  for (quint32 g = 0; g < kOutputSoloGroups; ++g)
    related(elements, kSetupGroupSoloMasterOn, g, Param::kSetupGroupSoloMasterOn::kSoloMasterOnBK,
            get(elements, kSetupGroupSoloMasterOn, g, Param::kSetupGroupSoloMasterOn::kSoloMasterOn), mask);
}

// Plays the slots back through the setters, so that group members regain their effective solo. The
// slots keep their values here; SoloSwitchInOutMode clears those of the new kind afterwards.
void RestoreSoloFromStack(void** elements, quint32 mask)
{
  for (quint32 ch = 0; ch < kOutputSoloChannels; ++ch)
    OutputChannelSolo.setSolo(elements, &OutputChannelSolo, ch,
                              get(elements, kSetupSoloMasterOn, ch, Param::kSetupSoloMasterOn::kSoloMasterOnBK), mask);
  for (quint32 g = 0; g < kOutputSoloGroups; ++g)
    OutputGroupSolo.setSolo(elements, &OutputGroupSolo, g,
                            get(elements, kSetupGroupSoloMasterOn, g, Param::kSetupGroupSoloMasterOn::kSoloMasterOnBK),
                            mask);
}

// A number outside 0 to 4 ends in the input channel record, so the result is never null.
const SoloAtrbtTable* GetSoloParamTable(quint32 kind)
{
  switch (kind) {
  case SoloKind::kOutputChannel:
    return &OutputChannelSolo;
  case SoloKind::kNone:
    return &AllOffSolo;
  case SoloKind::kInputGroup:
    return &InputGroupSolo;
  case SoloKind::kOutputGroup:
    return &OutputGroupSolo;
  default:
    return &InputChannelSolo;
  }
}

// Output solo channels start with the buses, continue with AUX at 8 and matrix at 16: channel 10
// asks for the pair of AUX 2, channel 17 for that of matrix 1.
bool SoloChannelIsPair(void** elements, const SoloAtrbtTable* record, quint32 channel)
{
  switch (record->kind) {
  case SoloKind::kInputChannel:
    return paired(elements, MemElem::kInputPair, channel);
  case SoloKind::kOutputChannel:
    if (channel < 8)
      return paired(elements, MemElem::kBusPair, channel);
    if (channel < 16)
      return paired(elements, MemElem::kAUXPair, channel - 8);
    return paired(elements, MemElem::kMatrixPair, channel - 16);
  case SoloKind::kNone:
  case SoloKind::kInputGroup:
  case SoloKind::kOutputGroup:
    return false;
  default:
    mem_Assert(0);
    return false;
  }
}

// With output 3 soloed, a switch to the input channels puts 1 in slot 3 and clears the solo. A
// later switch from none to the output channels with restore set solos output 3 again and empties
// the slots. Updating the state record is left to the caller.
void SoloSwitchInOutMode(void** elements, const SoloAtrbtTable* from, const SoloAtrbtTable* to, quint32 mask,
                         quint8 restore)
{
  if (from->kind == to->kind)
    return;
  // Saving comes before clearing, or the stack would receive the cleared switches.
  if (from->keepsStack && to->inputSide)
    BackupSoloToStack(elements, mask);
  if (from->kind != SoloKind::kNone)
    ClearAllSolo(elements, from, mask);
  // Parked outputs come back only from the none kind. If an input solo was still active, the slots
  // of the new kind are dropped without being restored.
  if (to->keepsStack) {
    if (from->kind == SoloKind::kNone && restore)
      RestoreSoloFromStack(elements, mask);
    ClearSoloStack(elements, to, mask);
  }
}

// The stacks are emptied separately because ClearAllSolo works through the setters, which do not
// touch the slots; a slot left at 1 would still count as parked.
quint8 SoloSelProc(void** elements, quint32 mask)
{
  ClearAllSolo(elements, &InputChannelSolo, mask);
  ClearAllSolo(elements, &OutputChannelSolo, mask);
  ClearSoloStack(elements, &OutputChannelSolo, mask);
  ClearAllSolo(elements, &InputGroupSolo, mask);
  ClearAllSolo(elements, &OutputGroupSolo, mask);
  ClearSoloStack(elements, &OutputGroupSolo, mask);
  setStateChecked(elements, kSoloLocal, 0);
  setState(elements, kSoloGlobal, 0, mask);
  setStateChecked(elements, kSoloInOutLocal, SoloKind::kNone);
  setState(elements, kSoloInOutGlobal, 1, mask);
  setState(elements, kSoloInOutGlobalBK, 1, mask);
  return 1;
}

quint8 SoloOnCommonProc(void** elements, ElementParams* params, const SoloAtrbtTable* record, quint32 mask)
{
  // With solo disabled the write is refused before a solo or the state record is touched.
  if (get(elements, kSetupSolo, 0, kSoloSolo) == 0)
    return 0;
  const quint32 c = *params->channel;
  const qint32 v = *params->value;
  const bool isPaired = SoloChannelIsPair(elements, record, c);
  if (v == 1) {
    // The kind active so far is fetched first, as it is overwritten below.
    const qint32 current = state(elements, kSoloInOutLocal);
    const SoloAtrbtTable* active = GetSoloParamTable(quint32(current));
    if (current == qint32(record->kind)) {
      // With kSoloSel at 1 a new solo replaces the earlier ones of its kind. During pair copying
      // the clear is held back, or it could wipe a solo the copy has just set.
      if (get(elements, kSetupSolo, 0, kSoloSel) == 1 && !first(elements)->GetPairCopying())
        ClearAllSolo(elements, active, mask);
    } else {
      // restore is 0 because this write solos a channel of its own; parked outputs must not come
      // back beside it.
      SoloSwitchInOutMode(elements, active, record, mask, 0);
      setState(elements, kSoloInOutLocal, qint32(record->kind), mask);
      setState(elements, kSoloLocal, 1, mask);
    }
    record->setSolo(elements, record, c, 1, mask);
    if (isPaired)
      record->setSolo(elements, record, partner(c), 1, mask);
    return 1;
  }
  record->setSolo(elements, record, c, 0, mask);
  if (isPaired)
    record->setSolo(elements, record, partner(c), 0, mask);
  // Tested once both halves of a pair are off. With output 3 parked, releasing the last input solo
  // gives kind none but keeps kSoloLocal at 1, so that SoloInOutGlobalProc can still bring output
  // 3 back when side 1 is chosen.
  if (SoloIsAllOff(elements, record->element, record->onParam)) {
    if (record->keepsStack)
      ClearSoloStack(elements, record, mask);
    setState(elements, kSoloInOutLocal, SoloKind::kNone, mask);
    const bool parked = record->inputSide && !stacksEmpty(elements);
    setState(elements, kSoloLocal, parked ? 1 : 0, mask);
  }
  return 1;
}

// The effective solo follows only after the switch was stored without error, so a refused switch
// does not leave it changed.
void SetChannelSolo(void** elements, const SoloAtrbtTable* record, quint32 channel, qint32 value, quint32 mask)
{
  if (related(elements, record->element, channel, record->onParam, value, mask) == kMemNoError)
    related(elements, record->element, channel, record->totalOnParam, value, mask);
}

// Members are soloed through their effective solo; their own switches stay untouched. Assignments
// count from 1: group 0 covers inputs with assignment 1, and assignment 0 matches no group.
void SetInGrpSolo(void** elements, const SoloAtrbtTable*, quint32 group, qint32 value, quint32 mask)
{
  if (related(elements, kSetupGroupSoloChOn, group, Param::kSetupGroupSoloChOn::kSoloChOn, value, mask) != kMemNoError)
    return;
  for (quint32 i = 0; i < ConsoleSize::kInputs; ++i)
    if (get(elements, MemElem::kInputGroup, i, Param::kInputGroup::kInMasterFaderAsgn) == qint32(group + 1))
      related(elements, kSetupSoloChOn, i, InputChannelSolo.totalOnParam, value, mask);
}

void SetOutGrpSolo(void** elements, const SoloAtrbtTable*, quint32 group, qint32 value, quint32 mask)
{
  if (related(elements, kSetupGroupSoloMasterOn, group, Param::kSetupGroupSoloMasterOn::kSoloMasterOn, value, mask) !=
      kMemNoError)
    return;
  for (quint32 b = 0; b < ConsoleSize::kBuses; ++b)
    if (get(elements, MemElem::kBusOutGroup, b, Param::kBusOutGroup::kOutMasterFaderAsgn) == qint32(group + 1))
      related(elements, kSetupSoloMasterOn, b, OutputChannelSolo.totalOnParam, value, mask);
  // AUX channels sit from 8 up in the output solo element, so AUX 2 is written at channel 10.
  for (quint32 a = 0; a < ConsoleSize::kAUX; ++a)
    if (get(elements, MemElem::kAUXOutGroup, a, Param::kAUXOutGroup::kOutMasterFaderAsgn) == qint32(group + 1))
      related(elements, kSetupSoloMasterOn, 8 + a, OutputChannelSolo.totalOnParam, value, mask);
}

// Writes nothing, so a record that points to it can pass through ClearAllSolo without a test of
// the pointer.
void SetSoloDummy(void**, const SoloAtrbtTable*, quint32, qint32, quint32) {}

quint8 SetupSolo(void** elements, ElementParams* params, quint32 mask)
{
  const qint32 v = *params->value;
  switch (*params->param) {
  case kSoloSolo:
    if (v == 0)
      SoloSelProc(elements, mask);
    return 1;
  case kSoloSel:
    // The clear is done without comparing old and new value, since running solos were set under
    // the earlier selection rule.
    SoloSelProc(elements, mask);
    return 1;
  case kSoloDimmLevel:
    return 1;
  case kSoloStatus:
    // Status and fader release exclude each other: status 1 drops the release, and while it stands
    // the release parameter is refused outside a recall, whatever the value.
    if (v == 1)
      related(elements, kSetupSolo, 0, kSoloFaderRelease, 0, mask);
    return 1;
  case kSoloAUXLink:
    if (v == 1)
      SoloSelProc(elements, mask);
    return 1;
  case kSoloFaderRelease:
    if (!recalling(elements) && get(elements, kSetupSolo, 0, kSoloStatus) == 1)
      return 0;
    if (v == 1)
      SoloSelProc(elements, mask);
    return 1;
  default:
    return 1;
  }
}

quint8 SetupSoloChOnProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case 0:
    return SoloOnCommonProc(elements, params, &InputChannelSolo, mask);
  case 1:
    return ModulePairProcCommon(elements, params, MemElem::kInputPair, mask);
  case 2:
    return 0;
  default:
    return 1;
  }
}

// Parameter 1, the stack slot, is accepted without a rule; parameter 2 is refused.
quint8 SetupSoloMasterOnProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case 0:
    return SoloOnCommonProc(elements, params, &OutputChannelSolo, mask);
  case 2:
    return 0;
  default:
    return 1;
  }
}

quint8 SetupSoloInGroupOnProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == 0 ? SoloOnCommonProc(elements, params, &InputGroupSolo, mask) : 1;
}

quint8 SetupSoloOutGroupOnProc(void** elements, ElementParams* params, quint32 mask)
{
  return *params->param == 0 ? SoloOnCommonProc(elements, params, &OutputGroupSolo, mask) : 1;
}

// The solo side: the handler stores the side itself and answers 0, so the writer sees -4 although
// the side has changed.
quint8 SoloInOutGlobalProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 p = *params->param;
  // The backup is refused as a direct write; it is set further down and by SoloSelProc.
  if (p == kSoloInOutGlobalBK)
    return 0;
  if (p != kSoloInOutGlobal)
    return 1;
  const qint32 side = *params->value;
  if (side == qint32(SoloKind::kNone))
    return 0;
  const quint32 stateMask = mask & ~kSet6;
  // Just the output sides are remembered, so the backup still names the last of them while an
  // input side is chosen.
  if (side == 1 || side == 4)
    setState(elements, kSoloInOutGlobalBK, side, stateMask);
  // With output 3 soloed, choosing side 0 parks it; no input is soloed, so the kind becomes none
  // and kSoloLocal stays 1. Choosing side 1 then starts from none, restores output 3 and makes
  // kind 1 active again.
  if (state(elements, kSoloLocal) != 0) {
    const SoloAtrbtTable* to = GetSoloParamTable(quint32(side));
    SoloSwitchInOutMode(elements, GetSoloParamTable(quint32(state(elements, kSoloInOutLocal))), to, mask, 1);
    if (!SoloIsAllOff(elements, to->element, to->onParam)) {
      setState(elements, kSoloInOutLocal, qint32(to->kind), stateMask);
      setState(elements, kSoloLocal, 1, stateMask);
    } else {
      setState(elements, kSoloInOutLocal, SoloKind::kNone, stateMask);
      setState(elements, kSoloLocal, stacksEmpty(elements) ? 0 : 1, stateMask);
    }
  }
  // The old side is read before it is overwritten. A change between 0 and 3, or between 1 and 4,
  // stays among inputs or among outputs, and set 0 is left out of the mask.
  const qint32 old = state(elements, kSoloInOutGlobal);
  quint32 sideMask = mask;
  if ((old == 0 && side == 3) || (old == 3 && side == 0) || (old == 1 && side == 4) || (old == 4 && side == 1))
    sideMask &= ~kSet0;
  setState(elements, kSoloInOutGlobal, side, sideMask);
  return 0;
}
