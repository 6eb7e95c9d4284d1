#include "memAPI2/PairTables.h"

#define W(x) quint8(((x) >> 8) & 0xFF), quint8((x) & 0xFF)
#define ROW(e, first, last, mode) W(e), W(first), W(last), W(mode)

namespace {

const quint8 kChPairBytes[] = {
    W(27),
    ROW(37, 0, 24, 1),  // kInputGroup
    ROW(29, 0, 10, 0),  // kInputGate
    ROW(24, 0, 2, 0),   // kInputInsert
    ROW(28, 0, 1, 0),   // kInputAttenuator
    ROW(31, 0, 15, 0),  // kInputEQ
    ROW(30, 0, 9, 0),   // kInputComp
    ROW(25, 0, 0, 0),   // kInputChannelOn
    ROW(345, 0, 0, 0),  // kInputChannelDSPOn
    ROW(27, 0, 1, 0),   // kInputFader
    ROW(34, 1, 2, 0),   // kInputAUX: pre switch and level of AUX 1-12
    ROW(34, 4, 5, 0),
    ROW(34, 7, 8, 0),
    ROW(34, 10, 11, 0),
    ROW(34, 13, 14, 0),
    ROW(34, 16, 17, 0),
    ROW(34, 19, 20, 0),
    ROW(34, 22, 23, 0),
    ROW(34, 25, 26, 0),
    ROW(34, 28, 29, 0),
    ROW(34, 31, 32, 0),
    ROW(34, 34, 35, 0),
    ROW(173, 0, 0, 1),  // kSetupSoloChOn
    ROW(173, 1, 1, 0),
    ROW(7, 0, 0, 0),    // kSceneRecallSafeIn
    ROW(227, 0, 0, 0),  // kGlobalRecallSafeIn
    ROW(235, 0, 0, 0),  // kGlobalInputFadeTime
    ROW(350, 0, 0, 0),  // kGlobalPasteIn
};

const quint8 kBusPairBytes[] = {
    W(15),
    ROW(50, 0, 16, 1),  // kBusOutGroup
    ROW(39, 0, 2, 0),   // kBusInsert
    ROW(43, 0, 1, 0),   // kBusAttenuator
    ROW(45, 0, 15, 0),  // kBusEQ
    ROW(44, 0, 9, 0),   // kBusComp
    ROW(40, 0, 0, 0),   // kBusChannelOn
    ROW(346, 0, 0, 0),  // kBusChannelDSPOn
    ROW(42, 0, 1, 0),   // kBusFader
    ROW(47, 0, 15, 0),  // kBusToMatrix
    ROW(49, 0, 1, 0),   // kBusToStereo
    ROW(8, 0, 0, 0),    // kSceneRecallSafeBus
    ROW(228, 0, 0, 0),  // kGlobalRecallSafeBus
    ROW(236, 0, 0, 0),  // kGlobalBusFadeTime
    ROW(174, 0, 0, 1),  // kSetupSoloMasterOn
    ROW(351, 0, 0, 0),  // kGlobalPasteBus
};

const quint8 kAUXPairBytes[] = {
    W(15),
    ROW(63, 0, 16, 1),  // kAUXOutGroup
    ROW(52, 0, 2, 0),   // kAUXInsert
    ROW(57, 0, 1, 0),   // kAUXAttenuator
    ROW(59, 0, 15, 0),  // kAUXEQ
    ROW(58, 0, 9, 0),   // kAUXComp
    ROW(53, 0, 0, 0),   // kAUXChannelOn
    ROW(347, 0, 0, 0),  // kAUXChannelDSPOn
    ROW(56, 0, 1, 0),   // kAUXFader
    ROW(61, 0, 15, 0),  // kAUXToMatrix
    ROW(9, 0, 0, 0),    // kSceneRecallSafeAUX
    ROW(54, 0, 0, 0),   // kAUXType
    ROW(95, 0, 0, 0),   // kAuxSendPrePoint
    ROW(229, 0, 0, 0),  // kGlobalRecallSafeAUX
    ROW(237, 0, 0, 0),  // kGlobalAUXFadeTime
    ROW(352, 0, 0, 0),  // kGlobalPasteAUX
    0, 0,               // unused
};

} // namespace

const PairTable ChPairTbl = {kChPairBytes};
const PairTable BusPairTbl = {kBusPairBytes};
const PairTable AUXPairTbl = {kAUXPairBytes};
