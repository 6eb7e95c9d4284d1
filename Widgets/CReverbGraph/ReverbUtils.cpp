// Conversions of the reverb parameters. Single precision where the value forms are single
// precision; a float is cut toward zero unless a rounding step is stated.

#include "Widgets/CReverbGraph/ReverbUtils.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A cast from double to an integer type that cannot hold the value is undefined, so the limits are
// tested first: for short, 40000 gives 32767 and -2.9 gives -2.
template <typename T>
T cutTo(double v)
{
  // Not a number fails both comparisons below and would reach the cast, so it is caught first.
  if (std::isnan(v))
    return 0;
  if (v <= double(std::numeric_limits<T>::min()))
    return std::numeric_limits<T>::min();
  if (v >= double(std::numeric_limits<T>::max()))
    return std::numeric_limits<T>::max();
  return static_cast<T>(v);
}

short clampShort(short v, short lo, short hi)
{
  return v < lo ? lo : (v > hi ? hi : v);
}

// The clamp keeps the index inside the 61 entries for any input: a low-pass value of 20 is raised
// to 34 and reads 1000 Hz.
float tableFrequency(float v, short lo, short hi)
{
  return FilterCutoffTable[clampShort(ReverbUtils::CutToShort(v), lo, hi)];
}

// Ranges of the three table frequencies.
constexpr short kHpfMin = 0, kHpfMax = 52;
constexpr short kLpfMin = 34, kLpfMax = 60;
constexpr short kLowFreqMin = 1, kLowFreqMax = 59;

// For example 315 gives " 315Hz", 6300 gives "6.3kHz" and 12000 gives " 12kHz".
void frequencyText(float f, char* text)
{
  if (f < 1000)
    std::snprintf(text, ReverbUtils::kTextSize, "%4dHz", ReverbUtils::CutToLong(f));
  else if (f < 10000)
    std::snprintf(text, ReverbUtils::kTextSize, "%3.1fkHz", double(f / 1000));
  else
    std::snprintf(text, ReverbUtils::kTextSize, "%3dkHz", ReverbUtils::CutToLong(f / 1000));
}

}  // namespace

short ReverbUtils::CutToShort(double v)
{
  return cutTo<short>(v);
}

qint32 ReverbUtils::CutToLong(double v)
{
  return cutTo<qint32>(v);
}

short ReverbUtils::ReferenceRoomSize(short type)
{
  switch (type) {
  case 0:
    return 30;
  case 1:
    return 19;
  case 2:
    return 15;
  // Zero marks an unknown type; GetActualReverbTime then leaves the table time unscaled.
  default:
    return 0;
  }
}

// Graph positions.

qint32 ReverbUtils::Float2Pos(float v, float vmin, float vmax, qint32 pmin, qint32 pmax)
{
  // vmin and vmax must differ. The value is not clamped, so one outside the range lands outside
  // the pixel range.
  const float r = (v - vmin) / (vmax - vmin) * float(pmax - pmin) + float(pmin);
  // CutToLong cuts toward zero, so the half takes the sign of r: -2.6 becomes -3.1 and then -3.
  return CutToLong(r < 0 ? r - 0.5f : r + 0.5f);
}

float ReverbUtils::Pos2Float(qint32 pos, float vmin, float vmax, qint32 pmin, qint32 pmax)
{
  return float(pos - pmin) / float(pmax - pmin) * (vmax - vmin) + vmin;
}

qint32 ReverbUtils::Log2Pos(float v, float vmin, float vmax, qint32 pmin, qint32 pmax)
{
  // k is the change of the natural logarithm per pixel, so v, vmin and vmax must be positive. With
  // 20 to 20000 Hz on pixels 0 to 90, 300 Hz falls at 35.28 and is cut to 35, not rounded as in
  // Float2Pos.
  const float k = float(std::log(double(vmax / vmin)) / double(pmax - pmin));
  return CutToLong(std::log(double(v / vmin)) / double(k) + double(pmin));
}

float ReverbUtils::Pos2Log(qint32 pos, float vmin, float vmax, qint32 pmin, qint32 pmax)
{
  // Uses the same k as Log2Pos, but the cut there loses a fraction: on that axis pixel 35 reads
  // back as about 293.6 Hz, not 300.
  const float k = float(std::log(double(vmax / vmin)) / double(pmax - pmin));
  const float x = float(pos - pmin) * k;
  return float(double(vmin) * std::exp(double(x)));
}

// Device value to display value.

float ReverbUtils::ConvCVLIBtoDispLog(float v, float, float, short imin, short imax)
{
  // Device steps are tenths of the display unit. The two display limits are unnamed because the
  // integer clamp alone bounds the result: 200 gives 20.0, and 1300 with a limit of 1250 gives
  // 125.0.
  const short s = clampShort(CutToShort(double(v) + 0.5), imin, imax);
  return float(s) / 10;
}

float ReverbUtils::ConvCVLIBtoDisp_InitDly(float v)
{
  return ConvCVLIBtoDispLog(v, 0.1f, 125.0f, 0, 1250);
}

float ReverbUtils::ConvCVLIBtoDisp_HPF(float v)
{
  return tableFrequency(v, kHpfMin, kHpfMax);
}

float ReverbUtils::ConvCVLIBtoDisp_LPF(float v)
{
  return tableFrequency(v, kLpfMin, kLpfMax);
}

float ReverbUtils::ConvCVLIBtoDisp_LowFreq(float v)
{
  return tableFrequency(v, kLowFreqMin, kLowFreqMax);
}

// Display value to device value.

float ReverbUtils::ConvDisptoCVLIBExp(float d, float dmin, float dmax, short imin, short imax)
{
  float m = d;
  if (m < dmin)
    m = dmin;
  if (m > dmax)
    m = dmax;
  // The fraction goes before the scaling by ten, so an initial delay of 20.7 ms gives 200, not
  // 207, and one below 1 ms gives 0.
  m = std::trunc(m);
  const short s = CutToShort(double(m * 10) + 0.5);
  return float(clampShort(s, imin, imax));
}

float ReverbUtils::ConvDisptoCVLIB_InitDly(float ms)
{
  return ConvDisptoCVLIBExp(ms, 0.1f, 125.0f, 0, 1250);
}

// Depends on the table ascending: the loop stops at the first entry not below hz, so i and i - 1
// enclose it. Comparing ratios puts the border at the geometric mean: 105 Hz lies above 104.9, the
// mean of 100 and 110, and picks 110.
short ReverbUtils::ConvDisptoCVLIB_Freq(float hz)
{
  short i = 0;
  while (i < kNumFilterCutoffs && hz > FilterCutoffTable[i])
    ++i;
  if (i == 0)
    return 0;
  if (i == kNumFilterCutoffs)
    return kNumFilterCutoffs - 1;
  // Nearest in ratio; an exact tie goes to the lower entry.
  return hz / FilterCutoffTable[i] > FilterCutoffTable[i - 1] / hz ? i : short(i - 1);
}

float ReverbUtils::ConvDisptoCVLIB_HPF(float hz)
{
  return clampShort(ConvDisptoCVLIB_Freq(hz), kHpfMin, kHpfMax);
}

// The search covers the whole table and the clamp follows: 500 Hz is nearest to entry 28, which is
// raised to 34, or 1 kHz.
float ReverbUtils::ConvDisptoCVLIB_LPF(float hz)
{
  return clampShort(ConvDisptoCVLIB_Freq(hz), kLpfMin, kLpfMax);
}

float ReverbUtils::ConvDisptoCVLIB_LowFreq(float hz)
{
  return clampShort(ConvDisptoCVLIB_Freq(hz), kLowFreqMin, kLowFreqMax);
}

// Texts.

void ReverbUtils::Float2RevTimeStr(float value, char* text)
{
  if (value < 1.0f)
    std::snprintf(text, kTextSize, "%3dms", CutToLong(value * 1000));
  else if (value < 10.0f)
    std::snprintf(text, kTextSize, "%4.2f s", double(value));
  else
    std::snprintf(text, kTextSize, "%4.1f s", double(value));
}

void ReverbUtils::Float2InitDlyStr(float value, char* text)
{
  // The input is a device value, so the limits below apply to milliseconds: 5 gives "0.500ms", 35
  // gives "3.50ms" and 200 gives "20.0ms".
  const float d = ConvCVLIBtoDisp_InitDly(value);
  if (d < 1.0f)
    std::snprintf(text, kTextSize, "%1.3fms", double(d));
  else if (d < 10.0f)
    std::snprintf(text, kTextSize, "%2.2fms", double(d));
  else
    std::snprintf(text, kTextSize, "%3.1fms", double(d));
}

void ReverbUtils::Float2HPFStr(float value, char* text)
{
  frequencyText(ConvCVLIBtoDisp_HPF(value), text);
}

void ReverbUtils::Float2LPFStr(float value, char* text)
{
  frequencyText(ConvCVLIBtoDisp_LPF(value), text);
}

void ReverbUtils::Float2LowFreqStr(float value, char* text)
{
  frequencyText(ConvCVLIBtoDisp_LowFreq(value), text);
}

void ReverbUtils::Float2RatioStr(float value, char* text)
{
  std::snprintf(text, kTextSize, "%.1f", double(float(CutToShort(value)) / 10));
}

void ReverbUtils::Float2StrShort(float value, char* text)
{
  std::snprintf(text, kTextSize, "%d", int(CutToShort(value)));
}

void ReverbUtils::Float2MixStr(float value, char* text)
{
  const float n = CutToShort(value);
  // Centred on 64: 1 gives 0, 64 gives 50 and 127 gives 100. A value of 0 works out at -0.79,
  // which the cut turns into 0.
  std::snprintf(text, kTextSize, "%3d", CutToLong((n - 64) / 63 * 50 + 50));
}

void ReverbUtils::Float2TypeStr(float value, char* text)
{
  const short n = CutToShort(value);
  // Every value other than 1 and 2 reads as Hall.
  std::snprintf(text, kTextSize, "%s", n == 1 ? "Room" : (n == 2 ? "Plate" : "Hall"));
}

void ReverbUtils::Float2ApfStr(float value, char* text)
{
  const float n = CutToShort(value);
  std::snprintf(text, kTextSize, "%.3f", double((n - 1000) / 1000));
}

void ReverbUtils::Float2ApfDStr(float value, char* text)
{
  // Hundredths of a millisecond, so 159 gives "1.59ms". CutToLong keeps values above the range of
  // short.
  const float m = float(CutToLong(double(value) + 0.5));
  std::snprintf(text, kTextSize, "%.2fms", double(m / 100));
}

// Actual reverb time.

float ReverbUtils::GetActualReverbTime(short type, short roomSize, short reverbTime)
{
  // n counts the steps below the reference size; a larger room makes it negative and takes the
  // lengthening branch. Hall at size 25 and reverb time 26 has n = 5, so 2.9 s times 0.965^5 gives
  // 2.427 s.
  const int n = ReferenceRoomSize(type) == 0 ? 0 : ReferenceRoomSize(type) - roomSize;
  const float table = ReverbTimeTable[clampShort(reverbTime, 0, kNumReverbTimes - 1)];
  const float t = n > 0 ? float(table * std::pow(0.965, n)) : float(table * std::pow(1.035, -n));
  const qint32 ms = CutToLong(double(t * 1000) + 0.5);
  return float(ms * 0.001);
}

// Server values and device values.

float memAPI2Effect(int tag, int memValue, int devMin, int devMax, float min, float max)
{
  const float v = float(memValue);
  switch (tag) {
  case 3:  // initial delay: the server's range onto the knob's
    // Equal limits would divide by zero. With server limits 0 and 250 and a knob range of 0 to
    // 1250, 40 becomes 200.
    if (devMax == devMin)
      return min;
    return min + (max - min) * (v - float(devMin)) / float(devMax - devMin);
  case 5:  // low-pass
    // The device value is a table index starting at 34, while the server counts from 0: 9 becomes
    // 43.
    return v + 34;
  case 7:  // high ratio
  case 8:  // low ratio
  case 12:  // low frequency
    return v + 1;
  default:
    return v;
  }
}

// Inverse of memAPI2Effect, so the offsets of both switches must change together. Fractions are
// cut, and the result is not clamped to devMin and devMax.
int effect2MemAPI(int tag, float value, int devMin, int devMax, float min, float max)
{
  switch (tag) {
  case 3:
    if (max == min)
      return devMin;
    return ReverbUtils::CutToLong(float(devMin) + float(devMax - devMin) * (value - min) / (max - min));
  case 5:
    return ReverbUtils::CutToLong(value - 34);
  case 7:
  case 8:
  case 12:
    return ReverbUtils::CutToLong(value - 1);
  default:
    return ReverbUtils::CutToLong(value);
  }
}
