// Structural facts of the rule tables against the element and parameter descriptions.
#include "SetupModel.h"

#include "memAPI2/handlers/SetupRuleTables.h"

#include <map>
#include <vector>

namespace {

// Adds nothing to SetupModel; it only gives these tests a suite name of their own.
class SetupRuleTables : public SetupModel {};

// Both ends belong to the range, so a row whose low equals its high refuses exactly one value.
bool inside(const ValueRange& r, qint32 v)
{
  return v >= r.low && v <= r.high;
}

}  // namespace

TEST_F(SetupRuleTables, PatchLimitsLieInsideTheDescribedRangesAndDoNotOverlap)
{
  // Rows keep their table order within an element, because the gap check below compares
  // neighbours.
  std::map<quint32, std::vector<PatchLimitRow>> byElement;
  for (const PatchLimitRow& row : PatchLimitTable) {
    // The checks that guard later steps are ASSERTs: a null element or a parameter past the last
    // one ends the test before it is used.
    CElement* e = el(row.element);
    ASSERT_NE(e, nullptr) << row.element;
    ASSERT_LE(row.firstParam, row.lastParam);
    ASSERT_LT(row.lastParam, e->GetNumParams()) << row.element;
    ASSERT_LE(row.refused.low, row.refused.high);
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p) {
      EXPECT_GT(row.refused.low, e->GetIndParamMin(p)) << row.element;  // 0, no port, is always offered
      EXPECT_LE(row.refused.high, e->GetIndParamMax(p)) << row.element;
    }
    byElement[row.element].push_back(row);
  }
  // Counts distinct elements, not rows: a second range for a listed element leaves it unchanged, a
  // new element does not.
  EXPECT_EQ(byElement.size(), 14u);
  for (const auto& [element, rows] : byElement) {
    for (size_t i = 1; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].firstParam, rows[0].firstParam) << element;
      EXPECT_EQ(rows[i].lastParam, rows[0].lastParam) << element;
      // At least one offered value must lie between two ranges: after a range ending at 10 the
      // next may start at 12, not at 11.
      EXPECT_GT(rows[i].refused.low, rows[i - 1].refused.high + 1) << element;  // ascending, apart
    }
  }
}

// A port that can feed a cascade input is offered both as an input patch and as a cascade value.
TEST_F(SetupRuleTables, CascadePortsAreOfferedOnBothSides)
{
  const quint32 patchElements[] = {105, 106, 111, 112, 114};
  const quint32 cascadeElements[] = {123, 124, 125, 126};
  for (const PatchCascadePort& port : PatchCascadePortTable) {
    for (qint32 patch = port.patch.low; patch <= port.patch.high; ++patch) {
      // The same port counted from the cascade side: with an offset of 8, patch 10 would be
      // cascade 2.
      const qint32 cascade = patch - port.offset;
      for (const PatchLimitRow& row : PatchLimitTable) {
        for (quint32 e : patchElements) {
          if (row.element == e) {
            EXPECT_FALSE(inside(row.refused, patch)) << e << " " << patch;
          }
        }
        for (quint32 e : cascadeElements) {
          if (row.element == e) {
            EXPECT_FALSE(inside(row.refused, cascade)) << e << " " << cascade;
          }
        }
      }
      for (quint32 e : cascadeElements) {
        EXPECT_GT(cascade, 0);
        EXPECT_LE(cascade, el(e)->GetIndParamMax(0)) << e;
      }
    }
  }
}

TEST_F(SetupRuleTables, LayerRangesInsideTheLayerValues)
{
  for (const ValueRange& r : UserLayerRefusedTable) {
    // Strictly above the minimum, so the lowest layer value is never refused.
    EXPECT_GT(r.low, el(222)->GetIndParamMin(0));
    EXPECT_LE(r.high, el(222)->GetIndParamMax(0));
  }
}

TEST_F(SetupRuleTables, BassManagementSettingsInsideTheirRanges)
{
  CElement* monitor = el(175);
  for (const BassManagementRow& row : BassManagementTable) {
    // One row feeds eight parameters: hpf goes to three of them and att to two.
    const struct {
      quint32 param;
      qint32 value;
    } settings[] = {{15, row.hpf},  {46, row.hpf}, {47, row.hpf}, {16, row.lpf1},
                    {17, row.lpf2}, {18, row.att}, {48, row.att}, {19, row.amp}};
    for (const auto& s : settings) {
      EXPECT_GE(s.value, monitor->GetIndParamMin(s.param)) << s.param;
      EXPECT_LE(s.value, monitor->GetIndParamMax(s.param)) << s.param;
    }
  }
  // Patterns count from 0, so the highest selectable one must be the last row's index.
  EXPECT_EQ(monitor->GetIndParamMax(13), kBassManagementPatterns - 1);
}

TEST_F(SetupRuleTables, FramesFillASecond)
{
  // Frame size and rate must multiply to 600 exactly: 25 frames per second need a size of 24, 30
  // need 20.
  for (const TimeCodeFrameRow& row : TimeCodeFrameTable)
    EXPECT_EQ(row.frameSize * row.framesPerSecond, 600);
  EXPECT_EQ(el(210)->GetIndParamMax(4), kTimeCodeFrameRates - 1);
}
