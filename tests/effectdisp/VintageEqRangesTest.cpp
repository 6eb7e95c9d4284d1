// The vintage equaliser (effect type 84): its 27 parameter records give the ranges the device
// server states for it (band types 0..3, frequencies 0..136, gains and levels -180..180 in 0.1 dB,
// switches 0..1, Q 0..60, algorithm 0..1), held as they stand: a value is the server's value.
#include "KernelLayer/EffectDisp/fx_prmfunc.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "support/EffectTypeNumbers.h"

#include <gtest/gtest.h>

namespace {

struct Range {
  int lo;
  int hi;
};

// By parameter offset: per band type or Q, frequency, gain, switch; then input, output, algorithm.
Range expected(int offset)
{
  if (offset == 24 || offset == 25)
    return {-180, 180};
  if (offset == 26)
    return {0, 1};
  const int band = offset / 4;
  switch (offset % 4) {
  case 0:
    return band == 0 || band == 5 ? Range{0, 3} : Range{0, 60};
  case 1:
    return {0, 136};
  case 2:
    return {-180, 180};
  default:
    return {0, 1};
  }
}

}  // namespace

TEST(VintageEqRecords, RangesAreTheServersRanges)
{
  ASSERT_GE(fx_type[FxType::kVintageEq].prmCount, 27);
  for (int o = 0; o < 27; ++o) {
    SCOPED_TRACE(o);
    const quint16 e = FxTables::entry(FxType::kVintageEq, o);
    ASSERT_LT(e, kFxNumPrmCtl);
    const FX_PRMCTL& r = fx_prmCtl[e];
    const Range want = expected(o);
    EXPECT_EQ(r.min, want.lo);
    EXPECT_EQ(r.max, want.hi);
    EXPECT_EQ(r.offset, 0) << "shown as held";
  }
  // The frequencies show the whole band table, 16 Hz up to 40 kHz.
  const FX_PRMCTL& f = fx_prmCtl[FxTables::entry(FxType::kVintageEq, 1)];
  signed char text[9] = {};
  ASSERT_TRUE(fxPrmFunc(136, text, &f, nullptr) & FxStatus::kOk);
  EXPECT_STREQ(reinterpret_cast<const char*>(text), " 40.0kHz");
  ASSERT_TRUE(fxPrmFunc(0, text, &f, nullptr) & FxStatus::kOk);
  EXPECT_STREQ(reinterpret_cast<const char*>(text), " 16.0 Hz");
}
