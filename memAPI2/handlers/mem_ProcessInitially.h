// Initial processing once the handlers are installed.
#pragma once
#include "MemTypes.h"

void mem_ProcessInitially(CElement** elements);
