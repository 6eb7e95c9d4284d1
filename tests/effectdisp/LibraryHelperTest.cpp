// The effect library's helpers: usability of types and units, clipping of the freeze positions
// when the rate falls, the recall callback, names and channel texts.
#include "EffectModel.h"

#include "KernelLayer/EffectDisp/fx_library.h"
#include "memAPI2/EffectUnitNumbers.h"

// The tests set parameters of the model's elements, call the helpers and read back the elements or
// the filled buffers. The two methods here serve values too wide for one 14-bit word.
class EffectLibraryHelpers : public EffectModel {
protected:
  // Splits v into its upper 14 bits at offset and its lower 14 bits in the next word of unit 0:
  // 200000 becomes 12 and 3392, since 12 * 16384 + 3392 = 200000.
  void setTwo(int offset, qint32 v)
  {
    word(0, offset, (v >> 14) & 0x3FFF);
    word(0, offset + 1, v & 0x3FFF);
  }
  // Joins what setTwo stored. The parameter words begin at index 16 of element 87, and the mask
  // drops whatever lies above their 14 bits.
  qint32 two(int offset)
  {
    return (el(87)->GetIndParam(0, quint32(16 + offset)) & 0x3FFF) * 16384 +
           (el(87)->GetIndParam(0, quint32(17 + offset)) & 0x3FFF);
  }
};

TEST_F(EffectLibraryHelpers, UsableAndHugeTypes)
{
  struct Case {
    quint8 unit, type;
    int usable, huge;
  };
  // clang-format off
    const Case cases[] = {
        {0, 7, 0, 0}, {3, 7, 0, 0}, {2, 18, 2, 0}, {1, 41, 0, 0}, {0, 43, 1, 1}, {0, 60, 1, 1},
        {0, 80, 3, 1}, {4, 7, 1, 1}, {0, 86, 1, 1}, {0, 49, 0, 0}, {0, 50, 1, 1},
    };
  // clang-format on
  el(344)->SetIndParamCore(80, 0, 0);  // the add-on of type 80 not installed
  for (const Case& c : cases) {
    // The casts make the message print numbers, as an 8-bit value would be streamed as a
    // character.
    EXPECT_EQ(fx_chkUsableFxType(c.unit, c.type, elements()), c.usable) << int(c.unit) << "/" << int(c.type);
    EXPECT_EQ(fx_chkHugeFxType(c.unit, c.type, elements()), c.huge) << int(c.unit) << "/" << int(c.type);
  }
  // The type refused with 3 above is accepted once this flag is 1, so the answer has to follow
  // element 344 at the time of the call.
  el(344)->SetIndParamCore(80, 0, 1);
  EXPECT_EQ(fx_chkUsableFxType(0, 80, elements()), 0);
  EXPECT_EQ(fx_chkHugeFxType(0, 80, elements()), 0);
}

TEST_F(EffectLibraryHelpers, UtilityByRateAndTypeNames)
{
  setRate(3);  // 96 kHz: units 2 and 3 cannot run
  // Fills parameter 53 of the units from the rate in force, so the rate must be set first.
  fx_setAllocAndUtility(elements());
  for (int unit = 0; unit < EffectUnit::kCount; ++unit)
    EXPECT_EQ(el(87)->GetIndParam(quint32(unit), 53), unit < 2 ? 1 : 0) << unit;
  signed char name[17] = {};
  load(2, 7);
  EXPECT_EQ(fx_getTypeName2(elements(), 2, name), 1u);
  EXPECT_EQ(str(name), "Not Work !! ");
  load(0, 7);
  EXPECT_EQ(fx_getTypeName2(elements(), 0, name), 1u);
  EXPECT_EQ(str(name), "MONO DELAY      ");
  EXPECT_EQ(fx_getTypeName(86, name), 2u);
  signed char text[9] = {};
  EXPECT_EQ(fx_getIOType(43, text), 1u);
  EXPECT_EQ(str(text), "1IN/6OUT");
  EXPECT_EQ(fx_getConf(0, 0, 0, 0, text), 1u);
  EXPECT_EQ(str(text), "1IN/6OUT") << "untouched";
}

TEST_F(EffectLibraryHelpers, ChannelInformation)
{
  quint8 names[2], numbers[2];
  EXPECT_EQ(fx_setFxChName(0, 0x01, names, numbers), 1u);
  EXPECT_EQ(numbers[0], 8);
  EXPECT_EQ(numbers[1], 255);
  EXPECT_EQ(fx_setFxChName(0, 0x12, names, numbers), 1u);
  EXPECT_EQ(numbers[0], 0);
  EXPECT_EQ(numbers[1], 1);
  FX_CHN info{};
  load(0, 43);  // six outputs
  el(87)->SetIndParamCore(0, 53, 1);
  EXPECT_EQ(fx_getFxChInfo(elements(), 0, &info), 2u);
  load(0, 7);
  EXPECT_EQ(fx_getFxChInfo(elements(), 0, &info), 1u);
  EXPECT_EQ(info.inNumber[0], 8);
  // With parameter 53 cleared the call still answers 1, but the output number becomes 255.
  el(87)->SetIndParamCore(0, 53, 0);
  EXPECT_EQ(fx_getFxChInfo(elements(), 0, &info), 1u);
  EXPECT_EQ(info.outNumber[0], 255);
}

TEST_F(EffectLibraryHelpers, RecallClipsTheFreezePositionsAndRecordsTheTempoBase)
{
  setRate(3);
  load(0, 41);
  setTwo(5, 200000);  // start
  setTwo(7, 250000);  // end
  setTwo(9, 240000);  // loop
  el(87)->SetIndParamCore(0, 50, 133);
  setRate(1);  // the rate falls to 48 kHz
  CallbackParams params{};
  params.elements = elements();
  params.channel = 0;
  fx_LibRecallCallBack(1, params);
  // Start and end both lie above the limit of 131000, so the range shrinks to a single point and
  // the loop has to follow it there.
  EXPECT_EQ(two(5), 131000);
  EXPECT_EQ(two(7), 131000);
  EXPECT_EQ(two(9), 131000) << "the loop moves into [start, end]";
  EXPECT_EQ(el(300)->GetIndParam(0, 43), 133);
  // The recorded word is the one from before the clipping: 200000 >> 14 is 12, while 131000 would
  // give 7.
  EXPECT_EQ(el(300)->GetIndParam(0, 11 + 5), 200000 >> 14);
  // Another kind does nothing.
  setTwo(5, 200000);
  fx_LibRecallCallBack(0, params);
  EXPECT_EQ(two(5), 200000);
}

TEST_F(EffectLibraryHelpers, TapeDeckMakeUpState)
{
  load(0, 85, {0, 120, 0, 0, 0, 90});
  fx_InitReelvnRelatePrm(elements(), 0);
  EXPECT_EQ(el(87)->GetIndParam(0, 27), 120);
  // 210 is word 1 plus word 5, 120 + 90.
  EXPECT_EQ(el(87)->GetIndParam(0, 28), 210);
  load(1, 7, {0, 120});
  fx_InitReelvnRelatePrm(elements(), 1);
  EXPECT_EQ(el(87)->GetIndParam(1, 28), 0) << "only the tape deck";
}
