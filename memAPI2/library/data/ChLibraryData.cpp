// The channel library's module layouts (one channel per row, taken at the record number), their
// version tables and the reset records of each module. Header rows: title, version, the four
// attribute bytes 18-21. Row flags: 0xE000 stored and delivered, 0xA800 stored only and written
// through the element's checked write, 0xE800 stored, delivered and through the checked write.
// Each row: element, channels, first and last parameter, reserved, flags.

#include "memAPI2/conversion/ConversionTables.h"
#include "memAPI2/library/ChLibraryTables.h"

static const ElementTableEntry kChLibChElements_001Rows[] = {
    {306, 1, 0, 15, 0, 0xC000},  // kBackupChLibraryTitle
    {1, 1, 0, 0, 0, 0x8000},     // kSceneVersion
    {2, 4, 0, 0, 0, 0x9000},     // kSceneAttribute
    {19, 1, 0, 0, 0, 0x8000},    // kSceneSurroundMode (channel 0)
    {22, 1, 0, 0, 0, 0xE000},    // kInputPhase
    {23, 1, 0, 1, 0, 0xA800},    // kInputPair
    {24, 1, 0, 2, 0, 0xE800},    // kInputInsert
    {25, 1, 0, 0, 0, 0xE800},    // kInputChannelOn
    {26, 1, 0, 0, 0, 0xE800},    // kInputChannelPan
    {27, 1, 0, 1, 0, 0xE800},    // kInputFader
    {28, 1, 0, 1, 0, 0xE000},    // kInputAttenuator
    {29, 1, 0, 10, 0, 0xE800},   // kInputGate
    {30, 1, 0, 9, 0, 0xE800},    // kInputComp
    {31, 1, 0, 15, 0, 0xE800},   // kInputEQ
    {32, 1, 0, 3, 0, 0xE000},    // kInputDelay
    {33, 1, 0, 10, 0, 0xE800},   // kInputRouting
    {34, 1, 0, 35, 0, 0xE800},   // kInputAUX
    {35, 1, 0, 5, 0, 0xE800},    // kInputAUXPan
    {36, 1, 0, 12, 0, 0xE800},   // kInputSurround
    {37, 1, 0, 24, 0, 0xE800},   // kInputGroup
    {104, 1, 0, 0, 0, 0x0000},   // kSceneCheckSum
};
extern const ElementTable ChLibChElements_001 = {21, kChLibChElements_001Rows};

static const ElementTableEntry kChLibBusElements_000Rows[] = {
    {306, 1, 0, 15, 0, 0xC000}, // kBackupChLibraryTitle
    {1, 1, 0, 0, 0, 0x8000},    // kSceneVersion
    {2, 4, 0, 0, 0, 0x9000},    // kSceneAttribute
    {38, 1, 0, 0, 0, 0xA800},   // kBusPair
    {39, 1, 0, 2, 0, 0xE800},   // kBusInsert
    {40, 1, 0, 0, 0, 0xE800},   // kBusChannelOn
    {41, 1, 0, 0, 0, 0xE000},   // kBusBalance
    {42, 1, 0, 1, 0, 0xE800},   // kBusFader
    {43, 1, 0, 1, 0, 0xE000},   // kBusAttenuator
    {44, 1, 0, 9, 0, 0xE800},   // kBusComp
    {45, 1, 0, 15, 0, 0xE800},  // kBusEQ
    {46, 1, 0, 1, 0, 0xE000},   // kBusDelay
    {47, 1, 0, 15, 0, 0xE800},  // kBusToMatrix
    {48, 1, 0, 3, 0, 0xE000},   // kBusToMatrixPan
    {49, 1, 0, 2, 0, 0xE800},   // kBusToStereo
    {50, 1, 0, 16, 0, 0xE800},  // kBusOutGroup
    {104, 1, 0, 0, 0, 0x0000},  // kSceneCheckSum
};
extern const ElementTable ChLibBusElements_000 = {17, kChLibBusElements_000Rows};

static const ElementTableEntry kChLibAUXElements_000Rows[] = {
    {306, 1, 0, 15, 0, 0xC000}, // kBackupChLibraryTitle
    {1, 1, 0, 0, 0, 0x8000},    // kSceneVersion
    {2, 4, 0, 0, 0, 0x9000},    // kSceneAttribute
    {51, 1, 0, 1, 0, 0xA800},   // kAUXPair
    {52, 1, 0, 2, 0, 0xE800},   // kAUXInsert
    {53, 1, 0, 0, 0, 0xE800},   // kAUXChannelOn
    {55, 1, 0, 0, 0, 0xE000},   // kAUXBalance
    {56, 1, 0, 1, 0, 0xE800},   // kAUXFader
    {57, 1, 0, 1, 0, 0xE000},   // kAUXAttenuator
    {58, 1, 0, 9, 0, 0xE800},   // kAUXComp
    {59, 1, 0, 15, 0, 0xE800},  // kAUXEQ
    {60, 1, 0, 1, 0, 0xE000},   // kAUXDelay
    {61, 1, 0, 15, 0, 0xE800},  // kAUXToMatrix
    {62, 1, 0, 3, 0, 0xE000},   // kAUXToMatrixPan
    {63, 1, 0, 16, 0, 0xE800},  // kAUXOutGroup
    {54, 1, 0, 0, 0, 0xE800},   // kAUXType
    {104, 1, 0, 0, 0, 0x0000},  // kSceneCheckSum
};
extern const ElementTable ChLibAUXElements_000 = {17, kChLibAUXElements_000Rows};

static const ElementTableEntry kChLibStereoElements_000Rows[] = {
    {306, 1, 0, 15, 0, 0xC000}, // kBackupChLibraryTitle
    {1, 1, 0, 0, 0, 0x8000},    // kSceneVersion
    {2, 4, 0, 0, 0, 0x9000},    // kSceneAttribute
    {74, 1, 0, 0, 0, 0xA800},   // kStereoPair
    {75, 1, 0, 2, 0, 0xE800},   // kStereoInsert
    {76, 1, 0, 0, 0, 0xE800},   // kStereoChannelOn
    {77, 1, 0, 0, 0, 0xE800},   // kStereoBalance
    {78, 1, 0, 1, 0, 0xE800},   // kStereoFader
    {79, 1, 0, 1, 0, 0xE800},   // kStereoAttenuator
    {80, 1, 0, 9, 0, 0xE800},   // kStereoComp
    {81, 1, 0, 15, 0, 0xE800},  // kStereoEQ
    {82, 1, 0, 1, 0, 0xE000},   // kStereoDelay
    {83, 1, 0, 15, 0, 0xE800},  // kStereoToMatrix
    {84, 1, 0, 3, 0, 0xE000},   // kStereoToMatrixPan
    {85, 1, 0, 16, 0, 0xE800},  // kStereoOutGroup
    {104, 1, 0, 0, 0, 0x0000},  // kSceneCheckSum
};
extern const ElementTable ChLibStereoElements_000 = {16, kChLibStereoElements_000Rows};

extern const VerCtrlTable ChLibChVerTable[3] = {
    {&ChLibChElements_000, &ConvSuitVolmarV1ToTesk}, {&ChLibChElements_001, nullptr}, {nullptr, nullptr}};
extern const VerCtrlTable ChLibBusVerTable[3] = {
    {&ChLibBusElements_000, &ConvSuitVolmarV1ToTesk}, {&ChLibBusElements_000, nullptr}, {nullptr, nullptr}};
extern const VerCtrlTable ChLibAUXVerTable[3] = {
    {&ChLibAUXElements_000, &ConvSuitVolmarV1ToTesk}, {&ChLibAUXElements_000, nullptr}, {nullptr, nullptr}};
extern const VerCtrlTable ChLibMatrixVerTable[3] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
extern const VerCtrlTable ChLibStVerTable[3] = {
    {&ChLibStereoElements_000, &ConvSuitVolmarV1ToTesk}, {&ChLibStereoElements_000, nullptr}, {nullptr, nullptr}};

extern const VerCtrlTable* const ChLibVerTables[kNumChLibModules] = {
    ChLibChVerTable, ChLibBusVerTable, ChLibAUXVerTable, ChLibMatrixVerTable, ChLibStVerTable};

// The reset records (ChDefault, BusDefault, AUXDefault, MatrixDefault, StereoDefault). Every field
// not named here holds the module's default value (derived: the parameters' defaults, as the
// input "Reset(-oodB)" record is the factory-default record); the matrix, which has no layout,
// keeps only its header.
extern const ChLibPresetDesc ChLibPresets[kNumChLibModules] = {
    {0, 27, 0, {"Reset(-oodB)", "Reset (0dB)"}, {0, 823}},
    {1, 42, 0, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
    {2, 56, 0, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
    {3, 0, 1, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
    {4, 78, 1, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
};

extern const quint16 LibKindTable[6] = {318, 319, 320, 321, 322, 0};
