#include "memAPI2/MixerKindTables.h"

// A u16 count, then the kinds in slot order.
const quint16 LibraryTable[12] = {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const quint16 CollectionTable[13] = {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
