// The oldest stored layout of an input-channel entry of the channel library (version 0): the
// fader and send levels named in the conversion suite are stored as 8-bit values.
// Each row: element, channels, first and last parameter, reserved, flags.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/conversion/ConversionTables.h"
#include "memAPI2/library/data/ChLibInputRows.h"

using namespace Elem;

// clang-format off
static const ElementTableEntry kChLibChElements_000Rows[] = {
    {kBackupChLibraryTitle, 1, 0, 15, 0, 0xC000},
    {kSceneVersion, 1, 0, 0, 0, 0x8000},
    {kSceneAttribute, 4, 0, 0, 0, 0x9000},
    {kSceneSurroundMode, 1, 0, 0, 0, 0x8000},
    TOVRA_CH_LIB_INPUT_ROWS
    {kInputSurround, 1, 0, 10, 0, 0xE800},
    {kInputGroup, 1, 0, 24, 0, 0xE800},
    {kSceneCheckSum, 1, 0, 0, 0, 0x0000},
};
// clang-format on
extern const ElementTable ChLibChElements_000 = {21, kChLibChElements_000Rows};
