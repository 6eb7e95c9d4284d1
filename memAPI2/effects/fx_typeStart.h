// What an effect unit holds when it takes a new effect type: the type's factory words (its
// factory record for the types 0 to 79, the add-on table for 80 to 85) and, for a tempo type, a
// tempo not below the tempo's range. The device loads them when its type changes; the model and the
// device simulator do the same, so that no word lies outside the new type's ranges.
#pragma once

#include "memAPI2/effects/data/FxAddOnDefaultData.h"
#include "memAPI2/effects/fx_typeTables.h"

namespace FxTypeStart {

constexpr int kMinTempo = 25;
// The tempo a tempo type starts at when the unit's tempo lies below the tempo's range (the factory
// program "120 BPM X-DDL" names it).
constexpr int kStartTempo = 120;

// The 32 words of the type; false for a type the device does not have.
constexpr bool words(int type, quint16 (&out)[kFxNumWords])
{
  if (type < 0 || type >= kFxNumTypes)
    return false;
  for (int w = 0; w < kFxNumWords; ++w) {
    if (type < kFxNumDefaultRecords)
      out[w] = quint16((EffParamDefaultData[type][20 + 2 * w] << 8) | EffParamDefaultData[type][21 + 2 * w]);
    else
      out[w] = fx_addOnDefaults[type - kFxFirstAddOnType][w];
  }
  return true;
}

// The tempo a unit keeps when it takes the type.
constexpr int tempo(int type, int current)
{
  if (type < 0 || type >= kFxNumTypes || fx_type[type].tempoIndex == 255)
    return current;
  return current < kMinTempo ? kStartTempo : current;
}

}  // namespace FxTypeStart
