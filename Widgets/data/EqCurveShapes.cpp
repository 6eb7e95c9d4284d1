// The rules of the EQ curve's response rows. Every entry is rounded to the nearest whole number,
// halves away from zero.
//
// A bell row is symmetric about index 127 and read against u = log2(d + 1) for d steps from the
// centre, in straight lines between its points:
//  - the points of the row at the family's distances: between two key rows, each value lies on the
//    straight line from the lower key row's value to the upper one's, by the row's place between
//    them (a * (1 - t) + b * t);
//  - the row falls through 256 half a step past its half-width, which lies on the straight line
//    between the widths given for the rows around it, rounded to the nearest, halves to even;
//  - a point that lies on the wrong side of that crossing (below 256 within the half-width, or
//    above it beyond) is left out;
//  - every entry within the half-width is at least 256, every entry beyond it at most 255.
// The 129 entries from the centre to the high end (d = 0 to 128) are drawn; the low side mirrors
// them, so the low end (index 0) holds the entry 127 steps from the centre.
#include "Widgets/data/EqCurveShapes.h"

#include "Widgets/data/EqCurveTables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxBellPoints = 16;

qint16 rounded(double value)
{
  return qint16(std::lround(value));
}

// The straight line through the points (xs, ys) at x, extended past the last point.
double onPolyline(const double* xs, const double* ys, int count, double x)
{
  int i = 0;
  while (i < count - 2 && x > xs[i + 1])
    ++i;
  const double t = (x - xs[i]) / (xs[i + 1] - xs[i]);
  return ys[i] + t * (ys[i + 1] - ys[i]);
}

// The pair of given rows around row: the index of the lower one.
template <typename Key>
int lowerKey(const Key* keys, int count, int row)
{
  int k = 0;
  while (k < count - 2 && row > keys[k + 1].row)
    ++k;
  return k;
}

int halfWidthOf(const EqBellFamily& family, int row)
{
  const EqBellWidth* w = family.widths + lowerKey(family.widths, family.widthCount, row);
  const int span = w[1].row - w[0].row;
  const int scaled = w[0].halfWidth * span + (w[1].halfWidth - w[0].halfWidth) * (row - w[0].row);
  int width = scaled / span;
  const int twiceRest = 2 * (scaled % span);
  if (twiceRest > span || (twiceRest == span && width % 2 != 0))
    ++width;
  return width;
}

void fillMirrored(qint16* out, bool mirrored, auto&& at)
{
  for (int i = 0; i < kEqCurveTableWidth; ++i)
    out[i] = rounded(at(mirrored ? kEqCurveTableWidth - 2 - i : i));
}

}  // namespace

void makeEqBellRow(const EqBellFamily& family, int row, qint16* out)
{
  const EqBellKeyRow* key = family.keys + lowerKey(family.keys, family.keyCount, row);
  const double t = double(row - key[0].row) / double(key[1].row - key[0].row);
  const int halfWidth = halfWidthOf(family, row);
  const double crossing = std::log2(halfWidth + 1.5);

  double xs[kMaxBellPoints];
  double ys[kMaxBellPoints];
  int count = 0;
  bool crossed = false;
  for (int s = 0; s < family.stepCount && count < kMaxBellPoints - 1; ++s) {
    const double u = std::log2(family.steps[s] + 1.0);
    const double value = key[0].values[s] * (1 - t) + key[1].values[s] * t;
    if (!crossed && u > crossing) {
      xs[count] = crossing;
      ys[count++] = 256;
      crossed = true;
    }
    if ((u < crossing && value > 256) || (u > crossing && value < 256)) {
      xs[count] = u;
      ys[count++] = value;
    }
  }

  for (int d = 0; d <= kEqCurveTableWidth - 1 - kEqCurveCentre; ++d) {
    qint16 value = rounded(onPolyline(xs, ys, count, std::log2(d + 1.0)));
    value = d <= halfWidth ? std::max<qint16>(value, 256) : std::min<qint16>(value, 255);
    out[kEqCurveCentre + d] = value;
    if (d <= kEqCurveCentre)
      out[kEqCurveCentre - d] = value;
  }
}

void makeEqLogisticRow(const EqLogisticCurve& curve, bool mirrored, qint16* out)
{
  const double a = std::log(curve.top / curve.value0 - 1);
  const double b = std::log(curve.top / curve.value1 - 1);
  const double k = (b - a) / (curve.index1 - curve.index0);
  const double centre = curve.index0 - a / k;
  fillMirrored(out, mirrored, [&](int i) { return curve.top / (1 + std::exp(k * (i - centre))); });
}

void makeEqPolylineRow(const EqCurvePoint* points, int count, bool mirrored, qint16* out)
{
  double xs[kMaxBellPoints];
  double ys[kMaxBellPoints];
  const int n = std::min(count, kMaxBellPoints);
  for (int p = 0; p < n; ++p) {
    xs[p] = points[p].index;
    ys[p] = points[p].value;
  }
  fillMirrored(out, mirrored, [&](int i) { return onPolyline(xs, ys, n, i); });
}
