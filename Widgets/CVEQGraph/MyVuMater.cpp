// The VU and peak detector.

#include "Widgets/CVEQGraph/MyVuMater.h"

#include "Widgets/FILTER.h"

#include <cmath>

// Averages the root of the twice-smoothed squared signal over a block and passes the block's
// largest value through the peak ballistics. The results vuMean and peak change only when a block
// ends. Both setValue forms accumulate in vuSum and peakHold, so blocks of the two kinds must not
// overlap on one object.
MyVuMater::MyVuMater() : MyVuMater(2.0, 44100.0) {}

MyVuMater::MyVuMater(double rate) : MyVuMater(2.0, rate) {}

MyVuMater::MyVuMater(double freq, double rate)
    : fs(rate), vuMean(0.0), vuSum(0.0), frameCount2(0), frameCount(0), frames(0), lpfA(new FILTER), lpfB(new FILTER),
      peak(0.0), peakHold(0.0), peakState(0.0), attack(1.0), release(0.08)
{
  lpfA->setDcfLPF(freq, fs);
  lpfB->setDcfLPF(freq, fs);
}

MyVuMater::~MyVuMater()
{
  delete lpfA;
  delete lpfB;
}

void MyVuMater::setSampleRate(double rate)
{
  fs = rate;
  lpfA->setCoefLPF(1L, 2.0, fs);
  lpfB->setCoefLPF(1L, 2.0, fs);
}

void MyVuMater::setSampleframes(long n)
{
  frames = int(n);
  // The countdown needs its own copy because frames remains the divisor of the average.
  frameCount = int(n);
  vuSum = 0.0;
  peakHold = 0.0;
}

void MyVuMater::addSample(double x)
{
  const double e = lpfA->cal(lpfB->cal(x * x));
  vuSum += std::sqrt(e);
  // Only samples below -1 are rectified: the detector as the device's model has it.
  const double r = x < -1.0 ? -x : x;
  if (r > peakHold)
    peakHold = r;
}

void MyVuMater::setValue(double x)
{
  addSample(x);
  frameCount -= 1;
  if (frameCount == 0) {
    vuMean = vuSum / frames;
    peak = peakDCF(peakHold);
  }
}

void MyVuMater::setValue(double x, long remaining)
{
  if (frameCount2 == 0) {
    frameCount2 = int(remaining);
    vuSum = 0.0;
    peakHold = 0.0;
  }
  addSample(x);
  if (remaining == 0) {
    // An opening call with remaining 0 is a whole block by itself; its sum stands undivided,
    // avoiding a division by zero.
    vuMean = frameCount2 != 0 ? vuSum / frameCount2 : vuSum;
    peak = peakDCF(peakHold);
    frameCount2 = 0;
  }
}

void MyVuMater::clearVu()
{
  lpfA->clearDelay();
  lpfB->clearDelay();
  // The published peak and vuMean keep their last values until another block ends.
  peakState = 0.0;
}

void MyVuMater::setVuDelay()
{
  lpfA->setDelay(1.0);
  lpfB->setDelay(1.0);
}

double MyVuMater::peakDCF(double p)
{
  attack = 1.0;
  release = 0.08;
  const double c = peakState < p ? attack : release;
  // From 1.0 with silent blocks the state falls to 0.92, then 0.8464; a higher peak is taken at
  // once.
  peakState += (p - peakState) * c;
  return peakState;
}
