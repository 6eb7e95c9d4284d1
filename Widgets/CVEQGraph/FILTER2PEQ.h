// One peaking band of the vintage equaliser: a second-order band-pass of unity gain at its centre
// with the branch gain of the band. A boosting band adds gain x band-pass to its input in the
// feed-forward network; a cutting band subtracts it in the feedback network, so that a cut is the
// exact mirror of the boost of the same size.
//
// Difference equation of the band-pass: y[n] = b0*x[n] - b0*x[n-2] - a1*y[n-1] - a2*y[n-2].
#pragma once

#include <complex>

class FILTER2PEQ {
public:
  FILTER2PEQ();
  ~FILTER2PEQ();
  FILTER2PEQ(const FILTER2PEQ&) = delete;
  FILTER2PEQ& operator=(const FILTER2PEQ&) = delete;

  // Designs the band at freq Hz for the rate fs with the Q and the gain in dB; above a rate-
  // dependent corner the Q is lowered to keep the band's width.
  void setCoefBPF_C(double freq, double fs, double q, double gainDb);
  // Takes the design of src (order, state, gains, coefficients); the state of the band-pass stays.
  void setCoefByCopy(FILTER2PEQ* src);

  // Complex response of the band-pass alone at freq.
  std::complex<double> response_bpf(double freq, double fs);
  // The same at the point z1 = e^(-j*2*pi*freq/fs) of the unit circle.
  std::complex<double> response_bpf(std::complex<double> z1) const;
  // The band's own curve in dB for the branch gain g: 10*log10|1 + g*H|^2 and its inverse;
  // -100 when the squared magnitude is not above 0.
  double power_boost(double freq, double fs, double g);
  double power_cut(double freq, double fs, double g);

  bool IsCut() const { return state == 1; }
  bool IsBoost() const { return state == 2; }
  double getGain() const { return gain; }
  double getLoopGain() const { return loopGain; }

  // Per-sample steps of the processing.
  double cal_cut();  // the band-pass output without the current input
  double cal_boost(double x);  // the band-pass output for x, state unchanged
  void dlyupdate_bpf(double x);  // one step of the band-pass for x

  double* dly;  // y[n-1], y[n-2], b0*x[n-1], b0*x[n-2]
  double* coef;  // a1, a2, b0
  int order;  // always 2
  int state;  // 1 cut, 2 boost, 3 flat
  double gain;  // G = 10^(|gain dB|/20) - 1
  double loopGain;  // b0 * G

private:
  void _setOrder(int n);
};
