// Surround pan handlers: a surround-linked channel's pan is mirrored onto its partner by the link
// pattern, the selected channel's surround X and channel pan move together under the pan-link key,
// and the surround mode sets the monitor matrix, the AUX pairs' kPairFS and the monitor buses.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 SurrModeProc(void** elements, ElementParams* params, quint32 mask);
quint8 InputSurroundProc(void** elements, ElementParams* params, quint32 mask);

quint8 SurrDirectionProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurrLinkProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurrPattProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurroundLFEProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurroundDivProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurrXYProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurrWDOffXYProc(void** elements, ElementParams* params, quint32 mask);
quint8 SurroundDivLinkProc(void** elements, ElementParams* params, quint32 mask);

// True when the selected channel's surround position equals the joystick's (Y inverted).
bool EqualSurrPosJoyPos(void** elements);
