// Power-on title of the edit buffers.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

extern const char UndoTitleDefault[kLongNameChars + 1] = "   New Data     ";
