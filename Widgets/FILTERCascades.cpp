// The filter's designs of any order: Butterworth, Chebyshev and inverse Chebyshev high-pass,
// low-pass, band-pass and band-elimination. The analog prototype's pole pairs are placed by the
// classical formulas, turned into high-pass or band form where needed, scaled by the prewarped
// frequencies and mapped into second-order sections by the section transforms. Each formula keeps
// its order of operations.
#include "Widgets/FILTER.h"
#include "Widgets/FILTERPrewarp.h"

#include <cmath>
#include <numbers>

namespace {

// Sine of the angle of Butterworth pole pair k of order n (the pair is s^2 + 2a*s + 1).
double butterworthPole(long k, long n)
{
  return -std::cos(static_cast<double>(2 * k + n + 1) * std::numbers::pi /
                   (static_cast<double>(n) + static_cast<double>(n)));
}

// Pole pair k of a prototype: s^2 + B0*s + C0, and for the Chebyshev prototype the zero pair
// s^2 + Z0 of the inverse design.
struct PolePair {
  double b0;
  double c0;
  double z0;

  // The pair of 1/s: s^2 + (B0/C0)*s + 1/C0, as the high-pass and band-elimination forms and the
  // inverse design take it.
  PolePair inverted() const { return {b0 / c0, 1 / c0, z0}; }
};

struct Chebyshev {
  double eps;
  double v;

  static Chebyshev fromRipple(double ripple, long n) { return make(std::sqrt(std::pow(10.0, ripple / 10) - 1), n); }

  // Stopband attenuation of 96 - level/10 dB.
  static Chebyshev fromLevel(double level, long n)
  {
    const double l = 96 - level / 10;
    return make(1 / std::sqrt(std::pow(10.0, l / 10) - 1), n);
  }

  static Chebyshev make(double eps, long n)
  {
    // log(x + sqrt(x*x + 1)) is asinh(x).
    const double v = std::log(1 / eps + std::sqrt((1 / eps) * (1 / eps) + 1)) / n;
    return {eps, v};
  }

  PolePair pair(long k, long n) const
  {
    const double theta = static_cast<double>(2 * k + 1) * std::numbers::pi / static_cast<double>(2 * n);
    const double sigma = -std::sinh(v) * std::sin(theta);
    const double omega = std::cosh(v) * std::cos(theta);
    return {sigma * (-2), sigma * sigma + omega * omega, 1 / (std::cos(theta) * std::cos(theta))};
  }

  // 1/sqrt(eps^2 + 1): puts the passband ripple of an even order below 0 dB.
  double rippleFactor() const { return 1 / std::sqrt(eps * eps + 1); }
};

// The two band edges prewarped.
struct Band {
  double tl;
  double th;

  Band(double f1, double f2, double fs) : tl(filterPrewarp(f1, fs)), th(filterPrewarp(f2, fs)) {}
  double width() const { return th - tl; }
  double centre2() const { return tl * th; }
};

// The two pole pairs s^2 + B*s + C that the band transform makes of the pole pair s^2 + b*s + c.
struct BandPairs {
  double b1, c1, b2, c2;

  BandPairs(double b, double c, const Band& band) { FILTER::BpfCoefTrans(b, c, band.tl, band.th, &b1, &c1, &b2, &c2); }
};

// The inverse Chebyshev band pair: the pole pair s^2 + b*s + c and the zero pair s^2 + z moved to
// the band, as the two second-order sections at sections (ten coefficients).
void setInverseChebyshevBandPair(double b, double c, double z, const Band& band, double* sections)
{
  const BandPairs m(b, c, band);
  double z1, z2;
  FILTER::BuboCoefTrans(band.tl, band.th, z, &z1, &z2);
  FILTER::IChevLpfCoefToZet(m.b1, m.c1, z1, sections);
  FILTER::IChevLpfCoefToZet(m.b2, m.c2, z2, sections + 5);
}

// The common denominator of every section transform.
void setPoles(double B, double C, double* c, double& d)
{
  d = B + 1 + C;
  c[3] = ((1 - C) + (1 - C)) / d;
  c[4] = -(1 - B + C) / d;
}

}  // namespace

// Section transforms.

void FILTER::HpfCoefToZet(double B, double C, double* c)
{
  double d;
  setPoles(B, C, c, d);
  c[0] = 1 / d;
  c[1] = -2 / d;
  c[2] = 1 / d;
}

void FILTER::LpfCoefToZet(double B, double C, double* c)
{
  double d;
  setPoles(B, C, c, d);
  c[0] = 1 / d;
  c[1] = 2 / d;
  c[2] = 1 / d;
}

int FILTER::BpfCoefToZet(double B, double C, double* c)
{
  double d;
  setPoles(B, C, c, d);
  c[0] = 1 / d;
  c[1] = 0.0;
  c[2] = -1 / d;
  return 0;
}

void FILTER::IChevHpfCoefToZet(double B, double C, double Z, double* c)
{
  double d;
  setPoles(B, C, c, d);
  c[0] = (Z + 1) / d;
  c[1] = ((1 - Z) * (-2)) / d;
  c[2] = (Z + 1) / d;
}

void FILTER::IChevLpfCoefToZet(double B, double C, double Z, double* c)
{
  double d;
  setPoles(B, C, c, d);
  c[0] = (Z + 1) / d;
  c[1] = ((Z - 1) + (Z - 1)) / d;
  c[2] = (Z + 1) / d;
}

void FILTER::BefCoefToZet(double B, double C, double Z, double* c)
{
  IChevHpfCoefToZet(B, C, Z, c);
}

// Pole and zero transforms of the band designs.

void FILTER::BpfCoefTrans(double b, double c, double tl, double th, double* B1, double* C1, double* B2, double* C2)
{
  const double w0 = std::sqrt(tl * th);
  const double q = (th - tl) / w0;
  const double alpha = (b * q) / 2;
  const double beta = (std::sqrt(c * 4 - b * b) * q) / 2;
  const double e = 4 - alpha * alpha + beta * beta;
  const double gamma = std::sqrt(e / 2 + std::sqrt((e * e) / 4 + alpha * alpha * beta * beta));
  const double delta = (alpha * beta) / gamma;
  *B1 = w0 * (alpha + delta);
  *C1 = (w0 * w0 * ((alpha + delta) * (alpha + delta) + (beta + gamma) * (beta + gamma))) / 4;
  *B2 = w0 * (alpha - delta);
  *C2 = (w0 * w0 * ((alpha - delta) * (alpha - delta) + (beta - gamma) * (beta - gamma))) / 4;
}

void FILTER::BuboCoefTrans(double tl, double th, double Z, double* Z1, double* Z2)
{
  const double m = (tl * th) / ((th - tl) * (th - tl));
  const double u = m + m + Z;
  const double r1 = (std::sqrt(m + m + u) + std::sqrt(u - (m + m))) / 2;
  const double r2 = (std::sqrt(m + m + u) - std::sqrt(u - (m + m))) / 2;
  *Z1 = (r1 * tl * th) / r2;
  *Z2 = (r2 * tl * th) / r1;
}

// Helpers of the designs.

void FILTER::setFirstOrderHigh(double p)
{
  coef1[0] = 1 / (p + 1);
  coef1[1] = -1 / (p + 1);
  coef1[2] = (1 - p) / (p + 1);
}

void FILTER::setFirstOrderLow(double p)
{
  coef1[0] = p / (p + 1);
  coef1[1] = p / (p + 1);
  coef1[2] = (1 - p) / (p + 1);
}

void FILTER::scaleNumerator(long section, double factor)
{
  double* c = coef + 5 * section;
  c[0] = c[0] * factor;
  c[1] = c[1] * factor;
  c[2] = c[2] * factor;
}

// The analog low-pass prototype of a design of order n: Butterworth, or Chebyshev with the
// epsilon of a passband ripple or of a stopband level. Pole pair k gives section k of the
// high-pass and low-pass forms and sections 2k and 2k + 1 of the band forms; an odd order ends
// in its real pole, s = -realPole().
struct FILTER::Prototype {
  enum Kind { Butterworth, Ripple, Level };
  long n;
  Kind kind;
  Chebyshev ch;  // the Chebyshev kinds only

  static Prototype butterworth(long n) { return {n, Butterworth, {0, 0}}; }
  static Prototype fromRipple(double ripple, long n) { return {n, Ripple, Chebyshev::fromRipple(ripple, n)}; }
  static Prototype fromLevel(double level, long n) { return {n, Level, Chebyshev::fromLevel(level, n)}; }

  PolePair pair(long k) const
  {
    if (kind != Butterworth)
      return ch.pair(k, n);
    const double a = butterworthPole(k, n);
    return {a + a, 1, 0};
  }
  double realPole() const { return kind == Butterworth ? 1 : std::sinh(ch.v); }

  template <class Section>
  void forEachPair(Section&& section) const
  {
    for (long k = 0; k < n / 2; ++k)
      section(k, pair(k));
  }
};

enum class FILTER::PassForm { High, Low, InverseHigh, InverseLow };
enum class FILTER::BandForm { Pass, Elimination, InversePass, InverseElimination };

// The passband ripple of an even Chebyshev order is put below 0 dB in the first section.
void FILTER::scaleForRipple(const Prototype& p)
{
  if (p.kind == Prototype::Ripple && p.n >= 2 && p.n % 2 == 0)
    scaleNumerator(0, p.ch.rippleFactor());
}

// High-pass and low-pass designs of order n: pole pair k fills section k; an odd order ends in the
// first-order section.
void FILTER::setPassDesign(PassForm form, const Prototype& p, double fc, double fs)
{
  needOrder(p.n);
  const double t = filterPrewarp(fc, fs);
  p.forEachPair([&](long k, const PolePair& q) {
    const PolePair i = q.inverted();
    double* section = coef + 5 * k;
    switch (form) {
    case PassForm::High:
      HpfCoefToZet(i.b0 * t, (i.c0 * t) * t, section);
      break;
    case PassForm::Low:
      LpfCoefToZet(q.b0 * t, (q.c0 * t) * t, section);
      scaleNumerator(k, (q.c0 * t) * t);
      break;
    case PassForm::InverseHigh:
      IChevHpfCoefToZet((i.b0 * t) / i.c0, (t * t) / i.c0, (t * t) / q.z0, section);
      break;
    case PassForm::InverseLow:
      IChevLpfCoefToZet(i.b0 * t, (i.c0 * t) * t, (q.z0 * t) * t, section);
      scaleNumerator(k, 1 / (q.c0 * q.z0));
      break;
    }
  });
  scaleForRipple(p);
  if (oddOrder != 1)
    return;
  const double r = p.realPole();
  switch (form) {
  case PassForm::High:
    setFirstOrderHigh(t / r);
    break;
  case PassForm::Low:
    setFirstOrderLow(r * t);
    break;
  case PassForm::InverseHigh:
    setFirstOrderHigh(t * r);
    break;
  case PassForm::InverseLow:
    setFirstOrderLow(t / r);
    break;
  }
}

// Band designs of prototype order n at filter order 2n: pole pair k gives sections 2k and 2k + 1,
// the real pole of an odd n section n - 1.
void FILTER::setBandDesign(BandForm form, const Prototype& p, double f1, double f2, double fs)
{
  needOrder(p.n + p.n);
  const Band band(f1, f2, fs);
  const double w = band.width();
  const double centre2 = band.centre2();
  p.forEachPair([&](long k, const PolePair& q) {
    const PolePair i = q.inverted();
    double* sections = coef + 5 * (2 * k);
    switch (form) {
    case BandForm::Pass: {
      const BandPairs m(q.b0, q.c0, band);
      BpfCoefToZet(m.b1, m.c1, sections);
      BpfCoefToZet(m.b2, m.c2, sections + 5);
      scaleNumerator(2 * k, (w * w) * q.c0);
      break;
    }
    case BandForm::Elimination: {
      const BandPairs m(i.b0, i.c0, band);
      BefCoefToZet(m.b1, m.c1, centre2, sections);
      BefCoefToZet(m.b2, m.c2, centre2, sections + 5);
      break;
    }
    case BandForm::InversePass:
      setInverseChebyshevBandPair(i.b0, i.c0, q.z0, band, sections);
      scaleNumerator(2 * k, 1 / (q.c0 * q.z0));
      break;
    case BandForm::InverseElimination:
      setInverseChebyshevBandPair(i.b0 / i.c0, 1 / i.c0, 1 / q.z0, band, sections);
      break;
    }
  });
  if (p.n % 2 == 1) {
    // The inverse forms place the real pole at the reciprocal.
    const bool inverse = form == BandForm::InversePass || form == BandForm::InverseElimination;
    const double r = inverse ? 1 / p.realPole() : p.realPole();
    double* section = coef + 5 * (p.n - 1);
    switch (form) {
    case BandForm::Pass:
    case BandForm::InversePass:
      BpfCoefToZet(r * w, centre2, section);
      scaleNumerator(p.n - 1, r * w);
      break;
    case BandForm::Elimination:
      BefCoefToZet(w / r, centre2, centre2, section);
      break;
    case BandForm::InverseElimination:
      IChevLpfCoefToZet(w / r, centre2, centre2, section);
      break;
    }
  }
  scaleForRipple(p);
}

// The designs.

void FILTER::setCoefHPF(long n, double fc, double fs)
{
  setPassDesign(PassForm::High, Prototype::butterworth(n), fc, fs);
}

void FILTER::setCoefLPF(long n, double fc, double fs)
{
  setPassDesign(PassForm::Low, Prototype::butterworth(n), fc, fs);
}

void FILTER::setCoefHPFChev(long n, double fc, double ripple, double fs)
{
  setPassDesign(PassForm::High, Prototype::fromRipple(ripple, n), fc, fs);
}

void FILTER::setCoefLPFChev(long n, double fc, double ripple, double fs)
{
  setPassDesign(PassForm::Low, Prototype::fromRipple(ripple, n), fc, fs);
}

void FILTER::setCoefHPFIChev(long n, double fc, double level, double fs)
{
  setPassDesign(PassForm::InverseHigh, Prototype::fromLevel(level, n), fc, fs);
}

void FILTER::setCoefLPFIChev(long n, double fc, double level, double fs)
{
  setPassDesign(PassForm::InverseLow, Prototype::fromLevel(level, n), fc, fs);
}

void FILTER::setCoefBPF(long n, double f1, double f2, double fs)
{
  setBandDesign(BandForm::Pass, Prototype::butterworth(n), f1, f2, fs);
}

void FILTER::setCoefBPFChev(long n, double f1, double f2, double ripple, double fs)
{
  setBandDesign(BandForm::Pass, Prototype::fromRipple(ripple, n), f1, f2, fs);
}

void FILTER::setCoefBPFIChev(long n, double f1, double f2, double level, double fs)
{
  setBandDesign(BandForm::InversePass, Prototype::fromLevel(level, n), f1, f2, fs);
}

void FILTER::setCoefBEF(long n, double f1, double f2, double fs)
{
  setBandDesign(BandForm::Elimination, Prototype::butterworth(n), f1, f2, fs);
}

void FILTER::setCoefBEFChev(long n, double f1, double f2, double ripple, double fs)
{
  setBandDesign(BandForm::Elimination, Prototype::fromRipple(ripple, n), f1, f2, fs);
}

void FILTER::setCoefBEFIChev(long n, double f1, double f2, double level, double fs)
{
  setBandDesign(BandForm::InverseElimination, Prototype::fromLevel(level, n), f1, f2, fs);
}
