// Bass management settings of the five patterns: high-pass, the two low-passes, attenuation
// and gain.

#include "memAPI2/handlers/SetupRuleTables.h"

// clang-format off
extern const BassManagementRow BassManagementTable[kBassManagementPatterns] = {
    {1, 1, 1, 0, 10},
    {1, 3, 1, 0, 10},
    {1, 1, 1, -3, 10},
    {1, 3, 1, -3, 10},
    {0, 0, 3, 0, 0},
};
// clang-format on
