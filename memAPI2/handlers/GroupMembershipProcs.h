// Group description and membership handlers.
#pragma once
#include "memAPI2/MemTypes.h"

// Both scene handlers return 1, so the enable write is still stored after the group rules have
// run.
quint8 SceneInGroupProc(void** elements, ElementParams* params, quint32 mask);
quint8 SceneOutGroupProc(void** elements, ElementParams* params, quint32 mask);
// These five return 0 for a master assignment, which refuses the write.
quint8 InGroupProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusGroupProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXGroupProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixGroupProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoGroupProc(void** elements, ElementParams* params, quint32 mask);
