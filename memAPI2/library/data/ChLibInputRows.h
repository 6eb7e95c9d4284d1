// The rows of an input channel's entry that every layout of the channel library shares, from the
// phase to the AUX pans: element, channels, first and last parameter, reserved, flags.
#pragma once

#include "memAPI2/MemElementNumbers.h"

// clang-format off
#define TOVRA_CH_LIB_INPUT_ROWS \
    {Elem::kInputPhase, 1, 0, 0, 0, 0xE000},      \
    {Elem::kInputPair, 1, 0, 1, 0, 0xA800},       \
    {Elem::kInputInsert, 1, 0, 2, 0, 0xE800},     \
    {Elem::kInputChannelOn, 1, 0, 0, 0, 0xE800},  \
    {Elem::kInputChannelPan, 1, 0, 0, 0, 0xE800}, \
    {Elem::kInputFader, 1, 0, 1, 0, 0xE800},      \
    {Elem::kInputAttenuator, 1, 0, 1, 0, 0xE000}, \
    {Elem::kInputGate, 1, 0, 10, 0, 0xE800},      \
    {Elem::kInputComp, 1, 0, 9, 0, 0xE800},       \
    {Elem::kInputEQ, 1, 0, 15, 0, 0xE800},        \
    {Elem::kInputDelay, 1, 0, 3, 0, 0xE000},      \
    {Elem::kInputRouting, 1, 0, 10, 0, 0xE800},   \
    {Elem::kInputAUX, 1, 0, 35, 0, 0xE800},       \
    {Elem::kInputAUXPan, 1, 0, 5, 0, 0xE800},
// clang-format on
