// Group membership: the group (0..n-1) of a channel by a group description, or -1 (all ones as an
// unsigned 32-bit value). The first assigned group decides; when it is disabled the answer is -1.
#pragma once
#include "memAPI2/handlers/GroupProcParam.h"

qint32 FindGroupCommon(void** elements, const GroupProcParam* description, quint32 channel);

qint32 mem_ChFaderFindGroup(void** elements, quint32 channel);
qint32 mem_ChOnFindGroup(void** elements, quint32 channel);
qint32 mem_ChEQFindGroup(void** elements, quint32 channel);
qint32 mem_ChCompFindGroup(void** elements, quint32 channel);
// By the output module's fader (42, 56, 68, 78), on (40, 53, 66, 76), EQ (45, 59, 71, 81) or
// compressor (44, 58, 70, 80) element; any other element gives -1.
qint32 mem_OutFaderFindGroup(void** elements, quint32 faderElement, quint32 channel);
qint32 mem_OutOnFindGroup(void** elements, quint32 onElement, quint32 channel);
qint32 mem_OutEQFindGroup(void** elements, quint32 eqElement, quint32 channel);
qint32 mem_OutCompFindGroup(void** elements, quint32 compElement, quint32 channel);
