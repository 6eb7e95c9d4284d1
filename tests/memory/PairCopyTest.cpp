/*
 * Checks how pairs and link groups copy settings between channels. PairCopy takes an element
 * number, source, destination, reset switch and dirty mask: for inputs, reset gives both channels
 * defaults and opposite pans, while without it the destination takes the source's values. LinkCopy
 * takes a channel and a group and fetches settings from another member. The pair tables name the
 * elements and parameters concerned. Tests prepare values with mask 0, run a copy, then read back
 * values and dirty marks, which SetUp has cleared.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/PairTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A global, since the probe is a plain function and has no state of its own. The probe ORs into
// it, so it stays 1 once a call has seen the flag, and a test must clear it before the copy.
quint8 gPairCopyingSeen = 0;

quint8 pairCopyingProbe(void** elements, ElementParams*, quint32)
{
  gPairCopyingSeen |= static_cast<CElement*>(elements[0])->GetPairCopying();
  return 1;
}

class PairCopy : public ::testing::Test {
protected:
  void SetUp() override
  {
    const quint16 bit0 = m.addParam(kParamBit, 0, 1, 0);
    const quint16 bit1 = m.addParam(kParamBit, 0, 1, 1);
    const quint16 u8 = m.addParam(kParamU8, 0, 100, 5);
    const quint16 pan = m.addParam(kParamS8, -63, 63, 0);
    const quint16 fader = m.addParam(kParamU16, 0, 1023, 0);
    const quint16 eq = m.addParam(kParamS16, -180, 180, 3);
    const quint16 level = m.addParam(kParamU16, 0, 1023, 100);
    std::vector<quint16> aux;
    // Twelve sends of three parameters: send a has its on switch at 3a, its pre switch at 3a + 1
    // and its level at 3a + 2. AUX 2, counted from 0, thus has 6, 7 and 8.
    for (int a = 0; a < 12; ++a)
      aux.insert(aux.end(), {bit1, bit0, level});
    m.setElement(7, 0x2C, 40, 1, 1, {bit0});
    m.setElement(17, 0x2C, 1, 6, 6, {bit0});
    m.setElement(23, 0x0400003D, 40, 2, 2, {bit0});
    m.setElement(24, 0x2D, 32, 3, 3, {u8});
    m.setElement(25, 0x0C00003F, 40, 1, 1, {bit1});
    m.setElement(26, 0x0C00003F, 40, 1, 1, {pan});
    m.setElement(27, 0x0C00003F, 40, 2, 2, {fader});
    m.setElement(28, 0x3D, 40, 2, 1, {eq});
    m.setElement(29, 0x3D, 32, 11, 11, {u8});
    m.setElement(30, 0x3D, 32, 10, 10, {u8});
    m.setElement(31, 0x0C00003F, 40, 16, 6, {eq});
    m.setElement(34, 0x0C00003F, 40, 36, 24, aux);
    m.setElement(35, 0x0C00003F, 40, 6, 6, {pan});
    m.setElement(37, 0x0400003C, 40, 25, 5, {bit0});
    m.setElement(38, 0x0400003D, 8, 1, 1, {bit0});
    m.setElement(40, 0x0C00003F, 8, 1, 1, {bit1});
    m.setElement(41, 0x0C00003F, 8, 1, 1, {pan});
    m.setElement(44, 0x3D, 8, 10, 10, {u8});
    m.setElement(45, 0x0C00003F, 8, 16, 6, {eq});
    m.setElement(50, 0x0400003C, 8, 17, 5, {bit0});
    m.setElement(51, 0x0400003D, 8, 2, 2, {bit0});
    m.setElement(54, 0x0400003D, 8, 1, 1, {m.addParam(kParamU8, 0, 1, 0)});
    m.setElement(55, 0x0C00003F, 8, 1, 1, {pan});
    m.setElement(58, 0x3D, 8, 10, 10, {u8});
    m.setElement(59, 0x0C00003F, 8, 16, 6, {eq});
    m.setElement(63, 0x0400003C, 8, 17, 5, {bit0});
    m.setElement(67, 0x0C00003F, 4, 1, 1, {pan});
    m.setElement(77, 0x0C00003F, 2, 1, 1, {pan});
    m.setElement(80, 0x3D, 2, 10, 10, {u8});
    m.setElement(81, 0x0C00003F, 2, 16, 6, {eq});
    m.setElement(85, 0x0400003C, 2, 17, 5, {bit0});
    m.setElement(173, 0x3D, 40, 2, 2, {bit0});
    m.setElement(174, 0x3D, 16, 2, 2, {bit1});
    m.setElement(227, 0x2C, 40, 1, 1, {bit0});
    m.setElement(235, 0x3D, 40, 1, 1, {u8});
    m.setElement(350, 0x08, 40, 1, 1, {bit0});
    model = std::make_unique<SyntheticRoot>(m);
    CMixerMemory& root = *model->root;
    root.PowerOnReset();
    // This has to follow PowerOnReset, which turns the flag on.
    root.SetElmGroupPairEnable(0);  // the copy engine alone, without the change rules
    // Clears the marks of all 413 elements, so that marks seen later come from the test's own
    // calls.
    for (quint32 e = 0; e < 413; ++e)
      el(e)->ResetAllParamDirty(4095);
  }
  CElement* el(quint32 n) { return (*model)[n]; }

  // Every (element, parameter) the input pair table names.
  std::vector<std::pair<quint32, quint32>> chPairParams()
  {
    std::vector<std::pair<quint32, quint32>> out;
    for (quint16 r = 0; r < PairTableRowCount(&ChPairTbl); ++r) {
      const PairTableRow row = PairTableRowAt(&ChPairTbl, r);
      for (quint32 p = row.firstParam; p <= row.lastParam; ++p)
        out.push_back({row.element, p});
    }
    return out;
  }

  // A value inside the parameter's range that differs from its default.
  qint32 other(CElement* e, quint32 p, qint32 salt)
  {
    // salt must not be negative, or v could fall below min. With range 0 to 100, default 5 and
    // salt 5, v is 5 and moves on to 6; a default at max moves to min. The parameter needs at
    // least two values, or the default itself comes back.
    const qint32 min = e->GetIndParamMin(p), max = e->GetIndParamMax(p);
    qint32 v = min + (salt % (max - min + 1));
    if (v == e->GetIndParamDefault(p))
      v = v == max ? min : v + 1;
    return v;
  }

  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> model;
};

}  // namespace

TEST(PairTables, RowsAndShape)
{
  const struct {
    const PairTable* table;
    quint16 rows;
    quint16 firstElement;
    quint32 mode1Rows;
  } cases[] = {{&ChPairTbl, 27, 37, 2}, {&BusPairTbl, 15, 50, 2}, {&AUXPairTbl, 15, 63, 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(PairTableRowCount(c.table), c.rows);
    EXPECT_EQ(PairTableRowAt(c.table, 0).element, c.firstElement);
    EXPECT_EQ(PairTableRowAt(c.table, 0).mode, 1);
    quint32 mode1 = 0;
    for (quint16 r = 0; r < c.rows; ++r) {
      const PairTableRow row = PairTableRowAt(c.table, r);
      EXPECT_LE(row.firstParam, row.lastParam);
      EXPECT_LE(row.mode, 1);
      EXPECT_LT(row.element, 413);
      // mode is 0 or 1, so the sum counts the rows with mode 1.
      mode1 += row.mode;
    }
    EXPECT_EQ(mode1, c.mode1Rows);
  }
  // The input AUX rows name the pre switch and level of every send, never the on switch.
  std::set<quint32> auxParams;
  for (quint16 r = 0; r < 27; ++r) {
    const PairTableRow row = PairTableRowAt(&ChPairTbl, r);
    if (row.element == 34)
      for (quint32 p = row.firstParam; p <= row.lastParam; ++p)
        auxParams.insert(p);
  }
  // Twelve sends times two parameters; the set drops repeats, so these are 24 different ones.
  EXPECT_EQ(auxParams.size(), 24u);
  for (quint32 p : auxParams)
    EXPECT_NE(p % 3, 0u);
}

TEST_F(PairCopy, ElementsWithoutPairCopyAreRefusedAndTheFlagGoesOff)
{
  model->root->SetElmGroupPairEnable(1);  // the probe is a change rule
  EXPECT_EQ(el(40)->PairCopy(40, 0, 1, 1, 4095), -1);
  EXPECT_EQ(model->root->GetPairCopying(), 0);
  // Written before the probe is installed, so what the probe records comes from the copy below and
  // not from this call.
  el(37)->SetIndParam(5, 3, 1, 0);
  el(37)->SetGroupProcPtr(pairCopyingProbe);
  gPairCopyingSeen = 0;
  EXPECT_EQ(el(23)->PairCopy(23, 4, 5, 1, 4095), 0);
  EXPECT_EQ(gPairCopyingSeen, 1);
  EXPECT_EQ(model->root->GetPairCopying(), 0);
}

TEST_F(PairCopy, InputPairWithResetWritesDefaultsPanAndLinks)
{
  const auto params = chPairParams();
  // A new salt per write varies the values, and other() keeps them off the default, so a parameter
  // the copy misses shows up.
  qint32 salt = 1;
  for (auto [e, p] : params)
    for (quint32 c : {4u, 5u})
      el(e)->SetIndParam(c, p, other(el(e), p, salt++), 0);
  el(34)->SetIndParam(4, 3, 0, 0);
  el(54)->SetIndParam(2, 0, 1, 0);  // AUX 2 is not a plain send: its on switch goes off

  EXPECT_EQ(el(23)->PairCopy(23, 4, 5, 1, 32), 0);
  for (auto [e, p] : params) {
    // These two end at 1 and not at their default 5; they are checked separately below.
    if ((e == 29 && p == 1) || (e == 30 && p == 2))
      continue;
    for (quint32 c : {4u, 5u})
      EXPECT_EQ(el(e)->GetIndParam(c, p), el(e)->GetIndParamDefault(p)) << e << "/" << p << " ch " << c;
  }
  EXPECT_EQ(el(26)->GetIndParam(4, 0), -63);
  EXPECT_EQ(el(26)->GetIndParam(5, 0), 63);
  for (quint32 c : {4u, 5u}) {
    EXPECT_EQ(el(29)->GetIndParam(c, 1), 1);
    EXPECT_EQ(el(30)->GetIndParam(c, 2), 1);
    EXPECT_EQ(el(34)->GetIndParam(c, 3), 1);  // AUX 1 on: its default
    EXPECT_EQ(el(34)->GetIndParam(c, 6), 0);  // AUX 2 on: off
  }
  // Linked writes are marked with the copy's mask.
  EXPECT_EQ(el(31)->GetIndParamDirty(5, 0, 32, 0), 1);
  EXPECT_EQ(el(26)->GetIndParamDirty(4, 0, 32, 0), 1);
  // The preparing writes used mask 0 and the copy 32, so bit 8 must stay clear.
  EXPECT_EQ(el(31)->GetIndParamDirty(5, 0, 8, 0), 0);
  // Other channels are untouched.
  EXPECT_EQ(el(26)->GetIndParam(6, 0), 0);
  EXPECT_EQ(el(31)->GetElementDirty(32), 1);
  EXPECT_EQ(el(31)->GetIndParamDirty(6, 0, 32, 0), 0);
}

TEST_F(PairCopy, InputPairWithoutResetCopiesTheSourceChannel)
{
  const auto params = chPairParams();
  qint32 salt = 3;
  for (auto [e, p] : params) {
    el(e)->SetIndParam(4, p, other(el(e), p, salt++), 0);
    // The destination starts at the defaults, which other() avoids for the source, so a parameter
    // that is not copied stays different.
    el(e)->SetIndParam(5, p, el(e)->GetIndParamDefault(p), 0);
  }
  std::map<std::pair<quint32, quint32>, qint32> source;
  for (auto [e, p] : params)
    source[std::make_pair(e, p)] = el(e)->GetIndParam(4, p);
  el(34)->SetIndParam(4, 0, 0, 0);  // AUX 1 on switch of the source
  el(26)->SetIndParam(4, 0, 20, 0);
  el(26)->SetIndParam(5, 0, -20, 0);

  EXPECT_EQ(el(23)->PairCopy(23, 4, 5, 0, 4095), 0);
  for (auto [e, p] : params) {
    if ((e == 29 && p == 1) || (e == 30 && p == 2))
      continue;
    EXPECT_EQ(el(e)->GetIndParam(5, p), source[std::make_pair(e, p)]) << e << "/" << p;
    EXPECT_EQ(el(e)->GetIndParam(4, p), source[std::make_pair(e, p)]) << e << "/" << p;
  }
  // The table names no on switches, yet the copy carries them over: the source's 0 replaces the
  // default 1.
  EXPECT_EQ(el(34)->GetIndParam(5, 0), 0);
  EXPECT_EQ(el(26)->GetIndParam(5, 0), -20);  // pan only with reset
  for (quint32 c : {4u, 5u}) {
    EXPECT_EQ(el(29)->GetIndParam(c, 1), 1);
    EXPECT_EQ(el(30)->GetIndParam(c, 2), 1);
  }
}

TEST_F(PairCopy, BusMatrixAndStereoBalances)
{
  el(41)->SetIndParam(2, 0, 10, 0);
  el(41)->SetIndParam(3, 0, 10, 0);
  // The source is 3 and the destination 2, yet channel 2 gets -63 and 3 gets 63: the side follows
  // the channel's parity, not the direction of the copy.
  EXPECT_EQ(el(38)->PairCopy(38, 3, 2, 1, 4095), 0);
  EXPECT_EQ(el(41)->GetIndParam(2, 0), -63);
  EXPECT_EQ(el(41)->GetIndParam(3, 0), 63);
  EXPECT_EQ(el(44)->GetIndParam(2, 2), 1);
  EXPECT_EQ(el(44)->GetIndParam(3, 2), 1);
  EXPECT_EQ(el(64)->PairCopy(64, 0, 1, 1, 4095), 0);
  EXPECT_EQ(el(67)->GetIndParam(0, 0), -63);
  EXPECT_EQ(el(67)->GetIndParam(1, 0), 63);
  EXPECT_EQ(el(74)->PairCopy(74, 0, 1, 0, 4095), 0);  // without reset nothing changes
  EXPECT_EQ(el(77)->GetIndParam(0, 0), 0);
  EXPECT_EQ(el(74)->PairCopy(74, 0, 1, 1, 4095), 0);
  EXPECT_EQ(el(77)->GetIndParam(1, 0), 63);
}

TEST_F(PairCopy, AuxPairWorksOnItsPanPair)
{
  // Inputs 0 and 1 are paired, 2 and 3 are not.
  el(23)->SetIndParam(0, 0, 1, 0);
  el(23)->SetIndParam(1, 0, 1, 0);
  // These values differ from the defaults, so the reset has to bring the AUX 2 switch back to 1
  // and the AUX 3 level to 100. Pan parameter 1 is shared by AUX 2 and 3.
  for (quint32 i = 0; i < 40; ++i) {
    el(34)->SetIndParam(i, 6, 0, 0);  // AUX 2 on
    el(34)->SetIndParam(i, 11, 7, 0);  // AUX 3 level
    el(35)->SetIndParam(i, 1, 9, 0);
  }
  el(17)->SetIndParam(0, 1, 1, 0);
  EXPECT_EQ(el(51)->PairCopy(51, 2, 3, 1, 4095), 0);
  EXPECT_EQ(el(51)->GetIndParam(2, 0), 1);
  EXPECT_EQ(el(17)->GetIndParam(0, 1), 0);  // kAUX0304Pan link off
  for (quint32 i = 0; i < 40; ++i) {
    EXPECT_EQ(el(34)->GetIndParam(i, 6), 1);
    EXPECT_EQ(el(34)->GetIndParam(i, 11), 100);
    const bool paired = i < 2 || i >= 32;  // 32-39 are paired after the power-on reset
    // Parity sets the side for paired inputs: 0 gets -63 and 1 gets 63, while the unpaired input 2
    // gets 0.
    EXPECT_EQ(el(35)->GetIndParam(i, 1), !paired ? 0 : (i & 1) ? 63 : -63) << i;
    EXPECT_EQ(el(35)->GetIndParam(i, 0), 0);
  }
  EXPECT_EQ(el(55)->GetIndParam(2, 0), -63);
  EXPECT_EQ(el(55)->GetIndParam(3, 0), 63);
  EXPECT_EQ(el(58)->GetIndParam(3, 2), 1);

  // Without reset the destination AUX takes the source's sends; the pan goes to 0 while the
  // AUX pan pair is not linked.
  for (quint32 i = 0; i < 40; ++i) {
    el(34)->SetIndParam(i, 7, 1, 0);  // AUX 2 pre
    el(34)->SetIndParam(i, 8, 300, 0);  // AUX 2 level
    el(35)->SetIndParam(i, 1, 9, 0);
  }
  // Element 174 keeps AUX 2 at index 10 and AUX 3 at 11. Both default to 1, so turning the source
  // off makes the copy visible.
  el(174)->SetIndParam(10, 0, 0, 0);
  EXPECT_EQ(el(51)->PairCopy(51, 2, 3, 0, 4095), 0);
  for (quint32 i = 0; i < 40; ++i) {
    EXPECT_EQ(el(34)->GetIndParam(i, 10), 1);
    EXPECT_EQ(el(34)->GetIndParam(i, 11), 300);
    // This holds for the paired inputs too, since the first copy switched off the pan link in
    // element 17.
    EXPECT_EQ(el(35)->GetIndParam(i, 1), 0);
  }
  EXPECT_EQ(el(174)->GetIndParam(11, 0), 0);  // solo master of AUX 3 := that of AUX 2
}

TEST_F(PairCopy, AuxTypeChangeMarksMarkedLevels)
{
  el(54)->SetIndParam(3, 0, 1, 0);
  // 823 and 822 lie on either side of the limit: the first leads to a mark, the second does not.
  el(34)->SetIndParam(6, 11, 823, 0);
  el(34)->SetIndParam(7, 11, 822, 0);
  el(34)->ResetAllParamDirty(4095);
  // 0x800 does not contain bit 32, so the mark checked next cannot come from the mask of this
  // call.
  EXPECT_EQ(el(51)->PairCopy(51, 2, 3, 0, 0x800), 0);
  EXPECT_EQ(el(34)->GetIndParamDirty(6, 11, 32, 0), 1);
  EXPECT_EQ(el(34)->GetIndParamDirty(7, 11, 32, 0), 0);
}

TEST_F(PairCopy, LinkCopyOfInputGroups)
{
  // Both refusals return -1: group 4 is too high for element 31, and element 27 has no link copy.
  EXPECT_EQ(el(31)->LinkCopy(31, 3, 4, 4095), -1);
  EXPECT_EQ(el(27)->LinkCopy(27, 3, 0, 4095), -1);
  EXPECT_EQ(el(31)->LinkCopy(31, 3, 2, 4095), 0);  // no member: nothing changes
  for (quint32 p = 0; p < 16; ++p)
    EXPECT_EQ(el(31)->GetIndParam(3, p), 3);
  EXPECT_EQ(el(31)->GetElementDirty(4095), 0);

  // Group 2 of element 31 is assignment parameter 20 + 2. Channel 3 is the one to be filled; 9 and
  // 12 are possible sources.
  el(37)->SetIndParam(3, 22, 1, 0);
  el(37)->SetIndParam(9, 22, 1, 0);
  el(37)->SetIndParam(12, 22, 1, 0);
  for (quint32 p = 0; p < 16; ++p) {
    el(31)->SetIndParam(9, p, qint32(p * 10), 0);
    el(31)->SetIndParam(12, p, -qint32(p), 0);
  }
  // Channel 9 is taken as the source, not 12: parameter 5 becomes 50, where channel 12 would give
  // -5.
  EXPECT_EQ(el(31)->LinkCopy(31, 3, 2, 8), 0);
  for (quint32 p = 0; p < 16; ++p)
    EXPECT_EQ(el(31)->GetIndParam(3, p), qint32(p * 10)) << p;
  EXPECT_EQ(el(31)->GetIndParamDirty(3, 5, 8, 0), 1);
  EXPECT_EQ(el(31)->GetIndParamDirty(3, 5, 32, 0), 0);

  // For element 30, group 1 is assignment parameter 16 + 1. Channel 0 is not a member itself and
  // is still filled, from channel 20.
  el(37)->SetIndParam(20, 17, 1, 0);
  el(30)->SetIndParam(20, 4, 77, 0);
  EXPECT_EQ(el(30)->LinkCopy(30, 0, 1, 0), 0);
  EXPECT_EQ(el(30)->GetIndParam(0, 4), 77);
}

TEST_F(PairCopy, LinkCopyOfOutputGroupsAcrossKinds)
{
  // AUX 3 is the only other output in EQ group 3 (parameter 12 + 2).
  el(50)->SetIndParam(1, 14, 1, 0);
  // Bus 1 and AUX 3 have their assignments in elements 50 and 63 and their EQ in 45 and 59, so the
  // search and the copy must cross from one kind of output to the other.
  el(63)->SetIndParam(3, 14, 1, 0);
  for (quint32 p = 0; p < 16; ++p)
    el(59)->SetIndParam(3, p, qint32(100 + p), 0);
  EXPECT_EQ(el(45)->LinkCopy(45, 1, 2, 32), 0);
  for (quint32 p = 0; p < 16; ++p)
    EXPECT_EQ(el(45)->GetIndParam(1, p), qint32(100 + p));
  EXPECT_EQ(el(45)->GetIndParamDirty(1, 15, 32, 0), 1);

  // A stereo channel in compressor group 1 (parameter 8 + 0) takes bus 5's compressor.
  el(50)->SetIndParam(5, 8, 1, 0);
  // The same crossing for the compressor: assignments in 50 and 85, settings in 44 and 80.
  el(85)->SetIndParam(1, 8, 1, 0);
  el(44)->SetIndParam(5, 9, 42, 0);
  EXPECT_EQ(el(80)->LinkCopy(80, 1, 0, 0), 0);
  EXPECT_EQ(el(80)->GetIndParam(1, 9), 42);
  // Channel 0 was not the target and keeps the default 5.
  EXPECT_EQ(el(80)->GetIndParam(0, 9), 5);
}
