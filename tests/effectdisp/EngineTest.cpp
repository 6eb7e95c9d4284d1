// The effect display engine: main and sub positions, the request mask, the status words, the
// freeze limits by rate, and a sweep over every type and position.
#include "EffectModel.h"

#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/effects/fx_typeStart.h"

#include <QString>

#include <random>

namespace {

// Loads effect types into a unit of the model, asks the engine for positions under a request mask,
// and checks both the status word and the fields written into the info record. Bit 0 of the status
// marks an answered request, higher bits are added for pictures, and a plain 2 or 4 is a refusal.
// Main positions run from 0 to 31 and sub positions from 64 to 91, with nothing between. The words
// and the rate must be set before the question, because the answer is worked out from the model's
// current state. Records are reused between questions, so blank() is called again where a leftover
// field could hide a mistake.
constexpr unsigned long kAll = FxMask::kAll;

}  // namespace

using EffectEngine = EffectModel;

TEST_F(EffectEngine, InitialisationClearsTheFreezeStateOfUnitZero)
{
  // The three parameters are first set to 1, so the zeros found afterwards can only come from the
  // initialisation.
  for (quint32 p : {2u, 3u, 4u})
    el(300)->SetIndParamCore(0, p, 1);
  CEffectDisp* other = nullptr;
  fx_displibInit(&other, elements());
  // The new engine comes back through a raw pointer. The owner takes it before the assertion, so
  // it is released even if the test stops there.
  std::unique_ptr<CEffectDisp> owner(other);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->elements(), elements());
  for (quint32 p : {2u, 3u, 4u})
    EXPECT_EQ(el(300)->GetIndParam(0, p), 0) << p;
}

// The model never gives a type above 85 (it answers the default for a value out of range), so a
// unit that does not exist and working copies of type 86 stand for it here.
TEST_F(EffectEngine, NoSuchTypeOrUnitAnswersTwoAndWritesNothing)
{
  for (int unit : {4, -1, 100}) {
    // The list mixes main positions, sub positions and 40 from the gap between them. A missing
    // unit answers 2 even for 40, where an existing unit answers 4, so the unit's refusal comes
    // first.
    for (int position : {0, 10, 31, 40, 64, 66, 91}) {
      FX_PRMINFO info = blank();
      const FX_PRMINFO before = info;
      // The status bit is taken out of the mask, so the byte comparison below covers a request in
      // which no field at all may change.
      EXPECT_EQ(engine->GetParam(unit, position, &info, kAll & ~FxMask::kStatus), 2u) << position;
      EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0) << position;
    }
  }
  FX_PRM prm{};
  prm.fxType = 86;
  long number = 7;
  signed char text[9] = "abcdefgh";
  EXPECT_EQ(engine->GetDispPrmValue(0, &prm, &number), 2u);
  EXPECT_EQ(engine->GetDispPrmData(0, &prm, text), 2u);
  EXPECT_EQ(engine->GetDispPrmMax(86, 0, &number), 2u);
  EXPECT_EQ(engine->GetDispPrmName(200, 0, text), 2u);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(str(text), "abcdefgh");
}

TEST_F(EffectEngine, HiddenPositionsAndPositionsPastTheCount)
{
  load(0, 0);
  FX_PRMINFO info = blank();
  // Position 10 is hidden for type 0. Asking only whether it is valid is still answered with 1 and
  // valid 0; asking for its value is refused with 4.
  EXPECT_EQ(engine->GetParam(0, 10, &info, FxMask::kValid), 1u);
  EXPECT_EQ(info.valid, 0);
  EXPECT_EQ(engine->GetParam(0, 10, &info, FxMask::kValue), 4u);
  EXPECT_EQ(engine->GetParam(0, 40, &info, FxMask::kValue), 4u);
  EXPECT_EQ(engine->GetParam(0, -3, &info, FxMask::kValue), 4u);
  info = blank();
  EXPECT_EQ(engine->GetParam(0, 0, &info, FxMask::kValid), 1u);
  EXPECT_EQ(info.valid, 1);
  // Offsets at and past a type's count answer 4 in every per-offset operation.
  FX_PRM prm{};
  prm.fxType = 0;
  long number = 0;
  signed char text[9] = {};
  // Type 0 has 15 offsets, 0 to 14, so 15 is the first one past the end.
  EXPECT_EQ(engine->GetDispPrmValue(15, &prm, &number), 4u);
  EXPECT_EQ(engine->GetDispPrmMax(0, 15, &number), 4u);
  EXPECT_EQ(engine->GetDispPrmName(0, 15, text), 4u);
  EXPECT_EQ(engine->GetDispPrmData(15, &prm, text), 4u);
  EXPECT_EQ(engine->GetDispPrmValue(-1, &prm, &number), 4u);
  EXPECT_EQ(engine->GetDispPrmMax(86, 0, &number), 2u);
  prm.fxType = 86;
  EXPECT_EQ(engine->GetDispPrmValue(0, &prm, &number), 2u);
}

TEST_F(EffectEngine, TwoWordDelayIsJoinedAndItsTextLimited)
{
  // The first two words hold 14 bits each, high word first: 2 x 16384 + 868 (0x0364) = 33636. The
  // value is reported as stored, above the maximum of 27300, and only the text is held at the
  // maximum, 2730.0ms.
  load(0, 7, {0x0002, 0x0364, 99, 5, 0, 96, 0, 8, 70});
  FX_PRMINFO info = blank();
  EXPECT_EQ(engine->GetParam(0, 0, &info, kAll), 1u);
  EXPECT_EQ(info.value, 33636);
  EXPECT_EQ(info.max, 27300);
  EXPECT_EQ(info.min, 0);
  EXPECT_EQ(str(info.name), "DELAY   ");
  EXPECT_EQ(str(info.text), "2730.0ms");
  EXPECT_EQ(info.element, 87u);
  EXPECT_EQ(info.channel, 0u);
  EXPECT_EQ(info.param, 16u);
  EXPECT_EQ(info.valid, 1);
  EXPECT_EQ(info.kind, 0u);
  EXPECT_EQ(info.fxType, 7);
  EXPECT_EQ(info.status, 1u);
  EXPECT_EQ(info.defValue, 3750);
  // FB.GAIN stored 99 shows 0 without a sign; the note shows as a picture.
  EXPECT_EQ(engine->GetParam(0, 1, &info, kAll), 1u);
  EXPECT_EQ(str(info.text), "     0% ");
  // 33 is bit 0 plus 32, the flag for a note picture. The text is emptied, so a caller must look
  // at the flag before it uses the text.
  EXPECT_EQ(engine->GetParam(0, 7, &info, kAll), 33u);
  EXPECT_EQ(info.text[0], 0);
}

TEST_F(EffectEngine, FreezeLimitsFollowTheRate)
{
  // The word pairs 15, 16240 join to 15 x 16384 + 16240 = 262000, the limit of the two high rates.
  // At rate codes 0 and 1 the same words must come back as 131000, so here the value itself is
  // limited, unlike the delay's.
  load(0, 41, {0, 950, 46, 1000, 1, 15, 16240, 15, 16240, 0, 0, 100, 12, 50, 0, 100});
  for (int rate : {0, 1, 2, 3}) {
    setRate(rate);
    const qint32 limit = rate >= 2 ? 262000 : 131000;
    for (int position : {5, 9}) {
      FX_PRMINFO info = blank();
      EXPECT_EQ(engine->GetParam(0, position, &info, kAll), 1u) << rate << "/" << position;
      EXPECT_EQ(info.value, limit);
      EXPECT_EQ(info.max, limit);
      EXPECT_EQ(str(info.name), position == 5 ? "START   " : "[SAMPLE]");
    }
    FX_PRMINFO info = blank();
    EXPECT_EQ(engine->GetParam(0, 71, &info, kAll), 1u);
    // The maximum of position 71 is a full run of bits, 262143 or 131071, and not the rounded
    // limit of positions 5 and 9.
    EXPECT_EQ(info.max, rate >= 2 ? 0x3FFFF : 0x1FFFF);
    EXPECT_EQ(info.kind, 0u);
    EXPECT_EQ(engine->GetParam(0, 69, &info, kAll), 1u);
    EXPECT_EQ(info.kind, 2u);
    EXPECT_EQ(str(info.text), "OFF");
  }
  setRate(1);
  FX_PRMINFO info = blank();
  engine->GetParam(0, 5, &info, kAll);
  // At 48 kHz, 131000 samples are 131000 / 48 = 2729.17 ms, shown rounded to one decimal.
  EXPECT_EQ(str(info.text), "2729.2ms");
}

TEST_F(EffectEngine, SubPositionsByType)
{
  load(0, 0);
  FX_PRMINFO info = blank();
  EXPECT_EQ(engine->GetParam(0, 66, &info, FxMask::kValid | FxMask::kFxType), 1u);
  EXPECT_EQ(info.valid, 0);
  EXPECT_EQ(info.fxType, 0);
  // A sub position that the type lacks answers 2 for a value, while 63 and 92, outside the sub
  // range on either side, answer 4.
  EXPECT_EQ(engine->GetParam(0, 66, &info, FxMask::kValue), 2u);
  EXPECT_EQ(engine->GetParam(0, 63, &info, FxMask::kValue), 4u);
  EXPECT_EQ(engine->GetParam(0, 92, &info, FxMask::kValue), 4u);
  info = blank();
  EXPECT_EQ(engine->GetParam(0, 64, &info, kAll), 1u);
  EXPECT_EQ(str(info.name), "MIX BAL.");
  // The expected text is built from the model's current value, so the test does not depend on what
  // load leaves in that parameter.
  EXPECT_EQ(str(info.text), QString::asprintf("%3d%%", int(el(87)->GetIndParam(0, 48))).toStdString());
  EXPECT_EQ(engine->GetParam(0, 65, &info, kAll), 1u);
  EXPECT_EQ(str(info.text), el(87)->GetIndParam(0, 52) == 1 ? "ON" : "OFF");

  load(0, 7);
  EXPECT_EQ(engine->GetParam(0, 66, &info, kAll), 1u);
  EXPECT_EQ(info.min, 25);
  EXPECT_EQ(info.element, 87u);
  EXPECT_EQ(info.param, 50u);
  // The record still holds the minimum 25 of position 66, so reading 0 shows that the field was
  // written again.
  EXPECT_EQ(engine->GetParam(0, 0, &info, FxMask::kMin), 1u);
  EXPECT_EQ(info.min, 0);
  info = blank();
  EXPECT_EQ(engine->GetParam(0, 68, &info, kAll), 1u);
  EXPECT_EQ(str(info.name), "TAPTEMPO");
  EXPECT_EQ(info.kind, 1u);
  EXPECT_EQ(info.value, blank().value) << "a button has no value";

  load(0, 50);
  // Whether position 85 has a text depends on another parameter: with 4 there it is refused, with
  // 1 it shows.
  el(300)->SetIndParamCore(0, 6, 4);
  EXPECT_EQ(engine->GetParam(0, 85, &info, FxMask::kText), 4u);
  el(300)->SetIndParamCore(0, 6, 1);
  EXPECT_EQ(engine->GetParam(0, 85, &info, kAll), 1u);
  EXPECT_EQ(str(info.text), "LS+RS");
  EXPECT_EQ(engine->GetParam(0, 82, &info, kAll), 1u);
  EXPECT_EQ(str(info.name), "SOLO MID");
  EXPECT_EQ(info.max, 1);
  EXPECT_EQ(info.param, 46u);

  load(0, 43);
  EXPECT_EQ(engine->GetParam(0, 75, &info, kAll), 1u);
  EXPECT_EQ(str(info.name), "ER");
  EXPECT_EQ(info.kind, 5u);
  // Main values start at parameter 16, with the table giving the word offset of a display
  // position. Position 75 therefore reaches the same parameter as main position 12 of this type.
  EXPECT_EQ(info.param, quint32(16 + fxDispToAdrOfsTbl[43][12]));

  load(0, 84);
  info = blank();
  EXPECT_EQ(engine->GetParam(0, 88, &info, kAll), 1u);
  EXPECT_EQ(str(info.name), "DRIVE");
  EXPECT_EQ(info.defValue, el(87)->GetIndParamDefault(42));
  info = blank();
  EXPECT_EQ(engine->GetParam(0, 89, &info, kAll), 1u);
  EXPECT_EQ(info.kind, 12u);
  EXPECT_EQ(info.name[0], blank().name[0]) << "the curve fills only valid and kind";
  // The add-on types have no factory record: their starting words are their defaults.
  EXPECT_EQ(engine->GetParam(0, 0, &info, FxMask::kDefValue), 1u);
  EXPECT_EQ(info.defValue, fx_addOnDefaults[84 - kFxFirstAddOnType][fxDispToAdrOfsTbl[84][0]]);
}

TEST_F(EffectEngine, PicturesAndDefaults)
{
  load(0, 12);
  FX_PRMINFO info = blank();
  // the modulation note of the chorus
  int notePosition = -1;
  // The position is looked up by its word offset, 13, so the test holds if the display order of
  // the type changes.
  for (int p = 0; p < 32; ++p)
    if (fxDispToAdrOfsTbl[12][p] == 13)
      notePosition = p;
  ASSERT_GE(notePosition, 0);
  // Each kind of picture has its own flag beside bit 0: 64 + 1 here and 128 + 1 for the ratio
  // below.
  EXPECT_EQ(engine->GetParam(0, notePosition, &info, kAll), 65u);
  load(0, 49);
  EXPECT_EQ(engine->GetParam(0, 5, &info, kAll), 129u) << "the expander ratio";
  load(0, 0);
  EXPECT_EQ(engine->GetParam(0, 0, &info, kAll), 1u);
  EXPECT_EQ(info.defValue, 25);
  EXPECT_EQ(str(info.name), "REV TIME");
}

TEST_F(EffectEngine, SweepOfEveryTypeAndPosition)
{
  // The fixed seed gives the same words on every run, so a failure can be repeated.
  std::mt19937 random(18);
  for (int round = 0; round < 4; ++round) {
    // The round number doubles as the rate code, so each of the four rates gets one pass: factory
    // words in round 0, random ones after it.
    setRate(round);
    for (int type = 0; type < kFxNumTypes; ++type) {
      load(1, type);
      for (int o = 0; o < 32; ++o) {
        const quint8* record = type < kFxNumDefaultRecords ? EffParamDefaultData[type].data() : nullptr;
        // Factory words start at byte 20 of a record, two bytes each with the high byte first.
        // Types without a record get zeros.
        const int factory = record ? (record[20 + 2 * o] << 8) | record[21 + 2 * o] : 0;
        // Random words stay below 0x4000, the 14 bits that a stored word can carry.
        word(1, o, round == 0 ? factory : int(random() % 0x4000));
      }
      for (int position = 0; position < 92; ++position) {
        if (position >= 32 && position < 64)
          continue;
        SCOPED_TRACE(::testing::Message() << "type " << type << " position " << position << " round " << round);
        FX_PRMINFO info = blank();
        const quint32 status = engine->GetParam(1, position, &info, kAll);
        FX_MEMAPI_ADR address{};
        const quint32 has = fx_cnvDispToAdrOfs(quint8(type), quint8(position), &address);
        if (position < 32) {
          // A main position is valid exactly when it has an address. Sub positions are left out,
          // since some, such as a button, need not follow this.
          EXPECT_EQ(has == 1, info.valid == 1);
        }
        if (!(status & 1) || info.valid != 1)
          continue;
        EXPECT_EQ(info.status, status);
        EXPECT_EQ(info.fxType, type);
        if (position != 89) {
          EXPECT_NE(info.name[0], 0);
          EXPECT_EQ(info.name[8], 0);
        }
        if (position < 32 || (has == 1 && position != 87 && position != 88)) {
          EXPECT_EQ(info.text[8], 0);
        }
        // A status of exactly 1 excludes pictures, whose text is empty. Only the six value
        // characters are checked; the last two belong to the unit.
        if (position < 32 && status == 1) {
          for (int i = 0; i < 6; ++i)
            EXPECT_NE(info.text[i], 0) << i;
        }
        if (has == 1) {
          // Random words can exceed a parameter's maximum, as the stored delay of 33636 does, so
          // only the factory round can promise this.
          if (round == 0) {
            EXPECT_LE(info.value, info.max);
          }
          EXPECT_EQ(info.element, address.element);
          EXPECT_EQ(info.param, address.param);
          FX_ADR2POS back{};
          EXPECT_EQ(fx_cnvAdrToDispPos(quint8(type), &address, &back), 1u);
          // One address can serve two positions, so the way back may name the position in either
          // field. For 88 it may also name 87.
          EXPECT_TRUE(back.pos == position || back.pos2 == position || (position == 88 && back.pos == 87));
        }
      }
    }
  }
}
