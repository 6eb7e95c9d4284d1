// The host tools' load of a plug-in folder: EnumPlixPlugins over a folder of N bundles (made in a
// temporary folder, each with a factory of its own whose module is a link to one small module),
// then LoadPlixComponent for every description, each component let go, then the list disposed.
// The figure is the whole of it, for 2,500, 5,000 and 10,000 bundles; it grows with N alone, as
// each load finds its bundle by its factory without looking at the others.
#include "PlixPluginWrapper/PlixEnumeration.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray infoOf(const QUuid& factory, int n)
{
  const QByteArray id = factory.toString(QUuid::WithoutBraces).toLatin1();
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
         "<key>CFBundleExecutable</key><string>factory</string>\n"
         "<key>CFPlugInFactories</key><dict><key>" +
         id + "</key><string>TovraBenchPlixFactory</string></dict>\n" + "<key>MIXORRA2_KEYS</key><array><string>{" +
         id + "};Bench " + QByteArray::number(n) + ";2;</string></array>\n</dict>\n</plist>\n";
}

// A plug-in folder of that many bundles in the temporary folder, the data folder pointed there.
bool makeFolder(const QTemporaryDir& root, int bundles)
{
  const QString folder = root.filePath(QStringLiteral("data/Corvane/MIXORRA2/Plugins"));
  if (!QDir().mkpath(folder))
    return false;
  const QByteArray module = QByteArray(TOVRA_PLIX_BENCH_MODULE);
  for (int n = 0; n < bundles; ++n) {
    const QString bundle = folder + QStringLiteral("/Bench%1.bundle").arg(n, 5, 10, QLatin1Char('0'));
    if (!QDir().mkpath(bundle + QStringLiteral("/Contents/Linux")))
      return false;
    QFile info(bundle + QStringLiteral("/Contents/Info.plist"));
    if (!info.open(QIODevice::WriteOnly) || info.write(infoOf(QUuid::createUuid(), n)) < 0)
      return false;
    const QByteArray link = QFile::encodeName(bundle + QStringLiteral("/Contents/Linux/factory.so"));
    if (::symlink(module.constData(), link.constData()) != 0)
      return false;
  }
  qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
  return true;
}

void BM_ListAndLoadEveryComponent(benchmark::State& state)
{
  const int bundles = int(state.range(0));
  QTemporaryDir root;
  if (!root.isValid() || !makeFolder(root, bundles)) {
    state.SkipWithError("the plug-in folder could not be made");
    return;
  }
  for (auto _ : state) {
    std::list<TPlugDescription*>* list = nullptr;
    EnumPlixPlugins(list);
    int made = 0;
    if (list) {
      for (const TPlugDescription* description : *list) {
        IUnknown* component = nullptr;
        if (LoadPlixComponent(component, *description) == S_OK && component) {
          ++made;
          component->Release();
        }
      }
    }
    DisposeEnumPlixPlugins(list);
    if (made != bundles) {
      state.SkipWithError("not every component was made");
      return;
    }
  }
  state.counters["bundles"] = bundles;
}
BENCHMARK(BM_ListAndLoadEveryComponent)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

}  // namespace

BENCHMARK_MAIN();
