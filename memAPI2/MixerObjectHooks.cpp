#include "MixerObjectHooks.h"

CLibraryBase* mem_CreateLibrary(CMixerMemory*, quint16) { return nullptr; }
void mem_DestroyLibrary(CLibraryBase*) {}
CChCopy* mem_CreateChCopy(CMixerMemory*) { return nullptr; }
void mem_DestroyChCopy(CChCopy*) {}
CGlobalCopy* mem_CreateGlobalCopy(CMixerMemory*) { return nullptr; }
void mem_DestroyGlobalCopy(CGlobalCopy*) {}
void mem_ResetStoredScenes(CMixerMemory*) {}
void mem_ClearAllLibraries(CMixerMemory*) {}
void mem_RecallInitialEffect(CMixerMemory*) {}
