/*
 * Fills the model by raw stores with values that depend on channel and step, and times writes of
 * one parameter that alternate between two values.
 */
#include "BenchModel.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

void varySceneValues(CMixerMemory& root, qint32 step)
{
  for (quint32 e : {27u, 26u, 31u, 34u, 42u, 45u, 56u, 78u})
    for (quint32 p = 0; p < root.GetElement(e)->GetNumParams(); ++p)
      for (quint32 c = 0; c < root.GetElement(e)->GetNumChannels(); ++c) {
        CElement* el = root.GetElement(e);
        const qint32 lo = el->GetIndParamMin(p), hi = el->GetIndParamMax(p);
        // The remainder keeps the value within lo to hi: for a range of 0 to 1, channel 3 and step
        // 2 give 23 % 2 = 1.
        el->SetIndParamCore(c, p, lo + (qint32(c) * 7 + step) % (hi - lo + 1));
      }
}

void measureAlternatingWrites(benchmark::State& state, CElement& element, quint32 channel, quint32 param, qint32 first,
                              qint32 second)
{
  qint32 value = first;
  for (auto _ : state) {
    benchmark::DoNotOptimize(element.SetIndParamAndDirty(channel, param, value, kDirtyAllFlags));
    value = value == first ? second : first;
  }
  state.SetItemsProcessed(state.iterations());
}
