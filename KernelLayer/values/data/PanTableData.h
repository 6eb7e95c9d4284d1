// The pan display strings (PanTableData.cpp), null-ended.
#pragma once

constexpr int kNumPanDisplayStrings = 127;
extern const char* const kPanDisplayStrings[kNumPanDisplayStrings + 1];
