// The root of the parameter model: its memory regions, elements, libraries, collections and the
// model-wide mode flags.
#pragma once
#include "memAPI2/MemTypes.h"
#include "memAPI2/MixerRegions.h"
#include "memAPI2/MixerTables.h"

#include <vector>

// Construction only reserves memory; Initialize builds the objects, and until then the pointer
// getters return null. The elements read the mode flags while they handle a write, so setting a
// flag changes how later writes behave across the model.
class CMixerMemory {
public:
  static constexpr quint32 kBlockABytes = 741168;  // regions 0-7 as the device lays them out
  // Also the length of the collection pointer array, which is filled from entries 1 to 12 of
  // CollectionTable.
  static constexpr quint32 kNumCollectionKinds = 12;

  CMixerMemory();  // over the device model's own tables
  explicit CMixerMemory(const MixerTables& tables);
  virtual ~CMixerMemory();
  // A copy would share the raw blocks and objects, and both destructors would free them.
  CMixerMemory(const CMixerMemory&) = delete;
  CMixerMemory& operator=(const CMixerMemory&) = delete;

  virtual void Initialize();
  virtual void PowerOnReset();
  // count is in units, not bytes. The top four bits of kind select the region and the rest must be
  // 0, so 0x90000000 means region 9; other kinds give null, as does an unknown unit. A full region
  // falls back to the heap.
  virtual void* AllocateMemory(quint32 count, quint16 unit, quint32 kind);
  // Works on the region described by prm and advances its used count through the pointers in it.
  virtual void* AllocateMemoryCommon(quint32 count, quint16 unit, AllocMemPrm* prm);
  // Frees nothing and returns 0; what was handed out lives until the root is destroyed.
  virtual qint32 DeallocateMemory(void* block);
  // Bytes used so far, alignment padding included, not the capacity. Requests that went to the
  // heap are not in it apart from their padding.
  virtual quint32 GetMemorySize(quint32 kind);
  virtual quint8 GetLibCallbackEnable();
  virtual void SetLibCallbackEnable(quint8 on);
  virtual quint8 GetColFlipBalanceCh();
  virtual void SetColFlipBalanceCh(quint8 on);
  virtual quint8 GetElmCallbackEnable();
  virtual void SetElmCallbackEnable(quint8 on);
  virtual PairCallbackProc GetChPairCallbackProc();
  virtual quint8 SetChPairCallbackProc(PairCallbackProc proc);
  virtual PairCallbackProc GetBusPairCallbackProc();
  virtual quint8 SetBusPairCallbackProc(PairCallbackProc proc);
  virtual PairCallbackProc GetAUXPairCallbackProc();
  virtual quint8 SetAUXPairCallbackProc(PairCallbackProc proc);

  // Native pointer arrays (element, library, collection and value-pointer tables) from a region,
  // aligned to the pointer size.
  void** AllocatePointers(quint32 count, quint32 kind);

  // Counts the elements built, which can be less than the length of the array from GetElements.
  // Use GetElement for lookups by number, since it checks the bounds.
  quint32 GetNumElements() const { return m_elementCount; }
  CElement** GetElements() const { return m_elements; }
  // The element of that number, null outside the table.
  CElement* GetElement(quint32 number) const { return number < m_elementSlots ? m_elements[number] : nullptr; }
  CLibraryBase** GetLibrary() const { return m_libraries; }
  CCollectionBase** GetCollections() const { return m_collections; }
  CChCopy* GetChCopy() const { return m_chCopy; }
  CGlobalCopy* GetGlobalCopy() const { return m_globalCopy; }
  quint32 GetNumLibraryKind() const { return m_libraryKindCount; }
  quint32 GetNumCollectionKind() const { return m_collectionKindCount; }
  const ParamDesc* GetParamDescTable() const { return m_paramDesc; }
  const quint8* GetElementDescData() const { return m_elementDescData; }

  // The mask of the write in progress. SetIndParam sets it for the linked writes of a group
  // procedure and puts the old one back afterwards.
  void SetElemRelatedDIrtyFlag(quint32 mask) { m_relatedDirtyFlag = mask; }
  quint32 GetElemRelatedDIrtyFlag() const { return m_relatedDirtyFlag; }
  // While this is 0, SetIndParam stores directly and doesn't call the group procedure.
  void SetElmGroupPairEnable(quint8 on) { m_groupPairEnable = on; }
  quint8 GetElmGroupPairEnable() const { return m_groupPairEnable; }
  // A nonzero value keeps writes from raising the scene's edit flag.
  void SetElmEditFlagMask(quint8 on) { m_editFlagMask = on; }
  quint8 GetElmEditFlagMask() const { return m_editFlagMask; }
  // storeAndMark marks a stored value dirty only while this is nonzero; SetIndParamAndDirty raises
  // it for one write.
  void SetElmSetDirty(quint8 on) { m_setDirty = on; }
  quint8 GetElmSetDirty() const { return m_setDirty; }
  void SetPairCopying(quint8 on) { m_pairCopying = on; }
  quint8 GetPairCopying() const { return m_pairCopying; }
  // While this is on, GetIndParam returns stored values even if they are out of range, instead of
  // the default.
  void SetInitializing(quint8 on) { m_initializing = on; }
  quint8 GetInitializing() const { return m_initializing; }
  void SetRecalling(quint8 on) { m_recalling = on; }
  quint8 GetRecalling() const { return m_recalling; }
  // Sets both flags together, so switching scene recall off also ends a recall that was started
  // through SetRecalling.
  void SetSceneRecalling(quint8 on)
  {
    m_sceneRecalling = on;
    m_recalling = on;
  }
  quint8 GetSceneRecalling() const { return m_sceneRecalling; }

  // Null until Initialize has built the elements.
  quint8* GetElmSceneBaseAddress() const { return m_sceneBase; }
  quint8* GetElmCurSceneBaseAddress() const { return m_curSceneBase; }
  quint8* GetElmPlayBufferBaseAddress() const { return m_playBufferBase; }
  // Moves only the current base, while m_sceneBase keeps the normal one for the way back. The
  // memory behind the new base stays the caller's.
  void SetElmSceneAltAddress(quint8* base) { m_curSceneBase = base; }
  void ResetElmSceneAltAddress() { m_curSceneBase = m_sceneBase; }
  // The distance from a normal scene address to its alternative counterpart, 0 in normal mode.
  qptrdiff GetElmSceneAltAddressOffset() const { return m_curSceneBase - m_sceneBase; }
  quint8 IsAlternativeSceneMode() const { return m_curSceneBase != m_sceneBase ? 1 : 0; }

  // Start of a region's data area and its size as allocated here.
  quint8* GetRegionData(int region) const { return m_regionData[region]; }
  quint32 GetRegionSize(int region) const { return m_regionSize[region]; }
  // Bytes requested from this region that had to come from the heap.
  quint32 GetRegionOverflow(int region) const { return m_regionCounters[region]; }
  quint32 GetHeapOverflowTotal() const { return *m_heapOverflowTotal; }

private:
  void layOutBlocks();
  void clearModeFlags();
  void createElements();
  void createLibrariesAndCopies();
  void createCollections();
  void writeModuleCounts();
  void writeAllDefaults();
  void pairLastInputChannels();
  void resetLibraryStateElements();
  // Pads the used count up to the alignment first: with an aligned base, 5 used bytes and
  // alignment 4, the block starts at 8.
  void* allocateAligned(AllocMemPrm* prm, quint32 bytes, quint32 align);
  // A request for 0 bytes still gets a block of its own, but adds nothing to the overflow counts.
  void* allocateFromHeap(AllocMemPrm* prm, quint32 bytes);
  // Fills prm with pointers to the region's live counters, so that allocations through it are
  // recorded.
  bool regionOfKind(quint32 kind, AllocMemPrm* prm);

  // The array lies in region memory, or on the heap if the region was full, while the elements in
  // it are deleted one by one.
  CElement** m_elements = nullptr;
  CLibraryBase** m_libraries = nullptr;
  CCollectionBase** m_collections = nullptr;
  CChCopy* m_chCopy = nullptr;
  CGlobalCopy* m_globalCopy = nullptr;
  // Points to this object and is passed to the elements as they are constructed.
  void* m_owner = nullptr;
  quint32 m_elementCount = 0;
  // Length of m_elements and the bound for element numbers, including slots that stayed null.
  quint32 m_elementSlots = 0;
  quint32 m_relatedDirtyFlag = kDirtyAllFlags;
  quint8* m_sceneBase = nullptr;
  // Equals m_sceneBase unless an alternative scene is in use.
  quint8* m_curSceneBase = nullptr;
  quint8* m_playBufferBase = nullptr;
  quint8 m_groupPairEnable = 0;
  quint8 m_editFlagMask = 0;
  quint8 m_elmCallbackEnable = 0;
  quint8 m_setDirty = 0;
  quint8 m_pairCopying = 0;
  PairCallbackProc m_chPairCallback = nullptr;
  PairCallbackProc m_busPairCallback = nullptr;
  PairCallbackProc m_auxPairCallback = nullptr;
  quint32 m_libraryKindCount = 0;
  quint8 m_libCallbackEnable = 0;
  quint32 m_collectionKindCount = 0;
  quint8 m_flipBalanceCh = 0;
  // The struct is a copy, but the tables it points to are not and must outlive this object.
  const MixerTables m_tables;
  const quint8* m_elementDescData = nullptr;
  const ParamDesc* m_paramDesc = nullptr;
  quint8 m_initializing = 0;
  quint8 m_recalling = 0;
  quint8 m_sceneRecalling = 0;
  quint8* m_blockA = nullptr;
  quint8* m_blockB = nullptr;
  quint32* m_regionCounters = nullptr;

  quint32 m_blockBBytes = 0;
  // Each points to the 4-byte used count that lies directly before the region's data.
  quint32* m_regionUsed[kMixerRegionCount] = {};
  quint8* m_regionData[kMixerRegionCount] = {};
  quint32 m_regionSize[kMixerRegionCount] = {};
  quint32* m_heapOverflowTotal = nullptr;
  std::vector<quint8*> m_heapBlocks;  // requests a region could not hold
};
