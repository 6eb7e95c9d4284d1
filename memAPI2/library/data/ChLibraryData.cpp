// The channel library's module layouts (one channel per row, taken at the record number), their
// version tables and the reset records of each module. Header rows: title, version, the four
// attribute bytes 18-21. Row flags: 0xE000 stored and delivered, 0xA800 stored only and written
// through the element's checked write, 0xE800 stored, delivered and through the checked write.
// Each row: element, channels, first and last parameter, reserved, flags.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/conversion/ConversionTables.h"
#include "memAPI2/library/ChLibraryTables.h"
#include "memAPI2/library/data/ChLibInputRows.h"

using namespace Elem;

// clang-format off
static const ElementTableEntry kChLibChElements_001Rows[] = {
    {kBackupChLibraryTitle, 1, 0, 15, 0, 0xC000},
    {kSceneVersion, 1, 0, 0, 0, 0x8000},
    {kSceneAttribute, 4, 0, 0, 0, 0x9000},
    {kSceneSurroundMode, 1, 0, 0, 0, 0x8000},  // channel 0
    TOVRA_CH_LIB_INPUT_ROWS
    {kInputSurround, 1, 0, 12, 0, 0xE800},
    {kInputGroup, 1, 0, 24, 0, 0xE800},
    {kSceneCheckSum, 1, 0, 0, 0, 0x0000},
};
// clang-format on
extern const ElementTable ChLibChElements_001 = {21, kChLibChElements_001Rows};

static const ElementTableEntry kChLibBusElements_000Rows[] = {
    {kBackupChLibraryTitle, 1, 0, 15, 0, 0xC000},
    {kSceneVersion, 1, 0, 0, 0, 0x8000},
    {kSceneAttribute, 4, 0, 0, 0, 0x9000},
    {kBusPair, 1, 0, 0, 0, 0xA800},
    {kBusInsert, 1, 0, 2, 0, 0xE800},
    {kBusChannelOn, 1, 0, 0, 0, 0xE800},
    {kBusBalance, 1, 0, 0, 0, 0xE000},
    {kBusFader, 1, 0, 1, 0, 0xE800},
    {kBusAttenuator, 1, 0, 1, 0, 0xE000},
    {kBusComp, 1, 0, 9, 0, 0xE800},
    {kBusEQ, 1, 0, 15, 0, 0xE800},
    {kBusDelay, 1, 0, 1, 0, 0xE000},
    {kBusToMatrix, 1, 0, 15, 0, 0xE800},
    {kBusToMatrixPan, 1, 0, 3, 0, 0xE000},
    {kBusToStereo, 1, 0, 2, 0, 0xE800},
    {kBusOutGroup, 1, 0, 16, 0, 0xE800},
    {kSceneCheckSum, 1, 0, 0, 0, 0x0000},
};
extern const ElementTable ChLibBusElements_000 = {17, kChLibBusElements_000Rows};

static const ElementTableEntry kChLibAUXElements_000Rows[] = {
    {kBackupChLibraryTitle, 1, 0, 15, 0, 0xC000},
    {kSceneVersion, 1, 0, 0, 0, 0x8000},
    {kSceneAttribute, 4, 0, 0, 0, 0x9000},
    {kAUXPair, 1, 0, 1, 0, 0xA800},
    {kAUXInsert, 1, 0, 2, 0, 0xE800},
    {kAUXChannelOn, 1, 0, 0, 0, 0xE800},
    {kAUXBalance, 1, 0, 0, 0, 0xE000},
    {kAUXFader, 1, 0, 1, 0, 0xE800},
    {kAUXAttenuator, 1, 0, 1, 0, 0xE000},
    {kAUXComp, 1, 0, 9, 0, 0xE800},
    {kAUXEQ, 1, 0, 15, 0, 0xE800},
    {kAUXDelay, 1, 0, 1, 0, 0xE000},
    {kAUXToMatrix, 1, 0, 15, 0, 0xE800},
    {kAUXToMatrixPan, 1, 0, 3, 0, 0xE000},
    {kAUXOutGroup, 1, 0, 16, 0, 0xE800},
    {kAUXType, 1, 0, 0, 0, 0xE800},
    {kSceneCheckSum, 1, 0, 0, 0, 0x0000},
};
extern const ElementTable ChLibAUXElements_000 = {17, kChLibAUXElements_000Rows};

static const ElementTableEntry kChLibStereoElements_000Rows[] = {
    {kBackupChLibraryTitle, 1, 0, 15, 0, 0xC000},
    {kSceneVersion, 1, 0, 0, 0, 0x8000},
    {kSceneAttribute, 4, 0, 0, 0, 0x9000},
    {kStereoPair, 1, 0, 0, 0, 0xA800},
    {kStereoInsert, 1, 0, 2, 0, 0xE800},
    {kStereoChannelOn, 1, 0, 0, 0, 0xE800},
    {kStereoBalance, 1, 0, 0, 0, 0xE800},
    {kStereoFader, 1, 0, 1, 0, 0xE800},
    {kStereoAttenuator, 1, 0, 1, 0, 0xE800},
    {kStereoComp, 1, 0, 9, 0, 0xE800},
    {kStereoEQ, 1, 0, 15, 0, 0xE800},
    {kStereoDelay, 1, 0, 1, 0, 0xE000},
    {kStereoToMatrix, 1, 0, 15, 0, 0xE800},
    {kStereoToMatrixPan, 1, 0, 3, 0, 0xE000},
    {kStereoOutGroup, 1, 0, 16, 0, 0xE800},
    {kSceneCheckSum, 1, 0, 0, 0, 0x0000},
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
// clang-format off
extern const ChLibPresetDesc ChLibPresets[kNumChLibModules] = {
    {0, Elem::kInputFader, 0, {"Reset(-oodB)", "Reset (0dB)"}, {0, 823}},
    {1, Elem::kBusFader, 0, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
    {2, Elem::kAUXFader, 0, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
    {3, 0, 1, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
    {4, Elem::kStereoFader, 1, {"Reset(-oodB)", "Reset (0dB)"}, {0, 1023}},
};
// clang-format on

extern const quint16 LibKindTable[6] = {Elem::kAutomixInputLib,  Elem::kAutomixBusLib,    Elem::kAutomixAUXLib,
                                        Elem::kAutomixMatrixLib, Elem::kAutomixStereoLib, 0};
