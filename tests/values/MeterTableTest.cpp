/*
 * Checks the meter tables as plain data, then through the registry that serves them, and last
 * through meterLevelIndex, which turns a level into a number of segments. The data tests walk
 * kMeterTableRows and compare each row with the stated counts and with the layout of ascending
 * thresholds, an optional over range entry and closing 0xFFFF entries. The registry tests expect
 * the same arrays back by pointer, along with the last index instead of the count. An id that is
 * unknown or has no values must give a null pointer and a maximum of 0.
 */
#include "KernelLayer/values/ValueTables.h"
#include "KernelLayer/values/data/MeterTableData.h"
#include "Widgets/base/MeterLevelIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

// Entry counts of every meter table, the closing 0xFFFF included.
// clang-format off
const std::map<int, int> kStatedCounts = {
    {1, 99}, {2, 99}, {11, 13}, {12, 13}, {32, 33}, {1100, 41},
    {1101, 52}, {1110, 20}, {1120, 18}, {1121, 60}, {1130, 12}, {1140, 51},
};
// clang-format on

std::vector<quint16> entriesOf(const TMeterTableRow& row)
{
  return std::vector<quint16>(row.entries, row.entries + row.count);
}

// Searches the rows in order and gives null for an id that is not there. The caller below
// dereferences the result directly, so it may ask only for ids that exist.
const TMeterTableRow* rowOf(int id)
{
  for (const TMeterTableRow& row : kMeterTableRows)
    if (row.id == id)
      return &row;
  return nullptr;
}

}  // namespace

TEST(MeterTableData, EveryTableHasItsStatedIdAndCountOnce)
{
  // Unique ids, each of them a stated one, together with equal set sizes mean that no stated table
  // is absent either.
  std::set<int> ids;
  for (const TMeterTableRow& row : kMeterTableRows) {
    EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
    ASSERT_TRUE(kStatedCounts.count(row.id)) << "unexpected id " << row.id;
    EXPECT_EQ(row.count, kStatedCounts.at(row.id)) << "table " << row.id;
  }
  EXPECT_EQ(ids.size(), kStatedCounts.size());
}

TEST(MeterTableData, ThresholdsAscendOnTheTwelveBitScaleThenOverRangeThenClose)
{
  for (const TMeterTableRow& row : kMeterTableRows) {
    SCOPED_TRACE(row.id);
    const std::vector<quint16> e = entriesOf(row);
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e.back(), 0xFFFF);
    // The thresholds: everything before the first 0xFFFF.
    size_t end = 0;
    // A table may close with several 0xFFFF entries, so the thresholds end at the first one and
    // not at the last entry.
    while (end < e.size() && e[end] != 0xFFFF)
      ++end;
    for (size_t i = end; i < e.size(); ++i)
      EXPECT_EQ(e[i], 0xFFFF) << "entry " << i << " after the close";
    ASSERT_GE(end, 1u);
    for (size_t i = 1; i < end; ++i)
      EXPECT_LT(e[i - 1], e[i]) << "entry " << i;
    // 8191 marks the over range and may only stand right before the close.
    for (size_t i = 0; i < end; ++i) {
      if (e[i] == 8191)
        EXPECT_EQ(i, end - 1);
      else
        EXPECT_LE(e[i], 4095) << "entry " << i;
    }
    // Every table reaches full scale.
    const quint16 top = e[end - 1] == 8191 ? e[end - 2] : e[end - 1];
    EXPECT_EQ(top, 4095);
  }
}

TEST(MeterTableData, GainReductionMeterSharesTheLevelMeterUpTo3275)
{
  const std::vector<quint16> level = entriesOf(*rowOf(1));
  const std::vector<quint16> reduction = entriesOf(*rowOf(2));
  size_t shared = 0;
  while (level[shared] != 3275)
    ++shared;
  // Steps past 3275 itself, so that shared is a count: 3275 stands at index 77 and 78 entries are
  // equal.
  ++shared;
  ASSERT_EQ(shared, 78u);
  EXPECT_TRUE(std::equal(level.begin(), level.begin() + shared, reduction.begin()));
  EXPECT_EQ(reduction[shared], 3331);
}

TEST(MeterTables, ServerRegistryAnswersEveryTableWithItsLastIndex)
{
  TValueTables tables;
  for (const TMeterTableRow& row : kMeterTableRows) {
    // No table can answer -7, so a maximum left untouched by the call would show.
    int maximum = -7;
    const unsigned short* e = tables.meterTable(row.id, maximum);
    EXPECT_EQ(e, row.entries) << row.id;
    EXPECT_EQ(maximum, row.count - 1) << row.id;
    EXPECT_EQ(e[maximum], 0xFFFF);
  }
}

TEST(MeterTables, TwelveStepLevelTableAndUnknownIds)
{
  TValueTables tables;
  int maximum = -1;
  const unsigned short* e = tables.meterTable(12, maximum);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(maximum, 12);
  EXPECT_EQ(e[0], 2052);
  EXPECT_EQ(e[11], 8191);

  for (int id : {3, 0, -1, 13, 1102, 99999}) {
    maximum = 5;
    EXPECT_EQ(tables.meterTable(id, maximum), nullptr) << id;
    EXPECT_EQ(maximum, 0) << id;
  }
}

TEST(MeterTables, EntryWithoutValuesAnswersAsUnknown)
{
  // Two ways of being empty: a null pointer with a count of 4, and a valid pointer with a count of
  // 0. Both have to read like an unknown id.
  TValueTables tables;
  tables.registerMeterTable(77, TMeterTableInformationEntry(nullptr, 4));
  static const unsigned short none[1] = {0xFFFF};
  tables.registerMeterTable(78, TMeterTableInformationEntry(none, 0));
  for (int id : {77, 78}) {
    int maximum = 3;
    EXPECT_EQ(tables.meterTable(id, maximum), nullptr);
    EXPECT_EQ(maximum, 0);
  }
}

// A meter shows as many segments (or frames) as its table has thresholds that the level reaches:
// at every threshold of every table the count steps up by one, one below it it does not, and one
// above it it holds.
TEST(MeterTableData, EveryThresholdIsReachedAtItsOwnLevel)
{
  for (const TMeterTableRow& row : kMeterTableRows) {
    SCOPED_TRACE(row.id);
    const std::vector<quint16> e = entriesOf(row);
    const int thresholds = int(e.size()) - 1;  // the closing 0xFFFF is no threshold
    for (int i = 0; i < thresholds && e[size_t(i)] != 0xFFFF; ++i) {
      const quint16 at = e[size_t(i)];
      SCOPED_TRACE(testing::Message() << "threshold " << i << " at " << at);
      // The thresholds ascend, so a level equal to entry i reaches that entry and the i entries
      // before it.
      EXPECT_EQ(meterLevelIndex(row.entries, thresholds, at), i + 1);
      // A threshold of 0 has no level below it; at - 1 would wrap round to 65535 in 16 bits.
      if (at > 0) {
        EXPECT_EQ(meterLevelIndex(row.entries, thresholds, quint16(at - 1)), i);
      }
      // One level higher is tried only where the next threshold is further away than that; with
      // neighbours such as 10 and 11 the count would rightly step up again.
      if (i + 1 < thresholds && e[size_t(i + 1)] > at + 1) {
        EXPECT_EQ(meterLevelIndex(row.entries, thresholds, quint16(at + 1)), i + 1);
      }
    }
    // Silence lights a segment only in a table whose first threshold is 0.
    EXPECT_EQ(meterLevelIndex(row.entries, thresholds, 0), e[0] == 0 ? 1 : 0) << "silence";
  }
}
