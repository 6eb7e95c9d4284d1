// The enabled input fader group (0-7) an input channel is assigned to, or -1.
#pragma once
#include "MemTypes.h"

qint32 mem_ChFaderFindGroup(void** elements, quint32 channel);
