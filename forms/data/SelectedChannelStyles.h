// The styles the selected-channel window's tables share (its frame's and its sections').
#pragma once

#include "forms/FormTable.h"

namespace NS_SelectedChannelStyles {

// A value display: value colours, the display family, line width 0.
constexpr quint32 kDisplay = NS_FormTable::kValueDisplay | NS_FormTable::kTitleFamily | NS_FormTable::kLineWidthZero;
// A knob with a picture strip of 31 positions under "images/" (its table id in extra).
constexpr quint32 kStripKnob = NS_FormTable::kKnob | NS_FormTable::kPathPrefix;

}  // namespace NS_SelectedChannelStyles
