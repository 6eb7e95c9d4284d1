// Compressor link, group and limit handlers: the pair partner, the compressor-link partner and the
// dynamics-group members follow the written channel; the ratio and knee are held to the type.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 ChCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixCompProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoCompProc(void** elements, ElementParams* params, quint32 mask);

// The output modules' rule, with the module's pair element and channel group element.
quint8 OutCompProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement,
                         quint32 groupElement);
// Ratio at most 14 for the compander types 2 and 3, knee at most 5 for types 0 and 1; a type
// change first corrects the written channel's stored knee or ratio.
void LimitCompParam(void** elements, ElementParams* write, quint32 mask);
// Makes the destination compressor equal to the source as stored, but for kCompLink, the skipped
// parameter and, with the group flag, kCompLocComp. Nothing while any recall is in progress.
void ForceCopyCompParam(void** elements, quint32 sourceElement, quint32 skippedParam, quint32 sourceChannel,
                        quint32 destinationElement, quint32 destinationChannel, quint32 mask, quint8 groupFlag);
