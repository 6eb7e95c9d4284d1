// Effect records to and from the mixing console's numbering.

#include "LibraryFixture.h"

#include "memAPI2/MemUtil.h"

using EffectConversion = EffectLibraryModel;

// Forward turns the console's numbers into this device's, backward the other way. Numbers up to 51
// stay as they are; the console's 58, 59 and 60 are 52, 53 and 54 here. Numbers without a partner,
// such as 52 or 61 going forward and 70 going backward, become 55, so the mapping cannot always be
// undone.
TEST(EffectTypeConversion, TypeNumbers)
{
  struct Case {
    quint8 type;
    CCollectionBase::ConvertDirection direction;
    quint8 expected;
  };
  const Case cases[] = {
      {59, CCollectionBase::kConvertForward, 53},  {58, CCollectionBase::kConvertForward, 52},
      {60, CCollectionBase::kConvertForward, 54},  {61, CCollectionBase::kConvertForward, 55},
      {52, CCollectionBase::kConvertForward, 55},  {53, CCollectionBase::kConvertBackward, 59},
      {40, CCollectionBase::kConvertBackward, 40}, {51, CCollectionBase::kConvertForward, 51},
      {70, CCollectionBase::kConvertBackward, 55},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertEffectTypeValue(c.type, c.direction), c.expected) << int(c.type) << " " << c.direction;
}

TEST(EffectTypeConversion, ParameterValues)
{
  qint32 out = 0;
  // Parameter 24 is the output level of type 7. The value passed in is dropped: going to the
  // console it becomes 0, coming back it becomes 100. Parameter 25 of the same type passes
  // through.
  EXPECT_EQ(ConvertEffectParamValue(7, 87, 24, CCollectionBase::kConvertBackward, 70, &out), kMemNoError);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(ConvertEffectParamValue(7, 87, 24, CCollectionBase::kConvertForward, 70, &out), kMemNoError);
  EXPECT_EQ(out, 100);
  EXPECT_EQ(ConvertEffectParamValue(7, 87, 25, CCollectionBase::kConvertForward, 70, &out), kMemNoError);
  EXPECT_EQ(out, 70);
  EXPECT_EQ(ConvertEffectParamValue(10, 87, 16, CCollectionBase::kConvertForward, 5, &out), kMemNoError);
  EXPECT_EQ(out, 5);  // no output level
  // Parameter 49 holds the type itself, so its value goes through the type numbering: 53 becomes
  // 59.
  EXPECT_EQ(ConvertEffectParamValue(53, 87, 49, CCollectionBase::kConvertBackward, 53, &out), kMemNoError);
  EXPECT_EQ(out, 59);
  // Type 46 is refused, yet the output is still written: it held 59 from the call before and now
  // holds the unconverted 70.
  EXPECT_EQ(ConvertEffectParamValue(46, 87, 24, CCollectionBase::kConvertForward, 70, &out), kEffNotAvailable);
  EXPECT_EQ(out, 70);
  // Only element 87 is converted; under another element the same parameter number keeps its value.
  EXPECT_EQ(ConvertEffectParamValue(7, 310, 24, CCollectionBase::kConvertForward, 70, &out), kMemNoError);
  EXPECT_EQ(out, 70);
}

TEST_F(EffectConversion, MonoDelayToTheConsoleAndBack)
{
  std::vector<quint8> r = record(46);
  // Protection is set in the copy first, so that the conversion can be seen to clear it in bit 0
  // of byte 18.
  lib->SetProtectToBuffer(r.data(), 88, 1);
  ASSERT_EQ(lib->ConvertMixerData(r.data(), 88, CCollectionBase::kConvertBackward), kMemNoError);
  EXPECT_EQ(word(r, 8), 0);  // kEffectParam9, the output level
  EXPECT_EQ(r[18] & 1, 0);
  EXPECT_EQ(r[19], 0);
  EXPECT_EQ(r[85], 7);
  // The conversion changes bytes of the record, so it must also renew the checksum, kept high byte
  // first in bytes 86 and 87.
  EXPECT_EQ(quint16((r[86] << 8) | r[87]), mem_CalcCheckSum(r.data(), 88));
  ASSERT_EQ(lib->ConvertMixerData(r.data(), 88, CCollectionBase::kConvertForward), kMemNoError);
  // The way back does not restore the level: the program starts with 70, goes to 0 for the console
  // and returns as 100. The other words, such as the 3750 in word 1, survive.
  EXPECT_EQ(word(r, 8), 100);
  EXPECT_EQ(word(r, 1), 3750);
}

TEST_F(EffectConversion, BrandedReverbsAreRenumbered)
{
  std::vector<quint8> r = record(1);
  ASSERT_EQ(lib->ConvertMixerData(r.data(), 88, CCollectionBase::kConvertBackward), kMemNoError);
  EXPECT_EQ(r[85], 58);
  ASSERT_EQ(lib->ConvertMixerData(r.data(), 88, CCollectionBase::kConvertForward), kMemNoError);
  EXPECT_EQ(r[85], 52);
}

TEST_F(EffectConversion, TypesWithoutACounterpartAreRefused)
{
  std::vector<quint8> r = record(46);
  r[85] = 46;
  // The record is altered by hand, so its checksum is made anew; otherwise a refusal could be due
  // to the sum and not to the type.
  r[86] = 0;
  r[87] = 0;
  const quint16 sum = mem_CalcCheckSum(r.data(), 88);
  r[86] = quint8(sum >> 8);
  r[87] = quint8(sum);
  const std::vector<quint8> before = r;
  EXPECT_EQ(lib->ConvertMixerData(r.data(), 88, CCollectionBase::kConvertBackward), kEffNotAvailable);
  // A refusal must leave the caller's buffer untouched, byte for byte.
  EXPECT_EQ(r, before);
  std::vector<quint8> console = record(98);  // type 55 of this device
  EXPECT_EQ(lib->ConvertMixerData(console.data(), 88, CCollectionBase::kConvertBackward), kEffNotAvailable);
  r = record(46);
  // The type function alone turns 61 into 55, but a whole record of that type is refused and not
  // given a substitute type.
  r[85] = 61;  // a console type above 51 other than 58-60
  const quint16 s2 = mem_CalcCheckSum(r.data(), 88);
  r[86] = quint8(s2 >> 8);
  r[87] = quint8(s2);
  EXPECT_EQ(lib->ConvertMixerData(r.data(), 88, CCollectionBase::kConvertForward), kEffNotAvailable);
}
