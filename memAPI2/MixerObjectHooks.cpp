/*
 * Supplies no global copy object: creation returns null, the rest does nothing.
 */
#include "MixerObjectHooks.h"

CGlobalCopy* mem_CreateGlobalCopy(CMixerMemory*) { return nullptr; }
void mem_DestroyGlobalCopy(CGlobalCopy*) {}
void mem_ClearGlobalPasteUndo(CMixerMemory*) {}
