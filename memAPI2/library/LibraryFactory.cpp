// Creation of the library of each slot kind of the mixer memory, and the library steps of the
// power-on reset. Kinds without a class of their own in this program get a plain library with no
// entries, which never becomes ready.

#include "memAPI2/MixerObjectHooks.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CChLibrary.h"
#include "memAPI2/library/CCompLibrary.h"
#include "memAPI2/library/CEQLibrary.h"
#include "memAPI2/library/CEffectLibrary.h"
#include "memAPI2/library/CGateLibrary.h"
#include "memAPI2/library/CPatchLibrary.h"
#include "memAPI2/scene/CSceneMemory.h"

// Creates and frees the libraries of a mixer memory and runs the reset steps on its library array.
// mem_CreateLibrary() chooses the class by kind, passes the root as owner and calls Initialize()
// once the object is fully constructed; a scene library needs its memory base address before that
// call. The reset functions work on the array the root returns and do nothing when the array or
// the library they need is absent.
CLibraryBase* mem_CreateLibrary(CMixerMemory* root, quint16 kind)
{
  CLibraryBase* library;
  switch (kind) {
  case kLibScene: {
    CSceneMemory* scenes = new CSceneMemory(root);
    scenes->SetMemoryBaseAddr(root->GetElmSceneBaseAddress());
    library = scenes;
    break;
  }
  case kLibChannel:
    library = new CChLibrary(root);
    break;
  case kLibGate:
    library = new CGateLibrary(root);
    break;
  case kLibComp:
    library = new CCompLibrary(root);
    break;
  case kLibEQ:
    library = new CEQLibrary(root);
    break;
  case kLibInPatch:
    library = new CInPatchLibrary(root);
    break;
  case kLibOutPatch:
    library = new COutPatchLibrary(root);
    break;
  case kLibEffect:
    library = new CEffectLibrary(root);
    break;
  default:
    library = new CLibraryBase(root);
    break;
  }
  library->Initialize();
  return library;
}

// Counterpart of mem_CreateLibrary(), whose result is allocated with new; a null pointer is
// accepted, since delete ignores it.
void mem_DestroyLibrary(CLibraryBase* library)
{
  delete library;
}

void mem_ResetStoredScenes(CMixerMemory* root)
{
  CLibraryBase** libraries = root->GetLibrary();
  // The slot count is checked before the index is used, and the cast yields null for an empty slot
  // or a library of another class, so both end in the early return.
  auto* scenes =
      libraries && root->GetNumLibraryKind() > kLibScene ? dynamic_cast<CSceneMemory*>(libraries[kLibScene]) : nullptr;
  if (!scenes)
    return;
  scenes->FileInitialize();
  scenes->LibIndexTableInitialize();
}

void mem_ClearAllLibraries(CMixerMemory* root)
{
  CLibraryBase** libraries = root->GetLibrary();
  if (!libraries)
    return;
  for (quint32 s = 0; s < root->GetNumLibraryKind(); ++s) {
    CLibraryBase* library = libraries[s];
    if (!library)
      continue;
    const quint32 n = library->GetNumLibrary();
    for (quint32 e = 0; e < n; ++e)
      library->Clear(quint16(e), kDirtyAllFlags);
    // Runs after the last Clear() of the library, so the undo state is initialised when no more
    // clears will follow.
    library->InitUndo();
  }
}

void mem_RecallInitialEffect(CMixerMemory* root)
{
  CLibraryBase** libraries = root->GetLibrary();
  CLibraryBase* effect = libraries && root->GetNumLibraryKind() > kLibEffect ? libraries[kLibEffect] : nullptr;
  if (!effect)
    return;
  // Entry 0 is recalled on both sides of InitUndo(), so the final recall starts from an undo state
  // that has just been initialised.
  effect->Recall(0, 0, 1, 0);
  effect->InitUndo();
  effect->Recall(0, 0, 1, 0);
}
