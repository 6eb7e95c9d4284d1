// The envelope model of one reverb type.

#include "Widgets/CReverbGraph/RevLine.h"

#include "Widgets/CReverbGraph/ReverbUtils.h"

#include <cmath>

namespace {

// Each release table entry covers this many samples at mSamplingRate.
constexpr qint32 kSegmentSamples = 4000;
constexpr double kDbPerNeper = 8.685889638;  // 20 / ln 10
// A band ratio of 0 (both shelves reading exactly -100 dB) is read as this ratio, so that no time
// factor becomes unbounded.
constexpr float kLeastBandRatio = 0.001f;

float bandScale(float k, float ratio)
{
  // Dividing makes a band with ratio 0.5 run through the envelope twice as fast, so it decays in
  // half the time.
  return k / (ratio > kLeastBandRatio ? ratio : kLeastBandRatio);
}

}  // namespace

// Set-up has an order, because each step reads the one before: sampling rate, SetEnvelope,
// SetAtkMaxAdress, SetBaseRevTime, then SetBaseDecayInit. Only then can CalcRatio, which most
// setters of the current setting call, give useful scales. mDecayStep spreads a factor of 16 over
// 63 decay steps.
RevLine::RevLine()
    : mEnvLength(0), mAtkMax(0), mAttack(nullptr), mRelease(nullptr), mReleaseCount(0), mEnvelope(nullptr),
      mAttackScale(1), mBandScale{1, 1, 1}, mBandOffset{0, 0, 0}, mDecayPoint(0), mReleaseRate(0), mInitialDelay(0),
      mReverbTime(0), mRoomSize(0), mDecay(0), mHiRatioParam(0), mLowRatioParam(0), mBaseRevTimeMs(0), mBaseAtkMax(0),
      mBaseDecayRatio(0), mSamplingRate(44100), mType(0), mBaseRevTime(0), mBaseRoomSize(0), mBaseDecay(0), mHiRatio(1),
      mMidRatio(1), mLowRatio(1), mDecayStep(float(std::log(16.0) / 63))
{
}

RevLine::~RevLine()
{
  delete[] mEnvelope;
}

// Set-up.

void RevLine::SetEnvelope(const AttackCurve* attack, const ReleaseCurve* release, short count)
{
  // The tables are only pointed to, so they must outlive this object; mEnvelope is the one array
  // it owns.
  mAttack = attack;
  mRelease = release;
  mReleaseCount = count;
  delete[] mEnvelope;
  mEnvelope = nullptr;
  mEnvLength = 0;
  if (!attack || !release || count < 1)
    return;
  // One entry per millisecond: 10 segments and an attack of 4100 samples make 44100 samples, which
  // at 44100 Hz give 1000 entries.
  const qint32 n = ReverbUtils::CutToLong(float(count * kSegmentSamples + attack->length) / mSamplingRate * 1000);
  // Entry 0 is extrapolated from entries 1 and 2, so fewer than three will not do. mEnvelope then
  // stays null and GetEnvelope returns 0.
  if (n < 3)
    return;
  mEnvLength = n;
  mEnvelope = new float[n];
  for (qint32 i = 1; i < n; ++i)
    mEnvelope[i] = CalcEnvelope(i);
  // The level at time 0 has no finite value: carry the first step back.
  mEnvelope[0] = mEnvelope[1] - (mEnvelope[2] - mEnvelope[1]);
}

void RevLine::SetSamplingRate(float hz)
{
  mSamplingRate = hz;
}

qint32 RevLine::SetAtkMaxAdress()
{
  mAtkMax = mAttack ? float(mAttack->length) / mSamplingRate * 1000 : 0.0f;
  mBaseAtkMax = mAtkMax;
  return ReverbUtils::CutToLong(mAtkMax);
}

void RevLine::SetReleaseRate()
{
  // Turns the last segment's rate per sample into a rate per millisecond, with which GetEnvelope
  // continues past the end of the table.
  if (mRelease && mReleaseCount > 0)
    mReleaseRate = float(mSamplingRate * mRelease[mReleaseCount - 1].rate * 0.001);
}

void RevLine::SetBaseRevTime(short type, short roomSize, short reverbTime)
{
  mBaseRevTimeMs = ReverbUtils::GetActualReverbTime(type, roomSize, reverbTime) * 1000;
  mType = type;
  mBaseRoomSize = roomSize;
  mBaseRevTime = reverbTime;
}

void RevLine::SetBaseDecayInit(short decay)
{
  mBaseDecay = decay;
  // The share of the base reverb time taken by the attack: 100 ms of 2000 ms gives 0.05.
  mBaseDecayRatio = mBaseAtkMax / mBaseRevTimeMs;
}

// Current setting.

void RevLine::SetReverbTime(short value)
{
  mReverbTime = value;
  CalcRatio();
}

void RevLine::SetRoomSize(short value)
{
  mRoomSize = value;
  CalcRatio();
}

void RevLine::SetDecayTime(short value)
{
  mDecay = value;
  CalcRatio();
}

void RevLine::SetLowRatio(float ratio)
{
  mLowRatio = ratio;
  CalcRatio();
}

void RevLine::SetMidRatio(float ratio)
{
  mMidRatio = ratio;
  CalcRatio();
}

void RevLine::SetHiRatio(float ratio)
{
  mHiRatio = ratio;
  CalcRatio();
}

void RevLine::SetHiRatioParam(short value)
{
  // Used for the knob's position only; the curve follows SetHiRatio, so nothing is recalculated.
  mHiRatioParam = value;
}

void RevLine::SetLowRatioParam(short value)
{
  mLowRatioParam = value;
}

void RevLine::SetInitialDelay(float ms)
{
  mInitialDelay = ms;
}

float RevLine::actualReverbTimeMs() const
{
  return ReverbUtils::GetActualReverbTime(mType, mRoomSize, mReverbTime) * 1000;
}

void RevLine::CalcRatio()
{
  const float rt = actualReverbTimeMs();
  // 21 steps above the base decay multiply the attack's share by the cube root of 16, about 2.52.
  const float g = float(std::exp(double((mDecay - mBaseDecay) * mDecayStep)));
  float d = mBaseDecayRatio * g;
  // The attack takes at most 40 % of the reverb time, which also keeps the divisor 1 - d below
  // well away from 0.
  if (d > 0.4)
    d = 0.4f;
  // Table milliseconds per real millisecond after the decay point. With a base of 2000 ms and
  // share 0.05, a time of 1000 ms and d = 0.1, the 1900 ms left in the table must fit into 900 ms:
  // k is about 2.11.
  const float k = (mBaseRevTimeMs / rt) * (1 - mBaseDecayRatio) / (1 - d);
  mBandScale[0] = bandScale(k, mLowRatio);
  mBandScale[1] = bandScale(k, mMidRatio);
  mBandScale[2] = bandScale(k, mHiRatio);
  mDecayPoint = d * rt;
  // At a decay point of 0 the old scale stays, as there is nothing to divide by.
  if (mDecayPoint > 0)
    mAttackScale = mAtkMax / mDecayPoint;
  // The offset joins the two pieces: at mDecayPoint both the attack and each band's release read
  // the table at mAtkMax.
  for (int b = 0; b < 3; ++b)
    mBandOffset[b] = mAtkMax - mBandScale[b] * mDecayPoint;
}

// Levels.

float RevLine::CalcEnvelope(qint32 ms)
{
  if (!mAttack || !mRelease || mReleaseCount < 1)
    return 0.0f;
  const qint32 s = ReverbUtils::CutToLong(double(float(ms) * mSamplingRate) * 0.001);
  double a;
  if (s < mAttack->length) {
    a = s * mAttack->slope;
  } else {
    const qint32 m = s - mAttack->length;
    qint32 k = m / kSegmentSamples;
    // Past the last segment its decay simply goes on: with 5 segments, m = 21000 gives k = 4 and
    // an offset of 5000.
    if (k > mReleaseCount - 1)
      k = mReleaseCount - 1;
    const qint32 o = m - k * kSegmentSamples;
    a = mRelease[k].level * std::exp(o * mRelease[k].rate);
  }
  const float af = float(a);
  return float(20 * std::log(double(af)) / std::log(10.0));
}

float RevLine::envelopeAt(qint32 i) const
{
  // GetEnvelope asks for the entry after the current one, which at the end of the table would lie
  // outside it.
  if (i >= mEnvLength)
    i = mEnvLength - 1;
  if (i < 0)
    i = 0;
  return mEnvelope[i];
}

float RevLine::GetEnvelope(short band, float t)
{
  if (!mEnvelope)
    return 0.0f;
  if (band < 0)
    band = 0;
  if (band > 2)
    band = 2;
  const float x = t > mDecayPoint ? mBandScale[band] * t + mBandOffset[band] : mAttackScale * t;
  // Beyond the table the level falls in a straight line in dB: a rate of -0.005 per ms lowers it
  // by about 4.3 dB over 100 ms.
  if (x > float(mEnvLength))
    return float(mEnvelope[mEnvLength - 1] + mReleaseRate * kDbPerNeper * (x - float(mEnvLength)));
  // Written as a negation so that a NaN also ends here instead of becoming an index.
  if (!(x > 0))
    return mEnvelope[0];
  const qint32 i = ReverbUtils::CutToLong(x);
  const float f = x - float(i);
  // Linear between neighbours: x = 10.25 takes 0.75 of entry 10 and 0.25 of entry 11.
  return (1 - f) * envelopeAt(i) + f * envelopeAt(i + 1);
}

// Knob positions.

float RevLine::GetInitialDelayEditNob()
{
  return mInitialDelay;
}

float RevLine::GetReverbTimeEditNob()
{
  return mInitialDelay + actualReverbTimeMs();
}

float RevLine::GetDecayEditNob()
{
  return mInitialDelay + mDecayPoint;
}

float RevLine::GetIRoomSizeEditNob()
{
  // Uses the base reverb time, not the current one, so turning the reverb time does not move this
  // knob. GetRoomSizeParam_Float inverts it with the same base.
  return mInitialDelay + ReverbUtils::GetActualReverbTime(mType, mRoomSize, mBaseRevTime) * 1000;
}

float RevLine::GetLowRatioNob()
{
  // The parameter counts tenths of the reverb time: 5 at 2000 ms puts the knob 1000 ms after the
  // initial delay.
  return mInitialDelay + float(mLowRatioParam * actualReverbTimeMs() * 0.1);
}

float RevLine::GetHighRatioNob()
{
  return mInitialDelay + float(mHiRatioParam * actualReverbTimeMs() * 0.1);
}

// Inverse conversions.

short RevLine::GetInitialDelayParam(float pos)
{
  return ReverbUtils::CutToShort(ReverbUtils::ConvDisptoCVLIB_InitDly(pos));
}

short RevLine::GetReverbTimeParam(float pos)
{
  const float t = pos - mInitialDelay;
  if (!(t > 0))
    return 0;
  const int n = ReverbUtils::ReferenceRoomSize(mType) - mRoomSize;
  // The time changes by a factor of 0.965 per size step below the reference and 1.035 per step
  // above; dividing by it gives the table's time in seconds.
  const float f = n > 0 ? float(std::pow(0.965, n)) : float(std::pow(1.035, -n));
  const float v = t / f / 1000;
  short i = 0;
  for (short j = 0; j < kNumReverbTimes; ++j)
    if (ReverbTimeTable[j] <= v)
      i = j;
  // Nearer to the next entry; an exact tie keeps i.
  if (i >= 1 && i <= kNumReverbTimes - 2 && v - ReverbTimeTable[i] > ReverbTimeTable[i + 1] - v)
    ++i;
  return i;
}

float RevLine::GetRoomSizeParam_Float(float pos)
{
  const float t = pos - mInitialDelay;
  if (!(t > 0))
    return 0.0f;
  const short base = mBaseRevTime < 0 ? 0 : (mBaseRevTime >= kNumReverbTimes ? kNumReverbTimes - 1 : mBaseRevTime);
  const float r = ReverbTimeTable[base] * 1000;
  // The number of size steps below the reference, negative above it: t at 0.965 squared times r
  // gives 2, t at 1.035 times r gives -1.
  const float s = t < r ? float((std::log(double(t)) - std::log(double(r))) / std::log(0.965))
                        : float(-(std::log(double(t)) - std::log(double(r))) / std::log(1.035));
  const float v = float(ReverbUtils::ReferenceRoomSize(mType)) - s;
  return v < 0 ? 0.0f : (v > 31 ? 31.0f : v);
}

short RevLine::GetRoomSizeParam(float pos)
{
  // Cutting keeps the value within 0..31 once it has been limited there.
  return ReverbUtils::CutToShort(GetRoomSizeParam_Float(pos));
}

short RevLine::GetDecayParam(float pos)
{
  const float t = pos - mInitialDelay;
  if (!(t > 0))
    return 0;
  // Solves CalcRatio's exponential for the decay value; the added 0.5 makes the cut below round to
  // the nearest step.
  const double v =
      std::log(double((t / actualReverbTimeMs()) / mBaseDecayRatio)) / double(mDecayStep) + mBaseDecay + 0.5;
  const short d = ReverbUtils::CutToShort(v);
  return d < 0 ? 0 : (d > 63 ? 63 : d);
}

float RevLine::ratioAt(float pos, float highest) const
{
  const float t = pos - mInitialDelay;
  if (!(t > 0))
    return 1.0f;
  // The inverse of the ratio knob positions, in tenths of the reverb time: 500 ms of 2000 ms gives
  // 2.5. Positions at or before the initial delay give the lowest ratio, 1.
  const float r = (t / actualReverbTimeMs()) * 10;
  return r < 1 ? 1.0f : (r > highest ? highest : r);
}

float RevLine::GetHighRatioParam_Float(float pos)
{
  return ratioAt(pos, 10.0f);
}

float RevLine::GetLowRatioParam_Float(float pos)
{
  return ratioAt(pos, 14.0f);
}

short RevLine::GetHighRatioParam(float pos)
{
  return ReverbUtils::CutToShort(GetHighRatioParam_Float(pos));
}

short RevLine::GetLowRatioParam(float pos)
{
  return ReverbUtils::CutToShort(GetLowRatioParam_Float(pos));
}
