// Installs the parameter-change handler of every element that has one.
#pragma once
#include "memAPI2/MemTypes.h"

void mem_SetGroupProc(void** elements);
