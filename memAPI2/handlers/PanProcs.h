// Pan and pan-link handlers: the pans of a paired input move together, the AUX pans of a linked AUX
// pair follow the channel pan, the selected channel's pan and surround X move together.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 PanModeProc(void** elements, ElementParams* params, quint32 mask);
quint8 PanLinkProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChPanProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChPanLinkProc(void** elements, ElementParams* params, quint32 mask);

// Cuts delta so that the parameter of that channel stays within its range when moved by it.
void LimitByLinkParam(void** elements, quint32 element, quint32 param, quint32 channel, qint32* delta);
// The AUX pans of linked, paired AUX pairs 0-3 := value for the channel.
void CopyChPanToAUXPan(void** elements, quint32 channel, qint32 value, quint32 mask);
