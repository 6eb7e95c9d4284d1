// Every input channel's group level := its fader.
#pragma once
#include "MemTypes.h"

void mem_ResetAllFaderGroupInput(void** elements, quint32 flags);
