// Solo handlers.
#pragma once
#include "MemTypes.h"

quint8 SetupSolo(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloChOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloMasterOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloInGroupOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloOutGroupOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SoloInOutGlobalProc(void** elements, ElementParams* params, quint32 mask);
