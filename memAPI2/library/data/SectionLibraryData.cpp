// The EQ, compressor, gate and patch libraries' layouts (one channel section taken at the record
// number, or whole patch elements from channel 0), their version tables and factory presets.
// Each row: element, channels, first and last parameter, reserved, flags. Row flags: 0xC000 saved
// and delivered (channels from 0), 0xE000 saved and delivered at the record number, 0x8000 and
// 0x9000 header fields saved only.
// The presets hold the defaults of every parameter (derived) with their titles and, for the
// compressor and the gate, their type value.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/library/SectionLibraryTables.h"

using namespace Elem;

// clang-format off
#define HEADER(title) {title, 1, 0, 15, 0, 0xC000}, {kSceneVersion, 1, 0, 0, 0, 0x8000}, {kSceneAttribute, 1, 0, 0, 0, 0x9000}
#define CHECKSUM {kSceneCheckSum, 1, 0, 0, 0, 0x0000}

static const ElementTableEntry kEQLibChElements_000Rows[] = {HEADER(kBackupEQLibraryTitle), {kInputEQ, 1, 0, 14, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable EQLibChElements_000 = {5, kEQLibChElements_000Rows};
// clang-format off
static const ElementTableEntry kEQLibBusElements_000Rows[] = {HEADER(kBackupEQLibraryTitle), {kBusEQ, 1, 0, 14, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable EQLibBusElements_000 = {5, kEQLibBusElements_000Rows};
// clang-format off
static const ElementTableEntry kEQLibAUXElements_000Rows[] = {HEADER(kBackupEQLibraryTitle), {kAUXEQ, 1, 0, 14, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable EQLibAUXElements_000 = {5, kEQLibAUXElements_000Rows};
// clang-format off
static const ElementTableEntry kEQLibStereoElements_000Rows[] = {HEADER(kBackupEQLibraryTitle), {kStereoEQ, 1, 0, 14, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable EQLibStereoElements_000 = {5, kEQLibStereoElements_000Rows};
// clang-format off
static const ElementTableEntry kCompLibChElements_000Rows[] = {HEADER(kBackupCoLibraryTitle), {kInputComp, 1, 3, 9, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable CompLibChElements_000 = {5, kCompLibChElements_000Rows};
// clang-format off
static const ElementTableEntry kCompLibBusElements_000Rows[] = {HEADER(kBackupCoLibraryTitle), {kBusComp, 1, 3, 9, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable CompLibBusElements_000 = {5, kCompLibBusElements_000Rows};
// clang-format off
static const ElementTableEntry kCompLibAUXElements_000Rows[] = {HEADER(kBackupCoLibraryTitle), {kAUXComp, 1, 3, 9, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable CompLibAUXElements_000 = {5, kCompLibAUXElements_000Rows};
// clang-format off
static const ElementTableEntry kCompLibStereoElements_000Rows[] = {HEADER(kBackupCoLibraryTitle), {kStereoComp, 1, 3, 9, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable CompLibStereoElements_000 = {5, kCompLibStereoElements_000Rows};
// clang-format off
static const ElementTableEntry kGateLibElements_000Rows[] = {HEADER(kBackupGtLibraryTitle), {kInputGate, 1, 5, 10, 0, 0xE000}, CHECKSUM};
// clang-format on
extern const ElementTable GateLibElements_000 = {5, kGateLibElements_000Rows};
// clang-format off
static const ElementTableEntry kInPatchElements_003Rows[] = {HEADER(kBackupInPatchTitle), {kChannelInput, 40, 0, 0, 0, 0xC000}, {kChannelInsertInput, 32, 0, 0, 0, 0xC000}, {kEffectInput, 4, 0, 7, 0, 0xC000}, {kBusCascadeInput, 8, 0, 0, 0, 0xC000}, {kAUXCascadeInput, 8, 0, 0, 0, 0xC000}, {kStereoCascadeInput, 2, 0, 0, 0, 0xC000}, {kSoloCascadeInput, 2, 0, 0, 0, 0xC000}, {kInputChannelName, 32, 0, 19, 0, 0xC000}, {kStereoInChannelName, 4, 0, 19, 0, 0xC000}, CHECKSUM};
// clang-format on
extern const ElementTable InPatchElements_003 = {13, kInPatchElements_003Rows};
// clang-format off
static const ElementTableEntry kOutPatchElements_003Rows[] = {HEADER(kBackupOutPatchTitle), {kSlotOutput, 2, 0, 15, 0, 0xC000}, {kOmniOutput, 4, 0, 0, 0, 0xC000}, {kBusInsertInput, 8, 0, 0, 0, 0xC000}, {kAUXInsertInput, 8, 0, 0, 0, 0xC000}, {kStereoInsertInput, 2, 0, 0, 0, 0xC000}, {kDirectOut, 32, 0, 0, 0, 0xC000}, {kDigital2trOut, 2, 0, 0, 0, 0xC000}, {kStereoOut, 2, 0, 0, 0, 0xC000}, {kBusModuleName, 8, 0, 19, 0, 0xC000}, {kAUXModuleName, 8, 0, 19, 0, 0xC000}, {kStereoOutModuleName, 1, 0, 19, 0, 0xC000}, CHECKSUM};
// clang-format on
extern const ElementTable OutPatchElements_003 = {15, kOutPatchElements_003Rows};

extern const VerCtrlTable EQChVerTable[1] = {{&EQLibChElements_000, nullptr}};
extern const VerCtrlTable EQBusVerTable[1] = {{&EQLibBusElements_000, nullptr}};
extern const VerCtrlTable EQAUXVerTable[1] = {{&EQLibAUXElements_000, nullptr}};
extern const VerCtrlTable EQMatrixVerTable[1] = {{nullptr, nullptr}};
extern const VerCtrlTable EQStVerTable[1] = {{&EQLibStereoElements_000, nullptr}};
extern const VerCtrlTable CompChVerTable[1] = {{&CompLibChElements_000, nullptr}};
extern const VerCtrlTable CompBusVerTable[1] = {{&CompLibBusElements_000, nullptr}};
extern const VerCtrlTable CompAUXVerTable[1] = {{&CompLibAUXElements_000, nullptr}};
extern const VerCtrlTable CompMatrixVerTable[1] = {{nullptr, nullptr}};
extern const VerCtrlTable CompStVerTable[1] = {{&CompLibStereoElements_000, nullptr}};
extern const VerCtrlTable GateVerTable[1] = {{&GateLibElements_000, nullptr}};
// clang-format off
extern const VerCtrlTable InPatchVerTable[4] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
                                                {&InPatchElements_003, nullptr}};
extern const VerCtrlTable OutPatchVerTable[4] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
                                                 {&OutPatchElements_003, nullptr}};
// clang-format on

extern const VerCtrlTable* const EQVerTables[5] = {EQChVerTable, EQBusVerTable, EQAUXVerTable, EQMatrixVerTable,
                                                   EQStVerTable};
extern const VerCtrlTable* const CompVerTables[5] = {CompChVerTable, CompBusVerTable, CompAUXVerTable,
                                                     CompMatrixVerTable, CompStVerTable};

// clang-format off
extern const LibraryPresetDesc EQPresets[40] = {
    {"Bass Drum 1", 0, 0, 0},
    {"Bass Drum 2", 0, 0, 0},
    {"Snare Drum 1", 0, 0, 0},
    {"Snare Drum 2", 0, 0, 0},
    {"Tom-tom 1", 0, 0, 0},
    {"Cymbal", 0, 0, 0},
    {"High Hat", 0, 0, 0},
    {"Percussion", 0, 0, 0},
    {"E.Bass 1", 0, 0, 0},
    {"E.Bass 2", 0, 0, 0},
    {"Syn.Bass 1", 0, 0, 0},
    {"Syn.Bass 2", 0, 0, 0},
    {"Piano 1", 0, 0, 0},
    {"Piano 2", 0, 0, 0},
    {"E.G.Clean", 0, 0, 0},
    {"E.G.Crunch 1", 0, 0, 0},
    {"E.G.Crunch 2", 0, 0, 0},
    {"E.G.Dist. 1", 0, 0, 0},
    {"E.G.Dist. 2", 0, 0, 0},
    {"A.G.Stroke 1", 0, 0, 0},
    {"A.G.Stroke 2", 0, 0, 0},
    {"A.G.Arpeg. 1", 0, 0, 0},
    {"A.G.Arpeg. 2", 0, 0, 0},
    {"Brass Sec.", 0, 0, 0},
    {"Male Vocal 1", 0, 0, 0},
    {"Male Vocal 2", 0, 0, 0},
    {"Female Vo. 1", 0, 0, 0},
    {"Female Vo. 2", 0, 0, 0},
    {"Chorus&Harmo", 0, 0, 0},
    {"Total EQ 1", 0, 0, 0},
    {"Total EQ 2", 0, 0, 0},
    {"Total EQ 3", 0, 0, 0},
    {"Bass Drum 3", 0, 0, 0},
    {"Snare Drum 3", 0, 0, 0},
    {"Tom-tom 2", 0, 0, 0},
    {"Piano 3", 0, 0, 0},
    {"Piano Low", 0, 0, 0},
    {"Piano High", 0, 0, 0},
    {"Fine-EQ Cass", 0, 0, 0},
    {"Narrator", 0, 0, 0},
};

// The compressor type byte (19): 0 Comp, 1 Expand, 2 Compander(H), 3 Compander(S); the rest 0.
extern const LibraryPresetDesc CompPresets[36] = {
    {"Comp", 19, 0, 0},
    {"Expand", 19, 1, 0},
    {"Compander(H)", 19, 2, 0},
    {"Compander(S)", 19, 3, 0},
    {"A.Dr.BD", 19, 0, 0},
    {"A.Dr.BD", 19, 0, 0},
    {"A.Dr.SN", 19, 0, 0},
    {"A.Dr.SN", 19, 0, 0},
    {"A.Dr.SN", 19, 0, 0},
    {"A.Dr.Tom", 19, 0, 0},
    {"A.Dr.OverTop", 19, 0, 0},
    {"E.B.Finger", 19, 0, 0},
    {"E.B.Slap", 19, 0, 0},
    {"Syn.Bass", 19, 0, 0},
    {"Piano1", 19, 0, 0},
    {"Piano2", 19, 0, 0},
    {"E.Guitar", 19, 0, 0},
    {"A.Guitar", 19, 0, 0},
    {"Strings1", 19, 0, 0},
    {"Strings2", 19, 0, 0},
    {"Strings3", 19, 0, 0},
    {"BrassSection", 19, 0, 0},
    {"Syn.Pad", 19, 0, 0},
    {"SamplingPerc", 19, 0, 0},
    {"Sampling BD", 19, 0, 0},
    {"Sampling SN", 19, 0, 0},
    {"Hip Comp", 19, 0, 0},
    {"Solo Vocal1", 19, 0, 0},
    {"Solo Vocal2", 19, 0, 0},
    {"Chorus", 19, 0, 0},
    {"Click Erase", 19, 0, 0},
    {"Announcer", 19, 0, 0},
    {"Limiter1", 19, 0, 0},
    {"Limiter2", 19, 0, 0},
    {"Total Comp1", 19, 0, 0},
    {"Total Comp2", 19, 0, 0},
};
// clang-format on

// The gate type bit (bit 0 of byte 19): 1 for Ducking, 0 for the others.
extern const LibraryPresetDesc GatePresets[4] = {
    {"Gate", 19, 0, 1},
    {"Ducking", 19, 1, 1},
    {"A.Dr.BD", 19, 0, 1},
    {"A.Dr.SN", 19, 0, 1},
};

extern const LibraryPresetDesc PatchPresets[1] = {{"Initial Data", 0, 0, 0}};
