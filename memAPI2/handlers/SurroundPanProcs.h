// Surround pan handlers.
#pragma once
#include "MemTypes.h"

quint8 SurrModeProc(void** elements, ElementParams* params, quint32 mask);
quint8 InputSurroundProc(void** elements, ElementParams* params, quint32 mask);
