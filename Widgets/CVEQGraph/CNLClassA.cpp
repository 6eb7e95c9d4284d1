// The class-A saturation stage.

#include "Widgets/CVEQGraph/CNLClassA.h"

#include "Widgets/FILTER.h"

#include <cmath>

CNLClassA::CNLClassA()
    : fs(44100.0), preFilter(new FILTER), postFilter(new FILTER), sqMix(0.0), lsvGain(0.0), tapeSw(0), trSw(0)
{
}

CNLClassA::~CNLClassA()
{
  delete preFilter;
  delete postFilter;
}

void CNLClassA::setNLSampleRate(double rate)
{
  fs = rate;
}

void CNLClassA::setLsvCoef(double freq, double gainDb, double rate)
{
  // The gain doubles as a switch: at 0 dB cal() skips both shelves.
  lsvGain = gainDb;
  preFilter->setCoefLOWS(freq, -gainDb, rate);
  postFilter->setCoefLOWS(freq, gainDb, rate);
}

void CNLClassA::setSqMix(double mix)
{
  sqMix = mix;
}

void CNLClassA::setTapeSw(short sw)
{
  tapeSw = sw;
}

void CNLClassA::setTrSw(short sw)
{
  trSw = sw;
}

double CNLClassA::cal(double x)
{
  double y = x;
  if (lsvGain != 0)
    y = preFilter->cal(y);
  // Bends the signal towards a limit of +-2: an input of 2 gives 2 / (0.5 * 2 + 1) = 1.
  if (tapeSw == 0)
    y = y / (0.5 * std::fabs(y) + 1);
  if (lsvGain != 0)
    y = postFilter->cal(y);
  if (trSw == 0)
    y = TrSat(y);
  return Square(y);
}

double CNLClassA::TrSat(double x)
{
  const double h = x / 2;
  if (h > 1)
    return 1.0;
  // Works on half the input: x = 1 gives h = 0.5 and 1 - 0.25 = 0.75.
  if (h > 0)
    return 1 - (h - 1) * (h - 1);
  if (h > -1)
    return (h + 1) * (h + 1) - 1;
  return -1.0;
}

double CNLClassA::Square(double x)
{
  if (x == 0)
    return 0.0;
  if (sqMix == 0)
    return x;
  double q;
  if (x < -1)
    q = 2 * x + 1;
  else if (x < 0)
    q = -x * x;
  else if (x < 1)
    q = x * x;
  else
    q = 2 * x - 1;
  // The pieces of q meet at +-1 in value and slope, so there is no kink. With sqMix 0.2, x = 0.5
  // gives 0.5 + 0.2 * 0.25 = 0.55, and x = -0.5 gives -0.55.
  return x + sqMix * q;
}
