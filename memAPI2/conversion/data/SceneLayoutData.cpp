// Scene record layouts of every data version the scene memory still reads, and its version
// table. Version 3 is the current one and has exactly the layout of the current-scene image;
// versions 0 and 1 store the fader and send levels named in the conversion suite as 8-bit values.
// Each row: element, channels, first and last parameter, reserved, flags.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/conversion/ConversionTables.h"

using namespace Elem;

// Runs of rows that several versions share.
// clang-format off
#define ROWS_SceneRecallSafeBus_TO_AUXType \
    ROWS_SceneRecallSafeBus_TO_SceneOutputGroup \
    {kAUXPair, 8, 0, 1, 0, 0xD000},             \
    {kAUXType, 8, 0, 0, 0, 0xD000},

// Shared by versions 2 and 3, 31 rows. Each output's group row comes before its strip here, while
// in versions 0 and 1 it closes the run; ConvertData finds old fields by row order, so the two
// forms can't replace each other. ON_ROWS and STRIP_ROWS may be defined further down, because a
// macro is expanded where the table uses it.
#define ROWS_BusOutGroup_TO_Effect \
    {kBusOutGroup, 8, 0, 16, 0, 0xD000},    \
    {kBusPair, 8, 0, 0, 0, 0xD000},         \
    ON_ROWS(Bus, 8),                        \
    STRIP_ROWS(Bus, 8),                     \
    {kBusToStereo, 8, 0, 2, 0, 0xD000},     \
    {kAUXOutGroup, 8, 0, 16, 0, 0xD000},    \
    ON_ROWS(AUX, 8),                        \
    STRIP_ROWS(AUX, 8),                     \
    {kStereoOutGroup, 2, 0, 16, 0, 0xD000}, \
    {kStereoPair, 2, 0, 0, 0, 0xD000},      \
    ON_ROWS(Stereo, 2),                     \
    STRIP_ROWS(Stereo, 2),                  \
    {kEffect, 4, 0, 54, 0, 0xD800},

// Twelve rows, four here and eight from the nested run. Version 1 uses it directly, versions 2 and
// 3 through ROWS_SceneRecallSafeBus_TO_AUXType. Version 0 can't: it has 12 channels in the AUX row
// and extra matrix and GEQ rows.
#define ROWS_SceneRecallSafeBus_TO_SceneOutputGroup \
    {kSceneRecallSafeBus, 8, 0, 0, 0, 0xD000},     \
    {kSceneRecallSafeAUX, 8, 0, 0, 0, 0xD000},     \
    {kSceneRecallSafeStereo, 1, 0, 0, 0, 0xD000},  \
    {kSceneRecallSafeEffect, 1, 0, 0, 0, 0xD000},  \
    ROWS_SceneRecallSafeEnable_TO_SceneOutputGroup

// Eight single-channel rows contained in all four versions. In versions 0 and 1 the suite reads
// the last parameter of the two group rows, 24 and 16, as an 8-bit value; in versions 2 and 3 the
// same rows are read in the current kind.
#define ROWS_SceneRecallSafeEnable_TO_SceneOutputGroup \
    {kSceneRecallSafeEnable, 1, 0, 2, 0, 0xD000}, \
    {kScenePatchLink, 1, 0, 3, 0, 0xD000},        \
    {kScenePanMode, 1, 0, 6, 0, 0xD000},          \
    {kScenePanLink, 1, 0, 5, 0, 0xD000},          \
    {kSceneDelayMode, 1, 0, 0, 0, 0xD000},        \
    {kSceneSurroundMode, 1, 0, 0, 0, 0xD000},     \
    {kSceneInputGroup, 1, 0, 24, 0, 0xD000},      \
    {kSceneOutputGroup, 1, 0, 16, 0, 0xD000},

// Seven rows for versions 0 and 1, six of them nested. Version 3 has no kSceneMatrixSend row, so
// on conversion to it ConvertData steps over those bytes.
#define ROWS_SceneTitle_TO_SceneMatrixSend \
    ROWS_SceneTitle_TO_SceneDirectOutPre    \
    {kSceneMatrixSend, 1, 0, 0, 0, 0xD000},

// Thirteen rows for the 8 buses of versions 0 and 1. The suite makes the odd kBusToMatrix
// parameters 1 to 15 8-bit and leaves the even ones in their current kind, so both sizes alternate
// within the row.
#define ROWS_BusPair_TO_BusOutGroup \
    {kBusPair, 8, 0, 0, 0, 0xD000},        \
    ON_ROWS(Bus, 8),                       \
    STRIP_ROWS(Bus, 8),                    \
    {kBusToMatrix, 8, 0, 15, 0, 0xD000},   \
    {kBusToMatrixPan, 8, 0, 3, 0, 0xD000}, \
    {kBusToStereo, 8, 0, 2, 0, 0xD000},    \
    {kBusOutGroup, 8, 0, 16, 0, 0xD000},

// Twelve rows for the 2 stereo channels of versions 0 and 1. Version 3 has no kStereoToMatrix row,
// yet the suite must still name its 8-bit levels, since their old size is what moves the source
// position past them.
#define ROWS_StereoPair_TO_StereoOutGroup \
    {kStereoPair, 2, 0, 0, 0, 0xD000},        \
    ON_ROWS(Stereo, 2),                       \
    STRIP_ROWS(Stereo, 2),                    \
    {kStereoToMatrix, 2, 0, 15, 0, 0xD000},   \
    {kStereoToMatrixPan, 2, 0, 3, 0, 0xD000}, \
    {kStereoOutGroup, 2, 0, 16, 0, 0xD000},

// Six rows opening versions 0, 1 and 2. The version row has to stay right after the title, because
// ConvertData writes the version at byte 16 of the record. Version 3 lists its own rows, as its
// kScenePairMode has one channel and not two.
#define ROWS_SceneTitle_TO_SceneDirectOutPre \
    {kSceneTitle, 1, 0, 15, 0, 0xD000},       \
    {kSceneVersion, 1, 0, 0, 0, 0x9000},      \
    {kSceneAttribute, 2, 0, 0, 0, 0x9000},    \
    {kNumModules, 1, 0, 9, 0, 0x9000},        \
    {kScenePairMode, 2, 0, 0, 0, 0xD000},     \
    {kSceneDirectOutPre, 1, 0, 0, 0, 0xD000},
// clang-format on

// Rows that take the same form in every version, but for the channel count: an input channel's
// rows from the phase to the AUX pans, and an output module's insert and channel on (ON_ROWS) and
// its balance to delay (STRIP_ROWS).
// clang-format off
#define INPUT_ROWS(channels) \
    {kInputPhase, channels, 0, 0, 0, 0xD000},      \
    {kInputPair, channels, 0, 1, 0, 0xD000},       \
    {kInputInsert, channels, 0, 2, 0, 0xD000},     \
    {kInputChannelOn, channels, 0, 0, 0, 0xD000},  \
    {kInputChannelPan, channels, 0, 0, 0, 0xD000}, \
    {kInputFader, channels, 0, 1, 0, 0xD000},      \
    {kInputAttenuator, channels, 0, 1, 0, 0xD000}, \
    {kInputGate, channels, 0, 10, 0, 0xD000},      \
    {kInputComp, channels, 0, 9, 0, 0xD000},       \
    {kInputEQ, channels, 0, 15, 0, 0xD000},        \
    {kInputDelay, channels, 0, 3, 0, 0xD000},      \
    {kInputRouting, channels, 0, 10, 0, 0xD000},   \
    {kInputAUX, channels, 0, 35, 0, 0xD000},       \
    {kInputAUXPan, channels, 0, 5, 0, 0xD000}
// Two rows with names pasted from m: ON_ROWS(Bus, 8) gives kBusInsert and kBusChannelOn with 8
// channels. There is no trailing comma, so the place of use adds it, while the ROWS_ runs bring
// their own.
#define ON_ROWS(m, channels) \
    {k##m##Insert, channels, 0, 2, 0, 0xD000},   \
    {k##m##ChannelOn, channels, 0, 0, 0, 0xD000}
// Six rows, separate from ON_ROWS since versions 0 and 1 place kAUXType between the two. Of the
// fader row's parameters 0 and 1, the suite names only 0 as 8-bit.
#define STRIP_ROWS(m, channels) \
    {k##m##Balance, channels, 0, 0, 0, 0xD000},    \
    {k##m##Fader, channels, 0, 1, 0, 0xD000},      \
    {k##m##Attenuator, channels, 0, 1, 0, 0xD000}, \
    {k##m##Comp, channels, 0, 9, 0, 0xD000},       \
    {k##m##EQ, channels, 0, 15, 0, 0xD000},        \
    {k##m##Delay, channels, 0, 1, 0, 0xD000}

// The widest layout, with 96 inputs, 12 AUX and 8 matrix channels. Its 93 rows are 14 up to
// kSceneRecallSafeGEQ, 8 shared, 16 input, 13 bus, 13 AUX, 10 matrix, 12 stereo and 7 closing
// ones. The count in SceneElements_000 is a literal that must change with the rows, because
// ConvertData loops up to it. Converted to version 3, kInputFader keeps its first 40 channels,
// kInputInsert its first 32, and the matrix rows are dropped.
static const ElementTableEntry kSceneElements_000Rows[] = {
    ROWS_SceneTitle_TO_SceneMatrixSend
    {kSceneRecallSafeIn, 96, 0, 0, 0, 0xD000},
    {kSceneRecallSafeBus, 8, 0, 0, 0, 0xD000},
    {kSceneRecallSafeAUX, 12, 0, 0, 0, 0xD000},
    {kSceneRecallSafeMatrix, 4, 0, 0, 0, 0xD000},
    {kSceneRecallSafeStereo, 1, 0, 0, 0, 0xD000},
    {kSceneRecallSafeEffect, 1, 0, 0, 0, 0xD000},
    {kSceneRecallSafeGEQ, 1, 0, 0, 0, 0xD000},
    ROWS_SceneRecallSafeEnable_TO_SceneOutputGroup
    INPUT_ROWS(96),
    {kInputSurround, 96, 0, 10, 0, 0xD000},
    {kInputGroup, 96, 0, 24, 0, 0xD000},
    ROWS_BusPair_TO_BusOutGroup
    {kAUXPair, 12, 0, 1, 0, 0xD000},
    ON_ROWS(AUX, 12),
    {kAUXType, 12, 0, 0, 0, 0xD000},
    STRIP_ROWS(AUX, 12),
    {kAUXToMatrix, 12, 0, 15, 0, 0xD000},
    {kAUXToMatrixPan, 12, 0, 3, 0, 0xD000},
    {kAUXOutGroup, 12, 0, 16, 0, 0xD000},
    {kMatrixPair, 8, 0, 0, 0, 0xD000},
    ON_ROWS(Matrix, 8),
    STRIP_ROWS(Matrix, 8),
    {kMatrixOutGroup, 8, 0, 16, 0, 0xD000},
    ROWS_StereoPair_TO_StereoOutGroup
    {kGEQ, 6, 0, 39, 0, 0xD000},
    {kEffect, 8, 0, 54, 0, 0xD800},
    {kPlugin, 8, 0, 37, 0, 0xD000},
    {kMirt816, 12, 0, 16, 0, 0xD000},
    {kRemote, 4, 0, 73, 0, 0xD000},
    {kSceneReserved, 140, 0, 0, 0, 0xD000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable SceneElements_000 = {93, kSceneElements_000Rows};

// clang-format off
static const ElementTableEntry kSceneElements_001Rows[] = {
    ROWS_SceneTitle_TO_SceneMatrixSend
    {kSceneRecallSafeIn, 56, 0, 0, 0, 0xD000},
    ROWS_SceneRecallSafeBus_TO_SceneOutputGroup
    INPUT_ROWS(56),
    {kInputSurround, 56, 0, 10, 0, 0xD000},
    {kInputGroup, 56, 0, 24, 0, 0xD000},
    ROWS_BusPair_TO_BusOutGroup
    {kAUXPair, 8, 0, 1, 0, 0xD000},
    ON_ROWS(AUX, 8),
    {kAUXType, 8, 0, 0, 0, 0xD000},
    STRIP_ROWS(AUX, 8),
    {kAUXToMatrix, 8, 0, 15, 0, 0xD000},
    {kAUXToMatrixPan, 8, 0, 3, 0, 0xD000},
    {kAUXOutGroup, 8, 0, 16, 0, 0xD000},
    ROWS_StereoPair_TO_StereoOutGroup
    {kEffect, 4, 0, 54, 0, 0xD800},
    {kPlugin, 4, 0, 37, 0, 0xD000},
    {kRemote, 1, 0, 73, 0, 0xD000},
    {kSceneReserved, 96, 0, 0, 0, 0xD000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable SceneElements_001 = {79, kSceneElements_001Rows};

// clang-format off
static const ElementTableEntry kSceneElements_002Rows[] = {
    ROWS_SceneTitle_TO_SceneDirectOutPre
    {kSceneRecallSafeIn, 48, 0, 0, 0, 0xD000},
    ROWS_SceneRecallSafeBus_TO_AUXType
    {kInputGroup, 48, 0, 24, 0, 0xD000},
    INPUT_ROWS(48),
    {kInputSurround, 48, 0, 12, 0, 0xD000},
    ROWS_BusOutGroup_TO_Effect
    {kPlugin, 2, 0, 37, 0, 0xD000},
    {kMirt816, 4, 0, 16, 0, 0xD000},
    {kRemote, 2, 0, 73, 0, 0xD000},
    {kSceneReserved, 138, 0, 0, 0, 0xD000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable SceneElements_002 = {73, kSceneElements_002Rows};

// clang-format off
static const ElementTableEntry kSceneElements_003Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0xD000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 2, 0, 0, 0, 0x9000},
    {kNumModules, 1, 0, 9, 0, 0x9000},
    {kScenePairMode, 1, 0, 0, 0, 0xD000},
    {kSceneDirectOutPre, 1, 0, 0, 0, 0xD000},
    {kSceneRecallSafeIn, 40, 0, 0, 0, 0xD000},
    ROWS_SceneRecallSafeBus_TO_AUXType
    {kInputGroup, 40, 0, 24, 0, 0xD000},
    {kInputPhase, 40, 0, 0, 0, 0xD000},
    {kInputPair, 40, 0, 1, 0, 0xD000},
    {kInputInsert, 32, 0, 2, 0, 0xD000},
    {kInputChannelOn, 40, 0, 0, 0, 0xD000},
    {kInputChannelPan, 40, 0, 0, 0, 0xD000},
    {kInputFader, 40, 0, 1, 0, 0xD000},
    {kInputAttenuator, 40, 0, 1, 0, 0xD000},
    {kInputGate, 32, 0, 10, 0, 0xD000},
    {kInputComp, 32, 0, 9, 0, 0xD000},
    {kInputEQ, 40, 0, 15, 0, 0xD000},
    {kInputDelay, 32, 0, 3, 0, 0xD000},
    {kInputRouting, 40, 0, 10, 0, 0xD000},
    {kInputAUX, 40, 0, 35, 0, 0xD000},
    {kInputAUXPan, 40, 0, 5, 0, 0xD000},
    {kInputSurround, 40, 0, 12, 0, 0xD000},
    ROWS_BusOutGroup_TO_Effect
    {kPlugin, 1, 0, 37, 0, 0xD000},
    {kMirt816, 0, 0, 16, 0, 0xD000},
    {kRemote, 1, 0, 73, 0, 0xD000},
    {kSceneReserved, 140, 0, 0, 0, 0xD000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable SceneElements_003 = {73, kSceneElements_003Rows};

// Indexed by the version number stored in a record, so the order of the slots is fixed. Versions 0
// and 1 share one suite; versions 2 and 3 have none, so GetConvertInfo answers kMemNotAvailable
// and ConvertData reads their fields in the current kind. Slots 4 and 5 name no layout.
extern const VerCtrlTable SceneVerTable[6] = {
    {&SceneElements_000, &ConvSuitVolmarV1ToTesk},
    {&SceneElements_001, &ConvSuitVolmarV1ToTesk},
    {&SceneElements_002, nullptr},
    {&SceneElements_003, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
};

#undef STRIP_ROWS
#undef ON_ROWS
#undef INPUT_ROWS

#undef ROWS_SceneRecallSafeBus_TO_AUXType
#undef ROWS_BusOutGroup_TO_Effect
#undef ROWS_SceneRecallSafeBus_TO_SceneOutputGroup
#undef ROWS_SceneRecallSafeEnable_TO_SceneOutputGroup
#undef ROWS_SceneTitle_TO_SceneMatrixSend
#undef ROWS_BusPair_TO_BusOutGroup
#undef ROWS_StereoPair_TO_StereoOutGroup
#undef ROWS_SceneTitle_TO_SceneDirectOutPre
