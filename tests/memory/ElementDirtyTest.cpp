/*
 * Checks how an element remembers which parameters have changed. Its marks live in separate bit
 * sets, each named by one bit of a mask, and a summary word has one bit for each set that holds a
 * mark. The flag word given to setElement decides which sets an element keeps, so the fixture's
 * four elements differ mainly in flags and shape. Tests mark, query and clear through CElement,
 * then look at single parameters, whole elements or the raw set bytes. A query made with 1 as its
 * last argument also clears the mark, so the order of queries matters.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"

#include <gtest/gtest.h>

namespace {

class ElementDirty : public ::testing::Test {
protected:
  void SetUp() override
  {
    // One record serves every parameter here, since the values themselves play no part in these
    // tests. The numbers after the flags are channels, parameters and groups.
    const quint16 r = m.addParam(kParamU8, 0, 255, 0);
    m.setElement(27, 0x03F, 40, 2, 2, {r});  // sets 0-5
    m.setElement(33, 0x005, 3, 3, 2, {r}, {0, 0, 1});  // sets 0 and 2; p0, p1 share group 0
    m.setElement(46, 0x004, 3, 3, 1, {r});  // set 2 only
    m.setElement(64, 0x03F, 0, 1, 1, {r});  // no channels
    model = std::make_unique<SyntheticRoot>(m);
  }
  CElement* el(quint32 n) { return (*model)[n]; }

  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> model;
};

}  // namespace

TEST_F(ElementDirty, MarkingPerMaskSetsOnlyTheNamedSetsThatExist)
{
  // Bits for sets the element lacks are dropped: 4095 leaves 0x3F because only sets 0 to 5 exist,
  // 4063 lacks bit 5 and leaves 0x1F, and 0x840 names only sets 6 and 11 and leaves nothing.
  const struct {
    quint32 mask;
    quint32 summary;  // summary bits afterwards
    // clang-format off
    } cases[] = {
        {1, 0x01}, {2, 0x02}, {4, 0x04}, {8, 0x08}, {32, 0x20}, {64, 0x00}, {0x840, 0x00},
        {33, 0x21}, {4095, 0x3F}, {4063, 0x1F},
    };
  // clang-format on
  CElement* e = el(27);
  for (const auto& c : cases) {
    // Marks add up, so each case has to start from empty sets.
    ASSERT_EQ(e->ResetAllParamDirty(4095), 0);
    EXPECT_EQ(e->GetDirtySummary(), 0u);
    EXPECT_EQ(e->SetIndParamDirty(7, 1, c.mask), 0) << c.mask;
    EXPECT_EQ(e->GetDirtySummary(), c.summary) << c.mask;
    // Each set is asked about by itself, because a query with several bits looks at one set only.
    for (int k = 0; k < 6; ++k) {
      const quint32 bit = 1u << k;
      const bool expect = (c.mask & bit) != 0;
      EXPECT_EQ(e->GetIndParamDirty(7, 1, bit, 0), expect ? 1 : 0) << c.mask << " set " << k;
      EXPECT_EQ(e->GetElementDirty(bit), expect ? 1 : 0);
      EXPECT_EQ(e->GetIndParamDirty(7, 0, bit, 0), 0);  // other parameter (own group too)
      EXPECT_EQ(e->GetIndParamDirty(6, 1, bit, 0), 0);  // other channel
    }
  }
  // Bit positions: set 0 at groups x channel + group, sets 1-11 at parameters x channel + param.
  e->ResetAllParamDirty(4095);
  // Channel 7, parameter 1 with two parameters and two groups gives 2 x 7 + 1 = 15 in both sets,
  // which is byte 1, bit 7.
  e->SetIndParamDirty(7, 1, 3);
  EXPECT_EQ(e->GetDirtySet(0)[15 / 8], 1u << (15 % 8));
  EXPECT_EQ(e->GetDirtySet(1)[15 / 8], 1u << (15 % 8));
  // A set the element does not keep has no storage, so callers must expect a null pointer.
  EXPECT_EQ(e->GetDirtySet(6), nullptr);
}

TEST_F(ElementDirty, GroupSetIsSharedByTheParametersOfOneGroup)
{
  CElement* e = el(33);
  // Mask 1 names set 0, which has one bit per group. Marking parameter 0 therefore marks parameter
  // 1 as well, but not parameter 2, which is in group 1.
  e->SetIndParamDirty(1, 0, 1);
  EXPECT_EQ(e->GetIndParamDirty(1, 1, 1, 0), 1);
  EXPECT_EQ(e->GetIndParamDirty(1, 2, 1, 0), 0);
  EXPECT_EQ(e->GetIndParamDirty(1, 1, 4, 0), 0);
}

TEST_F(ElementDirty, TestLooksAtTheLowestExistingSetOfTheMask)
{
  CElement* e = el(27);
  e->SetIndParamDirty(3, 0, 2);  // set 1 only
  // Set 0 exists and is empty, so it answers 0 and the mark in set 1 goes unseen. A mask is not an
  // "any of these" question.
  EXPECT_EQ(e->GetIndParamDirty(3, 0, 1 | 2, 0), 0);
  EXPECT_EQ(e->GetIndParamDirty(3, 0, 64 | 2, 0), 1);  // set 6 does not exist here
  EXPECT_EQ(e->GetElementDirty(1 | 2), 0);
  EXPECT_EQ(e->GetElementDirty(2 | 4), 1);
  CElement* g = el(46);
  g->SetIndParamDirty(0, 0, 4);
  // Element 46 keeps only set 2, so bits 0 and 1 are passed over and set 2 gives the answer.
  EXPECT_EQ(g->GetIndParamDirty(0, 0, 1 | 2 | 4, 0), 1);
}

TEST_F(ElementDirty, ClearingDropsTheSummaryBitWhenTheSetEmpties)
{
  CElement* e = el(27);
  // With 40 channels of 2 parameters these are bits 0 and 79, the two ends of the set. The summary
  // bit may go only when both are cleared.
  e->SetIndParamDirty(0, 0, 8);
  e->SetIndParamDirty(39, 1, 8);
  // The last argument 1 returns the old mark and clears it in the same call; the next query, with
  // 0, only reads.
  EXPECT_EQ(e->GetIndParamDirty(0, 0, 8, 1), 1);
  EXPECT_EQ(e->GetIndParamDirty(0, 0, 8, 0), 0);
  EXPECT_EQ(e->GetElementDirty(8), 1);
  EXPECT_EQ(e->GetIndParamDirty(39, 1, 8, 1), 1);
  EXPECT_EQ(e->GetElementDirty(8), 0);

  e->SetIndParamDirty(5, 1, 4 | 16);
  // Only the named set is cleared; the mark for the same parameter in set 4 stays.
  EXPECT_EQ(e->ResetIndParamDirty(5, 1, 4), 0);
  EXPECT_EQ(e->GetElementDirty(4), 0);
  EXPECT_EQ(e->GetElementDirty(16), 1);
}

TEST_F(ElementDirty, MaskZeroBadIndexAndUnsharedMasks)
{
  CElement* e = el(46);
  // Mask 0 is an error for calls that change marks, while the query simply answers 0.
  EXPECT_EQ(e->SetIndParamDirty(0, 0, 0), -1);
  EXPECT_EQ(e->ResetIndParamDirty(0, 0, 0), -1);
  EXPECT_EQ(e->ResetAllParamDirty(0), -1);
  EXPECT_EQ(e->SetAllParamDirty(0), -1);
  EXPECT_EQ(e->GetIndParamDirty(0, 0, 0, 0), 0);
  // Element 46 has three channels and three parameters, so index 3 is the first invalid one in
  // each direction.
  EXPECT_EQ(e->SetIndParamDirty(3, 0, 4), -1);
  EXPECT_EQ(e->ResetIndParamDirty(0, 3, 4), -1);
  // A mask that names no set of the element's required flags changes nothing.
  EXPECT_EQ(e->SetIndParamDirty(0, 0, 8), 0);
  EXPECT_EQ(e->SetAllParamDirty(8), 0);
  EXPECT_EQ(e->ResetIndParamDirty(0, 0, 8), 0);
  EXPECT_EQ(e->GetDirtySummary(), 0u);
  // No channels.
  EXPECT_EQ(el(64)->ResetAllParamDirty(4095), -1);
  EXPECT_EQ(el(64)->SetAllParamDirty(4095), 0);
  EXPECT_EQ(el(64)->GetElementDirty(4095), 0);
  EXPECT_EQ(el(64)->GetDirtySummary(), 0u);
}

TEST_F(ElementDirty, WholeSetsAreFilledUpToTheirBitCount)
{
  CElement* big = el(27);
  EXPECT_EQ(big->SetAllParamDirty(2), 0);
  // 40 channels x 2 parameters are 80 bits, which fill exactly 10 bytes.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(big->GetDirtySet(1)[i], 0xFF);
  EXPECT_EQ(big->GetDirtySet(0)[0], 0);
  EXPECT_EQ(big->GetElementDirty(2), 1);

  CElement* small = el(46);
  small->SetElementDirty(4);
  // 3 x 3 parameters need 9 bits: one full byte and bit 0 of the next. The 7 spare bits stay 0.
  EXPECT_EQ(small->GetDirtySet(2)[0], 0xFF);
  EXPECT_EQ(small->GetDirtySet(2)[1], 0x01);
  // The last parameter, at 2 x 3 + 2 = 8, is the single bit in the second byte.
  EXPECT_EQ(small->GetIndParamDirty(2, 2, 4, 0), 1);
  EXPECT_EQ(small->ResetAllParamDirty(4), 0);
  EXPECT_EQ(small->GetDirtySet(2)[0], 0);
  EXPECT_EQ(small->GetDirtySet(2)[1], 0);
  EXPECT_EQ(small->GetElementDirty(4), 0);
}

TEST_F(ElementDirty, OneParameterCallsShareTheirRefusals)
{
  using Call = qint16 (CElement::*)(quint32, quint32, quint32);
  // The three calls have one signature, so member pointers let them run through the same cases.
  const struct {
    const char* name;
    Call call;
    bool marks;  // a let-through call leaves the parameter marked
  } calls[] = {
      {"SetIndParamDirty", &CElement::SetIndParamDirty, true},
      {"SetIndParamDirtyAmx", &CElement::SetIndParamDirtyAmx, true},
      {"ResetIndParamDirty", &CElement::ResetIndParamDirty, false},
  };
  // Whatever address a case uses, the loop inspects channel 2, parameter 1 in set 2. The refused
  // and ignored cases must leave that mark as it was. Mask 12 is 4 + 8, of which the element keeps
  // only the 4.
  const struct {
    quint32 channel, param, mask;
    qint16 result;
    bool touches;  // the call reaches the set
    // clang-format off
    } cases[] = {
        {0, 0, 0, -1, false},  // no set named
        {3, 0, 4, -1, false},  // channel past the last
        {0, 3, 4, -1, false},  // parameter past the last
        {0, 0, 8, 0, false},   // a set the element does not keep
        {2, 1, 4, 0, true},    // the element's own set
        {2, 1, 12, 0, true},   // its own set among others
    };
  // clang-format on
  CElement* e = el(46);
  for (const auto& c : calls) {
    for (const auto& k : cases) {
      e->ResetAllParamDirty(4095);
      // A clearing call can only show an effect on a set that is filled, so its cases start from
      // all marks set.
      if (!c.marks)
        e->SetAllParamDirty(4);
      // This is 0 for the marking calls and 1 for the clearing call, the value an untouched set
      // must still show afterwards.
      const quint8 before = e->GetIndParamDirty(2, 1, 4, 0);
      EXPECT_EQ((e->*c.call)(k.channel, k.param, k.mask), k.result)
          << c.name << " " << k.channel << "/" << k.param << "/" << k.mask;
      const quint8 expected = k.touches ? quint8(c.marks ? 1 : 0) : before;
      EXPECT_EQ(e->GetIndParamDirty(2, 1, 4, 0), expected)
          << c.name << " " << k.channel << "/" << k.param << "/" << k.mask;
    }
  }
}
