// The value translations of the EQ knobs: the first half (indices 0 to 45) turns a raw parameter
// value into a knob position, the second half (from index 45) a knob position back into the raw
// value. s_LOW_EQ_Tbl is the low band's, s_HIGH_EQ_Tbl the high band's.
#pragma once

constexpr int kEqKnobTableSize = 92;
constexpr int kEqKnobReverseOffset = 45;
constexpr int kEqKnobLastIndex = 45;  // values 0 to 45 translate

extern const int s_LOW_EQ_Tbl[kEqKnobTableSize];
extern const int s_HIGH_EQ_Tbl[kEqKnobTableSize];
