// The first- and second-order designs: responses at given frequencies, flat and mirrored gains, the
// form arguments, the order rule and the DC filters.

#include "Widgets/FILTER.h"
#include "support/FilterTestRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Design = std::function<void(FILTER&)>;

// A design with its corner frequency, sample rate and q already bound, leaving the gain open. The
// same list can then be run at +6, -6 and 0 dB by the mirror and flatness tests.
struct NamedDesign {
  std::string name;
  std::function<void(FILTER&, double gain)> apply;
};

// Every shelf and peaking design at 1 kHz, 48 kHz, with q = 2 for the peaks.
std::vector<NamedDesign> gainDesigns()
{
  // Argument order differs between the families: the shelves take frequency, gain, rate, while the
  // peaks and setCoef take frequency, rate, gain, q. All are plain numbers, so a swapped pair
  // would still compile and show up as wrong responses.
  return {
      {"LOWS_A", [](FILTER& f, double g) { f.setCoefLOWS_A(1000, g, kFs); }},
      {"LOWS_B", [](FILTER& f, double g) { f.setCoefLOWS_B(1000, g, kFs); }},
      {"HIGS_A", [](FILTER& f, double g) { f.setCoefHIGS_A(1000, g, kFs); }},
      {"HIGS_B", [](FILTER& f, double g) { f.setCoefHIGS_B(1000, g, kFs); }},
      {"LOWS_2A", [](FILTER& f, double g) { f.setCoefLOWS_2A(1000, g, kFs); }},
      {"LOWS_2B", [](FILTER& f, double g) { f.setCoefLOWS_2B(1000, g, kFs); }},
      {"HIGS_2A", [](FILTER& f, double g) { f.setCoefHIGS_2A(1000, g, kFs); }},
      {"HIGS_2B", [](FILTER& f, double g) { f.setCoefHIGS_2B(1000, g, kFs); }},
      {"PDFPQ", [](FILTER& f, double g) { f.setCoefPDFPQ(1000, kFs, g, 2); }},
      {"PDFCQ", [](FILTER& f, double g) { f.setCoefPDFCQ(1000, kFs, g, 2); }},
      {"setCoef", [](FILTER& f, double g) { f.setCoef(1000, kFs, g, 2); }},
  };
}

// Compares coefficients bit for bit, since both sides are expected to come from the same
// arithmetic. The running state in delay and delay1 is not compared.
void expectSameCoefficients(const FILTER& a, const FILTER& b, const std::string& what)
{
  // Stops the helper on different orders, because the loop below sizes both arrays from a alone
  // and could otherwise read past the end of b's.
  ASSERT_EQ(a.order, b.order) << what;
  // Five coefficients per second-order section: order 2 gives 5 * 2 / 2 = 5. Order 1 gives 0, so
  // the null coef of a first-order filter is not read.
  for (long i = 0; i < 5 * a.evenOrder / 2; ++i)
    EXPECT_EQ(a.coef[i], b.coef[i]) << what << " coefficient " << i;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(a.coef1[i], b.coef1[i]) << what << " first-order coefficient " << i;
}

}  // namespace

TEST(FilterSectionDesigns, ResponsesAtGivenFrequencies)
{
  const struct {
    const char* name;
    Design design;
    double frequency;
    double db;
  } cases[] = {
      // Shelves, +6 dB at 1 kHz: form A carries the gain's corner at fc, form B the 0 dB corner.
      {"LOWS_A", [](FILTER& f) { f.setCoefLOWS_A(1000, 6, kFs); }, 1000, 3.963},
      {"LOWS_2A", [](FILTER& f) { f.setCoefLOWS_2A(1000, 6, kFs); }, 1000, 3.963},
      {"HIGS_A", [](FILTER& f) { f.setCoefHIGS_A(1000, 6, kFs); }, 1000, 3.963},
      {"HIGS_2A", [](FILTER& f) { f.setCoefHIGS_2A(1000, 6, kFs); }, 1000, 3.963},
      {"LOWS_B", [](FILTER& f) { f.setCoefLOWS_B(1000, 6, kFs); }, 1000, 2.037},
      {"LOWS_2B", [](FILTER& f) { f.setCoefLOWS_2B(1000, 6, kFs); }, 1000, 2.037},
      {"HIGS_B", [](FILTER& f) { f.setCoefHIGS_B(1000, 6, kFs); }, 1000, 2.037},
      {"HIGS_2B", [](FILTER& f) { f.setCoefHIGS_2B(1000, 6, kFs); }, 1000, 2.037},
      // The plateau carries the full gain, the other end 0 dB.
      {"LOWS_A", [](FILTER& f) { f.setCoefLOWS_A(1000, 6, kFs); }, 1, 6.000},
      {"LOWS_2A", [](FILTER& f) { f.setCoefLOWS_2A(1000, 6, kFs); }, 1, 6.000},
      {"LOWS_B", [](FILTER& f) { f.setCoefLOWS_B(1000, 6, kFs); }, 1, 6.000},
      {"LOWS_2B", [](FILTER& f) { f.setCoefLOWS_2B(1000, 6, kFs); }, 1, 6.000},
      {"HIGS_A", [](FILTER& f) { f.setCoefHIGS_A(1000, 6, kFs); }, 23999, 6.000},
      {"HIGS_2A", [](FILTER& f) { f.setCoefHIGS_2A(1000, 6, kFs); }, 23999, 6.000},
      {"HIGS_B", [](FILTER& f) { f.setCoefHIGS_B(1000, 6, kFs); }, 23999, 6.000},
      {"HIGS_2B", [](FILTER& f) { f.setCoefHIGS_2B(1000, 6, kFs); }, 23999, 6.000},
      {"LOWS_2A", [](FILTER& f) { f.setCoefLOWS_2A(1000, 6, kFs); }, 23999, 0.000},
      {"HIGS_2B", [](FILTER& f) { f.setCoefHIGS_2B(1000, 6, kFs); }, 1, 0.000},
      {"LOWS_A cut", [](FILTER& f) { f.setCoefLOWS_A(1000, -6, kFs); }, 1000, -3.963},
      {"HIGS_2B cut", [](FILTER& f) { f.setCoefHIGS_2B(1000, -6, kFs); }, 1000, -2.037},
      // Peaks: the full gain at fc.
      {"PDFPQ", [](FILTER& f) { f.setCoefPDFPQ(1000, kFs, 6, 2); }, 1000, 6.000},
      {"PDFCQ", [](FILTER& f) { f.setCoefPDFCQ(1000, kFs, 6, 2); }, 1000, 6.000},
      {"setCoef", [](FILTER& f) { f.setCoef(1000, kFs, 6, 2); }, 1000, 6.000},
      {"PDFPQ", [](FILTER& f) { f.setCoefPDFPQ(1000, kFs, 6, 2); }, 707, 2.989},
      {"PDFCQ", [](FILTER& f) { f.setCoefPDFCQ(1000, kFs, 6, 2); }, 707, 1.242},
      {"PDFPQ cut", [](FILTER& f) { f.setCoefPDFPQ(1000, kFs, -6, 2); }, 707, -2.989},
      // Q designs, q = 4.
      {"LPFQfct", [](FILTER& f) { f.setCoefLPFQfct(1000, 4, kFs); }, 1000, 12.041},
      {"BPFQfct", [](FILTER& f) { f.setCoefBPFQfct(1000, 4, kFs); }, 1000, 12.041},
      {"BPF_Q", [](FILTER& f) { f.setCoefBPF_Q(1000, 4, kFs); }, 1000, 0.000},
      {"LPFQfct", [](FILTER& f) { f.setCoefLPFQfct(1000, 4, kFs); }, 0, 0.000},
      // Second-order Butterworth.
      {"HPF", [](FILTER& f) { f.setCoefHPF(1000.0, kFs); }, 1000, -3.010},
      {"LPF", [](FILTER& f) { f.setCoefLPF(1000.0, kFs); }, 1000, -3.010},
      {"LPF", [](FILTER& f) { f.setCoefLPF(1000.0, kFs); }, 0, 0.000},
      // DC filters: a one-pole smoother is flat at 0 Hz; the DC cut removes 0 Hz.
      {"DcfLPF", [](FILTER& f) { f.setDcfLPF(100.0, kFs); }, 0, 0.000},
      {"DcfHPF", [](FILTER& f) { f.setDcfHPF(100.0, kFs); }, 0, -100.0},
  };
  for (const auto& c : cases) {
    // A new filter for each row, so no coefficients or order carry over. It starts at order 2, and
    // the two DC rows change it to order 1 inside the design call.
    FILTER f;
    c.design(f);
    EXPECT_NEAR(f.power(c.frequency, kFs), c.db, kDb) << c.name << " at " << c.frequency << " Hz";
  }
}

// A cut must undo the boost of the same size at each frequency, so the two responses in dB add up
// to zero. This covers points far from 1 kHz as well as the slopes around it, where a cut built
// with its corner in the wrong place would stop matching.
TEST(FilterSectionDesigns, CutMirrorsBoost)
{
  for (const auto& d : gainDesigns()) {
    FILTER boost, cut;
    d.apply(boost, 6);
    d.apply(cut, -6);
    for (double fr : {1.0, 100.0, 707.0, 1000.0, 1414.0, 5000.0, 23999.0})
      EXPECT_NEAR(boost.power(fr, kFs), -cut.power(fr, kFs), 1e-9) << d.name << " at " << fr << " Hz";
  }
}

// At 0 dB the numerator and denominator have to cancel. The exact check on coef[0] pins the scale
// at 1, and the sweep shows that the remaining terms cancel too, which coef[0] alone can't tell.
TEST(FilterSectionDesigns, ZeroGainIsFlat)
{
  for (const auto& d : gainDesigns()) {
    FILTER f;
    d.apply(f, 0);
    EXPECT_EQ(f.coef[0], 1.0) << d.name;
    for (double fr : {1.0, 100.0, 1000.0, 10000.0, 23999.0})
      EXPECT_NEAR(f.power(fr, kFs), 0.0, 1e-9) << d.name << " at " << fr << " Hz";
  }
}

// These shelves need one delay but live in a second-order section, so b2 and a2 must be written as
// zero and not left as they were.
TEST(FilterSectionDesigns, FirstOrderShelvesLeaveTheSecondOrderTermsZero)
{
  for (double gain : {6.0, -6.0}) {
    FILTER f;
    // Plants 9.0 as a leftover from an earlier design. The order is already 2, so the arrays are
    // not replaced and the zeros can only come from the design's own writes.
    f.coef[2] = f.coef[4] = 9.0;
    EXPECT_EQ(f.setCoefLOWS_A(1000, gain, kFs), 0);
    EXPECT_EQ(f.coef[2], 0.0);
    EXPECT_EQ(f.coef[4], 0.0);
    f.coef[2] = f.coef[4] = 9.0;
    EXPECT_EQ(f.setCoefHIGS_B(1000, gain, kFs), 0);
    EXPECT_EQ(f.coef[2], 0.0);
    EXPECT_EQ(f.coef[4], 0.0);
    EXPECT_EQ(f.setCoefLOWS_B(1000, gain, kFs), 0);
    EXPECT_EQ(f.setCoefHIGS_A(1000, gain, kFs), 0);
  }
}

TEST(FilterSectionDesigns, FormArgumentSelectsTheForm)
{
  using Shelf = void (*)(FILTER&, double gain, short form, bool withForm);
  // One shelf family: the call under test and the two explicit designs it should match. When
  // withForm is false, byForm leaves the argument out, so the default value in the declaration is
  // what gets tested.
  const struct {
    const char* name;
    Shelf byForm;
    std::function<void(FILTER&, double)> formA;
    std::function<void(FILTER&, double)> formB;
  } families[] = {
      {"LOWS",
       [](FILTER& f, double g, short form, bool withForm) {
         EXPECT_EQ(withForm ? f.setCoefLOWS(1000, g, kFs, form) : f.setCoefLOWS(1000, g, kFs), 0);
       },
       [](FILTER& f, double g) { f.setCoefLOWS_A(1000, g, kFs); },
       [](FILTER& f, double g) { f.setCoefLOWS_B(1000, g, kFs); }},
      {"HIGS",
       [](FILTER& f, double g, short form, bool withForm) {
         EXPECT_EQ(withForm ? f.setCoefHIGS(1000, g, kFs, form) : f.setCoefHIGS(1000, g, kFs), 0);
       },
       [](FILTER& f, double g) { f.setCoefHIGS_A(1000, g, kFs); },
       [](FILTER& f, double g) { f.setCoefHIGS_B(1000, g, kFs); }},
      {"LOWS_2",
       [](FILTER& f, double g, short form, bool withForm) {
         if (withForm)
           f.setCoefLOWS_2(1000, g, kFs, form);
         else
           f.setCoefLOWS_2(1000, g, kFs);
       },
       [](FILTER& f, double g) { f.setCoefLOWS_2A(1000, g, kFs); },
       [](FILTER& f, double g) { f.setCoefLOWS_2B(1000, g, kFs); }},
      {"HIGS_2",
       [](FILTER& f, double g, short form, bool withForm) {
         if (withForm)
           f.setCoefHIGS_2(1000, g, kFs, form);
         else
           f.setCoefHIGS_2(1000, g, kFs);
       },
       [](FILTER& f, double g) { f.setCoefHIGS_2A(1000, g, kFs); },
       [](FILTER& f, double g) { f.setCoefHIGS_2B(1000, g, kFs); }},
  };
  for (const auto& family : families) {
    for (double gain : {6.0, -4.5}) {
      FILTER a, b;
      family.formA(a, gain);
      family.formB(b, gain);
      // Form 1 selects B, and other values fall back to A. Values on both sides of 1, a negative
      // one included, hold that rule in place.
      for (short form : {0, 2, -1}) {
        FILTER f;
        family.byForm(f, gain, form, true);
        expectSameCoefficients(f, a, std::string(family.name) + " form " + std::to_string(form));
      }
      FILTER one, plain;
      family.byForm(one, gain, 1, true);
      // The 0 passed here must go unused. Were it forwarded, form A would come out and the
      // comparison with b would fail, as the two forms differ at these gains.
      family.byForm(plain, gain, 0, false);
      expectSameCoefficients(one, b, std::string(family.name) + " form 1");
      expectSameCoefficients(plain, b, std::string(family.name) + " without a form");
    }
  }
}

TEST(FilterSectionDesigns, SecondOrderButterworthCoefficients)
{
  FILTER f;
  f.setCoefHPF(1000.0, kFs);
  // Order is b0, b1, b2, a1, a2, with feedback added. The numerator sums to zero, which blocks 0
  // Hz. At half the sample rate it is 4 * 0.91159 = 3.64635, equal to 1 + 1.81534 + 0.83101, so
  // the gain there is 1.
  const double hpf[] = {0.9115866680128315, -1.823173336025663, 0.9115866680128315, 1.8153410827045682,
                        -0.8310055893467576};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(f.coef[i], hpf[i], 1e-12) << i;

  FILTER n2;
  // The type of the first argument picks the overload: a long is the order, a double is the
  // frequency of the second-order design. Dropping the L or the .0 would change or confuse the
  // choice.
  n2.setCoefLPF(2L, 1000, kFs);
  f.setCoefLPF(1000.0, kFs);
  expectSameCoefficients(f, n2, "LPF");
}

// Retuning must not click while audio runs, so a design keeps the delays when the order already
// fits and clears the filter when it has to change it.
TEST(FilterSectionDesigns, OrderRuleRetunesARunningFilter)
{
  // The same order keeps the running state.
  FILTER f;
  // Five samples of a step fill the delays with nonzero values, so a cleared state could not pass
  // for a kept one.
  f.setCoefLPF(1000.0, kFs);
  for (int i = 0; i < 5; ++i)
    f.cal(1.0);
  double state[4];
  for (int i = 0; i < 4; ++i)
    state[i] = f.delay[i];
  f.setCoefPDFPQ(2000, kFs, 3, 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(f.delay[i], state[i]) << i;

  // Another order starts over: order 2, state and first-order section zero.
  FILTER g(3);
  g.coef1[0] = g.coef1[2] = 0.5;
  g.setDelay(0.25);
  // setOrder by itself keeps coef1 and delay1, so the zeros checked below show that a design
  // changing the order clears the first-order section as well.
  g.setCoefLOWS_2B(1000, 6, kFs);
  EXPECT_EQ(g.order, 2);
  EXPECT_EQ(g.oddOrder, 0);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(g.delay[i], 0.0);
  for (double v : g.coef1)
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(g.delay1[0], 0.0);
  EXPECT_EQ(g.delay1[1], 0.0);

  // The DC filters need order 1: from order 2 they start over, then keep their state.
  FILTER d;
  d.setDelay(0.5);
  EXPECT_EQ(d.setDcfLPF(100.0, kFs), 0);
  EXPECT_EQ(d.order, 1);
  EXPECT_EQ(d.coef, nullptr);
  EXPECT_EQ(d.delay1[1], 0.0);
  // From a cleared state this leaves y = k, about 0.013 for 100 Hz at 48 kHz. A nonzero value is
  // needed for the check after setDcfHPF to mean anything.
  d.cal(1.0);
  const double y = d.delay1[1];
  d.setDcfHPF(30.0, kFs);
  EXPECT_EQ(d.delay1[1], y);
}

TEST(FilterSectionDesigns, DcFilterCoefficients)
{
  FILTER f;
  EXPECT_EQ(f.setDcfLPF(0.25), 0);
  // With k = 0.25 the smoother is y = k x + (1 - k) y[n-1], giving 0.25, 0 and 0.75. The DC cut
  // uses 1 - k / 2 = 0.875 in all three places, negated for x[n-1], so its numerator sums to zero.
  EXPECT_EQ(f.coef1[0], 0.25);
  EXPECT_EQ(f.coef1[1], 0.0);
  EXPECT_EQ(f.coef1[2], 0.75);
  f.setDcfHPF(0.25);
  EXPECT_EQ(f.coef1[0], 0.875);
  EXPECT_EQ(f.coef1[1], -0.875);
  EXPECT_EQ(f.coef1[2], 0.875);

  // The two-argument forms take k = 1 - exp(-2 pi fc / fs).
  const double k = 1 - std::exp((-100.0 * 6.283185307179586) / kFs);
  FILTER g, h;
  g.setDcfLPF(100.0, kFs);
  h.setDcfLPF(k);
  expectSameCoefficients(g, h, "DcfLPF");
  g.setDcfHPF(100.0, kFs);
  h.setDcfHPF(k);
  expectSameCoefficients(g, h, "DcfHPF");

  // The smoother settles on a step; the DC cut lets a step through and then decays.
  FILTER s, c;
  s.setDcfLPF(500.0, kFs);
  c.setDcfHPF(500.0, kFs);
  double ys = 0, yc = 0;
  // At 500 Hz k is about 0.063. The smoother's error shrinks by about 0.937 per sample and the DC
  // cut's output by about 0.968, so 5000 samples leave both far below 1e-9.
  for (int i = 0; i < 5000; ++i) {
    ys = s.cal(1.0);
    yc = c.cal(1.0);
  }
  EXPECT_NEAR(ys, 1.0, 1e-9);
  EXPECT_NEAR(yc, 0.0, 1e-9);
}
