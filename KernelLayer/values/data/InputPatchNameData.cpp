// All 179 rows as the console names its input patch sources: none, the 24 analogue inputs, the
// 16 inputs of each of the six slots, the effect outputs, the two-track inputs, buses and AUX sends.
#include "KernelLayer/values/data/InputPatchNameData.h"

// clang-format off
const char* const kInputPatchNames[kNumInputPatchNames + 1] = {
    "NONE", "AD1", "AD2", "AD3", "AD4", "AD5", "AD6", "AD7", "AD8", "AD9", "AD10", "AD11",  // 0
    "AD12", "AD13", "AD14", "AD15", "AD16", "AD17", "AD18", "AD19", "AD20", "AD21", "AD22", "AD23",  // 12
    "AD24", "S1-1", "S1-2", "S1-3", "S1-4", "S1-5", "S1-6", "S1-7", "S1-8", "S1-9", "S1-10", "S1-11",  // 24
    "S1-12", "S1-13", "S1-14", "S1-15", "S1-16", "S2-1", "S2-2", "S2-3", "S2-4", "S2-5", "S2-6", "S2-7",  // 36
    "S2-8", "S2-9", "S2-10", "S2-11", "S2-12", "S2-13", "S2-14", "S2-15", "S2-16", "S3-1", "S3-2", "S3-3",  // 48
    "S3-4", "S3-5", "S3-6", "S3-7", "S3-8", "S3-9", "S3-10", "S3-11", "S3-12", "S3-13", "S3-14", "S3-15",  // 60
    "S3-16", "S4-1", "S4-2", "S4-3", "S4-4", "S4-5", "S4-6", "S4-7", "S4-8", "S4-9", "S4-10", "S4-11",  // 72
    "S4-12", "S4-13", "S4-14", "S4-15", "S4-16", "S5-1", "S5-2", "S5-3", "S5-4", "S5-5", "S5-6", "S5-7",  // 84
    "S5-8", "S5-9", "S5-10", "S5-11", "S5-12", "S5-13", "S5-14", "S5-15", "S5-16", "S6-1", "S6-2", "S6-3",  // 96
    "S6-4", "S6-5", "S6-6", "S6-7", "S6-8", "S6-9", "S6-10", "S6-11", "S6-12", "S6-13", "S6-14", "S6-15",  // 108
    "S6-16", "FX1-1", "FX1-2", "FX1-3", "FX1-4", "FX1-5", "FX1-6", "FX1-7", "FX1-8", "FX2-1", "FX2-2", "FX2-3",  // 120
    "FX2-4", "FX2-5", "FX2-6", "FX2-7", "FX2-8", "FX3-1", "FX3-2", "FX4-1", "FX4-2", "FX5-1", "FX5-2", "FX6-1",  // 132
    "FX6-2", "FX7-1", "FX7-2", "FX8-1", "FX8-2", "2TD1L", "2TD1R", "2TD2L", "2TD2R", "2TD3L", "2TD3R", "2TA1L",  // 144
    "2TA1R", "2TA2L", "2TA2R", "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8", "AUX1",  // 156
    "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "AUX9", "AUX10", "AUX11", "AUX12",  // 168
    nullptr,
};
// clang-format on
