// Frame length in 1/600 s units and frames per second of the time-code frame rates selected by
// kTimeRefFrames.

#include "memAPI2/handlers/SetupRuleTables.h"

extern const TimeCodeFrameRow TimeCodeFrameTable[kTimeCodeFrameRates] = {
    {20, 30}, {20, 30}, {20, 30}, {20, 30}, {24, 25}, {25, 24},
};
