// Group level := fader for every output channel of one output fader group.
#pragma once
#include "memAPI2/MemTypes.h"

void mem_ResetFaderGroupLevelOutput(void** elements, quint32 group, quint32 flags);
