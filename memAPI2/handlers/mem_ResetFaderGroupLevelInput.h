// Group level := fader for every input channel of one input fader group.
#pragma once
#include "memAPI2/MemTypes.h"

void mem_ResetFaderGroupLevelInput(void** elements, quint32 group, quint32 flags);
