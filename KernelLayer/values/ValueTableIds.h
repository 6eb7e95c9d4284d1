// The identifiers of the display value tables by name: every table that the device server registers
// and every window that asks for a table's text reads its identifier from here. A family of tables
// (one per sampling rate, pair state or key-in group) is listed by its first identifier.
#pragma once

// X(id, name) for every value table, in identifier order.
// clang-format off
#define TOVRA_VALUE_TABLES(X) \
    X(5, kFaderLevelTextTableId) /* the fader levels up to +10 dB */ \
    X(6, kHoldTextTableId) \
    X(7, kReleaseTextTableId) \
    X(8, kRatioTextTableId) \
    X(9, kEqGainTextTableId) \
    X(11, kEqQTextTableId) \
    X(12, kEqFrequencyTextTableId) \
    X(15, kFaderLevelZeroDbTextTableId) /* the fader levels up to 0 dB */ \
    X(19, kInputPatchNameTableId) \
    X(24, kDirectOutNameTableId) \
    X(37, kChannelNameTableId) \
    X(40, kFaderGroupShortNameTableId) \
    X(41, kFaderGroupLongNameTableId) \
    X(50, kPairChannelNameTableId) \
    X(51, kPairChannelBlockPairedTableId) /* 51 + block: the pair table with that block paired */ \
    X(90, kGainTextTableId) \
    X(91, kSignedGainTextTableId) \
    X(130, kSurroundChannelListTableId) \
    X(508, kLfeLevelTableId) /* the surround LFE level, shown with the plain value texts */ \
    X(509, kMatrixSendLevelTableId) \
    X(1000, kKeyInSourceTableId) \
    X(1010, kKeyInSourcePairTableId)
// clang-format on

enum : int {
#define TOVRA_VALUE_TABLE_ID(id, name) name = id,
  TOVRA_VALUE_TABLES(TOVRA_VALUE_TABLE_ID)
#undef TOVRA_VALUE_TABLE_ID
};

namespace ValueTableIdsDetail {
#define TOVRA_VALUE_TABLE_LISTED(id, name) id,
inline constexpr int kListedIds[] = {TOVRA_VALUE_TABLES(TOVRA_VALUE_TABLE_LISTED)};
#undef TOVRA_VALUE_TABLE_LISTED

constexpr bool listedInOrder()
{
  int previous = -1;
  for (const int id : kListedIds) {
    if (id <= previous)
      return false;
    previous = id;
  }
  return true;
}
}  // namespace ValueTableIdsDetail
static_assert(ValueTableIdsDetail::listedInOrder(), "each value table is listed once, in identifier order");
