#pragma once
// The starting words of the add-on types 80 to 85, which have no factory record: what a unit holds
// when it takes one of these types. All derived: every word inside its record's range; levels,
// inputs and outputs at 0 dB, thresholds at 0 dB, times in the middle of their tables; the
// equaliser at its editor's initial preset (outer bands shelving, every band on, 100 Hz to 3.15 kHz
// an octave apart, Q 1, gains 0 dB); the tape deck on the tape type its window shows before it is
// bound (1, "Swiss 78"), its make-up words (11 and 12) following its levels.
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_types.h"

constexpr int kFxFirstAddOnType = FxType::kFirstAddOn;
constexpr int kFxNumAddOnTypes = FxType::kLastAddOn - FxType::kFirstAddOn + 1;

inline constexpr quint16 fx_addOnDefaults[kFxNumAddOnTypes][kFxNumWords] = {
    // 80 DYNRA84: input, ratio, attack, release, output, make-up, side filter; twice; link
    {200, 0, 100, 100, 200, 0, 0, 200, 0, 100, 100, 200, 0, 0, 0},
    // 81 DYNRA84S
    {200, 0, 100, 100, 200, 0, 0},
    // 82 DYNRA77: threshold, knee, attack, release, ratio, output; twice; link
    {300, 0, 141, 150, 0, 100, 300, 0, 141, 150, 0, 100, 0},
    // 83 DYNRA77S
    {300, 0, 141, 150, 0, 100},
    // 84 EQUALIZER448: low band type, F, G, on; four bands Q, F, G, on; high band type, F, G, on;
    // input, output, algorithm
    {2, 32, 0, 1, 12, 44, 0, 1, 12, 56, 0, 1, 12, 68, 0, 1, 12, 80, 0, 1, 2, 92, 0, 1, 0, 0, 0},
    // 85 REELVANE: record deck, level, high, bias; reproduce deck, level, high, low; speed, kind,
    // make-up; the make-up's last level and sum
    {1, 100, 100, 20, 1, 100, 100, 100, 0, 0, 0, 100, 200},
};
