// The equaliser model: construction, parameters, band designs and the magnitude response.

#include "Widgets/CVEQGraph/CVEQ.h"

#include "Widgets/CVEQGraph/CEqAll.h"
#include "Widgets/CVEQGraph/CNLClassA.h"
#include "Widgets/CVEQGraph/FILTER2PEQ.h"
#include "Widgets/CVEQGraph/MyVuMater.h"
#include "Widgets/FILTER.h"

#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>

namespace {

// The parameter truncated toward zero into 16 bits (a value that is not a number gives 0).
short toShort(float v)
{
  // Tested first because NaN fails both range comparisons below, and converting it, or a value
  // outside the range, to short is undefined.
  if (std::isnan(v))
    return 0;
  if (v >= 32767.0f)
    return 32767;
  if (v <= -32768.0f)
    return -32768;
  return static_cast<short>(v);
}

// A level in dB as a linear factor; -100 dB exactly is silence.
double level(float v)
{
  // 20 dB gives 10 and 0 dB gives 1. Only exactly -100 is silence; -99 still gives a very small
  // factor.
  return v == -100.0f ? 0.0 : std::pow(10.0, double(v) / 20);
}

double branchGain(double gainDb)
{
  // The share a peaking band adds to the direct signal: 20 dB gives 10 - 1 = 9, and 0 dB gives 0.
  // The sign is dropped, so callers must choose between boost and cut themselves.
  return std::pow(10.0, std::fabs(gainDb) / 20) - 1;
}

}  // namespace

CVEQ::CVEQ()
    : fs(44100.0), algoMode(0), lev1(0.0), freq1(100.0), lev2(0.0), q2(1.0), freq2(200.0), lev3(0.0), q3(1.0),
      freq3(400.0), lev4(0.0), q4(1.0), freq4(800.0), lev5(0.0), q5(1.0), freq5(1600.0), lev6(0.0), freq6(3200.0),
      inGain(1.0), outGain(1.0), eq1Sel(2), eq6Sel(2), eqSw1(1), eqSw2(1), eqSw3(1), eqSw4(1), eqSw5(1),
      eqSw6(1), eq1{}, eq2{}, eq3{}, eq4{}, eq5{}, eq6{}, eqAll{}, nl{}, nlWhole(0), lsvFreq(1000.0), lsvGain(0.0),
      sqMix(0.0), drive(1.0), makeup(1.0), tapeSw(0), trSw(0), vu{}, m_dither([] { return std::rand(); })
{
  // Each channel has its own filters and saturation stage. This object owns them, and CEqAll only
  // points at the filters.
  for (int ch = 0; ch < 2; ++ch) {
    eq1[ch] = new FILTER;
    eq2[ch] = new FILTER2PEQ;
    eq3[ch] = new FILTER2PEQ;
    eq4[ch] = new FILTER2PEQ;
    eq5[ch] = new FILTER2PEQ;
    eq6[ch] = new FILTER;
    eqAll[ch] = new CEqAll;
    eqAll[ch]->set(eq1[ch], eq2[ch], eq3[ch], eq4[ch], eq5[ch], eq6[ch]);
    nl[ch] = new CNLClassA;
  }
  setSampleRate(44100.0);
  // Comes after setSampleRate() because the meters are built with fs.
  vu[0] = new MyVuMater(fs);
  vu[1] = new MyVuMater(fs);
}

CVEQ::~CVEQ()
{
  for (int ch = 0; ch < 2; ++ch) {
    delete eq1[ch];
    delete eq2[ch];
    delete eq3[ch];
    delete eq4[ch];
    delete eq5[ch];
    delete eq6[ch];
    // Deleting the view after its filters is harmless, since its destructor only resets its own
    // pointers.
    delete eqAll[ch];
    delete nl[ch];
    delete vu[ch];
  }
}

// Hands the rate to the saturation stages but does not redesign the bands. They keep their
// coefficients until setParameter() designs them again; index 0 does so for all six.
void CVEQ::setSampleRate(double rate)
{
  fs = rate;
  for (CNLClassA* stage : nl) {
    if (stage)
      stage->setNLSampleRate(rate);
  }
}

void CVEQ::setDitherSource(std::function<int()> source)
{
  // An empty function would throw when called, so it is replaced by the default source.
  m_dither = source ? std::move(source) : std::function<int()>([] { return std::rand(); });
}

// Stores the value and then redesigns just what depends on it. Band switches need no redesign
// because they are read when the response is computed, and unknown indexes are ignored.
void CVEQ::setParameter(long index, float value)
{
  switch (index) {
  case 0:
    algoMode = toShort(value);
    // Every band is designed from the stored values and the current rate, whatever the mode; the
    // class-A settings are passed on for mode 0 only.
    setAllBands();
    if (algoMode == 0)
      passClassA();
    break;
  case 1:
    // The value 2 flattens the curve but keeps frequencies, Q values, gains and switches. Other
    // values restore the constructor's band settings and both gains, leaving the class-A settings,
    // drive and makeup as they are.
    if (value == 2.0f) {
      lev1 = lev2 = lev3 = lev4 = lev5 = lev6 = 0.0;
      // A level of 0 flattens only a shelf, since the pass filters take no gain. An active end
      // band is therefore put back to shelf 2, while a switched-off one keeps its selection.
      if (eqSw1 == 1)
        eq1Sel = 2;
      if (eqSw6 == 1)
        eq6Sel = 2;
    } else {
      inGain = outGain = 1.0;
      eqSw1 = eqSw2 = eqSw3 = eqSw4 = eqSw5 = eqSw6 = 1;
      lev1 = lev2 = lev3 = lev4 = lev5 = lev6 = 0.0;
      freq1 = 100.0;
      freq2 = 200.0;
      freq3 = 400.0;
      freq4 = 800.0;
      freq5 = 1600.0;
      freq6 = 3200.0;
      q2 = q3 = q4 = q5 = 1.0;
      eq1Sel = eq6Sel = 2;
    }
    setAllBands();
    break;
  case 2:
    inGain = level(value);
    break;
  case 3:
    eq1Sel = toShort(value);
    setBand1();
    break;
  case 4:
    eqSw1 = toShort(value);
    break;
  case 5:
    lev1 = value;
    setBand1();
    break;
  case 6:
    freq1 = value;
    setBand1();
    break;
  case 7:
    eqSw2 = toShort(value);
    break;
  case 8:
    lev2 = value;
    setPeak(eq2, freq2, q2, lev2);
    break;
  case 9:
    q2 = value;
    setPeak(eq2, freq2, q2, lev2);
    break;
  case 10:
    freq2 = value;
    setPeak(eq2, freq2, q2, lev2);
    break;
  case 11:
    eqSw3 = toShort(value);
    break;
  case 12:
    lev3 = value;
    setPeak(eq3, freq3, q3, lev3);
    break;
  case 13:
    q3 = value;
    setPeak(eq3, freq3, q3, lev3);
    break;
  case 14:
    freq3 = value;
    setPeak(eq3, freq3, q3, lev3);
    break;
  case 15:
    eqSw4 = toShort(value);
    break;
  case 16:
    lev4 = value;
    setPeak(eq4, freq4, q4, lev4);
    break;
  case 17:
    q4 = value;
    setPeak(eq4, freq4, q4, lev4);
    break;
  case 18:
    freq4 = value;
    setPeak(eq4, freq4, q4, lev4);
    break;
  case 19:
    eqSw5 = toShort(value);
    break;
  case 20:
    lev5 = value;
    setPeak(eq5, freq5, q5, lev5);
    break;
  case 21:
    q5 = value;
    setPeak(eq5, freq5, q5, lev5);
    break;
  case 22:
    freq5 = value;
    setPeak(eq5, freq5, q5, lev5);
    break;
  case 23:
    eq6Sel = toShort(value);
    setBand6();
    break;
  case 24:
    eqSw6 = toShort(value);
    break;
  case 25:
    lev6 = value;
    setBand6();
    break;
  case 26:
    freq6 = value;
    setBand6();
    break;
  case 27:
    outGain = level(value);
    break;
  case 28:
    nlWhole = toShort(value);
    break;
  case 29:
  case 30:
    (index == 29 ? lsvFreq : lsvGain) = value;
    // The shelves need corner and gain together, so a change of either sends both to the two
    // channels.
    for (CNLClassA* stage : nl)
      stage->setLsvCoef(lsvFreq, lsvGain, fs);
    break;
  case 31:
    sqMix = value;
    for (CNLClassA* stage : nl)
      stage->setSqMix(sqMix);
    break;
  case 32:
    drive = level(value);
    break;
  case 33:
    makeup = level(value);
    break;
  case 34:
    tapeSw = toShort(value);
    for (CNLClassA* stage : nl)
      stage->setTapeSw(tapeSw);
    break;
  case 35:
    trSw = toShort(value);
    for (CNLClassA* stage : nl)
      stage->setTrSw(trSw);
    break;
  default:
    break;  // the sample rate (36) changes only through setSampleRate
  }
}

void CVEQ::passClassA()
{
  for (CNLClassA* stage : nl) {
    stage->setLsvCoef(lsvFreq, lsvGain, fs);
    stage->setSqMix(sqMix);
    stage->setTapeSw(tapeSw);
    stage->setTrSw(trSw);
  }
}

// Selections 0 and 1 are high-pass designs that ignore the band level; 2 and the remaining values
// are low shelves that use it.
void CVEQ::FirstEQSet(FILTER* filter, double freq, double rate, double gainDb)
{
  switch (eq1Sel) {
  case 0:
    filter->setCoefHPF(2L, freq, rate);
    break;
  case 1:
    filter->setDcfHPF(freq, rate);
    break;
  case 2:
    // Moves the shelf corner to about ten times the band frequency. The factor is applied to the
    // tangent, so the result stays below half the sample rate: 100 Hz at 44100 gives about 998 Hz.
    filter->setCoefLOWS((rate / std::numbers::pi) * std::atan(10 * std::tan(std::numbers::pi * freq / rate)), gainDb,
                        rate);
    break;
  default:
    // The same shift with a factor of about 3.16: 100 Hz at 44100 gives about 316 Hz.
    filter->setCoefLOWS_2((rate / std::numbers::pi) *
                              std::atan(std::sqrt(10.0) * std::tan(std::numbers::pi * freq / rate)),
                          gainDb, rate);
    break;
  }
}

// Mirrors FirstEQSet() at the high end: low-pass designs without gain for 0 and 1, high shelves
// otherwise.
void CVEQ::LastEQSet(FILTER* filter, double freq, double rate, double gainDb)
{
  switch (eq6Sel) {
  case 0:
    filter->setCoefLPF(2L, freq, rate);
    break;
  case 1:
    filter->setDcfLPF(freq, rate);
    break;
  case 2:
    // Here the corner moves down by the tangent factor 0.1: 3200 Hz at 44100 gives about 326 Hz.
    filter->setCoefHIGS((rate / std::numbers::pi) * std::atan(0.1 * std::tan(std::numbers::pi * freq / rate)), gainDb,
                        rate);
    break;
  default:
    // Divides the tangent by about 3.16 instead: 3200 Hz at 44100 gives about 1028 Hz.
    filter->setCoefHIGS_2((rate / std::numbers::pi) *
                              std::atan(std::tan(std::numbers::pi * freq / rate) / std::sqrt(10.0)),
                          gainDb, rate);
    break;
  }
}

void CVEQ::setBand1()
{
  FirstEQSet(eq1[0], freq1, fs, lev1);
  FirstEQSet(eq1[1], freq1, fs, lev1);
}

void CVEQ::setBand6()
{
  LastEQSet(eq6[0], freq6, fs, lev6);
  LastEQSet(eq6[1], freq6, fs, lev6);
}

void CVEQ::setPeak(FILTER2PEQ** band, double freq, double q, double gainDb)
{
  band[0]->setCoefBPF_C(freq, fs, q, gainDb);
  // Both channels share one design, so it is computed once and copied. Channel 0 must therefore be
  // set first.
  band[1]->setCoefByCopy(band[0]);
}

void CVEQ::setAllBands()
{
  setBand1();
  setPeak(eq2, freq2, q2, lev2);
  setPeak(eq3, freq3, q3, lev3);
  setPeak(eq4, freq4, q4, lev4);
  setPeak(eq5, freq5, q5, lev5);
  setBand6();
}

// Gives the response in dB at freq, for the whole equaliser when which is 0 or for one band when
// it is 1 to 6. Reading channel 0 is enough because both channels get the same design.
double CVEQ::filterPower(double freq, short which)
{
  // Keeps the frequency just under half the sample rate: at 44100 the highest one used is 21168
  // Hz.
  const double f = freq > 0.48 * fs ? 0.48 * fs : freq;
  FILTER2PEQ* const bands[4] = {eq2[0], eq3[0], eq4[0], eq5[0]};
  const double levs[4] = {lev2, lev3, lev4, lev5};
  const short sws[4] = {eqSw2, eqSw3, eqSw4, eqSw5};

  // The cast turns a negative number into a large one, which ends in the default case with 0 dB.
  switch (static_cast<unsigned short>(which)) {
  case 0: {
    double dB = 0.0;
    if (eqSw1 != 0)
      dB += eq1[0]->power(f, fs);
    if (eqSw6 != 0)
      dB += eq6[0]->power(f, fs);
    // The peaking bands act in parallel: boosts add to a numerator and cuts to a denominator, both
    // starting from the direct signal, 1. They cannot simply be added in dB as the two end bands
    // are.
    std::complex<double> boost(1.0, 0.0);
    std::complex<double> cut(1.0, 0.0);
    const double w = 2 * std::numbers::pi * f / fs;
    // One sample of delay at this frequency, the point on the unit circle where each band's
    // response is taken.
    const std::complex<double> z1(std::cos(w), -std::sin(w));
    for (int k = 0; k < 4; ++k) {
      // A switched-off band and a flat one (G = 0) add nothing.
      if (sws[k] == 0 || levs[k] == 0)
        continue;
      // A single +20 dB band whose response is 1 here adds 9, so boost is 10, the power is 100 and
      // the result is 20 dB.
      const std::complex<double> gh = branchGain(levs[k]) * bands[k]->response_bpf(z1);
      if (levs[k] < 0)
        cut += gh;
      else
        boost += gh;
    }
    const double n = std::norm(cut);
    // Multiplying by the conjugate and dividing by the squared magnitude is the complex division
    // boost / cut. A zero denominator is caught first and counts as no power.
    const double p = n > 0 ? std::norm(boost * std::conj(cut) / n) : 0.0;
    // Zero power has no logarithm, so it is reported as 100 dB below the end bands' sum.
    return p > 0 ? 10 * std::log10(p) + dB : dB - 100;
  }
  // A band asked for by itself is computed whether or not its switch is on; the switches count
  // only in the whole curve.
  case 1:
    return eq1[0]->power(f, fs);
  case 6:
    return eq6[0]->power(f, fs);
  case 2:
  case 3:
  case 4:
  case 5: {
    // Bands 2 to 5 use array places 0 to 3. The gain carries no sign, so the level's sign picks
    // the cut or the boost formula.
    const int k = which - 2;
    const double g = branchGain(levs[k]);
    return levs[k] < 0 ? bands[k]->power_cut(f, fs, g) : bands[k]->power_boost(f, fs, g);
  }
  default:
    return 0.0;
  }
}

// Bands count from 1; a number outside 1 to 6 gives -1.
short CVEQ::GetEqSwValue(short band) const
{
  switch (band) {
  case 1:
    return eqSw1;
  case 2:
    return eqSw2;
  case 3:
    return eqSw3;
  case 4:
    return eqSw4;
  case 5:
    return eqSw5;
  case 6:
    return eqSw6;
  default:
    return -1;
  }
}

double CVEQ::GetEqFreqValue(short band) const
{
  switch (band) {
  case 1:
    return freq1;
  case 2:
    return freq2;
  case 3:
    return freq3;
  case 4:
    return freq4;
  case 5:
    return freq5;
  case 6:
    return freq6;
  default:
    return -1.0;
  }
}

// The -1.0 for an unknown band is also a possible level in dB, so callers must check the band
// number and not the result.
double CVEQ::GetEqLevValue(short band) const
{
  switch (band) {
  case 1:
    return lev1;
  case 2:
    return lev2;
  case 3:
    return lev3;
  case 4:
    return lev4;
  case 5:
    return lev5;
  case 6:
    return lev6;
  default:
    return -1.0;
  }
}

// The end bands have no Q, so 1 and 6 give -1.0 just as unknown numbers do.
double CVEQ::GetEqQValue(short band) const
{
  switch (band) {
  case 2:
    return q2;
  case 3:
    return q3;
  case 4:
    return q4;
  case 5:
    return q5;
  default:
    return -1.0;
  }
}
