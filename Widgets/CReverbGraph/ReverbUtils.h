// Conversions of the reverb editor's parameters between their four forms: the device value, the
// display value (seconds, milliseconds, hertz, a ratio), a position on one graph axis and a short
// text; and the actual reverb time of a reverb type. Stateless; the shared tables are in
// data/ReverbTablesData.h.
#pragma once

#include "Widgets/CReverbGraph/data/ReverbTablesData.h"

#include <QtGlobal>

class ReverbUtils {
public:
  // Size of the text buffers the text conversions write into; no text is longer than 8
  // characters for the values of the parameters' ranges, and none is ever longer than this.
  static constexpr int kTextSize = 16;

  // Graph positions: value range [vmin, vmax] onto pixel range [pmin, pmax].
  static qint32 Float2Pos(float v, float vmin, float vmax, qint32 pmin, qint32 pmax);
  static float Pos2Float(qint32 pos, float vmin, float vmax, qint32 pmin, qint32 pmax);
  static qint32 Log2Pos(float v, float vmin, float vmax, qint32 pmin, qint32 pmax);
  static float Pos2Log(qint32 pos, float vmin, float vmax, qint32 pmin, qint32 pmax);

  // Device value to display value.
  static float ConvCVLIBtoDispLog(float v, float dmin, float dmax, short imin, short imax);
  static float ConvCVLIBtoDisp_InitDly(float v);  // ms
  static float ConvCVLIBtoDisp_HPF(float v);  // Hz
  static float ConvCVLIBtoDisp_LPF(float v);
  static float ConvCVLIBtoDisp_LowFreq(float v);

  // Display value to device value.
  static float ConvDisptoCVLIBExp(float d, float dmin, float dmax, short imin, short imax);
  static float ConvDisptoCVLIB_InitDly(float ms);
  static short ConvDisptoCVLIB_Freq(float hz);  // nearest cut-off in ratio
  static float ConvDisptoCVLIB_HPF(float hz);
  static float ConvDisptoCVLIB_LPF(float hz);
  static float ConvDisptoCVLIB_LowFreq(float hz);

  // Texts of a knob: (value, buffer of kTextSize characters).
  static void Float2RevTimeStr(float value, char* text);
  static void Float2InitDlyStr(float value, char* text);
  static void Float2HPFStr(float value, char* text);
  static void Float2LPFStr(float value, char* text);
  static void Float2LowFreqStr(float value, char* text);
  static void Float2RatioStr(float value, char* text);
  static void Float2StrShort(float value, char* text);
  static void Float2MixStr(float value, char* text);
  static void Float2TypeStr(float value, char* text);
  static void Float2ApfStr(float value, char* text);
  static void Float2ApfDStr(float value, char* text);

  // Seconds: the table time of reverbTime scaled by 3.5 % per room-size step away from the
  // type's reference room size, rounded to whole milliseconds.
  static float GetActualReverbTime(short type, short roomSize, short reverbTime);

  // The reference room size of a type (hall 30, room 19, plate 15), 0 for any other type.
  static short ReferenceRoomSize(short type);
  // A float cut toward zero, kept to the range of the integer type (not a number gives 0).
  static short CutToShort(double v);
  static qint32 CutToLong(double v);
};

// Server values and device values of the reverb parameter `tag`; devMin and devMax are the server's
// limits of the parameter, min and max the knob's range in device values.
float memAPI2Effect(int tag, int memValue, int devMin, int devMax, float min, float max);
int effect2MemAPI(int tag, float value, int devMin, int devMax, float min, float max);
