// The vintage equaliser's response graph: the curves of one repaint as the graph computes them (the
// sum and the six bands, 7 x 473 filterPower calls, every band on; target under 1 ms), and the whole
// look of one repaint (background, frame, scales, curves and band points) drawn into a picture.
#include "support/BenchSetup.h"

#include "KernelLayer/support/Utilities.h"
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/CVEQGraph.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Every band switched on with a gain, band 6 a second-order shelf.
void loadBusy(CVEQ& m, double fs)
{
  m.setSampleRate(fs);
  const float gains[6] = {4, 6, -9, -3, 5, -6};
  const long gainIndex[6] = {5, 8, 12, 16, 20, 25};
  for (long sw : {4L, 7L, 11L, 15L, 19L, 24L})
    m.setParameter(sw, 1.0f);
  for (int b = 0; b < 6; ++b)
    m.setParameter(gainIndex[b], gains[b]);
  m.setParameter(23, 3.0f);
}

void BM_GraphCurvesOfOneRepaint(benchmark::State& state)
{
  CVEQGraph graph(nullptr, "VEQGraphBG");
  loadBusy(*graph.model(), double(state.range(0)));
  graph.ChangeHighFreq();
  for (auto _ : state) {
    for (short band = 0; band <= 6; ++band) {
      QPolygon points = graph.curvePoints(band);
      benchmark::DoNotOptimize(points.data());
    }
  }
  state.counters["repaints/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GraphCurvesOfOneRepaint)->Arg(48000)->Arg(96000)->Unit(benchmark::kMicrosecond);

void BM_GraphWholeLook(benchmark::State& state)
{
  CVEQGraph graph(nullptr, "VEQGraphBG");
  graph.resize(512, 179);
  QString background = QStringLiteral("VEQGraphbackground.png");
  graph.setPixmap(NS_Utilities::loadPixmap(background));
  loadBusy(*graph.model(), 48000);
  QImage image(512, 179, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&image);
    graph.repaintScreenPrimitive(p, nullptr);
  }
}
BENCHMARK(BM_GraphWholeLook)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
  return runBenchmarks(argc, argv, TBenchApplication::kGui);
}
