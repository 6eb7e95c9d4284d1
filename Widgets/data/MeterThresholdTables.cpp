/*
 * Threshold tables for an upper-bound search, which needs the searched entries in ascending order.
 */
#include "Widgets/data/MeterThresholdTables.h"

namespace MeterThresholdTables {

const unsigned short s_db48[kDb48Entries] = {2052, 2308, 2563, 2819, 3074, 3329, 3436,
                                             3585, 3691, 3840, 3946, 4095, 65535};

// clang-format off
const unsigned short s_db48gr[kDb48grEntries] = {3331, 3586, 3756, 3799, 3842, 3883, 3926,
                                                 3969, 4012, 4055, 4095, 65535, 65535};

// The closing 0 breaks the ascending order, so the count passed to a search must leave it out;
// over the first 32 entries, level 4095 gives 31.
const unsigned short s_db72[kDb72Entries] = {1031, 1542, 1695, 1865, 2052, 2160, 2308, 2415, 2563, 2670, 2819, 2925,
                                             3074, 3181, 3329, 3396, 3480, 3530, 3585, 3616, 3651, 3691, 3735, 3785,
                                             3840, 3871, 3907, 3946, 3990, 4040, 4095, 8191, 65535, 0};
// clang-format on

}  // namespace MeterThresholdTables
