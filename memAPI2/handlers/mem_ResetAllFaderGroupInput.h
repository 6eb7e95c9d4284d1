// Every input channel's group level := its fader.
#pragma once
#include "memAPI2/MemTypes.h"

void mem_ResetAllFaderGroupInput(void** elements, quint32 flags);
