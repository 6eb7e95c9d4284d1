// Compressor link, group and limit handlers.
#pragma once
#include "MemTypes.h"

quint8 ChCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoCompProc(void** elements, ElementParams* params, quint32 mask);
