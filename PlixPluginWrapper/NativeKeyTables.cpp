// Native modifiers, characters and key codes with their toolkit values.
#include "PlixPluginWrapper/NativeKeyTables.h"

// clang-format off
const TKeySymPair modifier_syms[] = {
    {0x0200, 0x0100},   // shift -> Shift
    {0x2000, 0x0100},   // right shift -> Shift
    {0x1000, 0x0800},   // control -> Meta
    {0x8000, 0x0800},   // right control -> Meta
    {0x0100, 0x0200},   // command -> Control
    {0x0800, 0x0400},   // option -> Alt
    {0x4000, 0x0400},   // right option -> Alt
    {0x10000, 0x4000},  // num lock (keypad) -> Keypad
    {0, 0},
};

const TKeySymPair key_syms[] = {
    {1, 0x1010},    // Home
    {3, 0x1005},    // Enter
    {4, 0x1011},    // End
    {8, 0x1003},    // Backspace
    {9, 0x1001},    // Tab
    {11, 0x1016},   // Prior (page up)
    {12, 0x1017},   // Next (page down)
    {13, 0x1004},   // Return
    {27, 0x1000},   // Escape
    {28, 0x1012},   // Left
    {29, 0x1014},   // Right
    {30, 0x1013},   // Up
    {31, 0x1015},   // Down
    {5, 0x1058},    // Help
    {127, 0x1007},  // Delete
    // Punctuation, each its own code: the colon to the at sign, space to the slash, then the rest.
    {58, 58}, {59, 59}, {60, 60}, {61, 61}, {62, 62}, {63, 63}, {64, 64},
    {32, 32}, {33, 33}, {34, 34}, {35, 35}, {36, 36}, {37, 37}, {38, 38}, {39, 39},
    {40, 40}, {41, 41}, {42, 42}, {43, 43}, {44, 44}, {45, 45}, {46, 46}, {47, 47},
    {91, 91}, {93, 93}, {92, 92}, {95, 95}, {96, 96}, {123, 123}, {125, 125}, {124, 124}, {126, 126}, {94, 94},
    {0, 0},
};

const TKeySymPair keyscan_syms[] = {
    {122, 0x1030},  // F1
    {120, 0x1031},  // F2
    {99, 0x1032},   // F3
    {118, 0x1033},  // F4
    {96, 0x1034},   // F5
    {97, 0x1035},   // F6
    {98, 0x1036},   // F7
    {100, 0x1037},  // F8
    {101, 0x1038},  // F9
    {109, 0x1039},  // F10
    {103, 0x103A},  // F11
    {111, 0x103B},  // F12
    {0, 0},
};
// clang-format on
