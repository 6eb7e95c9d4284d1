// Console channel names by console channel: 0 to 39 the input channels "CH1" to "CH40" (32 to 39
// named on from the 32 inputs the channel selector names), 40 to 47 "AUX1" to "AUX8", 48 to 55
// "BUS1" to "BUS8", 56 and 57 the stereo left and right. Derived from the channel selector's naming.
#include "values/data/ChannelNameTableData.h"

const char* const kChannelNames[kNumChannelNames + 1] = {
    "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
    "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
    "CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24",
    "CH25", "CH26", "CH27", "CH28", "CH29", "CH30", "CH31", "CH32",
    "CH33", "CH34", "CH35", "CH36", "CH37", "CH38", "CH39", "CH40",
    "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
    "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8",
    "STEREO-L", "STEREO-R",
    nullptr,
};
