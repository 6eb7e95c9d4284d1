// What the model's benchmarks share: values set in the model so that scenes and records differ
// from the defaults, and a write measured with the rules it sets off.
#pragma once

#include <QtGlobal>

#include <benchmark/benchmark.h>

class CElement;
class CMixerMemory;

// Sets a value in every channel of the scene's fader, pan and EQ parameters, a different one for
// each step.
void varySceneValues(CMixerMemory& root, qint32 step);

// Each iteration writes the parameter of the channel through the element's write with its rules
// and marking (SetIndParamAndDirty), the first and the second value in turn; the items are the
// writes.
void measureAlternatingWrites(benchmark::State& state, CElement& element, quint32 channel, quint32 param, qint32 first,
                              qint32 second);
