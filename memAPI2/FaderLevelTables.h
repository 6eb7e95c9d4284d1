// The fader laws as levels: per fader position (0..1023) its level in 0.01 dB; position 0 stands
// for off. fad_p10dB is the input faders' law (+10 dB at the top), fad_p00dB the output faders'
// (0 dB at the top).
#pragma once
#include <QtGlobal>

constexpr int kFaderLevelEntries = 1024;
constexpr qint16 kFaderLevelOff = -32768;

extern const qint16 (&fad_p10dB)[kFaderLevelEntries];
extern const qint16 (&fad_p00dB)[kFaderLevelEntries];
