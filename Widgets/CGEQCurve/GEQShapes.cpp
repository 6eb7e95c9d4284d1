/*
 * Turns band gains into the vertical bars of a response curve, without touching a widget or the
 * server. Each non-zero gain selects a precomputed half shape by its magnitude, and geqAddBands()
 * mirrors it about the band's centre and adds it to the grid. geqBars() then samples the grid once
 * per pixel column. The limit type given to geqBars() should be the one whose limits bounded the
 * sum, since it also sets the scale.
 */
#include "Widgets/CGEQCurve/GEQShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace NS_GEQCurveTables;

namespace {

// The response in dB, at a distance of d grid points from the centre, of an analogue second-order
// peaking section of that Q and peak gain, whose gain widens only the numerator.
double peakingResponse(double q, double gainDb, int d)
{
  // k is the peak gain as an amplitude ratio and w the frequency ratio at distance d, so d = 90
  // gives w = 10. At d = 0, w is 1 and a is 0, which leaves k * k and returns exactly gainDb.
  const double k = std::pow(10.0, gainDb / 20.0);
  const double w = std::pow(10.0, d / 90.0);
  const double a = (1.0 - w * w) * (1.0 - w * w);
  const double numerator = a + (w * k / q) * (w * k / q);
  const double denominator = a + (w / q) * (w / q);
  return 10.0 * std::log10(numerator / denominator);
}

using TShapeTable = std::array<std::array<TPeqShape, kShapeColumns>, kShapeRows>;

TShapeTable buildShapes()
{
  TShapeTable table{};
  for (int row = 0; row < kShapeRows; ++row) {
    for (int column = 0; column < kShapeColumns; ++column) {
      int half[kPoints];
      int n = 0;
      for (int d = 0; d < kPoints; ++d) {
        half[d] = int(std::floor(kUnitsPerDb * peakingResponse(kRowQ[row], column + 1.0, d) + 0.5));
        // n ends one past the farthest distance that still rounds to at least one unit. The copy
        // below reverses the order, because TPeqShape::at() expects the centre last.
        if (half[d] >= 1)
          n = d + 1;
      }
      TPeqShape& shape = table[row][column];
      shape.skip = quint16(kPoints - n);
      for (int i = 0; i < n; ++i)
        shape.values[i] = qint16(half[n - 1 - i]);
    }
  }
  return table;
}

}  // namespace

const TPeqShape& peq_table(int row, int column)
{
  // Built on the first call and kept for the life of the program; the language guarantees a single
  // initialisation even with several threads.
  static const TShapeTable table = buildShapes();
  return table[std::clamp(row, 0, kShapeRows - 1)][std::clamp(column, 0, kShapeColumns - 1)];
}

short lcd_GEQConvrtGainToQ(short gain)
{
  // The first bound that is large enough wins, so the table must stay in ascending order. A gain
  // of -125 takes bound 160 and row 3 (Q 7); 200 exceeds them all and takes row 0 (Q 10).
  const int a = std::abs(int(gain));
  for (int i = 0; i < kGainRowCount; ++i)
    if (a <= kGainRows[i].bound)
      return short(kGainRows[i].row);
  return 0;
}

int geqShapeColumn(short gain)
{
  const int whole = std::abs(int(gain)) / 10;
  return whole == 0 ? 0 : std::min(whole - 1, kShapeColumns - 1);
}

int geqBandCentre(int band)
{
  return band <= 0 ? 0 : 9 * band - 1;
}

const TCurveLimits& geqCurveLimits(unsigned limitType)
{
  return kCurveLimits[std::min(limitType, unsigned(kCurveLimitCount - 1))];
}

void geqAddBands(qint16* curve, const qint16* gains, qint16 upper, qint16 lower)
{
  for (int band = 0; band < kBands; ++band) {
    const qint16 g = gains[band];
    if (g == 0)
      continue;
    const int sign = g > 0 ? 1 : -1;
    const TPeqShape& shape = peq_table(lcd_GEQConvrtGainToQ(g), geqShapeColumn(g));
    const int reach = shape.stored() - 1;
    const int centre = geqBandCentre(band);
    for (int j = std::max(0, centre - reach); j <= std::min(kPoints - 1, centre + reach); ++j) {
      // The sum is formed in int, so it cannot overflow 16 bits before the clamp. Clamping at each
      // step makes the band order matter: with upper 10240, 10000 + 6144 - 6144 ends at 4096, not
      // 10000.
      const int sum = curve[j] + sign * shape.at(std::abs(j - centre));
      curve[j] = qint16(std::clamp(sum, int(lower), int(upper)));
    }
  }
}

std::vector<TGEQBar> geqBars(const qint16* curve, int width, int height, unsigned limitType)
{
  std::vector<TGEQBar> bars;
  if (width < 3 || height <= 0)
    return bars;
  const TCurveLimits& limits = geqCurveLimits(limitType);
  const int half = height / 2;
  const double span = limits.hangsFromTop ? height : half;
  for (int x = 0; x <= width - 3; ++x) {
    const int v = curve[(x * kPoints) / width];
    // With height 100 and limit type 0, a value of 5120 (10 dB) gives 10 * 50 / 20 = 25 pixels,
    // rows 25 to 49. With type 3, -5120 gives 10 * 100 / 40 = 25 pixels, rows 0 to 24.
    const int length = int(std::floor(std::abs(v) / double(kUnitsPerDb) * span / limits.dbPerHeight + 0.5));
    if (length == 0)
      continue;
    const int column = x + 1;
    if (v > 0)
      bars.push_back({column, half - length, half - 1});
    else if (!limits.hangsFromTop)
      bars.push_back({column, half + 1, half + length});
    else
      bars.push_back({column, 0, length - 1});
  }
  return bars;
}
