// The mapping of the reverb graph's points from a flat value rectangle onto its axes in perspective:
// an affine mapping with one oblique axis. All arithmetic is in single precision.
#pragma once

#include <QtGlobal>

class AxisConv {
public:
  AxisConv();

  // Value rectangle (x1, y1)..(x2, y2). SetAxisY: the x axis runs from pixel (ox, oy) to (ex, ey)
  // and the y axis is vertical, len pixels long (negative len points up). SetAxisX: the y axis
  // runs from (ox, oy) to (ex, ey) and the x axis is horizontal, len pixels long.
  void SetAxisY(float x1, float y1, float x2, float y2, float ox, float oy, float ex, float ey, float len);
  void SetAxisY(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 ox, qint32 oy, qint32 ex, qint32 ey, qint32 len);
  void SetAxisX(float x1, float y1, float x2, float y2, float ox, float oy, float ex, float ey, float len);
  void SetAxisX(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 ox, qint32 oy, qint32 ex, qint32 ey, qint32 len);

  // Maps the point in place; the integer form cuts the results toward zero.
  void GetPoint(float* x, float* y) const;
  void GetPoint(qint32* x, qint32* y) const;

  float mValXSpan;
  float mValX0;
  float mValYSpan;
  float mValY0;
  float mXPerU;
  float mPixX0;
  float mYPerV;
  float mPixY0;
  float mYPerU;  // cross term: pixels in y per unit of normalised x
  float mXPerV;  // cross term: pixels in x per unit of normalised y
};
