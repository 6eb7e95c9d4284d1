// The filter's shape, state, sample evaluation and frequency response.
#include "Widgets/FILTER.h"

#include <cmath>
#include <complex>
#include <numbers>

FILTER::FILTER() : FILTER(2L) {}

FILTER::FILTER(long n)
    : delay(nullptr), coef(nullptr), delay1{0.0, 0.0}, coef1{0.0, 0.0, 0.0}, evenOrder(0), oddOrder(0), order(0)
{
  // coef and delay must already be null here, since setOrder() deletes them before it allocates.
  setOrder(n);
}

FILTER::~FILTER()
{
  delete[] coef;
  delete[] delay;
}

// Order 5 gives evenOrder 4 and oddOrder 1: two second-order sections with 10 coefficients and 8
// states, plus the first-order one. coef1 and delay1 keep their old values, and pointers taken
// from coef or delay earlier dangle.
void FILTER::setOrder(long n)
{
  delete[] coef;
  delete[] delay;
  order = n;
  evenOrder = 2 * (n / 2);
  oddOrder = n - evenOrder;
  // A negative order has no section at all.
  if (evenOrder > 0) {
    coef = new double[5 * evenOrder / 2]();
    delay = new double[4 * evenOrder / 2]();
  } else {
    coef = nullptr;
    delay = nullptr;
  }
}

void FILTER::clear()
{
  for (long i = 0; i < 5 * sections(); ++i)
    coef[i] = 0.0;
  coef1[0] = coef1[1] = coef1[2] = 0.0;
  clearDelay();
}

void FILTER::clearDelay()
{
  setDelay(0.0);
}

void FILTER::setDelay(double v)
{
  for (long i = 0; i < 4 * sections(); ++i)
    delay[i] = v;
  delay1[0] = delay1[1] = v;
}

double FILTER::cal(double x)
{
  return cal(evenOrder, x);
}

double FILTER::cal(long x)
{
  return cal(evenOrder, static_cast<double>(x));
}

// n counts orders, not sections, so 3 runs one second-order section. The first-order section of an
// odd order runs whatever n is, fed by the last section that ran, or by x itself.
double FILTER::cal(long n, double x)
{
  // Only the sections that exist are run.
  if (n > evenOrder)
    n = evenOrder;
  double in = x;
  if (evenOrder != 0) {
    for (long i = 0; i < n / 2; ++i) {
      const double* c = coef + 5 * i;
      double* s = delay + 4 * i;
      const double y = c[0] * in + c[1] * s[0] + c[2] * s[1] + c[3] * s[2] + c[4] * s[3];
      // The older value moves first, or x[n-1] would be overwritten before it reaches x[n-2].
      s[1] = s[0];
      s[0] = in;
      s[3] = s[2];
      s[2] = y;
      in = y;
    }
  }
  if (oddOrder == 1) {
    const double y = coef1[0] * in + coef1[1] * delay1[0] + coef1[2] * delay1[1];
    delay1[0] = in;
    delay1[1] = y;
    in = y;
  }
  return in;
}

namespace {

using Complex = std::complex<double>;

// The product of every section's response at z = e^(-jw).
Complex response(const FILTER& f, double freq, double fs, long sections)
{
  const double w = freq * 2 * std::numbers::pi / fs;
  // z stands for one sample of delay, so the coefficients multiply rising powers of it.
  const Complex z(std::cos(w), -std::sin(w));
  Complex h(1.0, 0.0);
  for (long i = 0; i < sections; ++i) {
    const double* c = f.coef + 5 * i;
    const Complex n = c[0] + c[1] * z + c[2] * z * z;
    // Feedback is stored with the sign it is added with, so it turns negative in the denominator.
    const Complex d = 1.0 - c[3] * z - c[4] * z * z;
    h = h * (n * std::conj(d) / (d * std::conj(d)).real());
  }
  if (f.oddOrder == 1) {
    const Complex n = f.coef1[0] + f.coef1[1] * z;
    const Complex d = 1.0 - f.coef1[2] * z;
    h = h * (n * std::conj(d) / (d * std::conj(d)).real());
  }
  return h;
}

}  // namespace

double FILTER::power(double f, double fs)
{
  const Complex h = response(*this, f, fs, sections());
  const double p = h.real() * h.real() + h.imag() * h.imag();
  // A zero magnitude has no finite logarithm; a tiny nonzero one can still come out below -100 dB.
  if (p <= 0.0)
    return -100.0;
  return 10.0 * std::log10(p);
}

double FILTER::phase(double f, double fs)
{
  const Complex h = response(*this, f, fs, sections());
  return std::atan2(h.imag(), h.real());
}
