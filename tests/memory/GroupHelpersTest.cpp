/*
 * Checks the helpers that find a channel's fader group and that refresh stored group levels from
 * the faders. The fixture keeps group assignments in elements 37 (inputs) and 50 (outputs), group
 * enables in 20 and 21, and faders in 27 and 42. Tests set these with SetIndParam, call a helper
 * on the shared element array and read the outcome from its result or the same elements.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"
#include "memAPI2/handlers/mem_ChFaderFindGroup.h"
#include "memAPI2/handlers/mem_OutFaderFindGroup.h"
#include "memAPI2/handlers/mem_ResetAllFaderGroupInput.h"
#include "memAPI2/handlers/mem_ResetAllFaderGroupOutput.h"
#include "memAPI2/handlers/mem_ResetFaderGroupLevelInput.h"

#include <gtest/gtest.h>

namespace {

class GroupHelpers : public ::testing::Test {
protected:
  void SetUp() override
  {
    const quint16 bit = m.addParam(kParamBit, 0, 1, 0);
    const quint16 fader = m.addParam(kParamU16, 0, 1023, 0);
    m.setElement(20, 0x0400003C, 1, 25, 5, {bit});
    m.setElement(21, 0x0400003C, 1, 17, 5, {bit});
    m.setElement(27, 0x0C00003F, 40, 2, 2, {fader});
    // Parameters 0 to 23 are one-bit assignments; the last one, 24, holds the level that the reset
    // helpers write, so it needs the fader's range.
    m.setElement(37, 0x0400003C, 40, 25, 5, [&] {
      std::vector<quint16> r(25, bit);
      r[24] = fader;
      return r;
    }());
    m.setElement(42, 0x0C00003F, 8, 2, 2, {fader});
    m.setElement(50, 0x0400003C, 8, 17, 5, [&] {
      std::vector<quint16> r(17, bit);
      r[16] = fader;
      return r;
    }());
    model = std::make_unique<SyntheticRoot>(m);
    model->root->SetElmGroupPairEnable(0);  // the helpers alone, without the change rules
    elements = reinterpret_cast<void**>(model->elements());
  }
  CElement* el(quint32 n) { return (*model)[n]; }

  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> model;
  void** elements = nullptr;
};

}  // namespace

TEST_F(GroupHelpers, FaderGroupOfAChannelIsItsFirstAssignedGroupWhenEnabled)
{
  EXPECT_EQ(mem_ChFaderFindGroup(elements, 3), -1);
  el(37)->SetIndParam(3, 2, 1, 0);
  el(37)->SetIndParam(3, 5, 1, 0);
  EXPECT_EQ(mem_ChFaderFindGroup(elements, 3), -1);  // group 2 is not enabled
  el(20)->SetIndParam(0, 2, 1, 0);
  EXPECT_EQ(mem_ChFaderFindGroup(elements, 3), 2);
  // Input channels run from 0 to 39, so 40 is out of range and gives -1, like a channel without a
  // group.
  EXPECT_EQ(mem_ChFaderFindGroup(elements, 40), -1);

  el(50)->SetIndParam(6, 1, 1, 0);
  EXPECT_EQ(mem_OutFaderFindGroup(elements, 42, 6), -1);
  el(21)->SetIndParam(0, 1, 1, 0);
  EXPECT_EQ(mem_OutFaderFindGroup(elements, 42, 6), 1);
  // The element number selects the kind of output; the input fader element 27 is not accepted.
  EXPECT_EQ(mem_OutFaderFindGroup(elements, 27, 6), -1);
}

TEST_F(GroupHelpers, GroupLevelsFollowTheFaders)
{
  el(27)->SetIndParam(4, 0, 500, 0);
  el(27)->SetIndParam(9, 0, 700, 0);
  el(37)->SetIndParam(9, 1, 1, 0);
  mem_ResetFaderGroupLevelInput(elements, 1, 8);
  EXPECT_EQ(el(37)->GetIndParam(9, 24), 700);
  // Channel 4 has its fader at 500 but is not in group 1, so its level stays 0 until the reset
  // over all channels below.
  EXPECT_EQ(el(37)->GetIndParam(4, 24), 0);
  EXPECT_EQ(el(37)->GetIndParamDirty(9, 24, 8, 0), 1);
  mem_ResetAllFaderGroupInput(elements, 4);
  EXPECT_EQ(el(37)->GetIndParam(4, 24), 500);
  el(42)->SetIndParam(7, 0, 123, 0);
  mem_ResetAllFaderGroupOutput(elements, 4);
  EXPECT_EQ(el(50)->GetIndParam(7, 16), 123);
}
