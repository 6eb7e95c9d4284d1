// The digital filter of the effect graphs: an IIR filter of any order built as a cascade of
// second-order sections followed by one first-order section when the order is odd. It designs its
// coefficients in the prewarped bilinear domain (t = tan(pi*f/fs)), runs samples through the
// cascade in double precision and evaluates its magnitude and phase response at any frequency.
//
// A plain class: one object is used by one thread at a time. Feedback coefficients are stored with
// the sign with which they are added in the recursion:
//   y = b0*x + b1*x[n-1] + b2*x[n-2] + a1*y[n-1] + a2*y[n-2].
#pragma once

class FILTER {
public:
  FILTER();  // order 2, coefficients and state zero
  explicit FILTER(long order);
  ~FILTER();
  FILTER(const FILTER&) = delete;
  FILTER& operator=(const FILTER&) = delete;

  // Shape and state.
  void setOrder(long order);  // fresh zeroed arrays of the second-order sections
  void clear();  // all coefficients and all state
  void clearDelay();  // the state only
  void setDelay(double v);  // every state value to v

  // Running samples.
  double cal(double x);
  double cal(long x);
  double cal(long n, double x);  // the first n/2 second-order sections, then the first-order one

  // Response at frequency f for sampling rate fs.
  double power(double f, double fs);  // magnitude in dB; -100.0 for a zero magnitude
  double phase(double f, double fs);  // radians, -pi..pi

  // Peaking sections: (frequency, sampling rate, gain, Q).
  void setCoef(double fc, double fs, double gain, double q);
  void setCoefPDFPQ(double fc, double fs, double gain, double q);
  void setCoefPDFCQ(double fc, double fs, double gain, double q);

  // Shelves: (frequency, gain, sampling rate). Form A puts fc at the corner of the plateau that
  // carries the gain, form B at the corner of the side at 0 dB.
  int setCoefLOWS_A(double fc, double gain, double fs);
  int setCoefLOWS_B(double fc, double gain, double fs);
  int setCoefHIGS_A(double fc, double gain, double fs);
  int setCoefHIGS_B(double fc, double gain, double fs);
  void setCoefLOWS_2A(double fc, double gain, double fs);
  void setCoefLOWS_2B(double fc, double gain, double fs);
  void setCoefHIGS_2A(double fc, double gain, double fs);
  void setCoefHIGS_2B(double fc, double gain, double fs);
  // Form B; with a form argument, form B for 1 and form A for every other value.
  int setCoefLOWS(double fc, double gain, double fs);
  int setCoefLOWS(double fc, double gain, double fs, short form);
  int setCoefHIGS(double fc, double gain, double fs);
  int setCoefHIGS(double fc, double gain, double fs, short form);
  void setCoefLOWS_2(double fc, double gain, double fs);
  void setCoefLOWS_2(double fc, double gain, double fs, short form);
  void setCoefHIGS_2(double fc, double gain, double fs);
  void setCoefHIGS_2(double fc, double gain, double fs, short form);

  // Second-order Butterworth and Q designs: (frequency, [Q,] sampling rate).
  void setCoefHPF(double fc, double fs);
  void setCoefLPF(double fc, double fs);
  void setCoefLPFQfct(double fc, double q, double fs);
  void setCoefBPFQfct(double fc, double q, double fs);  // peak gain q
  void setCoefBPF_Q(double fc, double q, double fs);  // peak gain 1

  // One-pole smoother and DC cut (order 1).
  int setDcfLPF(double fc, double fs);
  int setDcfLPF(double k);
  void setDcfHPF(double fc, double fs);
  void setDcfHPF(double k);

  // Designs of order n; the band designs set the filter to order 2n.
  void setCoefHPF(long n, double fc, double fs);
  void setCoefLPF(long n, double fc, double fs);
  void setCoefHPFChev(long n, double fc, double ripple, double fs);
  void setCoefLPFChev(long n, double fc, double ripple, double fs);
  // The level gives the stopband attenuation as 96 - level/10 dB.
  void setCoefHPFIChev(long n, double fc, double level, double fs);
  void setCoefLPFIChev(long n, double fc, double level, double fs);
  void setCoefBPF(long n, double f1, double f2, double fs);
  void setCoefBPFChev(long n, double f1, double f2, double ripple, double fs);
  void setCoefBPFIChev(long n, double f1, double f2, double level, double fs);
  void setCoefBEF(long n, double f1, double f2, double fs);
  void setCoefBEFChev(long n, double f1, double f2, double ripple, double fs);
  void setCoefBEFIChev(long n, double f1, double f2, double level, double fs);

  // Section transforms: the analog section s^2 + B*s + C (numerator s^2 + Z where given), already
  // scaled by the prewarped frequency, into the five coefficients at c.
  static void HpfCoefToZet(double B, double C, double* c);
  static void LpfCoefToZet(double B, double C, double* c);
  static int BpfCoefToZet(double B, double C, double* c);
  static void IChevHpfCoefToZet(double B, double C, double Z, double* c);
  static void IChevLpfCoefToZet(double B, double C, double Z, double* c);
  static void BefCoefToZet(double B, double C, double Z, double* c);
  // Pole and zero transforms of the band designs.
  static void BpfCoefTrans(double b, double c, double tl, double th, double* B1, double* C1, double* B2, double* C2);
  static void BuboCoefTrans(double tl, double th, double Z, double* Z1, double* Z2);

  // State of the second-order sections, 4 per section: x[n-1], x[n-2], y[n-1], y[n-2].
  double* delay;
  // Coefficients of the second-order sections, 5 per section: b0, b1, b2, a1, a2.
  double* coef;
  double delay1[2];  // first-order section: x[n-1], y[n-1]
  double coef1[3];  // first-order section: b0, b1, a1
  long evenOrder;  // twice the number of second-order sections
  long oddOrder;  // 1 when the first-order section is in use
  long order;

private:
  void needOrder(long n);  // re-order and clear only when the order differs
  long sections() const { return evenOrder > 0 ? evenOrder / 2 : 0; }
  void setFirstOrderHigh(double p);
  void setFirstOrderLow(double p);
  void scaleNumerator(long section, double factor);
  // The designs of order n: an analog prototype in one of the forms (defined with the designs).
  struct Prototype;
  enum class PassForm;
  enum class BandForm;
  void setPassDesign(PassForm form, const Prototype& p, double fc, double fs);
  void setBandDesign(BandForm form, const Prototype& p, double f1, double f2, double fs);
  void scaleForRipple(const Prototype& p);
};
