// The reverb graph's axis mapping.

#include "Widgets/CReverbGraph/AxisConv.h"

#include <gtest/gtest.h>

// The horizontal axis slants here: its end (100, 0) lies at pixel (150, 150), 50 above the origin
// (50, 200), while the level axis runs straight up 100 pixels. So (50, 5) gives y = 200 - 25 - 50
// = 125.
TEST(AxisConv, VerticalLevelAxis)
{
  AxisConv a;
  EXPECT_EQ(a.mXPerV, 0.0f);
  EXPECT_EQ(a.mYPerU, 0.0f);
  a.SetAxisY(0, 0, 100, 10, 50, 200, 150, 150, -100);
  const struct {
    float x, y, px, py;
  } points[] = {{100, 0, 150, 150}, {0, 10, 50, 100}, {50, 5, 100, 125}, {0, 0, 50, 200}};
  for (const auto& p : points) {
    float x = p.x, y = p.y;
    a.GetPoint(&x, &y);
    EXPECT_FLOAT_EQ(x, p.px) << p.x << "," << p.y;
    EXPECT_FLOAT_EQ(y, p.py) << p.x << "," << p.y;
  }
}

TEST(AxisConv, HorizontalTimeAxis)
{
  AxisConv a;
  a.SetAxisX(0.0f, 0.0f, 100.0f, 10.0f, 50.0f, 200.0f, 80.0f, 170.0f, 100.0f);
  float x = 100, y = 0;
  a.GetPoint(&x, &y);
  EXPECT_FLOAT_EQ(x, 150);
  EXPECT_FLOAT_EQ(y, 200);
  qint32 ix = 0, iy = 10;
  a.GetPoint(&ix, &iy);
  EXPECT_EQ(ix, 80);
  EXPECT_EQ(iy, 170);
}

// Of the two cross terms, SetAxisX sets mXPerV (80 - 50 = 30) and SetAxisY sets mYPerU (150 - 200
// = -50), so a reused object keeps the slant of an earlier setup.
TEST(AxisConv, EachSetupKeepsTheOtherCrossTerm)
{
  AxisConv a;
  a.SetAxisX(0, 0, 100, 10, 50, 200, 80, 170, 100);
  a.SetAxisY(0, 0, 100, 10, 50, 200, 150, 150, -100);
  EXPECT_EQ(a.mXPerV, 30.0f);  // from SetAxisX
  EXPECT_EQ(a.mYPerU, -50.0f);
  a.SetAxisX(0, 0, 100, 10, 0, 0, 10, 20, 100);
  EXPECT_EQ(a.mYPerU, -50.0f);
  EXPECT_EQ(a.mXPerV, 10.0f);
}

TEST(AxisConv, IntegerPointsAreCutTowardZero)
{
  AxisConv a;
  // x maps to x * 1.09 over a value span of 100 and 109 pixels.
  a.SetAxisY(0, 0, 100, 1, 0, 0, 109, 0, 1);
  qint32 x = 10, y = 0;
  a.GetPoint(&x, &y);
  // Rounding would give 11 here, and a floor would give -11 below.
  EXPECT_EQ(x, 10);  // 10.9
  x = -10;
  y = 0;
  a.GetPoint(&x, &y);
  EXPECT_EQ(x, -10);  // -10.9
}
