// The graphic-EQ response curve's arithmetic: the band shapes against their rule and the telling
// rows, the shape a gain chooses, the saturating sum of the bands and the bars that draw it.
#include "Widgets/CGEQCurve/GEQShapes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

using namespace NS_GEQCurveTables;

// The rule of the shapes, worked out here from its definition.
int ruleValue(double q, int peakDb, int d)
{
  const double k = std::pow(10.0, peakDb / 20.0);
  const double w = std::pow(10.0, d / 90.0);
  const double a = (1 - w * w) * (1 - w * w);
  const double r = 10 * std::log10((a + (w * k / q) * (w * k / q)) / (a + (w / q) * (w / q)));
  return int(std::floor(512 * r + 0.5));
}

const double kQ[8] = {10, 9, 8, 7, 6.3, 5.6, 5.0, 4.5};

TEST(GEQShapes, EveryShapeFollowsTheRule)
{
  for (int row = 0; row < kShapeRows; ++row) {
    for (int column = 0; column < kShapeColumns; ++column) {
      const TPeqShape& s = peq_table(row, column);
      EXPECT_EQ(s.reserved, 0);
      int n = 0;
      for (int d = 0; d < kPoints; ++d)
        if (ruleValue(kQ[row], column + 1, d) >= 1)
          n = d + 1;
      ASSERT_EQ(s.skip, kPoints - n) << row << "," << column;
      EXPECT_EQ(s.at(0), (column + 1) * 512) << row << "," << column;
      for (int d = 0; d < kPoints; ++d) {
        const int expected = d < n ? ruleValue(kQ[row], column + 1, d) : 0;
        ASSERT_EQ(s.at(d), expected) << row << "," << column << " at " << d;
        if (d > 0 && d < n) {
          EXPECT_LE(s.at(d), s.at(d - 1)) << "falls with the distance";
        }
      }
      // Stored from the farthest point down to the centre.
      EXPECT_EQ(s.values[n - 1], s.at(0));
      EXPECT_EQ(s.values[0], s.at(n - 1));
    }
  }
}

struct TTellingRow {
  int row;
  int column;
  std::vector<int> first;
  int n;
};

TEST(GEQShapes, TellingRows)
{
  const TTellingRow rows[] = {
      {0, 0, {512, 415, 265, 165, 108, 75, 54, 41}, 51},
      {0, 11, {6144, 5663, 4692, 3757, 3000, 2412}, 127},
      {0, 23, {12288, 11773, 10703, 9613}, 183},
      {7, 0, {512, 489, 430, 359, 291, 234}, 80},
      {7, 23, {12288, 12174, 11862, 11423, 10926, 10416}, 214},
  };
  for (const TTellingRow& t : rows) {
    const TPeqShape& s = peq_table(t.row, t.column);
    EXPECT_EQ(s.stored(), t.n) << t.row << "," << t.column;
    for (size_t d = 0; d < t.first.size(); ++d)
      EXPECT_EQ(s.at(int(d)), t.first[d]) << t.row << "," << t.column << " at " << d;
    EXPECT_GE(s.at(t.n - 1), 1);
    EXPECT_EQ(s.at(t.n), 0);
  }
}

struct TGainCase {
  short gain;
  int row;
  int column;
};

TEST(GEQShapes, AGainChoosesItsShape)
{
  // clang-format off
  const TGainCase cases[] = {
      {10, 7, 0},    // +1.0 dB: Q 4.5, the 1 dB peak
      {15, 6, 0},    // +1.5 dB: the same peak, Q 5.0
      {19, 6, 0},    // below 2 dB: drawn as 1 dB
      {29, 6, 1},    // +2.9 dB: drawn as 2 dB
      {35, 6, 2},    {36, 5, 2},  {60, 5, 5},   {-60, 5, 5}, {85, 4, 7}, {86, 3, 7},
      {160, 3, 15},  {170, 2, 16}, {180, 1, 17}, // +18.0 dB: Q 9
      {181, 0, 17},  // +18.1 dB: Q 10
      {240, 0, 23},  {-240, 0, 23}, {1, 7, 0},
  };
  // clang-format on
  for (const TGainCase& c : cases) {
    EXPECT_EQ(lcd_GEQConvrtGainToQ(c.gain), c.row) << c.gain;
    EXPECT_EQ(geqShapeColumn(c.gain), c.column) << c.gain;
  }
}

// A gain takes the shape row of the first gain bound it does not pass, cut or boost alike: at every
// bound of the table, one below it and one above it (past the last bound, the narrowest row 0).
TEST(GEQShapes, EveryGainBoundOfTheTable)
{
  for (int i = 0; i < kGainRowCount; ++i) {
    const int bound = kGainRows[i].bound;
    const int below = i > 0 ? kGainRows[i - 1].bound : -1;
    const int above = i + 1 < kGainRowCount ? kGainRows[i + 1].row : 0;
    SCOPED_TRACE(testing::Message() << "bound " << bound);
    for (int sign : {1, -1}) {
      EXPECT_EQ(lcd_GEQConvrtGainToQ(short(sign * bound)), kGainRows[i].row);
      if (bound - 1 > below) {
        EXPECT_EQ(lcd_GEQConvrtGainToQ(short(sign * (bound - 1))), kGainRows[i].row);
      }
      EXPECT_EQ(lcd_GEQConvrtGainToQ(short(sign * (bound + 1))), above);
    }
  }
  EXPECT_EQ(lcd_GEQConvrtGainToQ(0), kGainRows[0].row) << "no gain";
}

TEST(GEQShapes, BandCentres)
{
  const int expected[] = {0, 8, 17, 26, 35};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(geqBandCentre(i), expected[i]);
  EXPECT_EQ(geqBandCentre(30), 269);
}

// The curve of one band alone, without saturation.
std::vector<int> oneBand(int band, short gain)
{
  qint16 gains[kBands] = {};
  gains[band] = gain;
  qint16 curve[kPoints] = {};
  geqAddBands(curve, gains, SHRT_MAX, SHRT_MIN);
  return std::vector<int>(curve, curve + kPoints);
}

TEST(GEQSum, OneBandLaysItsShapeAroundItsCentre)
{
  // +1.0 dB and +1.5 dB: the same 1 dB peak, the wider shape for the smaller gain.
  const std::vector<int> one = oneBand(15, 10);
  const std::vector<int> oneAndHalf = oneBand(15, 15);
  const int c = geqBandCentre(15);
  EXPECT_EQ(one[c], 512);
  EXPECT_EQ(oneAndHalf[c], 512);
  EXPECT_GT(one[c + 20], oneAndHalf[c + 20]);
  for (int j = 0; j < kPoints; ++j) {
    EXPECT_EQ(one[j], peq_table(7, 0).at(std::abs(j - c))) << j;
    EXPECT_EQ(oneAndHalf[j], peq_table(6, 0).at(std::abs(j - c))) << j;
  }
  EXPECT_EQ(oneBand(15, 29)[c], 2 * 512) << "+2.9 dB is drawn as 2 dB";
  EXPECT_EQ(oneBand(15, 180)[c + 5], peq_table(1, 17).at(5)) << "+18.0 dB: Q 9";
  EXPECT_EQ(oneBand(15, 181)[c + 5], peq_table(0, 17).at(5)) << "+18.1 dB: Q 10";
  // +6.0 and -6.0 dB mirror each other.
  const std::vector<int> up = oneBand(15, 60);
  const std::vector<int> down = oneBand(15, -60);
  for (int j = 0; j < kPoints; ++j)
    EXPECT_EQ(down[j], -up[j]) << j;
  EXPECT_EQ(up[c], 6 * 512);
  // No gain, no curve.
  EXPECT_EQ(oneBand(15, 0), std::vector<int>(kPoints, 0));
}

TEST(GEQSum, TheOuterBandsAtTwentyFourDecibels)
{
  const TPeqShape& s = peq_table(0, 23);
  ASSERT_EQ(s.stored(), 183);
  const std::vector<int> first = oneBand(0, 240);
  EXPECT_EQ(first[0], 12288);
  for (int j = 0; j <= 182; ++j)
    EXPECT_EQ(first[j], s.at(j)) << j;
  for (int j = 183; j < kPoints; ++j)
    EXPECT_EQ(first[j], 0) << j;
  const std::vector<int> last = oneBand(30, 240);
  EXPECT_EQ(last[269], 12288);
  EXPECT_EQ(last[270], s.at(1)) << "the right tail is cut at point 270";
  EXPECT_EQ(last[269 - 182], s.at(182));
  EXPECT_EQ(last[269 - 183], 0);
}

TEST(GEQSum, TheSumSaturatesAsItIsBuilt)
{
  // Bands 11 and 12 at +15 dB under the +-20 dB limits, then band 13 at -15 dB.
  const TCurveLimits& limits = geqCurveLimits(0);
  ASSERT_EQ(limits.upper, 10240);
  ASSERT_EQ(limits.lower, -10240);
  const TPeqShape& s = peq_table(lcd_GEQConvrtGainToQ(150), geqShapeColumn(150));
  ASSERT_EQ(s.at(0), 15 * 512);
  const int c11 = geqBandCentre(10);
  const int c12 = geqBandCentre(11);
  const int c13 = geqBandCentre(12);
  qint16 gains[kBands] = {};
  gains[10] = 150;
  gains[11] = 150;
  qint16 curve[kPoints] = {};
  geqAddBands(curve, gains, limits.upper, limits.lower);
  int clamped = 0;
  for (int j = 0; j < kPoints; ++j) {
    const int sum = s.at(std::abs(j - c11)) + s.at(std::abs(j - c12));
    EXPECT_EQ(curve[j], std::min(sum, 10240)) << j;
    clamped += sum > 10240 ? 1 : 0;
  }
  ASSERT_GT(clamped, 0) << "the two bands overlap beyond the limit";
  ASSERT_GT(s.at(0) + s.at(c12 - c11), 10240);

  // The third band is taken from the clamped value, not from the full sum.
  gains[12] = -150;
  qint16 three[kPoints] = {};
  geqAddBands(three, gains, limits.upper, limits.lower);
  EXPECT_EQ(three[c12], 10240 - s.at(c13 - c12));
  EXPECT_NE(three[c12], s.at(0) + s.at(c12 - c11) - s.at(c13 - c12));
  for (int j = 0; j < kPoints; ++j)
    EXPECT_EQ(three[j], curve[j] - s.at(std::abs(j - c13))) << j;
}

TEST(GEQBars, ColumnsOfTheWindowsCurve)
{
  // 571 x 81: 569 columns at x = 1..569, 2 pixels per dB about the centre row 40.
  qint16 curve[kPoints];
  std::fill(curve, curve + kPoints, qint16(512));
  std::vector<TGEQBar> bars = geqBars(curve, 571, 81, 0);
  ASSERT_EQ(bars.size(), 569u);
  for (int i = 0; i < 569; ++i) {
    EXPECT_EQ(bars[i].x, i + 1);
    EXPECT_EQ(bars[i].top, 38);
    EXPECT_EQ(bars[i].bottom, 39);
  }
  // The last column shows point 269; point 270 is never shown.
  std::fill(curve, curve + kPoints, qint16(0));
  curve[269] = 10240;
  curve[270] = 10240;
  bars = geqBars(curve, 571, 81, 0);
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.back().x, 569);
  EXPECT_EQ(bars.front().top, 0) << "20 dB fills the half height";
  EXPECT_EQ(bars.front().bottom, 39);
  for (const TGEQBar& b : bars)
    EXPECT_EQ((b.x - 1) * kPoints / 571, 269);
  // Cuts hang below the centre row.
  std::fill(curve, curve + kPoints, qint16(-5120));
  bars = geqBars(curve, 571, 81, 2);
  ASSERT_EQ(bars.size(), 569u);
  EXPECT_EQ(bars[0].top, 41);
  EXPECT_EQ(bars[0].bottom, 60);
  // Under a quarter dB nothing is drawn.
  std::fill(curve, curve + kPoints, qint16(100));
  EXPECT_TRUE(geqBars(curve, 571, 81, 0).empty());
}

TEST(GEQBars, TheTopDownRangeHangsFromTheTop)
{
  // -24 dB over 40 dB of an 81-pixel height: a 49-pixel bar from the top edge.
  qint16 curve[kPoints];
  std::fill(curve, curve + kPoints, qint16(-24 * 512));
  const std::vector<TGEQBar> bars = geqBars(curve, 571, 81, 3);
  ASSERT_EQ(bars.size(), 569u);
  for (const TGEQBar& b : bars) {
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.bottom, 48);
  }
  // The limits of that range: 0 at the top, -40 dB at the bottom; types above 3 take it too.
  EXPECT_EQ(geqCurveLimits(3).upper, 0);
  EXPECT_EQ(geqCurveLimits(3).lower, -20480);
  EXPECT_EQ(geqCurveLimits(7).lower, -20480);
  qint16 gains[kBands] = {};
  gains[0] = 150;
  qint16 sum[kPoints] = {};
  geqAddBands(sum, gains, geqCurveLimits(3).upper, geqCurveLimits(3).lower);
  EXPECT_EQ(sum[0], 0) << "a boost stays at the top";
}

}  // namespace
