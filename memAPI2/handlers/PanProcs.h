// Pan and pan-link handlers.
#pragma once
#include "MemTypes.h"

quint8 PanModeProc(void** elements, ElementParams* params, quint32 mask);
quint8 PanLinkProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChPanProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChPanLinkProc(void** elements, ElementParams* params, quint32 mask);
