// Power-on user-defined key banks: bank name, then the functions of keys 1-8 and their
// arguments. Keys 9-16 keep function 0.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

extern const UserDefineDefaultRecord UserDefineDefaultTable[kUserDefineBanks] = {
    {"Scene Recall    ", {3, 3, 3, 3, 3, 3, 3, 3}, {2, 3, 4, 5, 6, 7, 8, 9}},
    {"Group Enable    ", {38, 46, 38, 46, 38, 46, 38, 46}, {0, 0, 1, 1, 2, 2, 3, 3}},
    {"DAW 1           ", {74, 151, 163, 162, 119, 120, 116, 115}, {3, 0, 0, 0, 0, 0, 0, 0}},
    {"DAW 2           ", {74, 159, 138, 139, 140, 141, 142, 143}, {2, 0, 0, 0, 0, 0, 0, 0}},
    {"Machine Control ", {83, 84, 87, 78, 80, 79, 82, 81}, {0, 1, 2, 3, 0, 0, 0, 0}},
    {"Program Change  ", {76, 76, 76, 76, 76, 76, 76, 76}, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"Special Function", {70, 71, 68, 69, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"No Assign       ", {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
};
