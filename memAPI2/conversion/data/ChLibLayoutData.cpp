// The oldest stored layout of an input-channel entry of the channel library (version 0): the
// fader and send levels named in the conversion suite are stored as 8-bit values.
// Each row: element, channels, first and last parameter, reserved, flags.

#include "memAPI2/conversion/ConversionTables.h"

static const ElementTableEntry kChLibChElements_000Rows[] = {
    {306, 1, 0, 15, 0, 0xC000}, // kBackupChLibraryTitle
    {1, 1, 0, 0, 0, 0x8000}, // kSceneVersion
    {2, 4, 0, 0, 0, 0x9000}, // kSceneAttribute
    {19, 1, 0, 0, 0, 0x8000}, // kSceneSurroundMode
    {22, 1, 0, 0, 0, 0xE000}, // kInputPhase
    {23, 1, 0, 1, 0, 0xA800}, // kInputPair
    {24, 1, 0, 2, 0, 0xE800}, // kInputInsert
    {25, 1, 0, 0, 0, 0xE800}, // kInputChannelOn
    {26, 1, 0, 0, 0, 0xE800}, // kInputChannelPan
    {27, 1, 0, 1, 0, 0xE800}, // kInputFader
    {28, 1, 0, 1, 0, 0xE000}, // kInputAttenuator
    {29, 1, 0, 10, 0, 0xE800}, // kInputGate
    {30, 1, 0, 9, 0, 0xE800}, // kInputComp
    {31, 1, 0, 15, 0, 0xE800}, // kInputEQ
    {32, 1, 0, 3, 0, 0xE000}, // kInputDelay
    {33, 1, 0, 10, 0, 0xE800}, // kInputRouting
    {34, 1, 0, 35, 0, 0xE800}, // kInputAUX
    {35, 1, 0, 5, 0, 0xE800}, // kInputAUXPan
    {36, 1, 0, 10, 0, 0xE800}, // kInputSurround
    {37, 1, 0, 24, 0, 0xE800}, // kInputGroup
    {104, 1, 0, 0, 0, 0x0000}, // kSceneCheckSum
};
extern const ElementTable ChLibChElements_000 = {21, kChLibChElements_000Rows};
