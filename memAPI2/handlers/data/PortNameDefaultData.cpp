// Power-on names of the input and output ports: fixed-width, blank-padded character fields,
// each record followed by a terminating zero that is not copied into the model.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

// clang-format off
extern const char InputNameShortTable[16][5] = {
    "AD1 ",
    "AD2 ",
    "AD3 ",
    "AD4 ",
    "AD5 ",
    "AD6 ",
    "AD7 ",
    "AD8 ",
    "AD9 ",
    "AD10",
    "AD11",
    "AD12",
    "AD13",
    "AD14",
    "AD15",
    "AD16",
};

// Each row is 16 characters plus the zero. "AD IN 1" has 7 characters and 9 blanks, "AD IN 10" has
// 8 and 8. A longer literal does not compile, but a shorter one compiles and is filled with zeros
// instead of blanks, so count the padding when editing.
extern const char InputNameLongTable[16][17] = {
    "AD IN 1         ",
    "AD IN 2         ",
    "AD IN 3         ",
    "AD IN 4         ",
    "AD IN 5         ",
    "AD IN 6         ",
    "AD IN 7         ",
    "AD IN 8         ",
    "AD IN 9         ",
    "AD IN 10        ",
    "AD IN 11        ",
    "AD IN 12        ",
    "AD IN 13        ",
    "AD IN 14        ",
    "AD IN 15        ",
    "AD IN 16        ",
};

// Four characters leave no room for the hyphen from channel 10 on, so "S1-9" is followed by
// "S110". The short name carries no direction, unlike the two long tables that follow.
extern const char SlotNameShortTable[16][5] = {
    "S1-1",
    "S1-2",
    "S1-3",
    "S1-4",
    "S1-5",
    "S1-6",
    "S1-7",
    "S1-8",
    "S1-9",
    "S110",
    "S111",
    "S112",
    "S113",
    "S114",
    "S115",
    "S116",
};

// The padding shrinks as the number grows: "Slot1 CH9 IN" takes 4 blanks, "Slot1 CH10 IN" takes 3.
extern const char SlotInNameLongTable[16][17] = {
    "Slot1 CH1 IN    ",
    "Slot1 CH2 IN    ",
    "Slot1 CH3 IN    ",
    "Slot1 CH4 IN    ",
    "Slot1 CH5 IN    ",
    "Slot1 CH6 IN    ",
    "Slot1 CH7 IN    ",
    "Slot1 CH8 IN    ",
    "Slot1 CH9 IN    ",
    "Slot1 CH10 IN   ",
    "Slot1 CH11 IN   ",
    "Slot1 CH12 IN   ",
    "Slot1 CH13 IN   ",
    "Slot1 CH14 IN   ",
    "Slot1 CH15 IN   ",
    "Slot1 CH16 IN   ",
};

// Same row order as the input names, one blank less per row because OUT is longer than IN.
extern const char SlotOutNameLongTable[16][17] = {
    "Slot1 CH1 OUT   ",
    "Slot1 CH2 OUT   ",
    "Slot1 CH3 OUT   ",
    "Slot1 CH4 OUT   ",
    "Slot1 CH5 OUT   ",
    "Slot1 CH6 OUT   ",
    "Slot1 CH7 OUT   ",
    "Slot1 CH8 OUT   ",
    "Slot1 CH9 OUT   ",
    "Slot1 CH10 OUT  ",
    "Slot1 CH11 OUT  ",
    "Slot1 CH12 OUT  ",
    "Slot1 CH13 OUT  ",
    "Slot1 CH14 OUT  ",
    "Slot1 CH15 OUT  ",
    "Slot1 CH16 OUT  ",
};
// clang-format on

extern const char OmniNameShortTable[4][5] = {
    "OMN1",
    "OMN2",
    "OMN3",
    "OMN4",
};

// Row 0 is output 1; 10 characters and 6 blanks.
extern const char OmniNameLongTable[4][17] = {
    "OMNI OUT 1      ",
    "OMNI OUT 2      ",
    "OMNI OUT 3      ",
    "OMNI OUT 4      ",
};

// Row 0 is left and row 1 is right, as in the long tables.
extern const char D2TrNameShortTable[2][5] = {
    "2D L",
    "2D R",
};

// 12 characters and 4 blanks per row.
extern const char D2TrInNameLongTable[2][17] = {
    "2TR IN Dig L    ",
    "2TR IN Dig R    ",
};

// clang-format off
extern const char D2TrOutNameLongTable[2][17] = {
    "2TR OUT Dig L   ",
    "2TR OUT Dig R   ",
};
// clang-format on
