/*
 * Lists, for channels, buses and AUXes, which parameter ranges of which elements belong to the
 * pair tables. Each table is a flat byte string: a 16-bit row count, then rows of four 16-bit
 * words, all high byte first.
 */
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/PairTables.h"

using namespace Elem;

// High byte first whatever the host's byte order: 173 becomes 0x00, 0xAD.
#define W(x) quint8(((x) >> 8) & 0xFF), quint8((x)&0xFF)
// One row takes 8 bytes; first and last are both included, so 0, 0 means a single parameter.
#define ROW(e, first, last, mode) W(e), W(first), W(last), W(mode)

namespace {

// The count is written by hand and must match the rows: 27 rows make 2 + 27 * 8 = 218 bytes. The
// AUX rows step by three and leave out parameters 0, 3 and so on up to 33, which a single range 1
// to 35 would take in.
const quint8 kChPairBytes[] = {
    W(27),
    ROW(kInputGroup, 0, 24, 1),
    ROW(kInputGate, 0, 10, 0),
    ROW(kInputInsert, 0, 2, 0),
    ROW(kInputAttenuator, 0, 1, 0),
    ROW(kInputEQ, 0, 15, 0),
    ROW(kInputComp, 0, 9, 0),
    ROW(kInputChannelOn, 0, 0, 0),
    ROW(kInputChannelDSPOn, 0, 0, 0),
    ROW(kInputFader, 0, 1, 0),
    ROW(kInputAUX, 1, 2, 0),  // pre switch and level of AUX 1-12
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
    ROW(kSetupSoloChOn, 0, 0, 1),
    ROW(173, 1, 1, 0),
    ROW(kSceneRecallSafeIn, 0, 0, 0),
    ROW(kGlobalRecallSafeIn, 0, 0, 0),
    ROW(kGlobalInputFadeTime, 0, 0, 0),
    ROW(kGlobalPasteIn, 0, 0, 0),
};

// 15 rows, 122 bytes; adding or removing a row means changing this count too.
const quint8 kBusPairBytes[] = {
    W(15),
    ROW(kBusOutGroup, 0, 16, 1),
    ROW(kBusInsert, 0, 2, 0),
    ROW(kBusAttenuator, 0, 1, 0),
    ROW(kBusEQ, 0, 15, 0),
    ROW(kBusComp, 0, 9, 0),
    ROW(kBusChannelOn, 0, 0, 0),
    ROW(kBusChannelDSPOn, 0, 0, 0),
    ROW(kBusFader, 0, 1, 0),
    ROW(kBusToMatrix, 0, 15, 0),
    ROW(kBusToStereo, 0, 1, 0),
    ROW(kSceneRecallSafeBus, 0, 0, 0),
    ROW(kGlobalRecallSafeBus, 0, 0, 0),
    ROW(kGlobalBusFadeTime, 0, 0, 0),
    ROW(kSetupSoloMasterOn, 0, 0, 1),
    ROW(kGlobalPasteBus, 0, 0, 0),
};

// clang-format off
const quint8 kAUXPairBytes[] = {
    W(15),
    ROW(kAUXOutGroup, 0, 16, 1),
    ROW(kAUXInsert, 0, 2, 0),
    ROW(kAUXAttenuator, 0, 1, 0),
    ROW(kAUXEQ, 0, 15, 0),
    ROW(kAUXComp, 0, 9, 0),
    ROW(kAUXChannelOn, 0, 0, 0),
    ROW(kAUXChannelDSPOn, 0, 0, 0),
    ROW(kAUXFader, 0, 1, 0),
    ROW(kAUXToMatrix, 0, 15, 0),
    ROW(kSceneRecallSafeAUX, 0, 0, 0),
    ROW(kAUXType, 0, 0, 0),
    ROW(kAuxSendPrePoint, 0, 0, 0),
    ROW(kGlobalRecallSafeAUX, 0, 0, 0),
    ROW(kGlobalAUXFadeTime, 0, 0, 0),
    ROW(kGlobalPasteAUX, 0, 0, 0),
    0, 0,               // unused
};
// clang-format on

}  // namespace

const PairTable ChPairTbl = {kChPairBytes};
const PairTable BusPairTbl = {kBusPairBytes};
// The leading count of 15 covers the rows only, not the two zero bytes after them.
const PairTable AUXPairTbl = {kAUXPairBytes};
