// Gate link, attenuator and balance offset and recall-safe handlers.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 SceneRecallSafeEnableProc(void** elements, ElementParams* params, quint32 mask);
quint8 InputAttenuatorProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChGateProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusAttenuatorProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXAttenuatorProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixBalanceProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoBalanceProc(void** elements, ElementParams* params, quint32 mask);

// Paired attenuators move by the same amount: outside a recall, a move of a paired channel is
// shortened to what the partner's range allows, refused when nothing is left, and the partner
// moves with it. Parameter 0 only.
quint8 ChAttProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement);
// The two balances of a stereo or matrix pair move in opposite directions by the same amount,
// shortened to the partner's range; the pair switch is not read. Always 1.
quint8 BalanceProcCommon(void** elements, ElementParams* write, quint32 mask);
