// Structure of the change-handler table and its installation.
#include "support/HandlerModel.h"

#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "memAPI2/handlers/GroupProcTable.h"

#include <set>

namespace {

// The element of each row, by name, in stored order.
const char* const kRowElementNames[] = {
    "kScenePairMode",
    "kSceneRecallSafeIn",
    "kSceneRecallSafeBus",
    "kSceneRecallSafeAUX",
    "kSceneRecallSafeEnable",
    "kScenePanMode",
    "kScenePanLink",
    "kSceneSurroundMode",
    "kSceneInputGroup",
    "kSceneOutputGroup",
    "kInputPair",
    "kInputInsert",
    "kInputChannelOn",
    "kInputChannelPan",
    "kInputFader",
    "kInputAttenuator",
    "kInputGate",
    "kInputComp",
    "kInputEQ",
    "kInputDelay",
    "kInputAUX",
    "kInputAUXPan",
    "kInputRouting",
    "kInputSurround",
    "kInputGroup",
    "kBusPair",
    "kBusInsert",
    "kBusChannelOn",
    "kBusFader",
    "kBusAttenuator",
    "kBusComp",
    "kBusEQ",
    "kBusDelay",
    "kBusToMatrix",
    "kBusToStereo",
    "kBusOutGroup",
    "kAUXPair",
    "kAUXInsert",
    "kAUXChannelOn",
    "kAUXType",
    "kAUXFader",
    "kAUXAttenuator",
    "kAUXComp",
    "kAUXEQ",
    "kAUXDelay",
    "kAUXToMatrix",
    "kAUXOutGroup",
    "kAuxSendPrePoint",
    "kMatrixPair",
    "kMatrixInsert",
    "kMatrixChannelOn",
    "kMatrixBalance",
    "kMatrixFader",
    "kMatrixAttenuator",
    "kMatrixComp",
    "kMatrixEQ",
    "kMatrixDelay",
    "kMatrixOutGroup",
    "kStereoPair",
    "kStereoInsert",
    "kStereoChannelOn",
    "kStereoBalance",
    "kStereoFader",
    "kStereoAttenuator",
    "kStereoComp",
    "kStereoEQ",
    "kStereoDelay",
    "kStereoToMatrix",
    "kStereoOutGroup",
    "kGEQ",
    "kEffect",
    "kInFaderGrpMaster",
    "kInMuteGrpMaster",
    "kOutMuteGrpMaster",
    "kSetupMachineConfig",
    "kSetupPluginUDTPort",
    "kPlugin",
    "kSetupPluginUDFKnob",
    "kSetupRemote",
    "kChannelInput",
    "kChannelInsertInput",
    "kEffectInput",
    "kInputChannelName",
    "kSlotOutput",
    "kOmniOutput",
    "kBusInsertInput",
    "kAUXInsertInput",
    "kStereoInsertInput",
    "kDirectOut",
    "kDigital2trOut",
    "kGEQInsertion",
    "kBusModuleName",
    "kAUXModuleName",
    "kMatrixModuleName",
    "kStereoOutModuleName",
    "kBusCascadeInput",
    "kAUXCascadeInput",
    "kStereoCascadeInput",
    "kSoloCascadeInput",
    "kStereoInChannelName",
    "kSetupPreference",
    "kSetupMirt816",
    "kSetupRemoteFunc",
    "kSetupMachineControl",
    "kSetupPortNameAD",
    "kSetupPortNameSlotIn",
    "kSetupPortNameD2TrIn",
    "kSetupPortNameA2Tr",
    "kSetupPortNameSlotOut",
    "kSetupPortNameOmniOut",
    "kSetupPortNameD2TrOut",
    "kSetupDIOParam",
    "kSetupSolo",
    "kSetupSoloChOn",
    "kSetupSoloMasterOn",
    "kSetupGroupSoloChOn",
    "kSetupGroupSoloMasterOn",
    "kSetupSurrMonitor",
    "kSetupSurrMoniBus",
    "kSetupSurrMonitorPatch",
    "kSetupToHostSerial",
    "kSetupMIDIRx",
    "kSetupMIDITx",
    "kSetupMIDIThruPort",
    "kSetupProToolsPort",
    "kSetupHalveroPort",
    "kSetupTimeReference",
    "kSetupSurrBusAssign",
    "kUserAssignableLayer",
    "kSetupMIDICasLink",
    "kGlobalRecallSafeIn",
    "kGlobalRecallSafeBus",
    "kGlobalRecallSafeAUX",
    "kGlobalRecallSafeEnable",
    "kGlobalInputFadeTime",
    "kGlobalBusFadeTime",
    "kGlobalAUXFadeTime",
    "kGlobalMatrixFadeTime",
    "kGlobalStereoFadeTime",
    "kBackupLCD",
    "kBackupLCDPage",
    "kBackupLCDCursorPos",
    "kBackupKeySelect",
    "kBackupMemoryEfLibrary",
    "kBackupMonitor",
    "kBackupOscSetting",
    "kBackupEffect",
    "kBackupSolo",
    "kOutPortTrimParam",
    "kAutomixInfo",
    "kEffectAddOnEnable",
    "kInputChannelDSPOn",
    "kBusChannelDSPOn",
    "kAUXChannelDSPOn",
    "kMatrixChannelDSPOn",
    "kStereoChannelDSPOn",
    "kGlobalPasteIn",
    "kGlobalPasteBus",
    "kGlobalPasteAUX",
    "kGlobalPasteEnable",
};

// Turns an element name into its global number by adding the index within its library to that
// library's first number. The caller must hold a reference from NS_LookupUtility::AddRef while it
// calls this, as the table test does.
quint32 elementNumberOf(const char* name)
{
  // Indexed by libraryBase: base 3 with element index 7 gives 128 + 7 = 135. Bases 0 and 1 both
  // count from 0, and base 5 starts at 412, the last of the 413 elements.
  static const quint32 kBaseFirst[] = {0, 0, 105, 128, 256, 412};
  NS_LookupUtility::element_s address{};
  // The bound on libraryBase keeps the index inside the six entries above. A failed lookup returns
  // a number no valid row can hold, so the caller's comparison fails and prints the name.
  if (!NS_LookupUtility::lookup(address, name, nullptr) || address.libraryBase > 5)
    return 0xFFFFFFFFu;
  return kBaseFirst[address.libraryBase] + address.elementIndex;
}

}  // namespace

TEST(GroupProcTable, RowsNameDistinctElementsInStoredOrder)
{
  // Both sizes are ASSERTed before the loop because it uses one index for the table and for the
  // name list. With more rows than names it would read past the end of the list.
  ASSERT_EQ(groupProcTable.rowCount, kGroupProcTableRows);
  ASSERT_EQ(sizeof kRowElementNames / sizeof kRowElementNames[0], size_t(kGroupProcTableRows));
  // The reference spans all the lookups in the loop. The checks inside are EXPECTs, which carry on
  // after a failure, so the matching Release is always reached.
  NS_LookupUtility::AddRef();
  std::set<quint32> elementsSeen;
  // Collects the distinct handler pointers. Rows may share a handler, so this set ends up smaller
  // than the table.
  std::set<GroupProc> handlers;
  for (quint32 i = 0; i < groupProcTable.rowCount; ++i) {
    const GroupProcEntry& row = groupProcTable.rows[i];
    // Element numbers run from 0 to 412, the same range the installation test walks.
    EXPECT_LT(row.element, 413u) << "row " << i;
    EXPECT_EQ(row.element, elementNumberOf(kRowElementNames[i])) << "row " << i << " " << kRowElementNames[i];
    // insert reports false in second when the number is already in the set, which makes a repeated
    // element fail at its second row. Two rows for one element would compete for its single
    // handler pointer.
    EXPECT_TRUE(elementsSeen.insert(row.element).second) << "element " << row.element << " twice";
    EXPECT_NE(row.handler, nullptr) << "row " << i;
    handlers.insert(row.handler);
  }
  NS_LookupUtility::Release();
  // Counts handlers, not rows: a new row that reuses a handler leaves 127 as it is, while one with
  // a handler of its own raises it and needs this number changed.
  EXPECT_EQ(handlers.size(), 127u);
}

// Checks the installation in both directions. The first loop compares each row's handler with the
// one its element holds and remembers the element; the second uses that set to find the elements
// that must have none.
TEST_F(HandlerModel, EveryRowIsInstalledAndNothingElse)
{
  std::set<quint32> withRow;
  for (quint32 i = 0; i < groupProcTable.rowCount; ++i) {
    const GroupProcEntry& row = groupProcTable.rows[i];
    withRow.insert(row.element);
    EXPECT_EQ(el(row.element)->GetGroupProcPtr(), row.handler) << row.element;
  }
  // Walks the whole element range, since the table alone cannot reveal a handler set on an element
  // without a row. Such an element must hold a null pointer.
  for (quint32 e = 0; e < 413; ++e) {
    if (!withRow.count(e)) {
      EXPECT_EQ(el(e)->GetGroupProcPtr(), nullptr) << e;
    }
  }
}
