// The level thresholds of the bar meters: a level lights every segment whose threshold is not above
// it. Levels are the device's 14-bit meter values; each table is searched over its first entries
// only (the meter's segment count), the entries after them are end marks.
#pragma once

namespace MeterThresholdTables {

// Twelve segments over 48 dB, the level meters of the forms.
constexpr int kDb48Entries = 13;
extern const unsigned short s_db48[kDb48Entries];
// Twelve segments of gain reduction.
constexpr int kDb48grEntries = 13;
extern const unsigned short s_db48gr[kDb48grEntries];
// Thirty-two segments over 72 dB, the long and horizontal meters.
constexpr int kDb72Entries = 34;
extern const unsigned short s_db72[kDb72Entries];

}  // namespace MeterThresholdTables
