// The peaking band: design, response and per-sample steps.

#include "Widgets/CVEQGraph/FILTER2PEQ.h"

#include "Widgets/CVEQGraph/data/VEQModelData.h"

#include <cmath>
#include <numbers>

// A second-order band-pass that can be run in two halves, so a caller can use its output before
// the input is known. Design fills the coefficients and branch gain; each sample then reads
// cal_cut or cal_boost first and calls dlyupdate_bpf last, since that step overwrites the delays
// the other two read. Both arrays start null because _setOrder deletes them before allocating.
FILTER2PEQ::FILTER2PEQ() : dly(nullptr), coef(nullptr), order(0), state(0), gain(0.0), loopGain(0.0)
{
  _setOrder(2);
}

FILTER2PEQ::~FILTER2PEQ()
{
  delete[] coef;
  delete[] dly;
}

void FILTER2PEQ::_setOrder(int)
{
  order = 2;
  delete[] coef;
  delete[] dly;
  coef = new double[3]();
  dly = new double[4]();
}

void FILTER2PEQ::setCoefBPF_C(double freq, double fs, double q, double gainDb)
{
  if (gainDb < 0)
    state = 1;
  else if (gainDb > 0)
    state = 2;
  else
    state = 3;

  const VEQQCorrection* row = &kVEQQCorrection[kVEQNumQCorrections - 1];
  for (const VEQQCorrection& r : kVEQQCorrection) {
    if (fs < r.rateBelow) {
      row = &r;
      break;
    }
  }
  if (freq > row->freqAbove) {
    // At 44100 Hz with q 1 and freq 10000, k is 1.25513 - 0.4817 = 0.773, so the Q drops to 0.773;
    // near 2000 Hz k exceeds 1 and the Q stays.
    const double k = row->c0 - row->c1 * std::log2(q) - row->c2 * freq;
    if (k <= 1.0) {
      q = q * k;
      if (q <= 0.1)
        q = 0.1;
    }
  }

  // The sign survives only in state: +6 and -6 dB both give about 0.995.
  gain = std::pow(10.0, std::fabs(gainDb) / 20) - 1;

  const double T = 1 / fs;
  const double w = (2 / T) * std::tan(2 * std::numbers::pi * freq * T / 2);
  const double A = 2 * w * (1 / q) * T;
  const double B = w * w * T * T;
  const double D = A + 4 + B;
  coef[0] = (2 * B - 8) / D;
  coef[1] = (4 - A + B) / D;
  coef[2] = A / D;
  loopGain = coef[2] * gain;
}

void FILTER2PEQ::setCoefByCopy(FILTER2PEQ* src)
{
  order = src->order;
  state = src->state;
  gain = src->gain;
  loopGain = src->loopGain;
  // The delays are left alone, so a running signal continues through a design change.
  for (int i = 0; i < 3; ++i)
    coef[i] = src->coef[i];
}

std::complex<double> FILTER2PEQ::response_bpf(double freq, double fs)
{
  const double w = 2 * std::numbers::pi * freq / fs;
  return response_bpf(std::complex<double>(std::cos(w), -std::sin(w)));
}

std::complex<double> FILTER2PEQ::response_bpf(std::complex<double> z1) const
{
  const std::complex<double> z2 = z1 * z1;
  const std::complex<double> num = coef[2] - coef[2] * z2;
  const std::complex<double> den = 1.0 + coef[0] * z1 + coef[1] * z2;
  return num * std::conj(den) / std::norm(den);
}

double FILTER2PEQ::power_boost(double freq, double fs, double g)
{
  const std::complex<double> h = 1.0 + g * response_bpf(freq, fs);
  const double p = std::norm(h);
  return p > 0 ? 10 * std::log10(p) : -100.0;
}

double FILTER2PEQ::power_cut(double freq, double fs, double g)
{
  const std::complex<double> d = 1.0 + g * response_bpf(freq, fs);
  const double n = std::norm(d);
  if (!(n > 0))
    return -100.0;
  const double p = std::norm(std::conj(d) / n);
  return p > 0 ? 10 * std::log10(p) : -100.0;
}

double FILTER2PEQ::cal_cut()
{
  // The term coef[2] * x is missing because x depends on this result; cutNode accounts for it by
  // dividing by 1 plus the loop gains.
  return -dly[3] - coef[0] * dly[0] - coef[1] * dly[1];
}

double FILTER2PEQ::cal_boost(double x)
{
  return coef[2] * x - dly[3] - coef[0] * dly[0] - coef[1] * dly[1];
}

void FILTER2PEQ::dlyupdate_bpf(double x)
{
  const double y = coef[2] * x - dly[3] - coef[0] * dly[0] - coef[1] * dly[1];
  // Older values move first, otherwise y[n-1] would be lost.
  dly[1] = dly[0];
  dly[0] = y;
  dly[3] = dly[2];
  dly[2] = coef[2] * x;
}
