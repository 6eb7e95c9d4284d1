// The library kinds by slot. Kinds 5, 9 and 10 are plain libraries without entries.

#include "memAPI2/library/LibraryKinds.h"
#include "memAPI2/library/LibraryTypes.h"

// clang-format off
extern const LibraryKindInfo LibraryKindTable[kNumLibraryKinds] = {
    // kind, N, P, origin, main, state, title, current, last, bytes
    {0, 101, 1, 0, 0, 265, 0, 3, 5, 5354},    // scene memory
    {1, 130, 2, 0, 22, 268, 306, 1, 2, 200},  // channel library
    {2, 129, 4, 1, 29, 270, 308, 0, 0, 28},   // gate library
    {3, 129, 36, 1, 30, 271, 309, 0, 0, 30},  // compressor library
    {4, 201, 40, 1, 31, 269, 307, 0, 0, 42},  // EQ library
    {5, 0, 0, 0, 22, 0, 0, 0, 0, 0},          // empty
    {6, 222, 122, 1, 87, 272, 310, 0, 0, 88}, // effect library
    {7, 34, 1, 0, 105, 266, 304, 3, 3, 990},  // input patch library
    {8, 34, 1, 0, 109, 267, 305, 3, 3, 542},  // output patch library
    {9, 0, 0, 0, 22, 0, 0, 0, 0, 0},          // empty
    {10, 0, 0, 0, 22, 0, 0, 0, 0, 0},         // empty
};

// Dispatch order of the eleven callback slots.
extern const LibraryCallbackSlot LibraryCallbackSlots[kNumLibraryCallbacks] = {
    {0x4, false}, {0x20, false}, {0x40, false}, {0x80, false}, {0x200, false}, {0x400, false},
    {0x1, false}, {0x2000000, true}, {0x10, false}, {0x8, false}, {0x2, true},
};
// clang-format on
