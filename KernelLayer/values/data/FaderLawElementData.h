// Which fader law each fader element follows (FaderLawElementData.cpp). Elements not listed pass
// fader positions and values through unchanged.
#pragma once

#include <QtGlobal>

enum class EFaderLaw : quint8 {
  kNone = 0,
  kZeroDB = 1,  // 0 dB at the top: bus, aux, matrix and stereo faders
  kPlus10DB = 2,  // +10 dB at the top: input faders and the fader-group masters
};

struct TFaderLawElementRow {
  quint16 element;
  EFaderLaw law;
};

constexpr int kNumFaderLawElements = 7;
extern const TFaderLawElementRow kFaderLawElements[kNumFaderLawElements];
