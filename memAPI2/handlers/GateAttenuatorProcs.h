// Gate link, attenuator and balance offset and recall-safe handlers.
#pragma once
#include "MemTypes.h"

quint8 SceneRecallSafeEnableProc(void** elements, ElementParams* params, quint32 mask);
quint8 InputAttenuatorProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChGateProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusAttenuatorProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXAttenuatorProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixBalanceProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoBalanceProc(void** elements, ElementParams* params, quint32 mask);
