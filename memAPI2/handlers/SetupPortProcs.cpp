/*
 * Checks writes to the setup of remote layers, MIDI ports, machine control and the time reference.
 * A handler answers 0 to refuse a write and 1 to accept it. Terminal and port number writes pass a
 * gate and end in SetPortStatusProc, which stores the value and tells the communication layer.
 * Settings that depend on the written one are brought into line before that last step, while the
 * old value is still in the model.
 */
#include "memAPI2/handlers/SetupPortProcs.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/handlers/GroupMasterSetters.h"
#include "memAPI2/handlers/HandlerAccess.h"
#include "memAPI2/handlers/HandlerElements.h"

using namespace Handler;

namespace {

using Elem::kAutomixEdit;
using Elem::kBackupDIOSlot;
using Elem::kRemote;
using Elem::kSetupAutomixSetup;
using Elem::kSetupMachineConfig;
using Elem::kSetupPluginUDTPort;
using Elem::kSetupRemote;
using Elem::kSetupTimeReference;

using HandlerValue::kCardSelectingTarget;
using Param::kBackupDIOSlot::kSlotCardID;
using Param::kSetupRemote::kSetupRemoteTarget;

using Param::kAutomixEdit::kEditCpToTime;
using Param::kRemote::kRemoteBank;
using Param::kRemote::kRemoteTarget;
using Param::kSetupAutomixSetup::kAutomixOffset;
using Param::kSetupMachineConfig::kMachineConfigPortPortNum;
using Param::kSetupMachineConfig::kMachineConfigPortTerminal;
using Param::kSetupMachineConfig::kMachineConfigType;
using Param::kSetupPluginUDTPort::kPluginPortPortNum;
using Param::kSetupPluginUDTPort::kPluginPortTarget;
using Param::kSetupPluginUDTPort::kPluginPortTerminal;
using Param::kSetupRemote::kSetupRemoteBank;
using Param::kSetupRemote::kSetupRemoteEncLearn;
using Param::kSetupRemote::kSetupRemoteFdLearn;
using Param::kSetupRemote::kSetupRemoteOnLearn;
using Param::kSetupRemote::kSetupRemotePortNum;
using Param::kSetupRemote::kSetupRemoteTerminal;
using Param::kSetupTimeReference::kTimeReference;
using Param::kSetupTimeReference::kTimeRefSlotPortNum;
using Param::kSetupTimeReference::kTimeRefUSBPortNum;
enum : quint32 {
  kPortTerminal = 0,  // MIDI port elements 205-209
  kPortNumber = 1,
};

// The sets that open the port gate outside a recall: set 2 and the device server's own set 5.
constexpr quint32 kPortGateSets = 4 | 32;
constexpr qint32 kTimeRefClearingOffsets = 2;  // a change to or from it clears the automix offsets
constexpr qint32 kProToolsRefusedTerminal = 1;
constexpr qint32 kTargetGroupMasters = 5;  // the remote target that controls the group masters
constexpr quint32 kUserLayers = 4;  // kUserAssignableLayer: 4 layers of 16 positions
constexpr quint32 kUserLayerPositions = 16;

// Port settings change during a recall or through writes carrying both gate sets, never through
// the editor's own controls.
bool portGateOpen(void** elements, quint32 mask)
{
  // Outside a recall both bits are needed: a mask of 4 or 32 alone fails, 36 passes, with or
  // without further bits.
  return recalling(elements) || (mask & kPortGateSets) == kPortGateSets;
}

quint8 gatedPortStatus(void** elements, ElementParams* params, quint32 mask)
{
  if (!portGateOpen(elements, mask))
    return 0;
  return SetPortStatusProc(elements, params, mask);
}

// Terminal and port number gated and announced; the rest stored without notice.
quint8 midiPortProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 param = *params->param;
  // Later parameters skip the gate too, so they are accepted outside a recall whatever the mask.
  if (param != kPortTerminal && param != kPortNumber)
    return 1;
  return gatedPortStatus(elements, params, mask);
}

// Targets 2, 3, 4 and 6 exclude one another across the remote layers: when a layer takes one of
// them, remoteTargetProc moves other holders to target 0.
bool claimsDisplay(qint32 target)
{
  return target == 2 || target == 3 || target == 4 || target == 6;
}

// The written layer keeps its old target in the model until the last step, which is why the loops
// skip this channel. Unlike the terminal and port number, the target has no gate.
quint8 remoteTargetProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 channel = *params->channel;
  const qint32 target = *params->value;
  const qint32 current = get(elements, kSetupRemote, channel, kSetupRemoteTarget);
  if (current == 1)
    related(elements, kSetupRemote, channel, kSetupRemoteTerminal, 0, mask);
  CElement* remote = at(elements, kSetupRemote);
  // Without the remote element the count is 0 and the loops over the layers do nothing.
  const quint32 layers = remote ? remote->GetNumChannels() : 0;
  if (claimsDisplay(target)) {
    // With layer 0 on target 3, giving layer 1 target 6 sends layer 0 to target 0; layers on 0, 1
    // or 5 stay as they are.
    for (quint32 layer = 0; layer < layers; ++layer) {
      if (layer != channel && claimsDisplay(get(elements, kSetupRemote, layer, kSetupRemoteTarget)))
        related(elements, kSetupRemote, layer, kSetupRemoteTarget, 0, mask);
    }
  }
  // One other layer on target 5 is enough to keep the assignments: with layers 0 and 2 both on 5,
  // a new target for layer 0 removes nothing.
  if (current == kTargetGroupMasters) {
    bool otherLayerOnMasters = false;
    for (quint32 layer = 0; layer < layers; ++layer) {
      if (layer != channel && get(elements, kSetupRemote, layer, kSetupRemoteTarget) == kTargetGroupMasters)
        otherLayerOnMasters = true;
    }
    if (!otherLayerOnMasters) {
      // No layer controls the group masters any more: their layer assignments go.
      for (quint32 layer = 0; layer < kUserLayers; ++layer) {
        for (quint32 position = 0; position < kUserLayerPositions; ++position)
          RemoveGroupMasterAssign(elements, layer, position, mask, 0);
      }
    }
  }
  // kRemote holds the target under the same channel number and is updated before the communication
  // layer is told.
  related(elements, kRemote, channel, kRemoteTarget, target, mask);
  return SetPortStatusProc(elements, params, mask);
}

}  // namespace

// mem_ComSetPortStatus takes no arguments, so the value must already be in the model when it is
// called.
quint8 SetPortStatusProc(void** elements, ElementParams* params, quint32 mask)
{
  related(elements, *params->element, *params->channel, *params->param, *params->value, mask);
  mem_ComSetPortStatus();
  return 1;
}

quint8 SetRemoteLearnProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->value != 1)
    return 1;
  // Walks the parameter numbers between the first and last learn mode, so nothing else may be
  // numbered in between: it would be set to 0.
  for (quint32 learn = kSetupRemoteOnLearn; learn <= kSetupRemoteEncLearn; ++learn) {
    if (learn != *params->param)
      related(elements, kSetupRemote, *params->channel, learn, 0, mask);
  }
  return 1;
}

quint8 SetupMIDIRxProc(void** elements, ElementParams* params, quint32 mask)
{
  return midiPortProc(elements, params, mask);
}

quint8 SetupMIDITxProc(void** elements, ElementParams* params, quint32 mask)
{
  return midiPortProc(elements, params, mask);
}

quint8 SetupMIDIThruPortProc(void** elements, ElementParams* params, quint32 mask)
{
  return midiPortProc(elements, params, mask);
}

quint8 SetupHalveroPortProc(void** elements, ElementParams* params, quint32 mask)
{
  return midiPortProc(elements, params, mask);
}

// Terminal 1 is refused even during a recall, because this test comes before the gate.
quint8 SetupProToolsPortProc(void** elements, ElementParams* params, quint32 mask)
{
  if (*params->param == kPortTerminal && *params->value == kProToolsRefusedTerminal)
    return 0;
  return midiPortProc(elements, params, mask);
}

// Keeps the time reference in step with the machine-control port. The type is stored without a
// gate; terminal and port number need it open.
quint8 SetupMachineConfigProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 channel = *params->channel;
  switch (*params->param) {
  case kMachineConfigType:
    return SetPortStatusProc(elements, params, mask);
  case kMachineConfigPortTerminal: {
    if (!portGateOpen(elements, mask))
      return 0;
    // A terminal write carries no port number, so the stored one is used. With port 3 stored,
    // terminal 2 gives time reference 4 and USB port 3, and terminal 3 gives reference 6 and slot
    // port 3. Terminals other than 1, 2 and 3 put the reference back to 0.
    const qint32 port = get(elements, kSetupMachineConfig, channel, kMachineConfigPortPortNum);
    switch (*params->value) {
    case 1:
      related(elements, kSetupTimeReference, 0, kTimeReference, 3, mask);
      break;
    case 2:
      related(elements, kSetupTimeReference, 0, kTimeReference, 4, mask);
      related(elements, kSetupTimeReference, 0, kTimeRefUSBPortNum, port, mask);
      break;
    case 3:
      related(elements, kSetupTimeReference, 0, kTimeReference, 6, mask);
      related(elements, kSetupTimeReference, 0, kTimeRefSlotPortNum, port, mask);
      break;
    default:
      related(elements, kSetupTimeReference, 0, kTimeReference, 0, mask);
      break;
    }
    return SetPortStatusProc(elements, params, mask);
  }
  case kMachineConfigPortPortNum: {
    if (!portGateOpen(elements, mask))
      return 0;
    // The stored terminal decides which port field of the time reference follows; with a terminal
    // other than 2 or 3 neither does.
    const qint32 terminal = get(elements, kSetupMachineConfig, channel, kMachineConfigPortTerminal);
    if (terminal == 2)
      related(elements, kSetupTimeReference, 0, kTimeRefUSBPortNum, *params->value, mask);
    else if (terminal == 3)
      related(elements, kSetupTimeReference, 0, kTimeRefSlotPortNum, *params->value, mask);
    return SetPortStatusProc(elements, params, mask);
  }
  default:
    return 1;
  }
}

quint8 SetupTimeReferenceProc(void** elements, ElementParams* params, quint32 mask)
{
  const quint32 param = *params->param;
  if (param == kTimeReference) {
    if (recalling(elements))
      return SetPortStatusProc(elements, params, mask);
    if ((mask & kPortGateSets) != kPortGateSets)
      return 0;
    // The old value has to be read before SetPortStatusProc overwrites it. A change from 2 to 4 or
    // back clears both offsets; 3 to 4, or 2 written over 2, leaves them.
    const bool was = get(elements, kSetupTimeReference, *params->channel, kTimeReference) == kTimeRefClearingOffsets;
    const bool is = *params->value == kTimeRefClearingOffsets;
    if (was != is) {
      related(elements, kSetupAutomixSetup, 0, kAutomixOffset, 0, mask);
      related(elements, kAutomixEdit, 0, kEditCpToTime, 0, mask);
    }
    return SetPortStatusProc(elements, params, mask);
  }
  // Compares by number: parameters up to kTimeRefSlotPortNum are gated, later ones are accepted
  // freely.
  if (param <= kTimeRefSlotPortNum)
    return gatedPortStatus(elements, params, mask);
  return 1;
}

quint8 SetupPluginUDTPortProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kPluginPortTerminal:
  case kPluginPortPortNum:
    return gatedPortStatus(elements, params, mask);
  case kPluginPortTarget:
    // With such a card in the slot of the same channel number, the requested target is replaced by
    // 1 before it is stored.
    if (get(elements, kBackupDIOSlot, *params->channel, kSlotCardID) == kCardSelectingTarget)
      *params->value = 1;
    // The terminal falls back to 0 even if the target is merely repeated. This write goes straight
    // through related and so does not need the gate.
    related(elements, kSetupPluginUDTPort, *params->channel, kPluginPortTerminal, 0, mask);
    return SetPortStatusProc(elements, params, mask);
  default:
    return 1;
  }
}

quint8 SetupRemoteProc(void** elements, ElementParams* params, quint32 mask)
{
  switch (*params->param) {
  case kSetupRemoteTarget:
    return remoteTargetProc(elements, params, mask);
  case kSetupRemoteBank:
    // The bank is copied to kRemote without notice to the communication layer; the setup value
    // itself is left to the caller.
    related(elements, kRemote, *params->channel, kRemoteBank, *params->value, mask);
    return 1;
  case kSetupRemoteOnLearn:
  case kSetupRemoteFdLearn:
  case kSetupRemoteEncLearn:
    return SetRemoteLearnProc(elements, params, mask);
  case kSetupRemoteTerminal:
  case kSetupRemotePortNum:
    return gatedPortStatus(elements, params, mask);
  default:
    return 1;
  }
}
