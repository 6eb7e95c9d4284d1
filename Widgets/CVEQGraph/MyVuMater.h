// The VU and peak detector of one channel of the vintage equaliser's audio path: the squared
// signal smoothed by two low-passes gives the average level of a block, and the largest sample of
// the block runs through peak ballistics (instant rise, a fall by 8 % of the difference a block).
#pragma once

class FILTER;

class MyVuMater {
public:
  MyVuMater();  // 44100 Hz, 2 Hz smoothing
  explicit MyVuMater(double rate);  // 2 Hz smoothing
  MyVuMater(double freq, double rate);
  ~MyVuMater();
  MyVuMater(const MyVuMater&) = delete;
  MyVuMater& operator=(const MyVuMater&) = delete;

  void setSampleRate(double rate);
  // Opens a block of n samples.
  void setSampleframes(long n);
  // One sample of the block opened by setSampleframes; the last one ends the block.
  void setValue(double x);
  // One sample of a block counted by the caller: the first call opens a block of remaining
  // samples, the call with remaining 0 ends it.
  void setValue(double x, long remaining);
  void clearVu();
  void setVuDelay();
  double peakDCF(double p);
  double getPeak() const { return peak; }

  double fs;
  double vuMean;
  double vuSum;
  int frameCount2;
  int frameCount;
  int frames;
  FILTER* lpfA;
  FILTER* lpfB;
  double peak;
  double peakHold;
  double peakState;
  double attack;
  double release;

private:
  void addSample(double x);
};
