// Setup, remote and MIDI-port handlers.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 SetupMachineConfigProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupPluginUDTPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupRemoteProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMIDIRxProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMIDITxProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMIDIThruPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupProToolsPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupHalveroPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupTimeReferenceProc(void** elements, ElementParams* params, quint32 mask);

// Stores the write at once, so that the new assignment is in place, and tells the communication
// layer that a port assignment changed. Always 1.
quint8 SetPortStatusProc(void** elements, ElementParams* params, quint32 mask);
// One learn mode of a remote layer at a time. Always 1.
quint8 SetRemoteLearnProc(void** elements, ElementParams* params, quint32 mask);
