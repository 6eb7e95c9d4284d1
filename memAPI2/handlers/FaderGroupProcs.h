// Fader-group and fader-law handlers.
#pragma once
#include "MemTypes.h"

quint8 ChFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 InGroupMasterFaderProc(void** elements, ElementParams* params, quint32 mask);
