/*
 * Builds the model inside the memory regions, in an order where later steps rely on earlier ones.
 * Initialize clears flags and counters, creates the elements, then the libraries and copies, then
 * the collections. Only then does it write the module counts, switch the callbacks on, install the
 * group procedures and run the initial processing. Pointers are stored under the element's own
 * number, whatever the order of building.
 */
#include "memAPI2/CMixerMemory.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CElementDescParser.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MixerKindTables.h"
#include "memAPI2/MixerObjectHooks.h"
#include "memAPI2/handlers/mem_ProcessInitially.h"
#include "memAPI2/handlers/mem_SetGroupProc.h"
#include "memAPI2/library/LibraryKinds.h"

namespace {

// Module counts of the edited device, written to kNumModules channel 0 parameters 0-9.
constexpr qint32 kModuleCounts[10] = {40, 8, 8, 0, 2, 0, 4, 1, 1, 0};

}  // namespace

void CMixerMemory::clearModeFlags()
{
  m_initializing = 0;
  m_recalling = 0;
  m_sceneRecalling = 0;
  m_elementCount = 0;
  m_relatedDirtyFlag = kDirtyAllFlags;
  m_sceneBase = nullptr;
  m_curSceneBase = nullptr;
  m_playBufferBase = nullptr;
  m_groupPairEnable = 0;
  m_editFlagMask = 0;
  m_elmCallbackEnable = 0;
  m_setDirty = 0;
  m_pairCopying = 0;
  m_chPairCallback = nullptr;
  m_busPairCallback = nullptr;
  m_auxPairCallback = nullptr;
  m_libraryKindCount = 0;
  m_libCallbackEnable = 0;
  m_collectionKindCount = 0;
  m_flipBalanceCh = 0;
  // Declares all regions empty, so this must come before the first allocation; later on, new
  // requests would be placed over live objects.
  for (int r = 0; r < kMixerRegionCount; ++r) {
    *m_regionUsed[r] = 0;
    m_regionCounters[r] = 0;
  }
  *m_heapOverflowTotal = 0;
}

void CMixerMemory::Initialize()
{
  if (m_elements)
    return;  // the model is built once
  m_elementDescData = m_tables.elementDescData;
  m_paramDesc = m_tables.paramDesc;
  clearModeFlags();

  createElements();
  // Region 0 holds the scene and region 9 the play buffer. The bases are still null while the
  // elements are constructed.
  m_sceneBase = m_regionData[0];
  m_curSceneBase = m_regionData[0];
  m_playBufferBase = m_regionData[9];
  createLibrariesAndCopies();
  createCollections();
  writeModuleCounts();

  // The callbacks come on only now, so the module counts above were written with them off.
  m_libCallbackEnable = 1;
  m_elmCallbackEnable = 1;
  m_editFlagMask = 0;
  m_recalling = 0;
  m_sceneRecalling = 0;
  m_initializing = 0;
  // Group/pair handling stays off until the end of the power-on reset.
  mem_SetGroupProc(reinterpret_cast<void**>(m_elements));
  mem_ProcessInitially(m_elements);
}

void CMixerMemory::createElements()
{
  CElementDescParser parser(m_elementDescData);
  m_elementSlots = parser.GetNumElementDesc();
  m_elements = reinterpret_cast<CElement**>(AllocatePointers(m_elementSlots, kMemKindElementArray));
  // The loop below takes a null slot to mean not built yet, and the destructor and GetElement rely
  // on it too.
  for (quint32 e = 0; e < m_elementSlots; ++e)
    m_elements[e] = nullptr;
  m_libraries = reinterpret_cast<CLibraryBase**>(AllocatePointers(kNumLibraryKinds, kMemKindLibraryArray));
  for (quint32 s = 0; s < kNumLibraryKinds; ++s)
    m_libraries[s] = nullptr;

  for (quint32 i = 0; i < m_elementSlots; ++i) {
    // The table gives the order of building, not the numbering: a first entry of 5 builds element
    // 5 first, in slot 5.
    const quint32 e = m_tables.elemSeqTable ? m_tables.elemSeqTable[i] : i;
    // With three slots and the order 0, 2, 2, elements 0 and 2 are built, the count ends at 2 and
    // slot 1 stays null.
    if (e >= m_elementSlots || m_elements[e])
      continue;  // not a permutation: build each element once
    ++m_elementCount;
    m_elements[e] = new CElement(parser.GetIndElementDescPtr(e), m_owner, e);
  }
}

void CMixerMemory::createLibrariesAndCopies()
{
  // The table is read from entry 1, so library s comes from entry s + 1.
  for (quint32 s = 0; s < kNumLibraryKinds; ++s)
    m_libraries[s] = mem_CreateLibrary(this, LibraryTable[1 + s]);
  m_libraryKindCount = kNumLibraryKinds;
  m_chCopy = mem_CreateChCopy(this);
  m_globalCopy = mem_CreateGlobalCopy(this);
}

void CMixerMemory::createCollections()
{
  m_collectionKindCount = kNumCollectionKinds;
  m_collections = reinterpret_cast<CCollectionBase**>(AllocatePointers(kNumCollectionKinds, kMemKindCollectionArray));
  // Slots are shifted by one against CollectionTable, as with the libraries.
  for (quint32 s = 0; s < kNumCollectionKinds; ++s)
    m_collections[s] = mem_CreateCollection(this, CollectionTable[1 + s]);
}

// The position in kModuleCounts is the parameter number, so parameter 0 receives 40. Without the
// element the step is skipped.
void CMixerMemory::writeModuleCounts()
{
  CElement* modules = GetElement(MemElem::kNumModules);
  if (!modules)
    return;
  // The dirty switch is still 0 here, so storeAndMark marks nothing in spite of the full mask. A
  // count that is already stored is refused as unchanged, and that result is ignored.
  for (quint32 p = 0; p < 10; ++p)
    modules->SetIndParam(0, p, kModuleCounts[p], kDirtyAllFlags);
}
