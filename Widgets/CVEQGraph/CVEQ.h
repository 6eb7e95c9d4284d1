// The editor's model of the vintage six-band equaliser. Band 1 (low) and band 6 (high) are
// filters switchable between a second-order cut, a first-order cut and two shelves; bands 2..5
// are peaking bands whose boosts sit in parallel in a feed-forward path and whose cuts sit in
// parallel in a feedback path, so that the response is (1 + sum of boosts G*H) / (1 + sum of cuts
// G*H) between band 1 and band 6. Two channels hold identical settings.
//
// The model computes in double precision. It answers the magnitude response of the whole
// equaliser or of one band (the response graph) and carries the complete stereo audio path with
// its class-A saturation and VU detectors, which nothing in the editor runs.
//
// No lock: the graph that owns it uses it on the GUI thread only.
#pragma once

#include <functional>

class CEqAll;
class CNLClassA;
class FILTER;
class FILTER2PEQ;
class MyVuMater;

class CVEQ {
public:
  CVEQ();
  ~CVEQ();
  CVEQ(const CVEQ&) = delete;
  CVEQ& operator=(const CVEQ&) = delete;

  // The rate reaches the saturators at once and the bands only when they are set again.
  void setSampleRate(double rate);
  double GetSampleRate() const { return fs; }

  // One model parameter by its index 0..35 (higher indices are ignored).
  void setParameter(long index, float value);

  // Magnitude response in dB at freq (at most 0.48 fs): which 0 the whole equaliser (switched-
  // on bands only), 1..6 one band whatever its switch, any other value 0.0.
  double filterPower(double freq, short which);

  short GetEqSwValue(short band) const;  // -1 outside 1..6
  double GetEqFreqValue(short band) const;  // -1.0 outside 1..6
  double GetEqLevValue(short band) const;  // -1.0 outside 1..6
  double GetEqQValue(short band) const;  // -1.0 outside 2..5
  short GetEq1Sel() const { return eq1Sel; }
  short GetEq6Sel() const { return eq6Sel; }

  // The audio path: frames samples of two channels.
  void DoProcess(float** inputs, float** outputs, long frames);
  void suspend();
  void resume();
  // Meter position 0..1 of a peak value: eleven steps of 3.0103 dB below full scale.
  static float _peak2db(double x);
  // One sample of one channel through the bands (analog path) or through the bands and the
  // class-A stage.
  double filterMainAnalog(double x, CEqAll* eq);
  double filterMainClassA(double x, CEqAll* eq, CNLClassA* nl);

  // The source of the tiny pseudo-random offset of the audio path (rand() unless replaced); the
  // offset is (source() - 16384) * 1e-16 * 1e-07.
  void setDitherSource(std::function<int()> source);

  double fs;
  short algoMode;
  double lev1, freq1;
  double lev2, q2, freq2;
  double lev3, q3, freq3;
  double lev4, q4, freq4;
  double lev5, q5, freq5;
  double lev6, freq6;
  double inGain, outGain;  // linear factors
  short eq1Sel, eq6Sel;  // band types 0..3
  short eqSw1, eqSw2, eqSw3, eqSw4, eqSw5, eqSw6;
  FILTER* eq1[2];  // band filters by channel
  FILTER2PEQ* eq2[2];
  FILTER2PEQ* eq3[2];
  FILTER2PEQ* eq4[2];
  FILTER2PEQ* eq5[2];
  FILTER* eq6[2];
  CEqAll* eqAll[2];  // the channels' views of their six filters
  CNLClassA* nl[2];
  short nlWhole;
  double lsvFreq, lsvGain;
  double sqMix;
  double drive, makeup;  // linear factors
  short tapeSw, trSw;
  MyVuMater* vu[2];

private:
  void FirstEQSet(FILTER* filter, double freq, double rate, double gainDb);
  void LastEQSet(FILTER* filter, double freq, double rate, double gainDb);
  void setBand1();
  void setBand6();
  void setPeak(FILTER2PEQ** band, double freq, double q, double gainDb);
  void setAllBands();
  void passClassA();
  double dither();

  std::function<int()> m_dither;
};
