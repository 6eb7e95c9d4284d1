/*
 * Pairs negative result codes with short texts whose prefix, MEM, EFF or FILE, names the area.
 * Codes run from -1 to -12 and from -1001 to -1010, so 0 and the gap between have no row.
 */
#include "memAPI2/MemResultText.h"

const MemResultText gMemResultTexts[] = {
    {-1, "MEM:Out Of Range"},
    {-2, "MEM:Invalid Check Sum"},
    {-3, "MEM:Not Available"},
    {-4, "MEM:Same Param"},
    {-5, "MEM:Read Only"},
    {-6, "MEM:Wrong Data Size"},
    {-7, "MEM:Different Kind"},
    {-8, "MEM:Canceled"},
    {-9, "MEM:Wrong Version"},
    {-10, "MEM:Edit Flag Is Set"},
    {-11, "MEM:Protected"},
    {-12, "EFF:Not Available"},
    {-1001, "FILE:Already Opened"},
    {-1002, "FILE:Closed"},
    {-1003, "FILE:Wrong Permission"},
    {-1004, "FILE:Wrong FAT"},
    {-1005, "FILE:No Room"},
    {-1006, "FILE:Out Of Range"},
    {-1007, "FILE:Initialized Twice"},
    {-1008, "FILE:No Data"},
    {-1009, "FILE:Not Initialized"},
    {-1010, "FILE:Read Only"},
};

// Derived from the array, 22 now, so an added row is counted without an edit here.
const int gMemResultTextCount = int(sizeof(gMemResultTexts) / sizeof(gMemResultTexts[0]));
