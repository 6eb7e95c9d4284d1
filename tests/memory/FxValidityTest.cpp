/*
 * Checks which effect types may run on which of the four units, and which code a refusal gives.
 * SetUp builds a small model with the sampling rate in element 291, add-on enables in 344 and
 * stored effect settings in 87; tests change these and then query the same model. The expected
 * codes show an order: a type or unit mismatch gives -12, then a missing add-on -13, and the rate
 * comes last with -14.
 */
#include "SyntheticModel.h"
#include "memAPI2/CElement.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/effects/fx_chkRclValidity.h"

#include <gtest/gtest.h>

namespace {

class FxValidity : public ::testing::Test {
protected:
  void SetUp() override
  {
    m.setElement(291, 0x38, 1, 2, 2, {m.addParam(kParamU8, 0, 3, 1)});  // sampling-rate code
    m.setElement(344, 0x09, 86, 1, 1, {m.addParam(kParamBit, 0, 1, 0)});  // add-on enables
    std::vector<quint16> fx(55, m.addParam(kParamU8, 0, 127, 0));
    // The limit 85 is also the last type the check knows: 85 still gets the add-on answer -13 in
    // the table below, while 86 gets -12.
    fx[49] = m.addParam(kParamU8, 0, 85, 0);
    m.setElement(87, 0x0C00003F, 4, 55, 9, fx);
    model = std::make_unique<SyntheticRoot>(m);
    setRate(1);  // 48 kHz
  }
  void setRate(qint32 code) { (*model)[291]->SetIndParam(0, 0, code, 0); }
  qint32 check(quint8 unit, quint8 type) { return fx_chkRclValidity(unit, type, 0, 0, model->elements()); }

  SyntheticModel m;
  std::unique_ptr<SyntheticRoot> model;
};

}  // namespace

TEST_F(FxValidity, TypesAndUnits)
{
  const struct {
    quint8 unit, type;
    qint32 result;
    // clang-format off
    } cases[] = {
        {0, 0, 0},    {3, 17, 0},   {3, 19, 0},   {3, 40, 0},    {3, 42, 0},   {3, 49, 0},   {3, 52, 0},
        {3, 54, 0},   {0, 18, 0},   {1, 41, 0},   {2, 18, -12},  {3, 41, -12}, {0, 43, -12}, {0, 48, -12},
        {0, 50, -12}, {0, 51, -12}, {0, 55, 0},   {3, 60, 0},    {2, 79, 0},   {0, 86, -12}, {4, 0, -12},
        {0, 255, -12}, {0, 80, -13}, {3, 85, -13},
    };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(check(c.unit, c.type), c.result) << int(c.unit) << "/" << int(c.type);
}

TEST_F(FxValidity, HighRatesTakeUnits2And3Away)
{
  for (qint32 rate : {2, 3}) {
    setRate(rate);
    EXPECT_EQ(check(2, 7), -14);
    EXPECT_EQ(check(3, 54), -14);
    EXPECT_EQ(check(1, 7), 0);
    EXPECT_EQ(check(0, 60), 0);
    EXPECT_EQ(check(2, 60), 0);
    EXPECT_EQ(check(2, 18), -12);
    EXPECT_EQ(check(2, 43), -12);
  }
  setRate(0);
  EXPECT_EQ(check(2, 7), 0);
}

TEST_F(FxValidity, AddOnTypesNeedTheirEnableBeforeTheRateCounts)
{
  CElement* addOn = (*model)[344];
  // The parameter index in element 344 is the type number, so this enables type 82 and leaves 81
  // off.
  addOn->SetIndParam(82, 0, 1, 0);
  EXPECT_EQ(check(0, 82), 0);
  EXPECT_EQ(check(0, 81), -13);
  setRate(3);
  EXPECT_EQ(check(3, 82), -14);
  EXPECT_EQ(check(3, 81), -13);
}

TEST_F(FxValidity, MemoryEngineChecksPassTheCurrentTypes)
{
  (*model)[87]->SetIndParam(0, 49, 12, 0);
  (*model)[87]->SetIndParam(1, 49, 43, 0);
  EXPECT_EQ(mem_FxTypeValidity(0, 43, model->elements()), -12);
  // Unit 1 currently stores the refused type 43, yet type 5 passes: the requested type decides,
  // not the stored one.
  EXPECT_EQ(mem_FxTypeValidity(1, 5, model->elements()), 0);
  setRate(2);
  EXPECT_EQ(mem_FxTypeValidity(2, 5, model->elements()), -14);
  const quint8 types[4] = {1, 2, 18, 60};
  // The first argument picks the entry that decides: unit 2 has type 18 and fails, units 3 and 1
  // have 60 and 2 and pass, and 7 is no unit.
  EXPECT_EQ(mem_FxTypeCombiValidity(2, types, model->elements()), -12);
  EXPECT_EQ(mem_FxTypeCombiValidity(3, types, model->elements()), 0);
  EXPECT_EQ(mem_FxTypeCombiValidity(1, types, model->elements()), 0);
  EXPECT_EQ(mem_FxTypeCombiValidity(7, types, model->elements()), -12);
}
