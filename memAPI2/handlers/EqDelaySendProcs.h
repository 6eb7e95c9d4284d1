// EQ, delay and send link handlers: EQ groups and pairs with the display marking of related EQ
// parameters, paired delays at a constant difference, the AUX type reset of the input sends and
// the sends to the two matrices of a matrix pair.
#pragma once
#include "memAPI2/MemTypes.h"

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

// The output modules' EQ rule, with the module's pair element.
quint8 OutEQProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement);
// The paired delay rule on the module's time parameter (3 for inputs, 1 for outputs).
quint8 ChDelayProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement);
// Display marking of the element and channel named in the write: a low or high Q entering or
// leaving a filter setting marks the filter switch or the band gain, an EQ mode change marks the
// four band gains. Values stay as they are.
void EQHpfLpf(void** elements, ElementParams* write, quint32 mask);
void EQMode(void** elements, ElementParams* write, quint32 mask);
