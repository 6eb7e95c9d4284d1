// Whole scenes through the scene memory: a store (collect the current scene, compress it, write
// it to the sector store) and a recall (read, expand, deliver with the recall-safe filter and the
// after-steps of a scene delivery), alternating between two scenes that differ in many channels.
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/scene/CSceneMemory.h"

#include <benchmark/benchmark.h>

namespace {

struct Model {
    CMixerMemory root;
    CSceneMemory* scenes = nullptr;
    Model()
    {
        root.Initialize();
        root.PowerOnReset();
        scenes = dynamic_cast<CSceneMemory*>(root.GetLibrary()[0]);
    }
    void vary(qint32 step)
    {
        for (quint32 e : {27u, 26u, 31u, 34u, 42u, 45u, 56u, 78u})
            for (quint32 p = 0; p < root.GetElement(e)->GetNumParams(); ++p)
                for (quint32 c = 0; c < root.GetElement(e)->GetNumChannels(); ++c) {
                    CElement* el = root.GetElement(e);
                    const qint32 lo = el->GetIndParamMin(p), hi = el->GetIndParamMax(p);
                    el->SetIndParamCore(c, p, lo + (qint32(c) * 7 + step) % (hi - lo + 1));
                }
    }
};

void BM_StoreScene(benchmark::State& state)
{
    Model m;
    m.vary(3);
    quint16 n = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.scenes->Store(0, 0, n, kDirtyAllWOsmFlags));
        n = n == 2 ? 3 : 2;
    }
}
BENCHMARK(BM_StoreScene);

void BM_RecallScene(benchmark::State& state)
{
    Model m;
    m.vary(1);
    m.scenes->Store(0, 0, 2, kDirtyAllWOsmFlags);
    m.vary(2);
    m.scenes->Store(0, 0, 3, kDirtyAllWOsmFlags);
    quint16 n = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.scenes->Recall(0, 0, n, kDirtyAllWOsmFlags));
        n = n == 2 ? 3 : 2;
    }
}
BENCHMARK(BM_RecallScene);

void BM_StoreAndRecallScene(benchmark::State& state)
{
    Model m;
    m.vary(1);
    m.scenes->Store(0, 0, 2, kDirtyAllWOsmFlags);
    m.vary(2);
    m.scenes->Store(0, 0, 3, kDirtyAllWOsmFlags);
    quint16 n = 2;
    for (auto _ : state) {
        // Store the current scene over the other one, then recall the one stored before.
        m.scenes->Store(0, 0, quint16(5 - n), kDirtyAllWOsmFlags);
        benchmark::DoNotOptimize(m.scenes->Recall(0, 0, n, kDirtyAllWOsmFlags));
        n = quint16(5 - n);
    }
}
BENCHMARK(BM_StoreAndRecallScene);

} // namespace

BENCHMARK_MAIN();
