// Effect-type validity, the effect-unit settings shared by the four units and the graphic equaliser.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 GEQProc(void** elements, ElementParams* params, quint32 mask);
quint8 EffectProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupMemoryEfLibraryProc(void** elements, ElementParams* params, quint32 mask);
quint8 BackupEffectProc(void** elements, ElementParams* params, quint32 mask);
