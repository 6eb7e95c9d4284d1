// The arithmetic of the graphic-EQ response curve: the band shapes (peq_table, built once from
// the response of a second-order peaking section), the shape a band gain chooses, the saturating
// sum of the 31 bands on the 271-point grid and the bars that draw the sum.
#pragma once

#include "Widgets/CGEQCurve/data/GEQCurveTables.h"

#include <QtGlobal>

#include <vector>

// One half of a symmetric band shape: values[0 .. n-1] hold the shape from the farthest non-zero
// distance n - 1 down to the centre; the skip points beyond are zero. Units of 1/512 dB.
struct TPeqShape {
  quint16 reserved = 0;
  quint16 skip = 0;
  qint16 values[NS_GEQCurveTables::kPoints] = {};

  int stored() const { return NS_GEQCurveTables::kPoints - skip; }
  // The shape at a distance from the centre, 0 beyond the stored points.
  int at(int distance) const
  {
    const int n = stored();
    return distance >= 0 && distance < n ? values[n - 1 - distance] : 0;
  }
};

// The shape of Q row (0..7) and peak-gain column (0..23, peak column + 1 dB); both are clamped.
const TPeqShape& peq_table(int row, int column);

// The Q row of a band gain (tenths of a dB).
short lcd_GEQConvrtGainToQ(short gain);
// The shape column of a band gain: whole dB, truncated, less one; gains below 2 dB take column 0.
int geqShapeColumn(short gain);
// The grid point at the centre of band 0..30: 0, 8, 17, 26, ..., 269.
int geqBandCentre(int band);
// The limits of the summed curve for a limit type.
const NS_GEQCurveTables::TCurveLimits& geqCurveLimits(unsigned limitType);

// Adds the 31 bands (gains in tenths of a dB, band 1 first) into the curve, in band order,
// clamping to [lower, upper] after every single addition.
void geqAddBands(qint16* curve, const qint16* gains, qint16 upper, qint16 lower);

// One vertical line of the drawn curve, from top to bottom inclusive, at pixel column x.
struct TGEQBar {
  int x;
  int top;
  int bottom;
};
// The bars of the curve in a widget of that size for a limit type: columns 1 .. width - 2, one for
// every column whose bar is at least a pixel long; the centre row height / 2 is never drawn.
std::vector<TGEQBar> geqBars(const qint16* curve, int width, int height, unsigned limitType);
