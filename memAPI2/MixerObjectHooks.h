// Creation, destruction and reset of the libraries, collections and copy objects of the root.
#pragma once
#include "memAPI2/MemTypes.h"

class CMixerMemory;

// Creates the library of a kind for a slot and runs its Initialize; null when there is none.
CLibraryBase* mem_CreateLibrary(CMixerMemory* root, quint16 kind);
void mem_DestroyLibrary(CLibraryBase* library);
// Creates the collection of a kind and runs its Initialize; null when there is none.
CCollectionBase* mem_CreateCollection(CMixerMemory* root, quint16 kind);
void mem_DestroyCollection(CCollectionBase* collection);
// The channel copy buffer and the global copy object, created and initialised.
CChCopy* mem_CreateChCopy(CMixerMemory* root);
void mem_DestroyChCopy(CChCopy* copy);
CGlobalCopy* mem_CreateGlobalCopy(CMixerMemory* root);
void mem_DestroyGlobalCopy(CGlobalCopy* copy);

// Steps of the power-on reset that belong to the libraries.
void mem_ResetStoredScenes(CMixerMemory* root);  // scene memory: file store and index table
// Any change of stored scenes invalidates the undo of the last global paste into scenes.
void mem_ClearGlobalPasteUndo(CMixerMemory* root);
void mem_ClearAllLibraries(CMixerMemory* root);  // every entry of every library, then its undo
void mem_RecallInitialEffect(CMixerMemory* root);  // effect library entry 1 into unit 0
