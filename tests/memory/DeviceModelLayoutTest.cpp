// The model built from the device's own tables.
#include "support/HandlerModel.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/MixerTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives these tests their own suite name; the root model and the el() lookup are inherited from
// HandlerModel.
class DeviceModel : public HandlerModel {};

}  // namespace

TEST_F(DeviceModel, CategoryImagesHaveTheDeviceSizes)
{
  // The categories differ only in the top hex digit of the argument. The first size, 5354 bytes,
  // is tied to the position of element 104 in the next test.
  EXPECT_EQ(root->GetMemorySize(0x00000000), 5354u);
  EXPECT_EQ(root->GetMemorySize(0x10000000), 968u);
  EXPECT_EQ(root->GetMemorySize(0x20000000), 520u);
  EXPECT_EQ(root->GetMemorySize(0x30000000), 15631u);
  EXPECT_EQ(root->GetMemorySize(0x40000000), 2135u);  // with the 16-bit tempo base words
  EXPECT_EQ(root->GetMemorySize(0xA0000000), 2583u);
  for (int r = 0; r < 16; ++r)
    EXPECT_EQ(root->GetRegionOverflow(r), 0u) << "region " << r;
  EXPECT_EQ(root->GetHeapOverflowTotal(), 0u);
}

TEST_F(DeviceModel, CheckSumElementEndsTheSceneImage)
{
  // Element 104 starts at 5352 and takes 2 bytes, so it ends at 5354, exactly the size expected
  // for category 0x00000000 above. Adding scene data behind it would break this.
  quint32 offset = 0, size = 0, bit = 0;
  ASSERT_EQ(el(104)->GetIndSceneParamAddessOffset(0, 0, &offset, &size, &bit), 0);
  EXPECT_EQ(offset, 5352u);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(el(128)->GetIndSceneParamAddessOffset(0, 0, &offset, &size, &bit), -1);
  // A refused lookup zeroes all three outputs; otherwise the 5352 and 2 from the first call would
  // still be here.
  EXPECT_EQ(offset + size + bit, 0u);
}

TEST_F(DeviceModel, NumericOrderGivesAnotherLayout)
{
  // Works on a copy of the tables, so clearing the order pointer affects this one model and not
  // the shared global tables.
  MixerTables numeric = MixerTableGlobal;
  numeric.elemSeqTable = nullptr;
  CMixerMemory other(numeric);
  other.Initialize();
  EXPECT_EQ(other.GetMemorySize(0x30000000), 15631u);  // one run of setup elements either way
  quint32 a = 0, b = 0, size = 0, bit = 0;
  // The same element is looked up in both models. Only the offsets a and b are compared; size and
  // bit are overwritten by the second call.
  el(22)->GetIndSceneParamAddessOffset(0, 0, &a, &size, &bit);
  other.GetElement(22)->GetIndSceneParamAddessOffset(0, 0, &b, &size, &bit);
  EXPECT_NE(a, b);
}

TEST_F(DeviceModel, PowerOnResetState)
{
  // The value, minimum, maximum and default of these ten parameters are the same number, so the
  // range leaves no other value to clamp to.
  const qint32 counts[10] = {40, 8, 8, 0, 2, 0, 4, 1, 1, 0};
  for (quint32 p = 0; p < 10; ++p) {
    EXPECT_EQ(el(3)->GetIndParam(0, p), counts[p]);
    EXPECT_EQ(el(3)->GetIndParamMin(p), counts[p]);
    EXPECT_EQ(el(3)->GetIndParamMax(p), counts[p]);
    EXPECT_EQ(el(3)->GetIndParamDefault(p), counts[p]);
  }
  for (quint32 c = ConsoleChannel::kLastNumberedInput + 1; c < ConsoleChannel::kInputCount; ++c) {
    EXPECT_EQ(el(23)->GetIndParam(c, 0), 1);
    EXPECT_EQ(el(26)->GetIndParam(c, 0), (c & 1) ? 63 : -63);
  }
  std::string title;
  // The title holds one character per parameter: 12 letters and spaces of text, then 4 spaces that
  // fill it up to 16.
  for (quint32 p = 0; p < 16; ++p)
    title += char(el(0)->GetIndParam(0, p));
  EXPECT_EQ(title, "Initial Data    ");
  EXPECT_EQ(el(1)->GetIndParam(0, 0), 3);
  // Filling in the start values must not count as editing: this parameter turns 1 on a scene
  // write, as TellingWrites checks.
  EXPECT_EQ(el(265)->GetIndParam(0, 2), 0);
  EXPECT_EQ(el(90)->GetIndParam(0, 72), 2);
  EXPECT_EQ(root->GetElmGroupPairEnable(), 1);
}

TEST_F(DeviceModel, TellingWrites)
{
  // 2000 is clamped to 1023 and stored. The second identical call clamps to 1023 again, finds it
  // already there and returns -4.
  EXPECT_EQ(el(27)->SetIndParam(0, 0, 2000, 4095), 0);
  EXPECT_EQ(el(27)->GetIndParam(0, 0), 1023);
  EXPECT_EQ(el(27)->SetIndParam(0, 0, 2000, 4095), -4);
  EXPECT_EQ(el(27)->GetIndParamMax(1), 300);
  EXPECT_EQ(el(26)->GetIndParamMin(0), -63);
  EXPECT_EQ(el(28)->GetIndParamMin(0), -960);
  EXPECT_EQ(el(86)->GetIndParamMin(20), -240);
  // A u32 parameter takes any value and never compares.
  ASSERT_EQ(el(300)->GetIndParamKind(4), quint32(kParamU32));
  EXPECT_EQ(el(300)->SetIndParam(0, 4, 999999, 4095), 0);
  EXPECT_EQ(el(300)->GetIndParam(0, 4), 999999);
  EXPECT_EQ(el(300)->SetIndParam(0, 4, 999999, 4095), 0);
  // Element without channels.
  EXPECT_EQ(el(6)->GetNumChannels(), 0u);
  EXPECT_EQ(el(6)->SetIndParam(0, 0, 1, 4095), -1);
  // A scene write marks the scene edited.
  EXPECT_EQ(el(27)->SetIndParam(5, 0, 100, 4095), 0);
  EXPECT_EQ(el(265)->GetIndParam(0, 2), 1);
}

TEST_F(DeviceModel, InputPairWithReset)
{
  // Pairs channels 4 and 5. The pairing also rewrites other elements: the even channel of element
  // 26 goes to -63 and the odd one to 63.
  EXPECT_EQ(el(23)->PairCopy(23, 4, 5, 1, 4095), 0);
  EXPECT_EQ(el(26)->GetIndParam(4, 0), -63);
  EXPECT_EQ(el(26)->GetIndParam(5, 0), 63);
  EXPECT_EQ(el(29)->GetIndParam(4, 1), 1);
  EXPECT_EQ(el(30)->GetIndParam(5, 2), 1);
  EXPECT_EQ(el(40)->PairCopy(40, 0, 1, 1, 4095), -1);
}

TEST_F(DeviceModel, EffectValidityReadsTheRateAndTheAddOnSwitches)
{
  CElement** elements = root->GetElements();
  // The mask 4063 is 4095 - 32, so it names every one of the twelve dirty sets except set 5.
  ASSERT_EQ(el(291)->SetIndParam(0, 0, 3, 4063), 0);  // 96 kHz
  EXPECT_EQ(el(291)->GetIndParam(0, 0), 3);
  // The first argument matters as well as the rate: at the same setting type 7 is refused for 2
  // but accepted for 1.
  EXPECT_EQ(mem_FxTypeValidity(2, 7, elements), -14);
  EXPECT_EQ(mem_FxTypeValidity(1, 7, elements), 0);
  el(291)->SetIndParam(0, 0, 1, 4063);  // 48 kHz
  EXPECT_EQ(mem_FxTypeValidity(2, 7, elements), 0);
  EXPECT_EQ(el(344)->GetNumChannels(), 86u);
  el(344)->SetIndParam(83, 0, 0, 4063);
  // A switched-off entry gives -13, while the rate gives -14, so a caller can tell the two reasons
  // apart.
  EXPECT_EQ(mem_FxTypeValidity(0, 83, elements), -13);
  el(344)->SetIndParam(83, 0, 1, 4063);
  EXPECT_EQ(mem_FxTypeValidity(0, 83, elements), 0);
}
