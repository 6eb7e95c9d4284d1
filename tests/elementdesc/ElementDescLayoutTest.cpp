// Where the element values land in their category images when the elements are built in their
// creation order, and that another order moves them.

#include "memAPI2/ElementDescLayout.h"
#include "memAPI2/CElementDescParser.h"
#include "memAPI2/ElementDesc.h"
#include "memAPI2/ElementDescTables.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

TEST(ElementImageLayout, CreationOrderGivesTheCategoryImageSizes)
{
  const CElementImageLayout layout = CElementImageLayout::Standard();
  ASSERT_TRUE(layout.IsValid());
  EXPECT_EQ(layout.CategoryBytes(kElementCategoryScene), 5354u);
  EXPECT_EQ(layout.CategoryBytes(kElementCategoryInputPatch), 968u);
  EXPECT_EQ(layout.CategoryBytes(kElementCategoryOutputPatch), 520u);
  EXPECT_EQ(layout.CategoryBytes(kElementCategorySetup), 15631u);
  // The backup image holds the 32 tempo base words of each effect unit as 16-bit words: 128
  // bytes more than with byte-wide words. No file or message carries this image as a block.
  EXPECT_EQ(layout.CategoryBytes(kElementCategoryBackup), 2135u);
  EXPECT_EQ(layout.CategoryBytes(kElementCategoryNonBackup), 2583u);
  for (quint32 c : {5u, 6u, 7u, 8u, 9u, 11u, 12u, 13u, 14u, 15u})
    EXPECT_EQ(layout.CategoryBytes(c), 0u) << "category " << c;
  EXPECT_EQ(layout.CategoryBytes(16), 0u);

  // The scene checksum takes the last two bytes of the scene image.
  EXPECT_EQ(layout.ParamOffset(104, 0), 5352u);
  EXPECT_EQ(layout.ValueOffset(104, 0, 0), 5352u);
}

TEST(ElementImageLayout, SceneImageMatchesTheSceneRecordRows)
{
  // First byte of some rows of the current scene record, which has the scene image's layout.
  const CElementImageLayout layout = CElementImageLayout::Standard();
  ASSERT_TRUE(layout.IsValid());
  struct Row {
    quint32 element;
    quint32 offset;
  };
  // clang-format off
    const Row rows[] = {
        {0, 0},     {1, 16},    {2, 18},    {3, 20},    {4, 40},    {5, 41},    {7, 42},    {14, 51},
        {20, 73},   {21, 100},  {51, 118},  {54, 120},  {37, 121},  {22, 322},  {23, 327},  {24, 337},
        {25, 377},  {26, 382},  {27, 422},  {28, 582},  {29, 702},  {30, 1002}, {31, 1298}, {32, 1960},
        {33, 2092}, {34, 2147}, {35, 3228}, {36, 3468}, {50, 3918}, {38, 3950}, {42, 3970}, {49, 4252},
        {63, 4278}, {52, 4310}, {56, 4330}, {60, 4594}, {85, 4612}, {74, 4632}, {78, 4640}, {82, 4712},
        {87, 4718}, {88, 5067}, {104, 5352},
        // The empty 16-bit arrays of kMirt816 (no channels) still move the next array to an even
        // offset, as the allocator raises its used count before every 16-bit request.
        {89, 5137}, {90, 5138}, {103, 5212},
    };
  // clang-format on
  for (const Row& row : rows)
    EXPECT_EQ(layout.ParamOffset(row.element, 0), row.offset) << "element " << row.element;
}

TEST(ElementImageLayout, ArraysAreAlignedToTheirWidthAndDoNotOverlap)
{
  const CElementImageLayout layout = CElementImageLayout::Standard();
  ASSERT_TRUE(layout.IsValid());
  CElementDescParser parser(gElementDescData);
  std::vector<std::vector<bool>> taken(kNumElementCategories);
  for (quint32 c = 0; c < kNumElementCategories; ++c)
    taken[c].assign(layout.CategoryBytes(c), false);
  for (quint32 n = 0; n < kNumElementDesc; ++n) {
    const quint8* d = parser.GetIndElementDescPtr(n);
    const quint32 category = ElementDescCategory(d);
    for (quint32 p = 0; p < ElementDescParams(d); ++p) {
      const quint32 kind = gParamDesc[ElementDescRecordOf(d, p)].kind;
      const quint32 offset = layout.ParamOffset(n, p);
      const quint32 width = ParamKindWidth(kind);
      if (width > 1) {
        EXPECT_EQ(offset % width, 0u) << "element " << n << " parameter " << p;
      }
      const quint32 bytes = ElementValueArrayBytes(kind, ElementDescChannels(d));
      ASSERT_LE(offset + bytes, taken[category].size()) << "element " << n << " parameter " << p;
      for (quint32 b = offset; b < offset + bytes; ++b) {
        EXPECT_FALSE(taken[category][b]) << "element " << n << " parameter " << p << " byte " << b;
        taken[category][b] = true;
      }
    }
    EXPECT_EQ(layout.ParamOffset(n, ElementDescParams(d)), CElementImageLayout::kNoOffset);
    EXPECT_EQ(layout.ValueOffset(n, 0, ElementDescChannels(d)), CElementImageLayout::kNoOffset);
  }
  EXPECT_EQ(layout.ParamOffset(kNumElementDesc, 0), CElementImageLayout::kNoOffset);
}

TEST(ElementImageLayout, NumericOrderPutsElementsElsewhere)
{
  std::vector<quint32> numeric(kNumElementDesc);
  std::iota(numeric.begin(), numeric.end(), 0u);
  const CElementImageLayout plain(gElementDescData, gParamDesc, kNumParamDesc, numeric.data(), kNumElementDesc);
  const CElementImageLayout standard = CElementImageLayout::Standard();
  ASSERT_TRUE(plain.IsValid());
  ASSERT_TRUE(standard.IsValid());

  // Elements that the creation order moves forward or backward land elsewhere in the scene image.
  for (quint32 n : {22u, 37u, 50u, 51u, 54u, 63u, 74u, 85u})
    EXPECT_NE(plain.ParamOffset(n, 0), standard.ParamOffset(n, 0)) << "element " << n;
  // Elements built in numeric order in both keep their places.
  for (quint32 n : {0u, 1u, 3u, 7u, 105u, 128u, 256u, 412u})
    EXPECT_EQ(plain.ParamOffset(n, 0), standard.ParamOffset(n, 0)) << "element " << n;
  EXPECT_NE(plain.CategoryBytes(kElementCategoryScene), 0u);
}

TEST(ElementImageLayout, BadOrdersAreRefused)
{
  std::vector<quint32> order(ElemSeqTable, ElemSeqTable + kNumElementDesc);
  order[5] = order[6];  // one element twice, another missing
  EXPECT_FALSE(
      CElementImageLayout(gElementDescData, gParamDesc, kNumParamDesc, order.data(), kNumElementDesc).IsValid());
  order[5] = kNumElementDesc;  // beyond the table
  EXPECT_FALSE(
      CElementImageLayout(gElementDescData, gParamDesc, kNumParamDesc, order.data(), kNumElementDesc).IsValid());
  EXPECT_FALSE(CElementImageLayout(gElementDescData, gParamDesc, kNumParamDesc, ElemSeqTable, 412).IsValid());
  // A parameter table too short for the record indices.
  EXPECT_FALSE(CElementImageLayout(gElementDescData, gParamDesc, 10, ElemSeqTable, kNumElementDesc).IsValid());
  const CElementImageLayout invalid(gElementDescData, gParamDesc, 10, ElemSeqTable, kNumElementDesc);
  EXPECT_EQ(invalid.CategoryBytes(0), 0u);
  EXPECT_EQ(invalid.ParamOffset(0, 0), CElementImageLayout::kNoOffset);
}

TEST(ElementImageLayout, AlignmentHelpers)
{
  EXPECT_EQ(ElementValueArrayBytes(kParamKindBit, 0), 0u);
  EXPECT_EQ(ElementValueArrayBytes(kParamKindBit, 1), 1u);
  EXPECT_EQ(ElementValueArrayBytes(kParamKindBit, 46), 6u);
  EXPECT_EQ(ElementValueArrayBytes(kParamKindS16, 40), 80u);
  EXPECT_EQ(ElementValueArrayBytes(kParamKindU32, 4), 16u);
  EXPECT_EQ(ElementValueArrayAlign(kParamKindU16, 41), 42u);
  EXPECT_EQ(ElementValueArrayAlign(kParamKindS32, 41), 44u);
  EXPECT_EQ(ElementValueArrayAlign(kParamKindS8, 41), 41u);
  EXPECT_EQ(ElementValueArrayAlign(kParamKindBit, 41), 41u);
}

}  // namespace
