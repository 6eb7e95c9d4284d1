// Surround monitor handlers.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 SetupSurrMonitorProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSurrMoniBusProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSurrMoniPatchProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurrBusAssignProc(void** elements, ElementParams* params, quint32 mask);

// Swaps a surround channel's bus assignment with the first other bus below busCount that holds
// the written value; refuses a bus at or above busCount and a value that no other bus holds.
quint8 SwapSurrBusAssign(void** elements, ElementParams* params, quint32 busCount, quint32 mask);

// Two monitor levels match for the SPL 85 calibration when they are equal or both above 125.
bool SPL85LevelsMatch(qint32 a, qint32 b);
