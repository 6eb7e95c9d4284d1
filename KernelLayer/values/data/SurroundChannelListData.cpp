/*
 * Four fixed text tables, each with 40 entries indexed by input channel and then a null, so a
 * reader can stop at the null or count to 40. A table's order is its meaning: moving an entry
 * renames a channel.
 */
#include "KernelLayer/values/data/SurroundChannelListData.h"

// clang-format off
const char* const kSurroundChannelList[kNumSurroundChannelListEntries + 1] = {
    "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
    "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
    "CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24",
    "CH25", "CH26", "CH27", "CH28", "CH29", "CH30", "CH31", "CH32",
    "CH33", "CH34", "CH35", "CH36", "CH37", "CH38", "CH39", "CH40",
    nullptr,
};

// Even channels show channel / 2 + 1 and odd ones 16 more than their partner: channel 6 shows CH4
// and channel 7 shows CH20. Entries 32 to 39 stay in plain order.
const char* const kSurroundChannelListBlock0Paired[kNumSurroundChannelListEntries + 1] = {
    "CH1", "CH17", "CH2", "CH18", "CH3", "CH19", "CH4", "CH20",
    "CH5", "CH21", "CH6", "CH22", "CH7", "CH23", "CH8", "CH24",
    "CH9", "CH25", "CH10", "CH26", "CH11", "CH27", "CH12", "CH28",
    "CH13", "CH29", "CH14", "CH30", "CH15", "CH31", "CH16", "CH32",
    "CH33", "CH34", "CH35", "CH36", "CH37", "CH38", "CH39", "CH40",
    nullptr,
};

// The odd channels are 16 above their partners here too, although the block has only four pairs:
// channel 38 shows CH36 and channel 39 shows CH52, so CH37 to CH48 do not occur.
const char* const kSurroundChannelListBlock1Paired[kNumSurroundChannelListEntries + 1] = {
    "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
    "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
    "CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24",
    "CH25", "CH26", "CH27", "CH28", "CH29", "CH30", "CH31", "CH32",
    "CH33", "CH49", "CH34", "CH50", "CH35", "CH51", "CH36", "CH52",
    nullptr,
};

const char* const kSurroundChannelListBothPaired[kNumSurroundChannelListEntries + 1] = {
    "CH1", "CH17", "CH2", "CH18", "CH3", "CH19", "CH4", "CH20",
    "CH5", "CH21", "CH6", "CH22", "CH7", "CH23", "CH8", "CH24",
    "CH9", "CH25", "CH10", "CH26", "CH11", "CH27", "CH12", "CH28",
    "CH13", "CH29", "CH14", "CH30", "CH15", "CH31", "CH16", "CH32",
    "CH33", "CH49", "CH34", "CH50", "CH35", "CH51", "CH36", "CH52",
    nullptr,
};
// clang-format on
