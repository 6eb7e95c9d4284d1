// The frame or segment index of a meter level: an upper-bound search over an ascending threshold
// table, shared by the meters.
#pragma once

// The number of the first `count` thresholds that are not above the level (0 .. count); a null
// table or a count below 1 gives 0.
int meterLevelIndex(const unsigned short* thresholds, int count, unsigned short level);
