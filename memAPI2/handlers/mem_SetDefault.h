// Power-on defaults of the setup and backup parameters.
#pragma once
#include "memAPI2/MemTypes.h"

void mem_SetDefault(CElement** elements);
