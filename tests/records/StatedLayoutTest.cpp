// Every record layout walks to its stated size and row offsets, every stated parameter kind is
// the element's own (or, for a converted field, the conversion suite's), and the current scene
// layout is the current-scene image byte for byte.

#include "RecordTestModel.h"
#include "StatedLayouts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Callers strip the trailing * first. An unknown word gives 0xFFFFFFFF rather than stopping, so a
// mistyped kind surfaces in the caller's comparison.
quint32 kindCode(const std::string& s)
{
  if (s == "b")
    return kParamBit;
  if (s == "u8")
    return kParamU8;
  if (s == "s8")
    return kParamS8;
  if (s == "u16")
    return kParamU16;
  if (s == "s16")
    return kParamS16;
  if (s == "u32")
    return kParamU32;
  if (s == "s32")
    return kParamS32;
  return 0xFFFFFFFF;
}

// These three layouts are the ones whose kind strings carry * marks. A null result means the
// record is walked with the elements' current kinds, so a new layout with starred kinds has to be
// listed here.
const ConvSuit* suitOf(const StatedLayout& layout)
{
  const std::string name = layout.name;
  if (name == "SceneElements_000" || name == "SceneElements_001" || name == "ChLibChElements_000")
    return &ConvSuitVolmarV1ToTesk;
  return nullptr;
}

// One RecordModel is built before the first test and deleted after the last, so the tests share
// its elements.
class StatedLayoutTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { model = new RecordModel; }
  static void TearDownTestSuite()
  {
    delete model;
    model = nullptr;
  }
  static RecordModel* model;
};
RecordModel* StatedLayoutTest::model = nullptr;

TEST_F(StatedLayoutTest, EveryTableWalksToItsStatedOffsetsAndSizes)
{
  for (int t = 0; t < kNumStatedLayouts; ++t) {
    const StatedLayout& layout = kStatedLayouts[t];
    SCOPED_TRACE(layout.name);
    // Fatal on mismatch, because the loop below uses one index for the stated rows and the walked
    // offsets.
    ASSERT_EQ(layout.table->numEntries, layout.numRows);
    std::vector<quint32> start, end;
    const quint32 size = WalkRecord(
        model->root, *layout.table, suitOf(layout), [](const WalkedValue&) {}, &start, &end);
    EXPECT_EQ(size, layout.storedSize);
    for (quint32 i = 0; i < layout.numRows; ++i) {
      // A negative offset or length is unstated and skipped, as in the kMirt816 row of
      // kSceneElements_003.
      if (layout.rows[i].offset >= 0) {
        EXPECT_EQ(start[i], quint32(layout.rows[i].offset)) << "row " << i;
      }
      if (layout.rows[i].bytes >= 0) {
        // Length excludes alignment padding: in kProgramElements_000 the row at 19 has 128 bytes
        // and ends at 147, yet the 16-bit checksum starts at 148.
        EXPECT_EQ(end[i] - start[i], quint32(layout.rows[i].bytes)) << "row " << i;
      }
    }
    // The checksum row fills the last two bytes.
    EXPECT_EQ(start.back(), size - 2);
    const ElementTableEntry& last = layout.table->entries[layout.numRows - 1];
    EXPECT_TRUE(last.element == 104 || last.element == 255) << last.element;
    // The record measured with the current kinds.
    TestCollection measure(&model->root, nullptr, 0, 0, false, false);
    // No suit is applied here, so converted fields count at their current width: SceneElements_000
    // is stored in 12032 bytes but measures 13638.
    EXPECT_EQ(measure.CalcDataSize(layout.table), layout.measuredSize);
  }
}

TEST_F(StatedLayoutTest, StatedKindsAreTheElementKindsOrTheSuitsOldKinds)
{
  for (int t = 0; t < kNumStatedLayouts; ++t) {
    const StatedLayout& layout = kStatedLayouts[t];
    SCOPED_TRACE(layout.name);
    for (quint32 i = 0; i < layout.numRows; ++i) {
      const ElementTableEntry& row = layout.table->entries[i];
      EXPECT_EQ(row.reserved, 0u);
      EXPECT_EQ(row.flags & 0x07FF, 0u);
      CElement* e = model->element(row.element);
      ASSERT_NE(e, nullptr);
      // lastParam is inclusive, so it must stay below the parameter count.
      EXPECT_LT(row.lastParam, e->GetNumParams()) << "row " << i;
      std::istringstream kinds(layout.rows[i].kinds);
      std::string word;
      quint32 p = row.firstParam;
      while (kinds >> word) {
        const bool converted = word.back() == '*';
        if (converted)
          word.pop_back();
        quint32 oldKind = 0;
        ConvertProc converter = nullptr;
        const ConvSuit* suit = suitOf(layout);
        bool inSuit = false;
        // A null suit skips the search, leaving inSuit false.
        for (quint32 k = 0; suit && k < suit->numEntries; ++k)
          if (suit->entries[k].element == row.element && suit->entries[k].param == p) {
            inSuit = true;
            oldKind = suit->entries[k].kind;
            converter = suit->entries[k].converter;
          }
        // Checks both directions: a starred word needs a suit entry, and an unstarred one must not
        // have any.
        EXPECT_EQ(inSuit, converted) << "row " << i << " parameter " << p;
        if (converted) {
          // The starred word states the old stored kind, so it is compared with the suit and not
          // with the element.
          EXPECT_EQ(oldKind, kindCode(word));
          EXPECT_NE(converter, nullptr);
        } else {
          EXPECT_EQ(e->GetIndParamKind(p), kindCode(word)) << "row " << i << " parameter " << p;
        }
        ++p;
      }
      // After the loop p is one past the last stated parameter. Empty kind strings, as in
      // kSceneElements_003, state nothing and leave p at firstParam.
      if (layout.rows[i].kinds[0] != '\0') {
        EXPECT_EQ(p, quint32(row.lastParam) + 1) << "row " << i;
      }
    }
  }
}

TEST_F(StatedLayoutTest, SuitFieldsWidenToSixteenBitsExceptThePlugInTarget)
{
  ASSERT_EQ(ConvSuitVolmarV1ToTesk.numEntries, 50u);
  for (quint32 k = 0; k < ConvSuitVolmarV1ToTesk.numEntries; ++k) {
    const ConvParam& entry = ConvSuitVolmarV1ToTesk.entries[k];
    EXPECT_EQ(entry.kind, quint32(kParamU8));
    // Element 88 is the exception: its entries stay 8-bit on both sides of the conversion.
    const quint32 expected = entry.element == 88 ? kParamU8 : kParamU16;
    EXPECT_EQ(model->element(entry.element)->GetIndParamKind(entry.param), expected) << entry.element;
    if (k > 0) {
      const ConvParam& before = ConvSuitVolmarV1ToTesk.entries[k - 1];
      // Strictly ascending by element, then parameter, which also rules out duplicate entries.
      EXPECT_TRUE(before.element < entry.element || (before.element == entry.element && before.param < entry.param));
    }
  }
}

TEST_F(StatedLayoutTest, CurrentSceneLayoutIsTheSceneImage)
{
  // Every value of the current scene record sits where the element keeps it in the image.
  TestCollection scene(&model->root, SceneVerTable, 3, 5, true, true);
  scene.Initialize();
  EXPECT_EQ(scene.GetDataSize(), 5354u);
  // Equals the measured size of SceneElements_000, the largest in kStatedLayouts.
  EXPECT_EQ(scene.GetWorkSize(), 13638u);
  quint32 checked = 0;
  WalkRecord(model->root, SceneElements_003, nullptr, [&](const WalkedValue& v) {
    CElement* e = model->element(v.element);
    // Values past the element's channel count are left out of the comparison and of the tally.
    if (v.index >= e->GetNumChannels())
      return;
    quint32 offset = 0, size = 0, bit = 0;
    // A fatal failure here leaves only this callback, and the walk goes on to the next value.
    ASSERT_EQ(e->GetIndSceneParamAddessOffset(v.index, v.param, &offset, &size, &bit), 0);
    EXPECT_EQ(offset, v.offset) << "element " << v.element << " parameter " << v.param << " value " << v.index;
    EXPECT_EQ(bit, v.bit);
    ++checked;
  });
  // Keeps the test from passing when the walk visits few values or the channel check skips nearly
  // all of them.
  EXPECT_GT(checked, 2000u);
}

}  // namespace
