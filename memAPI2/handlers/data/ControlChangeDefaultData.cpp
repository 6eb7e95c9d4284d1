// Power-on control-change table: parameter, channels 0..n-1, the value of channel 0 (each next
// channel one more). Every value 1-221 occurs once; the other parameters stay 0.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

// clang-format off
extern const ControlChangeRun ControlChangeDefaultTable[kControlChangeRuns] = {
    {0, 64, 1},   // kCntrlChangeTable0_1
    {1, 33, 65},  // kCntrlChangeTable0_2
    {3, 64, 123}, // kCntrlChangeTable1_1
    {4, 35, 187}, // kCntrlChangeTable1_2
    {6, 25, 98},  // kCntrlChangeTable2_1
};
// clang-format on
