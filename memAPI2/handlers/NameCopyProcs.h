// Name-copy handlers.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 ChNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoInNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 ADNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 SlotInNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 D2TrInNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 A2TrNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 SlotOutNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 OmniOutNameCopyProc(void** elements, ElementParams* params, quint32 mask);
quint8 D2TrOutNameCopyProc(void** elements, ElementParams* params, quint32 mask);

// While switch `sw` of kSetupNameAutoCopy is on and no recall runs: a short-name character
// written makes the long name the short name followed by blanks; one of the first four long-name
// characters written makes the short name the start of the long name. The copies are linked
// writes on the write's channel.
void ShortLongNameCopy(void** elements, ElementParams* params, quint32 sw, quint32 element, quint32 shortStart,
                       quint32 longStart, quint32 mask);
