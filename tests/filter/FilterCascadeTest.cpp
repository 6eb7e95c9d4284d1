// The designs of any order: pole values, section layout, responses at the band edges and the
// closed-form magnitude of the Butterworth and Chebyshev prototypes over a dense frequency grid.

#include "Widgets/FILTER.h"
#include "support/FilterTestRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

double prewarped(double f)
{
  return std::tan(f * std::numbers::pi / kFs);
}

// Section i of f compared with five expected values.
void expectSection(const FILTER& f, long i, const double* expected, double tolerance, const std::string& what)
{
  for (int j = 0; j < 5; ++j)
    EXPECT_NEAR(f.coef[5 * i + j], expected[j], tolerance) << what << " section " << i << " coefficient " << j;
}

void scale(double* c, double factor)
{
  for (int j = 0; j < 3; ++j)
    c[j] *= factor;
}

// Chebyshev polynomial of the first kind.
double chebyshev(long n, double x)
{
  if (std::fabs(x) <= 1)
    return std::cos(n * std::acos(x));
  return std::cosh(n * std::acosh(std::fabs(x))) * ((x < 0 && n % 2 == 1) ? -1 : 1);
}

}  // namespace

TEST(FilterCascades, ButterworthHighPassOrderTwoCoefficients)
{
  const double a = 0.7071067811865475, b = 0.09269245403820653, c = 0.004295945517812516;
  const double t = prewarped(1000);
  EXPECT_NEAR((a + a) * t, b, 1e-15);
  EXPECT_NEAR(t * t, c, 1e-15);
  FILTER f;
  f.setCoefHPF(2L, 1000, kFs);
  const double expected[] = {0.9115866680128315, -1.823173336025663, 0.9115866680128315, 1.8153410827045682,
                             -0.8310055893467576};
  expectSection(f, 0, expected, 1e-12, "HPF(2)");
  double viaTransform[5];
  FILTER::HpfCoefToZet(b, c, viaTransform);
  expectSection(f, 0, viaTransform, 1e-12, "HpfCoefToZet");
}

TEST(FilterCascades, ButterworthPolesOfOrdersThreeAndFour)
{
  const double t = prewarped(1000);
  FILTER f;
  f.setCoefLPF(3L, 1000, kFs);
  EXPECT_EQ(f.order, 3);
  EXPECT_EQ(f.evenOrder, 2);
  double s[5];
  FILTER::LpfCoefToZet((0.5 + 0.5) * t, t * t, s);
  scale(s, t * t);
  expectSection(f, 0, s, 1e-15, "LPF(3)");
  EXPECT_DOUBLE_EQ(f.coef1[0], t / (t + 1));
  EXPECT_DOUBLE_EQ(f.coef1[1], t / (t + 1));
  EXPECT_DOUBLE_EQ(f.coef1[2], (1 - t) / (t + 1));

  f.setCoefLPF(4L, 1000, kFs);
  EXPECT_EQ(f.evenOrder, 4);
  EXPECT_EQ(f.oddOrder, 0);
  const double poles[] = {-std::cos(5 * std::numbers::pi / 8), -std::cos(7 * std::numbers::pi / 8)};
  for (long k = 0; k < 2; ++k) {
    FILTER::LpfCoefToZet((poles[k] + poles[k]) * t, t * t, s);
    scale(s, t * t);
    expectSection(f, k, s, 1e-15, "LPF(4)");
  }

  // The high-pass of order 3 ends in the high-pass form of the first-order section.
  f.setCoefHPF(3L, 1000, kFs);
  EXPECT_DOUBLE_EQ(f.coef1[0], 1 / (t + 1));
  EXPECT_DOUBLE_EQ(f.coef1[1], -1 / (t + 1));
  EXPECT_DOUBLE_EQ(f.coef1[2], (1 - t) / (t + 1));
}

TEST(FilterCascades, ChebyshevEvenOrderRippleFactor)
{
  const double eps = 0.5088471399095875, v = 0.7139876794317627, factor = 0.8912509381337455;
  EXPECT_NEAR(std::sqrt(std::pow(10.0, 0.1) - 1), eps, 1e-15);
  EXPECT_NEAR(std::asinh(1 / eps) / 2, v, 1e-15);
  EXPECT_NEAR(1 / std::sqrt(eps * eps + 1), factor, 1e-15);

  // The one pole pair of order 2 from the given epsilon and v; section 0 is scaled by the factor.
  const double theta = std::numbers::pi / 4;
  const double sigma = -std::sinh(v) * std::sin(theta), omega = std::cosh(v) * std::cos(theta);
  const double b0 = sigma * -2, c0 = sigma * sigma + omega * omega;
  const double t = prewarped(1000);
  double s[5];
  FILTER::HpfCoefToZet((b0 / c0) * t, ((1 / c0) * t) * t, s);
  scale(s, factor);
  FILTER f;
  f.setCoefHPFChev(2L, 1000, 1, kFs);
  expectSection(f, 0, s, 1e-12, "HPFChev(2)");

  // The odd orders have no factor: 0 dB at fs/2 for the high-pass.
  f.setCoefHPFChev(3L, 1000, 1, kFs);
  EXPECT_NEAR(f.power(kFs / 2, kFs), 0.0, 1e-9);
  f.setCoefHPFChev(4L, 1000, 1, kFs);
  EXPECT_NEAR(f.power(kFs / 2, kFs), -1.0, 1e-9);
}

TEST(FilterCascades, InverseChebyshevLevel)
{
  // Level 40 is a stopband 92 dB down: epsilon = 1/sqrt(10^9.2 - 1).
  const double eps = 2.5118864323020286e-05;
  const double t = prewarped(1000);
  FILTER f;
  f.setCoefLPFIChev(1L, 1000, 40, kFs);
  // Order 1: sinh(v) = 1/epsilon, so p = t * epsilon.
  const double p = t * eps;
  EXPECT_NEAR(f.coef1[0], p / (p + 1), 1e-12 * p);
  EXPECT_NEAR(f.coef1[2], (1 - p) / (p + 1), 1e-12);
  for (long n : {2L, 3L, 4L, 5L}) {
    f.setCoefLPFIChev(n, 1000, 40, kFs);
    EXPECT_NEAR(f.power(1000, kFs), -92.0, kDb) << n;
    f.setCoefHPFIChev(n, 1000, 40, kFs);
    EXPECT_NEAR(f.power(1000, kFs), -92.0, kDb) << n;
  }
  // Level 0 is 96 dB.
  f.setCoefLPFIChev(4L, 1000, 0, kFs);
  EXPECT_NEAR(f.power(1000, kFs), -96.0, kDb);

  FILTER g;
  g.setCoefLPFIChev(2L, 1000, 400, kFs);
  EXPECT_NEAR(g.power(500, kFs), -39.077, kDb);
  EXPECT_NEAR(g.power(0, kFs), 0.0, kDb);
  EXPECT_NEAR(g.power(1000, kFs), -56.0, kDb);
}

TEST(FilterCascades, BandDesignLayout)
{
  const double tl = prewarped(500), th = prewarped(2000);
  FILTER f;
  f.setCoefBPF(2L, 500, 2000, kFs);
  EXPECT_EQ(f.order, 4);
  EXPECT_EQ(f.evenOrder, 4);
  EXPECT_EQ(f.oddOrder, 0);

  f.setCoefBPF(3L, 500, 2000, kFs);
  EXPECT_EQ(f.order, 6);
  EXPECT_EQ(f.evenOrder, 6);
  EXPECT_EQ(f.oddOrder, 0);
  double s[5];
  FILTER::BpfCoefToZet(th - tl, tl * th, s);
  scale(s, th - tl);
  expectSection(f, 2, s, 1e-15, "BPF(3) real pole");
  // Pair 0 gives sections 0 and 1, section 0 carrying the gain.
  const double a = -std::cos(4 * std::numbers::pi / 6);
  double b1, c1, b2, c2;
  FILTER::BpfCoefTrans(a + a, 1, tl, th, &b1, &c1, &b2, &c2);
  FILTER::BpfCoefToZet(b1, c1, s);
  scale(s, (th - tl) * (th - tl));
  expectSection(f, 0, s, 1e-15, "BPF(3) pair 0");
  FILTER::BpfCoefToZet(b2, c2, s);
  expectSection(f, 1, s, 1e-15, "BPF(3) pair 0");
  // Every band-pass section has its zeros at 0 Hz and fs/2.
  for (long i = 0; i < 3; ++i) {
    EXPECT_EQ(f.coef[5 * i + 1], 0.0);
    EXPECT_EQ(f.coef[5 * i + 2], -f.coef[5 * i]);
  }
  EXPECT_EQ(f.power(0, kFs), -100.0);

  // The band-elimination sections put their zeros at the band centre.
  f.setCoefBEF(3L, 500, 2000, kFs);
  const double centre = std::atan(std::sqrt(tl * th)) * kFs / std::numbers::pi;
  EXPECT_LT(f.power(centre, kFs), -90.0);
  for (long n = 1; n <= 6; ++n) {
    f.setCoefBEF(n, 500, 2000, kFs);
    EXPECT_NEAR(f.power(0, kFs), 0.0, kDb) << n;
    EXPECT_NEAR(f.power(kFs / 2, kFs), 0.0, kDb) << n;
  }
}

TEST(FilterCascades, PoleTransforms)
{
  // The band pole pairs multiply out to the band transform of s^2 + b s + c:
  // (s^2 + w0^2)^2 + b W s (s^2 + w0^2) + c W^2 s^2 with W = th - tl.
  const double tl = 0.2, th = 0.7, b = 0.8, c = 1.3;
  double B1, C1, B2, C2;
  FILTER::BpfCoefTrans(b, c, tl, th, &B1, &C1, &B2, &C2);
  const double w = th - tl, w02 = tl * th;
  EXPECT_NEAR(B1 + B2, b * w, 1e-12);
  EXPECT_NEAR(C1 + C2 + B1 * B2, 2 * w02 + c * w * w, 1e-12);
  EXPECT_NEAR(B1 * C2 + B2 * C1, b * w * w02, 1e-12);
  EXPECT_NEAR(C1 * C2, w02 * w02, 1e-12);

  // The zero pairs multiply out to (s^2 + w0^2)^2 + Z W^2 s^2.
  const double z = 2.5;
  double Z1, Z2;
  FILTER::BuboCoefTrans(tl, th, z, &Z1, &Z2);
  EXPECT_NEAR(Z1 * Z2, w02 * w02, 1e-12);
  EXPECT_NEAR(Z1 + Z2, 2 * w02 + z * w * w, 1e-12);

  // The transforms write only the given slot.
  double cells[15];
  for (double& x : cells)
    x = 7.0;
  EXPECT_EQ(FILTER::BpfCoefToZet(0.1, 0.2, cells + 5), 0);
  FILTER::IChevLpfCoefToZet(0.1, 0.2, 0.3, cells + 5);
  FILTER::IChevHpfCoefToZet(0.1, 0.2, 0.3, cells + 5);
  FILTER::BefCoefToZet(0.1, 0.2, 0.3, cells + 5);
  FILTER::HpfCoefToZet(0.1, 0.2, cells + 5);
  FILTER::LpfCoefToZet(0.1, 0.2, cells + 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(cells[i], 7.0);
    EXPECT_EQ(cells[10 + i], 7.0);
  }
}

TEST(FilterCascades, ResponsesAtTheEdges)
{
  using Design = std::function<void(FILTER&, long n)>;
  const struct {
    const char* name;
    Design design;
    double edges[2];
    int edgeCount;
    double db;
  } cases[] = {
      {"HPF", [](FILTER& f, long n) { f.setCoefHPF(n, 1000, kFs); }, {1000}, 1, -3.010},
      {"LPF", [](FILTER& f, long n) { f.setCoefLPF(n, 1000, kFs); }, {1000}, 1, -3.010},
      {"BPF", [](FILTER& f, long n) { f.setCoefBPF(n, 500, 2000, kFs); }, {500, 2000}, 2, -3.010},
      {"BEF", [](FILTER& f, long n) { f.setCoefBEF(n, 500, 2000, kFs); }, {500, 2000}, 2, -3.010},
      {"HPFChev", [](FILTER& f, long n) { f.setCoefHPFChev(n, 1000, 1, kFs); }, {1000}, 1, -1.000},
      {"LPFChev", [](FILTER& f, long n) { f.setCoefLPFChev(n, 1000, 1, kFs); }, {1000}, 1, -1.000},
      {"BPFChev", [](FILTER& f, long n) { f.setCoefBPFChev(n, 500, 2000, 1, kFs); }, {500, 2000}, 2, -1.000},
      {"BEFChev", [](FILTER& f, long n) { f.setCoefBEFChev(n, 500, 2000, 1, kFs); }, {500, 2000}, 2, -1.000},
      {"HPFIChev", [](FILTER& f, long n) { f.setCoefHPFIChev(n, 1000, 400, kFs); }, {1000}, 1, -56.000},
      {"LPFIChev", [](FILTER& f, long n) { f.setCoefLPFIChev(n, 1000, 400, kFs); }, {1000}, 1, -56.000},
      {"BPFIChev", [](FILTER& f, long n) { f.setCoefBPFIChev(n, 500, 2000, 400, kFs); }, {500, 2000}, 2, -56.000},
      {"BEFIChev", [](FILTER& f, long n) { f.setCoefBEFIChev(n, 500, 2000, 400, kFs); }, {500, 2000}, 2, -56.000},
  };
  for (const auto& c : cases) {
    for (long n = 1; n <= 8; ++n) {
      FILTER f;
      c.design(f, n);
      for (int e = 0; e < c.edgeCount; ++e)
        EXPECT_NEAR(f.power(c.edges[e], kFs), c.db, kDb) << c.name << " order " << n << " at " << c.edges[e];
    }
  }
}

TEST(FilterCascades, PassbandsAtZeroAndTheCentre)
{
  for (long n = 1; n <= 8; ++n) {
    FILTER f;
    // Chebyshev low-pass: even orders start at the ripple's bottom, odd ones at 0 dB.
    f.setCoefLPFChev(n, 1000, 1, kFs);
    EXPECT_NEAR(f.power(0, kFs), n % 2 == 0 ? -1.0 : 0.0, kDb) << n;
    f.setCoefLPFIChev(n, 1000, 400, kFs);
    EXPECT_NEAR(f.power(0, kFs), 0.0, kDb) << n;
    f.setCoefHPFIChev(n, 1000, 400, kFs);
    EXPECT_NEAR(f.power(kFs / 2, kFs), 0.0, kDb) << n;
    f.setCoefBEFIChev(n, 500, 2000, 400, kFs);
    EXPECT_NEAR(f.power(0, kFs), 0.0, kDb) << n;
    EXPECT_NEAR(f.power(kFs / 2, kFs), 0.0, kDb) << n;
    f.setCoefBPF(n, 500, 2000, kFs);
    EXPECT_NEAR(f.power(1000, kFs), 0.0, 0.001) << n;
    // The inverse Chebyshev band-pass is flat at the centre from order 2 on; the passband of order 1
    // is a narrow peak at the prewarped centre (1001.6 Hz).
    f.setCoefBPFIChev(n, 500, 2000, 400, kFs);
    EXPECT_NEAR(f.power(1000, kFs), n == 1 ? -4.522 : 0.0, kDb) << n;
  }
  FILTER f;
  f.setCoefBPFIChev(1L, 500, 2000, 400, kFs);
  const double centre = std::atan(std::sqrt(prewarped(500) * prewarped(2000))) * kFs / std::numbers::pi;
  EXPECT_NEAR(centre, 1001.6, 0.05);
  EXPECT_NEAR(f.power(centre, kFs), 0.0, 1e-9);
}

// Independent of the design code: |H|^2 of the Butterworth prototype is 1 / (1 + x^(2n)) and of the
// Chebyshev prototype 1 / (1 + eps^2 T_n(x)^2), with x = W/Wc for a low-pass and Wc/W for a high-pass in
// the prewarped variable W = tan(pi f / fs).
TEST(FilterCascades, PrototypeMagnitudeOverADenseGrid)
{
  enum Kind { kButterworth, kChebyshev };
  const struct {
    const char* name;
    Kind kind;
    bool highPass;
  } designs[] = {{"LPF", kButterworth, false},
                 {"HPF", kButterworth, true},
                 {"LPFChev", kChebyshev, false},
                 {"HPFChev", kChebyshev, true}};
  int compared = 0;
  for (const auto& d : designs) {
    for (double fc : {100.0, 1000.0, 10000.0}) {
      for (double ripple : {0.5, 1.0, 3.0}) {
        if (d.kind == kButterworth && ripple != 1.0)
          continue;
        const double eps2 = std::pow(10.0, ripple / 10) - 1;
        for (long n = 1; n <= 8; ++n) {
          FILTER f;
          if (d.kind == kButterworth)
            d.highPass ? f.setCoefHPF(n, fc, kFs) : f.setCoefLPF(n, fc, kFs);
          else
            d.highPass ? f.setCoefHPFChev(n, fc, ripple, kFs) : f.setCoefLPFChev(n, fc, ripple, kFs);
          const double wc = prewarped(fc);
          for (int i = 1; i < 2000; ++i) {
            const double fr = 24000.0 * i / 2000;
            const double w = prewarped(fr);
            const double x = d.highPass ? wc / w : w / wc;
            const double h2 = d.kind == kButterworth ? 1 / (1 + std::pow(x, 2.0 * n))
                                                     : 1 / (1 + eps2 * chebyshev(n, x) * chebyshev(n, x));
            const double db = 10 * std::log10(h2);
            if (db < -120)
              continue;
            ++compared;
            ASSERT_NEAR(f.power(fr, kFs), db, 1e-6)
                << d.name << " order " << n << " fc " << fc << " ripple " << ripple << " at " << fr << " Hz";
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 50000);
}

TEST(FilterCascades, OrderRule)
{
  // A design of the same order keeps the running state.
  FILTER f;
  f.setCoefLPF(4L, 1000, kFs);
  for (int i = 0; i < 3; ++i)
    f.cal(1.0);
  double state[8];
  for (int i = 0; i < 8; ++i)
    state[i] = f.delay[i];
  f.setCoefHPFChev(4L, 2000, 0.5, kFs);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(f.delay[i], state[i]) << i;
  f.setCoefBPF(2L, 500, 2000, kFs);  // order 4 as well
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(f.delay[i], state[i]) << i;

  // Another order starts from zero state.
  f.setCoefLPF(5L, 1000, kFs);
  EXPECT_EQ(f.order, 5);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(f.delay[i], 0.0) << i;
  f.cal(1.0);
  EXPECT_NE(f.delay1[1], 0.0);
  f.setCoefBEF(2L, 500, 2000, kFs);
  EXPECT_EQ(f.order, 4);
  EXPECT_EQ(f.delay1[0], 0.0);
  EXPECT_EQ(f.delay1[1], 0.0);
  for (double v : f.coef1)
    EXPECT_EQ(v, 0.0);

  // Order 0 leaves an empty filter.
  f.setCoefHPF(0L, 1000, kFs);
  EXPECT_EQ(f.order, 0);
  EXPECT_EQ(f.coef, nullptr);
  EXPECT_EQ(f.cal(0.5), 0.5);
  f.setCoefLPFChev(0L, 1000, 1, kFs);
  f.setCoefBEFChev(0L, 500, 2000, 1, kFs);
  EXPECT_EQ(f.power(1000, kFs), 0.0);
}
