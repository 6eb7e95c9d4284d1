// The rules that draw the rows of the EQ curve's response tables (EqCurveTables.cpp holds their
// points): bells between key rows, the logistic shelf, the straight-line roll-off, and mirrors.
#pragma once

#include <QtGlobal>

// A bell row known at given distances from the centre.
struct EqBellKeyRow {
  int row;
  const qint16* values;  // one value per distance of its family
};

// The entries on either side of the centre that stay at or above 256, given for a few rows.
struct EqBellWidth {
  int row;
  int halfWidth;
};

struct EqBellFamily {
  const int* steps;  // ascending distances from the centre, 0 first; the last lies at the high end
  int stepCount;
  const EqBellKeyRow* keys;  // ascending rows, the first 0 and the last the family's last row
  int keyCount;
  const EqBellWidth* widths;  // ascending rows, the same first and last rows
  int widthCount;
};

// A falling logistic curve from top through two points.
struct EqLogisticCurve {
  double top;
  int index0;
  double value0;
  int index1;
  double value1;
};

// One point of a curve drawn in straight lines.
struct EqCurvePoint {
  int index;
  qint16 value;
};

// Fills one bell row of the family (256 entries, centre at index 127).
void makeEqBellRow(const EqBellFamily& family, int row, qint16* out);
// Fills a row with the logistic curve; mirrored, entry i is the curve at index 254 - i.
void makeEqLogisticRow(const EqLogisticCurve& curve, bool mirrored, qint16* out);
// Fills a row with straight lines between ascending points (the first at 0, the last at 255);
// mirrored as above.
void makeEqPolylineRow(const EqCurvePoint* points, int count, bool mirrored, qint16* out);
