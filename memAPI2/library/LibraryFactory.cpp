// Creation of the library of each slot kind of the mixer memory, and the library steps of the
// power-on reset. Kinds without a class of their own in this program get a plain library with no
// entries, which never becomes ready.

#include "MixerObjectHooks.h"

#include "CMixerMemory.h"
#include "library/CEffectLibrary.h"

CLibraryBase* mem_CreateLibrary(CMixerMemory* root, quint16 kind)
{
    CLibraryBase* library;
    switch (kind) {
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

void mem_DestroyLibrary(CLibraryBase* library) { delete library; }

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
        library->InitUndo();
    }
}

void mem_RecallInitialEffect(CMixerMemory* root)
{
    CLibraryBase** libraries = root->GetLibrary();
    CLibraryBase* effect = libraries && root->GetNumLibraryKind() > kLibEffect ? libraries[kLibEffect] : nullptr;
    if (!effect)
        return;
    effect->Recall(0, 0, 1, 0);
    effect->InitUndo();
    effect->Recall(0, 0, 1, 0);
}
