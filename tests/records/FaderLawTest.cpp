// The fader-law tables: the up tables hold their breakpoints and the rounded straight lines between
// them, the down tables hold their known rows, invert the up tables and never decrease.

#include "memAPI2/conversion/Converters.h"
#include "memAPI2/conversion/FaderLawTables.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<int, int>>;

// The fader law's stated entries (old position -> current position): every breakpoint, and between
// them points of the straight line rounded to the nearest position, halves up (13 of the 0 dB law
// lies at 54.5, 3 of the +10 dB law at 20.5).
const Entries kUp00Breakpoints = {{0, 0},    {1, 0},     {2, 7},     {3, 17},    {8, 31},    {9, 34},    {10, 38},
                                  {11, 43},  {15, 66},   {18, 82},   {19, 95},   {21, 123},  {29, 173},  {47, 223},
                                  {75, 323}, {105, 423}, {147, 623}, {177, 723}, {203, 823}, {233, 923}, {255, 1023}};
// Worked out from the neighbouring breakpoints: 4 to 7 lie between 3 (17) and 8 (31), a slope of
// 14 / 5 = 2.8, which gives 19.8, 22.6, 25.4 and 28.2, rounded to 20, 23, 25 and 28.
const Entries kUp00Between = {{4, 20},   {5, 23},   {6, 25},    {7, 28},   {13, 55},
                              {20, 109}, {38, 198}, {126, 523}, {244, 973}};
const Entries kUp10Breakpoints = {{0, 0},     {1, 0},     {2, 15},     {4, 26},    {5, 31},    {6, 48},
                                  {11, 173},  {23, 223},  {43, 323},   {79, 423},  {105, 523}, {143, 623},
                                  {179, 723}, {207, 823}, {250, 1002}, {255, 1023}};
// From 6 (48) to 11 (173) the slope is exactly 25, hence 73, 98, 123 and 148; from 250 to 255 it
// is 4.2, so 253 lies at 1014.6 and rounds to 1015.
const Entries kUp10Between = {{3, 21},   {7, 73},     {8, 98},     {9, 123},    {10, 148},
                              {92, 473}, {251, 1006}, {252, 1010}, {253, 1015}, {254, 1019}};

void expectEntries(const quint16* table, const Entries& entries)
{
  for (const auto& [index, entry] : entries)
    EXPECT_EQ(int(table[index]), entry) << "index " << index;
}

// Between two breakpoints the table stays inside their entries.
void expectWithinBreakpoints(const quint16* table, const Entries& breakpoints)
{
  // Adding to s rather than subtracting from the unsigned size keeps an empty list from wrapping
  // round; lists of fewer than two breakpoints check nothing.
  for (size_t s = 0; s + 1 < breakpoints.size(); ++s)
    for (int i = breakpoints[s].first; i <= breakpoints[s + 1].first; ++i) {
      EXPECT_GE(int(table[i]), breakpoints[s].second) << "index " << i;
      EXPECT_LE(int(table[i]), breakpoints[s + 1].second) << "index " << i;
    }
}

void expectDown(const quint8* down, const quint16* up, const std::vector<std::pair<int, int>>& rows)
{
  for (const auto& [from, value] : rows)
    EXPECT_EQ(int(down[from]), value) << "row " << from;
  // Starts at 1 because the up tables give 0 for both 0 and 1, and the down tables answer 1 for
  // position 0. Old position 0 therefore does not survive the round trip. Each up entry is used as
  // an index here, so it must stay below 1024.
  for (int i = 1; i < 256; ++i)
    EXPECT_EQ(int(down[up[i]]), i) << "old position " << i;
  for (int j = 1; j < 1024; ++j)
    EXPECT_LE(down[j - 1], down[j]) << "position " << j;
  // Together with the inversion above, which needs distinct entries, this makes the up table
  // strictly rising from old position 1 onwards.
  for (int i = 1; i < 256; ++i)
    EXPECT_LE(up[i - 1], up[i]);
}

// Expands inclusive ranges into single rows: {{1, 11}, 2} becomes eleven rows of value 2, and
// {{512, 512}, 124} just one.
std::vector<std::pair<int, int>> rowsOf(std::initializer_list<std::pair<std::pair<int, int>, int>> ranges)
{
  std::vector<std::pair<int, int>> rows;
  for (const auto& [range, value] : ranges)
    for (int j = range.first; j <= range.second; ++j)
      rows.push_back({j, value});
  return rows;
}

TEST(FaderLaw, UpTablesFollowTheirBreakpoints)
{
  struct Law {
    const char* name;
    const quint16* table;
    const Entries& breakpoints;
    const Entries& between;
  };
  const Law laws[] = {{"0 dB", UpConvertFader00dB, kUp00Breakpoints, kUp00Between},
                      {"+10 dB", UpConvertFader10dB, kUp10Breakpoints, kUp10Between}};
  for (const Law& law : laws) {
    SCOPED_TRACE(law.name);
    expectEntries(law.table, law.breakpoints);
    expectEntries(law.table, law.between);
    expectWithinBreakpoints(law.table, law.breakpoints);
  }
}

TEST(FaderLaw, DownTablesHoldTheirRowsAndInvertTheUpTables)
{
  // The range ends follow from the up table: old positions 2 and 3 lie at 7 and 17, so 11 is
  // nearer to 2, while 12 is halfway and goes to the higher one. Positions from 1 upwards give at
  // least 2, although 1 is closer to 0.
  expectDown(DownConvertFader00dB, UpConvertFader00dB,
             rowsOf({{{0, 0}, 1}, {{1, 11}, 2}, {{12, 18}, 3}, {{512, 512}, 124}, {{1021, 1023}, 255}}));
  expectDown(DownConvertFader10dB, UpConvertFader10dB,
             rowsOf({{{0, 0}, 1}, {{1, 17}, 2}, {{512, 512}, 102}, {{1021, 1023}, 255}}));
}

TEST(FaderLaw, ConvertersRefuseValuesOutsideTheirTables)
{
  struct Case {
    qint16 (*convert)(qint32, qint32*);
    qint32 value;
    qint16 result;
    qint32 out;
  };
  // clang-format off
    const Case cases[] = {
        {mem_upConvertFader10dB, 255, 0, 1023}, {mem_upConvertFader10dB, 1, 0, 0},
        {mem_upConvertFader10dB, 0, 0, 0},      {mem_upConvertFader10dB, 256, -1, -7},
        {mem_upConvertFader00dB, 2, 0, 7},      {mem_upConvertFader00dB, -1, -1, -7},
        {mem_downConvertFader00dB, 1023, 0, 255}, {mem_downConvertFader00dB, 1024, -1, -7},
        {mem_downConvertFader10dB, 0, 0, 1},    {mem_downConvertFader10dB, 512, 0, 102},
        {convertPlugInTarget, 2, 0, 0},         {convertPlugInTarget, 3, 0, 3},
        {convertPlugInTarget, 1, 0, 1},         {convertPlugInTarget, 0, 0, 0},
        {noNeedToConvert, 77, 0, 77},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Preset to a value that no accepted case yields, so a refused conversion must be seen to
    // leave the output untouched.
    qint32 out = -7;
    EXPECT_EQ(c.convert(c.value, &out), c.result) << c.value;
    EXPECT_EQ(out, c.out) << c.value;
  }
}

}  // namespace
