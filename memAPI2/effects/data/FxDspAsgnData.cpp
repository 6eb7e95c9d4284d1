#include "memAPI2/effects/fx_chkRclValidity.h"

// clang-format off
const quint8 fx_DspAsgnPelm[8] = {
    0, 1, 0, 1,     // 44.1 / 48 kHz
    0, 1, 255, 255, // 88.2 / 96 kHz
};
// clang-format on
