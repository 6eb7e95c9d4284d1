// The pan display strings, left 63 to right 63: the display string table every look-up falls back
// to when its table id has no table of its own.

#include "KernelLayer/values/data/PanTableData.h"

// clang-format off
extern const char* const kPanDisplayStrings[kNumPanDisplayStrings + 1] = {
    "L63", "L62", "L61", "L60", "L59", "L58", "L57", "L56",
    "L55", "L54", "L53", "L52", "L51", "L50", "L49", "L48",
    "L47", "L46", "L45", "L44", "L43", "L42", "L41", "L40",
    "L39", "L38", "L37", "L36", "L35", "L34", "L33", "L32",
    "L31", "L30", "L29", "L28", "L27", "L26", "L25", "L24",
    "L23", "L22", "L21", "L20", "L19", "L18", "L17", "L16",
    "L15", "L14", "L13", "L12", "L11", "L10", "L9", "L8",
    "L7", "L6", "L5", "L4", "L3", "L2", "L1", "Center",
    "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8",
    "R9", "R10", "R11", "R12", "R13", "R14", "R15", "R16",
    "R17", "R18", "R19", "R20", "R21", "R22", "R23", "R24",
    "R25", "R26", "R27", "R28", "R29", "R30", "R31", "R32",
    "R33", "R34", "R35", "R36", "R37", "R38", "R39", "R40",
    "R41", "R42", "R43", "R44", "R45", "R46", "R47", "R48",
    "R49", "R50", "R51", "R52", "R53", "R54", "R55", "R56",
    "R57", "R58", "R59", "R60", "R61", "R62", "R63",
    nullptr,
};
// clang-format on
