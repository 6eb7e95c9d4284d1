/*
 * Runs the stores and recalls of both patch libraries through the base class and then passes the
 * number on as the current scene's patch link. The shared class does the work, and its two
 * subclasses differ only in the kind they pass and the scene setter they call. The scene memory is
 * looked up through the mixer at each use, so a link is quietly dropped while there is none.
 * Initialize has to run after construction, because the presets are built only once the base
 * library is ready.
 */
#include "memAPI2/library/CPatchLibrary.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/LibraryPresets.h"
#include "memAPI2/scene/CSceneMemory.h"

CPatchLibrary::CPatchLibrary(void* owner, quint16 libraryKind) : CLibraryBase(owner), kind(libraryKind)
{
  // The kind indexes the table directly, so it must be a valid library kind; anything but
  // kLibInPatch gets the output version table.
  ApplyKind(LibraryKindTable[kind], nullptr, kind == kLibInPatch ? InPatchVerTable : OutPatchVerTable);
  numBanks = 1;
  binaryDeliver = 1;
}

CPatchLibrary::~CPatchLibrary() = default;

void CPatchLibrary::Initialize()
{
  InitializeLibrary();
  if (ready) {
    mem_BuildLibraryPresets(this, PatchPresets, 1, currentVersion, &presets);
    // Points into the vector owned by this object, so the vector must not be resized later without
    // setting the pointer again.
    presetTable = presets.data();
  }
}

CSceneMemory* CPatchLibrary::Scenes()
{
  CLibraryBase** all = mixer ? mixer->GetLibrary() : nullptr;
  // The count is checked before the array is indexed, and an entry of another type gives null,
  // which both SetCurrentLink methods test for.
  return all && mixer->GetNumLibraryKind() > kLibScene ? dynamic_cast<CSceneMemory*>(all[kLibScene]) : nullptr;
}

qint16 CPatchLibrary::Store(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  // Read before the base call, which rewrites the undo information. For number 0 this earlier
  // value becomes the link, since the undo entry is no number a scene can link to.
  const qint32 previous = StateValue(0, Param::kBackupMemoryInPatch::kMemInPatchUndoNum);
  const qint16 r = CLibraryBase::Store(module, channel, number, flags);
  SetCurrentLink(quint8(number == 0 ? previous : number));
  return r;
}

qint16 CPatchLibrary::Recall(quint16 module, quint16 channel, quint16 number, quint32 flags)
{
  const qint32 previous = StateValue(0, Param::kBackupMemoryInPatch::kMemInPatchUndoNum);
  const qint16 r = CLibraryBase::Recall(module, channel, number, flags);
  // In alternative scene mode the recall leaves the current scene's link alone.
  if (mixer && !mixer->IsAlternativeSceneMode())
    SetCurrentLink(quint8(number == 0 ? previous : number));
  return r;
}

void CPatchLibrary::AutomixRecallNotify(quint16, quint16 channel, quint16 number)
{
  CElement* e = ElementAt(kind == kLibInPatch ? Elem::kAutomixInPatchLib : Elem::kAutomixOutPatchLib);
  if (!e)
    return;
  // The two automix elements have the one value, the number last recalled.
  using Param::kAutomixInPatchLib::kAutomixInPatchLast;
  // Lets the one constant serve both elements; the build stops if their values ever differ.
  static_assert(kAutomixInPatchLast == Param::kAutomixOutPatchLib::kAutomixOutPatchLast);
  e->SetIndParam(channel, kAutomixInPatchLast, number, kDirtyAllFlags);
  e->SetIndParamDirty(channel, kAutomixInPatchLast, 2);
}

CInPatchLibrary::CInPatchLibrary(void* owner) : CPatchLibrary(owner, kLibInPatch) {}

void CInPatchLibrary::SetCurrentLink(quint8 link)
{
  if (CSceneMemory* scenes = Scenes())
    scenes->SetCurrentInPatch(link);
}

COutPatchLibrary::COutPatchLibrary(void* owner) : CPatchLibrary(owner, kLibOutPatch) {}

void COutPatchLibrary::SetCurrentLink(quint8 link)
{
  if (CSceneMemory* scenes = Scenes())
    scenes->SetCurrentOutPatch(link);
}
