// EQ, delay and send link handlers.
#pragma once
#include "MemTypes.h"

quint8 ChEQProc(void** elements, ElementParams* params, quint32 mask);
quint8 ChDelayProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusEQProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusDelayProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusToMatrixProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXTypeProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXEQProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXDelayProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixEQProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixDelayProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoEQProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoDelayProc(void** elements, ElementParams* params, quint32 mask);
