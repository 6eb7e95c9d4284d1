// Surround monitor handlers.
#pragma once
#include "MemTypes.h"

quint8 SetupSurrMonitorProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSurrMoniBusProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSurrMoniPatchProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurrBusAssignProc(void** elements, ElementParams* params, quint32 mask);
