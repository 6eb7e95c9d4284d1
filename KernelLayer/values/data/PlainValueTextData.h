// The texts of display table 0: a value as its plain decimal number (the mix balance knob's table),
// 0 to 255, ended by a null entry.
#pragma once

constexpr int kNumPlainValueTexts = 256;
// The surround LFE level (0 to 255) shows the same texts.
constexpr int kLfeLevelTableId = 508;
extern const char* const kPlainValueTexts[kNumPlainValueTexts + 1];
