// The constant tables of the vintage equaliser's parameters (VEQParamData.cpp): the 137 band
// frequencies, the range and converter kind of each of the 37 model parameters, the initial preset
// and the map from the 27 effect parameter positions to the model parameters.
#pragma once

#include <QtGlobal>

// clang-format off
constexpr int kVEQNumFreqs = 137;      // band frequency table, index 0..136
constexpr int kVEQNumValues = 37;      // values of the equaliser model, one per model parameter
constexpr int kVEQNumPositions = 27;   // effect parameters kEffectParam1..kEffectParam27
constexpr int kVEQNumLoaded = 26;      // positions 0..25 reach the model; 26 never does
// clang-format on

// Band frequencies in Hz: entry k is 10^(1.2 + k/40), 40 steps per decade from 15.85 Hz to
// 39810.7 Hz; entries 32, 72 and 112 are 100 Hz, 1 kHz and 10 kHz.
extern const double (&eq_freq_tbl)[kVEQNumFreqs];

// Range and converter kind of one model parameter. min and max are the model values at the ends
// of the memory range; kind selects the converter (0 linear, 1 logarithmic, 2 the memory value
// itself, 3 the frequency table). step is the width of one state of a switch on a 0..1 scale and 0
// for continuous values; nothing reads it.
struct VEQParamRange {
  float min;
  float max;
  float step;
  qint32 kind;
};
extern const VEQParamRange paramRanges[kVEQNumValues];

// A preset of the model: its name and the value of every model parameter in index order.
struct VEQPreset {
  const char* name;
  float values[kVEQNumValues];
};
// The initial preset "Init".
extern const VEQPreset Default;

// Model parameter driven by each effect parameter position (kEffectParam1 at position 0).
extern const qint32 s_indexMap[kVEQNumPositions];
