// Channel names by serial channel number, in the order the pair address spreads the channels:
// 0 to 39 the inputs "CH1" to "CH40", 40 to 47 "BUS1" to "BUS8", 48 to 59 "AUX1" to "AUX12", 60 to
// 67 "MATRIX1" to "MATRIX8", 68 and 69 the stereo pair; 70 to 73, beyond the pair address, by
// their number. In pair mode an input is named as the channel selector numbers it there (odd
// channels of a bank after its even ones); the other channels keep their plain names.
#include "values/data/PairChannelNameData.h"

const char* const kPairChannelNames[kNumPairChannelNames + 1] = {
    "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
    "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
    "CH17", "CH18", "CH19", "CH20", "CH21", "CH22", "CH23", "CH24",
    "CH25", "CH26", "CH27", "CH28", "CH29", "CH30", "CH31", "CH32",
    "CH33", "CH34", "CH35", "CH36", "CH37", "CH38", "CH39", "CH40",
    "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8",
    "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
    "AUX9", "AUX10", "AUX11", "AUX12", "MATRIX1", "MATRIX2", "MATRIX3", "MATRIX4",
    "MATRIX5", "MATRIX6", "MATRIX7", "MATRIX8", "ST-L", "ST-R", "71", "72",
    "73", "74",
    nullptr,
};

const char* const kPairModeChannelNames[kNumPairChannelNames + 1] = {
    "CH1", "CH17", "CH2", "CH18", "CH3", "CH19", "CH4", "CH20",
    "CH5", "CH21", "CH6", "CH22", "CH7", "CH23", "CH8", "CH24",
    "CH9", "CH25", "CH10", "CH26", "CH11", "CH27", "CH12", "CH28",
    "CH13", "CH29", "CH14", "CH30", "CH15", "CH31", "CH16", "CH32",
    "CH33", "CH49", "CH34", "CH50", "CH35", "CH51", "CH36", "CH52",
    "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7", "BUS8",
    "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
    "AUX9", "AUX10", "AUX11", "AUX12", "MATRIX1", "MATRIX2", "MATRIX3", "MATRIX4",
    "MATRIX5", "MATRIX6", "MATRIX7", "MATRIX8", "ST-L", "ST-R", "71", "72",
    "73", "74",
    nullptr,
};
