// The reverb shape model: the reference envelopes, the time mapping, the knob positions and their
// inverses, the clamping setters and the curves.

#include "Widgets/CReverbGraph/RevShape.h"
#include "Widgets/CReverbGraph/RevLine.h"
#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "Widgets/FILTER.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A shape as the graph sets it up: type 0 first, then the values of a setting.
struct Shape {
  RevShape s;
  explicit Shape(short type = 0, short reverbTime = 26, short roomSize = 30, short decay = 51)
  {
    s.SetReverbType(0);
    s.SetReverbTime_param(reverbTime);
    s.SetRoomSize(roomSize);
    s.SetDecay(decay);
    s.SetHPF_param(0);
    s.SetLPF_param(60);
    s.SetHighRatio_param(10);
    s.SetLowRatio_param(10);
    s.SetLowFreq_param(32);
    s.SetReverbType(type);
  }
};

}  // namespace

TEST(RevLine, ReferenceValuesOfTheThreeTypes)
{
  RevShape shape;
  const struct {
    RevLine* line;
    float atkMax;
    float baseRevTimeMs;
    float baseDecayRatio;
    qint32 length;
  } lines[] = {{shape.mHallLine, 185.918f, 2900, 0.0641f, 1909},
               {shape.mRoomLine, 63.673f, 500, 0.1273f, 517},
               {shape.mPlateLine, 27.642f, 2800, 0.00987f, 2113}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l.line->mAtkMax, l.atkMax, 0.001f);
    EXPECT_EQ(l.line->mBaseAtkMax, l.line->mAtkMax);
    EXPECT_FLOAT_EQ(l.line->mBaseRevTimeMs, l.baseRevTimeMs);
    EXPECT_NEAR(l.line->mBaseDecayRatio, l.baseDecayRatio, 0.00005f);
    EXPECT_EQ(l.line->mEnvLength, l.length);
    EXPECT_FLOAT_EQ(l.line->mReleaseRate, float(44100 * l.line->mRelease[l.line->mReleaseCount - 1].rate * 0.001));
    // e[0] carries the first step back.
    EXPECT_FLOAT_EQ(l.line->mEnvelope[0], l.line->mEnvelope[1] - (l.line->mEnvelope[2] - l.line->mEnvelope[1]));
    EXPECT_FLOAT_EQ(l.line->mDecayStep, float(std::log(16.0) / 63));
  }
  // The hall's reference envelope: the attack ends at the first release level (21268, 86.55 dB).
  EXPECT_NEAR(shape.mHallLine->CalcEnvelope(186), 20 * std::log10(21268.0), 0.05);
  EXPECT_NEAR(shape.mHallLine->CalcEnvelope(100), 20 * std::log10(4410 * 2.593975), 0.001);
}

TEST(RevLine, ReferenceSettingReadsTheTableUnchanged)
{
  Shape hall;
  RevLine* line = hall.s.mLine;
  ASSERT_EQ(line, hall.s.mHallLine);
  EXPECT_NEAR(line->mDecayPoint, 185.918f, 0.001f);
  EXPECT_NEAR(line->mAttackScale, 1.0f, 1e-6f);
  for (int b = 0; b < 3; ++b) {
    EXPECT_NEAR(line->mBandScale[b], 1.0f, 1e-5f) << b;
    EXPECT_NEAR(line->mBandOffset[b], 0.0f, 1e-3f) << b;
  }
  for (short band = 0; band < 3; ++band)
    for (int t : {10, 100, 185, 200, 1000, 1900})
      EXPECT_NEAR(line->GetEnvelope(band, float(t)), line->mEnvelope[t], 0.01f) << band << " at " << t;
}

TEST(RevLine, DecayPointFollowsTheDecay)
{
  const struct {
    short type, reverbTime, roomSize, decay;
    float fraction;
  } cases[] = {{0, 26, 30, 0, 0.0068f}, {0, 26, 30, 63, 0.1087f}, {0, 40, 10, 51, 0.0641f}, {1, 2, 19, 63, 0.4f}};
  for (const auto& c : cases) {
    Shape shape(c.type, c.reverbTime, c.roomSize, c.decay);
    RevLine* line = shape.s.mLine;
    const float rt = ReverbUtils::GetActualReverbTime(c.type, c.roomSize, c.reverbTime) * 1000;
    EXPECT_NEAR(line->mDecayPoint / rt, c.fraction, 0.00005f) << c.type << " decay " << c.decay;
    EXPECT_NEAR(line->GetDecayEditNob(), line->mDecayPoint, 1e-3f);
  }
}

TEST(RevLine, EnvelopeBeyondTheTableCarriesTheLastSlope)
{
  RevShape shape;
  RevLine* line = shape.mRoomLine;
  line->mDecayPoint = 0;
  line->mBandScale[1] = 1;
  line->mBandOffset[1] = 0;
  const qint32 n = line->mEnvLength;
  const float last = line->mEnvelope[n - 1];
  EXPECT_FLOAT_EQ(line->GetEnvelope(1, float(n)), last);
  EXPECT_NEAR(line->GetEnvelope(1, float(n) + 10), last + line->mReleaseRate * 8.685889638 * 10, 1e-4);
  EXPECT_LT(line->GetEnvelope(1, float(n) + 10), last);
  // Between two entries the level is interpolated.
  EXPECT_NEAR(line->GetEnvelope(1, 100.25f), 0.75f * line->mEnvelope[100] + 0.25f * line->mEnvelope[101], 1e-4);
  // An unset band ratio of 0 leaves every value finite.
  line->SetLowRatio(0);
  EXPECT_TRUE(std::isfinite(line->mBandScale[0]));
  EXPECT_TRUE(std::isfinite(line->GetEnvelope(0, 300)));
}

TEST(RevLine, ReverbTimeInverseOnTheHall)
{
  Shape hall;  // room size 30, the hall's reference: the nominal time is the actual one
  hall.s.SetInitialDelay_param(200);  // 20 ms
  const float delay = 20;
  const struct {
    float seconds;
    short index;
  } cases[] = {{2.94f, 26}, {2.96f, 27}, {2.95f, 26}, {0.35f, 0}, {35.0f, 69}, {0.3f, 0}, {0.46f, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(hall.s.GetReverbTimeParam(delay + c.seconds * 1000), c.index) << c.seconds;
  EXPECT_EQ(hall.s.GetReverbTimeParam(delay), 0);
  EXPECT_EQ(hall.s.GetReverbTimeParam(0), 0);
  // Away from the reference room size the nominal time comes back.
  Shape small(0, 26, 20, 51);
  EXPECT_EQ(small.s.GetReverbTimeParam(small.s.GetReverbTimeEditNob()), 26);
}

TEST(RevLine, KnobPositionsAndTheirInverses)
{
  for (short type = 0; type < 3; ++type) {
    for (short roomSize : {0, 12, 25, 31}) {
      Shape shape(type, 20, roomSize, 30);
      RevShape& s = shape.s;
      s.SetInitialDelay_param(350);
      s.SetHighRatio_param(6);
      s.SetLowRatio_param(12);
      const float delay = 35;
      const float rt = ReverbUtils::GetActualReverbTime(type, roomSize, 20) * 1000;
      EXPECT_FLOAT_EQ(s.GetInitialDelayEditNob(), delay);
      EXPECT_FLOAT_EQ(s.GetReverbTimeEditNob(), delay + rt);
      EXPECT_NEAR(s.GetHighRatioNob(), delay + 0.6f * rt, 1e-2f);
      EXPECT_NEAR(s.GetLowRatioNob(), delay + 1.2f * rt, 1e-2f);
      EXPECT_EQ(s.GetInitialDelayParam(s.GetInitialDelayEditNob()), 350);
      EXPECT_EQ(s.GetReverbTimeParam(s.GetReverbTimeEditNob()), 20) << type << " " << roomSize;
      EXPECT_NEAR(s.GetRoomSizeParam_Float(s.GetIRoomSizeEditNob()), roomSize, 0.05f) << type << " " << roomSize;
      EXPECT_EQ(s.GetDecayParam(delay + s.mLine->mDecayPoint), 30) << type << " " << roomSize;
      EXPECT_NEAR(s.GetHighRatioParam_Float(s.GetHighRatioNob()), 6.0f, 1e-3f);
      EXPECT_NEAR(s.GetLowRatioParam_Float(s.GetLowRatioNob()), 12.0f, 1e-3f);
      // Beyond the reverb-time knob the high ratio is full; 1.5 rt is past the low ratio's end.
      EXPECT_EQ(s.GetHighRatioParam(s.GetReverbTimeEditNob() + 100), 10);
      EXPECT_EQ(s.GetLowRatioParam(delay + 1.5f * rt), 14);
      // At or before the delay.
      EXPECT_EQ(s.GetRoomSizeParam(delay), 0);
      EXPECT_EQ(s.GetRoomSizeParam_Float(delay - 5), 0.0f);
      EXPECT_EQ(s.GetDecayParam(delay), 0);
      EXPECT_EQ(s.GetHighRatioParam(delay), 1);
      EXPECT_EQ(s.GetLowRatioParam_Float(0), 1.0f);
    }
  }
}

TEST(RevShape, SettersClampAndFollowUp)
{
  Shape shape;
  RevShape& s = shape.s;
  s.SetLPF_param(10);
  EXPECT_EQ(s.GetLPF(), 34);
  EXPECT_EQ(s.mLPFFreq, 1000.0f);
  s.SetReverbType(7);
  EXPECT_EQ(s.GetReverbType(), 2);
  EXPECT_EQ(s.mLine, s.mPlateLine);
  s.SetMix(0);
  EXPECT_EQ(s.GetMix(), 1);

  const struct {
    void (RevShape::*set)(short);
    short (RevShape::*get)() const;
    short lo, hi;
  } ranges[] = {{&RevShape::SetReverbTime_param, &RevShape::GetReverbTime, 0, 69},
                {&RevShape::SetInitialDelay_param, &RevShape::GetInitialDelay, 0, 1250},
                {&RevShape::SetDiffusion, &RevShape::GetDiffusion, 0, 10},
                {&RevShape::SetRoomSize, &RevShape::GetRoomSize, 0, 31},
                {&RevShape::SetDecay, &RevShape::GetDecay, 0, 63},
                {&RevShape::SetHPF_param, &RevShape::GetHPF, 0, 52},
                {&RevShape::SetLPF_param, &RevShape::GetLPF, 34, 60},
                {&RevShape::SetHighRatio_param, &RevShape::GetHighRatio, 1, 10},
                {&RevShape::SetLowRatio_param, &RevShape::GetLowRatio, 1, 14},
                {&RevShape::SetLowFreq_param, &RevShape::GetLowFreq, 1, 59},
                {&RevShape::SetMix, &RevShape::GetMix, 1, 127},
                {&RevShape::SetReverbType, &RevShape::GetReverbType, 0, 2}};
  for (const auto& r : ranges) {
    (s.*r.set)(-5);
    EXPECT_EQ((s.*r.get)(), r.lo);
    (s.*r.set)(r.hi + 1);
    EXPECT_EQ((s.*r.get)(), r.hi);
    (s.*r.set)(r.lo);
    EXPECT_EQ((s.*r.get)(), r.lo);
  }

  // A change of type carries the current values over to the new line.
  Shape carried(0, 33, 21, 40);
  carried.s.SetInitialDelay_param(500);
  carried.s.SetReverbType(1);
  EXPECT_EQ(carried.s.mRoomLine->mReverbTime, 33);
  EXPECT_EQ(carried.s.mRoomLine->mRoomSize, 21);
  EXPECT_EQ(carried.s.mRoomLine->mDecay, 40);
  EXPECT_FLOAT_EQ(carried.s.mRoomLine->mInitialDelay, 50.0f);
  EXPECT_EQ(carried.s.mRoomLine->mHiRatioParam, 10);
}

TEST(RevShape, BandRatiosFromTheShelves)
{
  Shape shape;
  RevShape& s = shape.s;
  // Both shelves flat: every band at the reverb time.
  EXPECT_NEAR(s.mLine->mLowRatio, 1.0f, 1e-5f);
  EXPECT_NEAR(s.mLine->mMidRatio, 1.0f, 1e-5f);
  EXPECT_NEAR(s.mLine->mHiRatio, 1.0f, 1e-5f);
  // A high ratio of 0.3 shortens the high band, a low ratio of 1.4 lengthens the low one.
  s.SetHighRatio_param(3);
  s.SetLowRatio_param(14);
  EXPECT_LT(s.mLine->mHiRatio, 0.5f);
  EXPECT_NEAR(s.mLine->mLowRatio, 1.4f, 0.1f);
  const float expectedHigh =
      float(std::pow(10.0, float(s.mHighShelf->power(10000, 44100) + s.mLowShelf->power(10000, 44100)) / 20.0));
  EXPECT_FLOAT_EQ(s.mLine->mHiRatio, expectedHigh);
  EXPECT_GT(s.mLine->mBandScale[2], s.mLine->mBandScale[0]);
}

TEST(RevShape, Curves)
{
  Shape shape(0, 26, 30, 51);
  RevShape& s = shape.s;
  s.SetInitialDelay_param(1000);  // 100 ms
  s.SetHPF_param(20);
  s.SetLPF_param(40);
  std::vector<float> line(size_t(s.mLineMax));
  for (qint32 band = 0; band < 3; ++band) {
    s.GetEnvelopeLine(line.data(), band);
    const double fc = band == 0 ? 100 : (band == 1 ? 1000 : 10000);
    const float g = float(s.mLPFFilter->power(fc, 44100) + s.mHPFFilter->power(fc, 44100));
    const float step = s.mViewRange / float(s.mLineMax);
    for (qint32 i = 0; i < s.mLineMax; ++i) {
      if (step * float(i) < 100) {
        EXPECT_FLOAT_EQ(line[size_t(i)], -96 + g) << band << " point " << i;
      }
      EXPECT_GE(line[size_t(i)], -96 + g - 1e-3f);
    }
    // After the delay the envelope rises above the floor.
    EXPECT_GT(line[size_t(150 / step)], -96 + g + 10);
    std::vector<float> other(size_t(s.mLineMax));
    s.GetEnvelopeLine(band, other.data());
    EXPECT_EQ(line, other);
  }

  std::vector<float> filter(256);
  s.GetFilterCurve(filter.data(), 256);
  for (float v : filter)
    EXPECT_GE(v, -96.0f);
  EXPECT_LT(filter[0], -3.0f);  // 20 Hz under the 200 Hz high-pass
  EXPECT_LT(filter[255], -3.0f);  // near 20 kHz over the 2 kHz low-pass
  EXPECT_GT(filter[128], -3.0f);  // 632 Hz in the passband

  std::vector<float> rt(64);
  s.GetReverbTimeCurve(rt.data(), 64);
  for (float v : rt)
    EXPECT_NEAR(v, 100 + 2900, 1.0f);  // flat shelves: the reverb time after the delay
}

TEST(RevShape, DecayKnobOnThePointGrid)
{
  Shape shape(0, 26, 30, 51);
  RevShape& s = shape.s;
  s.SetInitialDelay_param(300);  // 30 ms
  const float step = s.mViewRange / float(s.mLineMax);
  const float knob = s.GetDecayEditNob();
  EXPECT_FLOAT_EQ(knob, float(qint32(s.mLine->GetDecayEditNob() / step)) * step);
  // At least three points after the delay: at the widest zoom a point is 48.8 ms.
  s.SetDecay(0);
  s.SetViewRange(50000);
  const float wide = 50000.0f / float(s.mLineMax);
  ASSERT_LT(s.mLine->mDecayPoint, 3 * wide);
  EXPECT_FLOAT_EQ(s.GetDecayEditNob(), float(qint32(30 / wide) + 3) * wide);
}
