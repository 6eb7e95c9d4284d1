// Both tables given in full by rule.
#include "Widgets/data/EqKnobTables.h"

// Forward: raw r gives r + 1 for r 0 to 43, raw 44 gives 0, raw 45 gives 44. Reverse: knob 0 gives raw 44, knob k gives
// k - 1.
// clang-format off
const int s_LOW_EQ_Tbl[kEqKnobTableSize] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // 0
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  // 12
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,  // 24
    37, 38, 39, 40, 41, 42, 43, 44, 0, 44, 0, 1,  // 36
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,  // 48
    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  // 60
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,  // 72
    38, 39, 40, 41, 42, 43, 44, 0,  // 84
};
// clang-format on

// Forward: raw r gives r + 1 for r 0 to 41, 42 gives 42, 43 gives 0, 44 gives 45, 45 gives 43. Reverse: knob 0 gives
// raw 43, knob k gives k - 1 for k 1 to 41, knob 42 gives 42, knobs 43 to 45 give 0.
// clang-format off
const int s_HIGH_EQ_Tbl[kEqKnobTableSize] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // 0
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  // 12
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,  // 24
    37, 38, 39, 40, 41, 42, 42, 0, 45, 43, 0, 1,  // 36
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,  // 48
    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  // 60
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,  // 72
    38, 39, 40, 42, 0, 0, 0, 0,  // 84
};
// clang-format on
