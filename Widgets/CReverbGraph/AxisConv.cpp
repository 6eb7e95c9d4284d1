// The reverb graph's axis mapping.

#include "Widgets/CReverbGraph/AxisConv.h"

#include "Widgets/CReverbGraph/ReverbUtils.h"

// Maps a point by normalising it to u and v over the value rectangle, then adding both axis terms
// to the origin pixel. One of the setters must run before GetPoint, since the zero spans set here
// would be divided by. Each setter writes just one of the two cross terms and relies on the zero
// given here for the other, so one object should serve one kind of axis.
AxisConv::AxisConv()
    : mValXSpan(0), mValX0(0), mValYSpan(0), mValY0(0), mXPerU(0), mPixX0(0), mYPerV(0), mPixY0(0), mYPerU(0), mXPerV(0)
{
}

void AxisConv::SetAxisY(float x1, float y1, float x2, float y2, float ox, float oy, float ex, float ey, float len)
{
  mValXSpan = x2 - x1;
  mValX0 = x1;
  mValYSpan = y2 - y1;
  mValY0 = y1;
  mXPerU = ex - ox;
  mPixX0 = ox;
  mYPerV = len;
  mPixY0 = oy;
  mYPerU = ey - oy;
}

void AxisConv::SetAxisY(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 ox, qint32 oy, qint32 ex, qint32 ey,
                        qint32 len)
{
  SetAxisY(float(x1), float(y1), float(x2), float(y2), float(ox), float(oy), float(ex), float(ey), float(len));
}

void AxisConv::SetAxisX(float x1, float y1, float x2, float y2, float ox, float oy, float ex, float ey, float len)
{
  mValXSpan = x2 - x1;
  mValX0 = x1;
  mValYSpan = y2 - y1;
  mValY0 = y1;
  mXPerU = len;
  mPixX0 = ox;
  mYPerV = ey - oy;
  mPixY0 = oy;
  mXPerV = ex - ox;
}

void AxisConv::SetAxisX(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 ox, qint32 oy, qint32 ex, qint32 ey,
                        qint32 len)
{
  SetAxisX(float(x1), float(y1), float(x2), float(y2), float(ox), float(oy), float(ex), float(ey), float(len));
}

void AxisConv::GetPoint(float* x, float* y) const
{
  // With values from 100 to 300, x = 150 gives u = 0.25; points outside the rectangle are
  // extrapolated, not limited.
  const float u = (*x - mValX0) / mValXSpan;
  const float v = (*y - mValY0) / mValYSpan;
  *x = u * mXPerU + v * mXPerV + mPixX0;
  *y = v * mYPerV + u * mYPerU + mPixY0;
}

void AxisConv::GetPoint(qint32* x, qint32* y) const
{
  float fx = float(*x), fy = float(*y);
  GetPoint(&fx, &fy);
  *x = ReverbUtils::CutToLong(fx);
  *y = ReverbUtils::CutToLong(fy);
}
