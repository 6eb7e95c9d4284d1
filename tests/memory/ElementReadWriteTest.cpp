/*
 * Checks how values of each kind are written, stored and read back. A write is clamped to the
 * parameter's range, compared with the value as read, and stored big-endian or as a packed bit; a
 * read replaces a stored value outside the range by the default unless the model is initialising
 * or the kind is exempt. Element 22 covers these common rules, and the fixture's other elements
 * each carry a special one, such as a range that depends on another parameter. Switches on the
 * root affect the whole model, so tests turn them off again after use.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"

#include <gtest/gtest.h>

namespace {

// Element 22 holds one parameter of every kind over 10 channels.
enum : quint32 { kBit, kU8, kS8, kU16, kS16, kU32, kS32, kNumKinds };

class ElementReadWrite : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The order must match the enum above, since its values are used as parameter numbers of
    // element 22.
    std::vector<quint16> r = {
        m.addParam(kParamBit, 0, 1, 1),
        m.addParam(kParamU8, 10, 200, 50),
        m.addParam(kParamS8, -63, 63, 0),
        m.addParam(kParamU16, 0, 1023, 7),
        m.addParam(kParamS16, -960, 120, -5),
        m.addParam(kParamU32, 0, 262143, 0),
        m.addParam(kParamS32, -100000, 100000, 5),
    };
    m.setElement(22, 0x3F, 10, kNumKinds, 1, r);
    // Uses the u8 record, whose default of 50 shows up later when this element is read.
    m.setElement(130, 0x3F, 0, 2, 1, {r[kU8]});  // no channels
    const quint16 gain = m.addParam(kParamS16, -240, 150, 0);
    const quint16 limit = m.addParam(kParamU8, 0, 3, 0);
    std::vector<quint16> geq(36, gain);
    // Parameter 35 holds the limit type that decides the range of the band gains, so it needs its
    // own record in place of the gain's.
    geq[35] = limit;
    m.setElement(86, 0x3D, 1, 36, 36, geq);
    const quint16 ch = m.addParam(kParamS8, 32, 122, 32);
    m.setElement(108, 0x38, 2, 20, 2, {ch});
    m.setElement(203, 0x38, 1, 4, 4, {m.addParam(kParamBit, 0, 1, 0)});
    m.setElement(128, 0x3D, 46, 1, 1, {m.addParam(kParamBit, 0, 1, 0)});
    m.setElement(366, 0, 1, 1, 1, {m.addParam(kParamU8, 0, 1, 0)});
    model = std::make_unique<SyntheticRoot>(m);
    e = (*model)[22];
    // Values start at their defaults, as after a power-on reset.
    model->root->SetInitializing(1);
    for (quint32 p = 0; p < kNumKinds; ++p)
      for (quint32 c = 0; c < 10; ++c)
        e->SetIndParam(c, p, e->GetIndParamDefault(p), 0);
    // Must be switched off again, or reads in the tests would skip the range check.
    model->root->SetInitializing(0);
  }

  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> model;
  CElement* e = nullptr;
};

}  // namespace

TEST_F(ElementReadWrite, WritesPerKindClampAndRefuseEqualValues)
{
  // The cases run in order, each starting from the value the last one left. For u8, 300 is clamped
  // to 200, so 999, also clamped to 200, is refused with -4. Bits are clamped too: -3 becomes 0
  // although its lowest bit is 1.
  const struct {
    quint32 param;
    qint32 write;
    qint16 result;
    qint32 readBack;
    // clang-format off
    } cases[] = {
        {kBit, 0, 0, 0},         {kBit, 0, -4, 0},          {kBit, 5, 0, 1},          {kBit, -3, 0, 0},         {kBit, -3, -4, 0},
        {kU8, 100, 0, 100},      {kU8, 100, -4, 100},       {kU8, 300, 0, 200},       {kU8, 999, -4, 200},
        {kU8, 3, 0, 10},         {kU8, -1, -4, 10},
        {kS8, -63, 0, -63},      {kS8, -64, -4, -63},       {kS8, 127, 0, 63},        {kS8, 62, 0, 62},
        {kU16, 2000, 0, 1023},   {kU16, 2000, -4, 1023},    {kU16, 1022, 0, 1022},
        {kS16, -1000, 0, -960},  {kS16, -960, -4, -960},    {kS16, 121, 0, 120},      {kS16, -1, 0, -1},
        {kS32, -200000, 0, -100000}, {kS32, 99999, 0, 99999}, {kS32, 99999, -4, 99999},
        // u32 is neither clamped nor compared.
        {kU32, 300000, 0, 300000}, {kU32, 300000, 0, 300000}, {kU32, -1, 0, -1},
    };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(e->SetIndParam(3, c.param, c.write, kDirtyAllFlags), c.result) << c.param << " " << c.write;
    EXPECT_EQ(e->GetIndParam(3, c.param), c.readBack) << c.param << " " << c.write;
  }
  // Neighbouring channels kept their values.
  for (quint32 p = 0; p < kNumKinds; ++p) {
    // Channels 2 and 4 lie on either side of the written channel 3, so a wrong element width or
    // bit mask would show here.
    EXPECT_EQ(e->GetIndParam(2, p), e->GetIndParamDefault(p));
    EXPECT_EQ(e->GetIndParam(4, p), e->GetIndParamDefault(p));
  }
}

TEST_F(ElementReadWrite, ValuesAreStoredBigEndianAndBitsPackedLsbFirst)
{
  quintptr address = 0;
  quint32 size = 0;
  quint8 bit = 0;
  ASSERT_EQ(e->SetIndParam(1, kS16, -2, 0), 0);
  ASSERT_EQ(e->GetIndParamAddress(1, kS16, &address, &size, &bit), 0);
  EXPECT_EQ(size, 2u);
  const quint8* p = reinterpret_cast<const quint8*>(address);
  // -2 is 0xFFFE in 16 bits, high byte first.
  EXPECT_EQ(p[0], 0xFF);
  EXPECT_EQ(p[1], 0xFE);
  // The channels of one parameter lie next to each other, so channel 1 of a 2-byte kind is 2 bytes
  // after the start.
  EXPECT_EQ(address, quintptr(e->GetIndParamAddress(kS16) + 2));

  ASSERT_EQ(e->SetIndParam(2, kU32, 0x01020304, 0), 0);
  e->GetIndParamAddress(2, kU32, &address, &size, &bit);
  p = reinterpret_cast<const quint8*>(address);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(p[0], 1);
  EXPECT_EQ(p[3], 4);

  // Bits: channel c at bit c mod 8 of byte c / 8; all channels start at 1 here.
  ASSERT_EQ(e->SetIndParam(9, kBit, 0, 0), 0);
  ASSERT_EQ(e->SetIndParam(1, kBit, 0, 0), 0);
  e->GetIndParamAddress(9, kBit, &address, &size, &bit);
  // Size 0 tells the caller that this is a packed bit; the position within the byte then comes
  // from the bit output, here 9 mod 8 = 1.
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(bit, 1);
  const quint8* bits = e->GetIndParamAddress(kBit);
  // Clearing channel 1 turns 0xFF into 0xFD. The second byte holds channels 8 and 9, and with 9
  // cleared only bit 0 is left.
  EXPECT_EQ(bits[0], 0xFD);
  EXPECT_EQ(bits[1], 0x01);
  // Ten bits round up to 2 bytes; ten 4-byte values take 40.
  EXPECT_EQ(e->GetIndParamBlockSize(kBit), 2u);
  EXPECT_EQ(e->GetIndParamBlockSize(kS32), 40u);
}

TEST_F(ElementReadWrite, BadIndicesAndElementsWithoutChannels)
{
  EXPECT_EQ(e->SetIndParam(10, kU8, 20, kDirtyAllFlags), -1);
  EXPECT_EQ(e->SetIndParam(0, kNumKinds, 20, kDirtyAllFlags), -1);
  EXPECT_EQ(e->GetIndParam(10, kU8), 50);  // channel past the end: the default
  EXPECT_EQ(e->GetIndParam(0, kNumKinds), 0);  // parameter past the end: 0
  EXPECT_EQ(e->GetIndParamMin(kNumKinds), 0);
  EXPECT_EQ(e->GetIndParamKind(kNumKinds), 0u);
  EXPECT_EQ(e->GetIndParamKind(kS16), quint32(kParamS16));
  EXPECT_EQ(e->GetIndParamSize(kS16), 2u);
  EXPECT_EQ(e->GetIndParamSize(kBit), 0u);

  CElement* empty = (*model)[130];
  EXPECT_EQ(empty->GetNumChannels(), 0u);
  EXPECT_EQ(empty->GetNumParams(), 2u);
  EXPECT_EQ(empty->SetIndParam(0, 0, 20, kDirtyAllFlags), -1);
  // With no channels, channel 0 is already past the end, so the read gives the default.
  EXPECT_EQ(empty->GetIndParam(0, 1), 50);
  EXPECT_EQ(empty->GetAllocatedBytesTotal(), 0u);
  quint8 buf[4];
  EXPECT_EQ(empty->GetIndParamBlock(0, 4, buf), -1);
}

TEST_F(ElementReadWrite, StoredValueOutsideRangeReadsAsDefaultUnlessInitialising)
{
  quint8* array = e->GetIndParamAddress(kU8);
  // Writes the byte directly, because SetIndParam would raise 5 to the minimum of 10.
  array[4] = 5;  // below the minimum of 10
  EXPECT_EQ(e->GetIndParam(4, kU8), 50);
  model->root->SetInitializing(1);
  EXPECT_EQ(e->GetIndParam(4, kU8), 5);
  model->root->SetInitializing(0);
  // The checked write compares against the value as read (the default), so 50 is refused.
  EXPECT_EQ(e->SetIndParam(4, kU8, 50, 0), -4);
  EXPECT_EQ(e->SetIndParam(4, kU8, 51, 0), 0);
}

TEST_F(ElementReadWrite, BlockReadGivesBigEndianValuesOrPackedBits)
{
  e->SetIndParam(0, kS16, -300, 0);
  e->SetIndParam(9, kS16, 100, 0);
  quint8 buf[20] = {};
  // Ten 2-byte values need 20 bytes; a buffer one byte short is refused with -16.
  EXPECT_EQ(e->GetIndParamBlock(kS16, 19, buf), -16);
  ASSERT_EQ(e->GetIndParamBlock(kS16, 20, buf), 0);
  // -300 is 0xFED4, so the bytes come out in the stored order.
  EXPECT_EQ(buf[0], 0xFE);
  EXPECT_EQ(buf[1], 0xD4);
  EXPECT_EQ(buf[18], 0x00);
  EXPECT_EQ(buf[19], 100);
  EXPECT_EQ(buf[3], 0xFB);  // -5 default
  e->SetIndParam(8, kBit, 0, 0);
  ASSERT_EQ(e->GetIndParamBlock(kBit, 2, buf), 0);
  EXPECT_EQ(buf[0], 0xFF);
  // Channel 8 was cleared and channel 9 is still 1, which leaves bit 1 of the second byte.
  EXPECT_EQ(buf[1], 0x02);
}

TEST_F(ElementReadWrite, GraphicEqGainRangeFollowsLimitTypeAndWidensWhileRecalling)
{
  CElement* geq = (*model)[86];
  // The range rule of the element itself: the graphic equaliser's change handler (which
  // refuses regular writes) stays out of it.
  geq->SetGroupPairEnable(0);
  const struct {
    qint32 limit;
    // The narrowed range for each limit type. For types 0 to 2 it is symmetric, and type 3 allows
    // only cuts, from -240 to 0.
    qint32 min;
    qint32 max;
  } cases[] = {{0, -150, 150}, {1, -120, 120}, {2, -60, 60}, {3, -240, 0}};
  for (const auto& c : cases) {
    geq->SetIndParam(0, 35, c.limit, 0);
    EXPECT_EQ(geq->GetIndParamMin(10, 0), c.min);
    EXPECT_EQ(geq->GetIndParamMax(10, 0), c.max);
    // While recalling, the full range of the record applies whatever the limit type, so a stored
    // gain is not cut by a limit set earlier.
    model->root->SetRecalling(1);
    EXPECT_EQ(geq->GetIndParamMin(10, 0), -240);
    EXPECT_EQ(geq->GetIndParamMax(10, 0), 150);
    model->root->SetRecalling(0);
  }
  geq->SetIndParam(0, 35, 2, 0);
  EXPECT_EQ(geq->SetIndParam(0, 4, 100, 0), 0);
  // Limit type 2 allows at most 60, so the 100 is clamped to 60.
  EXPECT_EQ(geq->GetIndParam(0, 4), 60);
  EXPECT_EQ(geq->GetIndParamMin(3, 0), -240);  // not a band gain: the record's range
  // The limit type itself keeps its own range of 0 to 3.
  EXPECT_EQ(geq->GetIndParamMax(35, 0), 3);
}

TEST_F(ElementReadWrite, NameCharactersPassUnchangedWhileAutoCopyIsOn)
{
  CElement* name = (*model)[108];
  CElement* autoCopy = (*model)[203];
  name->SetIndParam(0, 3, 65, 0);
  name->SetIndParam(0, 9, 66, 0);
  // The normal rule first: an equal character is refused.
  EXPECT_EQ(name->SetIndParam(0, 3, 65, 0), -4);
  autoCopy->SetIndParam(0, 2, 1, 0);
  // With switch 2 on, the same character is accepted again and returns 0 where it gave -4 before.
  EXPECT_EQ(name->SetIndParam(0, 3, 65, 0), 0);
  // Parameters from 8 on compare as usual (the copy of the short name rewrote the long name).
  EXPECT_EQ(name->SetIndParam(0, 9, name->GetIndParam(0, 9), 0), -4);
  autoCopy->SetIndParam(0, 2, 0, 0);
  autoCopy->SetIndParam(0, 0, 1, 0);  // the port-name switch does not apply to channel names
  EXPECT_EQ(name->SetIndParam(0, 3, 65, 0), -4);
}

TEST_F(ElementReadWrite, TouchSenseSelectionHidesPreferenceChannel42)
{
  CElement* pref = (*model)[128];
  pref->SetIndParam(42, 0, 1, 0);
  EXPECT_EQ(pref->GetIndParam(42, 0), 1);
  (*model)[366]->SetIndParam(0, 0, 1, 0);
  // Selecting 1 in element 366 makes this channel read 0 although 1 was written to it.
  EXPECT_EQ(pref->GetIndParam(42, 0), 0);
  EXPECT_EQ(pref->GetIndParam(41, 0), 0);
}

TEST_F(ElementReadWrite, CopyBlockBetweenElementsOfOneShape)
{
  // A model of its own: elements 40 and 53 match, 41 differs in kind and 42 in channel count.
  SyntheticModel m2;
  const quint16 r = m2.addParam(kParamU16, 0, 1000, 0);
  m2.setElement(40, 0x3F, 8, 1, 1, {r});
  m2.setElement(53, 0x3F, 8, 1, 1, {r});
  m2.setElement(41, 0x3F, 8, 1, 1, {m2.addParam(kParamS16, -10, 10, 0)});
  m2.setElement(42, 0x3F, 4, 1, 1, {r});
  SyntheticRoot root(m2);
  // Each channel gets a different value, 100 to 107, so a shifted or partial copy would be
  // noticed.
  for (quint32 c = 0; c < 8; ++c)
    root[40]->SetIndParam(c, 0, qint32(100 + c), 0);
  EXPECT_EQ(root[40]->CopyIndParamBlock(40, 0, 53, 0), 0);
  for (quint32 c = 0; c < 8; ++c)
    EXPECT_EQ(root[53]->GetIndParam(c, 0), qint32(100 + c));
  EXPECT_EQ(root[40]->CopyIndParamBlock(40, 0, 41, 0), -3);  // kinds differ
  EXPECT_EQ(root[40]->CopyIndParamBlock(40, 0, 42, 0), -3);  // channel counts differ
  EXPECT_EQ(root[40]->CopyIndParamBlock(40, 1, 53, 0), -3);  // parameter out of range
  EXPECT_EQ(root[40]->CopyIndParamBlock(500, 0, 53, 0), -3);
}

TEST_F(ElementReadWrite, ParamsInGroup)
{
  SyntheticModel m2;
  // The last list gives each parameter's group: parameters 0, 2 and 4 are in group 1, the largest
  // group, hence the maximum of 3 below.
  m2.setElement(33, 0x3D, 2, 5, 3, {m2.addParam(kParamU8, 0, 255, 0)}, {1, 0, 1, 2, 1});
  SyntheticRoot root(m2);
  CElement* el = root[33];
  EXPECT_EQ(el->GetMaxParamsInGroup(), 3u);
  for (quint32 p = 0; p < 5; ++p)
    el->SetIndParam(1, p, qint32(10 + p), 0);
  // The result needs one place more than the largest group, since the count comes first. The 9s
  // prove that a failed call clears all four places.
  qint32 values[4] = {9, 9, 9, 9};
  quint32 first = 99;
  ASSERT_EQ(el->GetParamsInGroup(1, 1, &first, values), 0);
  // The first parameter of the group is 0; the values then follow in parameter order, 10, 12 and
  // 14.
  EXPECT_EQ(first, 0u);
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(values[1], 10);
  EXPECT_EQ(values[2], 12);
  EXPECT_EQ(values[3], 14);
  // Groups run from 0 to 2, so 3 is refused.
  EXPECT_EQ(el->GetParamsInGroup(3, 1, &first, values), -1);
  for (qint32 v : values)
    EXPECT_EQ(v, 0);
}
