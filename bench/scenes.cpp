// Whole scenes through the scene memory: a store (collect the current scene, compress it, write
// it to the sector store) and a recall (read, expand, deliver with the recall-safe filter and the
// after-steps of a scene delivery), alternating between two scenes that differ in many channels.
#include "support/BenchModel.h"
#include "support/SceneMemoryModel.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/scene/CSceneMemory.h"

#include <benchmark/benchmark.h>

namespace {

struct Model : TSceneMemoryModel {
  // Sets a value in every channel of the scene's fader, pan and EQ parameters.
  void vary(qint32 step) { varySceneValues(root, step); }
  // Scenes 2 and 3 stored from two different variations; the current scene is the second one.
  void storeTwoScenes()
  {
    vary(1);
    scenes->Store(0, 0, 2, kDirtyAllWOsmFlags);
    vary(2);
    scenes->Store(0, 0, 3, kDirtyAllWOsmFlags);
  }
};

// Each iteration runs the operation on one of the scenes 2 and 3, the other one the next time.
template <class TOperation>
void inTurn(benchmark::State& state, TOperation operation)
{
  quint16 n = 2;
  for (auto _ : state) {
    operation(n);
    n = quint16(5 - n);
  }
}

void BM_StoreScene(benchmark::State& state)
{
  Model m;
  m.vary(3);
  inTurn(state, [&](quint16 n) { benchmark::DoNotOptimize(m.scenes->Store(0, 0, n, kDirtyAllWOsmFlags)); });
}
BENCHMARK(BM_StoreScene);

void BM_RecallScene(benchmark::State& state)
{
  Model m;
  m.storeTwoScenes();
  inTurn(state, [&](quint16 n) { benchmark::DoNotOptimize(m.scenes->Recall(0, 0, n, kDirtyAllWOsmFlags)); });
}
BENCHMARK(BM_RecallScene);

void BM_StoreAndRecallScene(benchmark::State& state)
{
  Model m;
  m.storeTwoScenes();
  inTurn(state, [&](quint16 n) {
    // Store the current scene over the other one, then recall the one stored before.
    m.scenes->Store(0, 0, quint16(5 - n), kDirtyAllWOsmFlags);
    benchmark::DoNotOptimize(m.scenes->Recall(0, 0, n, kDirtyAllWOsmFlags));
  });
}
BENCHMARK(BM_StoreAndRecallScene);

}  // namespace

BENCHMARK_MAIN();
