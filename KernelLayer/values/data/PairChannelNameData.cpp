// Console channel names by console channel: 0 to 39 the inputs "CH%d", numbered as the channel
// selector numbers them in the table's pair state (in a paired block the odd channels after the
// even ones); 40 to 57 the outputs by their kind ("AUX1" to "AUX8", "BUS1" to "BUS8", "STEREO-L",
// "STEREO-R"): one entry for each channel the channel selector reaches.
#include "KernelLayer/values/data/PairChannelNameData.h"

// clang-format off
const char* const kPairChannelNames[kPairChannelNameTableCount][kNumPairChannelNames + 1] = {
    // table 50
    {
        "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
        "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
        "CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24",
        "CH25", "CH26", "CH27", "CH28", "CH29", "CH30", "CH31", "CH32",
        "CH33", "CH34", "CH35", "CH36", "CH37", "CH38", "CH39", "CH40",
        "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8",
        "STEREO-L", "STEREO-R",
        nullptr,
    },
    // table 51
    {
        "CH1", "CH17", "CH2", "CH18", "CH3", "CH19", "CH4", "CH20",
        "CH5", "CH21", "CH6", "CH22", "CH7", "CH23", "CH8", "CH24",
        "CH9", "CH25", "CH10", "CH26", "CH11", "CH27", "CH12", "CH28",
        "CH13", "CH29", "CH14", "CH30", "CH15", "CH31", "CH16", "CH32",
        "CH33", "CH34", "CH35", "CH36", "CH37", "CH38", "CH39", "CH40",
        "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8",
        "STEREO-L", "STEREO-R",
        nullptr,
    },
    // table 52
    {
        "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
        "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
        "CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24",
        "CH25", "CH26", "CH27", "CH28", "CH29", "CH30", "CH31", "CH32",
        "CH33", "CH49", "CH34", "CH50", "CH35", "CH51", "CH36", "CH52",
        "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8",
        "STEREO-L", "STEREO-R",
        nullptr,
    },
    // table 53
    {
        "CH1", "CH17", "CH2", "CH18", "CH3", "CH19", "CH4", "CH20",
        "CH5", "CH21", "CH6", "CH22", "CH7", "CH23", "CH8", "CH24",
        "CH9", "CH25", "CH10", "CH26", "CH11", "CH27", "CH12", "CH28",
        "CH13", "CH29", "CH14", "CH30", "CH15", "CH31", "CH16", "CH32",
        "CH33", "CH49", "CH34", "CH50", "CH35", "CH51", "CH36", "CH52",
        "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8",
        "STEREO-L", "STEREO-R",
        nullptr,
    },
};
// clang-format on
