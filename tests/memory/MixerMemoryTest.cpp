/*
 * Checks the root object that holds the mixer's memory: how it hands out space from sixteen fixed
 * regions, builds its 413 elements, keeps its mode flags and resets to power-on values. The
 * allocation tests use a root straight from its constructor, without Initialize, so the region
 * they fill starts empty. The later tests need a root whose elements exist. The SyntheticModel
 * supplies the parameter tables and is filled before the root is built from it.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ConsoleChannelNumbers.h"

#include <gtest/gtest.h>

namespace {

MixerTables emptyTables(SyntheticModel& m)
{
  return m.tables();
}

}  // namespace

TEST(MixerMemoryAlloc, UnitsAlignWithinTheRegion)
{
  SyntheticModel m;
  CMixerMemory root(emptyTables(m));
  quint8* data = root.GetRegionData(5);
  // The top digit of 0x50000000 selects region 5, and the second argument is the unit: 0 for
  // bytes, 1 for 16 bits, 2 for 32 bits. The used size is first raised to the unit's alignment:
  // after 3 bytes a halfword starts at 4 and ends at 6, then a word starts at 8 and ends at 12.
  EXPECT_EQ(root.AllocateMemory(3, 0, 0x50000000), data);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 3u);
  EXPECT_EQ(root.AllocateMemory(1, 1, 0x50000000), data + 4);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 6u);
  EXPECT_EQ(root.AllocateMemory(1, 2, 0x50000000), data + 8);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 12u);
  EXPECT_EQ(root.AllocateMemory(1, 0, 0x50000000), data + 12);
  EXPECT_EQ(root.AllocateMemory(2, 1, 0x50000000), data + 14);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 18u);
  // Other regions are untouched.
  EXPECT_EQ(root.GetMemorySize(0x40000000), 0u);
  EXPECT_EQ(root.GetMemorySize(0xF0000000), 0u);
}

TEST(MixerMemoryAlloc, BadKindsAndUnitsGiveNull)
{
  SyntheticModel m;
  CMixerMemory root(emptyTables(m));
  // Bits set below the top digit make a kind invalid, and 3 is no valid unit. A refused request
  // leaves the used size at 0, and the size query answers 0 for a bad kind too.
  EXPECT_EQ(root.AllocateMemory(4, 0, 0x50000001), nullptr);
  EXPECT_EQ(root.AllocateMemory(4, 0, 0x00000010), nullptr);
  EXPECT_EQ(root.AllocateMemory(4, 3, 0x50000000), nullptr);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 0u);
  EXPECT_EQ(root.GetMemorySize(0x12345678), 0u);
  EXPECT_EQ(root.DeallocateMemory(root.GetRegionData(0)), 0);
}

TEST(MixerMemoryAlloc, ARequestThatWouldFillTheRegionGoesToTheHeap)
{
  SyntheticModel m;
  CMixerMemory root(emptyTables(m));
  ASSERT_EQ(root.GetRegionSize(5), 512u);
  quint8* data = root.GetRegionData(5);
  root.AllocateMemory(11, 0, 0x50000000);
  EXPECT_EQ(root.AllocateMemory(1, 2, 0x50000000), data + 12);
  // used is now 16 (11 raised to 12, then 4 bytes); 496 more bytes would end at 512.
  void* full = root.AllocateMemory(496, 0, 0x50000000);
  EXPECT_TRUE(full < data || full >= data + 512);
  // Spilled bytes are counted per region and in total, while the used size stays at 16, so a
  // smaller request can still be served from the region.
  EXPECT_EQ(root.GetRegionOverflow(5), 496u);
  EXPECT_EQ(root.GetHeapOverflowTotal(), 496u);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 16u);
  // 16 + 495 = 511 stays below the region size of 512 and fits; one byte more would reach it and
  // go to the heap.
  EXPECT_EQ(root.AllocateMemory(495, 0, 0x50000000), data + 16);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 511u);  // the last byte is never handed out
  // A 16-bit request raises the used word even when it then goes to the heap.
  void* more = root.AllocateMemory(1, 1, 0x50000000);
  EXPECT_NE(more, nullptr);
  EXPECT_EQ(root.GetMemorySize(0x50000000), 512u);
  // 496 bytes from the first spill plus 2 for this halfword.
  EXPECT_EQ(root.GetRegionOverflow(5), 498u);
}

TEST(MixerMemoryAlloc, RegionsAndBlocksKeepTheDeviceLayoutForValues)
{
  SyntheticModel m;
  CMixerMemory root(emptyTables(m));
  // The zeros at 8, 11, 12 and 13 make the loop skip the regions that hold pointers, whose size
  // depends on the platform's pointer width.
  const quint32 valueRegions[] = {6976, 1536, 768,  18560, 2896, 512, 534784, 175104,
                                  0,    4736, 2720, 0,     0,    0,   74752,  13952};
  for (int r = 0; r < 16; ++r) {
    if (valueRegions[r]) {
      EXPECT_EQ(root.GetRegionSize(r), valueRegions[r]) << r;
    }
  }
  // Pointer regions hold native pointers.
  EXPECT_EQ(root.GetRegionSize(8), 14336u / 4 * sizeof(void*));
  // 1696 / 4 = 424 pointers, enough for the 413 element pointers that Initialize stores here.
  EXPECT_EQ(root.GetRegionSize(11), 1696u / 4 * sizeof(void*));
  EXPECT_EQ(root.GetRegionSize(12), 64u / 4 * sizeof(void*));
  // Block A: regions 0-7 back to back, each behind its used-bytes word.
  EXPECT_EQ(root.GetRegionData(1), root.GetRegionData(0) + 6976 + 4);
  EXPECT_EQ(root.GetRegionData(7), root.GetRegionData(6) + 534784 + 4);
  EXPECT_EQ(root.GetRegionData(9), root.GetRegionData(8) + root.GetRegionSize(8) + 4);
}

TEST(MixerMemory, InitializeBuildsEveryElementAndLeavesEmptyLibrarySlots)
{
  SyntheticModel m;
  // Ten module counts, each with minimum, maximum and default alike, so reading a parameter back
  // cannot by itself show that it was stored.
  m.setElement(3, 0, 1, 10, 10,
               {m.addParam(kParamU16, 40, 40, 40), m.addParam(kParamU16, 8, 8, 8), m.addParam(kParamU16, 8, 8, 8),
                m.addParam(kParamU16, 0, 0, 0), m.addParam(kParamU16, 2, 2, 2), m.addParam(kParamU16, 0, 0, 0),
                m.addParam(kParamU16, 4, 4, 4), m.addParam(kParamU16, 1, 1, 1), m.addParam(kParamU16, 1, 1, 1),
                m.addParam(kParamU16, 0, 0, 0)});
  // The counter is shared by the whole class, so the checks compare with its earlier value and do
  // not expect 0.
  const qint32 before = CElement::sNumAllocatedForClass;
  {
    MixerTables t = m.tables();
    // The root lives in an inner block so that its destructor runs before the last check, which
    // expects the 413 elements to be released.
    CMixerMemory root(t);
    root.Initialize();
    EXPECT_EQ(CElement::sNumAllocatedForClass, before + 413);
    EXPECT_EQ(root.GetNumElements(), 413u);
    EXPECT_EQ(root.GetNumLibraryKind(), 11u);
    EXPECT_EQ(root.GetNumCollectionKind(), 12u);
    for (quint32 e = 0; e < 413; ++e) {
      ASSERT_NE(root.GetElement(e), nullptr) << e;
      EXPECT_EQ(root.GetElement(e)->GetElementNumber(), e);
      EXPECT_EQ(root.GetElement(e)->GetNumTotalElements(), 413u);
    }
    EXPECT_EQ(root.GetElement(413), nullptr);
    for (quint32 s = 0; s < 11; ++s)
      EXPECT_NE(root.GetLibrary()[s], nullptr);  // every slot holds a library
    for (quint32 s = 0; s < 12; ++s)
      EXPECT_NE(root.GetCollections()[s], nullptr);  // every slot holds a collection
    EXPECT_NE(root.GetChCopy(), nullptr);  // the channel copy buffer over the channel library
    EXPECT_NE(root.GetGlobalCopy(), nullptr);  // the global copy over the scene memory
    // The pointer arrays fit their regions.
    for (int r : {8, 11, 12, 13})
      EXPECT_EQ(root.GetRegionOverflow(r), 0u) << r;
    EXPECT_EQ(root.GetMemorySize(0xB0000000), 413u * sizeof(void*));
    // Mode flags after Initialize.
    EXPECT_EQ(root.GetLibCallbackEnable(), 1);
    EXPECT_EQ(root.GetElmCallbackEnable(), 1);
    // Still off after Initialize; PowerOnReset is what turns this flag on.
    EXPECT_EQ(root.GetElmGroupPairEnable(), 0);
    EXPECT_EQ(root.GetElmEditFlagMask(), 0);
    EXPECT_EQ(root.GetInitializing(), 0);
    EXPECT_EQ(root.GetElemRelatedDIrtyFlag(), 4095u);
    EXPECT_EQ(root.IsAlternativeSceneMode(), 0);
    EXPECT_EQ(root.GetElmSceneBaseAddress(), root.GetRegionData(0));
    EXPECT_EQ(root.GetElmPlayBufferBaseAddress(), root.GetRegionData(9));
    // Module counts.
    const qint32 counts[10] = {40, 8, 8, 0, 2, 0, 4, 1, 1, 0};
    for (quint32 p = 0; p < 10; ++p)
      EXPECT_EQ(root.GetElement(3)->GetIndParam(0, p), counts[p]);
    quint8 raw[2];
    // The block read delivers the 16-bit value high byte first, so the count 40 sits in raw[1].
    ASSERT_EQ(root.GetElement(3)->GetIndParamBlock(0, 2, raw), 0);
    EXPECT_EQ(raw[1], 40);  // stored, not only read back as the default
    root.Initialize();  // a second call builds nothing
    EXPECT_EQ(CElement::sNumAllocatedForClass, before + 413);
  }
  EXPECT_EQ(CElement::sNumAllocatedForClass, before);
}

TEST(MixerMemory, ModeFlagsAndCallbacks)
{
  SyntheticModel m;
  SyntheticRoot model(m);
  CMixerMemory& root = *model.root;
  // Setting the scene recall flag also raises the general one, but clearing the general flag below
  // leaves the scene flag up. Code that ends a scene recall must therefore clear the scene flag
  // itself.
  root.SetSceneRecalling(1);
  EXPECT_EQ(root.GetRecalling(), 1);
  EXPECT_EQ(root.GetSceneRecalling(), 1);
  root.SetRecalling(0);
  EXPECT_EQ(root.GetRecalling(), 0);
  EXPECT_EQ(root.GetSceneRecalling(), 1);
  root.SetSceneRecalling(0);
  EXPECT_EQ(root.GetSceneRecalling(), 0);
  // A lambda without captures converts to a plain function pointer, which can be stored and
  // compared.
  PairCallbackProc proc = [](quint16) {};
  EXPECT_EQ(root.SetChPairCallbackProc(proc), 1);
  EXPECT_EQ(root.SetBusPairCallbackProc(proc), 1);
  EXPECT_EQ(root.SetAUXPairCallbackProc(proc), 1);
  EXPECT_EQ(root.GetAUXPairCallbackProc(), proc);
  root.SetColFlipBalanceCh(1);
  EXPECT_EQ(root.GetColFlipBalanceCh(), 1);
  quint8 alt[16];
  root.SetElmSceneAltAddress(alt);
  EXPECT_EQ(root.IsAlternativeSceneMode(), 1);
  EXPECT_EQ(root.GetElmCurSceneBaseAddress(), alt);
  // From here on the root no longer refers to the local array, which ends with the test.
  root.ResetElmSceneAltAddress();
  EXPECT_EQ(root.GetElmCurSceneBaseAddress(), root.GetElmSceneBaseAddress());
}

TEST(MixerMemory, PowerOnResetWritesDefaultsAndTheFixedSettings)
{
  SyntheticModel m;
  const quint16 pairSwitch = m.addParam(kParamBit, 0, 1, 0);
  const quint16 pan = m.addParam(kParamS8, -63, 63, 0);
  m.setElement(23, 0x0400003D, 40, 2, 2, {pairSwitch});
  m.setElement(26, 0x0C00003F, 40, 1, 1, {pan});
  m.setElement(84, 0x0C00003F, 2, 4, 4, {pan});
  m.setElement(90, 0x0C0000BE, 1, 74, 5, {m.addParam(kParamU8, 0, 3, 0)});
  m.setElement(31, 0x0C00003F, 4, 3, 3, {m.addParam(kParamS16, -180, 180, 25)});
  const quint16 number = m.addParam(kParamU16, 0, 500, 1);
  const quint16 flag = m.addParam(kParamBit, 0, 1, 0);
  m.setElement(265, 0x0400007C, 1, 6, 6, {number, number, flag, flag, flag, flag});
  m.setElement(272, 0x04000018, 4, 6, 6, {number});
  SyntheticRoot model(m);
  CMixerMemory& root = *model.root;
  // The last byte of the stored scenes' region (the sector store formats only its own tables).
  quint8* store = root.GetRegionData(6) + root.GetRegionSize(6) - 101;
  store[100] = 0xA5;

  // The second pass starts from the values changed at the end of the first, so it shows that the
  // reset overwrites edited values as well as fresh memory.
  for (int pass = 0; pass < 2; ++pass) {
    root.PowerOnReset();
    EXPECT_EQ(root.GetElmGroupPairEnable(), 1);
    EXPECT_EQ(root.GetInitializing(), 0);
    EXPECT_EQ(root.GetLibCallbackEnable(), 1);
    for (quint32 c = 0; c < 4; ++c)
      for (quint32 p = 0; p < 3; ++p)
        EXPECT_EQ(model[31]->GetIndParam(c, p), 25);
    for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c) {
      EXPECT_EQ(model[23]->GetIndParam(c, 0), c >= 32 ? 1 : 0) << c;
      // Channels from 32 up come out paired, with pans set by parity: 32 gets -63 and 33 gets 63.
      // The lower channels keep the default 0.
      EXPECT_EQ(model[26]->GetIndParam(c, 0), c < 32 ? 0 : (c & 1) ? 63 : -63) << c;
    }
    // The default of element 84 is 0, so these positions have to be written after the defaults, or
    // the reset would wipe them out.
    for (quint32 p = 0; p < 4; ++p) {
      EXPECT_EQ(model[84]->GetIndParam(0, p), -63);
      EXPECT_EQ(model[84]->GetIndParam(1, p), 63);
    }
    EXPECT_EQ(model[90]->GetIndParam(0, 72), 2);
    EXPECT_EQ(model[265]->GetIndParam(0, 2), 0);
    EXPECT_EQ(model[272]->GetIndParam(3, 1), 1);
    EXPECT_EQ(store[100], 0xA5);  // the stored scenes' region is not cleared
    // Change some values; the next reset brings the defaults back.
    model[31]->SetIndParam(2, 1, -100, 4095);
    // Channel 33 is one of the paired ones, so the next pass must bring its pan back to 63 and not
    // to the default 0.
    model[26]->SetIndParam(33, 0, 5, 4095);
    model[272]->SetIndParam(3, 1, 77, 4095);
    model[265]->SetIndParam(0, 2, 1, 4095);
  }
}
