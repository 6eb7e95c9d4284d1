// Values that a position of a user-assignable layer does not take; 0-32, 97-112 and 121-124 are
// taken.

#include "memAPI2/handlers/SetupRuleTables.h"

extern const ValueRange UserLayerRefusedTable[kUserLayerRefusedRanges] = {
    {33, 96},
    {113, 120},
    {125, 136},
};
