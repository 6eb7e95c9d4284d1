// Channel-pair handlers.
#pragma once
#include "MemTypes.h"

quint8 PairModeProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChPairProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusPairProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXModulePairProc(void** elements, ElementParams* params, quint32 mask);
quint8 InputPairProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChPairAUXProc(void** elements, ElementParams* params, quint32 mask);
quint8 InputRoutingProc(void** elements, ElementParams* params, quint32 mask);
quint8 PairProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusToStereoProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXPairProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixPairProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoPairProc(void** elements, ElementParams* params, quint32 mask);
