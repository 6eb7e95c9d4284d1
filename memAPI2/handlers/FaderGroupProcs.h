// Fader groups: the faders of an enabled group's members move by the same number of decibels,
// each from its own reference level; outside a group a fader follows its pair partner.
#pragma once
#include "memAPI2/handlers/GroupProcParam.h"

quint8 ChFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 BusFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 AUXFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 MatrixFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 StereoFaderProc(void** elements, ElementParams* params, quint32 mask);
quint8 InGroupMasterFaderProc(void** elements, ElementParams* params, quint32 mask);

// The output fader rule of one module (parameter 0 of its fader element).
quint8 OutFaderProcCommon(void** elements, ElementParams* write, quint32 mask, quint32 pairElement);

// The new position of a member (fader positions 0..1023) through one of the fader laws.
quint16 CalcGroupFaderLevel(quint16 newLevel, quint16 oldLevel, quint16 memberLevel, const qint16* table);
// The position whose level is nearest to level (0.01 dB); a tie goes to the higher position.
quint16 mem_SerachFromFaderTable(qint32 level, const qint16* table);

// A write to a fader-group assign switch.
quint8 CommonFaderGroupProc(void** elements, ElementParams* write, const GroupProcParam* description, quint32 mask);
// When enabled, the channel's current fader position becomes its reference level.
void FaderGroupAssignProc(void** elements, const GroupProcParam* description, quint8 enabled, quint32 channel,
                          quint32 group, quint32 mask);
// A group's enable switch changes to enabled: its members take their references.
void FaderGroupEnableProc(void** elements, const GroupProcParam* description, quint32 group, quint8 enabled,
                          quint32 mask);
// Reference levels := current fader positions, for one group's members or for every channel.
void ResetFaderGroupLevelCommon(void** elements, const GroupProcParam* description, quint32 group, quint32 mask);
void ResetAllFaderGroupCommon(void** elements, const GroupProcParam* description, quint32 mask);
