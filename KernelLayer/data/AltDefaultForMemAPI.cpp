// The alternative defaults (the 0 dB position of the faders and sends): 37 rows.
#include "KernelLayer/AltDefaultTable.h"

const TAltDefaultRow altDefaultForMemAPI[] = {
    // kInputFader
    {27, 0, 823},
    // kInputAUX
    {34, 2, 823},
    {34, 5, 823},
    {34, 8, 823},
    {34, 11, 823},
    {34, 14, 823},
    {34, 17, 823},
    {34, 20, 823},
    {34, 23, 823},
    {34, 26, 823},
    {34, 29, 823},
    {34, 32, 823},
    {34, 35, 823},
    // kBusToMatrix
    {47, 1, 823},
    {47, 3, 823},
    {47, 5, 823},
    {47, 7, 823},
    {47, 9, 823},
    {47, 11, 823},
    {47, 13, 823},
    {47, 15, 823},
    // kAUXToMatrix
    {61, 1, 823},
    {61, 3, 823},
    {61, 5, 823},
    {61, 7, 823},
    {61, 9, 823},
    {61, 11, 823},
    {61, 13, 823},
    {61, 15, 823},
    // kStereoToMatrix
    {83, 1, 823},
    {83, 3, 823},
    {83, 5, 823},
    {83, 7, 823},
    {83, 9, 823},
    {83, 11, 823},
    {83, 13, 823},
    {83, 15, 823},
};

const int altDefaultForMemAPICount = int(sizeof(altDefaultForMemAPI) / sizeof(altDefaultForMemAPI[0]));
