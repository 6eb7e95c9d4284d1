// The vintage equaliser's parameter tables and the converters between memory and model values.

#include "Widgets/CVEQGraph/FreqTblVEQParam.h"
#include "Widgets/CVEQGraph/LinearVEQParam.h"
#include "Widgets/CVEQGraph/LogVEQParam.h"
#include "Widgets/CVEQGraph/NullVEQParam.h"
#include "Widgets/CVEQGraph/data/VEQParamData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

std::unique_ptr<VEQParam> make(int kind, int memMin, int memMax, float effMin, float effMax)
{
  return std::unique_ptr<VEQParam>(VEQParam::createParam(kind, memMin, memMax, effMin, effMax));
}

std::unique_ptr<VEQParam> gain()
{
  return make(0, -180, 180, -18.0f, 18.0f);
}
std::unique_ptr<VEQParam> q()
{
  return make(1, 0, 60, 0.5f, 16.0f);
}
std::unique_ptr<VEQParam> freq()
{
  return make(3, 0, 136, 16.0f, 20000.0f);
}

}  // namespace

TEST(VEQTables, FrequencyTable)
{
  for (int k = 0; k < kVEQNumFreqs; ++k) {
    EXPECT_NEAR(eq_freq_tbl[k], std::pow(10.0, 1.2 + k / 40.0), 1e-13 * eq_freq_tbl[k]) << k;
    if (k > 0) {
      EXPECT_LT(eq_freq_tbl[k - 1], eq_freq_tbl[k]) << k;
    }
  }
  EXPECT_NEAR(eq_freq_tbl[0], 15.848931924611133, 1e-12);
  EXPECT_EQ(eq_freq_tbl[32], 100.0);
  EXPECT_EQ(eq_freq_tbl[72], 1000.0);
  EXPECT_EQ(eq_freq_tbl[112], 10000.0);
  EXPECT_NEAR(eq_freq_tbl[136], 39810.717055349691, 1e-9);
}

TEST(VEQTables, RangesPresetAndIndexMap)
{
  for (int e = 0; e < kVEQNumValues; ++e) {
    const VEQParamRange& r = paramRanges[e];
    EXPECT_LT(r.min, r.max) << e;
    EXPECT_GE(r.kind, 0) << e;
    EXPECT_LE(r.kind, 3) << e;
    // Every kind yields a converter over the memory ranges of the effect.
    EXPECT_NE(make(r.kind, 0, 60, r.min, r.max), nullptr) << e;
    // The scaled kinds start at a value inside their range; the logarithmic ones above 0.
    if (r.kind == 0 || r.kind == 1) {
      EXPECT_GE(Default.values[e], r.min) << e;
      EXPECT_LE(Default.values[e], r.max) << e;
    }
    if (r.kind == 1) {
      EXPECT_GT(r.min, 0.0f) << e;
    }
    // Only switches have a step, and only switches span 0..1.
    if (r.step != 0.0f) {
      EXPECT_EQ(r.min, 0.0f) << e;
      EXPECT_EQ(r.max, 1.0f) << e;
    }
  }
  EXPECT_STREQ(Default.name, "Init");

  // Positions 0..25 drive the 26 distinct model parameters 2..27; position 26 names model 0.
  std::set<int> driven;
  for (int p = 0; p < kVEQNumLoaded; ++p)
    driven.insert(s_indexMap[p]);
  EXPECT_EQ(driven.size(), 26u);
  EXPECT_EQ(*driven.begin(), 2);
  EXPECT_EQ(*driven.rbegin(), 27);
  EXPECT_EQ(s_indexMap[26], 0);
  // Frequencies go through the table, Q logarithmically, gains and levels linearly, types as
  // they are.
  int kinds[4] = {};
  for (int p = 0; p < kVEQNumLoaded; ++p)
    ++kinds[paramRanges[s_indexMap[p]].kind];
  EXPECT_EQ(kinds[0], 6 + 6 + 2);
  EXPECT_EQ(kinds[1], 4);
  EXPECT_EQ(kinds[2], 2);
  EXPECT_EQ(kinds[3], 6);
}

TEST(VEQParam, FactoryKinds)
{
  EXPECT_NE(dynamic_cast<LinearVEQParam*>(make(0, 0, 1, 0, 1).get()), nullptr);
  EXPECT_NE(dynamic_cast<LogVEQParam*>(make(1, 0, 60, 0.5f, 16).get()), nullptr);
  EXPECT_NE(dynamic_cast<NullVEQParam*>(make(2, 0, 3, 0, 1).get()), nullptr);
  EXPECT_NE(dynamic_cast<FreqTblVEQParam*>(make(3, 0, 136, 16, 20000).get()), nullptr);
  EXPECT_EQ(make(4, 0, 1, 0, 1), nullptr);
  EXPECT_EQ(make(-1, 0, 1, 0, 1), nullptr);
}

TEST(VEQParam, ZeroWidthRangesAreRefused)
{
  EXPECT_EQ(make(0, 5, 5, -18, 18), nullptr);
  EXPECT_EQ(make(0, -180, 180, 3, 3), nullptr);
  EXPECT_EQ(make(1, 0, 0, 0.5f, 16), nullptr);
  EXPECT_EQ(make(1, 0, 60, 2, 2), nullptr);
  // The null and table kinds do not use the ranges.
  EXPECT_NE(make(2, 0, 0, 0, 0), nullptr);
  EXPECT_NE(make(3, 0, 0, 0, 0), nullptr);
}

TEST(VEQParam, LinearTruncatesTowardZero)
{
  auto g = gain();
  EXPECT_EQ(g->toMem(-3.05f), -30);
  EXPECT_EQ(g->toMem(3.05f), 30);
  EXPECT_EQ(g->toMem(-18.0f), -180);
  EXPECT_EQ(g->toMem(18.0f), 180);
  EXPECT_EQ(g->toMem(0.0f), 0);
  EXPECT_FLOAT_EQ(g->toEffect(-180), -18.0f);
  EXPECT_FLOAT_EQ(g->toEffect(180), 18.0f);
  EXPECT_FLOAT_EQ(g->toEffect(35), 3.5f);
  EXPECT_EQ(static_cast<LinearVEQParam*>(g.get())->getFlat(), 0);

  // Single precision can bring a value one step nearer to zero on the way back.
  EXPECT_EQ(g->toEffect(-80), -8.0f);
  EXPECT_EQ(g->toMem(g->toEffect(-80)), -79);

  // An offset memory range (0..360 for -18..18 dB) has its flat value in the middle.
  auto offset = make(0, 0, 360, -18.0f, 18.0f);
  EXPECT_EQ(static_cast<LinearVEQParam*>(offset.get())->getFlat(), 180);
  EXPECT_FLOAT_EQ(offset->toEffect(180), 0.0f);

  // A switch on 0..1.
  auto sw = make(0, 0, 1, 0.0f, 1.0f);
  EXPECT_EQ(sw->toEffect(1), 1.0f);
  EXPECT_EQ(sw->toEffect(0), 0.0f);
  EXPECT_EQ(sw->toMem(1.0f), 1);
}

TEST(VEQParam, LogarithmicQ)
{
  auto c = q();
  EXPECT_FLOAT_EQ(c->toEffect(0), 0.5f);
  EXPECT_FLOAT_EQ(c->toEffect(12), 1.0f);
  EXPECT_FLOAT_EQ(c->toEffect(24), 2.0f);
  EXPECT_FLOAT_EQ(c->toEffect(60), 16.0f);
  EXPECT_NEAR(c->toEffect(2), 0.5612f, 1e-4);
  EXPECT_EQ(c->toMem(0.5f), 0);
  EXPECT_EQ(c->toMem(16.0f), 60);
  EXPECT_EQ(c->toMem(c->toEffect(2)), 1);
}

TEST(VEQParam, FrequencyTable)
{
  auto f = freq();
  EXPECT_EQ(f->toMem(100.0f), 32);
  EXPECT_EQ(f->toMem(15.0f), 0);
  EXPECT_EQ(f->toMem(50000.0f), 136);
  EXPECT_EQ(f->toMem(101.0f), 33);  // between two entries: the higher one
  EXPECT_EQ(f->toMem(1000.0f), 72);
  EXPECT_EQ(f->toMem(39810.0f), 136);
  EXPECT_EQ(f->toEffect(72), 1000.0f);
  EXPECT_EQ(f->toEffect(0), float(eq_freq_tbl[0]));
  // An index outside the table is kept to its ends.
  EXPECT_EQ(f->toEffect(-5), float(eq_freq_tbl[0]));
  EXPECT_EQ(f->toEffect(137), float(eq_freq_tbl[136]));
  EXPECT_EQ(f->toEffect(65535), float(eq_freq_tbl[136]));
  // The model value is single precision: where it rounds above the table's entry, the way back
  // lands on the next index.
  for (int k = 0; k < kVEQNumFreqs; ++k) {
    const bool above = double(float(eq_freq_tbl[k])) > eq_freq_tbl[k] && k < kVEQNumFreqs - 1;
    EXPECT_EQ(f->toMem(f->toEffect(k)), above ? k + 1 : k) << k;
  }
}

TEST(VEQParam, NullKind)
{
  auto n = make(2, 0, 3, 0.0f, 1.0f);
  EXPECT_EQ(n->toEffect(3), 3.0f);
  EXPECT_EQ(n->toMem(2.9f), 2);
  EXPECT_EQ(n->toMem(-2.9f), -2);
  EXPECT_EQ(n->toMem(std::nanf("")), 0);
}
