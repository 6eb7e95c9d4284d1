// Setup, remote and MIDI-port handlers.
#pragma once
#include "MemTypes.h"

quint8 SetupMachineConfigProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupPluginUDTPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupRemoteProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMIDIRxProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMIDITxProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMIDIThruPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupProToolsPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupHalveroPortProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupTimeReferenceProc(void** elements, ElementParams* params, quint32 mask);
