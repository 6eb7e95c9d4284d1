// The level texts of the two fader laws, indexed by the fader's parameter value 0..1023, null-ended:
// "-INF" for position 0 (off), else the level in dB with two decimals ("-28.20dB"), one at and
// below -100 dB, where the laws step by 0.5 dB or more ("-101.5dB"). kFaderLevelTexts10dB is the
// input faders' law (+10.00 dB at the top, 0.00 dB at position 823; display table 5),
// kFaderLevelTexts00dB the output faders' law (0.00 dB at the top; display table 15).
#pragma once

constexpr int kFaderLevelTextCount = 1024;
extern const char* const (&kFaderLevelTexts10dB)[kFaderLevelTextCount + 1];
extern const char* const (&kFaderLevelTexts00dB)[kFaderLevelTextCount + 1];
