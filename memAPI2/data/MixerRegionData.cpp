#include "memAPI2/MixerRegions.h"

// clang-format off
const MixerRegionDesc gMixerRegions[kMixerRegionCount] = {
    {0, 6976, 0},   // 0: scene image (memory category 0)
    {0, 1536, 0},   // 1: input patch (category 1)
    {0, 768, 0},    // 2: output patch (category 2)
    {0, 18560, 0},  // 3: setup (category 3)
    {0, 2896, 0},   // 4: backup (category 4)
    {0, 512, 0},    // 5: scene index table
    {0, 534784, 0}, // 6: sector file store of the stored scenes
    {0, 175104, 0}, // 7: user-entry blocks of the libraries
    {1, 14336, 1},  // 8: per-parameter value and play-buffer pointer tables
    {1, 4736, 0},   // 9: play buffers
    {1, 2720, 0},   // 10: non-backup (category 10)
    {1, 1696, 1},   // 11: element pointer array
    {1, 64, 1},     // 12: library pointer array
    {1, 64, 1},     // 13: collection pointer array
    {1, 74752, 0},  // 14: work buffers
    {1, 13952, 0},  // 15: dirty sets and edit flags
};
// clang-format on
