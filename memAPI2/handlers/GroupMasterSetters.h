// Setters that keep a switch and its effective state consistent with the group masters, and the
// functions that tie a channel to a group master.
#pragma once
#include "memAPI2/handlers/GroupMasterRecords.h"

// On switch := value; when it changed, the effective state follows unless the channel's master
// mutes it.
void SetChannelOn(void** elements, const GroupMasterChannelClass* record, quint32 channel, qint32 value, quint32 mask);
// Master mute := value; when it changed, the effective state of every channel assigned to it.
void SetMasterMute(void** elements, const GroupMasterMasterClass* master, quint32 number, qint32 value, quint32 mask);
void AssignToGroupMasterMute(void** elements, const GroupMasterMasterClass* master,
                             const GroupMasterChannelClass* record, quint8 enabled, quint32 channel, quint32 group,
                             quint32 mask);
void AssignToGroupMasterFader(void** elements, const GroupMasterMasterClass* master,
                              const GroupMasterChannelClass* record, quint8 enabled, quint32 channel, quint32 group,
                              quint32 mask);
// The solo forms over the group-master solo records.
void SetChannelSolo(void** elements, const GroupMasterChannelClass* record, quint32 channel, qint32 value,
                    quint32 mask);
void SetGroupSolo(void** elements, const GroupMasterMasterClass* master, quint32 number, qint32 value, quint32 mask);

// The layer entry (222 kUserAssignableLayer, channel, param) would name a group master whose
// assignment is to be taken back; no layer value names one on this console, so it only reads.
void RemoveGroupMasterAssign(void** elements, quint32 channel, quint32 param, quint32 mask, quint32 flag);
