// The filter's shape, state, sample evaluation and response, apart from any design.

#include "Widgets/FILTER.h"
#include "support/FilterTestRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void setSection(double* c, double b0, double b1, double b2, double a1, double a2)
{
  c[0] = b0;
  c[1] = b1;
  c[2] = b2;
  c[3] = a1;
  c[4] = a2;
}

}  // namespace

TEST(FilterShape, OrdersGiveSectionsAndZeroedArrays)
{
  const struct {
    long order;
    long even;
    long odd;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 2, 0}, {3, 2, 1}, {4, 4, 0}, {7, 6, 1}, {16, 16, 0}};
  for (const auto& c : cases) {
    FILTER f(c.order);
    EXPECT_EQ(f.order, c.order);
    EXPECT_EQ(f.evenOrder, c.even) << c.order;
    EXPECT_EQ(f.oddOrder, c.odd) << c.order;
    if (c.even == 0) {
      EXPECT_EQ(f.coef, nullptr);
      EXPECT_EQ(f.delay, nullptr);
    }
    for (long i = 0; i < 5 * c.even / 2; ++i)
      EXPECT_EQ(f.coef[i], 0.0);
    for (long i = 0; i < 4 * c.even / 2; ++i)
      EXPECT_EQ(f.delay[i], 0.0);
    // The first-order section is zero from construction too.
    for (double v : f.coef1)
      EXPECT_EQ(v, 0.0);
    for (double v : f.delay1)
      EXPECT_EQ(v, 0.0);
  }
  FILTER byDefault;
  EXPECT_EQ(byDefault.order, 2);
  EXPECT_EQ(byDefault.evenOrder, 2);
  EXPECT_EQ(byDefault.oddOrder, 0);
}

TEST(FilterShape, SetOrderGivesFreshArraysAndKeepsTheFirstOrderSection)
{
  FILTER f(3);
  setSection(f.coef, 1, 2, 3, 4, 5);
  f.delay[0] = 7;
  f.coef1[0] = 0.5;
  f.delay1[1] = 0.25;
  f.setOrder(5);
  EXPECT_EQ(f.evenOrder, 4);
  for (long i = 0; i < 10; ++i)
    EXPECT_EQ(f.coef[i], 0.0);
  for (long i = 0; i < 8; ++i)
    EXPECT_EQ(f.delay[i], 0.0);
  EXPECT_EQ(f.coef1[0], 0.5);
  EXPECT_EQ(f.delay1[1], 0.25);
}

TEST(FilterShape, NegativeOrderIsAnEmptyFilter)
{
  FILTER f(-3);
  EXPECT_EQ(f.coef, nullptr);
  EXPECT_EQ(f.delay, nullptr);
  EXPECT_EQ(f.cal(0.75), 0.75);
  EXPECT_EQ(f.power(1000, kFs), 0.0);
  f.setCoefLPF(-3L, 1000, kFs);
  f.setCoefBPF(-3L, 500, 2000, kFs);
  EXPECT_EQ(f.cal(0.5), 0.5);
}

TEST(FilterState, ClearClearDelayAndSetDelay)
{
  FILTER f(3);
  setSection(f.coef, 1, 2, 3, 4, 5);
  f.coef1[0] = f.coef1[1] = f.coef1[2] = 6;

  f.setDelay(0.5);
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(f.delay[i], 0.5);
  EXPECT_EQ(f.delay1[0], 0.5);
  EXPECT_EQ(f.delay1[1], 0.5);

  f.clearDelay();
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(f.delay[i], 0.0);
  EXPECT_EQ(f.delay1[0], 0.0);
  EXPECT_EQ(f.delay1[1], 0.0);
  EXPECT_EQ(f.coef[4], 5.0);
  EXPECT_EQ(f.coef1[2], 6.0);

  f.setDelay(1.0);
  f.clear();
  for (long i = 0; i < 5; ++i)
    EXPECT_EQ(f.coef[i], 0.0);
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(f.delay[i], 0.0);
  for (double v : f.coef1)
    EXPECT_EQ(v, 0.0);
  for (double v : f.delay1)
    EXPECT_EQ(v, 0.0);
}

TEST(FilterEvaluation, OrderZeroPassesEverything)
{
  FILTER f(0);
  for (double x : {0.0, 1.0, -0.5, 1e300})
    EXPECT_EQ(f.cal(x), x);
  EXPECT_EQ(f.cal(-7L), -7.0);
  for (double fr : {0.0, 1.0, 1000.0, 23999.0}) {
    EXPECT_EQ(f.power(fr, kFs), 0.0);
    EXPECT_EQ(f.phase(fr, kFs), 0.0);
  }
}

TEST(FilterEvaluation, SectionRecursionWithFeedbackAdded)
{
  FILTER f(2);
  setSection(f.coef, 0.5, 0.25, 0.125, 0.5, -0.25);
  // y[n] = 0.5 x[n] + 0.25 x[n-1] + 0.125 x[n-2] + 0.5 y[n-1] - 0.25 y[n-2] for an impulse.
  const double expected[] = {0.5, 0.5, 0.25, -0.0, -0.0625};
  double x = 1.0;
  for (double e : expected) {
    EXPECT_DOUBLE_EQ(f.cal(x), e);
    x = 0.0;
  }
  EXPECT_DOUBLE_EQ(f.delay[2], -0.0625);
  EXPECT_DOUBLE_EQ(f.delay[3], -0.0);
}

TEST(FilterEvaluation, OddOrderRunsTheSectionThenTheFirstOrderSection)
{
  // Section: doubles its input. First-order: y = x + x[n-1] + 0.5 y[n-1].
  const auto make = [](FILTER& f) {
    setSection(f.coef, 2, 0, 0, 0, 0);
    f.coef1[0] = 1;
    f.coef1[1] = 1;
    f.coef1[2] = 0.5;
  };
  FILTER f(3);
  make(f);
  EXPECT_DOUBLE_EQ(f.cal(1.0), 2.0);
  EXPECT_DOUBLE_EQ(f.cal(0.0), 2.0 + 1.0);  // x[n-1] of the first-order section is the section's output
  EXPECT_DOUBLE_EQ(f.delay1[0], 0.0);
  EXPECT_DOUBLE_EQ(f.delay1[1], 3.0);

  // n = 0 skips every second-order section but still runs the first-order one.
  FILTER g(3);
  make(g);
  EXPECT_DOUBLE_EQ(g.cal(0L, 1.0), 1.0);
  EXPECT_EQ(g.delay[0], 0.0);
  EXPECT_DOUBLE_EQ(g.delay1[0], 1.0);

  // Order 1 runs the first-order section alone.
  FILTER h(1);
  h.coef1[0] = 3;
  EXPECT_DOUBLE_EQ(h.cal(2L), 6.0);
}

TEST(FilterEvaluation, SectionCountIsKeptToTheFilter)
{
  FILTER f(4), g(4);
  for (FILTER* p : {&f, &g}) {
    setSection(p->coef, 0.5, 0.1, 0, 0.2, 0);
    setSection(p->coef + 5, 2, 0, 0.3, 0, -0.1);
  }
  for (double x : {1.0, -0.5, 0.25, 0.0}) {
    EXPECT_EQ(f.cal(64L, x), g.cal(x));
  }
  // One section only.
  FILTER h(4);
  setSection(h.coef, 0.5, 0, 0, 0, 0);
  setSection(h.coef + 5, 2, 0, 0, 0, 0);
  EXPECT_EQ(h.cal(2L, 1.0), 0.5);
  EXPECT_EQ(h.cal(3L, 1.0), 0.5);
  EXPECT_EQ(h.cal(-2L, 1.0), 1.0);
}

TEST(FilterEvaluation, SetDelayThenCalOnADcLowPassGivesTheValue)
{
  FILTER f;
  f.setDcfLPF(40.0, kFs);
  for (double v : {0.7, -3.0, 1000.0}) {
    f.setDelay(v);
    EXPECT_DOUBLE_EQ(f.cal(v), v);
  }
}

TEST(FilterResponse, AllZeroCoefficientsGiveMinus100)
{
  FILTER f;
  EXPECT_EQ(f.power(1000, kFs), -100.0);
  FILTER g(3);
  EXPECT_EQ(g.power(20, kFs), -100.0);
}

TEST(FilterResponse, MagnitudeAndPhaseOfKnownSections)
{
  // A one-sample delay in the section: 0 dB and a phase of -w.
  FILTER f(2);
  setSection(f.coef, 0, 1, 0, 0, 0);
  const double w = 1000.0 * 2 * std::numbers::pi / kFs;
  EXPECT_NEAR(f.power(1000, kFs), 0.0, 1e-12);
  EXPECT_NEAR(f.phase(1000, kFs), -w, 1e-12);

  // Then the first-order section delays once more and halves.
  FILTER g(3);
  setSection(g.coef, 0, 1, 0, 0, 0);
  g.coef1[1] = 0.5;
  EXPECT_NEAR(g.power(1000, kFs), 20 * std::log10(0.5), 1e-12);
  EXPECT_NEAR(g.phase(1000, kFs), -2 * w, 1e-12);

  // A gain of -1: the phase is at the edge of the range, the magnitude 0 dB.
  FILTER h(1);
  h.coef1[0] = -1;
  EXPECT_NEAR(std::fabs(h.phase(0, kFs)), std::numbers::pi, 1e-12);
  EXPECT_NEAR(h.power(5000, kFs), 0.0, 1e-12);

  // A pole: 1 / (1 - 0.5 z^-1) is 6.0206 dB at 0 Hz and -3.5218 dB at fs/2.
  FILTER p(1);
  p.coef1[0] = 1;
  p.coef1[2] = 0.5;
  EXPECT_NEAR(p.power(0, kFs), 20 * std::log10(2.0), 1e-12);
  EXPECT_NEAR(p.power(kFs / 2, kFs), 20 * std::log10(1 / 1.5), 1e-12);
}
