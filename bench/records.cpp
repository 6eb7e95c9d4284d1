// Collecting and delivering a whole scene record (5354 bytes, laid out like the current-scene
// image): the collect into a buffer with its checksum, the deliver of a record equal to the model
// (every block skipped), and the deliver of records that differ from the model in every block,
// straight into element memory and through the elements' checked writes.
#include "support/BenchModel.h"

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/collections/CCollectionBase.h"
#include "memAPI2/conversion/ConversionTables.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class SceneRecords : public CCollectionBase {
public:
  SceneRecords(CMixerMemory* root, bool binary) : CCollectionBase(root)
  {
    currentVersion = 3;
    lastVersion = 5;
    numBanks = 1;
    sceneLayout = 1;
    binaryDeliver = binary ? 1 : 0;
  }
  void Initialize() override
  {
    verTable = SceneVerTable;
    dataSize = CalcDataSize(verTable[currentVersion].elements);
    workSize = CalcWorkSize();
    AllocateMemory();
    ready = 1;
  }
};

struct Model {
  CMixerMemory root;
  Model()
  {
    root.Initialize();
    root.PowerOnReset();
    root.SetElmGroupPairEnable(0);
  }
  // Sets a value in every channel of the scene's fader, pan and EQ parameters.
  void vary(qint32 step) { varySceneValues(root, step); }
};

void BM_CollectScene(benchmark::State& state)
{
  Model m;
  SceneRecords scene(&m.root, true);
  scene.Initialize();
  m.vary(3);
  std::vector<quint8> buffer(scene.GetDataSize());
  for (auto _ : state) {
    scene.GetData(0, buffer.data(), quint32(buffer.size()));
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}
BENCHMARK(BM_CollectScene);

void BM_DeliverUnchangedScene(benchmark::State& state)
{
  Model m;
  SceneRecords scene(&m.root, true);
  scene.Initialize();
  m.vary(5);
  std::vector<quint8> record(scene.GetDataSize());
  scene.GetData(0, record.data(), quint32(record.size()));
  scene.DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, record.data());
  scene.GetData(0, record.data(), quint32(record.size()));
  for (auto _ : state)
    benchmark::DoNotOptimize(scene.DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, record.data()));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(record.size()));
}
BENCHMARK(BM_DeliverUnchangedScene);

// Alternates between two scenes that differ in every channel of the varied parameters.
void deliverChanging(benchmark::State& state, bool binary)
{
  Model m;
  SceneRecords scene(&m.root, binary);
  scene.Initialize();
  std::vector<quint8> a(scene.GetDataSize()), b(scene.GetDataSize());
  m.vary(1);
  scene.GetData(0, a.data(), quint32(a.size()));
  m.vary(2);
  scene.GetData(0, b.data(), quint32(b.size()));
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, flip ? a.data() : b.data()));
    flip = !flip;
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(a.size()));
}

void BM_DeliverChangedSceneDirect(benchmark::State& state)
{
  deliverChanging(state, true);
}
BENCHMARK(BM_DeliverChangedSceneDirect);

void BM_DeliverChangedSceneChecked(benchmark::State& state)
{
  deliverChanging(state, false);
}
BENCHMARK(BM_DeliverChangedSceneChecked);

}  // namespace

BENCHMARK_MAIN();
