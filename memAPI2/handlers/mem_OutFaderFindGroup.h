// The enabled output fader group (0-3) of a bus, AUX, matrix or stereo channel, or -1.
#pragma once
#include "MemTypes.h"

qint32 mem_OutFaderFindGroup(void** elements, quint32 faderElement, quint32 channel);
