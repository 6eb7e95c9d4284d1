// Structural facts of the element and parameter description tables as a whole.

#include "memAPI2/CElementDescParser.h"
#include "memAPI2/ElementDesc.h"
#include "memAPI2/ElementDescTables.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

// Checks the element and parameter description tables against fixed counts, lists and ranges, so
// an edit to either table shows up here as a changed total or membership. The fixture wraps the
// element table in a parser, and most tests loop over the element numbers, fetch each record by
// pointer and read its fields with the free accessor functions. From a record the path goes on
// through a parameter's record index into the parameter table. The creation order is checked apart
// from this, without the parser.
class ElementDescTable : public ::testing::Test {
protected:
  CElementDescParser parser{gElementDescData};
  const quint8* desc(quint32 n) const { return parser.GetIndElementDescPtr(n); }
};

// Variable-length records have no end marker, so one wrong parameter count shifts every record
// behind it. Stepping by the counts must meet the parser's pointer at each element and stop on the
// last byte.
TEST_F(ElementDescTable, WalkByParameterCountsEndsExactlyAtTableEnd)
{
  EXPECT_EQ(gElementDescDataSize, quint32(kElementDescDataBytes));
  // The table opens with its record count as a big-endian 32-bit number, which is why the first
  // record starts at byte 4.
  ASSERT_EQ(ElementDescReadU32(gElementDescData), quint32(kNumElementDesc));
  ASSERT_EQ(parser.GetNumElementDesc(), quint32(kNumElementDesc));

  // Walk the records one behind the other, independent of the parser's own offsets.
  quint32 offset = 4;
  for (quint32 n = 0; n < kNumElementDesc; ++n) {
    // Asserts rather than expects, because the parameter count read below lies inside this header.
    ASSERT_LE(offset + kElementDescHeaderBytes, gElementDescDataSize) << "element " << n;
    EXPECT_EQ(desc(n), gElementDescData + offset) << "element " << n;
    offset += kElementDescHeaderBytes + kElementDescParamBytes * ElementDescParams(gElementDescData + offset);
  }
  EXPECT_EQ(offset, gElementDescDataSize);
  EXPECT_EQ(parser.GetTableBytes(), gElementDescDataSize);
}

TEST_F(ElementDescTable, IndexAtOrBeyondCountGivesRecordZero)
{
  // 413 is the first number past the last element, 412. A bad index gives a usable pointer to
  // element 0, so callers cannot detect it by testing for null.
  for (quint32 n : {413u, 414u, 1000u, 0xFFFFFFFFu})
    EXPECT_EQ(parser.GetIndElementDescPtr(n), desc(0)) << n;
  EXPECT_NE(desc(412), desc(0));
  EXPECT_EQ(desc(0), gElementDescData + 4);
}

TEST_F(ElementDescTable, ParserOverASmallTable)
{
  // Two records: one with two parameters, one with none.
  // clang-format off
    const quint8 table[] = {
        0, 0, 0, 2,
        0x30, 0, 0, 0x2C, 0, 7, 0, 3, 0, 2, 0, 2, 0, 1, 0, 9, 0, 1, 0, 8,
        0xA0, 0, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0,
    };
  // clang-format on
  CElementDescParser small(table);
  ASSERT_EQ(small.GetNumElementDesc(), 2u);
  // 4 bytes of count, 12 + 2 * 4 = 20 for the first record and 12 for the second make 36.
  EXPECT_EQ(small.GetTableBytes(), sizeof(table));
  const quint8* first = small.GetIndElementDescPtr(0);
  const quint8* second = small.GetIndElementDescPtr(1);
  EXPECT_EQ(second - first, 20);
  EXPECT_EQ(ElementDescFlags(first), 0x3000002Cu);
  // The category is the top four bits of the flags: 0x3000002C gives 3, and 0xA0000000 in the
  // second record gives 10.
  EXPECT_EQ(ElementDescCategory(first), 3u);
  EXPECT_EQ(ElementDescNameId(first), 7u);
  EXPECT_EQ(ElementDescChannels(first), 3u);
  EXPECT_EQ(ElementDescGroups(first), 2u);
  EXPECT_EQ(ElementDescParams(first), 2u);
  // Each parameter is a pair of 16-bit numbers, group first and then parameter record: 0, 1, 0, 9
  // reads as group 1, record 9.
  EXPECT_EQ(ElementDescGroupOf(first, 0), 1u);
  EXPECT_EQ(ElementDescRecordOf(first, 0), 9u);
  EXPECT_EQ(ElementDescGroupOf(first, 1), 1u);
  EXPECT_EQ(ElementDescRecordOf(first, 1), 8u);
  EXPECT_EQ(ElementDescCategory(second), 10u);
  EXPECT_EQ(ElementDescParams(second), 0u);
  // The limit comes from the count in the table handed to the parser, here 2, not from the size of
  // the global table.
  EXPECT_EQ(small.GetIndElementDescPtr(2), first);
}

TEST_F(ElementDescTable, ShapesAndTotals)
{
  quint32 parameters = 0;
  quint32 zeroChannel = 0;
  for (quint32 n = 0; n < kNumElementDesc; ++n) {
    const quint8* d = desc(n);
    parameters += ElementDescParams(d);
    if (ElementDescChannels(d) == 0) {
      ++zeroChannel;
      // An element without channels still has its parameters and groups.
      EXPECT_GT(ElementDescParams(d), 0u) << "element " << n;
      EXPECT_GT(ElementDescGroups(d), 0u) << "element " << n;
    }
    EXPECT_GE(ElementDescParams(d), 1u) << "element " << n;
    EXPECT_LE(ElementDescGroups(d), ElementDescParams(d)) << "element " << n;
  }
  // With 12-byte headers and 4-byte parameters, 413 elements and 3174 parameters fill 4 + 4956 +
  // 12696 = 17656 bytes. Adding a parameter changes this total and the table size together.
  EXPECT_EQ(parameters, 3174u);
  EXPECT_EQ(zeroChannel, 149u);
}

TEST_F(ElementDescTable, FlagUsage)
{
  std::array<quint32, 32> bitUse{};
  std::vector<quint32> playBuffer;
  std::vector<quint32> editOnly;
  std::map<quint32, std::vector<quint32>> byCategory;
  for (quint32 n = 0; n < kNumElementDesc; ++n) {
    const quint32 flags = ElementDescFlags(desc(n));
    for (quint32 b = 0; b < 32; ++b)
      bitUse[b] += (flags >> b) & 1;
    // Bits 12 to 25 stay clear: below them are the dirty sets, above them the two buffer flags and
    // the category.
    EXPECT_EQ(flags & 0x03FFF000u, 0u) << "element " << n;
    // A play-buffer element must also carry the edit flag and belong to category 0. The else
    // branch therefore collects only elements with the edit flag alone.
    if (flags & kElementDescPlayBuffer) {
      playBuffer.push_back(n);
      EXPECT_TRUE(flags & kElementDescEditFlag) << "element " << n;
      EXPECT_EQ(flags >> 28, 0u) << "element " << n;
    } else if (flags & kElementDescEditFlag) {
      editOnly.push_back(n);
    }
    byCategory[flags >> 28].push_back(n);
  }
  // Entry k counts the elements that have flag bit k set; no element uses set 10.
  const quint32 expectedSets[12] = {129, 54, 197, 344, 176, 280, 17, 2, 7, 4, 0, 17};
  for (quint32 k = 0; k < 12; ++k)
    EXPECT_EQ(bitUse[k], expectedSets[k]) << "dirty set " << k;
  // The two lists below add up to this count: 35 play-buffer elements plus 41 with the edit flag
  // alone.
  EXPECT_EQ(bitUse[26], 76u);
  EXPECT_EQ(bitUse[27], 35u);
  EXPECT_EQ(playBuffer, (std::vector<quint32>{25, 26, 27, 31, 34, 35, 36, 40, 41, 42, 45, 47, 48, 49, 53, 55, 56, 59,
                                              61, 62, 66, 67, 68, 71, 76, 77, 78, 81, 83, 84, 87, 88, 90, 91, 93}));
  EXPECT_EQ(editOnly, (std::vector<quint32>{6,   20,  21,  23,  37,  38,  50,  51,  54,  63,  64,  73,  74,  85,
                                            184, 210, 211, 264, 265, 268, 269, 270, 271, 272, 273, 301, 315, 316,
                                            317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329}));

  // Category membership by element number.
  auto range = [](std::vector<std::pair<quint32, quint32>> runs) {
    // Both ends of a run are included, so {332, 332} is one element. The runs must ascend, since
    // the category lists were filled in element order.
    std::vector<quint32> out;
    for (auto [a, b] : runs)
      for (quint32 n = a; n <= b; ++n)
        out.push_back(n);
    return out;
  };
  EXPECT_EQ(byCategory[0], range({{0, 104}}));
  EXPECT_EQ(byCategory[1], range({{105, 108}, {123, 127}}));
  EXPECT_EQ(byCategory[2], range({{109, 122}}));
  EXPECT_EQ(byCategory[3], range({{128, 255}, {332, 332}}));
  EXPECT_EQ(byCategory[4], range({{256, 296}, {300, 331}, {333, 334}, {344, 364}}));
  EXPECT_EQ(byCategory[10], range({{297, 299}, {335, 343}, {365, 412}}));
  // The six lists hold 105, 9, 14, 129, 96 and 60 elements, 413 in all, so a further category
  // would have to take an element from one of them.
  EXPECT_EQ(byCategory.size(), 6u);
}

TEST_F(ElementDescTable, GroupNumbersFitTheirElements)
{
  std::set<quint32> fewerDistinct;
  for (quint32 n = 0; n < kNumElementDesc; ++n) {
    const quint8* d = desc(n);
    const quint32 groups = ElementDescGroups(d);
    const bool hasGroupSet = (ElementDescFlags(d) & 1) != 0;
    std::set<quint32> distinct;
    for (quint32 p = 0; p < ElementDescParams(d); ++p) {
      const quint32 g = ElementDescGroupOf(d, p);
      distinct.insert(g);
      // A (channel, group) dirty bit must stay inside its channel's row of dirty set 0.
      if (hasGroupSet || n != 133) {
        EXPECT_LT(g, groups) << "element " << n << " parameter " << p;
      }
    }
    // Collects elements that declare more groups than their parameters use, leaving some group
    // numbers without a parameter.
    if (distinct.size() < groups)
      fewerDistinct.insert(n);
    EXPECT_LE(distinct.size(), groups) << "element " << n;
  }
  EXPECT_EQ(fewerDistinct, (std::set<quint32>{23, 194, 203, 210, 314, 408}));
  // The one element whose parameter carries a group number beyond its count keeps no group set.
  EXPECT_EQ(ElementDescGroups(desc(133)), 1u);
  EXPECT_EQ(ElementDescGroupOf(desc(133), 0), 2u);
  EXPECT_EQ(ElementDescFlags(desc(133)) & 1, 0u);
}

TEST_F(ElementDescTable, ParameterRecordsAreValidAndUsed)
{
  std::set<quint32> referenced;
  for (quint32 n = 0; n < kNumElementDesc; ++n) {
    const quint8* d = desc(n);
    for (quint32 p = 0; p < ElementDescParams(d); ++p) {
      const quint32 r = ElementDescRecordOf(d, p);
      // Must stop the test on failure, as these indices address the parameter table directly.
      ASSERT_LT(r, quint32(kNumParamDesc)) << "element " << n << " parameter " << p;
      referenced.insert(r);
    }
  }
  // Elements share records: 3174 parameters refer to 963 different ones.
  EXPECT_EQ(referenced.size(), 963u);

  std::map<quint32, quint32> kindUse;
  for (quint32 r = 0; r < kNumParamDesc; ++r) {
    const ParamDesc& pd = gParamDesc[r];
    EXPECT_TRUE(IsValidParamKind(pd.kind)) << "record " << r;
    ++kindUse[pd.kind];
    EXPECT_EQ(pd.reserved, 0u) << "record " << r;
    EXPECT_LE(pd.minimum, pd.defaultValue) << "record " << r;
    EXPECT_LE(pd.defaultValue, pd.maximum) << "record " << r;
    // The range fits the value's own type (u32 values are kept as they come).
    switch (pd.kind) {
    case kParamKindBit:
      EXPECT_TRUE(pd.minimum >= 0 && pd.maximum <= 1) << "record " << r;
      break;
    case kParamKindU8:
      EXPECT_TRUE(pd.minimum >= 0 && pd.maximum <= 255) << "record " << r;
      break;
    case kParamKindS8:
      EXPECT_TRUE(pd.minimum >= -128 && pd.maximum <= 127) << "record " << r;
      break;
    case kParamKindU16:
      EXPECT_TRUE(pd.minimum >= 0 && pd.maximum <= 65535) << "record " << r;
      break;
    case kParamKindS16:
      EXPECT_TRUE(pd.minimum >= -32768 && pd.maximum <= 32767) << "record " << r;
      break;
    // The 32-bit kinds get no range check here, only the ordering of minimum, default and maximum
    // above.
    default:
      break;
    }
  }
  // Each record is counted once, so the seven counts add up to the table's 1000 records, 37 more
  // than the elements refer to.
  EXPECT_EQ(kindUse[kParamKindBit], 357u);
  EXPECT_EQ(kindUse[kParamKindU8], 394u);
  EXPECT_EQ(kindUse[kParamKindU16], 97u);
  EXPECT_EQ(kindUse[kParamKindU32], 2u);
  EXPECT_EQ(kindUse[kParamKindS8], 108u);
  EXPECT_EQ(kindUse[kParamKindS16], 28u);
  EXPECT_EQ(kindUse[kParamKindS32], 14u);
  EXPECT_EQ(kindUse.size(), 7u);
}

TEST(ElemSeqTable, IsAPermutationInItsRuns)
{
  std::vector<quint32> order(ElemSeqTable, ElemSeqTable + kNumElementDesc);
  std::vector<quint32> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // After sorting, a doubled or missing element puts some number out of its place.
  for (quint32 n = 0; n < kNumElementDesc; ++n)
    ASSERT_EQ(sorted[n], n);

  // Rebuild the order from its runs.
  // clang-format off
    const std::pair<quint32, quint32> runs[] = {
        {0, 13},  {96, 102}, {14, 21}, {51, 51}, {54, 54}, {37, 37}, {22, 36}, {50, 50},   {38, 49},
        {63, 63}, {52, 53},  {55, 62}, {73, 73}, {64, 72}, {85, 85}, {74, 84}, {86, 95},  {103, 412},
    };
  // clang-format on
  std::vector<quint32> expected;
  // Expands the inclusive runs in the order listed, so 96 to 102 come straight after 13, and 37
  // comes before 22.
  for (auto [a, b] : runs)
    for (quint32 n = a; n <= b; ++n)
      expected.push_back(n);
  EXPECT_EQ(order, expected);
}

}  // namespace

// The EQ of every module starts flat with its four bands spread as a console's do, not all at the
// lowest frequency with the narrowest Q: the defaults of the parameters the EQ elements share.
TEST_F(ElementDescTable, TheEqBandsStartSpreadAcrossTheRangeWithAModerateQ)
{
  namespace P = Param::kInputEQ;
  const struct {
    quint32 param;
    qint32 start;  // 128-step frequency grid: 33 126 Hz, 72 1.03 kHz, 97 3.97 kHz, 114 9.92 kHz; Q 23: 0.70
  } bands[] = {
      {P::kEQLowF, 33},    {P::kEQLowMidF, 72}, {P::kEQHiMidF, 97}, {P::kEQHiF, 114}, {P::kEQLowQ, 23},
      {P::kEQLowMidQ, 23}, {P::kEQHiMidQ, 23},  {P::kEQHiQ, 23},    {P::kEQLowG, 0},  {P::kEQHiG, 0},
  };
  // The parameter numbers of the input EQ are applied to all four elements, which holds only while
  // their parameters keep the same order.
  for (const quint32 element : {Elem::kInputEQ, Elem::kBusEQ, Elem::kAUXEQ, Elem::kStereoEQ})
    for (const auto& band : bands) {
      SCOPED_TRACE(testing::Message() << "element " << element << " parameter " << band.param);
      // Goes from the element's parameter number to the shared record, since the default is stored
      // there and not in the element.
      const ParamDesc& record = gParamDesc[ElementDescRecordOf(desc(element), band.param)];
      EXPECT_EQ(record.defaultValue, band.start);
      EXPECT_LE(record.minimum, record.defaultValue);
      EXPECT_GE(record.maximum, record.defaultValue);
    }
}
