// The constant tables shared by the whole reverb editor.

#include "Widgets/CReverbGraph/data/ReverbTablesData.h"

extern const qint32 kFreqData[kNumFreqData] = {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};

// clang-format off
extern const float FilterCutoffTable[kNumFilterCutoffs] = {
    20,    22,    25,    28,    32,    36,    40,    45,    50,    56,     // 0-9
    63,    70,    80,    90,    100,   110,   125,   140,   160,   180,    // 10-19
    200,   225,   250,   280,   315,   355,   400,   450,   500,   560,    // 20-29
    630,   700,   800,   900,   1000,  1100,  1200,  1400,  1600,  1800,   // 30-39
    2000,  2200,  2500,  2800,  3200,  3600,  4000,  4500,  5000,  5600,   // 40-49
    6300,  7000,  8000,  9000,  10000, 11000, 12000, 14000, 16000, 18000,  // 50-59
    20000,                                                                  // 60
};

// 0.3 to 5.0 s in steps of 0.1, 5.5 to 10 s in steps of 0.5, 11 to 20 s in steps of 1, then 25 and 30 s.
extern const float ReverbTimeTable[kNumReverbTimes] = {
    0.3f,  0.4f,  0.5f,  0.6f,  0.7f,  0.8f,  0.9f,  1.0f,  1.1f,  1.2f,   // 0-9
    1.3f,  1.4f,  1.5f,  1.6f,  1.7f,  1.8f,  1.9f,  2.0f,  2.1f,  2.2f,   // 10-19
    2.3f,  2.4f,  2.5f,  2.6f,  2.7f,  2.8f,  2.9f,  3.0f,  3.1f,  3.2f,   // 20-29
    3.3f,  3.4f,  3.5f,  3.6f,  3.7f,  3.8f,  3.9f,  4.0f,  4.1f,  4.2f,   // 30-39
    4.3f,  4.4f,  4.5f,  4.6f,  4.7f,  4.8f,  4.9f,  5.0f,  5.5f,  6.0f,   // 40-49
    6.5f,  7.0f,  7.5f,  8.0f,  8.5f,  9.0f,  9.5f,  10.0f, 11.0f, 12.0f,  // 50-59
    13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f, 25.0f, 30.0f,  // 60-69
};
// clang-format on

extern const qint32 kZoomRange[kNumZoomRanges] = {500, 1000, 2000, 3000, 4000, 5000, 10000, 25000, 50000};

// Values 0..13 of each program: 0, reverb time, diffusion, initial delay, high-pass, low-pass, room
// size, high ratio, low ratio, decay, mix, type, low frequency, 13. Values 14..45 are read by no part
// of the editor; they are derived as 0.
extern const ReverbProgram ProgramDefault[kNumPrograms] = {
    {"Large Hall", {0, 26, 10, 200, 0, 43, 30, 8, 12, 51, 127, 0, 32, 64}},
    {"Medium Hall", {0, 17, 10, 15, 0, 47, 25, 8, 12, 51, 127, 0, 32, 64}},
    {"Warm Room", {0, 2, 9, 0, 8, 50, 19, 7, 10, 26, 127, 1, 32, 64}},
    {"Woody Room", {0, 7, 8, 0, 0, 52, 23, 8, 9, 47, 127, 1, 32, 64}},
    {"Plate1", {0, 25, 10, 0, 15, 47, 15, 4, 7, 0, 127, 2, 32, 64}},
    {"Plate2", {0, 25, 10, 0, 15, 47, 15, 4, 7, 0, 127, 2, 32, 64}},
};

extern const QPoint theGraphOffset(13, 30);

extern const char* const imagePrefix = "images/";
