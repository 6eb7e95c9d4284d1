// Creation of the root's copy objects: the channel copy buffer over the channel library with the
// copy filter of the change handlers.

#include "MixerObjectHooks.h"

#include "CMixerMemory.h"
#include "copy/CChCopy.h"
#include "handlers/mem_CopyFilter.h"

CChCopy* mem_CreateChCopy(CMixerMemory* root)
{
    CChCopy* copy = new CChCopy(root, 1, mem_CopyFilter);
    copy->Initialize();
    return copy;
}

void mem_DestroyChCopy(CChCopy* copy) { delete copy; }
