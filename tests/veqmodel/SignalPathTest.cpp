// The vintage equaliser model's audio path: the saturator's curves, the detectors, the meter
// scale, the free conversions, and the processing against the model's own magnitude response.

#include "VEQTestSupport.h"
#include "Widgets/CVEQGraph/CEqAll.h"
#include "Widgets/CVEQGraph/CNLClassA.h"
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/MyVuMater.h"
#include "Widgets/CVEQGraph/VEQFunctions.h"
#include "Widgets/FILTER.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// A no-offset source for the audio path.
int noOffset()
{
  return 16384;
}

// Gain in dB of a channel path at f: a sine runs through it until it has settled, then the
// output is fitted by least squares with a sine and a cosine at f.
double measuredGain(const std::function<double(double)>& path, double f, double fs)
{
  const int settle = int(fs);  // one second
  const int n = int(fs / 10);
  for (int i = 0; i < settle; ++i)
    path(std::sin(2 * std::numbers::pi * f * i / fs));
  double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0;
  for (int i = settle; i < settle + n; ++i) {
    const double s = std::sin(2 * std::numbers::pi * f * i / fs), c = std::cos(2 * std::numbers::pi * f * i / fs);
    const double y = path(s);
    ss += s * s;
    cc += c * c;
    sc += s * c;
    ys += y * s;
    yc += y * c;
  }
  const double det = ss * cc - sc * sc;
  const double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
  return 20 * std::log10(std::hypot(a, b));
}

// Every band at work: a low shelf, boosts and cuts that overlap, a second-order high shelf.
void loadBusyCurve(CVEQ& m, double fs)
{
  loadInit(m, fs);
  m.setParameter(5, 4.0f);  // band 1 low shelf +4 dB at 100 Hz
  m.setParameter(10, 500.0f);
  m.setParameter(9, 2.0f);
  m.setParameter(8, 6.0f);
  m.setParameter(14, 1800.0f);
  m.setParameter(12, -9.0f);
  m.setParameter(18, 2500.0f);
  m.setParameter(17, 4.0f);
  m.setParameter(16, -3.0f);
  m.setParameter(22, 8000.0f);
  m.setParameter(20, 5.0f);
  m.setParameter(23, 3.0f);
  m.setParameter(26, 12000.0f);
  m.setParameter(25, -6.0f);
}

}  // namespace

TEST(CNLClassA, Curves)
{
  CNLClassA nl;
  EXPECT_EQ(nl.TrSat(2), 1.0);
  EXPECT_EQ(nl.TrSat(1), 0.75);
  EXPECT_EQ(nl.TrSat(-1), -0.75);
  EXPECT_EQ(nl.TrSat(-5), -1.0);
  EXPECT_EQ(nl.TrSat(5), 1.0);
  EXPECT_EQ(nl.TrSat(0), 0.0);
  EXPECT_EQ(nl.TrSat(-2), -1.0);

  EXPECT_EQ(nl.Square(0.5), 0.5);  // no square term yet
  nl.setSqMix(0.1);
  EXPECT_NEAR(nl.Square(0.5), 0.525, 1e-15);
  EXPECT_NEAR(nl.Square(-0.5), -0.525, 1e-15);
  EXPECT_NEAR(nl.Square(2.0), 2.0 + 0.1 * 3.0, 1e-15);
  EXPECT_NEAR(nl.Square(-2.0), -2.0 - 0.1 * 3.0, 1e-15);
  EXPECT_EQ(nl.Square(0.0), 0.0);

  // The tape curve alone: 2 to 1, -2 to -1.
  nl.setSqMix(0);
  nl.setTrSw(1);
  EXPECT_EQ(nl.cal(2.0), 1.0);
  EXPECT_EQ(nl.cal(-2.0), -1.0);
  // Both curves: the transformer after the tape.
  nl.setTrSw(0);
  EXPECT_EQ(nl.cal(2.0), 0.75);
  // Neither.
  nl.setTapeSw(1);
  nl.setTrSw(1);
  EXPECT_EQ(nl.cal(0.3), 0.3);
}

TEST(CNLClassA, EmphasisIsUndoneAroundALinearStage)
{
  // With both curves off the de-emphasis cancels the emphasis.
  CNLClassA nl;
  nl.setTapeSw(1);
  nl.setTrSw(1);
  nl.setLsvCoef(307.4, 10.53, 48000);
  EXPECT_NEAR(nl.lsvGain, 10.53, 1e-12);
  EXPECT_NEAR(nl.preFilter->power(1, 48000), -10.53, 0.05);
  EXPECT_NEAR(nl.postFilter->power(1, 48000), 10.53, 0.05);
  for (int i = 0; i < 2000; ++i) {
    const double x = std::sin(0.01 * i) * 0.5;
    EXPECT_NEAR(nl.cal(x), x, 1e-9) << i;
  }
}

TEST(MyVuMater, BlocksAndBallistics)
{
  MyVuMater vu(48000.0);
  EXPECT_EQ(vu.fs, 48000.0);
  EXPECT_EQ(vu.getPeak(), 0.0);
  vu.setSampleframes(4);
  for (double x : {0.25, 0.5, -0.75, 0.1})
    vu.setValue(x);
  // Samples between -1 and 0 are not rectified: the peak of this block is 0.5.
  EXPECT_EQ(vu.getPeak(), 0.5);
  EXPECT_GT(vu.vuMean, 0.0);
  vu.setSampleframes(2);
  vu.setValue(-1.5);
  vu.setValue(0.2);
  EXPECT_EQ(vu.getPeak(), 1.5);  // below -1 the magnitude counts; the rise is instant
  vu.setSampleframes(1);
  vu.setValue(0.0);
  EXPECT_NEAR(vu.getPeak(), 1.5 - 1.5 * 0.08, 1e-15);  // the fall: 8 % of the difference
  vu.setSampleframes(1);
  vu.setValue(0.0);
  EXPECT_NEAR(vu.getPeak(), 1.38 * 0.92, 1e-15);

  // The counted variant opens with its first sample and closes at 0.
  MyVuMater counted;
  EXPECT_EQ(counted.fs, 44100.0);
  counted.setValue(0.3, 2);
  EXPECT_EQ(counted.frameCount2, 2);
  counted.setValue(0.6, 1);
  counted.setValue(0.1, 0);
  EXPECT_EQ(counted.frameCount2, 0);
  EXPECT_EQ(counted.getPeak(), 0.6);

  // Clearing resets the ballistics: the next block rises from 0.
  counted.clearVu();
  EXPECT_EQ(counted.peakState, 0.0);
  counted.setValue(0.2, 0);
  EXPECT_EQ(counted.getPeak(), 0.2);
}

TEST(MyVuMater, SmoothedLevel)
{
  // A steady full-scale DC settles at the level 1 after the 2 Hz smoothing.
  MyVuMater vu(2.0, 1000.0);
  vu.setVuDelay();
  vu.setSampleframes(100);
  for (int i = 0; i < 100; ++i)
    vu.setValue(1.0);
  EXPECT_NEAR(vu.vuMean, 1.0, 1e-12);
  vu.setSampleRate(48000);
  EXPECT_EQ(vu.lpfA->order, 1);
  EXPECT_NEAR(vu.lpfA->power(2.0, 48000), -3.0103, 1e-3);
}

TEST(VEQFunctions, Conversions)
{
  EXPECT_EQ(float2lin(0.5f, 10, 20), 15.0f);
  EXPECT_EQ(float2lin(0.0f, -5, 5), -5.0f);
  EXPECT_EQ(float2int(1.0f, 8), 7);
  EXPECT_EQ(float2int(0.5f, 8), 4);
  EXPECT_EQ(float2int(0.99f, 8), 7);
  EXPECT_EQ(float2int(0.0f, 8), 0);
  EXPECT_NEAR(float2expz(0.0f, 40), 0.0f, 1e-7);
  EXPECT_NEAR(float2expz(1.0f, 40), 1.0f, 1e-7);
  EXPECT_NEAR(float2expz(0.5f, 40), (0.1f - 0.01f) / 0.99f, 1e-6);
  EXPECT_EQ(ExpLinCoef(0.5f), 0.00390625f);
  EXPECT_EQ(ExpLinCoef(2.0f), 1.0f);
  EXPECT_EQ(ExpLinCoef(1.0f), 1.0f);
  EXPECT_EQ(ExpLinCoef(0.0f), 1.0f / 65536);
  EXPECT_EQ(ExpLinCoef(-3.0f), 1.0f / 65536);
  EXPECT_EQ(ExpLinCoef(0.5f + 1.0f / 32), 1.5f / 256);
  EXPECT_TRUE(std::isnan(ExpLinCoef(std::nanf(""))));
  EXPECT_EQ(getFSid(44100), 0);
  EXPECT_EQ(getFSid(46008), 0);
  EXPECT_EQ(getFSid(46009), 1);
  EXPECT_EQ(getFSid(48000), 1);
  EXPECT_EQ(getFSid(88200), 2);
  EXPECT_EQ(getFSid(96000), 3);
  EXPECT_EQ(getFSid(192000), 3);
}

TEST(CVEQ, MeterScale)
{
  EXPECT_NEAR(CVEQ::_peak2db(0.5), (10.5 - 2 + 0.001) / 11, 1e-5);
  EXPECT_NEAR(CVEQ::_peak2db(0.5), 0.7728, 1e-4);
  EXPECT_EQ(CVEQ::_peak2db(0.0005), 0.0f);
  EXPECT_EQ(CVEQ::_peak2db(0.001), 0.0f);
  EXPECT_EQ(CVEQ::_peak2db(1.0), 1.0f);
  EXPECT_EQ(CVEQ::_peak2db(3.0), 1.0f);
  EXPECT_NEAR(CVEQ::_peak2db(0.999999), 0.9546, 1e-4);
  EXPECT_EQ(CVEQ::_peak2db(0.02), 0.0f);  // more than 31.6 dB down reads 0
}

TEST(CVEQ, AnalogPathMatchesTheResponse)
{
  for (double fs : {44100.0, 96000.0}) {
    CVEQ m;
    loadBusyCurve(m, fs);
    m.setParameter(0, 1.0f);
    for (double f : {60.0, 300.0, 500.0, 1000.0, 1800.0, 2500.0, 5000.0, 8000.0, 15000.0}) {
      CVEQ fresh;
      loadBusyCurve(fresh, fs);
      const double measured = measuredGain([&](double x) { return fresh.filterMainAnalog(x, fresh.eqAll[0]); }, f, fs);
      EXPECT_NEAR(measured, m.filterPower(f, 0), 0.01) << fs << " Hz rate, " << f << " Hz";
    }
  }
}

TEST(CVEQ, AnalogPathSkipsSwitchedOffBands)
{
  CVEQ m;
  loadBusyCurve(m, 48000);
  for (long sw : {4L, 11L, 19L, 24L})
    m.setParameter(sw, 0.0f);
  for (double f : {100.0, 1800.0, 8000.0}) {
    CVEQ fresh;
    loadBusyCurve(fresh, 48000);
    for (long sw : {4L, 11L, 19L, 24L})
      fresh.setParameter(sw, 0.0f);
    const double measured = measuredGain([&](double x) { return fresh.filterMainAnalog(x, fresh.eqAll[1]); }, f, 48000);
    EXPECT_NEAR(measured, m.filterPower(f, 0), 0.01) << f;
  }
}

TEST(CVEQ, ClassAPathWithoutBoostIsLinear)
{
  // With no boosting band only the clean direct signal remains on the boost-branch routing.
  CVEQ m;
  loadInit(m, 48000);
  m.setDitherSource(noOffset);
  m.setParameter(12, -6.0f);
  m.setParameter(14, 1000.0f);
  m.setParameter(5, -3.0f);
  for (double f : {200.0, 1000.0, 4000.0}) {
    CVEQ fresh;
    loadInit(fresh, 48000);
    fresh.setDitherSource(noOffset);
    fresh.setParameter(12, -6.0f);
    fresh.setParameter(14, 1000.0f);
    fresh.setParameter(5, -3.0f);
    const double measured =
        measuredGain([&](double x) { return fresh.filterMainClassA(x, fresh.eqAll[0], fresh.nl[0]); }, f, 48000);
    EXPECT_NEAR(measured, m.filterPower(f, 0), 0.01) << f;
  }
}

TEST(CVEQ, ClassAPathSaturatesTheBoostBranch)
{
  CVEQ m;
  loadInit(m, 48000);
  m.setDitherSource(noOffset);
  m.setParameter(10, 1000.0f);
  m.setParameter(8, 12.0f);
  // The whole signal through the stage: a large input comes out limited.
  m.setParameter(28, 1.0f);
  m.setParameter(33, 0.0f);
  double largest = 0.0;
  for (int i = 0; i < 48000; ++i)
    largest = std::max(largest, std::fabs(m.filterMainClassA(4 * std::sin(2 * std::numbers::pi * 1000 * i / 48000.0),
                                                             m.eqAll[0], m.nl[0])));
  EXPECT_LE(largest, 1.0 + 0.029 + 1e-9);
  EXPECT_GT(largest, 0.5);
}

TEST(CVEQ, DoProcessRunsBothChannels)
{
  CVEQ m;
  loadBusyCurve(m, 48000);
  m.setParameter(0, 1.0f);
  m.setParameter(2, -6.0f);
  m.setParameter(27, 3.0f);
  m.setDitherSource(noOffset);
  CVEQ reference;
  loadBusyCurve(reference, 48000);
  reference.setParameter(0, 1.0f);

  constexpr int kFrames = 256;
  std::vector<float> inL(kFrames), inR(kFrames), outL(kFrames), outR(kFrames);
  for (int i = 0; i < kFrames; ++i)
    inL[i] = inR[i] = float(0.5 * std::sin(0.05 * i));
  float* inputs[2] = {inL.data(), inR.data()};
  float* outputs[2] = {outL.data(), outR.data()};
  m.DoProcess(inputs, outputs, kFrames);

  const double inGain = std::pow(10.0, -6.0 / 20), outGain = std::pow(10.0, 3.0 / 20);
  double peak = 0.0;
  for (int i = 0; i < kFrames; ++i) {
    const double y = reference.filterMainAnalog(double(inL[i]) * inGain, reference.eqAll[0]) * outGain;
    EXPECT_EQ(outL[i], float(y)) << i;
    EXPECT_EQ(outR[i], outL[i]) << i;
    peak = std::max(peak, y);
  }
  // The detectors end their block with the last sample.
  EXPECT_NEAR(m.vu[0]->getPeak(), peak, 1e-12);
  EXPECT_EQ(m.vu[0]->getPeak(), m.vu[1]->getPeak());
  m.suspend();
  EXPECT_EQ(m.vu[0]->peakState, 0.0);
  EXPECT_EQ(m.vu[1]->peakState, 0.0);
  m.resume();
}

TEST(CVEQ, DitherSourceIsInjected)
{
  // Silence in, the offset out: (source - 16384) * 1e-23 through a flat equaliser.
  CVEQ m;
  loadInit(m, 48000);
  m.setParameter(0, 1.0f);
  m.setDitherSource([] { return 16384 + 1000000000; });
  std::vector<float> in(64, 0.0f), outL(64), outR(64);
  float* inputs[2] = {in.data(), in.data()};
  float* outputs[2] = {outL.data(), outR.data()};
  m.DoProcess(inputs, outputs, 64);
  for (int i = 0; i < 64; ++i) {
    EXPECT_NEAR(outL[i], 1e-14f, 1e-18f) << i;
    EXPECT_EQ(outR[i], outL[i]) << i;
  }
}
