// The reverb value conversions and the shared reverb tables.

#include "Widgets/CReverbGraph/ReverbUtils.h"
#include "Widgets/CReverbGraph/data/RevEnvelopeData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The buffer is filled with 'x' first, so the terminating zero has to come from the converter and
// not from memory that happened to be zero. The returned string is a copy, so it outlives the
// local buffer.
std::string text(void (*convert)(float, char*), float value)
{
  char buffer[ReverbUtils::kTextSize];
  std::memset(buffer, 'x', sizeof buffer);
  convert(value, buffer);
  return buffer;
}

}  // namespace

TEST(ReverbTables, StructuralFacts)
{
  for (int i = 1; i < kNumFreqData; ++i)
    EXPECT_LT(kFreqData[i - 1], kFreqData[i]);
  EXPECT_EQ(kFreqData[0], 20);
  EXPECT_EQ(kFreqData[kNumFreqData - 1], 20000);

  for (int i = 1; i < kNumFilterCutoffs; ++i)
    EXPECT_LT(FilterCutoffTable[i - 1], FilterCutoffTable[i]) << i;
  // The parameters' sub-ranges: high-pass 20 Hz..8 kHz, low-pass 1..20 kHz, low frequency 22 Hz..18 kHz.
  EXPECT_EQ(FilterCutoffTable[0], 20.0f);
  EXPECT_EQ(FilterCutoffTable[52], 8000.0f);
  EXPECT_EQ(FilterCutoffTable[34], 1000.0f);
  EXPECT_EQ(FilterCutoffTable[60], 20000.0f);
  EXPECT_EQ(FilterCutoffTable[1], 22.0f);
  EXPECT_EQ(FilterCutoffTable[59], 18000.0f);

  // Every reverb time is the float nearest to its decimal.
  for (int i = 0; i < kNumReverbTimes; ++i) {
    // The steps widen with the index: 0.3 to 5.0 s in tenths (0 to 47), 5.5 to 10 s in halves (48
    // to 57), 11 to 20 s in whole seconds (58 to 67), then 25 and 30 s.
    double decimal;
    if (i < 48)
      decimal = (3 + i) / 10.0;
    else if (i < 58)
      decimal = 5.5 + (i - 48) * 0.5;
    else if (i < 68)
      decimal = 11 + (i - 58);
    else
      decimal = i == 68 ? 25 : 30;
    EXPECT_EQ(ReverbTimeTable[i], float(decimal)) << i;
  }

  const int zoom[] = {500, 1000, 2000, 3000, 4000, 5000, 10000, 25000, 50000};
  for (int i = 0; i < kNumZoomRanges; ++i)
    EXPECT_EQ(kZoomRange[i], zoom[i]);

  // Programs: value 11 is the type, every value read lies in its parameter's range, the values that
  // are not read are 0, and the two plates are the same.
  const struct {
    int index;
    float lo, hi;
  } ranges[] = {{1, 0, 69}, {2, 0, 10}, {3, 0, 1250}, {4, 0, 52},   {5, 34, 60}, {6, 0, 31},
                {7, 1, 10}, {8, 1, 14}, {9, 0, 63},   {10, 1, 127}, {11, 0, 2},  {12, 1, 59}};
  const char* names[] = {"Large Hall", "Medium Hall", "Warm Room", "Woody Room", "Plate1", "Plate2"};
  // These have to stop the test: the loop below indexes the six names by program, and the plate
  // comparison reads programs 4 and 5.
  ASSERT_EQ(kNumPrograms, 6);
  ASSERT_EQ(kNumParams, 46);
  for (int p = 0; p < kNumPrograms; ++p) {
    EXPECT_STREQ(ProgramDefault[p].name, names[p]);
    // Integer division pairs the programs: 0 and 1 are type 0, 2 and 3 type 1, 4 and 5 type 2.
    EXPECT_EQ(ProgramDefault[p].values[11], float(p / 2)) << p;
    for (const auto& r : ranges) {
      EXPECT_GE(ProgramDefault[p].values[r.index], r.lo) << p << " value " << r.index;
      EXPECT_LE(ProgramDefault[p].values[r.index], r.hi) << p << " value " << r.index;
    }
    for (int i = 14; i < kNumParams; ++i)
      EXPECT_EQ(ProgramDefault[p].values[i], 0.0f);
  }
  for (int i = 0; i < kNumParams; ++i)
    EXPECT_EQ(ProgramDefault[4].values[i], ProgramDefault[5].values[i]) << i;

  EXPECT_EQ(theGraphOffset, QPoint(13, 30));
  EXPECT_STREQ(imagePrefix, "images/");
}

TEST(ReverbTables, EnvelopesAreContinuous)
{
  const struct {
    const AttackCurve* attack;
    const ReleaseCurve* release;
    int count;
  } types[] = {{&HallAttackCurve, HallReleaseCurve, kHallReleaseCount},
               {&RoomAttackCurve, RoomReleaseCurve, kRoomReleaseCount},
               {&PlateAttackCurve, PlateReleaseCurve, kPlateReleaseCount}};
  // The attack rises linearly in amplitude, so its end level is length times slope. Both
  // tolerances are relative to the level, which holds quiet late segments to the same precision as
  // the loud first one.
  for (const auto& t : types) {
    // The attack ends at the first release level, each segment at the next one's level.
    EXPECT_NEAR(t.attack->length * t.attack->slope, t.release[0].level, 0.005 * t.release[0].level);
    for (int k = 1; k < t.count; ++k) {
      // A release segment decays exponentially for 4000 samples, about 91 ms at 44.1 kHz, with the
      // rate given per sample.
      const double end = t.release[k - 1].level * std::exp(4000 * t.release[k - 1].rate);
      EXPECT_NEAR(end, t.release[k].level, 0.01 * t.release[k].level) << k;
    }
    // The last segment has no successor to be compared with, so this is the one check that it
    // falls at all.
    for (int k = 0; k < t.count; ++k)
      EXPECT_LT(t.release[k].rate, 0.0);
  }
}

TEST(ReverbUtils, DeviceToDisplay)
{
  // The device counts tenths of a millisecond from 0 to 1250. Input is clamped to that range and
  // rounded to a whole step, so 124.6 becomes 125 and shows 12.5.
  EXPECT_FLOAT_EQ(ReverbUtils::ConvCVLIBtoDisp_InitDly(125), 12.5f);
  EXPECT_FLOAT_EQ(ReverbUtils::ConvCVLIBtoDisp_InitDly(1300), 125.0f);
  EXPECT_FLOAT_EQ(ReverbUtils::ConvCVLIBtoDisp_InitDly(-3), 0.0f);
  EXPECT_FLOAT_EQ(ReverbUtils::ConvCVLIBtoDisp_InitDly(124.6f), 12.5f);
  // Each parameter clamps the index to its own part of the shared cutoff table before reading it:
  // 10 is raised to 34 for the low-pass, 0 to 1 for the low frequency, and 60 is lowered to 52 for
  // the high-pass.
  EXPECT_EQ(ReverbUtils::ConvCVLIBtoDisp_LPF(10), 1000.0f);
  EXPECT_EQ(ReverbUtils::ConvCVLIBtoDisp_LowFreq(0), 22.0f);
  EXPECT_EQ(ReverbUtils::ConvCVLIBtoDisp_HPF(60), 8000.0f);
  EXPECT_EQ(ReverbUtils::ConvCVLIBtoDisp_HPF(3.9f), 28.0f);
  EXPECT_EQ(ReverbUtils::ConvCVLIBtoDisp_LPF(1e9f), 20000.0f);
  EXPECT_EQ(ReverbUtils::ConvCVLIBtoDisp_HPF(-1e9f), 20.0f);
}

TEST(ReverbUtils, DisplayToDevice)
{
  // The display value is cut to whole milliseconds before scaling, so 12.7 gives 120 and not 127.
  // This conversion therefore does not undo ConvCVLIBtoDisp_InitDly for fractional delays.
  EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_InitDly(12.7f), 120.0f);
  EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_InitDly(0.0f), 0.0f);
  EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_InitDly(200.0f), 1250.0f);

  // 20.95 and 21 Hz bracket the switch from entry 0 (20 Hz) to entry 1 (22 Hz), whose geometric
  // mean is about 20.98. Frequencies outside the table take the first or last entry.
  const struct {
    float hz;
    short index;
  } nearest[] = {{21, 1}, {20.95f, 0}, {19, 0}, {25000, 60}, {20, 0}, {20000, 60}, {1000, 34}, {1049, 35}};
  for (const auto& n : nearest)
    EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_Freq(n.hz), n.index) << n.hz;

  // The frequency is looked up in the whole table and then limited to the parameter's range: 20 Hz
  // is entry 0, but the low frequency starts at 1.
  EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_LPF(500), 34.0f);
  EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_HPF(15000), 52.0f);
  EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_LowFreq(20), 1.0f);
  EXPECT_EQ(ReverbUtils::ConvDisptoCVLIB_LowFreq(20000), 59.0f);
}

TEST(ReverbUtils, Texts)
{
  // Float2RevTimeStr takes seconds, while the filter converters take table indices and apply their
  // range limits: 32 reads 1.0kHz as a low-pass but 800Hz as a high-pass. Leading blanks are part
  // of the expected text. An unknown type falls back to Hall.
  const struct {
    void (*convert)(float, char*);
    float value;
    const char* expected;
    // clang-format off
  } cases[] = {
      {ReverbUtils::Float2RevTimeStr, 0.5f, "500ms"},
      {ReverbUtils::Float2RevTimeStr, 0.3f, "300ms"},
      {ReverbUtils::Float2RevTimeStr, 2.9f, "2.90 s"},
      {ReverbUtils::Float2RevTimeStr, 12.0f, "12.0 s"},
      {ReverbUtils::Float2LPFStr, 43, "2.8kHz"},
      {ReverbUtils::Float2LPFStr, 58, " 16kHz"},
      {ReverbUtils::Float2LPFStr, 32, "1.0kHz"},
      {ReverbUtils::Float2HPFStr, 32, " 800Hz"},
      {ReverbUtils::Float2LowFreqStr, 0, "  22Hz"},
      {ReverbUtils::Float2InitDlyStr, 5, "0.500ms"},
      {ReverbUtils::Float2InitDlyStr, 25, "2.50ms"},
      {ReverbUtils::Float2InitDlyStr, 200, "20.0ms"},
      {ReverbUtils::Float2RatioStr, 8, "0.8"},
      {ReverbUtils::Float2RatioStr, 14.7f, "1.4"},
      {ReverbUtils::Float2StrShort, -3.7f, "-3"},
      {ReverbUtils::Float2MixStr, 127, "100"},
      {ReverbUtils::Float2MixStr, 64, " 50"},
      {ReverbUtils::Float2MixStr, 1, "  0"},
      {ReverbUtils::Float2TypeStr, 0, "Hall"},
      {ReverbUtils::Float2TypeStr, 1, "Room"},
      {ReverbUtils::Float2TypeStr, 2, "Plate"},
      {ReverbUtils::Float2TypeStr, 5, "Hall"},
      {ReverbUtils::Float2ApfStr, 1500, "0.500"},
      {ReverbUtils::Float2ApfDStr, 1234.4f, "12.34ms"},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(text(c.convert, c.value), c.expected) << c.value;
  // No value writes past the buffer.
  EXPECT_LT(text(ReverbUtils::Float2RevTimeStr, 3e38f).size(), size_t(ReverbUtils::kTextSize));
  EXPECT_LT(text(ReverbUtils::Float2ApfDStr, -3e38f).size(), size_t(ReverbUtils::kTextSize));
}

TEST(ReverbUtils, GraphPositions)
{
  // Linear positions round halves away from zero and are not clamped, so a value below the range
  // lands outside the pixel span.
  EXPECT_EQ(ReverbUtils::Float2Pos(-2.5f, 0.0f, 10.0f, 0, 10), -3);
  EXPECT_EQ(ReverbUtils::Float2Pos(2.5f, 0.0f, 10.0f, 0, 10), 3);
  EXPECT_EQ(ReverbUtils::Float2Pos(2.4f, 0.0f, 10.0f, 0, 10), 2);
  // The pixel range may run backwards, as it does for a level axis whose top is pixel 0.
  EXPECT_EQ(ReverbUtils::Float2Pos(5.0f, 0.0f, 10.0f, 100, 0), 50);
  EXPECT_FLOAT_EQ(ReverbUtils::Pos2Float(25, 0.0f, 10.0f, 0, 100), 2.5f);
  EXPECT_FLOAT_EQ(ReverbUtils::Pos2Float(0, -96.0f, 0.0f, 200, 0), 0.0f);

  // Logarithmic: a decade on 100 pixels; a computed 10.9 is cut to 10.
  const float k = float(std::log(10.0) / 100);
  EXPECT_EQ(ReverbUtils::Log2Pos(float(std::exp(10.9 * k)), 1.0f, 10.0f, 0, 100), 10);
  // ln(50) / ln(1000) * 300 is 169.9, and the fraction is dropped.
  EXPECT_EQ(ReverbUtils::Log2Pos(1000.0f, 20.0f, 20000.0f, 0, 300), 169);
  EXPECT_NEAR(ReverbUtils::Pos2Log(100, 20.0f, 20000.0f, 0, 300), 200.0f, 0.01f);
  // The way back is computed here in floating point, because Log2Pos cuts: a result just under 57
  // would come out as 56.
  for (qint32 pos : {0, 1, 57, 150, 299}) {
    const float v = ReverbUtils::Pos2Log(pos, 20.0f, 20000.0f, 0, 300);
    EXPECT_NEAR(std::log(v / 20.0f) / std::log(1000.0f) * 300, pos, 1e-3) << pos;
  }
}

TEST(ReverbUtils, ActualReverbTime)
{
  // The arguments are type, room size and time index. Sizes 30, 19 and 15 are where hall, room and
  // plate return the table time itself; other sizes scale it, so size 20 turns the hall's 2.9 s
  // into 2.031 s.
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(0, 30, 26), 2.9f);
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(0, 20, 26), 2.031f);
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(1, 0, 2), 0.254f);
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(2, 31, 69), 52.02f);
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(1, 19, 2), 0.5f);
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(2, 15, 25), 2.8f);
  // Another type: the table value, to whole milliseconds.
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(5, 3, 26), 2.9f);
  EXPECT_FLOAT_EQ(ReverbUtils::GetActualReverbTime(-1, 31, 0), 0.3f);
}

TEST(ReverbUtils, ServerAndDeviceValues)
{
  // Arguments after the value are the server's range, then the effect's. Tag 5 is shifted by 34,
  // the start of the low-pass range.
  EXPECT_EQ(memAPI2Effect(5, 0, 0, 26, 34, 60), 34.0f);
  EXPECT_EQ(effect2MemAPI(5, 34.0f, 0, 26, 34, 60), 0);
  EXPECT_EQ(effect2MemAPI(7, 1.9f, 0, 9, 1, 10), 0);
  // These ranges start at 1 on the effect side and at 0 on the server side, hence the shift by
  // one.
  for (int tag : {7, 8, 12}) {
    EXPECT_EQ(memAPI2Effect(tag, 4, 0, 9, 1, 10), 5.0f);
    EXPECT_EQ(effect2MemAPI(tag, 5.0f, 0, 9, 1, 10), 4);
  }
  // These tags pass through unshifted, with fractions cut on the way to the server.
  for (int tag : {1, 2, 4, 6, 9, 10, 11}) {
    EXPECT_EQ(memAPI2Effect(tag, 17, 0, 69, 0, 69), 17.0f);
    EXPECT_EQ(effect2MemAPI(tag, 17.8f, 0, 69, 0, 69), 17);
  }
  // The initial delay maps the server's range onto the knob's 0..1250.
  EXPECT_FLOAT_EQ(memAPI2Effect(3, 125, 0, 250, 0, 1250), 625.0f);
  EXPECT_EQ(effect2MemAPI(3, 625.0f, 0, 250, 0, 1250), 125);
  // 629 / 1250 * 250 is 125.8, which is cut to 125, so five knob steps share one server value.
  EXPECT_EQ(effect2MemAPI(3, 629.0f, 0, 250, 0, 1250), 125);
  EXPECT_FLOAT_EQ(memAPI2Effect(3, 1250, 0, 1250, 0, 1250), 1250.0f);
}
