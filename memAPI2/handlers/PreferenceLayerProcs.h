// Preference, layer, machine-control and paste-setting handlers.
#pragma once
#include "memAPI2/MemTypes.h"

// Declares handlers that return 1 to let a write go on and 0 to refuse it. PreferenceProc may also
// set the value in params back to 0 before accepting.
quint8 PreferenceProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMirt816Proc(void** elements, ElementParams* params, quint32 mask);
quint8 SetRemoteTerminalProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMachineControlProc(void** elements, ElementParams* params, quint32 mask);
quint8 UserAssignableLayerProc(void** elements, ElementParams* params, quint32 mask);
quint8 GlobalPasteProc(void** elements, ElementParams* params, quint32 mask);
