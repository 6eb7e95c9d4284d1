// Creation of the root's copy objects: the channel copy buffer over the channel library with the
// copy filter of the change handlers, and the global copy over the scene memory with the
// global-paste filter; and the discarding of the global paste's undo.

#include "memAPI2/MixerObjectHooks.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/copy/CChCopy.h"
#include "memAPI2/copy/CGlobalCopy.h"
#include "memAPI2/handlers/mem_CopyFilter.h"
#include "memAPI2/scene/mem_SceneRecallSafe.h"

CChCopy* mem_CreateChCopy(CMixerMemory* root)
{
  CChCopy* copy = new CChCopy(root, 1, mem_CopyFilter);
  copy->Initialize();
  return copy;
}

void mem_DestroyChCopy(CChCopy* copy)
{
  delete copy;
}

CGlobalCopy* mem_CreateGlobalCopy(CMixerMemory* root)
{
  CGlobalCopy* copy = new CGlobalCopy(root, 0, mem_GlobalPasteFilter);
  copy->Initialize();
  return copy;
}

void mem_DestroyGlobalCopy(CGlobalCopy* copy)
{
  delete copy;
}

void mem_ClearGlobalPasteUndo(CMixerMemory* root)
{
  if (CGlobalCopy* copy = root ? root->GetGlobalCopy() : nullptr)
    copy->ClearUndo();
}
