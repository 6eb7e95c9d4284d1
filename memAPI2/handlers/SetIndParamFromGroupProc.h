// A regular write made from inside a change handler: the target's range checks and its own
// handler apply, and a successful write is marked dirty with the given mask.
#pragma once
#include "memAPI2/MemTypes.h"

qint16 SetIndParamFromGroupProc(CElement** elements, quint32 element, quint32 channel, quint32 param, qint32 value,
                                quint32 mask);
