// Key-in sources: "Self", the twelve channels of the group by the number the channel selector shows
// (in pair mode the paired numbering of the channel's block), then "AUX1" to "AUX8". The last group
// has four input channels (37 to 40); its eight places past them, which the key channel cannot
// take, read "-".
#include "KernelLayer/values/data/KeyInSourceData.h"

// clang-format off
const char* const kKeyInSources[kKeyInSourceGroups][kNumKeyInSources + 1] = {
    {
        "Self", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6",
        "CH7", "CH8", "CH9", "CH10", "CH11", "CH12", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
    {
        "Self", "CH13", "CH14", "CH15", "CH16", "CH17", "CH18",
        "CH19", "CH20", "CH21", "CH22", "CH23", "CH24", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
    {
        "Self", "CH25", "CH26", "CH27", "CH28", "CH29", "CH30",
        "CH31", "CH32", "CH33", "CH34", "CH35", "CH36", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
    {
        "Self", "CH37", "CH38", "CH39", "CH40", "-", "-",
        "-", "-", "-", "-", "-", "-", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
};

const char* const kKeyInSourcesPaired[kKeyInSourceGroups][kNumKeyInSources + 1] = {
    {
        "Self", "CH1", "CH17", "CH2", "CH18", "CH3", "CH19",
        "CH4", "CH20", "CH5", "CH21", "CH6", "CH22", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
    {
        "Self", "CH7", "CH23", "CH8", "CH24", "CH9", "CH25",
        "CH10", "CH26", "CH11", "CH27", "CH12", "CH28", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
    {
        "Self", "CH13", "CH29", "CH14", "CH30", "CH15", "CH31",
        "CH16", "CH32", "CH33", "CH49", "CH34", "CH50", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
    {
        "Self", "CH35", "CH51", "CH36", "CH52", "-", "-",
        "-", "-", "-", "-", "-", "-", "AUX1",
        "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8",
        nullptr,
    },
};
// clang-format on
