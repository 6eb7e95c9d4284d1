// Channel-pair handlers: a change on one channel of a pair is written to its partner, the pair
// switches clear or set what only makes sense for a pair, and pair-dependent writes are refused.
#pragma once
#include "memAPI2/MemTypes.h"

// The pair copy: when the written channel is paired (parameter 0 of pairElement), the partner gets
// the same element, parameter and value as a linked write with the write's mask. Always 1.
quint8 ModulePairProcCommon(void** elements, ElementParams* write, quint32 pairElement, quint32 mask);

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
quint8 AUXPairPairProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXPairFSProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixPairProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoPairProc(void** elements, ElementParams* params, quint32 mask);
