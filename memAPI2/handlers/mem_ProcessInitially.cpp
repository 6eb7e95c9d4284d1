/*
 * Puts the console model into a known starting state: speaker oscillator, solo, card filer and
 * touch sense are written to fixed values, and the surround monitor level is only marked dirty. A
 * final pass then returns each non-backup element to its defaults. That pass runs last, so for an
 * element it covers, the default replaces what an earlier step wrote. Missing elements are
 * skipped, but slot 0 must exist because it supplies the element count.
 */
#include "memAPI2/handlers/mem_ProcessInitially.h"

#include "memAPI2/CElement.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerElements.h"

namespace {

constexpr quint32 kSoloChannels = ConsoleChannel::kInputCount;
constexpr quint32 kSoloMasters = 16;

// Skips an absent element but does not range-check the element number, so callers pass numbers
// that lie inside the table.
void write(CElement** elements, quint32 element, quint32 channel, quint32 param, qint32 value)
{
  if (CElement* target = elements[element])
    target->SetIndParam(channel, param, value, kDirtyAllFlags);
}

// The surround monitor level is sent again once; its value stays.
void initial_SurrMonitor(CElement** elements)
{
  if (CElement* monitor = elements[HandlerElem::kBackupMonitor])
    monitor->SetIndParamDirty(0, Param::kBackupMonitor::kMonitorSurrLevel, 1);
}

void initial_SpeakerOsc(CElement** elements)
{
  write(elements, HandlerElem::kSetupSurrMonitor, 0, Param::kSetupSurrMonitor::kSpeakerOscOn, 0);
  write(elements, HandlerElem::kSetupSurrMonitor, 0, Param::kSetupSurrMonitor::kSpeakerOscRotOn, 0);
}

// Clears the solo switches of the input channels and the 16 masters as well as the global solo
// state, so that no single switch stays on behind a cleared global one. kSoloInOut is the
// exception and is set to 1.
void initial_Solo(CElement** elements)
{
  for (quint32 c = 0; c < kSoloChannels; ++c)
    write(elements, HandlerElem::kSetupSoloChOn, c, Param::kSetupSoloChOn::kSoloChOn, 0);
  for (quint32 c = 0; c < kSoloMasters; ++c)
    write(elements, MemElem::kSetupSoloMasterOn, c, Param::kSetupSoloMasterOn::kSoloMasterOn, 0);
  write(elements, HandlerElem::kBackupSolo, 0, Param::kBackupSolo::kSoloLocal, 0);
  write(elements, MemElem::kSetupSolo, 0, Param::kSetupSolo::kSoloInOut, 1);
  write(elements, HandlerElem::kSetupSurrMonitor, 0, Param::kSetupSurrMonitor::kMonitorBusSolo, 0);
}

void initial_CardFiler(CElement** elements)
{
  write(elements, HandlerElem::kCardFiler, 0, Param::kCardFiler::kCardFilerEnable, 0);
}

void initial_TouchSense(CElement** elements)
{
  write(elements, MemElem::kTouchSenseSel, 0, Param::kTouchSenseSel::kTouchSenseSelMask, 0);
}

void initial_Panel(CElement**) {}

// Every element that is not kept in backed-up memory back to its defaults.
void initial_NonBackupParams(CElement** elements)
{
  // Dereferences slot 0 without a test of its own; mem_ProcessInitially has already checked it.
  const quint32 count = elements[0]->GetNumTotalElements();
  for (quint32 e = 0; e < count; ++e) {
    if (elements[e] && elements[e]->IsNonBackup())
      initial_SetDefaultElement(elements, e);
  }
}

}  // namespace

// A default belongs to a parameter, not to a channel, so it is read once per parameter and written
// to all channels. An element with no parameters or no channels is left untouched. The table
// pointer itself is not tested, so it must not be null.
void initial_SetDefaultElement(CElement** elements, quint32 element)
{
  CElement* target = elements[element];
  if (!target)
    return;
  for (quint32 p = 0; p < target->GetNumParams(); ++p) {
    const qint32 d = target->GetIndParamDefault(p);
    for (quint32 c = 0; c < target->GetNumChannels(); ++c)
      target->SetIndParam(c, p, d, kDirtyAllFlags);
  }
}

void mem_ProcessInitially(CElement** elements)
{
  if (!elements || !elements[0])
    return;
  initial_SurrMonitor(elements);
  initial_SpeakerOsc(elements);
  initial_Solo(elements);
  initial_CardFiler(elements);
  initial_TouchSense(elements);
  initial_Panel(elements);
  initial_NonBackupParams(elements);
}
