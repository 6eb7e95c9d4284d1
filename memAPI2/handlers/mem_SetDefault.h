// Power-on defaults of the setup and backup parameters.
#pragma once
#include "MemTypes.h"

void mem_SetDefault(CElement** elements);
