#include "MixerObjectHooks.h"

CChCopy* mem_CreateChCopy(CMixerMemory*) { return nullptr; }
void mem_DestroyChCopy(CChCopy*) {}
CGlobalCopy* mem_CreateGlobalCopy(CMixerMemory*) { return nullptr; }
void mem_DestroyGlobalCopy(CGlobalCopy*) {}
void mem_ResetStoredScenes(CMixerMemory*) {}
