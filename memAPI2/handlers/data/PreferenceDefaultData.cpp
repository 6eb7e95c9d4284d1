// Power-on values of the preference switches, in the order they are written. Channels 23-30
// are the options of the channel copy.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

// clang-format off
extern const PreferenceDefaultRecord PreferenceDefaultTable[kPreferenceDefaultRecords] = {
    {0, 1},  {1, 1},  {2, 1},  {3, 0},  {4, 0},  {6, 1},  {7, 0},  {8, 0},  {5, 0},  {10, 0},
    {11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 0}, {16, 1}, {17, 0}, {18, 1}, {19, 1}, {21, 0},
    {22, 0}, {31, 1}, {35, 0}, {41, 1}, {32, 1}, {34, 0}, {42, 1}, {39, 0}, {40, 1}, {33, 1},
    {23, 1}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {38, 0}, {36, 1},
    {9, 0},  {20, 0}, {37, 0}, {43, 0}, {44, 0}, {45, 1},
};
// clang-format on
