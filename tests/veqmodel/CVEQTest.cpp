// The vintage equaliser model: parameters, band designs and magnitude responses.

#include "Widgets/CVEQGraph/CVEQ.h"
#include "VEQTestSupport.h"
#include "Widgets/CVEQGraph/CEqAll.h"
#include "Widgets/CVEQGraph/CNLClassA.h"
#include "Widgets/CVEQGraph/FILTER2PEQ.h"
#include "Widgets/FILTER.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Log-spaced frequencies from 20 Hz to 20 kHz.
std::vector<double> grid(int n = 60)
{
  std::vector<double> f;
  for (int i = 0; i < n; ++i)
    f.push_back(20.0 * std::pow(1000.0, double(i) / (n - 1)));
  return f;
}

// The band-pass coefficients a1, a2, b0 by the bilinear transform, for a Q already corrected.
void expectDesign(const FILTER2PEQ& band, double freq, double fs, double q)
{
  const double T = 1 / fs;
  const double w = (2 / T) * std::tan(2 * std::numbers::pi * freq * T / 2);
  const double A = 2 * w / q * T;
  const double B = w * w * T * T;
  const double D = A + 4 + B;
  EXPECT_NEAR(band.coef[0], (2 * B - 8) / D, 1e-12);
  EXPECT_NEAR(band.coef[1], (4 - A + B) / D, 1e-12);
  EXPECT_NEAR(band.coef[2], A / D, 1e-12);
}

}  // namespace

TEST(CVEQ, Construction)
{
  CVEQ m;
  EXPECT_EQ(m.GetSampleRate(), 44100.0);
  EXPECT_EQ(m.algoMode, 0);
  EXPECT_EQ(m.GetEq1Sel(), 2);
  EXPECT_EQ(m.GetEq6Sel(), 2);
  const double freqs[] = {100, 200, 400, 800, 1600, 3200};
  for (short b = 1; b <= 6; ++b) {
    EXPECT_EQ(m.GetEqSwValue(b), 1);
    EXPECT_EQ(m.GetEqLevValue(b), 0.0);
    EXPECT_EQ(m.GetEqFreqValue(b), freqs[b - 1]);
    EXPECT_EQ(m.GetEqQValue(b), (b == 1 || b == 6) ? -1.0 : 1.0);
  }
  for (short b : {0, 7, -1}) {
    EXPECT_EQ(m.GetEqSwValue(b), -1);
    EXPECT_EQ(m.GetEqFreqValue(b), -1.0);
    EXPECT_EQ(m.GetEqLevValue(b), -1.0);
    EXPECT_EQ(m.GetEqQValue(b), -1.0);
  }
  EXPECT_EQ(m.inGain, 1.0);
  EXPECT_EQ(m.outGain, 1.0);
  EXPECT_EQ(m.lsvFreq, 1000.0);
  EXPECT_EQ(m.drive, 1.0);
  EXPECT_EQ(m.makeup, 1.0);
  // No coefficient is computed before the first band parameter.
  for (int ch = 0; ch < 2; ++ch) {
    for (FILTER2PEQ* b : {m.eq2[ch], m.eq3[ch], m.eq4[ch], m.eq5[ch]}) {
      EXPECT_EQ(b->order, 2);
      EXPECT_EQ(b->state, 0);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b->coef[i], 0.0);
    }
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(m.eq1[ch]->coef[i], 0.0);
    // Each channel's view holds that channel's six filters.
    CEqAll* v = m.eqAll[ch];
    EXPECT_EQ(v->eq1, m.eq1[ch]);
    EXPECT_EQ(v->eq2, m.eq2[ch]);
    EXPECT_EQ(v->eq5, m.eq5[ch]);
    EXPECT_EQ(v->eq6, m.eq6[ch]);
  }
}

TEST(CVEQ, LevelsAndSwitches)
{
  CVEQ m;
  m.setParameter(2, -100.0f);
  EXPECT_EQ(m.inGain, 0.0);
  m.setParameter(27, -18.0f);
  EXPECT_NEAR(m.outGain, 0.1259, 1e-4);
  m.setParameter(2, 6.0f);
  EXPECT_NEAR(m.inGain, 1.9953, 1e-4);
  m.setParameter(32, -100.0f);
  EXPECT_EQ(m.drive, 0.0);
  m.setParameter(33, 20.0f);
  EXPECT_NEAR(m.makeup, 10.0, 1e-12);
  m.setParameter(4, 0.9f);  // truncated toward zero
  EXPECT_EQ(m.GetEqSwValue(1), 0);
  m.setParameter(24, 1.0f);
  EXPECT_EQ(m.GetEqSwValue(6), 1);
  m.setParameter(3, 3.7f);
  EXPECT_EQ(m.GetEq1Sel(), 3);
  // The sample rate is not a settable parameter; 36 and beyond are ignored.
  m.setParameter(36, 48000.0f);
  m.setParameter(37, 5.0f);
  m.setParameter(-1, 5.0f);
  EXPECT_EQ(m.GetSampleRate(), 44100.0);
}

TEST(CVEQ, ClassASettingsReachBothSaturators)
{
  CVEQ m;
  loadInit(m);
  for (CNLClassA* nl : m.nl) {
    EXPECT_NEAR(nl->lsvGain, 10.53, 1e-5);
    EXPECT_NEAR(nl->sqMix, 0.029, 1e-7);
    EXPECT_EQ(nl->tapeSw, 0);
    EXPECT_EQ(nl->trSw, 0);
  }
  m.setParameter(34, 1.0f);
  m.setParameter(35, 1.0f);
  m.setParameter(31, 0.05f);
  for (CNLClassA* nl : m.nl) {
    EXPECT_EQ(nl->tapeSw, 1);
    EXPECT_EQ(nl->trSw, 1);
    EXPECT_NEAR(nl->sqMix, 0.05, 1e-7);
  }
  // The analog mode leaves the saturators as they are.
  m.sqMix = 0.07;
  m.setParameter(0, 1.0f);
  EXPECT_NEAR(m.nl[0]->sqMix, 0.05, 1e-7);
  m.setParameter(0, 0.0f);
  EXPECT_NEAR(m.nl[1]->sqMix, 0.07, 1e-7);
}

TEST(CVEQ, SoftFlatKeepsSwitchedOffBandTypes)
{
  CVEQ m;
  loadInit(m);
  m.setParameter(3, 0.0f);  // band 1 high-pass
  m.setParameter(23, 1.0f);  // band 6 first-order low-pass
  m.setParameter(24, 0.0f);  // band 6 off
  m.setParameter(8, 6.0f);
  m.setParameter(25, 3.0f);
  m.setParameter(1, 2.0f);
  EXPECT_EQ(m.GetEq1Sel(), 2);  // switched on: low shelf
  EXPECT_EQ(m.GetEq6Sel(), 1);  // switched off: type kept
  for (short b = 1; b <= 6; ++b)
    EXPECT_EQ(m.GetEqLevValue(b), 0.0) << b;
  // Band 1 is now a 0 dB shelf, and the bands were designed again.
  for (double f : grid())
    EXPECT_NEAR(m.filterPower(f, 1), 0.0, 1e-9) << f;
  EXPECT_EQ(m.eq2[0]->state, 3);
}

TEST(CVEQ, FullResetRestoresBandsOnly)
{
  CVEQ m;
  loadInit(m);
  m.setParameter(0, 1.0f);
  m.setParameter(2, -6.0f);
  m.setParameter(27, 6.0f);
  m.setParameter(3, 1.0f);
  m.setParameter(19, 0.0f);
  m.setParameter(12, -4.0f);
  m.setParameter(13, 3.0f);
  m.setParameter(18, 5000.0f);
  m.setParameter(31, 0.08f);
  m.setParameter(1, 0.0f);

  CVEQ fresh;
  for (short b = 1; b <= 6; ++b) {
    EXPECT_EQ(m.GetEqSwValue(b), fresh.GetEqSwValue(b)) << b;
    EXPECT_EQ(m.GetEqLevValue(b), fresh.GetEqLevValue(b)) << b;
    EXPECT_EQ(m.GetEqFreqValue(b), fresh.GetEqFreqValue(b)) << b;
    EXPECT_EQ(m.GetEqQValue(b), fresh.GetEqQValue(b)) << b;
  }
  EXPECT_EQ(m.GetEq1Sel(), 2);
  EXPECT_EQ(m.inGain, 1.0);
  EXPECT_EQ(m.outGain, 1.0);
  EXPECT_EQ(m.algoMode, 1);
  EXPECT_NEAR(m.sqMix, 0.08, 1e-7);
  // Every band is designed again: the whole curve is flat.
  for (double f : grid())
    EXPECT_NEAR(m.filterPower(f, 0), 0.0, 1e-9) << f;
}

TEST(CVEQ, PeakingBandDesign)
{
  // Below the corner of the rate's row the Q is used as given.
  FILTER2PEQ band;
  band.setCoefBPF_C(1000, 44100, 1.0, 6.0);
  expectDesign(band, 1000, 44100, 1.0);
  EXPECT_TRUE(band.IsBoost());
  EXPECT_NEAR(band.getGain(), std::pow(10.0, 6.0 / 20) - 1, 1e-15);
  EXPECT_EQ(band.getLoopGain(), band.coef[2] * band.getGain());

  // 8 kHz at 44.1 kHz: Q 1 x (1.25513 - 0.38536).
  band.setCoefBPF_C(8000, 44100, 1.0, -6.0);
  expectDesign(band, 8000, 44100, 1.25513 - 0.38536);
  EXPECT_TRUE(band.IsCut());
  EXPECT_NEAR(band.getGain(), std::pow(10.0, 6.0 / 20) - 1, 1e-15);

  // The rows by rate: the correction of each row and its corner.
  struct Row {
    double fs, freq, q, c0, c1, c2;
    bool applies;
  } rows[] = {
      {47999, 8000, 2.0, 1.25513, 0.0301, 4.817e-05, true},
      {48000, 9000, 2.0, 1.25686, 0.02143, 4.103e-05, true},
      {88199, 2000, 2.0, 1.25686, 0.02143, 4.103e-05, false},  // at the corner: unchanged
      {88200, 3000, 2.0, 1.29486, 0.0317, 2.462e-05, false},  // below this row's corner
      {88200, 20000, 2.0, 1.29486, 0.0317, 2.462e-05, true},
      {96000, 30000, 4.0, 1.21531, 0.02382, 2.004e-05, true},
      {192000, 30000, 4.0, 1.21531, 0.02382, 2.004e-05, true},
      {96000, 5000, 1.0, 1.21531, 0.02382, 2.004e-05, false},  // k above 1: unchanged
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fs);
    band.setCoefBPF_C(r.freq, r.fs, r.q, 3.0);
    const double k = r.c0 - r.c1 * std::log2(r.q) - r.c2 * r.freq;
    expectDesign(band, r.freq, r.fs, r.applies ? r.q * k : r.q);
  }

  // A corrected Q never falls below 0.1.
  band.setCoefBPF_C(20000, 44100, 0.2, 3.0);
  expectDesign(band, 20000, 44100, 0.1);

  // 0 dB is flat and adds nothing.
  band.setCoefBPF_C(1000, 44100, 1.0, 0.0);
  EXPECT_EQ(band.state, 3);
  EXPECT_EQ(band.getGain(), 0.0);
  EXPECT_EQ(band.getLoopGain(), 0.0);
}

TEST(CVEQ, PeakingBandResponse)
{
  FILTER2PEQ band;
  band.setCoefBPF_C(1000, 48000, 2.0, 9.0);
  // Unity at the centre, zero at DC and at the Nyquist frequency.
  const std::complex<double> centre = band.response_bpf(1000, 48000);
  EXPECT_NEAR(centre.real(), 1.0, 1e-12);
  EXPECT_NEAR(centre.imag(), 0.0, 1e-12);
  EXPECT_NEAR(std::abs(band.response_bpf(0, 48000)), 0.0, 1e-15);
  EXPECT_NEAR(std::abs(band.response_bpf(24000, 48000)), 0.0, 1e-12);
  const double g = band.getGain();
  EXPECT_NEAR(band.power_boost(1000, 48000, g), 9.0, 1e-9);
  EXPECT_NEAR(band.power_cut(1000, 48000, g), -9.0, 1e-9);
  for (double f : grid())
    EXPECT_NEAR(band.power_boost(f, 48000, g) + band.power_cut(f, 48000, g), 0.0, 1e-9) << f;

  // The copy takes the design and leaves the state.
  FILTER2PEQ other;
  other.dly[0] = 0.25;
  other.setCoefByCopy(&band);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(other.coef[i], band.coef[i]);
  EXPECT_EQ(other.state, band.state);
  EXPECT_EQ(other.getLoopGain(), band.getLoopGain());
  EXPECT_EQ(other.dly[0], 0.25);
}

TEST(CVEQ, PeakingBandSteps)
{
  // The per-sample steps run the difference equation of the band-pass.
  FILTER2PEQ band;
  band.setCoefBPF_C(3000, 48000, 1.5, 4.0);
  const double a1 = band.coef[0], a2 = band.coef[1], b0 = band.coef[2];
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (int n = 0; n < 50; ++n) {
    const double x = std::sin(0.3 * n) + 0.1 * n;
    const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
    EXPECT_NEAR(band.cal_boost(x), y, 1e-12);
    EXPECT_NEAR(band.cal_cut(), y - b0 * x, 1e-12);
    band.dlyupdate_bpf(x);
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    EXPECT_NEAR(band.dly[0], y1, 1e-12);
    EXPECT_NEAR(band.dly[1], y2, 1e-12);
    EXPECT_NEAR(band.dly[2], b0 * x1, 1e-12);
    EXPECT_NEAR(band.dly[3], b0 * x2, 1e-12);
  }
}

TEST(CVEQ, BoostReadsItsGainAtTheCentre)
{
  CVEQ m;
  loadInit(m, 48000);
  m.setParameter(10, 1000.0f);
  m.setParameter(9, 1.0f);
  m.setParameter(8, 12.0f);
  EXPECT_NEAR(m.filterPower(1000, 0), 12.000, 0.0005);
  EXPECT_NEAR(m.filterPower(1000, 2), 12.000, 0.0005);
  m.setParameter(8, -12.0f);
  EXPECT_NEAR(m.filterPower(1000, 0), -12.000, 0.0005);
  EXPECT_NEAR(m.filterPower(1000, 2), -12.000, 0.0005);
}

TEST(CVEQ, EqualBoostAndCutCancel)
{
  CVEQ m;
  loadInit(m, 48000);
  for (long e : {10L, 14L})
    m.setParameter(e, 1000.0f);
  m.setParameter(9, 2.0f);
  m.setParameter(13, 2.0f);
  m.setParameter(8, 6.0f);
  m.setParameter(12, -6.0f);
  for (double f : grid()) {
    EXPECT_NEAR(m.filterPower(f, 0), 0.0, 1e-9) << f;
    EXPECT_NEAR(m.filterPower(f, 2) + m.filterPower(f, 3), 0.0, 1e-9) << f;
  }
  // Two boosts in parallel are not a cascade: at the common centre 1 + 2G, not (1 + G)^2.
  m.setParameter(12, 6.0f);
  const double G = std::pow(10.0, 6.0 / 20) - 1;
  EXPECT_NEAR(m.filterPower(1000, 0), 20 * std::log10(1 + 2 * G), 1e-9);
}

TEST(CVEQ, SumTakesSwitchedOnBandsOnly)
{
  CVEQ m;
  loadInit(m, 44100);
  m.setParameter(5, 6.0f);
  m.setParameter(8, 6.0f);
  m.setParameter(16, -9.0f);
  m.setParameter(25, -3.0f);
  for (long sw : {4L, 7L, 15L, 24L})
    m.setParameter(sw, 0.0f);
  for (double f : grid()) {
    EXPECT_NEAR(m.filterPower(f, 0), 0.0, 1e-9) << f;
    // The single curves ignore the switches.
    EXPECT_GT(std::fabs(m.filterPower(f, 1)) + std::fabs(m.filterPower(f, 2)) + std::fabs(m.filterPower(f, 4)) +
                  std::fabs(m.filterPower(f, 6)),
              1e-3)
        << f;
  }
  // A band at 0 dB is flat in the sum.
  for (long sw : {4L, 7L, 15L, 24L})
    m.setParameter(sw, 1.0f);
  m.setParameter(19, 1.0f);
  const double on = m.filterPower(1600, 0);
  m.setParameter(19, 0.0f);
  EXPECT_NEAR(m.filterPower(1600, 0), on, 1e-12);
  // The sum is the product of the shelves and the network of the peaking bands.
  for (double f : grid()) {
    const double G2 = std::pow(10.0, 6.0 / 20) - 1, G4 = std::pow(10.0, 9.0 / 20) - 1;
    const std::complex<double> h =
        (1.0 + G2 * m.eq2[0]->response_bpf(f, 44100)) / (1.0 + G4 * m.eq4[0]->response_bpf(f, 44100));
    EXPECT_NEAR(m.filterPower(f, 0), m.filterPower(f, 1) + m.filterPower(f, 6) + 10 * std::log10(std::norm(h)), 1e-9)
        << f;
  }
}

TEST(CVEQ, ResponseStopsAtTheTopOfTheBand)
{
  CVEQ m;
  loadInit(m, 44100);
  m.setParameter(3, 0.0f);
  m.setParameter(23, 3.0f);
  m.setParameter(25, -6.0f);
  m.setParameter(22, 15000.0f);
  m.setParameter(20, 5.0f);
  for (short w = 0; w <= 6; ++w)
    EXPECT_EQ(m.filterPower(30000, w), m.filterPower(21168, w)) << w;
  EXPECT_EQ(m.filterPower(1000, 7), 0.0);
  EXPECT_EQ(m.filterPower(1000, -1), 0.0);
}

TEST(CVEQ, LowAndHighBandTypes)
{
  CVEQ m;
  loadInit(m, 48000);
  m.setParameter(6, 200.0f);
  m.setParameter(26, 5000.0f);

  // Type 0: second-order Butterworth cut, -3 dB at the band frequency, gain ignored.
  m.setParameter(3, 0.0f);
  m.setParameter(23, 0.0f);
  for (float gainDb : {12.0f, -12.0f}) {
    m.setParameter(5, gainDb);
    m.setParameter(25, gainDb);
    EXPECT_NEAR(m.filterPower(200, 1), -3.0103, 1e-3);
    EXPECT_NEAR(m.filterPower(5000, 6), -3.0103, 1e-3);
    EXPECT_NEAR(m.filterPower(20, 1), -40.0, 0.1);  // 12 dB per octave
  }
  EXPECT_EQ(m.eq1[0]->order, 2);

  // Type 1: first-order cut.
  m.setParameter(3, 1.0f);
  m.setParameter(23, 1.0f);
  EXPECT_EQ(m.eq1[0]->order, 1);
  EXPECT_EQ(m.eq6[1]->order, 1);
  EXPECT_NEAR(m.filterPower(5, 1) - m.filterPower(10, 1), -6.0, 0.1);  // 6 dB per octave
  EXPECT_NEAR(m.filterPower(20000, 1), 0.0, 0.1);
  EXPECT_NEAR(m.filterPower(10, 6), 0.0, 1e-3);

  // Types 2 and 3: shelves with the gain at the outer end; boost and cut are mirror images.
  for (float type : {2.0f, 3.0f}) {
    SCOPED_TRACE(type);
    m.setParameter(3, type);
    m.setParameter(23, type);
    m.setParameter(5, 12.0f);
    m.setParameter(25, 12.0f);
    EXPECT_NEAR(m.filterPower(1, 1), 12.0, 0.01);
    EXPECT_NEAR(m.filterPower(23999, 1), 0.0, 0.05);
    EXPECT_NEAR(m.filterPower(23999, 6), 12.0, 0.01);
    EXPECT_NEAR(m.filterPower(1, 6), 0.0, 0.01);
    std::vector<double> boost1, boost6;
    for (double f : grid()) {
      boost1.push_back(m.filterPower(f, 1));
      boost6.push_back(m.filterPower(f, 6));
    }
    m.setParameter(5, -12.0f);
    m.setParameter(25, -12.0f);
    const std::vector<double> f = grid();
    for (size_t i = 0; i < f.size(); ++i) {
      EXPECT_NEAR(m.filterPower(f[i], 1), -boost1[i], 1e-9) << f[i];
      EXPECT_NEAR(m.filterPower(f[i], 6), -boost6[i], 1e-9) << f[i];
    }
    // The shelf reaches most of its gain by the band frequency.
    EXPECT_LT(m.filterPower(200, 1), -9.0);
    EXPECT_LT(m.filterPower(5000, 6), -9.0);
  }

  // Both channels are designed alike.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m.eq1[0]->coef[i], m.eq1[1]->coef[i]);
    EXPECT_EQ(m.eq6[0]->coef[i], m.eq6[1]->coef[i]);
  }
  m.setParameter(12, 4.0f);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(m.eq3[0]->coef[i], m.eq3[1]->coef[i]);
}

TEST(CVEQ, RateChangeTakesEffectWhenBandsAreSetAgain)
{
  CVEQ m;
  loadInit(m, 44100);
  m.setParameter(8, 6.0f);
  m.setParameter(10, 10000.0f);
  const double before = m.filterPower(10000, 2);
  m.setSampleRate(96000);
  EXPECT_EQ(m.GetSampleRate(), 96000.0);
  EXPECT_EQ(m.nl[0]->fs, 96000.0);
  m.setParameter(10, 10000.0f);
  EXPECT_NEAR(m.filterPower(10000, 2), 6.0, 1e-9);
  EXPECT_NEAR(before, 6.0, 1e-9);
  const double a1 = m.eq2[0]->coef[0];
  m.setSampleRate(48000);
  EXPECT_EQ(m.eq2[0]->coef[0], a1);
}
