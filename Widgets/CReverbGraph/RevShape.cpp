// The shape of the current reverb.

#include "Widgets/CReverbGraph/RevShape.h"

#include "Widgets/CReverbGraph/RevLine.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "Widgets/FILTER.h"

#include <cmath>

namespace {

// Each setter clamps a device value, stores it and passes it to the current envelope line, to one
// of the four filters, or to both. Only the line that mLine points to is updated, so a change of
// type hands the stored values to the new line. The two shelving filters turn the ratio parameters
// into one reverb-time ratio per band, which the line then uses. The curve methods combine the
// line's levels with the filters' gains, and the knob methods mostly ask the line directly.
constexpr float kBandFrequency[3] = {100, 1000, 10000};
constexpr float kHighShelfHz = 4000;
constexpr float kLevelRange = 96;  // dB of the envelope lines and the filter curve

short clamp(short v, short lo, short hi)
{
  return v < lo ? lo : (v > hi ? hi : v);
}

// The caller owns the returned line. The last four arguments are the setting at which the type's
// tables count as the reference; later setters move the line away from it.
RevLine* makeLine(const AttackCurve* attack, const ReleaseCurve* release, short count, short type, short roomSize,
                  short reverbTime, short decay)
{
  auto* line = new RevLine;
  line->SetEnvelope(attack, release, count);
  line->SetSamplingRate(44100);
  line->SetAtkMaxAdress();
  line->SetReleaseRate();
  line->SetBaseRevTime(type, roomSize, reverbTime);
  line->SetBaseDecayInit(decay);
  return line;
}

// The points of the curves over frequency: 20 Hz up to, not including, 20 kHz.
double curveFrequency(qint32 i, qint32 n)
{
  // Equal steps of i multiply the frequency by an equal factor: with n = 3 the points are 20, 200
  // and 2000 Hz.
  return 20 * std::exp(i * std::log(1000.0) / n);
}

}  // namespace

RevShape::RevShape()
    : mReverbType(0), mReverbTime(0), mInitialDelay(0), mDiffusion(0), mRoomSize(0), mDecay(0), mHPF(0), mLPF(0),
      mHighRatio(0), mLowRatio(0), mLowFreq(0), mMix(0), mViewRange(800), mLineMax(1024), mSamplingRate(44100),
      mInitialDelayMs(0), mHPFFreq(0), mLPFFreq(0), mLowFreqHz(0)
{
  // For the hall, the reference setting is type 0, room size 30, reverb time 26 and decay 51.
  mHallLine = makeLine(&HallAttackCurve, HallReleaseCurve, kHallReleaseCount, 0, 30, 26, 51);
  mRoomLine = makeLine(&RoomAttackCurve, RoomReleaseCurve, kRoomReleaseCount, 1, 19, 2, 26);
  mPlateLine = makeLine(&PlateAttackCurve, PlateReleaseCurve, kPlateReleaseCount, 2, 15, 25, 0);
  mHPFFilter = new FILTER;
  mLPFFilter = new FILTER;
  mHighShelf = new FILTER;
  mLowShelf = new FILTER;
  // The parameters above start at zero without passing through their setters, so this line does
  // not carry a current setting until the setters have run.
  mLine = mHallLine;
}

RevShape::~RevShape()
{
  // mLine only points to one of these three lines and must not be deleted as well.
  delete mHallLine;
  delete mRoomLine;
  delete mPlateLine;
  delete mHPFFilter;
  delete mLPFFilter;
  delete mHighShelf;
  delete mLowShelf;
}

// Setters.

void RevShape::SetReverbType(short value)
{
  mReverbType = clamp(value, 0, 2);
  mLine = mReverbType == 0 ? mHallLine : (mReverbType == 1 ? mRoomLine : mPlateLine);
  // The newly chosen line carries the current values.
  SetReverbTime_param(mReverbTime);
  SetInitialDelay_param(mInitialDelay);
  SetRoomSize(mRoomSize);
  SetDecay(mDecay);
  SetHighRatio_param(mHighRatio);
  SetLowRatio_param(mLowRatio);
  // Diffusion, the pass filters and mix are not repeated, as no line holds them. The low frequency
  // comes last, so the low shelf is computed from the clamped ratio and frequency together.
  SetLowFreq_param(mLowFreq);
}

void RevShape::SetReverbTime_param(short value)
{
  mReverbTime = clamp(value, 0, 69);
  mLine->SetReverbTime(mReverbTime);
}

void RevShape::SetInitialDelay_param(short value)
{
  mInitialDelay = clamp(value, 0, 1250);
  // Kept here as well as in the line, because GetEnvelopeLine and GetDecayEditNob need the delay
  // in ms.
  mInitialDelayMs = ReverbUtils::ConvCVLIBtoDisp_InitDly(mInitialDelay);
  mLine->SetInitialDelay(mInitialDelayMs);
}

void RevShape::SetDiffusion(short value)
{
  mDiffusion = clamp(value, 0, 10);
}

void RevShape::SetRoomSize(short value)
{
  mRoomSize = clamp(value, 0, 31);
  mLine->SetRoomSize(mRoomSize);
}

void RevShape::SetDecay(short value)
{
  mDecay = clamp(value, 0, 63);
  mLine->SetDecayTime(mDecay);
}

void RevShape::SetHPF_param(short value)
{
  mHPF = clamp(value, 0, 52);
  mHPFFreq = ReverbUtils::ConvCVLIBtoDisp_HPF(mHPF);
  mHPFFilter->setDcfHPF(mHPFFreq, mSamplingRate);
}

void RevShape::SetLPF_param(short value)
{
  mLPF = clamp(value, 34, 60);
  mLPFFreq = ReverbUtils::ConvCVLIBtoDisp_LPF(mLPF);
  mLPFFilter->setDcfLPF(mLPFFreq, mSamplingRate);
}

void RevShape::SetHighRatio_param(short value)
{
  mHighRatio = clamp(value, 1, 10);
  mLine->SetHiRatioParam(mHighRatio);
  // The ratio is in tenths and becomes a shelf gain in dB: 10 gives 0 dB, 5 about -6 dB and 1
  // gives -20 dB.
  mHighShelf->setCoefHIGS(kHighShelfHz, 20 * std::log10(mHighRatio * 0.1), mSamplingRate);
  SetRevTimeRatio();
}

void RevShape::SetLowRatio_param(short value)
{
  mLowRatio = clamp(value, 1, 14);
  mLine->SetLowRatioParam(mLowRatio);
  mLowShelf->setCoefLOWS_A(mLowFreqHz, 20 * std::log10(mLowRatio * 0.1), mSamplingRate);
  SetRevTimeRatio();
}

void RevShape::SetLowFreq_param(short value)
{
  mLowFreq = clamp(value, 1, 59);
  mLowFreqHz = ReverbUtils::ConvCVLIBtoDisp_LowFreq(mLowFreq);
  // Uses the stored ratio, which must already be at least 1, since the logarithm of 0 is minus
  // infinity.
  mLowShelf->setCoefLOWS_A(mLowFreqHz, 20 * std::log10(mLowRatio * 0.1), mSamplingRate);
  SetRevTimeRatio();
}

void RevShape::SetMix(short value)
{
  mMix = clamp(value, 1, 127);
}

void RevShape::SetViewRange(float ms)
{
  // Must be above zero, since the distance between points derived from it is used as a divisor.
  mViewRange = ms;
}

void RevShape::SetLineMax(qint32 points)
{
  // Must be above zero, and buffers passed to GetEnvelopeLine must hold this many values.
  mLineMax = points;
}

// Has to run after every change to a shelf, or the line keeps the old ratios.
void RevShape::SetRevTimeRatio()
{
  float ratio[3];
  for (int b = 0; b < 3; ++b) {
    const float s =
        float(mHighShelf->power(kBandFrequency[b], mSamplingRate) + mLowShelf->power(kBandFrequency[b], mSamplingRate));
    // Gains in dB add up, and a sum of -6 dB gives a ratio of about 0.5. Exactly -100 counts as no
    // reverb at all and gives 0 instead of 0.00001.
    ratio[b] = s == -100 ? 0.0f : float(std::pow(10.0, double(s) / 20));
  }
  mLine->SetLowRatio(ratio[0]);
  mLine->SetMidRatio(ratio[1]);
  mLine->SetHiRatio(ratio[2]);
}

// Curves.

void RevShape::GetEnvelopeLine(float* out, qint32 band)
{
  const short b = short(band < 0 ? 0 : (band > 2 ? 2 : band));
  const float step = mViewRange / float(mLineMax);
  // Shift the line so that the decay point falls exactly on a point.
  const float dk = mLine->GetDecayEditNob();
  // With 800 ms over 1024 points a step is 0.78125 ms. A decay point at 100.25 ms belongs to point
  // 128 at 100 ms, so snap is 0.25 ms.
  const float snap = dk - float(ReverbUtils::CutToLong(dk / step)) * step;
  for (qint32 i = 0; i < mLineMax; ++i) {
    const float t = step * float(i);
    if (t < mInitialDelayMs) {
      out[i] = 0;
    } else {
      const float v = mLine->GetEnvelope(b, t - mInitialDelayMs + snap);
      // Negative levels are cut before the filter gain is added, so the finished line can still
      // fall below -96 dB.
      out[i] = v < 0 ? 0 : v;
    }
  }
  // The pass filters are read only at the band's own frequency, so they shift the whole line by
  // one amount: a level of 60 with a gain of -3 ends at -39 dB.
  const float g =
      float(mLPFFilter->power(kBandFrequency[b], mSamplingRate) + mHPFFilter->power(kBandFrequency[b], mSamplingRate));
  for (qint32 i = 0; i < mLineMax; ++i)
    out[i] = out[i] - kLevelRange + g;
}

void RevShape::GetEnvelopeLine(qint32 band, float* out)
{
  GetEnvelopeLine(out, band);
}

void RevShape::GetFilterCurve(float* out, qint32 n)
{
  for (qint32 i = 0; i < n; ++i) {
    const double f = curveFrequency(i, n);
    const float s = float(mLPFFilter->power(f, mSamplingRate) + mHPFFilter->power(f, mSamplingRate));
    out[i] = s < -kLevelRange ? -kLevelRange : s;
  }
}

void RevShape::GetReverbTimeCurve(float* out, qint32 n)
{
  const float rt = ReverbUtils::GetActualReverbTime(mReverbType, mRoomSize, mReverbTime) * 1000;
  const float delay = GetInitialDelayEditNob();
  for (qint32 i = 0; i < n; ++i) {
    const double f = curveFrequency(i, n);
    const float s = float(mHighShelf->power(f, mSamplingRate) + mLowShelf->power(f, mSamplingRate));
    // A ratio of 0.5 with a reverb time of 2000 ms and a delay of 50 ms gives 1050 ms. A ratio of
    // 0 leaves just the delay.
    out[i] = s == -100 ? 0.0f : float(std::pow(10.0, double(s) / 20)) * rt;
    out[i] += delay;
  }
}

// Knob positions.

float RevShape::GetDecayEditNob()
{
  const float step = mViewRange / float(mLineMax);
  // Uses the same division as snap in GetEnvelopeLine, so the knob sits on the point where the
  // line reaches its decay level. With a step of 0.78125 ms and a delay of 50 ms (point 64), the
  // knob stays at or after point 67, about 52.3 ms.
  qint32 a = ReverbUtils::CutToLong(mLine->GetDecayEditNob() / step);
  const qint32 b = ReverbUtils::CutToLong(mInitialDelayMs / step);
  // At least three points after the initial delay.
  if (a < b + 3)
    a = b + 3;
  return float(a) * step;
}

float RevShape::GetReverbTimeEditNob()
{
  return mLine->GetReverbTimeEditNob();
}

float RevShape::GetInitialDelayEditNob()
{
  return mLine->GetInitialDelayEditNob();
}

float RevShape::GetIRoomSizeEditNob()
{
  return mLine->GetIRoomSizeEditNob();
}

float RevShape::GetLowRatioNob()
{
  return mLine->GetLowRatioNob();
}

float RevShape::GetHighRatioNob()
{
  return mLine->GetHighRatioNob();
}

// Inverse conversions of the current line.

short RevShape::GetHighRatioParam(float pos)
{
  return mLine->GetHighRatioParam(pos);
}

short RevShape::GetLowRatioParam(float pos)
{
  return mLine->GetLowRatioParam(pos);
}

short RevShape::GetRoomSizeParam(float pos)
{
  return mLine->GetRoomSizeParam(pos);
}

short RevShape::GetDecayParam(float pos)
{
  return mLine->GetDecayParam(pos);
}

short RevShape::GetInitialDelayParam(float pos)
{
  return mLine->GetInitialDelayParam(pos);
}

short RevShape::GetReverbTimeParam(float pos)
{
  return mLine->GetReverbTimeParam(pos);
}

// ReverbKnob::IsEnabled compares this value and the two below with the parameter's lower limit at
// the right edge of the view.
float RevShape::GetHighRatioParam_Float(float pos)
{
  return mLine->GetHighRatioParam_Float(pos);
}

float RevShape::GetLowRatioParam_Float(float pos)
{
  return mLine->GetLowRatioParam_Float(pos);
}

float RevShape::GetRoomSizeParam_Float(float pos)
{
  return mLine->GetRoomSizeParam_Float(pos);
}
