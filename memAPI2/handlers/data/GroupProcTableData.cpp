// The change handler of each element that has one, in the order they are installed.
// 160 rows, each naming a different element; one handler may serve several elements.

#include "memAPI2/handlers/GroupProcTable.h"
#include "memAPI2/handlers/ChannelPairProcs.h"
#include "memAPI2/handlers/GateAttenuatorProcs.h"
#include "memAPI2/handlers/PanProcs.h"
#include "memAPI2/handlers/SurroundPanProcs.h"
#include "memAPI2/handlers/GroupMembershipProcs.h"
#include "memAPI2/handlers/ChannelOnMuteProcs.h"
#include "memAPI2/handlers/FaderGroupProcs.h"
#include "memAPI2/handlers/CompLinkProcs.h"
#include "memAPI2/handlers/EqDelaySendProcs.h"
#include "memAPI2/handlers/PatchCascadeProcs.h"
#include "memAPI2/handlers/EffectProcs.h"
#include "memAPI2/handlers/SetupPortProcs.h"
#include "memAPI2/handlers/PluginKnobProcs.h"
#include "memAPI2/handlers/NameCopyProcs.h"
#include "memAPI2/handlers/RejectProcs.h"
#include "memAPI2/handlers/PreferenceLayerProcs.h"
#include "memAPI2/handlers/SoloProcs.h"
#include "memAPI2/handlers/SurroundMonitorProcs.h"
#include "memAPI2/handlers/MonitorProcs.h"
#include "memAPI2/handlers/DisplayKeyProcs.h"

namespace {

const GroupProcEntry kRows[] = {
    {4, PairModeProc}, // 0 kScenePairMode
    {7, ChPairProc}, // 1 kSceneRecallSafeIn
    {8, BusPairProc}, // 2 kSceneRecallSafeBus
    {9, AUXModulePairProc}, // 3 kSceneRecallSafeAUX
    {14, SceneRecallSafeEnableProc}, // 4 kSceneRecallSafeEnable
    {16, PanModeProc}, // 5 kScenePanMode
    {17, PanLinkProc}, // 6 kScenePanLink
    {19, SurrModeProc}, // 7 kSceneSurroundMode
    {20, SceneInGroupProc}, // 8 kSceneInputGroup
    {21, SceneOutGroupProc}, // 9 kSceneOutputGroup
    {23, InputPairProc}, // 10 kInputPair
    {24, ChPairProc}, // 11 kInputInsert
    {25, ChOnProc}, // 12 kInputChannelOn
    {26, ChPanProc}, // 13 kInputChannelPan
    {27, ChFaderProc}, // 14 kInputFader
    {28, InputAttenuatorProc}, // 15 kInputAttenuator
    {29, ChGateProc}, // 16 kInputGate
    {30, ChCompProc}, // 17 kInputComp
    {31, ChEQProc}, // 18 kInputEQ
    {32, ChDelayProc}, // 19 kInputDelay
    {34, ChPairAUXProc}, // 20 kInputAUX
    {35, ChPanLinkProc}, // 21 kInputAUXPan
    {33, InputRoutingProc}, // 22 kInputRouting
    {36, InputSurroundProc}, // 23 kInputSurround
    {37, InGroupProc}, // 24 kInputGroup
    {38, PairProc}, // 25 kBusPair
    {39, BusInsertProc}, // 26 kBusInsert
    {40, BusOnProc}, // 27 kBusChannelOn
    {42, BusFaderProc}, // 28 kBusFader
    {43, BusAttenuatorProc}, // 29 kBusAttenuator
    {44, BusCompProc}, // 30 kBusComp
    {45, BusEQProc}, // 31 kBusEQ
    {46, BusDelayProc}, // 32 kBusDelay
    {47, BusToMatrixProc}, // 33 kBusToMatrix
    {49, BusToStereoProc}, // 34 kBusToStereo
    {50, BusGroupProc}, // 35 kBusOutGroup
    {51, AUXPairProc}, // 36 kAUXPair
    {52, AUXModulePairProc}, // 37 kAUXInsert
    {53, AUXOnProc}, // 38 kAUXChannelOn
    {54, AUXTypeProc}, // 39 kAUXType
    {56, AUXFaderProc}, // 40 kAUXFader
    {57, AUXAttenuatorProc}, // 41 kAUXAttenuator
    {58, AUXCompProc}, // 42 kAUXComp
    {59, AUXEQProc}, // 43 kAUXEQ
    {60, AUXDelayProc}, // 44 kAUXDelay
    {61, BusToMatrixProc}, // 45 kAUXToMatrix
    {63, AUXGroupProc}, // 46 kAUXOutGroup
    {95, AUXModulePairProc}, // 47 kAuxSendPrePoint
    {64, PairProc}, // 48 kMatrixPair
    {65, PairProc}, // 49 kMatrixInsert
    {66, MatrixOnProc}, // 50 kMatrixChannelOn
    {67, MatrixBalanceProc}, // 51 kMatrixBalance
    {68, MatrixFaderProc}, // 52 kMatrixFader
    {69, MatrixPairProc}, // 53 kMatrixAttenuator
    {70, MatrixCompProc}, // 54 kMatrixComp
    {71, MatrixEQProc}, // 55 kMatrixEQ
    {72, MatrixDelayProc}, // 56 kMatrixDelay
    {73, MatrixGroupProc}, // 57 kMatrixOutGroup
    {74, PairProc}, // 58 kStereoPair
    {75, PairProc}, // 59 kStereoInsert
    {76, StereoOnProc}, // 60 kStereoChannelOn
    {77, StereoBalanceProc}, // 61 kStereoBalance
    {78, StereoFaderProc}, // 62 kStereoFader
    {79, StereoPairProc}, // 63 kStereoAttenuator
    {80, StereoCompProc}, // 64 kStereoComp
    {81, StereoEQProc}, // 65 kStereoEQ
    {82, StereoDelayProc}, // 66 kStereoDelay
    {83, BusToMatrixProc}, // 67 kStereoToMatrix
    {85, StereoGroupProc}, // 68 kStereoOutGroup
    {86, GEQProc}, // 69 kGEQ
    {87, EffectProc}, // 70 kEffect
    {91, InGroupMasterFaderProc}, // 71 kInFaderGrpMaster
    {92, InGroupMasterMuteProc}, // 72 kInMuteGrpMaster
    {94, OutGroupMasterMuteProc}, // 73 kOutMuteGrpMaster
    {144, SetupMachineConfigProc}, // 74 kSetupMachineConfig
    {147, SetupPluginUDTPortProc}, // 75 kSetupPluginUDTPort
    {88, PluginProc}, // 76 kPlugin
    {149, PluginKnobMinMaxProc}, // 77 kSetupPluginUDFKnob
    {150, SetupRemoteProc}, // 78 kSetupRemote
    {105, InputPatchProc}, // 79 kChannelInput
    {106, InputPatchProc}, // 80 kChannelInsertInput
    {107, DataLimitProc}, // 81 kEffectInput
    {108, ChNameCopyProc}, // 82 kInputChannelName
    {109, SlotOutProc}, // 83 kSlotOutput
    {110, OmniOutProc}, // 84 kOmniOutput
    {111, InputPatchProc}, // 85 kBusInsertInput
    {112, InputPatchProc}, // 86 kAUXInsertInput
    {114, InputPatchProc}, // 87 kStereoInsertInput
    {115, DirectOutProc}, // 88 kDirectOut
    {116, D2TrOutProc}, // 89 kDigital2trOut
    {118, GEQInsertProc}, // 90 kGEQInsertion
    {119, BusNameCopyProc}, // 91 kBusModuleName
    {120, AUXNameCopyProc}, // 92 kAUXModuleName
    {121, MatrixNameCopyProc}, // 93 kMatrixModuleName
    {122, StereoNameCopyProc}, // 94 kStereoOutModuleName
    {123, CascadeInProc}, // 95 kBusCascadeInput
    {124, CascadeInProc}, // 96 kAUXCascadeInput
    {125, CascadeInProc}, // 97 kStereoCascadeInput
    {126, CascadeInProc}, // 98 kSoloCascadeInput
    {127, StereoInNameCopyProc}, // 99 kStereoInChannelName
    {128, PreferenceProc}, // 100 kSetupPreference
    {134, SetupMirt816Proc}, // 101 kSetupMirt816
    {135, SetRemoteTerminalProc}, // 102 kSetupRemoteFunc
    {140, SetupMachineControlProc}, // 103 kSetupMachineControl
    {155, ADNameCopyProc}, // 104 kSetupPortNameAD
    {156, SlotInNameCopyProc}, // 105 kSetupPortNameSlotIn
    {157, D2TrInNameCopyProc}, // 106 kSetupPortNameD2TrIn
    {158, A2TrNameCopyProc}, // 107 kSetupPortNameA2Tr
    {159, SlotOutNameCopyProc}, // 108 kSetupPortNameSlotOut
    {160, OmniOutNameCopyProc}, // 109 kSetupPortNameOmniOut
    {161, D2TrOutNameCopyProc}, // 110 kSetupPortNameD2TrOut
    {162, SetupDIOParamProc}, // 111 kSetupDIOParam
    {172, SetupSolo}, // 112 kSetupSolo
    {173, SetupSoloChOnProc}, // 113 kSetupSoloChOn
    {174, SetupSoloMasterOnProc}, // 114 kSetupSoloMasterOn
    {246, SetupSoloInGroupOnProc}, // 115 kSetupGroupSoloChOn
    {247, SetupSoloOutGroupOnProc}, // 116 kSetupGroupSoloMasterOn
    {175, SetupSurrMonitorProc}, // 117 kSetupSurrMonitor
    {177, SetupSurrMoniBusProc}, // 118 kSetupSurrMoniBus
    {178, SetupSurrMoniPatchProc}, // 119 kSetupSurrMonitorPatch
    {204, SetModeToHostProc}, // 120 kSetupToHostSerial
    {205, SetupMIDIRxProc}, // 121 kSetupMIDIRx
    {206, SetupMIDITxProc}, // 122 kSetupMIDITx
    {207, SetupMIDIThruPortProc}, // 123 kSetupMIDIThruPort
    {208, SetupProToolsPortProc}, // 124 kSetupProToolsPort
    {209, SetupHalveroPortProc}, // 125 kSetupHalveroPort
    {210, SetupTimeReferenceProc}, // 126 kSetupTimeReference
    {219, SurrBusAssignProc}, // 127 kSetupSurrBusAssign
    {222, UserAssignableLayerProc}, // 128 kUserAssignableLayer
    {224, SetupMIDICasLinkProc}, // 129 kSetupMIDICasLink
    {227, ChPairProc}, // 130 kGlobalRecallSafeIn
    {228, BusPairProc}, // 131 kGlobalRecallSafeBus
    {229, AUXModulePairProc}, // 132 kGlobalRecallSafeAUX
    {234, SceneRecallSafeEnableProc}, // 133 kGlobalRecallSafeEnable
    {235, ChPairProc}, // 134 kGlobalInputFadeTime
    {236, BusPairProc}, // 135 kGlobalBusFadeTime
    {237, AUXModulePairProc}, // 136 kGlobalAUXFadeTime
    {238, MatrixPairProc}, // 137 kGlobalMatrixFadeTime
    {239, StereoPairProc}, // 138 kGlobalStereoFadeTime
    {256, BackupLCDProc}, // 139 kBackupLCD
    {257, BackupLCDPageProc}, // 140 kBackupLCDPage
    {258, BackupLCDCursorProc}, // 141 kBackupLCDCursorPos
    {264, BackupKeySelectProc}, // 142 kBackupKeySelect
    {272, BackupMemoryEfLibraryProc}, // 143 kBackupMemoryEfLibrary
    {276, BackupMonitorProc}, // 144 kBackupMonitor
    {281, BackupOscSettingProc}, // 145 kBackupOscSetting
    {300, BackupEffectProc}, // 146 kBackupEffect
    {303, SoloInOutGlobalProc}, // 147 kBackupSolo
    {327, OutPortTrimInitProc}, // 148 kOutPortTrimParam
    {341, RejectCommAccessForFirm}, // 149 kAutomixInfo
    {344, RejectCommAccessForFirm}, // 150 kEffectAddOnEnable
    {345, RejectDirectAccess}, // 151 kInputChannelDSPOn
    {346, RejectDirectAccess}, // 152 kBusChannelDSPOn
    {347, RejectDirectAccess}, // 153 kAUXChannelDSPOn
    {348, RejectDirectAccess}, // 154 kMatrixChannelDSPOn
    {349, RejectDirectAccess}, // 155 kStereoChannelDSPOn
    {350, ChPairProc}, // 156 kGlobalPasteIn
    {351, BusPairProc}, // 157 kGlobalPasteBus
    {352, AUXModulePairProc}, // 158 kGlobalPasteAUX
    {364, GlobalPasteProc}, // 159 kGlobalPasteEnable
};

} // namespace

const GroupProcTableDesc groupProcTable = {quint32(sizeof kRows / sizeof kRows[0]), kRows};
