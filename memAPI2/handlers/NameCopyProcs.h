// Name-copy handlers.
#pragma once
#include "MemTypes.h"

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
