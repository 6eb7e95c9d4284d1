// Derived, all rows, from the destinations of the direct-out value d: 0 none; 1 to 96 the sixteen
// outputs of slots 1 to 6 (slot (d - 1) / 16 + 1, output (d - 1) mod 16 + 1); 97 to 104 the omni
// outputs 1 to 8; 105 to 110 the digital two-track outputs 1 to 3, left and right. The names are
// those the insert-out choice gives the same outputs.
#include "KernelLayer/values/data/DirectOutNameData.h"

// clang-format off
const char* const kDirectOutNames[kNumDirectOutNames + 1] = {
    "NONE", "S1-1", "S1-2", "S1-3", "S1-4", "S1-5", "S1-6", "S1-7", "S1-8", "S1-9", "S1-10", "S1-11", "S1-12", "S1-13", "S1-14", "S1-15",  // 0
    "S1-16", "S2-1", "S2-2", "S2-3", "S2-4", "S2-5", "S2-6", "S2-7", "S2-8", "S2-9", "S2-10", "S2-11", "S2-12", "S2-13", "S2-14", "S2-15",  // 16
    "S2-16", "S3-1", "S3-2", "S3-3", "S3-4", "S3-5", "S3-6", "S3-7", "S3-8", "S3-9", "S3-10", "S3-11", "S3-12", "S3-13", "S3-14", "S3-15",  // 32
    "S3-16", "S4-1", "S4-2", "S4-3", "S4-4", "S4-5", "S4-6", "S4-7", "S4-8", "S4-9", "S4-10", "S4-11", "S4-12", "S4-13", "S4-14", "S4-15",  // 48
    "S4-16", "S5-1", "S5-2", "S5-3", "S5-4", "S5-5", "S5-6", "S5-7", "S5-8", "S5-9", "S5-10", "S5-11", "S5-12", "S5-13", "S5-14", "S5-15",  // 64
    "S5-16", "S6-1", "S6-2", "S6-3", "S6-4", "S6-5", "S6-6", "S6-7", "S6-8", "S6-9", "S6-10", "S6-11", "S6-12", "S6-13", "S6-14", "S6-15",  // 80
    "S6-16", "OMNI1", "OMNI2", "OMNI3", "OMNI4", "OMNI5", "OMNI6", "OMNI7", "OMNI8", "2TD1L", "2TD1R", "2TD2L", "2TD2R", "2TD3L", "2TD3R",  // 96
    nullptr,
};
// clang-format on
