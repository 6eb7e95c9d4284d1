// The byte offset and length of every row of the record layouts and the value kind of every
// parameter as the stored formats state them (a kind marked * is stored as an 8-bit value and
// converted). Rows of the current scene layout state only the first byte.

#include "StatedLayouts.h"

#include "memAPI2/collections/CollectionTables.h"
#include "memAPI2/conversion/ConversionTables.h"

// clang-format off
static const StatedRow kProgramElements_000[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 1, "u8"}, // kSceneAttribute
    {19, 128, "u8"}, // kSetupPGMChangeTable
    {148, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kControlElements_002[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 1, "u8"}, // kSceneAttribute
    {19, 5472, "u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8"}, // kSetupCntrlChangeTable
    {5492, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kUdefKeyElements_002[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 1, "u8"}, // kSceneAttribute
    {19, 8, "u8 u8 u8 u8 u8 u8 u8 u8"}, // kSetupUserDefine
    {27, 8, "u8 u8 u8 u8 u8 u8 u8 u8"}, // kSetupUserDefine
    {35, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupUserDefine
    {52, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kAsgnLayerElements_000[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 1, "u8"}, // kSceneAttribute
    {20, 32, "u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16"}, // kUserAssignableLayer
    {52, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kUdefRmtElements_001[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 1, "u8"}, // kSceneAttribute
    {19, 1, "b"}, // kSetupRemoteUDFBank
    {20, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupRemoteUDFBank
    {36, 320, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupRemoteUDFBCName
    {356, 1536, "u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16"}, // kSetupRemoteUDFBDForm
    {1892, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kUdefRmtElements_000[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 1, "u8"}, // kSceneAttribute
    {19, 1, "b"}, // kSetupRemoteUDFBank
    {20, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupRemoteUDFBank
    {36, 480, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupRemoteUDFBCName
    {516, 2304, "u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16"}, // kSetupRemoteUDFBDForm
    {2820, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kSetUpElements_003[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 1, "u8"}, // kSceneAttribute
    {19, 6, "b"}, // kSetupPreference
    {25, 5, "u8 u8 u16"}, // kSetupDelayFunc
    {30, 1, "u8"}, // kSetupUserDefineBank
    {31, 1, "b"}, // kSetupRemoteFunc
    {32, 4, "b u8 b s8"}, // kSetupTalkback
    {36, 16, "b b b b b b b b b b b b b b b b"}, // kSetupTalkbackSlot
    {52, 16, "b b b b b b b b b b b b b b b b"}, // kSetupTalkbackOmni
    {68, 9, "u8 u8 u8 b b b b u8 u8"}, // kSetupMeterSetup
    {77, 94, "u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 u8 u8 u8"}, // kSetupMachineControl
    {171, 1, "u8 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32 s32"}, // kAutomixCopyBank
    {172, 0, "u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 s32 s32 s32 s32 s32 s32 s32 s32"}, // kAutomixEditBank
    {172, 8, "u8 u8 u8 b b u8 u8 b"}, // kSetupMachineConfig
    {180, 48, "u8 u8"}, // kSetupTrackConfig
    {228, 48, "u8 u8"}, // kSetupMasterConfig
    {276, 6, "u8 u8 u8 b b u8"}, // kSetupPluginUDTPort
    {282, 9, "u8 u8 b b b b b u8 u8"}, // kSetupRemote
    {291, 24, "u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8"}, // kSetupRemoteFreeChAss
    {315, 320, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupPortNameAD
    {635, 320, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupPortNameSlotIn
    {955, 40, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupPortNameD2TrIn
    {995, 0, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupPortNameA2Tr
    {995, 320, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupPortNameSlotOut
    {1315, 80, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupPortNameOmniOut
    {1395, 40, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSetupPortNameD2TrOut
    {1435, 70, "u8 b b b b b b b b b u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 b b b b b b b b b b b b b b b b b b b b b b b b u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8"}, // kSetupDIOParam
    {1505, 16, "u8 u8 u8 u8 u8 u8 u8 u8"}, // kSetupDIODitherSlot
    {1521, 3, "u8 u8 u8"}, // kSetupDIODitherD2Tr
    {1524, 47, "b b b b b b b b b b b b b b b b b b b b b b u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 b b b"}, // kSetupDIOCascade
    {1571, 1, "u8"}, // kSetupDIOTASCAM
    {1572, 5, "b"}, // kSoloSafeInput
    {1577, 1, "b"}, // kSoloSafeBus
    {1578, 1, "b"}, // kSoloSafeAUX
    {1579, 1, "b"}, // kSoloSafeStereo
    {1580, 7, "b b b u8 s8 b b"}, // kSetupSolo
    {1587, 10, "b b"}, // kSetupSoloChOn
    {1597, 5, "b"}, // kMuteSafeInput
    {1602, 1, "b"}, // kMuteSafeBus
    {1603, 1, "b"}, // kMuteSafeAUX
    {1604, 1, "b"}, // kMuteSafeStereo
    {1605, 4, "b b b b"}, // kSetupNameAutoCopy
    {1609, 1, "u8"}, // kSetupToHostSerial
    {1610, 3, "u8 u8 u8"}, // kSetupMIDIRx
    {1613, 3, "u8 u8 u8"}, // kSetupMIDITx
    {1616, 4, "u8 u8"}, // kSetupMIDIThruPort
    {1620, 2, "u8 u8"}, // kSetupProToolsPort
    {1622, 3, "u8 u8 u8"}, // kSetupHalveroPort
    {1625, 5, "u8 u8 u8 u8 u8"}, // kSetupTimeReference
    {1630, 168, "u16 u8"}, // kSetupTimeSignature
    {1798, 7, "b b b b b b u8"}, // kSetupMIDITxEnable
    {1805, 6, "b b b b b b"}, // kSetupMIDIRxEnable
    {1811, 6, "b b b b b b"}, // kSetupMIDIOmniEnable
    {1817, 6, "b b b b b b"}, // kSetupMIDIEchoEnable
    {1823, 1, "b"}, // kSetupMIDIControl
    {1824, 20, "b b b b u8 u8 u8 u8 u8 b b b b b s8 b u8 b b u8"}, // kBackupMonitor
    {1844, 1, "u8"}, // kSetupMachineDaw
    {1845, 24, "u8 u8 u8"}, // kSetupSurrBusAssign
    {1869, 1, "b"}, // kSetupMIDISetup
    {1870, 1, "u8"}, // kSetupUserAssignLayer
    {1871, 2, "u8 u8"}, // kSetupMIDICasLink
    {1873, 1, "b"}, // kSetupSurrLRtoSTOut
    {1874, 34, "s8"}, // kOutPortAttLevel
    {1908, 5, "b"}, // kGlobalRecallSafeIn
    {1913, 1, "b"}, // kGlobalRecallSafeBus
    {1914, 1, "b"}, // kGlobalRecallSafeAUX
    {1915, 1, "b"}, // kGlobalRecallSafeStereo
    {1916, 1, "b"}, // kGlobalRecallSafeEffect
    {1917, 3, "b b u8"}, // kGlobalRecallSafeEnable
    {1920, 80, "u16"}, // kGlobalInputFadeTime
    {2000, 16, "u16"}, // kGlobalBusFadeTime
    {2016, 16, "u16"}, // kGlobalAUXFadeTime
    {2032, 4, "u16"}, // kGlobalStereoFadeTime
    {2036, 2, "u16"}, // kSetupCheckSum
};
static const StatedRow kSceneElements_000[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 2, "u8"}, // kSceneAttribute
    {20, 20, "u16 u16 u16 u16 u16 u16 u16 u16 u16 u16"}, // kNumModules
    {40, 1, "b"}, // kScenePairMode
    {41, 1, "u8"}, // kSceneDirectOutPre
    {42, 1, "b"}, // kSceneMatrixSend
    {43, 12, "b"}, // kSceneRecallSafeIn
    {55, 1, "b"}, // kSceneRecallSafeBus
    {56, 2, "b"}, // kSceneRecallSafeAUX
    {58, 1, "b"}, // kSceneRecallSafeMatrix
    {59, 1, "b"}, // kSceneRecallSafeStereo
    {60, 1, "b"}, // kSceneRecallSafeEffect
    {61, 1, "b"}, // kSceneRecallSafeGEQ
    {62, 3, "b b u8"}, // kSceneRecallSafeEnable
    {65, 4, "b b u8 u8"}, // kScenePatchLink
    {69, 7, "u8 u8 u8 u8 u8 u8 u8"}, // kScenePanMode
    {76, 6, "b b b b b b"}, // kScenePanLink
    {82, 1, "b"}, // kSceneDelayMode
    {83, 1, "u8"}, // kSceneSurroundMode
    {84, 25, "b b b b b b b b b b b b b b b b b b b b b b b b u8*"}, // kSceneInputGroup
    {109, 17, "b b b b b b b b b b b b b b b b u8*"}, // kSceneOutputGroup
    {126, 12, "b"}, // kInputPhase
    {138, 24, "b b"}, // kInputPair
    {162, 120, "b b u8"}, // kInputInsert
    {282, 12, "b"}, // kInputChannelOn
    {294, 96, "s8"}, // kInputChannelPan
    {390, 288, "u8* u16"}, // kInputFader
    {678, 288, "s16 s8"}, // kInputAttenuator
    {966, 900, "b b u8 u8 u8 b u8 s8 u8 u8 s16"}, // kInputGate
    {1866, 888, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kInputComp
    {2754, 1584, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kInputEQ
    {4338, 396, "b s8 s8 u16"}, // kInputDelay
    {4734, 132, "b b b b b b b b b b b"}, // kInputRouting
    {4866, 1440, "b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8*"}, // kInputAUX
    {6306, 576, "s8 s8 s8 s8 s8 s8"}, // kInputAUXPan
    {6882, 972, "u8 b u8 u8 u8 s8 s8 s8 s8 s8 s8"}, // kInputSurround
    {7854, 384, "b b b b b b b b b b b b b b b b b b b b b b b b u8*"}, // kInputGroup
    {8238, 1, "b"}, // kBusPair
    {8239, 10, "b b u8"}, // kBusInsert
    {8249, 1, "b"}, // kBusChannelOn
    {8250, 8, "s8"}, // kBusBalance
    {8258, 24, "u8* u16"}, // kBusFader
    {8282, 24, "s16 s8"}, // kBusAttenuator
    {8306, 74, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kBusComp
    {8380, 134, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kBusEQ
    {8514, 18, "b u16"}, // kBusDelay
    {8532, 72, "b u8* b u8* b u8* b u8* b u8* b u8* b u8* b u8*"}, // kBusToMatrix
    {8604, 32, "s8 s8 s8 s8"}, // kBusToMatrixPan
    {8636, 17, "b u8* s8"}, // kBusToStereo
    {8653, 24, "b b b b b b b b b b b b b b b b u8*"}, // kBusOutGroup
    {8677, 4, "b b"}, // kAUXPair
    {8681, 16, "b b u8"}, // kAUXInsert
    {8697, 2, "b"}, // kAUXChannelOn
    {8699, 2, "b"}, // kAUXType
    {8701, 12, "s8"}, // kAUXBalance
    {8713, 37, "u8* u16"}, // kAUXFader
    {8750, 36, "s16 s8"}, // kAUXAttenuator
    {8786, 112, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kAUXComp
    {8898, 200, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kAUXEQ
    {9098, 26, "b u16"}, // kAUXDelay
    {9124, 112, "b u8* b u8* b u8* b u8* b u8* b u8* b u8* b u8*"}, // kAUXToMatrix
    {9236, 48, "s8 s8 s8 s8"}, // kAUXToMatrixPan
    {9284, 44, "b b b b b b b b b b b b b b b b u8*"}, // kAUXOutGroup
    {9328, 1, "b"}, // kMatrixPair
    {9329, 10, "b b u8"}, // kMatrixInsert
    {9339, 1, "b"}, // kMatrixChannelOn
    {9340, 8, "s8"}, // kMatrixBalance
    {9348, 24, "u8* u16"}, // kMatrixFader
    {9372, 24, "s16 s8"}, // kMatrixAttenuator
    {9396, 74, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kMatrixComp
    {9470, 134, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kMatrixEQ
    {9604, 18, "b u16"}, // kMatrixDelay
    {9622, 24, "b b b b b b b b b b b b b b b b u8*"}, // kMatrixOutGroup
    {9646, 1, "b"}, // kStereoPair
    {9647, 4, "b b u8"}, // kStereoInsert
    {9651, 1, "b"}, // kStereoChannelOn
    {9652, 2, "s8"}, // kStereoBalance
    {9654, 6, "u8* u16"}, // kStereoFader
    {9660, 6, "s16 s8"}, // kStereoAttenuator
    {9666, 20, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kStereoComp
    {9686, 38, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kStereoEQ
    {9724, 6, "b u16"}, // kStereoDelay
    {9730, 24, "b u8* b u8* b u8* b u8* b u8* b u8* b u8* b u8*"}, // kStereoToMatrix
    {9754, 8, "s8 s8 s8 s8"}, // kStereoToMatrixPan
    {9762, 18, "b b b b b b b b b b b b b b b b u8*"}, // kStereoOutGroup
    {9780, 407, "b b u8 b s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 u8 b u8 u8 u8"}, // kGEQ
    {10187, 698, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u8 u8 u16 u8 b u8 u8"}, // kEffect
    {10885, 561, "u8 u8 u8 u8* u8 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 u8"}, // kPlugin
    {11446, 220, "u8 b b b b b b b b s16 s16 s16 s16 s16 s16 s16 s16"}, // kMirt816
    {11666, 224, "b b b b b b b b b b b b b b b b b b b b b b b b u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8"}, // kRemote
    {11890, 140, "u8"}, // kSceneReserved
    {12030, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kSceneElements_001[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 2, "u8"}, // kSceneAttribute
    {20, 20, "u16 u16 u16 u16 u16 u16 u16 u16 u16 u16"}, // kNumModules
    {40, 1, "b"}, // kScenePairMode
    {41, 1, "u8"}, // kSceneDirectOutPre
    {42, 1, "b"}, // kSceneMatrixSend
    {43, 7, "b"}, // kSceneRecallSafeIn
    {50, 1, "b"}, // kSceneRecallSafeBus
    {51, 1, "b"}, // kSceneRecallSafeAUX
    {52, 1, "b"}, // kSceneRecallSafeStereo
    {53, 1, "b"}, // kSceneRecallSafeEffect
    {54, 3, "b b u8"}, // kSceneRecallSafeEnable
    {57, 4, "b b u8 u8"}, // kScenePatchLink
    {61, 7, "u8 u8 u8 u8 u8 u8 u8"}, // kScenePanMode
    {68, 6, "b b b b b b"}, // kScenePanLink
    {74, 1, "b"}, // kSceneDelayMode
    {75, 1, "u8"}, // kSceneSurroundMode
    {76, 25, "b b b b b b b b b b b b b b b b b b b b b b b b u8*"}, // kSceneInputGroup
    {101, 17, "b b b b b b b b b b b b b b b b u8*"}, // kSceneOutputGroup
    {118, 7, "b"}, // kInputPhase
    {125, 14, "b b"}, // kInputPair
    {139, 70, "b b u8"}, // kInputInsert
    {209, 7, "b"}, // kInputChannelOn
    {216, 56, "s8"}, // kInputChannelPan
    {272, 168, "u8* u16"}, // kInputFader
    {440, 168, "s16 s8"}, // kInputAttenuator
    {608, 526, "b b u8 u8 u8 b u8 s8 u8 u8 s16"}, // kInputGate
    {1134, 518, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kInputComp
    {1652, 926, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kInputEQ
    {2578, 232, "b s8 s8 u16"}, // kInputDelay
    {2810, 77, "b b b b b b b b b b b"}, // kInputRouting
    {2887, 840, "b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8*"}, // kInputAUX
    {3727, 336, "s8 s8 s8 s8 s8 s8"}, // kInputAUXPan
    {4063, 567, "u8 b u8 u8 u8 s8 s8 s8 s8 s8 s8"}, // kInputSurround
    {4630, 224, "b b b b b b b b b b b b b b b b b b b b b b b b u8*"}, // kInputGroup
    {4854, 1, "b"}, // kBusPair
    {4855, 10, "b b u8"}, // kBusInsert
    {4865, 1, "b"}, // kBusChannelOn
    {4866, 8, "s8"}, // kBusBalance
    {4874, 24, "u8* u16"}, // kBusFader
    {4898, 24, "s16 s8"}, // kBusAttenuator
    {4922, 74, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kBusComp
    {4996, 134, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kBusEQ
    {5130, 18, "b u16"}, // kBusDelay
    {5148, 72, "b u8* b u8* b u8* b u8* b u8* b u8* b u8* b u8*"}, // kBusToMatrix
    {5220, 32, "s8 s8 s8 s8"}, // kBusToMatrixPan
    {5252, 17, "b u8* s8"}, // kBusToStereo
    {5269, 24, "b b b b b b b b b b b b b b b b u8*"}, // kBusOutGroup
    {5293, 2, "b b"}, // kAUXPair
    {5295, 10, "b b u8"}, // kAUXInsert
    {5305, 1, "b"}, // kAUXChannelOn
    {5306, 1, "b"}, // kAUXType
    {5307, 8, "s8"}, // kAUXBalance
    {5315, 25, "u8* u16"}, // kAUXFader
    {5340, 24, "s16 s8"}, // kAUXAttenuator
    {5364, 74, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kAUXComp
    {5438, 134, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kAUXEQ
    {5572, 18, "b u16"}, // kAUXDelay
    {5590, 72, "b u8* b u8* b u8* b u8* b u8* b u8* b u8* b u8*"}, // kAUXToMatrix
    {5662, 32, "s8 s8 s8 s8"}, // kAUXToMatrixPan
    {5694, 24, "b b b b b b b b b b b b b b b b u8*"}, // kAUXOutGroup
    {5718, 1, "b"}, // kStereoPair
    {5719, 4, "b b u8"}, // kStereoInsert
    {5723, 1, "b"}, // kStereoChannelOn
    {5724, 2, "s8"}, // kStereoBalance
    {5726, 6, "u8* u16"}, // kStereoFader
    {5732, 6, "s16 s8"}, // kStereoAttenuator
    {5738, 20, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kStereoComp
    {5758, 38, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kStereoEQ
    {5796, 6, "b u16"}, // kStereoDelay
    {5802, 24, "b u8* b u8* b u8* b u8* b u8* b u8* b u8* b u8*"}, // kStereoToMatrix
    {5826, 8, "s8 s8 s8 s8"}, // kStereoToMatrixPan
    {5834, 18, "b b b b b b b b b b b b b b b b u8*"}, // kStereoOutGroup
    {5852, 349, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u8 u8 u16 u8 b u8 u8"}, // kEffect
    {6201, 281, "u8 u8 u8 u8* u8 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 u8"}, // kPlugin
    {6482, 74, "b b b b b b b b b b b b b b b b b b b b b b b b u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8"}, // kRemote
    {6556, 96, "u8"}, // kSceneReserved
    {6652, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kSceneElements_002[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kSceneTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 2, "u8"}, // kSceneAttribute
    {20, 20, "u16 u16 u16 u16 u16 u16 u16 u16 u16 u16"}, // kNumModules
    {40, 1, "b"}, // kScenePairMode
    {41, 1, "u8"}, // kSceneDirectOutPre
    {42, 6, "b"}, // kSceneRecallSafeIn
    {48, 1, "b"}, // kSceneRecallSafeBus
    {49, 1, "b"}, // kSceneRecallSafeAUX
    {50, 1, "b"}, // kSceneRecallSafeStereo
    {51, 1, "b"}, // kSceneRecallSafeEffect
    {52, 3, "b b u8"}, // kSceneRecallSafeEnable
    {55, 4, "b b u8 u8"}, // kScenePatchLink
    {59, 7, "u8 u8 u8 u8 u8 u8 u8"}, // kScenePanMode
    {66, 6, "b b b b b b"}, // kScenePanLink
    {72, 1, "b"}, // kSceneDelayMode
    {73, 1, "u8"}, // kSceneSurroundMode
    {74, 26, "b b b b b b b b b b b b b b b b b b b b b b b b u16"}, // kSceneInputGroup
    {100, 18, "b b b b b b b b b b b b b b b b u16"}, // kSceneOutputGroup
    {118, 2, "b b"}, // kAUXPair
    {120, 1, "b"}, // kAUXType
    {121, 241, "b b b b b b b b b b b b b b b b b b b b b b b b u16"}, // kInputGroup
    {362, 6, "b"}, // kInputPhase
    {368, 12, "b b"}, // kInputPair
    {380, 60, "b b u8"}, // kInputInsert
    {440, 6, "b"}, // kInputChannelOn
    {446, 48, "s8"}, // kInputChannelPan
    {494, 192, "u16 u16"}, // kInputFader
    {686, 144, "s16 s8"}, // kInputAttenuator
    {830, 450, "b b u8 u8 u8 b u8 s8 u8 u8 s16"}, // kInputGate
    {1280, 444, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kInputComp
    {1724, 792, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kInputEQ
    {2516, 198, "b s8 s8 u16"}, // kInputDelay
    {2714, 66, "b b b b b b b b b b b"}, // kInputRouting
    {2780, 1296, "b b u16 b b u16 b b u16 b b u16 b b u16 b b u16 b b u16 b b u16 b b u16 b b u16 b b u16 b b u16"}, // kInputAUX
    {4076, 288, "s8 s8 s8 s8 s8 s8"}, // kInputAUXPan
    {4364, 540, "u8 b u8 u8 u8 s8 s8 s8 s8 s8 s8 b u8"}, // kInputSurround
    {4904, 32, "b b b b b b b b b b b b b b b b u16"}, // kBusOutGroup
    {4936, 1, "b"}, // kBusPair
    {4937, 10, "b b u8"}, // kBusInsert
    {4947, 1, "b"}, // kBusChannelOn
    {4948, 8, "s8"}, // kBusBalance
    {4956, 32, "u16 u16"}, // kBusFader
    {4988, 24, "s16 s8"}, // kBusAttenuator
    {5012, 74, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kBusComp
    {5086, 134, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kBusEQ
    {5220, 18, "b u16"}, // kBusDelay
    {5238, 26, "b u16 s8"}, // kBusToStereo
    {5264, 32, "b b b b b b b b b b b b b b b b u16"}, // kAUXOutGroup
    {5296, 10, "b b u8"}, // kAUXInsert
    {5306, 1, "b"}, // kAUXChannelOn
    {5307, 8, "s8"}, // kAUXBalance
    {5316, 32, "u16 u16"}, // kAUXFader
    {5348, 24, "s16 s8"}, // kAUXAttenuator
    {5372, 74, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kAUXComp
    {5446, 134, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kAUXEQ
    {5580, 18, "b u16"}, // kAUXDelay
    {5598, 20, "b b b b b b b b b b b b b b b b u16"}, // kStereoOutGroup
    {5618, 1, "b"}, // kStereoPair
    {5619, 4, "b b u8"}, // kStereoInsert
    {5623, 1, "b"}, // kStereoChannelOn
    {5624, 2, "s8"}, // kStereoBalance
    {5626, 8, "u16 u16"}, // kStereoFader
    {5634, 6, "s16 s8"}, // kStereoAttenuator
    {5640, 20, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kStereoComp
    {5660, 38, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kStereoEQ
    {5698, 6, "b u16"}, // kStereoDelay
    {5704, 349, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u16 u8 u8 u16 u8 b u8 u8"}, // kEffect
    {6053, 141, "u8 u8 u8 u8 u8 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 s16 u8"}, // kPlugin
    {6194, 76, "u8 b b b b b b b b s16 s16 s16 s16 s16 s16 s16 s16"}, // kMirt816
    {6270, 124, "b b b b b b b b b b b b b b b b b b b b b b b b u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8 u8"}, // kRemote
    {6394, 138, "u8"}, // kSceneReserved
    {6532, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kChLibChElements_000[] = {
    {0, 16, "s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8 s8"}, // kBackupChLibraryTitle
    {16, 2, "u16"}, // kSceneVersion
    {18, 4, "u8"}, // kSceneAttribute
    {22, 1, "u8"}, // kSceneSurroundMode
    {23, 1, "b"}, // kInputPhase
    {24, 2, "b b"}, // kInputPair
    {26, 3, "b b u8"}, // kInputInsert
    {29, 1, "b"}, // kInputChannelOn
    {30, 1, "s8"}, // kInputChannelPan
    {31, 3, "u8* u16"}, // kInputFader
    {34, 3, "s16 s8"}, // kInputAttenuator
    {37, 13, "b b u8 u8 u8 b u8 s8 u8 u8 s16"}, // kInputGate
    {50, 12, "u8 b b u8 u8 u8 u8 u8 u8 s16"}, // kInputComp
    {62, 22, "b u8 u8 s16 b u8 u8 s16 u8 u8 s16 u8 u8 s16 b b"}, // kInputEQ
    {84, 6, "b s8 s8 u16"}, // kInputDelay
    {90, 11, "b b b b b b b b b b b"}, // kInputRouting
    {101, 36, "b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8* b b u8*"}, // kInputAUX
    {137, 6, "s8 s8 s8 s8 s8 s8"}, // kInputAUXPan
    {143, 11, "u8 b u8 u8 u8 s8 s8 s8 s8 s8 s8"}, // kInputSurround
    {154, 25, "b b b b b b b b b b b b b b b b b b b b b b b b u8*"}, // kInputGroup
    {180, 2, "u16"}, // kSceneCheckSum
};
static const StatedRow kSceneElements_003[] = {
    {0, -1, ""}, // kSceneTitle
    {16, -1, ""}, // kSceneVersion
    {18, -1, ""}, // kSceneAttribute
    {20, -1, ""}, // kNumModules
    {40, -1, ""}, // kScenePairMode
    {41, -1, ""}, // kSceneDirectOutPre
    {42, -1, ""}, // kSceneRecallSafeIn
    {47, -1, ""}, // kSceneRecallSafeBus
    {48, -1, ""}, // kSceneRecallSafeAUX
    {49, -1, ""}, // kSceneRecallSafeStereo
    {50, -1, ""}, // kSceneRecallSafeEffect
    {51, -1, ""}, // kSceneRecallSafeEnable
    {54, -1, ""}, // kScenePatchLink
    {58, -1, ""}, // kScenePanMode
    {65, -1, ""}, // kScenePanLink
    {71, -1, ""}, // kSceneDelayMode
    {72, -1, ""}, // kSceneSurroundMode
    {73, -1, ""}, // kSceneInputGroup
    {100, -1, ""}, // kSceneOutputGroup
    {118, -1, ""}, // kAUXPair
    {120, -1, ""}, // kAUXType
    {121, -1, ""}, // kInputGroup
    {322, -1, ""}, // kInputPhase
    {327, -1, ""}, // kInputPair
    {337, -1, ""}, // kInputInsert
    {377, -1, ""}, // kInputChannelOn
    {382, -1, ""}, // kInputChannelPan
    {422, -1, ""}, // kInputFader
    {582, -1, ""}, // kInputAttenuator
    {702, -1, ""}, // kInputGate
    {1002, -1, ""}, // kInputComp
    {1298, -1, ""}, // kInputEQ
    {1960, -1, ""}, // kInputDelay
    {2092, -1, ""}, // kInputRouting
    {2147, -1, ""}, // kInputAUX
    {3228, -1, ""}, // kInputAUXPan
    {3468, -1, ""}, // kInputSurround
    {3918, -1, ""}, // kBusOutGroup
    {3950, -1, ""}, // kBusPair
    {3951, -1, ""}, // kBusInsert
    {3961, -1, ""}, // kBusChannelOn
    {3962, -1, ""}, // kBusBalance
    {3970, -1, ""}, // kBusFader
    {4002, -1, ""}, // kBusAttenuator
    {4026, -1, ""}, // kBusComp
    {4100, -1, ""}, // kBusEQ
    {4234, -1, ""}, // kBusDelay
    {4252, -1, ""}, // kBusToStereo
    {4278, -1, ""}, // kAUXOutGroup
    {4310, -1, ""}, // kAUXInsert
    {4320, -1, ""}, // kAUXChannelOn
    {4321, -1, ""}, // kAUXBalance
    {4330, -1, ""}, // kAUXFader
    {4362, -1, ""}, // kAUXAttenuator
    {4386, -1, ""}, // kAUXComp
    {4460, -1, ""}, // kAUXEQ
    {4594, -1, ""}, // kAUXDelay
    {4612, -1, ""}, // kStereoOutGroup
    {4632, -1, ""}, // kStereoPair
    {4633, -1, ""}, // kStereoInsert
    {4637, -1, ""}, // kStereoChannelOn
    {4638, -1, ""}, // kStereoBalance
    {4640, -1, ""}, // kStereoFader
    {4648, -1, ""}, // kStereoAttenuator
    {4654, -1, ""}, // kStereoComp
    {4674, -1, ""}, // kStereoEQ
    {4712, -1, ""}, // kStereoDelay
    {4718, -1, ""}, // kEffect
    {5067, -1, ""}, // kPlugin
    {-1, -1, ""}, // kMirt816
    {5138, -1, ""}, // kRemote: one byte after the 0-channel kMirt816 row, whose 16-bit parameters align
    {5212, -1, ""}, // kSceneReserved
    {5352, -1, ""}, // kSceneCheckSum
};
// clang-format on

const StatedLayout kStatedLayouts[] = {
    {"ProgramElements_000", &ProgramElements_000, kProgramElements_000, 5, 150, 150},
    {"ControlElements_002", &ControlElements_002, kControlElements_002, 5, 5494, 5494},
    {"UdefKeyElements_002", &UdefKeyElements_002, kUdefKeyElements_002, 7, 54, 54},
    {"AsgnLayerElements_000", &AsgnLayerElements_000, kAsgnLayerElements_000, 5, 54, 54},
    {"UdefRmtElements_001", &UdefRmtElements_001, kUdefRmtElements_001, 8, 1894, 1894},
    {"UdefRmtElements_000", &UdefRmtElements_000, kUdefRmtElements_000, 8, 2822, 2822},
    {"SetUpElements_003", &SetUpElements_003, kSetUpElements_003, 75, 2038, 2038},
    {"SceneElements_000", &SceneElements_000, kSceneElements_000, 93, 12032, 13638},
    {"SceneElements_001", &SceneElements_001, kSceneElements_001, 79, 6654, 7654},
    {"SceneElements_002", &SceneElements_002, kSceneElements_002, 73, 6534, 6534},
    {"ChLibChElements_000", &ChLibChElements_000, kChLibChElements_000, 21, 182, 198},
    {"SceneElements_003", &SceneElements_003, kSceneElements_003, 73, 5354, 5354},
};
const int kNumStatedLayouts = 12;
