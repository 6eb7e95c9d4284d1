// Initial values of the parameters that describe momentary states, set once the handlers are
// installed and before any of them runs.
#pragma once
#include "memAPI2/MemTypes.h"

void mem_ProcessInitially(CElement** elements);
// Every parameter of every channel of one element back to its description default.
void initial_SetDefaultElement(CElement** elements, quint32 element);
