// The alternative defaults (the 0 dB position of the faders and sends): 37 rows.
#include "KernelLayer/values/AltDefaultTable.h"
#include "memAPI2/MemElementNumbers.h"

using namespace Elem;

// clang-format off
const TAltDefaultRow altDefaultForMemAPI[] = {
    {kInputFader, 0, 823},
    {kInputAUX, 2, 823},
    {kInputAUX, 5, 823},
    {kInputAUX, 8, 823},
    {kInputAUX, 11, 823},
    {kInputAUX, 14, 823},
    {kInputAUX, 17, 823},
    {kInputAUX, 20, 823},
    {kInputAUX, 23, 823},
    {kInputAUX, 26, 823},
    {kInputAUX, 29, 823},
    {kInputAUX, 32, 823},
    {kInputAUX, 35, 823},
    {kBusToMatrix, 1, 823},
    {kBusToMatrix, 3, 823},
    {kBusToMatrix, 5, 823},
    {kBusToMatrix, 7, 823},
    {kBusToMatrix, 9, 823},
    {kBusToMatrix, 11, 823},
    {kBusToMatrix, 13, 823},
    {kBusToMatrix, 15, 823},
    {kAUXToMatrix, 1, 823},
    {kAUXToMatrix, 3, 823},
    {kAUXToMatrix, 5, 823},
    {kAUXToMatrix, 7, 823},
    {kAUXToMatrix, 9, 823},
    {kAUXToMatrix, 11, 823},
    {kAUXToMatrix, 13, 823},
    {kAUXToMatrix, 15, 823},
    {kStereoToMatrix, 1, 823},
    {kStereoToMatrix, 3, 823},
    {kStereoToMatrix, 5, 823},
    {kStereoToMatrix, 7, 823},
    {kStereoToMatrix, 9, 823},
    {kStereoToMatrix, 11, 823},
    {kStereoToMatrix, 13, 823},
    {kStereoToMatrix, 15, 823},
};
// clang-format on

const int altDefaultForMemAPICount = int(sizeof(altDefaultForMemAPI) / sizeof(altDefaultForMemAPI[0]));
