// The class-A saturation stage of the vintage equaliser's audio path: an emphasis shelf, a tape
// curve, the matching de-emphasis, a transformer curve and a square term.
#pragma once

class FILTER;

class CNLClassA {
public:
  CNLClassA();
  ~CNLClassA();
  CNLClassA(const CNLClassA&) = delete;
  CNLClassA& operator=(const CNLClassA&) = delete;

  void setNLSampleRate(double rate);
  // The emphasis lowers the low end by gainDb below the corner freq before the tape curve; the
  // de-emphasis raises it again by the same amount.
  void setLsvCoef(double freq, double gainDb, double rate);
  void setSqMix(double mix);
  void setTapeSw(short sw);
  void setTrSw(short sw);

  double cal(double x);
  // Parabolic soft clip reaching +-1 at x = +-2 with zero slope there.
  double TrSat(double x);
  // x plus sqMix times a signed square continued linearly beyond +-1.
  double Square(double x);

  double fs;
  FILTER* preFilter;
  FILTER* postFilter;
  double sqMix;
  double lsvGain;
  short tapeSw;  // 0: tape saturation active
  short trSw;  // 0: transformer saturation active
};
