// Rows 0 to 7: unit 0, ports 0 to 7; rows 8 to 15: unit 1, ports 0 to 7; rows 16 to 27: units 2 to
// 7, ports 0 and 1 each.
#include "Widgets/data/EffectPortTables.h"

// clang-format off
const qint8 table_effectId[kNumEffectPortRows] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    1, 1, 1, 1, 1, 1, 1, 1,
    2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
};

const qint8 table_effectPortNo[kNumEffectPortRows] = {
    0, 1, 2, 3, 4, 5, 6, 7,
    0, 1, 2, 3, 4, 5, 6, 7,
    0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
};
// clang-format on
