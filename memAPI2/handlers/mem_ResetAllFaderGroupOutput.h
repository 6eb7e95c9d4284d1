// Every output channel's group level := its fader (bus, AUX, matrix, stereo).
#pragma once
#include "memAPI2/MemTypes.h"

void mem_ResetAllFaderGroupOutput(void** elements, quint32 flags);
