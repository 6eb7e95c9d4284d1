// Parameters whose range reaches below 0 (the vintage equaliser's gains and levels): the value is
// held as a two's complement in the 14-bit word, read sign-extended, written inside the range at
// both ends, shown with its sign, and a word that carries no sign still reads as it stands.
#include "EffectModel.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/effects/fx_typeStart.h"
#include "memAPI2/handlers/ChannelStripElements.h"
#include "support/EffectTypeNumbers.h"

namespace {

constexpr int kLowGain = 2;  // band 1's gain word
constexpr int kOutputLevel = 25;

int positionOf(int type, int offset)
{
  return fxAdrOfsToPosTbl[type][offset];
}

}  // namespace

class SignedWords : public EffectModel {
protected:
  void SetUp() override
  {
    EffectModel::SetUp();
    load(0, FxType::kVintageEq);
    quint16 words[kFxNumWords] = {};
    ASSERT_TRUE(FxTypeStart::words(FxType::kVintageEq, words));
    for (int w = 0; w < kFxNumWords; ++w)
      word(0, w, words[w]);
  }
  qint32 stored(int offset) { return el(87)->GetIndParam(0, quint32(16 + offset)); }
  FX_PRMINFO ask(int offset, unsigned long mask = FxMask::kAll & ~FxMask::kStatus)
  {
    FX_PRMINFO info{};
    EXPECT_TRUE(engine->GetParam(0, positionOf(FxType::kVintageEq, offset), &info, mask) & FxStatus::kOk);
    return info;
  }
  qint32 editFlag() { return el(272)->GetIndParam(0, 2); }
};

TEST_F(SignedWords, TheRangeAndTheFactoryValueAreTheServersDecibels)
{
  for (int offset : {kLowGain, 6, 10, 14, 18, 22, 24, kOutputLevel}) {
    SCOPED_TRACE(offset);
    const FX_PRMINFO info = ask(offset);
    EXPECT_EQ(info.min, -180);
    EXPECT_EQ(info.max, 180);
    EXPECT_EQ(info.defValue, 0) << "0 dB";
    EXPECT_EQ(info.value, 0);
    EXPECT_EQ(str(info.text), "   0.0dB");
  }
  EXPECT_EQ(ask(1).min, 0) << "a frequency starts at 0";
}

TEST_F(SignedWords, AWrittenValueIsHeldInTheWordAndReadsBackWithItsSign)
{
  struct Case {
    int written;
    qint32 word;  // what the element holds
    qint32 value;  // what the engine reads
    const char* text;
  };
  // clang-format off
    const Case cases[] = {
        {-30, 0x3FE2, -30, "-  3.0dB"},   {-1, 0x3FFF, -1, "-  0.1dB"},   {-180, 0x3F4C, -180, "- 18.0dB"},
        {-500, 0x3F4C, -180, "- 18.0dB"}, {180, 180, 180, "+ 18.0dB"},    {999, 180, 180, "+ 18.0dB"},
        {0, 0, 0, "   0.0dB"},            {75, 75, 75, "+  7.5dB"},
    };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(engine->SetParam(0, positionOf(FxType::kVintageEq, kLowGain), c.written, kDirtyDisplaySet), 1u);
    EXPECT_EQ(stored(kLowGain), c.word);
    const FX_PRMINFO info = ask(kLowGain);
    EXPECT_EQ(info.value, c.value);
    EXPECT_EQ(str(info.text), c.text);
    EXPECT_EQ(stored(0), 2) << "the band type beside it untouched";
  }
}

TEST_F(SignedWords, TheSameNegativeValueAgainIsNoEdit)
{
  ASSERT_EQ(engine->SetParam(0, positionOf(FxType::kVintageEq, kOutputLevel), -45, kDirtyDisplaySet), 1u);
  el(272)->SetIndParamCore(0, 2, 0);
  EXPECT_EQ(engine->SetParam(0, positionOf(FxType::kVintageEq, kOutputLevel), -45, kDirtyDisplaySet), 1u);
  EXPECT_EQ(editFlag(), 0) << "-4.5 dB was held already";
  EXPECT_EQ(engine->SetParam(0, positionOf(FxType::kVintageEq, kOutputLevel), -46, kDirtyDisplaySet), 1u);
  EXPECT_EQ(editFlag(), 1);
}

// A word as a record or a dump holds it: its 14 bits count, whatever lies above them.
TEST_F(SignedWords, AStoredWordReadsByItsFourteenBits)
{
  for (const auto& [held, value] :
       {std::pair{0x3FE2, -30}, {0xFFE2, -30}, {0x2000, -8192}, {0x1FFF, 8191}, {100, 100}}) {
    SCOPED_TRACE(held);
    word(0, kLowGain, held);
    EXPECT_EQ(ask(kLowGain, FxMask::kValue).value, value);
  }
  // The display keeps inside the range what lies outside it.
  word(0, kLowGain, 0x2000);
  EXPECT_EQ(str(ask(kLowGain, FxMask::kText).text), "- 18.0dB");
  word(0, kLowGain, 0x1FFF);
  EXPECT_EQ(str(ask(kLowGain, FxMask::kText).text), "+ 18.0dB");
}

// Every other type's words read unsigned, as before: the feedback gain of the mono delay shows
// -99..99 % from words 0..198 and a word with bit 13 set is no negative number there.
TEST_F(SignedWords, AWordOfAnUnsignedRangeCarriesNoSign)
{
  load(0, 7, {0, 1000, 0x2000});
  FX_PRMINFO info{};
  ASSERT_TRUE(engine->GetParam(0, 1, &info, FxMask::kValue | FxMask::kMin | FxMask::kText) & FxStatus::kOk);
  EXPECT_EQ(info.value, 0x2000);
  EXPECT_EQ(info.min, 0);
  EXPECT_EQ(str(info.text), "+   99% ") << "the top of the range";
  for (int type = 0; type < kFxNumTypes; ++type)
    for (int offset = 0; offset < kFxNumWords; ++offset)
      if (type != FxType::kVintageEq) {
        EXPECT_FALSE(FxTables::carriesSign(type, offset)) << type << " " << offset;
        EXPECT_EQ(FxTables::wordValue(type, offset, 0x3FE2), 0x3FE2);
      }
}

// The device's form of a stored word: sign-extended where it carries a sign, else the word.
TEST(SignedWordValues, TheDeviceTakesTheValueAWordStandsFor)
{
  struct Case {
    int offset;
    qint32 stored;
    qint32 device;
  };
  for (const Case& c : {Case{kLowGain, 0x3FE2, -30}, Case{kLowGain, 0x3F4C, -180}, Case{kLowGain, 180, 180},
                        Case{kOutputLevel, 0x3FFF, -1}, Case{1, 0x3FE2, 0x3FE2}, Case{26, 1, 1}}) {
    EXPECT_EQ(FxTables::wordValue(FxType::kVintageEq, c.offset, c.stored), c.device) << c.offset << " " << c.stored;
  }
  // Two words of a range below 0 join to the 28-bit two's complement.
  FX_PRMCTL wide{};
  wide.max = 100000;
  wide.min = -100000;
  for (qint32 v : {-100000, -16385, -16384, -1, 0, 1, 16384, 100000})
    EXPECT_EQ(fxTwoWordValue(wide, (v >> 14) & kFxWordMask, v & kFxWordMask), v) << v;
  FX_PRMCTL plain{};
  plain.max = 100000;
  EXPECT_EQ(fxTwoWordValue(plain, 0x3FFF, 0x3FFF), 0xFFFFFFF) << "no sign without a range below 0";
}
