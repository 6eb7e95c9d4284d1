/*
 * Allocates the root's memory, takes the model down again and holds some of its switches and
 * callbacks. Construction only lays out the regions in two zeroed blocks; the elements, libraries
 * and collections come later, from Initialize. A region consists of a 4-byte count of used bytes
 * followed by its data. The destructor must remove the objects before the blocks, because the
 * arrays that point to them lie in that memory.
 */
#include "memAPI2/CMixerMemory.h"

#include "memAPI2/CElement.h"
#include "memAPI2/MixerObjectHooks.h"
#include "platform/diagnostics/SystemAssert.h"

CMixerMemory::CMixerMemory(const MixerTables& tables) : m_owner(this), m_tables(tables)
{
  layOutBlocks();
}

CMixerMemory::~CMixerMemory()
{
  // The callback switches go off before the first object is destroyed, so code that consults them
  // during the teardown finds them off.
  m_libCallbackEnable = 0;
  m_elmCallbackEnable = 0;
  if (m_chCopy)
    mem_DestroyChCopy(m_chCopy);
  m_chCopy = nullptr;
  if (m_globalCopy)
    mem_DestroyGlobalCopy(m_globalCopy);
  m_globalCopy = nullptr;
  if (m_collections) {
    for (quint32 s = 0; s < m_collectionKindCount; ++s) {
      if (m_collections[s])
        mem_DestroyCollection(m_collections[s]);
      m_collections[s] = nullptr;
    }
    // Gives no memory back by itself: the array goes with its block at the end. Called from a
    // destructor, the virtual call resolves to this class's own version.
    DeallocateMemory(m_collections);
  }
  if (m_libraries) {
    for (quint32 s = 0; s < m_libraryKindCount; ++s) {
      if (m_libraries[s])
        mem_DestroyLibrary(m_libraries[s]);
      m_libraries[s] = nullptr;
    }
    DeallocateMemory(m_libraries);
  }
  // Elements go after the copies, collections and libraries, which were created after them.
  if (m_elements) {
    for (quint32 e = 0; e < m_elementSlots; ++e) {
      delete m_elements[e];
      m_elements[e] = nullptr;
    }
    DeallocateMemory(m_elements);
  }
  // Raw memory goes last, when no object or pointer array in it is needed any more.
  for (quint8* block : m_heapBlocks)
    delete[] block;
  delete[] m_blockA;
  delete[] m_blockB;
  delete[] m_regionCounters;
}

// Works in two passes over the region table: the first adds up the size of both blocks, the second
// assigns the addresses. Both must count the same 4 bytes per region, or the last regions would
// run past their block.
void CMixerMemory::layOutBlocks()
{
  quint32 bytes[2] = {0, 0};
  // Regions of 100 and 60 bytes in one block need 4 + 100 + 4 + 60 = 168 bytes, and the data of
  // the second starts at byte 108.
  for (int r = 0; r < kMixerRegionCount; ++r)
    bytes[gMixerRegions[r].block] += 4 + mixerRegionBytes(gMixerRegions[r]);
  // The regions of the first block fill it as the device lays it out; a table that differs is
  // reported, and the blocks are laid out as the table says.
  SYS_ASSERT(bytes[0] == kBlockABytes, "bytes[0] == kBlockABytes");
  m_blockBBytes = bytes[1] + 4;  // and the heap-overflow total
  // The trailing parentheses zero the memory, so the regions start with a used count of 0.
  m_blockA = new quint8[bytes[0]]();
  m_blockB = new quint8[m_blockBBytes]();
  m_regionCounters = new quint32[kMixerRegionCount]();

  quint32 offset[2] = {0, 0};
  quint8* base[2] = {m_blockA, m_blockB};
  for (int r = 0; r < kMixerRegionCount; ++r) {
    const int b = gMixerRegions[r].block;
    m_regionUsed[r] = reinterpret_cast<quint32*>(base[b] + offset[b]);
    m_regionData[r] = base[b] + offset[b] + 4;
    m_regionSize[r] = mixerRegionBytes(gMixerRegions[r]);
    offset[b] += 4 + m_regionSize[r];
  }
  // After the loop this offset lies just past the last region of the second block, on the 4 bytes
  // added for the total.
  m_heapOverflowTotal = reinterpret_cast<quint32*>(m_blockB + offset[1]);
}

quint8 CMixerMemory::GetLibCallbackEnable()
{
  return m_libCallbackEnable;
}
void CMixerMemory::SetLibCallbackEnable(quint8 on)
{
  m_libCallbackEnable = on;
}
quint8 CMixerMemory::GetColFlipBalanceCh()
{
  return m_flipBalanceCh;
}
void CMixerMemory::SetColFlipBalanceCh(quint8 on)
{
  m_flipBalanceCh = on;
}
quint8 CMixerMemory::GetElmCallbackEnable()
{
  return m_elmCallbackEnable;
}
void CMixerMemory::SetElmCallbackEnable(quint8 on)
{
  m_elmCallbackEnable = on;
}
PairCallbackProc CMixerMemory::GetChPairCallbackProc()
{
  return m_chPairCallback;
}
PairCallbackProc CMixerMemory::GetBusPairCallbackProc()
{
  return m_busPairCallback;
}
PairCallbackProc CMixerMemory::GetAUXPairCallbackProc()
{
  return m_auxPairCallback;
}

// Stores the pointer as given, null included, and returns 1 in every case, as do the two setters
// below.
quint8 CMixerMemory::SetChPairCallbackProc(PairCallbackProc proc)
{
  m_chPairCallback = proc;
  return 1;
}

quint8 CMixerMemory::SetBusPairCallbackProc(PairCallbackProc proc)
{
  m_busPairCallback = proc;
  return 1;
}

quint8 CMixerMemory::SetAUXPairCallbackProc(PairCallbackProc proc)
{
  m_auxPairCallback = proc;
  return 1;
}
