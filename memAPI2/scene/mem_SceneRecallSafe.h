// The deliver filters of scene recall (recall safe) and of the global paste, and whether the
// global-paste selection selects anything: nonzero lets a value through.
#pragma once
#include "memAPI2/MemTypes.h"

quint8 mem_SceneRecallSafe(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value,
                           quint32 mask);
quint8 mem_GlobalPasteFilter(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value,
                             quint32 mask);
quint8 mem_CheckPasteSettingValidity(CElement** elements);
