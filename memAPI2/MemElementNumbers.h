// Element numbers of the parameter model: every element by its name (Elem), in element-number
// order. The element-name table, the element descriptions and every table or list that names an
// element take their numbers from here.
#pragma once
#include <QtGlobal>

// X(number, name) for every element, in element-number order without gaps.
// clang-format off
#define TOVRA_MEM_ELEMENTS(X) \
    X(0, kSceneTitle) \
    X(1, kSceneVersion) \
    X(2, kSceneAttribute) \
    X(3, kNumModules) \
    X(4, kScenePairMode) \
    X(5, kSceneDirectOutPre) \
    X(6, kSceneMatrixSend) \
    X(7, kSceneRecallSafeIn) \
    X(8, kSceneRecallSafeBus) \
    X(9, kSceneRecallSafeAUX) \
    X(10, kSceneRecallSafeMatrix) \
    X(11, kSceneRecallSafeStereo) \
    X(12, kSceneRecallSafeEffect) \
    X(13, kSceneRecallSafeGEQ) \
    X(14, kSceneRecallSafeEnable) \
    X(15, kScenePatchLink) \
    X(16, kScenePanMode) \
    X(17, kScenePanLink) \
    X(18, kSceneDelayMode) \
    X(19, kSceneSurroundMode) \
    X(20, kSceneInputGroup) \
    X(21, kSceneOutputGroup) \
    X(22, kInputPhase) \
    X(23, kInputPair) \
    X(24, kInputInsert) \
    X(25, kInputChannelOn) \
    X(26, kInputChannelPan) \
    X(27, kInputFader) \
    X(28, kInputAttenuator) \
    X(29, kInputGate) \
    X(30, kInputComp) \
    X(31, kInputEQ) \
    X(32, kInputDelay) \
    X(33, kInputRouting) \
    X(34, kInputAUX) \
    X(35, kInputAUXPan) \
    X(36, kInputSurround) \
    X(37, kInputGroup) \
    X(38, kBusPair) \
    X(39, kBusInsert) \
    X(40, kBusChannelOn) \
    X(41, kBusBalance) \
    X(42, kBusFader) \
    X(43, kBusAttenuator) \
    X(44, kBusComp) \
    X(45, kBusEQ) \
    X(46, kBusDelay) \
    X(47, kBusToMatrix) \
    X(48, kBusToMatrixPan) \
    X(49, kBusToStereo) \
    X(50, kBusOutGroup) \
    X(51, kAUXPair) \
    X(52, kAUXInsert) \
    X(53, kAUXChannelOn) \
    X(54, kAUXType) \
    X(55, kAUXBalance) \
    X(56, kAUXFader) \
    X(57, kAUXAttenuator) \
    X(58, kAUXComp) \
    X(59, kAUXEQ) \
    X(60, kAUXDelay) \
    X(61, kAUXToMatrix) \
    X(62, kAUXToMatrixPan) \
    X(63, kAUXOutGroup) \
    X(64, kMatrixPair) \
    X(65, kMatrixInsert) \
    X(66, kMatrixChannelOn) \
    X(67, kMatrixBalance) \
    X(68, kMatrixFader) \
    X(69, kMatrixAttenuator) \
    X(70, kMatrixComp) \
    X(71, kMatrixEQ) \
    X(72, kMatrixDelay) \
    X(73, kMatrixOutGroup) \
    X(74, kStereoPair) \
    X(75, kStereoInsert) \
    X(76, kStereoChannelOn) \
    X(77, kStereoBalance) \
    X(78, kStereoFader) \
    X(79, kStereoAttenuator) \
    X(80, kStereoComp) \
    X(81, kStereoEQ) \
    X(82, kStereoDelay) \
    X(83, kStereoToMatrix) \
    X(84, kStereoToMatrixPan) \
    X(85, kStereoOutGroup) \
    X(86, kGEQ) \
    X(87, kEffect) \
    X(88, kPlugin) \
    X(89, kMirt816) \
    X(90, kRemote) \
    X(91, kInFaderGrpMaster) \
    X(92, kInMuteGrpMaster) \
    X(93, kOutFaderGrpMaster) \
    X(94, kOutMuteGrpMaster) \
    X(95, kAuxSendPrePoint) \
    X(96, kSceneRecallSafeRemote) \
    X(97, kSceneRecallSafePlugIn) \
    X(98, kSceneRecallSafeMirt816) \
    X(99, kSceneRecallSafeInMasterFader) \
    X(100, kSceneRecallSafeInMasterMute) \
    X(101, kSceneRecallSafeOutMasterFader) \
    X(102, kSceneRecallSafeOutMasterMute) \
    X(103, kSceneReserved) \
    X(104, kSceneCheckSum) \
    X(105, kChannelInput) \
    X(106, kChannelInsertInput) \
    X(107, kEffectInput) \
    X(108, kInputChannelName) \
    X(109, kSlotOutput) \
    X(110, kOmniOutput) \
    X(111, kBusInsertInput) \
    X(112, kAUXInsertInput) \
    X(113, kMatrixInsertInput) \
    X(114, kStereoInsertInput) \
    X(115, kDirectOut) \
    X(116, kDigital2trOut) \
    X(117, kStereoOut) \
    X(118, kGEQInsertion) \
    X(119, kBusModuleName) \
    X(120, kAUXModuleName) \
    X(121, kMatrixModuleName) \
    X(122, kStereoOutModuleName) \
    X(123, kBusCascadeInput) \
    X(124, kAUXCascadeInput) \
    X(125, kStereoCascadeInput) \
    X(126, kSoloCascadeInput) \
    X(127, kStereoInChannelName) \
    X(128, kSetupPreference) \
    X(129, kSetupDelayFunc) \
    X(130, kSetupGPIFunc) \
    X(131, kSetupEncoderFunc) \
    X(132, kSetupUserDefine) \
    X(133, kSetupUserDefineBank) \
    X(134, kSetupMirt816) \
    X(135, kSetupRemoteFunc) \
    X(136, kSetupTalkback) \
    X(137, kSetupTalkbackSlot) \
    X(138, kSetupTalkbackOmni) \
    X(139, kSetupMeterSetup) \
    X(140, kSetupMachineControl) \
    X(141, kAutomixCopyBank) \
    X(142, kAutomixEditBank) \
    X(143, kSetupArmingGroup) \
    X(144, kSetupMachineConfig) \
    X(145, kSetupTrackConfig) \
    X(146, kSetupMasterConfig) \
    X(147, kSetupPluginUDTPort) \
    X(148, kSetupPluginUDFTitle) \
    X(149, kSetupPluginUDFKnob) \
    X(150, kSetupRemote) \
    X(151, kSetupRemoteUDFBank) \
    X(152, kSetupRemoteUDFBCName) \
    X(153, kSetupRemoteUDFBDForm) \
    X(154, kSetupRemoteFreeChAss) \
    X(155, kSetupPortNameAD) \
    X(156, kSetupPortNameSlotIn) \
    X(157, kSetupPortNameD2TrIn) \
    X(158, kSetupPortNameA2Tr) \
    X(159, kSetupPortNameSlotOut) \
    X(160, kSetupPortNameOmniOut) \
    X(161, kSetupPortNameD2TrOut) \
    X(162, kSetupDIOParam) \
    X(163, kSetupDIODitherSlot) \
    X(164, kSetupDIODitherD2Tr) \
    X(165, kSetupDIOCascade) \
    X(166, kSetupDIOTASCAM) \
    X(167, kSoloSafeInput) \
    X(168, kSoloSafeBus) \
    X(169, kSoloSafeAUX) \
    X(170, kSoloSafeMatrix) \
    X(171, kSoloSafeStereo) \
    X(172, kSetupSolo) \
    X(173, kSetupSoloChOn) \
    X(174, kSetupSoloMasterOn) \
    X(175, kSetupSurrMonitor) \
    X(176, kSetupSurrMoniAssign) \
    X(177, kSetupSurrMoniBus) \
    X(178, kSetupSurrMonitorPatch) \
    X(179, kMuteSafeInput) \
    X(180, kMuteSafeBus) \
    X(181, kMuteSafeAUX) \
    X(182, kMuteSafeMatrix) \
    X(183, kMuteSafeStereo) \
    X(184, kSetupAutomixSetup) \
    X(185, kAutomixEditInput) \
    X(186, kAutomixEditBus) \
    X(187, kAutomixEditAUX) \
    X(188, kAutomixEditMatrix) \
    X(189, kAutomixEditStereo) \
    X(190, kAutomixEditEffect) \
    X(191, kAutomixEditPlugIn) \
    X(192, kAutomixEditRemote) \
    X(193, kAutomixEditParameter) \
    X(194, kAutomixEdit) \
    X(195, kAutomixSafeInput) \
    X(196, kAutomixSafeBus) \
    X(197, kAutomixSafeAUX) \
    X(198, kAutomixSafeMatrix) \
    X(199, kAutomixSafeStereo) \
    X(200, kAutomixSafeEffect) \
    X(201, kAutomixSafePlugIn) \
    X(202, kAutomixSafeRemote) \
    X(203, kSetupNameAutoCopy) \
    X(204, kSetupToHostSerial) \
    X(205, kSetupMIDIRx) \
    X(206, kSetupMIDITx) \
    X(207, kSetupMIDIThruPort) \
    X(208, kSetupProToolsPort) \
    X(209, kSetupHalveroPort) \
    X(210, kSetupTimeReference) \
    X(211, kSetupTimeSignature) \
    X(212, kSetupMIDITxEnable) \
    X(213, kSetupMIDIRxEnable) \
    X(214, kSetupMIDIOmniEnable) \
    X(215, kSetupMIDIEchoEnable) \
    X(216, kSetupMIDIControl) \
    X(217, kSetupPGMChangeTable) \
    X(218, kSetupCntrlChangeTable) \
    X(219, kSetupSurrBusAssign) \
    X(220, kSetupGPIInFunc) \
    X(221, kSetupMIDISetup) \
    X(222, kUserAssignableLayer) \
    X(223, kSetupUserAssignLayer) \
    X(224, kSetupMIDICasLink) \
    X(225, kSetupSurrLRtoSTOut) \
    X(226, kOutPortAttLevel) \
    X(227, kGlobalRecallSafeIn) \
    X(228, kGlobalRecallSafeBus) \
    X(229, kGlobalRecallSafeAUX) \
    X(230, kGlobalRecallSafeMatrix) \
    X(231, kGlobalRecallSafeStereo) \
    X(232, kGlobalRecallSafeEffect) \
    X(233, kGlobalRecallSafeGEQ) \
    X(234, kGlobalRecallSafeEnable) \
    X(235, kGlobalInputFadeTime) \
    X(236, kGlobalBusFadeTime) \
    X(237, kGlobalAUXFadeTime) \
    X(238, kGlobalMatrixFadeTime) \
    X(239, kGlobalStereoFadeTime) \
    X(240, kGlobalInGroupFadeTime) \
    X(241, kGlobalOutGroupFadeTime) \
    X(242, kAutomixEditInputGroup) \
    X(243, kAutomixEditOutputGroup) \
    X(244, kAutomixSafeInputGroup) \
    X(245, kAutomixSafeOutputGroup) \
    X(246, kSetupGroupSoloChOn) \
    X(247, kSetupGroupSoloMasterOn) \
    X(248, kGlobalRecallSafeRemote) \
    X(249, kGlobalRecallSafePlugIn) \
    X(250, kGlobalRecallSafeMirt816) \
    X(251, kGlobalRecallSafeInMasterFader) \
    X(252, kGlobalRecallSafeInMasterMute) \
    X(253, kGlobalRecallSafeOutMasterFader) \
    X(254, kGlobalRecallSafeOutMasterMute) \
    X(255, kSetupCheckSum) \
    X(256, kBackupLCD) \
    X(257, kBackupLCDPage) \
    X(258, kBackupLCDCursorPos) \
    X(259, kBackupGEQCursorPos) \
    X(260, kBackupEffectCursorPos) \
    X(261, kBackupPluginCursorPos) \
    X(262, kBackupLCDHistory) \
    X(263, kBackupSurrLCDPage) \
    X(264, kBackupKeySelect) \
    X(265, kBackupMemoryScene) \
    X(266, kBackupMemoryInPatch) \
    X(267, kBackupMemoryOutPatch) \
    X(268, kBackupMemoryChLibrary) \
    X(269, kBackupMemoryEQLibrary) \
    X(270, kBackupMemoryGtLibrary) \
    X(271, kBackupMemoryCoLibrary) \
    X(272, kBackupMemoryEfLibrary) \
    X(273, kBackupMemoryGEQLibrary) \
    X(274, kBackupMemoryB2SLibrary) \
    X(275, kBackupMemoryMonLibrary) \
    X(276, kBackupMonitor) \
    X(277, kBackupOscAsignAUX) \
    X(278, kBackupOscAsignMatrix) \
    X(279, kBackupOscAsignBus) \
    X(280, kBackupOscAsignStereo) \
    X(281, kBackupOscSetting) \
    X(282, kBackupAutomix) \
    X(283, kBackupCascade) \
    X(284, kBackupFadCalibFlag) \
    X(285, kBackupFadCalibFdRank) \
    X(286, kBackupDIOSlot) \
    X(287, kBackupIntClock) \
    X(288, kBackupWCIn) \
    X(289, kBackupCascadeIn) \
    X(290, kBackupD2TrIn) \
    X(291, kBackupCurrentFs) \
    X(292, kBackupBLUKCategory) \
    X(293, kBackupTrackArm) \
    X(294, kBackupMachine) \
    X(295, kBackupTrackMaster) \
    X(296, kBackupLocateMaster) \
    X(297, kHuiChannel) \
    X(298, kHuiPanel) \
    X(299, kHuiDisplay) \
    X(300, kBackupEffect) \
    X(301, kBackupEffectKnobLine) \
    X(302, kBackupJoyStick) \
    X(303, kBackupSolo) \
    X(304, kBackupInPatchTitle) \
    X(305, kBackupOutPatchTitle) \
    X(306, kBackupChLibraryTitle) \
    X(307, kBackupEQLibraryTitle) \
    X(308, kBackupGtLibraryTitle) \
    X(309, kBackupCoLibraryTitle) \
    X(310, kBackupEfLibraryTitle) \
    X(311, kBackupGEQLibraryTitle) \
    X(312, kBackupB2SLibraryTitle) \
    X(313, kBackupMonLibraryTitle) \
    X(314, kBackupPanelPrefs) \
    X(315, kAutomixScene) \
    X(316, kAutomixInPatchLib) \
    X(317, kAutomixOutPatchLib) \
    X(318, kAutomixInputLib) \
    X(319, kAutomixBusLib) \
    X(320, kAutomixAUXLib) \
    X(321, kAutomixMatrixLib) \
    X(322, kAutomixStereoLib) \
    X(323, kAutomixEffectLib) \
    X(324, kAutomixGEQLib) \
    X(325, kAutomixB2SLib) \
    X(326, kAutomixMonLib) \
    X(327, kOutPortTrimParam) \
    X(328, kOutPortTrimLevel) \
    X(329, kBackupSurroundFast) \
    X(330, kBackupDimmBack) \
    X(331, kEQBand) \
    X(332, kSetupMachineDaw) \
    X(333, kOperationLock) \
    X(334, kBackupLCDGeneral) \
    X(335, kInputAutoStatus) \
    X(336, kBusAutoStatus) \
    X(337, kAUXAutoStatus) \
    X(338, kMatrixAutoStatus) \
    X(339, kStereoAutoStatus) \
    X(340, kRemoteAutoStatus) \
    X(341, kAutomixInfo) \
    X(342, kInGrpMasterAutoStatus) \
    X(343, kOutGrpMasterAutoStatus) \
    X(344, kEffectAddOnEnable) \
    X(345, kInputChannelDSPOn) \
    X(346, kBusChannelDSPOn) \
    X(347, kAUXChannelDSPOn) \
    X(348, kMatrixChannelDSPOn) \
    X(349, kStereoChannelDSPOn) \
    X(350, kGlobalPasteIn) \
    X(351, kGlobalPasteBus) \
    X(352, kGlobalPasteAUX) \
    X(353, kGlobalPasteMatrix) \
    X(354, kGlobalPasteStereo) \
    X(355, kGlobalPasteEffect) \
    X(356, kGlobalPasteGEQ) \
    X(357, kGlobalPasteRemote) \
    X(358, kGlobalPastePlugIn) \
    X(359, kGlobalPasteMirt816) \
    X(360, kGlobalPasteInMasterFader) \
    X(361, kGlobalPasteInMasterMute) \
    X(362, kGlobalPasteOutMasterFader) \
    X(363, kGlobalPasteOutMasterMute) \
    X(364, kGlobalPasteEnable) \
    X(365, kCardFiler) \
    X(366, kTouchSenseSel) \
    X(367, kMeterInputRaw) \
    X(368, kMeterInput12P) \
    X(369, kMeterInput12H) \
    X(370, kMeterBusRaw) \
    X(371, kMeterBus12P) \
    X(372, kMeterBus12H) \
    X(373, kMeterAUXRaw) \
    X(374, kMeterAUX12P) \
    X(375, kMeterAUX12H) \
    X(376, kMeterMatrixRaw) \
    X(377, kMeterMatrix12P) \
    X(378, kMeterMatrix12H) \
    X(379, kMeterStereoRaw) \
    X(380, kMeterStereo12P) \
    X(381, kMeterStereo12H) \
    X(382, kMeterStereo32P) \
    X(383, kMeterStereo32H) \
    X(384, kMeterEffectRaw) \
    X(385, kMeterEffect12P) \
    X(386, kMeterEffect12H) \
    X(387, kMeterGEQRaw) \
    X(388, kMeterGEQ12P) \
    X(389, kMeterGEQ12H) \
    X(390, kMeterCRRaw) \
    X(391, kMeterCR32P) \
    X(392, kMeterCR32H) \
    X(393, kMeterMonitorRaw) \
    X(394, kMeterMonitor12P) \
    X(395, kMeterMonitor12H) \
    X(396, kMeterOscRaw) \
    X(397, kMeterOsc12P) \
    X(398, kMeterOsc12H) \
    X(399, kFaderTouchSens) \
    X(400, kDawOpPhase) \
    X(401, kDawOpInsert) \
    X(402, kDawOpDelay) \
    X(403, kDawOpRouting) \
    X(404, kDawOpGate) \
    X(405, kDawOpComp) \
    X(406, kDawOpAtt) \
    X(407, kDawOpAllEq) \
    X(408, kDawOpEq) \
    X(409, kDawOpSend) \
    X(410, kDawOpPanSurround) \
    X(411, kMCSPanner) \
    X(412, kMorraWindow)
// clang-format on

namespace Elem {
// An unscoped enum, so a name converts to a plain integer and can index an element table directly,
// as in elements[MemElem::kSetupSolo], while the namespace still keeps the names out of the global
// scope. The fixed type quint32 matches the counters that loop over elements, so comparisons do
// not mix signed and unsigned values. The numbers are more than labels: they select the record in
// the description table, and the creation order is a permutation of them. Changing the number of
// an existing element therefore means changing those tables with it.
enum : quint32 {
// Turns one row into one enumerator with its value spelled out: X(23, kInputPair) becomes
// "kInputPair = 23,". The value comes from the row and not from its position, so a row with a
// wrong number would still compile at this point, and so would two names with the same number. A
// name used twice does fail here, as a redefinition. The comma left after the last row is allowed
// in an enum.
#define TOVRA_MEM_ELEMENT_NUMBER(number, name) name = number,
  // The list macro calls whatever macro it is handed once per row, so the helper has to be defined
  // up to this point and can be dropped right after it. Undefining it keeps the helper name from
  // reaching the files that include this header. The list macro itself stays defined, which lets
  // other code expand the same rows in its own form and stay in step with these numbers.
  TOVRA_MEM_ELEMENTS(TOVRA_MEM_ELEMENT_NUMBER)
#undef TOVRA_MEM_ELEMENT_NUMBER
};

// The number of elements: one for each element the list names.
#define TOVRA_MEM_ELEMENT_ONE(number, name) +1
// Expands to 0 +1 +1 and so on, one step per row, which gives 413 for rows 0 to 412. The sum
// counts rows and ignores their numbers, so it can be held against the numbers in the check below.
// Adding a row raises kNumElementDesc too, and with it the declared size of ElemSeqTable. The
// description table has to gain a record at the same time, because CElementImageLayout compares
// the two counts and stays invalid when they differ. As it stands outside the enum, the count is
// not itself an element.
inline constexpr quint32 kElementCount = 0 TOVRA_MEM_ELEMENTS(TOVRA_MEM_ELEMENT_ONE);
#undef TOVRA_MEM_ELEMENT_ONE

namespace detail {
// Keeps the number of a row and drops its name, so X(0, kSceneTitle) contributes "0,". The
// trailing comma is permitted in a braced initializer as it is in the enum, so the last row needs
// no special form.
#define TOVRA_MEM_ELEMENT_LISTED(number, name) number,
// Holds the numbers in the order the rows are written, which the enum cannot show because its
// values do not record their order. The array takes its length from the rows, so it grows with the
// list. It is there for the compile-time check; code that needs an element's number should use the
// enumerator. Being inline, it is one shared object however many files include the header.
inline constexpr quint32 kListedNumbers[] = {TOVRA_MEM_ELEMENTS(TOVRA_MEM_ELEMENT_LISTED)};
#undef TOVRA_MEM_ELEMENT_LISTED

// Being constexpr, the function can run inside the static_assert below, so a list out of order
// stops the build before a wrong number can reach a table. It walks the rows next to a counter and
// gives up at the first row that differs. That one comparison catches a gap, a repeat and a
// swapped pair alike, since each puts some row at a place other than its number.
constexpr bool listedInOrder()
{
  // Starts at 0 because the numbers serve directly as array indexes. A list that began at 1 would
  // fail on its first row.
  quint32 expected = 0;
  // Visits the rows as written and does not sort them first, so a complete set of numbers in the
  // wrong order is refused too.
  for (const quint32 number : kListedNumbers) {
    // The comparison uses the counter's value before the increment, so row and counter advance
    // together. For rows 0, 1, 3 the third compares 3 with 2 and fails, which is a gap; for rows
    // 0, 1, 1 it compares 1 with 2 and fails, which is a repeat. After row 412 the counter stands
    // at 413.
    if (number != expected++)
      return false;
  }
  // The increment has run once for each row by now, so the counter equals the number of rows
  // visited and has to match the separately built sum. This ties kElementCount to the list: when
  // both agree, the last element is kElementCount - 1, and a loop from 0 up to but not including
  // the count meets each element number once.
  return expected == kElementCount;
}
}  // namespace detail
// Checks the numbers only, not which name stands beside which number: two names exchanged between
// rows still pass, although each would then select the other's description record. A row put in
// the middle forces all later rows to be renumbered before this compiles again, and the tables
// indexed by number must move with them. Code that loops between two named elements, such as
// kBackupMemoryScene to kBackupMemoryMonLibrary, also takes in whatever is placed between them. A
// row added at the end leaves the existing numbers alone and extends the last library base.
static_assert(detail::listedInOrder(), "the element list runs from 0 to the last element without gaps");

// The first element of each library base by which the device addresses an element (the base and
// the element's index within it): bases 1 to 4, the last running to the last element.
inline constexpr quint32 kLibraryBaseFirst[] = {kSceneTitle, kChannelInput, kSetupPreference, kBackupLCD};
}  // namespace Elem

// The elements the memory engine refers to by name.
namespace MemElem {
using Elem::kAUXBalance;
using Elem::kAUXChannelDSPOn;
using Elem::kAUXChannelOn;
using Elem::kAUXComp;
using Elem::kAUXEQ;
using Elem::kAUXFader;
using Elem::kAUXOutGroup;
using Elem::kAUXPair;
using Elem::kAUXType;
using Elem::kBackupCurrentFs;
using Elem::kBackupMemoryMonLibrary;
using Elem::kBackupMemoryScene;
using Elem::kBusBalance;
using Elem::kBusChannelDSPOn;
using Elem::kBusChannelOn;
using Elem::kBusComp;
using Elem::kBusEQ;
using Elem::kBusFader;
using Elem::kBusModuleName;
using Elem::kBusOutGroup;
using Elem::kBusPair;
using Elem::kEffect;
using Elem::kEffectAddOnEnable;
using Elem::kGEQ;
using Elem::kInputAttenuator;
using Elem::kInputAUX;
using Elem::kInputAUXPan;
using Elem::kInputChannelDSPOn;
using Elem::kInputChannelName;
using Elem::kInputChannelOn;
using Elem::kInputChannelPan;
using Elem::kInputComp;
using Elem::kInputEQ;
using Elem::kInputFader;
using Elem::kInputGate;
using Elem::kInputGroup;
using Elem::kInputInsert;
using Elem::kInputPair;
using Elem::kMatrixBalance;
using Elem::kMatrixChannelDSPOn;
using Elem::kMatrixChannelOn;
using Elem::kMatrixComp;
using Elem::kMatrixEQ;
using Elem::kMatrixFader;
using Elem::kMatrixOutGroup;
using Elem::kMatrixPair;
using Elem::kMirt816;
using Elem::kNumModules;
using Elem::kPlugin;
using Elem::kRemote;
using Elem::kSceneCheckSum;
using Elem::kSceneInputGroup;
using Elem::kSceneOutputGroup;
using Elem::kScenePanLink;
using Elem::kSceneReserved;
using Elem::kSceneTitle;
using Elem::kSceneVersion;
using Elem::kSetupNameAutoCopy;
using Elem::kSetupPortNameA2Tr;
using Elem::kSetupPortNameAD;
using Elem::kSetupPortNameD2TrOut;
using Elem::kSetupPortNameSlotOut;
using Elem::kSetupPreference;
using Elem::kSetupSolo;
using Elem::kSetupSoloMasterOn;
using Elem::kStereoBalance;
using Elem::kStereoChannelDSPOn;
using Elem::kStereoChannelOn;
using Elem::kStereoComp;
using Elem::kStereoEQ;
using Elem::kStereoFader;
using Elem::kStereoInChannelName;
using Elem::kStereoOutGroup;
using Elem::kStereoOutModuleName;
using Elem::kStereoPair;
using Elem::kStereoToMatrixPan;
using Elem::kTouchSenseSel;
}  // namespace MemElem
