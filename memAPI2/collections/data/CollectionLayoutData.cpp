// Record layouts of the setup, control, program, user-key and layer collections, and their
// version tables. Each row: element, channels, first and last parameter, reserved, flags.

#include "memAPI2/collections/CollectionTables.h"

static const ElementTableEntry kProgramElements_000Rows[] = {
    {0, 1, 0, 15, 0, 0x1000}, // kSceneTitle
    {1, 1, 0, 0, 0, 0x9000}, // kSceneVersion
    {2, 1, 0, 0, 0, 0x1000}, // kSceneAttribute
    {217, 128, 0, 0, 0, 0xD000}, // kSetupPGMChangeTable
    {104, 1, 0, 0, 0, 0x1000}, // kSceneCheckSum
};
extern const ElementTable ProgramElements_000 = {5, kProgramElements_000Rows};

static const ElementTableEntry kControlElements_002Rows[] = {
    {0, 1, 0, 15, 0, 0x1000}, // kSceneTitle
    {1, 1, 0, 0, 0, 0x9000}, // kSceneVersion
    {2, 1, 0, 0, 0, 0x1000}, // kSceneAttribute
    {218, 114, 0, 47, 0, 0xD000}, // kSetupCntrlChangeTable
    {104, 1, 0, 0, 0, 0x1000}, // kSceneCheckSum
};
extern const ElementTable ControlElements_002 = {5, kControlElements_002Rows};

static const ElementTableEntry kUdefKeyElements_002Rows[] = {
    {0, 1, 0, 15, 0, 0x1000}, // kSceneTitle
    {1, 1, 0, 0, 0, 0x9000}, // kSceneVersion
    {2, 1, 0, 0, 0, 0x1000}, // kSceneAttribute
    {132, 1, 0, 7, 0, 0xE000}, // kSetupUserDefine
    {132, 1, 16, 23, 0, 0xE000}, // kSetupUserDefine
    {132, 1, 32, 47, 0, 0xE000}, // kSetupUserDefine
    {104, 1, 0, 0, 0, 0x1000}, // kSceneCheckSum
};
extern const ElementTable UdefKeyElements_002 = {7, kUdefKeyElements_002Rows};

static const ElementTableEntry kAsgnLayerElements_000Rows[] = {
    {0, 1, 0, 15, 0, 0x1000}, // kSceneTitle
    {1, 1, 0, 0, 0, 0x9000}, // kSceneVersion
    {2, 1, 0, 0, 0, 0x1000}, // kSceneAttribute
    {222, 1, 0, 15, 0, 0xE000}, // kUserAssignableLayer
    {104, 1, 0, 0, 0, 0x1000}, // kSceneCheckSum
};
extern const ElementTable AsgnLayerElements_000 = {5, kAsgnLayerElements_000Rows};

static const ElementTableEntry kUdefRmtElements_000Rows[] = {
    {0, 1, 0, 15, 0, 0x1000}, // kSceneTitle
    {1, 1, 0, 0, 0, 0x9000}, // kSceneVersion
    {2, 1, 0, 0, 0, 0x1000}, // kSceneAttribute
    {151, 1, 16, 16, 0, 0xE000}, // kSetupRemoteUDFBank
    {151, 1, 0, 15, 0, 0xE000}, // kSetupRemoteUDFBank
    {152, 24, 0, 19, 0, 0xF000}, // kSetupRemoteUDFBCName
    {153, 24, 0, 47, 0, 0xF000}, // kSetupRemoteUDFBDForm
    {104, 1, 0, 0, 0, 0x1000}, // kSceneCheckSum
};
extern const ElementTable UdefRmtElements_000 = {8, kUdefRmtElements_000Rows};

static const ElementTableEntry kUdefRmtElements_001Rows[] = {
    {0, 1, 0, 15, 0, 0x1000}, // kSceneTitle
    {1, 1, 0, 0, 0, 0x9000}, // kSceneVersion
    {2, 1, 0, 0, 0, 0x1000}, // kSceneAttribute
    {151, 1, 16, 16, 0, 0xE000}, // kSetupRemoteUDFBank
    {151, 1, 0, 15, 0, 0xE000}, // kSetupRemoteUDFBank
    {152, 16, 0, 19, 0, 0xF000}, // kSetupRemoteUDFBCName
    {153, 16, 0, 47, 0, 0xF000}, // kSetupRemoteUDFBDForm
    {104, 1, 0, 0, 0, 0x1000}, // kSceneCheckSum
};
extern const ElementTable UdefRmtElements_001 = {8, kUdefRmtElements_001Rows};

static const ElementTableEntry kSetUpElements_003Rows[] = {
    {0, 1, 0, 15, 0, 0x1000}, // kSceneTitle
    {1, 1, 0, 0, 0, 0x9000}, // kSceneVersion
    {2, 1, 0, 0, 0, 0x1000}, // kSceneAttribute
    {128, 46, 0, 0, 0, 0xD000}, // kSetupPreference
    {129, 1, 0, 2, 0, 0xD000}, // kSetupDelayFunc
    {133, 1, 0, 0, 0, 0xD000}, // kSetupUserDefineBank
    {135, 1, 0, 0, 0, 0xD000}, // kSetupRemoteFunc
    {136, 1, 0, 3, 0, 0xD000}, // kSetupTalkback
    {137, 1, 0, 15, 0, 0xD000}, // kSetupTalkbackSlot
    {138, 1, 0, 15, 0, 0xD000}, // kSetupTalkbackOmni
    {139, 1, 0, 8, 0, 0xD000}, // kSetupMeterSetup
    {140, 1, 0, 60, 0, 0xD000}, // kSetupMachineControl
    {141, 0, 0, 32, 0, 0xD000}, // kAutomixCopyBank
    {142, 0, 0, 40, 0, 0xD000}, // kAutomixEditBank
    {144, 1, 0, 7, 0, 0xD000}, // kSetupMachineConfig
    {145, 24, 0, 1, 0, 0xD000}, // kSetupTrackConfig
    {146, 24, 0, 1, 0, 0xD000}, // kSetupMasterConfig
    {147, 1, 0, 5, 0, 0xD000}, // kSetupPluginUDTPort
    {150, 1, 0, 8, 0, 0xD000}, // kSetupRemote
    {154, 1, 0, 23, 0, 0xD000}, // kSetupRemoteFreeChAss
    {155, 16, 0, 19, 0, 0xD000}, // kSetupPortNameAD
    {156, 16, 0, 19, 0, 0xD000}, // kSetupPortNameSlotIn
    {157, 2, 0, 19, 0, 0xD000}, // kSetupPortNameD2TrIn
    {158, 0, 0, 19, 0, 0xD000}, // kSetupPortNameA2Tr
    {159, 16, 0, 19, 0, 0xD000}, // kSetupPortNameSlotOut
    {160, 4, 0, 19, 0, 0xD000}, // kSetupPortNameOmniOut
    {161, 2, 0, 19, 0, 0xD000}, // kSetupPortNameD2TrOut
    {162, 1, 0, 69, 0, 0xD000}, // kSetupDIOParam
    {163, 2, 0, 7, 0, 0xD000}, // kSetupDIODitherSlot
    {164, 1, 0, 2, 0, 0xD000}, // kSetupDIODitherD2Tr
    {165, 1, 0, 46, 0, 0xD000}, // kSetupDIOCascade
    {166, 1, 0, 0, 0, 0xD000}, // kSetupDIOTASCAM
    {167, 40, 0, 0, 0, 0xD000}, // kSoloSafeInput
    {168, 8, 0, 0, 0, 0xD000}, // kSoloSafeBus
    {169, 8, 0, 0, 0, 0xD000}, // kSoloSafeAUX
    {171, 1, 0, 0, 0, 0xD000}, // kSoloSafeStereo
    {172, 1, 0, 6, 0, 0xD000}, // kSetupSolo
    {173, 40, 0, 1, 0, 0xD000}, // kSetupSoloChOn
    {179, 40, 0, 0, 0, 0xD000}, // kMuteSafeInput
    {180, 8, 0, 0, 0, 0xD000}, // kMuteSafeBus
    {181, 8, 0, 0, 0, 0xD000}, // kMuteSafeAUX
    {183, 1, 0, 0, 0, 0xD000}, // kMuteSafeStereo
    {203, 1, 0, 3, 0, 0xD000}, // kSetupNameAutoCopy
    {204, 1, 0, 0, 0, 0xD000}, // kSetupToHostSerial
    {205, 1, 0, 2, 0, 0xD000}, // kSetupMIDIRx
    {206, 1, 0, 2, 0, 0xD000}, // kSetupMIDITx
    {207, 2, 0, 1, 0, 0xD000}, // kSetupMIDIThruPort
    {208, 1, 0, 1, 0, 0xD000}, // kSetupProToolsPort
    {209, 1, 0, 2, 0, 0xD000}, // kSetupHalveroPort
    {210, 1, 0, 4, 0, 0xD000}, // kSetupTimeReference
    {211, 56, 0, 1, 0, 0xD000}, // kSetupTimeSignature
    {212, 1, 0, 6, 0, 0xD000}, // kSetupMIDITxEnable
    {213, 1, 0, 5, 0, 0xD000}, // kSetupMIDIRxEnable
    {214, 1, 0, 5, 0, 0xD000}, // kSetupMIDIOmniEnable
    {215, 1, 0, 5, 0, 0xD000}, // kSetupMIDIEchoEnable
    {216, 1, 0, 0, 0, 0xD000}, // kSetupMIDIControl
    {276, 1, 0, 19, 0, 0xD000}, // kBackupMonitor
    {332, 1, 0, 0, 0, 0xD000}, // kSetupMachineDaw
    {219, 8, 0, 2, 0, 0xD000}, // kSetupSurrBusAssign
    {221, 1, 0, 0, 0, 0xD000}, // kSetupMIDISetup
    {223, 1, 0, 0, 0, 0xD000}, // kSetupUserAssignLayer
    {224, 1, 0, 1, 0, 0xD000}, // kSetupMIDICasLink
    {225, 1, 0, 0, 0, 0xD000}, // kSetupSurrLRtoSTOut
    {226, 34, 0, 0, 0, 0xD000}, // kOutPortAttLevel
    {227, 40, 0, 0, 0, 0xD000}, // kGlobalRecallSafeIn
    {228, 8, 0, 0, 0, 0xD000}, // kGlobalRecallSafeBus
    {229, 8, 0, 0, 0, 0xD000}, // kGlobalRecallSafeAUX
    {231, 1, 0, 0, 0, 0xD000}, // kGlobalRecallSafeStereo
    {232, 1, 0, 0, 0, 0xD000}, // kGlobalRecallSafeEffect
    {234, 1, 0, 2, 0, 0xD000}, // kGlobalRecallSafeEnable
    {235, 40, 0, 0, 0, 0xD000}, // kGlobalInputFadeTime
    {236, 8, 0, 0, 0, 0xD000}, // kGlobalBusFadeTime
    {237, 8, 0, 0, 0, 0xD000}, // kGlobalAUXFadeTime
    {239, 2, 0, 0, 0, 0xD000}, // kGlobalStereoFadeTime
    {255, 1, 0, 0, 0, 0x1000}, // kSetupCheckSum
};
extern const ElementTable SetUpElements_003 = {75, kSetUpElements_003Rows};

extern const VerCtrlTable ProgramVerTable[1] = {{&ProgramElements_000, nullptr}};
extern const VerCtrlTable ControlVerTable[5] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {&ControlElements_002, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
extern const VerCtrlTable UdefKeyVerTable[4] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {&UdefKeyElements_002, nullptr}, {nullptr, nullptr}};
extern const VerCtrlTable AsgnLayerVerTable[2] = {{&AsgnLayerElements_000, nullptr}, {nullptr, nullptr}};
extern const VerCtrlTable UdefRmtVerTable[2] = {{&UdefRmtElements_000, nullptr}, {&UdefRmtElements_001, nullptr}};
extern const VerCtrlTable SetUpVerTable[6] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {&SetUpElements_003, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
