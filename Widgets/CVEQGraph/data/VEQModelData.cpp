// The constant tables of the vintage equaliser model.

#include "Widgets/CVEQGraph/data/VEQModelData.h"

#include <limits>

// clang-format off
extern const VEQQCorrection kVEQQCorrection[kVEQNumQCorrections] = {
    {48000.0, 2000.0, 1.25513, 0.0301, 4.817e-05},                             // below 48 kHz
    {88200.0, 2000.0, 1.25686, 0.02143, 4.103e-05},                            // 48 up to 88.2 kHz
    {96000.0, 4000.0, 1.29486, 0.0317, 2.462e-05},                             // 88.2 up to 96 kHz
    {std::numeric_limits<double>::infinity(), 4000.0, 1.21531, 0.02382, 2.004e-05}, // 96 kHz and above
};
// clang-format on

extern const float shift[kVEQNumShifts] = {
    1.0f / 65536, 1.0f / 32768, 1.0f / 16384, 1.0f / 8192, 1.0f / 4096, 1.0f / 2048,
    1.0f / 1024,  1.0f / 512,   1.0f / 256,   1.0f / 128,  1.0f / 64,   1.0f / 32,
    1.0f / 16,    1.0f / 8,     1.0f / 4,     1.0f / 2,    1.0f,
};
