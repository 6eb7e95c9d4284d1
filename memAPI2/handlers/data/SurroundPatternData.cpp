// Surround link patterns 0-7: position and offset mirroring, width and depth mirroring (per even
// and odd channel), and the partner's direction code (pattern x 7 + direction).
#include "memAPI2/handlers/SurroundGeometry.h"

// clang-format off
extern const SurroundXYPattern kSurroundXYPatterns[kSurroundPatterns][2] = {
    {{0, 1, 1}, {0, 1, 1}},     // 0: x, y
    {{0, 1, -1}, {0, 1, -1}},   // 1: x, -y
    {{0, -1, 1}, {0, -1, 1}},   // 2: -x, y
    {{1, 1, 1}, {1, 1, 1}},     // 3: y, x
    {{1, -1, -1}, {1, -1, -1}}, // 4: -y, -x
    {{0, -1, -1}, {0, -1, -1}}, // 5: -x, -y
    {{1, 1, -1}, {1, -1, 1}},   // 6: even y, -x; odd -y, x
    {{1, -1, 1}, {1, 1, -1}},   // 7: even -y, x; odd y, -x
};

extern const SurroundWDPattern kSurroundWDPatterns[kSurroundPatterns][2] = {
    {{0, -1, -1}, {0, -1, -1}},
    {{0, -1, 4}, {0, -1, 4}},
    {{0, 5, -1}, {0, 5, -1}},
    {{1, -1, -1}, {1, -1, -1}},
    {{1, 4, 5}, {1, 4, 5}},
    {{0, 5, 4}, {0, 5, 4}},
    {{1, -1, 5}, {1, 4, -1}},
    {{1, 4, -1}, {1, -1, 5}},
};

extern const quint8 DirectionTable[kSurroundPatterns * kSurroundDirections] = {
    0, 1, 2, 3, 4, 5, 6, // 0
    0, 1, 3, 2, 4, 5, 6, // 1
    0, 1, 3, 2, 4, 5, 6, // 2
    1, 0, 2, 3, 5, 4, 6, // 3
    1, 0, 2, 3, 5, 4, 6, // 4
    0, 1, 2, 3, 4, 5, 6, // 5
    1, 0, 3, 2, 5, 4, 6, // 6
    1, 0, 3, 2, 5, 4, 6, // 7
};
// clang-format on
