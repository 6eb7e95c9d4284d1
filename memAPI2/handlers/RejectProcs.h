// Handlers that only let a write through or only refuse it.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 GEQInsertProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupMIDICasLinkProc(void** elements, ElementParams* params, quint32 mask);
quint8 RejectCommAccessForFirm(void** elements, ElementParams* params, quint32 mask);
quint8 RejectDirectAccess(void** elements, ElementParams* params, quint32 mask);

// Called by the graphic-equaliser handler: both refuse.
quint8 GEQLinkProc(void** elements, ElementParams* params, quint32 mask);
quint8 GEQLinkSetProc(void** elements, ElementParams* params, quint32 mask);
