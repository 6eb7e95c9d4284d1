// The constant tables of the vintage equaliser's parameters.

#include "Widgets/CVEQGraph/data/VEQParamData.h"

#include <cmath>

namespace {

struct BandFrequencies {
  double hz[kVEQNumFreqs];

  BandFrequencies()
  {
    for (int k = 0; k < kVEQNumFreqs; ++k)
      hz[k] = std::pow(10.0, 1.2 + k / 40.0);
  }
};

const BandFrequencies& bandFrequencies()
{
  static const BandFrequencies frequencies;
  return frequencies;
}

}  // namespace

// 10^(1.2 + k/40) for k = 0..136, drawn when the editor is loaded.
const double (&eq_freq_tbl)[kVEQNumFreqs] = bandFrequencies().hz;

// clang-format off
extern const VEQParamRange paramRanges[kVEQNumValues] = {
    {0.0f, 1.0f, 0.5f, 0},        // 0 processing mode: 0 class-A path, other analog path
    {0.0f, 1.0f, 0.333f, 0},      // 1 reset command
    {-18.0f, 18.0f, 0.0f, 0},     // 2 input level, dB
    {0.0f, 1.0f, 0.25f, 2},       // 3 band 1 filter type 0..3
    {0.0f, 1.0f, 0.5f, 0},        // 4 band 1 on
    {-18.0f, 18.0f, 0.0f, 0},     // 5 band 1 gain, dB
    {16.0f, 20000.0f, 0.0f, 3},   // 6 band 1 frequency, Hz
    {0.0f, 1.0f, 0.5f, 0},        // 7 band 2 on
    {-18.0f, 18.0f, 0.0f, 0},     // 8 band 2 gain, dB
    {0.5f, 16.0f, 0.0f, 1},       // 9 band 2 Q
    {16.0f, 20000.0f, 0.0f, 3},   // 10 band 2 frequency, Hz
    {0.0f, 1.0f, 0.5f, 0},        // 11 band 3 on
    {-18.0f, 18.0f, 0.0f, 0},     // 12 band 3 gain, dB
    {0.5f, 16.0f, 0.0f, 1},       // 13 band 3 Q
    {16.0f, 20000.0f, 0.0f, 3},   // 14 band 3 frequency, Hz
    {0.0f, 1.0f, 0.5f, 0},        // 15 band 4 on
    {-18.0f, 18.0f, 0.0f, 0},     // 16 band 4 gain, dB
    {0.5f, 16.0f, 0.0f, 1},       // 17 band 4 Q
    {16.0f, 20000.0f, 0.0f, 3},   // 18 band 4 frequency, Hz
    {0.0f, 1.0f, 0.5f, 0},        // 19 band 5 on
    {-18.0f, 18.0f, 0.0f, 0},     // 20 band 5 gain, dB
    {0.5f, 16.0f, 0.0f, 1},       // 21 band 5 Q
    {16.0f, 20000.0f, 0.0f, 3},   // 22 band 5 frequency, Hz
    {0.0f, 1.0f, 0.25f, 2},       // 23 band 6 filter type 0..3
    {0.0f, 1.0f, 0.5f, 0},        // 24 band 6 on
    {-18.0f, 18.0f, 0.0f, 0},     // 25 band 6 gain, dB
    {16.0f, 20000.0f, 0.0f, 3},   // 26 band 6 frequency, Hz
    {-18.0f, 18.0f, 0.0f, 0},     // 27 output level, dB
    {0.0f, 1.0f, 0.5f, 0},        // 28 class-A routing: 0 boost branch only, other whole signal
    {16.0f, 20000.0f, 0.0f, 1},   // 29 class-A emphasis corner, Hz
    {0.0f, 20.0f, 0.0f, 0},       // 30 class-A emphasis gain, dB
    {0.0f, 0.1f, 0.0f, 0},        // 31 class-A square mix
    {-20.0f, 20.0f, 0.0f, 0},     // 32 class-A drive, dB
    {-20.0f, 20.0f, 0.0f, 0},     // 33 class-A make-up gain, dB
    {0.0f, 1.0f, 0.5f, 0},        // 34 tape saturation switch (0 = active)
    {0.0f, 1.0f, 0.5f, 0},        // 35 transformer saturation switch (0 = active)
    {44100.0f, 96000.0f, 0.0f, 1}, // 36 sample rate, Hz
};

extern const VEQPreset Default = {
    "Init",
    {
        0, 0, 0,                     // 0-2 mode, reset, input level
        2, 1, 0, 100,                // 3-6 band 1 type, on, gain, frequency
        1, 0, 1, 200,                // 7-10 band 2 on, gain, Q, frequency
        1, 0, 1, 400,                // 11-14 band 3
        1, 0, 1, 800,                // 15-18 band 4
        1, 0, 1, 1600,               // 19-22 band 5
        2, 1, 0, 3200,               // 23-26 band 6 type, on, gain, frequency
        0,                           // 27 output level
        0, 307.4f, 10.53f, 0.029f,   // 28-31 class-A routing, emphasis corner and gain, square mix
        -1.32f, 1.84f,               // 32-33 class-A drive and make-up gain
        0, 0,                        // 34-35 tape and transformer saturation
        44100,                       // 36 sample rate
    },
};
// clang-format on

// kEffectParam1..kEffectParam27: per band type or Q, frequency, gain, switch; then the input and
// output levels and the algorithm selector.
// clang-format off
extern const qint32 s_indexMap[kVEQNumPositions] = {
    3, 6, 5, 4,       // band 1
    9, 10, 8, 7,      // band 2
    13, 14, 12, 11,   // band 3
    17, 18, 16, 15,   // band 4
    21, 22, 20, 19,   // band 5
    23, 26, 25, 24,   // band 6
    2, 27,            // input and output level
    0,                // algorithm selector
};
// clang-format on
