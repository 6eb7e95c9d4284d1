// The change handler of each element that has one, in the order they are installed.
// 160 rows, each naming a different element; one handler may serve several elements.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/ChannelOnMuteProcs.h"
#include "memAPI2/handlers/ChannelPairProcs.h"
#include "memAPI2/handlers/CompLinkProcs.h"
#include "memAPI2/handlers/DisplayKeyProcs.h"
#include "memAPI2/handlers/EffectProcs.h"
#include "memAPI2/handlers/EqDelaySendProcs.h"
#include "memAPI2/handlers/FaderGroupProcs.h"
#include "memAPI2/handlers/GateAttenuatorProcs.h"
#include "memAPI2/handlers/GroupMembershipProcs.h"
#include "memAPI2/handlers/GroupProcTable.h"
#include "memAPI2/handlers/MonitorProcs.h"
#include "memAPI2/handlers/NameCopyProcs.h"
#include "memAPI2/handlers/PanProcs.h"
#include "memAPI2/handlers/PatchCascadeProcs.h"
#include "memAPI2/handlers/PluginKnobProcs.h"
#include "memAPI2/handlers/PreferenceLayerProcs.h"
#include "memAPI2/handlers/RejectProcs.h"
#include "memAPI2/handlers/SetupPortProcs.h"
#include "memAPI2/handlers/SoloProcs.h"
#include "memAPI2/handlers/SurroundMonitorProcs.h"
#include "memAPI2/handlers/SurroundPanProcs.h"

using namespace Elem;

namespace {

// Handlers are shared, so an edit to one reaches several elements. ChPairProc serves rows 1, 11,
// 130, 134 and 156, AUXModulePairProc rows 3, 37, 47, 132, 136 and 158, and InputPatchProc rows
// 79, 80 and 85-87. Similar elements can still differ: kMatrixInsert and kStereoInsert use the
// plain PairProc, while kBusInsert has BusInsertProc and kAUXInsert has AUXModulePairProc. The
// trailing numbers are row positions, not element numbers, so a row added in the middle shifts the
// numbers after it. Keep one row per element, since two rows for one element would name two
// competing handlers.
const GroupProcEntry kRows[] = {
    {kScenePairMode, PairModeProc},  // 0
    {kSceneRecallSafeIn, ChPairProc},  // 1
    {kSceneRecallSafeBus, BusPairProc},  // 2
    {kSceneRecallSafeAUX, AUXModulePairProc},  // 3
    {kSceneRecallSafeEnable, SceneRecallSafeEnableProc},  // 4
    {kScenePanMode, PanModeProc},  // 5
    {kScenePanLink, PanLinkProc},  // 6
    {kSceneSurroundMode, SurrModeProc},  // 7
    {kSceneInputGroup, SceneInGroupProc},  // 8
    {kSceneOutputGroup, SceneOutGroupProc},  // 9
    {kInputPair, InputPairProc},  // 10
    {kInputInsert, ChPairProc},  // 11
    {kInputChannelOn, ChOnProc},  // 12
    {kInputChannelPan, ChPanProc},  // 13
    {kInputFader, ChFaderProc},  // 14
    {kInputAttenuator, InputAttenuatorProc},  // 15
    {kInputGate, ChGateProc},  // 16
    {kInputComp, ChCompProc},  // 17
    {kInputEQ, ChEQProc},  // 18
    {kInputDelay, ChDelayProc},  // 19
    {kInputAUX, ChPairAUXProc},  // 20
    {kInputAUXPan, ChPanLinkProc},  // 21
    {kInputRouting, InputRoutingProc},  // 22
    {kInputSurround, InputSurroundProc},  // 23
    {kInputGroup, InGroupProc},  // 24
    {kBusPair, PairProc},  // 25
    {kBusInsert, BusInsertProc},  // 26
    {kBusChannelOn, BusOnProc},  // 27
    {kBusFader, BusFaderProc},  // 28
    {kBusAttenuator, BusAttenuatorProc},  // 29
    {kBusComp, BusCompProc},  // 30
    {kBusEQ, BusEQProc},  // 31
    {kBusDelay, BusDelayProc},  // 32
    {kBusToMatrix, BusToMatrixProc},  // 33
    {kBusToStereo, BusToStereoProc},  // 34
    {kBusOutGroup, BusGroupProc},  // 35
    {kAUXPair, AUXPairProc},  // 36
    {kAUXInsert, AUXModulePairProc},  // 37
    {kAUXChannelOn, AUXOnProc},  // 38
    {kAUXType, AUXTypeProc},  // 39
    {kAUXFader, AUXFaderProc},  // 40
    {kAUXAttenuator, AUXAttenuatorProc},  // 41
    {kAUXComp, AUXCompProc},  // 42
    {kAUXEQ, AUXEQProc},  // 43
    {kAUXDelay, AUXDelayProc},  // 44
    {kAUXToMatrix, BusToMatrixProc},  // 45
    {kAUXOutGroup, AUXGroupProc},  // 46
    {kAuxSendPrePoint, AUXModulePairProc},  // 47
    {kMatrixPair, PairProc},  // 48
    {kMatrixInsert, PairProc},  // 49
    {kMatrixChannelOn, MatrixOnProc},  // 50
    {kMatrixBalance, MatrixBalanceProc},  // 51
    {kMatrixFader, MatrixFaderProc},  // 52
    {kMatrixAttenuator, MatrixPairProc},  // 53
    {kMatrixComp, MatrixCompProc},  // 54
    {kMatrixEQ, MatrixEQProc},  // 55
    {kMatrixDelay, MatrixDelayProc},  // 56
    {kMatrixOutGroup, MatrixGroupProc},  // 57
    {kStereoPair, PairProc},  // 58
    {kStereoInsert, PairProc},  // 59
    {kStereoChannelOn, StereoOnProc},  // 60
    {kStereoBalance, StereoBalanceProc},  // 61
    {kStereoFader, StereoFaderProc},  // 62
    {kStereoAttenuator, StereoPairProc},  // 63
    {kStereoComp, StereoCompProc},  // 64
    {kStereoEQ, StereoEQProc},  // 65
    {kStereoDelay, StereoDelayProc},  // 66
    {kStereoToMatrix, BusToMatrixProc},  // 67
    {kStereoOutGroup, StereoGroupProc},  // 68
    {kGEQ, GEQProc},  // 69
    {kEffect, EffectProc},  // 70
    {kInFaderGrpMaster, InGroupMasterFaderProc},  // 71
    {kInMuteGrpMaster, InGroupMasterMuteProc},  // 72
    {kOutMuteGrpMaster, OutGroupMasterMuteProc},  // 73
    {kSetupMachineConfig, SetupMachineConfigProc},  // 74
    {kSetupPluginUDTPort, SetupPluginUDTPortProc},  // 75
    {kPlugin, PluginProc},  // 76
    {kSetupPluginUDFKnob, PluginKnobMinMaxProc},  // 77
    {kSetupRemote, SetupRemoteProc},  // 78
    {kChannelInput, InputPatchProc},  // 79
    {kChannelInsertInput, InputPatchProc},  // 80
    {kEffectInput, DataLimitProc},  // 81
    {kInputChannelName, ChNameCopyProc},  // 82
    {kSlotOutput, SlotOutProc},  // 83
    {kOmniOutput, OmniOutProc},  // 84
    {kBusInsertInput, InputPatchProc},  // 85
    {kAUXInsertInput, InputPatchProc},  // 86
    {kStereoInsertInput, InputPatchProc},  // 87
    {kDirectOut, DirectOutProc},  // 88
    {kDigital2trOut, D2TrOutProc},  // 89
    {kGEQInsertion, GEQInsertProc},  // 90
    {kBusModuleName, BusNameCopyProc},  // 91
    {kAUXModuleName, AUXNameCopyProc},  // 92
    {kMatrixModuleName, MatrixNameCopyProc},  // 93
    {kStereoOutModuleName, StereoNameCopyProc},  // 94
    {kBusCascadeInput, CascadeInProc},  // 95
    {kAUXCascadeInput, CascadeInProc},  // 96
    {kStereoCascadeInput, CascadeInProc},  // 97
    {kSoloCascadeInput, CascadeInProc},  // 98
    {kStereoInChannelName, StereoInNameCopyProc},  // 99
    {kSetupPreference, PreferenceProc},  // 100
    {kSetupMirt816, SetupMirt816Proc},  // 101
    {kSetupRemoteFunc, SetRemoteTerminalProc},  // 102
    {kSetupMachineControl, SetupMachineControlProc},  // 103
    {kSetupPortNameAD, ADNameCopyProc},  // 104
    {kSetupPortNameSlotIn, SlotInNameCopyProc},  // 105
    {kSetupPortNameD2TrIn, D2TrInNameCopyProc},  // 106
    {kSetupPortNameA2Tr, A2TrNameCopyProc},  // 107
    {kSetupPortNameSlotOut, SlotOutNameCopyProc},  // 108
    {kSetupPortNameOmniOut, OmniOutNameCopyProc},  // 109
    {kSetupPortNameD2TrOut, D2TrOutNameCopyProc},  // 110
    {kSetupDIOParam, SetupDIOParamProc},  // 111
    {kSetupSolo, SetupSolo},  // 112
    {kSetupSoloChOn, SetupSoloChOnProc},  // 113
    {kSetupSoloMasterOn, SetupSoloMasterOnProc},  // 114
    {kSetupGroupSoloChOn, SetupSoloInGroupOnProc},  // 115
    {kSetupGroupSoloMasterOn, SetupSoloOutGroupOnProc},  // 116
    {kSetupSurrMonitor, SetupSurrMonitorProc},  // 117
    {kSetupSurrMoniBus, SetupSurrMoniBusProc},  // 118
    {kSetupSurrMonitorPatch, SetupSurrMoniPatchProc},  // 119
    {kSetupToHostSerial, SetModeToHostProc},  // 120
    {kSetupMIDIRx, SetupMIDIRxProc},  // 121
    {kSetupMIDITx, SetupMIDITxProc},  // 122
    {kSetupMIDIThruPort, SetupMIDIThruPortProc},  // 123
    {kSetupProToolsPort, SetupProToolsPortProc},  // 124
    {kSetupHalveroPort, SetupHalveroPortProc},  // 125
    {kSetupTimeReference, SetupTimeReferenceProc},  // 126
    {kSetupSurrBusAssign, SurrBusAssignProc},  // 127
    {kUserAssignableLayer, UserAssignableLayerProc},  // 128
    {kSetupMIDICasLink, SetupMIDICasLinkProc},  // 129
    {kGlobalRecallSafeIn, ChPairProc},  // 130
    {kGlobalRecallSafeBus, BusPairProc},  // 131
    {kGlobalRecallSafeAUX, AUXModulePairProc},  // 132
    {kGlobalRecallSafeEnable, SceneRecallSafeEnableProc},  // 133
    {kGlobalInputFadeTime, ChPairProc},  // 134
    {kGlobalBusFadeTime, BusPairProc},  // 135
    {kGlobalAUXFadeTime, AUXModulePairProc},  // 136
    {kGlobalMatrixFadeTime, MatrixPairProc},  // 137
    {kGlobalStereoFadeTime, StereoPairProc},  // 138
    {kBackupLCD, BackupLCDProc},  // 139
    {kBackupLCDPage, BackupLCDPageProc},  // 140
    {kBackupLCDCursorPos, BackupLCDCursorProc},  // 141
    {kBackupKeySelect, BackupKeySelectProc},  // 142
    {kBackupMemoryEfLibrary, BackupMemoryEfLibraryProc},  // 143
    {kBackupMonitor, BackupMonitorProc},  // 144
    {kBackupOscSetting, BackupOscSettingProc},  // 145
    {kBackupEffect, BackupEffectProc},  // 146
    {kBackupSolo, SoloInOutGlobalProc},  // 147
    {kOutPortTrimParam, OutPortTrimInitProc},  // 148
    {kAutomixInfo, RejectCommAccessForFirm},  // 149
    {kEffectAddOnEnable, RejectCommAccessForFirm},  // 150
    {kInputChannelDSPOn, RejectDirectAccess},  // 151
    {kBusChannelDSPOn, RejectDirectAccess},  // 152
    {kAUXChannelDSPOn, RejectDirectAccess},  // 153
    {kMatrixChannelDSPOn, RejectDirectAccess},  // 154
    {kStereoChannelDSPOn, RejectDirectAccess},  // 155
    {kGlobalPasteIn, ChPairProc},  // 156
    {kGlobalPasteBus, BusPairProc},  // 157
    {kGlobalPasteAUX, AUXModulePairProc},  // 158
    {kGlobalPasteEnable, GlobalPasteProc},  // 159
};

}  // namespace

// The row count is computed from the array itself, so adding or removing a row needs no second
// edit here: 160 rows times the row size, divided by the row size, gives 160. The cast narrows the
// size_t result to the quint32 field. kRows is private to this file, so its rows are reached from
// outside through this descriptor; the pointer stays valid for the whole run because the array has
// static storage. A const at namespace scope is itself private unless an earlier declaration makes
// it extern, so that declaration must stay visible here.
const GroupProcTableDesc groupProcTable = {quint32(sizeof kRows / sizeof kRows[0]), kRows};
