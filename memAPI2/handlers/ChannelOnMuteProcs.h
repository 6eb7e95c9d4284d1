// Channel-on, mute-group and group-master handlers: on switches of a mute group switch together,
// outside a group an on switch follows its pair partner, master mutes hold the effective states.
#pragma once
#include "memAPI2/handlers/GroupProcParam.h"

quint8 ChOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoOnProc(void** elements, ElementParams* params, quint32 mask);
quint8 InGroupMasterMuteProc(void** elements, ElementParams* params, quint32 mask);
quint8 OutGroupMasterMuteProc(void** elements, ElementParams* params, quint32 mask);

// The output on-switch rule of one module.
quint8 OutOnProcCommon(void** elements, const GroupMasterChannelClass* record, ElementParams* write, quint32 mask,
                       quint32 pairElement);
// A write to a mute-group assign switch.
quint8 CommonMuteGroupProc(void** elements, ElementParams* write, const GroupProcParam* description, quint32 mask);
// A mute group's enable switch changes to enabled: its members are tied to or untied from the master.
void MuteGroupEnableProc(void** elements, const GroupProcParam* description, quint32 group, quint8 enabled,
                         quint32 mask);
// Mute groups keep no reference state: nothing to reset.
void ResetAllMuteGroupCommon(void** elements, const GroupProcParam* description, quint32 mask);
