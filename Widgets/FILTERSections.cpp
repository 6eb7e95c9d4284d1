// The filter's first- and second-order designs: peaking sections, shelves, the second-order
// Butterworth and Q designs and the one-pole DC filters. Each formula keeps its order of operations,
// so that the coefficients come out the same to the last digit.
#include "Widgets/FILTER.h"
#include "Widgets/FILTERPrewarp.h"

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

// The peaking section from its numerator and denominator widths.
void peaking(double* c, double t, double wn, double wd)
{
  // This is (s^2 + wn*s + t^2) / (s^2 + wd*s + t^2) through the bilinear transform: gain 1 at DC
  // and at fs/2, wn/wd at the centre. Dividing by d makes the current output's coefficient 1.
  const double d = wd + 1 + t * t;
  setSection(c, (wn + 1 + t * t) / d, ((1 - t * t) * (-2)) / d, (1 - wn + t * t) / d, ((1 - t * t) + (1 - t * t)) / d,
             -(1 - wd + t * t) / d);
}

// A first-order section (b0, b1, a1) in a second-order slot.
int firstOrderShelf(double* c, double b0, double b1, double a1)
{
  // The zeros for b2 and a2 silence the older states, so the filter stays at order 2.
  setSection(c, b0, b1, 0.0, a1, 0.0);
  return 0;
}

// The two terms w*t and s*t^2 of a shelf quadratic, each computed in its own way.
struct Quadratic {
  double wt;
  double st2;
};

Quadratic plain(double t)  // weights (r, 1)
{
  return {std::sqrt(2.0) * t, t * t};
}

Quadratic wide(double t, double a)  // weights (r*rA, A)
{
  return {(std::sqrt(2.0) * std::sqrt(a)) * t, (a * t) * t};
}

Quadratic narrow(double t, double a)  // weights (r/rA, 1/A)
{
  return {(std::sqrt(2.0) * t) / std::sqrt(a), (t * t) / a};
}

// The second-order shelf from its numerator and denominator quadratics; the numerator is then
// multiplied by `scale`, or divided by it when `divide` is set.
void shelf(double* c, Quadratic num, Quadratic den, double scale, bool divide)
{
  const double d = den.wt + 1 + den.st2;
  const double p1 = 1 - den.st2;
  setSection(c, (num.wt + 1 + num.st2) / d, ((1 - num.st2) * (-2)) / d, (1 - num.wt + num.st2) / d, (p1 + p1) / d,
             (den.wt - 1 - den.st2) / d);
  // Until here the gain is num.st2/den.st2 at DC and 1 at fs/2. Scaling the numerator shifts the
  // whole response, which turns a low shelf into a high one.
  for (int i = 0; i < 3; ++i)
    c[i] = divide ? c[i] / scale : c[i] * scale;
}

}  // namespace

void FILTER::needOrder(long n)
{
  // With the order unchanged the delay states survive, so a running filter can be redesigned
  // without a reset. clear() must follow setOrder(), which leaves coef1 and delay1 alone.
  if (order != n) {
    setOrder(n);
    clear();
  }
}

// Peaking sections.

void FILTER::setCoef(double fc, double fs, double gain, double q)
{
  setCoefPDFPQ(fc, fs, gain, q);
}

void FILTER::setCoefPDFPQ(double fc, double fs, double gain, double q)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double v = std::pow(10.0, std::fabs(gain) / 20) - 1;
  // A boost of 20 dB gives v + 1 = 10, so wn is 10*t/q against wd of t/q and the centre gain is
  // 10. A cut swaps the widths and so gives the reciprocal response. q must not be 0.
  if (gain >= 0)
    peaking(coef, t, ((v + 1) * t) / q, t / q);
  else
    peaking(coef, t, t / q, ((v + 1) * t) / q);
}

void FILTER::setCoefPDFCQ(double fc, double fs, double gain, double q)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double v = std::pow(10.0, std::fabs(gain) / 20) - 1;
  // Here a boost keeps the zeros at width t/q and narrows the poles instead: 20 dB gives t/q over
  // t/(10*q).
  if (gain >= 0)
    peaking(coef, t, t / q, (t / q) / (v + 1));
  else
    peaking(coef, t, (t / q) / (v + 1), t / q);
}

// First-order shelves.

int FILTER::setCoefLOWS_A(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double a = std::pow(10.0, std::fabs(gain) / 20);
  // The boost is (s + a*t)/(s + t): a at DC, 1 at fs/2. The cut is its reciprocal, with a still at
  // least 1.
  if (gain >= 0) {
    const double d = t + 1;
    return firstOrderShelf(coef, (a * t + 1) / d, -(1 - a * t) / d, (1 - t) / d);
  }
  const double d = a * t + 1;
  return firstOrderShelf(coef, (t + 1) / d, -(1 - t) / d, (1 - a * t) / d);
}

int FILTER::setCoefLOWS_B(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  // The gain keeps its sign, so -20 dB gives a = 0.1 and the cut (s + a*t)/(s + t) falls to 0.1 at
  // DC.
  const double a = std::pow(10.0, gain / 20);
  if (gain >= 0) {
    const double d = a + t;
    return firstOrderShelf(coef, ((t + 1) * a) / d, (-a * (1 - t)) / d, (a - t) / d);
  }
  const double d = t + 1;
  return firstOrderShelf(coef, (a * t + 1) / d, -(1 - a * t) / d, (1 - t) / d);
}

int FILTER::setCoefHIGS_A(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double a = std::pow(10.0, gain / 20);
  if (gain >= 0) {
    const double d = t + 1;
    return firstOrderShelf(coef, (a + t) / d, -(a - t) / d, (1 - t) / d);
  }
  const double d = a * t + 1;
  return firstOrderShelf(coef, ((t + 1) * a) / d, (-(1 - t) * a) / d, (1 - a * t) / d);
}

int FILTER::setCoefHIGS_B(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double a = std::pow(10.0, std::fabs(gain) / 20);
  if (gain >= 0) {
    const double d = a * t + 1;
    // (a*t)/t is the gain a, which lifts fs/2 while DC stays at 1. t must not be 0, or the
    // quotient is 0/0.
    return firstOrderShelf(coef, ((a * t) / t * (t + 1)) / d, ((-(a * t)) / t * (1 - t)) / d, (1 - a * t) / d);
  }
  const double d = t + 1;
  return firstOrderShelf(coef, (t / (a * t) * (a * t + 1)) / d, ((-t) / (a * t) * (1 - a * t)) / d, (1 - t) / d);
}

// Second-order shelves.

void FILTER::setCoefLOWS_2A(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double a = std::pow(10.0, std::fabs(gain) / 20);
  // wide() multiplies the t^2 term by a, so the DC gain, the ratio of the two t^2 terms, is a for
  // a boost and 1/a for a cut.
  if (gain >= 0)
    shelf(coef, wide(t, a), plain(t), 1.0, false);
  else
    shelf(coef, plain(t), wide(t, a), 1.0, false);
}

void FILTER::setCoefLOWS_2B(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double a = std::pow(10.0, std::fabs(gain) / 20);
  // The DC gain is again a, now because narrow() shrinks the denominator's t^2 term.
  if (gain >= 0)
    shelf(coef, plain(t), narrow(t, a), 1.0, false);
  else
    shelf(coef, narrow(t, a), plain(t), 1.0, false);
}

void FILTER::setCoefHIGS_2A(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double a = std::pow(10.0, std::fabs(gain) / 20);
  // At +20 dB the unscaled section has 0.1 at DC and 1 at fs/2; times 10 this becomes 1 and 10. At
  // -20 dB it has 10 and 1, divided down to 1 and 0.1.
  if (gain >= 0)
    shelf(coef, narrow(t, a), plain(t), a, false);
  else
    shelf(coef, plain(t), narrow(t, a), a, true);
}

void FILTER::setCoefHIGS_2B(double fc, double gain, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double a = std::pow(10.0, std::fabs(gain) / 20);
  if (gain >= 0)
    shelf(coef, plain(t), wide(t, a), a, false);
  else
    shelf(coef, wide(t, a), plain(t), a, true);
}

// Shelves by form.

int FILTER::setCoefLOWS(double fc, double gain, double fs)
{
  return setCoefLOWS_B(fc, gain, fs);
}

int FILTER::setCoefLOWS(double fc, double gain, double fs, short form)
{
  return form == 1 ? setCoefLOWS_B(fc, gain, fs) : setCoefLOWS_A(fc, gain, fs);
}

int FILTER::setCoefHIGS(double fc, double gain, double fs)
{
  return setCoefHIGS_B(fc, gain, fs);
}

int FILTER::setCoefHIGS(double fc, double gain, double fs, short form)
{
  return form == 1 ? setCoefHIGS_B(fc, gain, fs) : setCoefHIGS_A(fc, gain, fs);
}

void FILTER::setCoefLOWS_2(double fc, double gain, double fs)
{
  setCoefLOWS_2B(fc, gain, fs);
}

void FILTER::setCoefLOWS_2(double fc, double gain, double fs, short form)
{
  if (form == 1)
    setCoefLOWS_2B(fc, gain, fs);
  else
    setCoefLOWS_2A(fc, gain, fs);
}

void FILTER::setCoefHIGS_2(double fc, double gain, double fs)
{
  setCoefHIGS_2B(fc, gain, fs);
}

void FILTER::setCoefHIGS_2(double fc, double gain, double fs, short form)
{
  if (form == 1)
    setCoefHIGS_2B(fc, gain, fs);
  else
    setCoefHIGS_2A(fc, gain, fs);
}

// Second-order Butterworth: the order-2 cascade designs.

void FILTER::setCoefHPF(double fc, double fs)
{
  // Order 2 has one pole pair, s^2 + 1.414*s + 1, and no first-order section.
  setCoefHPF(2L, fc, fs);
}

void FILTER::setCoefLPF(double fc, double fs)
{
  setCoefLPF(2L, fc, fs);
}

// Q designs.

void FILTER::setCoefLPFQfct(double fc, double q, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  // The analog form is t^2 / (s^2 + (t/q)*s + t^2): gain 1 at DC and q at fc.
  const double d = t / q + 1 + t * t;
  setSection(coef, (t * t) / d, ((t + t) * t) / d, (t * t) / d, ((1 - t * t) + (1 - t * t)) / d,
             -(1 - t / q + t * t) / d);
}

void FILTER::setCoefBPFQfct(double fc, double q, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double d = t / q + 1 + t * t;
  // At fc the quotient reduces to t over t/q, which is q; b0 and b2 cancel at DC and fs/2.
  setSection(coef, t / d, 0.0, (-t) / d, ((1 - t * t) + (1 - t * t)) / d, -(1 - t / q + t * t) / d);
}

void FILTER::setCoefBPF_Q(double fc, double q, double fs)
{
  needOrder(2);
  const double t = filterPrewarp(fc, fs);
  const double d = t / q + 1 + t * t;
  setSection(coef, (t / q) / d, 0.0, ((-t) / q) / d, ((1 - t * t) + (1 - t * t)) / d, -(1 - t / q + t * t) / d);
}

// DC filters: the first-order section alone.

int FILTER::setDcfLPF(double fc, double fs)
{
  return setDcfLPF(1 - std::exp((-fc * 2 * std::numbers::pi) / fs));
}

int FILTER::setDcfLPF(double k)
{
  // Order 1 leaves coef null, so the design may write to coef1 but not to coef.
  needOrder(1);
  // y moves by the fraction k of its distance to x, which keeps the DC gain at 1 for a nonzero k.
  coef1[0] = k;
  coef1[1] = 0.0;
  coef1[2] = 1 - k;
  return 0;
}

void FILTER::setDcfHPF(double fc, double fs)
{
  setDcfHPF(1 - std::exp((-fc * 2 * std::numbers::pi) / fs));
}

void FILTER::setDcfHPF(double k)
{
  needOrder(1);
  // r and -r cancel at DC, so for k between 0 and 2 a constant input decays to 0. k = 0.1 gives r
  // = 0.95.
  const double r = 1 - k / 2;
  coef1[0] = r;
  coef1[1] = -r;
  coef1[2] = r;
}
