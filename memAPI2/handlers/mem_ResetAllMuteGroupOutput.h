// Resets the output mute groups (nothing to reset in this program).
#pragma once
#include "memAPI2/MemTypes.h"

void mem_ResetAllMuteGroupOutput(void** elements, quint32 flags);
