// The constants of the graphic-EQ response curve: the Q of each row of band shapes, the gain
// bounds that choose a row, and the limits of the summed curve per limit type (data in
// GEQCurveTables.cpp).
#pragma once

#include <QtGlobal>

namespace NS_GEQCurveTables {

// clang-format off
constexpr int kShapeRows = 8;      // Q rows, narrowest first
// clang-format on
constexpr int kShapeColumns = 24;  // peak gains 1 .. 24 dB
// clang-format off
constexpr int kPoints = 271;       // the curve grid: 90 points a decade, 9 a band step
// clang-format on
constexpr int kBands = 31;
// clang-format off
constexpr int kUnitsPerDb = 512;   // the curve's fixed point
// clang-format on

// The Q of each row.
extern const double kRowQ[kShapeRows];

// A band gain of magnitude up to bound (tenths of a dB) takes the row; larger than every bound,
// row 0. Rows of the smaller bounds come first.
struct TGainRow {
  int bound;
  int row;
};
extern const TGainRow kGainRows[];
extern const int kGainRowCount;

// The saturation limits of the summed curve (1/512 dB) per limit type; types above the last row
// take the last row.
struct TCurveLimits {
  qint16 upper;
  qint16 lower;
  bool hangsFromTop;  // bars of values <= 0 hang from the top edge (0 dB at the top)
  int dbPerHeight;  // dB over the whole height (hanging) or over half the height
};
extern const TCurveLimits kCurveLimits[];
extern const int kCurveLimitCount;

}  // namespace NS_GEQCurveTables
