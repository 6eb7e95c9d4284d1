// Fader-law tables: old 256-step positions to current 1024-step positions and back, for output
// faders (0 dB top) and +10 dB faders (input faders and send levels).
#pragma once
#include <QtGlobal>

extern const quint16 (&UpConvertFader00dB)[256];
extern const quint16 (&UpConvertFader10dB)[256];
extern const quint8 DownConvertFader00dB[1024];
extern const quint8 DownConvertFader10dB[1024];
