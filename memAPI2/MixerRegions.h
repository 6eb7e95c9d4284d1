// The sixteen memory regions of the mixer memory root.
#pragma once
#include <QtGlobal>

constexpr int kMixerRegionCount = 16;

// Memory kind n * 0x10000000 names region n.
enum MixerMemKind : quint32 {
  kMemKindScene = 0x00000000,
  kMemKindInPatch = 0x10000000,
  kMemKindOutPatch = 0x20000000,
  kMemKindSetup = 0x30000000,
  kMemKindBackup = 0x40000000,
  kMemKindSceneIndex = 0x50000000,
  kMemKindSceneStore = 0x60000000,
  kMemKindLibraryEntries = 0x70000000,
  kMemKindPointerTables = 0x80000000,
  kMemKindPlayBuffer = 0x90000000,
  kMemKindNonBackup = 0xA0000000,
  kMemKindElementArray = 0xB0000000,
  kMemKindLibraryArray = 0xC0000000,
  kMemKindCollectionArray = 0xD0000000,
  kMemKindWorkBuffers = 0xE0000000,
  kMemKindBitSets = 0xF0000000,
};

// Allocation units.
enum MixerMemUnit : quint16 { kMemUnit8 = 0, kMemUnit16 = 1, kMemUnit32 = 2 };

struct MixerRegionDesc {
  quint8 block;  // 0 = block A, 1 = block B
  quint32 dataBytes;  // data size as the device memory lays it out
  quint8 holdsPointers;  // data size is counted in 4-byte pointers and scales to native pointers
};

extern const MixerRegionDesc gMixerRegions[kMixerRegionCount];

// Data size of a region as this build allocates it (pointer regions at native pointer size).
constexpr quint32 mixerRegionBytes(const MixerRegionDesc& r)
{
  return r.holdsPointers ? r.dataBytes / 4 * quint32(sizeof(void*)) : r.dataBytes;
}

// One region as the allocator sees it.
struct AllocMemPrm {
  quint32* used;
  quint8* data;
  quint32 size;
  quint32* overflow;
};
