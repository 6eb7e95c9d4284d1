// Shared set-up of the vintage equaliser model tests.
#pragma once

#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/data/VEQParamData.h"

// The initial preset, as the graph loads it after making its model.
inline void loadInit(CVEQ& model)
{
  for (int e = 0; e < kVEQNumValues; ++e)
    model.setParameter(e, Default.values[e]);
}

// The same at another sample rate: the rate first, then every band again.
inline void loadInit(CVEQ& model, double rate)
{
  model.setSampleRate(rate);
  loadInit(model);
}
