// EQ and dynamics groups: a joining channel takes the setting of a present member, leaves its
// other group of the kind and carries its pair partner (for dynamics also its link partner) along.
#pragma once
#include "memAPI2/handlers/GroupProcParam.h"

quint8 CommonEQGroupProc(void** elements, ElementParams* write, const GroupProcParam* description, quint32 mask);
quint8 CommonDynamicsGroupProc(void** elements, ElementParams* write, const GroupProcParam* description, quint32 mask);
// Parameters 0-15 of one EQ channel to another, in ascending order, as linked writes.
void CopyEQParams(void** elements, quint32 sourceElement, quint32 sourceChannel, quint32 destinationElement,
                  quint32 destinationChannel, quint32 mask);
// Parameters 0-9 of one compressor channel to another, all but kCompLink.
void CopyCompParams(void** elements, quint32 sourceElement, quint32 sourceChannel, quint32 destinationElement,
                    quint32 destinationChannel, quint32 mask);
