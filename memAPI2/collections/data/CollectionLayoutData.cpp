// Record layouts of the setup, control, program, user-key and layer collections, and their
// version tables. Each row: element, channels, first and last parameter, reserved, flags.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/collections/CollectionTables.h"

using namespace Elem;

// clang-format off
static const ElementTableEntry kProgramElements_000Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0x1000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 1, 0, 0, 0, 0x1000},
    {kSetupPGMChangeTable, 128, 0, 0, 0, 0xD000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable ProgramElements_000 = {5, kProgramElements_000Rows};

// clang-format off
static const ElementTableEntry kControlElements_002Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0x1000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 1, 0, 0, 0, 0x1000},
    {kSetupCntrlChangeTable, 114, 0, 47, 0, 0xD000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable ControlElements_002 = {5, kControlElements_002Rows};

// clang-format off
static const ElementTableEntry kUdefKeyElements_002Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0x1000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 1, 0, 0, 0, 0x1000},
    {kSetupUserDefine, 1, 0, 7, 0, 0xE000},
    {kSetupUserDefine, 1, 16, 23, 0, 0xE000},
    {kSetupUserDefine, 1, 32, 47, 0, 0xE000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable UdefKeyElements_002 = {7, kUdefKeyElements_002Rows};

// clang-format off
static const ElementTableEntry kAsgnLayerElements_000Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0x1000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 1, 0, 0, 0, 0x1000},
    {kUserAssignableLayer, 1, 0, 15, 0, 0xE000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// clang-format on
extern const ElementTable AsgnLayerElements_000 = {5, kAsgnLayerElements_000Rows};

// The flags choose which channels a row covers for record number r. With 0xE000 a row is saved and
// delivered from channel r on, and with 0xF000 from channel channels*r on. For record 2 the two
// bank rows therefore cover channel 2, while the 24-channel name and form rows cover channels 48
// to 71. Parameter 16 of the bank stands before 0 to 15 because the rows follow the order of the
// record, so sorting them would move the stored values.
static const ElementTableEntry kUdefRmtElements_000Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0x1000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 1, 0, 0, 0, 0x1000},
    {kSetupRemoteUDFBank, 1, 16, 16, 0, 0xE000},
    {kSetupRemoteUDFBank, 1, 0, 15, 0, 0xE000},
    {kSetupRemoteUDFBCName, 24, 0, 19, 0, 0xF000},
    {kSetupRemoteUDFBDForm, 24, 0, 47, 0, 0xF000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// The count is written by hand and must equal the number of rows above: too large a value makes a
// reader run past the array, too small a one drops rows from the end, the checksum first.
extern const ElementTable UdefRmtElements_000 = {8, kUdefRmtElements_000Rows};

// Same row order as layout 000, but a record holds 16 channels of names and forms instead of 24.
// Record 2 thus covers channels 32 to 47 here, where layout 000 gives it 48 to 71. Each record
// carries 16 * 20 = 320 name values and 16 * 48 = 768 form values, against 480 and 1152 before, so
// the checksum row lands at a different offset and the two layouts cannot be exchanged.
static const ElementTableEntry kUdefRmtElements_001Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0x1000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 1, 0, 0, 0, 0x1000},
    {kSetupRemoteUDFBank, 1, 16, 16, 0, 0xE000},
    {kSetupRemoteUDFBank, 1, 0, 15, 0, 0xE000},
    {kSetupRemoteUDFBCName, 16, 0, 19, 0, 0xF000},
    {kSetupRemoteUDFBDForm, 16, 0, 47, 0, 0xF000},
    {kSceneCheckSum, 1, 0, 0, 0, 0x1000},
};
// Also 8 rows: only the channel counts differ from layout 000, not the number of rows.
extern const ElementTable UdefRmtElements_001 = {8, kUdefRmtElements_001Rows};

// No row here depends on the record number, since the channel mode is 0x1000 throughout. Most rows
// are 0xD000, saved and delivered; the version row is saved only, and title, attribute and
// checksum carry neither bit. The three rows with 0 channels store no value but still take part in
// aligning the offset, so removing them can shift what follows. A delivered row may still be held
// back in part by SetupDeliverFilterTable, as with the solo channel switches.
static const ElementTableEntry kSetUpElements_003Rows[] = {
    {kSceneTitle, 1, 0, 15, 0, 0x1000},
    {kSceneVersion, 1, 0, 0, 0, 0x9000},
    {kSceneAttribute, 1, 0, 0, 0, 0x1000},
    {kSetupPreference, 46, 0, 0, 0, 0xD000},
    {kSetupDelayFunc, 1, 0, 2, 0, 0xD000},
    {kSetupUserDefineBank, 1, 0, 0, 0, 0xD000},
    {kSetupRemoteFunc, 1, 0, 0, 0, 0xD000},
    {kSetupTalkback, 1, 0, 3, 0, 0xD000},
    {kSetupTalkbackSlot, 1, 0, 15, 0, 0xD000},
    {kSetupTalkbackOmni, 1, 0, 15, 0, 0xD000},
    {kSetupMeterSetup, 1, 0, 8, 0, 0xD000},
    {kSetupMachineControl, 1, 0, 60, 0, 0xD000},
    {kAutomixCopyBank, 0, 0, 32, 0, 0xD000},
    {kAutomixEditBank, 0, 0, 40, 0, 0xD000},
    {kSetupMachineConfig, 1, 0, 7, 0, 0xD000},
    {kSetupTrackConfig, 24, 0, 1, 0, 0xD000},
    {kSetupMasterConfig, 24, 0, 1, 0, 0xD000},
    {kSetupPluginUDTPort, 1, 0, 5, 0, 0xD000},
    {kSetupRemote, 1, 0, 8, 0, 0xD000},
    {kSetupRemoteFreeChAss, 1, 0, 23, 0, 0xD000},
    {kSetupPortNameAD, 16, 0, 19, 0, 0xD000},
    {kSetupPortNameSlotIn, 16, 0, 19, 0, 0xD000},
    {kSetupPortNameD2TrIn, 2, 0, 19, 0, 0xD000},
    {kSetupPortNameA2Tr, 0, 0, 19, 0, 0xD000},
    {kSetupPortNameSlotOut, 16, 0, 19, 0, 0xD000},
    {kSetupPortNameOmniOut, 4, 0, 19, 0, 0xD000},
    {kSetupPortNameD2TrOut, 2, 0, 19, 0, 0xD000},
    {kSetupDIOParam, 1, 0, 69, 0, 0xD000},
    {kSetupDIODitherSlot, 2, 0, 7, 0, 0xD000},
    {kSetupDIODitherD2Tr, 1, 0, 2, 0, 0xD000},
    {kSetupDIOCascade, 1, 0, 46, 0, 0xD000},
    {kSetupDIOTASCAM, 1, 0, 0, 0, 0xD000},
    {kSoloSafeInput, 40, 0, 0, 0, 0xD000},
    {kSoloSafeBus, 8, 0, 0, 0, 0xD000},
    {kSoloSafeAUX, 8, 0, 0, 0, 0xD000},
    {kSoloSafeStereo, 1, 0, 0, 0, 0xD000},
    {kSetupSolo, 1, 0, 6, 0, 0xD000},
    {kSetupSoloChOn, 40, 0, 1, 0, 0xD000},
    {kMuteSafeInput, 40, 0, 0, 0, 0xD000},
    {kMuteSafeBus, 8, 0, 0, 0, 0xD000},
    {kMuteSafeAUX, 8, 0, 0, 0, 0xD000},
    {kMuteSafeStereo, 1, 0, 0, 0, 0xD000},
    {kSetupNameAutoCopy, 1, 0, 3, 0, 0xD000},
    {kSetupToHostSerial, 1, 0, 0, 0, 0xD000},
    {kSetupMIDIRx, 1, 0, 2, 0, 0xD000},
    {kSetupMIDITx, 1, 0, 2, 0, 0xD000},
    {kSetupMIDIThruPort, 2, 0, 1, 0, 0xD000},
    {kSetupProToolsPort, 1, 0, 1, 0, 0xD000},
    {kSetupHalveroPort, 1, 0, 2, 0, 0xD000},
    {kSetupTimeReference, 1, 0, 4, 0, 0xD000},
    {kSetupTimeSignature, 56, 0, 1, 0, 0xD000},
    {kSetupMIDITxEnable, 1, 0, 6, 0, 0xD000},
    {kSetupMIDIRxEnable, 1, 0, 5, 0, 0xD000},
    {kSetupMIDIOmniEnable, 1, 0, 5, 0, 0xD000},
    {kSetupMIDIEchoEnable, 1, 0, 5, 0, 0xD000},
    {kSetupMIDIControl, 1, 0, 0, 0, 0xD000},
    {kBackupMonitor, 1, 0, 19, 0, 0xD000},
    {kSetupMachineDaw, 1, 0, 0, 0, 0xD000},
    {kSetupSurrBusAssign, 8, 0, 2, 0, 0xD000},
    {kSetupMIDISetup, 1, 0, 0, 0, 0xD000},
    {kSetupUserAssignLayer, 1, 0, 0, 0, 0xD000},
    {kSetupMIDICasLink, 1, 0, 1, 0, 0xD000},
    {kSetupSurrLRtoSTOut, 1, 0, 0, 0, 0xD000},
    {kOutPortAttLevel, 34, 0, 0, 0, 0xD000},
    {kGlobalRecallSafeIn, 40, 0, 0, 0, 0xD000},
    {kGlobalRecallSafeBus, 8, 0, 0, 0, 0xD000},
    {kGlobalRecallSafeAUX, 8, 0, 0, 0, 0xD000},
    {kGlobalRecallSafeStereo, 1, 0, 0, 0, 0xD000},
    {kGlobalRecallSafeEffect, 1, 0, 0, 0, 0xD000},
    {kGlobalRecallSafeEnable, 1, 0, 2, 0, 0xD000},
    {kGlobalInputFadeTime, 40, 0, 0, 0, 0xD000},
    {kGlobalBusFadeTime, 8, 0, 0, 0, 0xD000},
    {kGlobalAUXFadeTime, 8, 0, 0, 0, 0xD000},
    {kGlobalStereoFadeTime, 2, 0, 0, 0, 0xD000},
    {kSetupCheckSum, 1, 0, 0, 0, 0x1000},
};
// Must be changed together with the rows: 75 counts the three rows without channels as well,
// because they are entries like the others.
extern const ElementTable SetUpElements_003 = {75, kSetUpElements_003Rows};

// In these version tables the position in the array is the data version, and a null layout marks a
// version that is not accepted. Here version 0 is the only one.
extern const VerCtrlTable ProgramVerTable[1] = {{&ProgramElements_000, nullptr}};
// Only version 2 has a layout. The null entries before it keep it at index 2, so they must stay
// even though they describe nothing.
extern const VerCtrlTable ControlVerTable[5] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {&ControlElements_002, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
// Version 2 alone is accepted, as for the control table, but the table ends at version 3. The
// array length is repeated in the header's declaration, and both must change together when a
// version is added.
extern const VerCtrlTable UdefKeyVerTable[4] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {&UdefKeyElements_002, nullptr}, {nullptr, nullptr}};
// Version 0 has the layout; version 1 has a place in the table but is not accepted.
extern const VerCtrlTable AsgnLayerVerTable[2] = {{&AsgnLayerElements_000, nullptr}, {nullptr, nullptr}};
// Both versions are accepted, each with its own layout. Neither has a conversion suite, because
// the difference lies in the number of channels per record and not in how a single value is
// stored.
extern const VerCtrlTable UdefRmtVerTable[2] = {{&UdefRmtElements_000, nullptr}, {&UdefRmtElements_001, nullptr}};
// clang-format off
extern const VerCtrlTable SetUpVerTable[6] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {&SetUpElements_003, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
// clang-format on
