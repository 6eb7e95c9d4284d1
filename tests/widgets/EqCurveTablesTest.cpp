// The prototype response tables of the EQ curve: the given entries, the bells' symmetry, widths and
// fall, the shelf and roll-off mirrors, and the end of the second table.
#include "Widgets/data/EqCurveTables.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Measures a bell's width at half of its peak of 512. In a row that falls away symmetrically on
// both sides these entries are contiguous, so the count is odd: eq_tbl[0] still has 409 one step
// out but only 215 three steps out, and its count of 5 covers the offsets -2 to 2.
int entriesFromHalf(const qint16* row)
{
  int n = 0;
  for (int i = 0; i < kEqCurveTableWidth; ++i)
    n += row[i] >= 256 ? 1 : 0;
  return n;
}

}  // namespace

TEST(EqCurveTables, GivenEntries)
{
  const struct {
    const qint16* row;
    int steps;
    int value;
    // clang-format off
  } bells[] = {
      {eq_tbl[0], 1, 409},    {eq_tbl[0], 3, 215},    {eq_tbl[0], 7, 78},     {eq_tbl[0], 15, 18},
      {eq_tbl[0], 31, 2},     {eq_tbl[20], 1, 510},   {eq_tbl[20], 3, 498},   {eq_tbl[20], 7, 448},
      {eq_tbl[20], 15, 324},  {eq_tbl[20], 31, 126},  {eq_tbl[40], 1, 511},   {eq_tbl[40], 3, 511},
      {eq_tbl[40], 7, 511},   {eq_tbl[40], 15, 507},  {eq_tbl[40], 31, 476},  {eq_tbl[40], 63, 199},
      {bpf_table[0], 1, 383}, {bpf_table[0], 3, 190}, {bpf_table[0], 7, 89},  {bpf_table[0], 15, 39},
      {bpf_table[0], 31, 14},
  };
  // clang-format on
  for (const auto& b : bells) {
    EXPECT_EQ(b.row[kEqCurveCentre + b.steps], b.value) << b.steps;
    EXPECT_EQ(b.row[kEqCurveCentre - b.steps], b.value) << -b.steps;
  }
  // Index 0 pairs with twice the centre, an even index, so index 255 has no mirrored partner and
  // the two ends may differ.
  EXPECT_EQ(bpf_table[40][0], 8);
  EXPECT_EQ(bpf_table[40][255], 7);
  const qint16* shelf = eq_tbl[kEqLowShelfType];
  EXPECT_EQ(shelf[0], 511);
  EXPECT_EQ(shelf[127], 428);
  EXPECT_EQ(shelf[158], 121);
  EXPECT_EQ(shelf[255], 0);
  const qint16* roll = eq_tbl[kEqLowPassType];
  for (int i = 0; i <= 106; ++i)
    EXPECT_EQ(roll[i], 0) << i;
  EXPECT_EQ(roll[107], -1);
  EXPECT_EQ(roll[127], -85);
  EXPECT_EQ(roll[142], -431);
  EXPECT_EQ(roll[158], -884);
  for (int i = 190; i < kEqCurveTableWidth; ++i)
    EXPECT_EQ(roll[i], -1798) << i;
  // A null pointer follows the last bell row, so the array holds one element more than
  // kBpfTableRows.
  EXPECT_EQ(bpf_table[kBpfTableRows], nullptr);
}

TEST(EqCurveTables, BellsAreSymmetricAndFallAndWiden)
{
  const int given[3][2] = {{0, 5}, {20, 39}, {40, 115}};
  for (const auto& g : given)
    EXPECT_EQ(entriesFromHalf(eq_tbl[g[0]]), g[1]) << g[0];
  // The casts give both arrays one pointer type for the list. Only the first kBpfTableRows rows of
  // eq_tbl are walked, since the shelves and roll-offs kept further on in it have no peak of 512.
  for (const qint16* const* table :
       {static_cast<const qint16* const*>(eq_tbl), static_cast<const qint16* const*>(bpf_table)}) {
    int previousWidth = 0;
    for (int r = 0; r < kBpfTableRows; ++r) {
      const qint16* row = table[r];
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row[kEqCurveCentre], 512) << r;
      for (int d = 1; d <= kEqCurveCentre; ++d)
        EXPECT_EQ(row[kEqCurveCentre + d], row[kEqCurveCentre - d]) << r << " " << d;
      // Only the high side is checked for falling; the symmetry above carries the result over to
      // the low side.
      for (int i = kEqCurveCentre + 1; i < kEqCurveTableWidth; ++i)
        EXPECT_LE(row[i], row[i - 1]) << r << " " << i;
      const int width = entriesFromHalf(row);
      EXPECT_EQ(width, entriesFromHalf(eq_tbl[r])) << "both tables have the same widths, row " << r;
      EXPECT_GE(width, previousWidth) << r;
      previousWidth = width;
    }
  }
}

TEST(EqCurveTables, ShelvesAndRollOffsAreMirrored)
{
  for (const auto& pair : {std::pair{kEqLowShelfType, kEqHighShelfType}, std::pair{kEqLowPassType, kEqHighPassType}}) {
    const qint16* low = eq_tbl[pair.first];
    const qint16* high = eq_tbl[pair.second];
    // The mirror lies about index 127: high[0] is low[254] and high[254] is low[0]. Index 255
    // stays out because its partner would be -1.
    for (int i = 0; i <= 254; ++i)
      EXPECT_EQ(high[i], low[254 - i]) << pair.second << " " << i;
    for (int i = 1; i < kEqCurveTableWidth; ++i)
      EXPECT_LE(low[i], low[i - 1]) << pair.first << " " << i;
  }
}
