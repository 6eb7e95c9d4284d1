// Effect-type validity and the effect-unit settings that the four units share.
#include "support/HandlerModel.h"

#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/handlers/EffectProcs.h"

namespace {

// Index of the one kBackupEffect parameter these tests expect to be shared. Its neighbour, index
// 9, is used below as the per-unit counterpart.
constexpr quint32 kMeterPos = 10;

class EffectHandlers : public HandlerModel {
protected:
  // Lowers both flags after each test, including one that a failed ASSERT ends early, so no test
  // hands a raised flag on.
  void TearDown() override
  {
    root->SetRecalling(0);
    root->SetInitializing(0);
  }
};

}  // namespace

TEST_F(EffectHandlers, PowerOnTypeIsTheDescriptionDefault)
{
  for (quint32 unit = 0; unit < EffectUnit::kCount; ++unit)
    EXPECT_EQ(get(Elem::kEffect, unit, Param::kEffect::kEffectType), FxType::kZolanHall) << unit;
}

TEST_F(EffectHandlers, TypeWritesPerUnit)
{
  // Types 18 and 41 are taken by units 0 and 1 and refused by units 2 and 3, so the same number
  // must be judged together with its unit.
  struct Case {
    quint32 unit;
    qint32 type;
    bool accepted;
    // clang-format off
    } cases[] = {
        {0, 18, true},  {1, 18, true},  {2, 18, false}, {3, 18, false},
        {0, 41, true},  {1, 41, true},  {2, 41, false}, {3, 41, false},
        {0, 43, false}, {2, 43, false}, // a number that names no effect type
        {0, 0, true},   {3, 1, true},   {2, 53, true},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Read before the write, because a refused type must leave whatever the unit held.
    const qint32 before = get(Elem::kEffect, c.unit, Param::kEffect::kEffectType);
    const qint16 r = el(Elem::kEffect)->SetIndParam(c.unit, Param::kEffect::kEffectType, c.type, 4095);
    if (c.accepted) {
      EXPECT_EQ(r, kMemNoError) << "unit " << c.unit << " type " << c.type;
      EXPECT_EQ(get(Elem::kEffect, c.unit, Param::kEffect::kEffectType), c.type);
    } else {
      // A refusal is answered with kMemSameParam, not with an error of its own, so the stored
      // value has to be checked as well.
      EXPECT_EQ(r, kMemSameParam) << "unit " << c.unit << " type " << c.type;
      EXPECT_EQ(get(Elem::kEffect, c.unit, Param::kEffect::kEffectType), before);
    }
    // Returns the units to their power-on types, so no row depends on what an earlier row stored.
    root->PowerOnReset();
  }
}

TEST_F(EffectHandlers, AddOnTypesNeedTheirEnable)
{
  for (qint32 type = FxType::kFirstAddOn; type <= FxType::kLastAddOn; ++type) {
    root->PowerOnReset();
    // The enable element takes the type number as its channel. A type that is not enabled after
    // the reset would make the accepted write below meaningless, hence the ASSERT.
    ASSERT_EQ(get(Elem::kEffectAddOnEnable, quint32(type), 0), 1);
    EXPECT_EQ(el(Elem::kEffect)->SetIndParam(1, Param::kEffect::kEffectType, type, 4095), kMemNoError) << type;
    EXPECT_EQ(get(Elem::kEffect, 1, Param::kEffect::kEffectType), type);

    // The enable's range holds it at 1; a 0 is seen only as stored, while the model initialises.
    el(Elem::kEffectAddOnEnable)->SetIndParamCore(quint32(type), 0, 0);
    root->SetInitializing(1);
    EXPECT_EQ(mem_FxTypeValidity(0, quint8(type), elements()), kEffAddOnMissing);
    // Unit 0 is used here because unit 1 already holds this type from the accepted write above.
    // The refusal must leave unit 0 at its power-on type.
    EXPECT_EQ(el(Elem::kEffect)->SetIndParam(0, Param::kEffect::kEffectType, type, 4095), kMemSameParam) << type;
    EXPECT_EQ(get(Elem::kEffect, 0, Param::kEffect::kEffectType), FxType::kZolanHall);
    // With the enable still stored as 0 and initialising still on, raising the recall flag alone
    // turns the refusal into a success, so a recall overrides the missing add-on.
    root->SetRecalling(1);
    EXPECT_EQ(el(Elem::kEffect)->SetIndParam(0, Param::kEffect::kEffectType, type, 4095), kMemNoError) << type;
    // Both flags go down before the next type, whose first write has to be judged as an ordinary
    // one.
    root->SetRecalling(0);
    root->SetInitializing(0);
  }
}

TEST_F(EffectHandlers, UnitWithoutProcessorAtTheRateStillTakesTheType)
{
  el(MemElem::kBackupCurrentFs)->SetIndParam(0, 0, 2, 4095);  // 88.2 kHz
  // Confirms that the rate change really makes unit 2 unusable for type 1. Of the validity
  // results, this one does not block the write, unlike kEffAddOnMissing above.
  ASSERT_EQ(mem_FxTypeValidity(2, 1, elements()), kEffUnitUnusable);
  EXPECT_EQ(el(Elem::kEffect)->SetIndParam(2, Param::kEffect::kEffectType, 1, 4095), kMemNoError);
  EXPECT_EQ(get(Elem::kEffect, 2, Param::kEffect::kEffectType), 1);
}

TEST_F(EffectHandlers, RecallTakesAnyTypeUnchanged)
{
  root->SetRecalling(1);
  // Unit 2 refuses type 18 in an ordinary write, as TypeWritesPerUnit shows, so success here comes
  // from the recall flag.
  EXPECT_EQ(el(Elem::kEffect)->SetIndParam(2, Param::kEffect::kEffectType, 18, 4095), kMemNoError);
  EXPECT_EQ(el(Elem::kEffect)->SetIndParam(3, Param::kEffect::kEffectType, FxType::kReverb51, 4095), kMemNoError);
  EXPECT_EQ(el(Elem::kEffect)->SetIndParam(0, Param::kEffect::kEffectType, FxType::kDynra77, 4095), kMemNoError);
  // The types are read after the flag is lowered, which shows that leaving the recall does not put
  // them back.
  root->SetRecalling(0);
  EXPECT_EQ(get(Elem::kEffect, 2, Param::kEffect::kEffectType), 18);
  EXPECT_EQ(get(Elem::kEffect, 3, Param::kEffect::kEffectType), FxType::kReverb51);
  EXPECT_EQ(get(Elem::kEffect, 0, Param::kEffect::kEffectType), FxType::kDynra77);
}

TEST_F(EffectHandlers, OtherEffectParametersAreNotJudged)
{
  // kEffectUtility and a title character pass whatever the unit's type.
  EXPECT_EQ(el(Elem::kEffect)->SetIndParam(3, Param::kEffect::kEffectUtility, 1, 4095), kMemNoError);
  EXPECT_EQ(el(Elem::kEffect)->SetIndParam(3, 0, 'A', 4095), kMemNoError);
}

TEST_F(EffectHandlers, MeterPositionIsMirroredToEveryUnit)
{
  // Mask 8 is passed instead of the usual 4095 so that the copies can be checked for that same
  // dirty bit. Unit 2, the one written, is left out of that check.
  EXPECT_EQ(el(Elem::kBackupEffect)->SetIndParam(2, kMeterPos, 1, 8), kMemNoError);
  for (quint32 unit = 0; unit < EffectUnit::kCount; ++unit) {
    EXPECT_EQ(get(Elem::kBackupEffect, unit, kMeterPos), 1) << unit;
    if (unit != 2) {
      EXPECT_EQ(el(Elem::kBackupEffect)->GetIndParamDirty(unit, kMeterPos, 8, 0), 1)
          << "mirrored with the write's mask, unit " << unit;
    }
  }
  // Another parameter of the same element stays per unit.
  EXPECT_EQ(el(Elem::kBackupEffect)->SetIndParam(1, 9, 1, 4095), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupEffect, 1, 9), 1);
  EXPECT_EQ(get(Elem::kBackupEffect, 0, 9), 0);
}

TEST_F(EffectHandlers, LibraryUndoStateIsShared)
{
  // A value the power-on recall of effect program 1 has not left there already.
  auto fresh = [](quint32 param) { return param == 2 || param == 3 ? 1 : 2; };
  // Parameters 3 to 5 are written on unit 0 and must read the same on all units. fresh(3) is 1,
  // while fresh(4) and fresh(5) are 2.
  for (quint32 param : {3u, 4u, 5u}) {
    root->PowerOnReset();
    EXPECT_EQ(el(Elem::kBackupMemoryEfLibrary)->SetIndParam(0, param, fresh(param), 4095), kMemNoError);
    for (quint32 unit = 0; unit < EffectUnit::kCount; ++unit)
      EXPECT_EQ(get(Elem::kBackupMemoryEfLibrary, unit, param), fresh(param)) << "param " << param << " unit " << unit;
  }
  // Parameters 0 to 2 belong to the unit written, so the others must still read 0 after the reset.
  // The nonzero fresh values would expose a copy.
  for (quint32 param : {0u, 1u, 2u}) {
    root->PowerOnReset();
    EXPECT_EQ(el(Elem::kBackupMemoryEfLibrary)->SetIndParam(0, param, fresh(param), 4095), kMemNoError);
    EXPECT_EQ(get(Elem::kBackupMemoryEfLibrary, 0, param), fresh(param));
    for (quint32 unit = 1; unit < EffectUnit::kCount; ++unit)
      EXPECT_EQ(get(Elem::kBackupMemoryEfLibrary, unit, param), 0) << "param " << param << " unit " << unit;
  }
}

TEST_F(EffectHandlers, GraphicEqualiserRefusesAllButTheReservedParameter)
{
  // kGEQ has no channels in this model, so its handler is asked directly.
  quint32 element = MemElem::kGEQ, channel = 0, param = 0;
  qint32 value = 1;
  // The struct holds addresses, so the loop below changes the parameter the handler sees just by
  // counting param up.
  ElementParams params = {&element, &channel, &param, &value};
  for (param = 0; param < 40; ++param)
    EXPECT_EQ(GEQProc(reinterpret_cast<void**>(elements()), &params, 4095), param == 39 ? 1 : 0) << param;
  // Through the element the write ends with a range error, since channel 0 does not exist. That is
  // why the loop above bypasses the element.
  EXPECT_EQ(el(MemElem::kGEQ)->SetIndParam(0, 4, 10, 4095), kMemOutOfRange);
}
