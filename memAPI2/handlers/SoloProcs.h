// Solo handlers: one solo kind active at a time, paired channels solo together, solo groups solo
// their channels through the effective solos, output solos parked on a stack while the input
// side is soloed, the solo setup and state record following every change.
#pragma once
#include "memAPI2/handlers/SoloTables.h"

quint8 SetupSolo(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloChOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloMasterOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloInGroupOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SetupSoloOutGroupOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 SoloInOutGlobalProc(void** elements, ElementParams* params, quint32 mask);

// Ends every solo, empties the stacks and resets the solo state record.
quint8 SoloSelProc(void** elements, quint32 mask);
quint8 SoloOnCommonProc(void** elements, ElementParams* params, const SoloAtrbtTable* record, quint32 mask);
void SoloSwitchInOutMode(void** elements, const SoloAtrbtTable* from, const SoloAtrbtTable* to, quint32 mask,
                         quint8 restore);
// True when no channel of the element has the value 1 in that parameter.
bool SoloIsAllOff(void** elements, quint32 element, quint32 param);
void ClearAllSolo(void** elements, const SoloAtrbtTable* record, quint32 mask);
void ClearSoloStack(void** elements, const SoloAtrbtTable* record, quint32 mask);
void BackupSoloToStack(void** elements, quint32 mask);
void RestoreSoloFromStack(void** elements, quint32 mask);
const SoloAtrbtTable* GetSoloParamTable(quint32 kind);
bool SoloChannelIsPair(void** elements, const SoloAtrbtTable* record, quint32 channel);
