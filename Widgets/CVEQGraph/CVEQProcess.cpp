// The equaliser model's audio path: the two channels sample by sample, the analog and class-A
// paths of one channel and the meter scale.

#include "Widgets/CVEQGraph/CEqAll.h"
#include "Widgets/CVEQGraph/CNLClassA.h"
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/FILTER2PEQ.h"
#include "Widgets/CVEQGraph/MyVuMater.h"
#include "Widgets/FILTER.h"

#include <cmath>

namespace {

// The peaking bands of a channel with their switches.
struct PeakBands {
  FILTER2PEQ* band[4];
  bool on[4];
};

}  // namespace

double CVEQ::dither()
{
  return (double(m_dither()) - 16384) * 1e-16 * 1e-07;
}

void CVEQ::DoProcess(float** inputs, float** outputs, long frames)
{
  vu[0]->setSampleframes(frames);
  vu[1]->setSampleframes(frames);
  for (long n = 0; n < frames; ++n) {
    const double d = dither();
    for (int ch = 0; ch < 2; ++ch) {
      const double a = d + double(inputs[ch][n]) * inGain;
      const double y = algoMode == 0 ? filterMainClassA(a, eqAll[ch], nl[ch]) : filterMainAnalog(a, eqAll[ch]);
      const double o = y * outGain;
      vu[ch]->setValue(o);
      outputs[ch][n] = float(o);
    }
  }
}

void CVEQ::suspend()
{
  vu[0]->clearVu();
  vu[1]->clearVu();
}

void CVEQ::resume() {}

float CVEQ::_peak2db(double x)
{
  if (x <= 0.001)
    return 0.0f;
  if (x >= 1)
    return 1.0f;
  double v = ((10.5 - (-20 * std::log10(x)) / 3.01029995664) + 0.001) / 11;
  if (v < 0)
    v = 0;
  if (v > 1)
    v = 1;
  return float(v);
}

namespace {

PeakBands peakBands(const CVEQ& model, CEqAll* eq)
{
  return {{eq->eq2, eq->eq3, eq->eq4, eq->eq5},
          {model.eqSw2 != 0, model.eqSw3 != 0, model.eqSw4 != 0, model.eqSw5 != 0}};
}

// The node u of the feedback network: u = s - sum G*BP(u) over the cutting bands, solved for the
// current sample.
double cutNode(const PeakBands& p, double s)
{
  double sum = 0.0;
  double loop = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (p.on[k] && p.band[k]->IsCut()) {
      sum += p.band[k]->cal_cut() * p.band[k]->getGain();
      loop += p.band[k]->getLoopGain();
    }
  }
  return (s - sum) / (1 + loop);
}

// The feed-forward branch: sum G*BP(u) over the boosting bands.
double boostBranch(const PeakBands& p, double u)
{
  double b = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (p.on[k] && p.band[k]->IsBoost())
      b += p.band[k]->cal_boost(u) * p.band[k]->getGain();
  }
  return b;
}

// Every switched-on band-pass sees the node u.
void advance(const PeakBands& p, double u)
{
  for (int k = 0; k < 4; ++k) {
    if (p.on[k])
      p.band[k]->dlyupdate_bpf(u);
  }
}

}  // namespace

double CVEQ::filterMainAnalog(double x, CEqAll* eq)
{
  double s = x;
  if (eqSw1 != 0)
    s = eq->eq1->cal(s);
  const PeakBands p = peakBands(*this, eq);
  const double u = cutNode(p, s);
  double out = u + boostBranch(p, u);
  advance(p, u);
  if (eqSw6 != 0)
    out = eq->eq6->cal(out);
  return out;
}

double CVEQ::filterMainClassA(double x, CEqAll* eq, CNLClassA* stage)
{
  double s = x;
  if (eqSw1 != 0)
    s = eq->eq1->cal(s);
  if (eqSw6 != 0)
    s = eq->eq6->cal(s);
  const PeakBands p = peakBands(*this, eq);
  const double u = cutNode(p, s);
  const double b = boostBranch(p, u);
  advance(p, u);
  if (nlWhole == 0)
    return u + makeup * stage->cal(drive * b + dither());
  return makeup * stage->cal(drive * (u + b));
}
