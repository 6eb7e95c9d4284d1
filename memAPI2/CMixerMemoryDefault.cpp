/*
 * Builds the root over MixerTableGlobal by delegating to the table-taking constructor.
 */
#include "memAPI2/CMixerMemory.h"

CMixerMemory::CMixerMemory() : CMixerMemory(MixerTableGlobal) {}
