// Fuzz target of the plug-in folder's listing: the input is the description (Info.plist) of a
// bundle in the host's plug-in folder, which is listed and let go.
#include "PlixPluginWrapper/PlixEnumeration.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The Application Support folder of the run, with one bundle in its plug-in folder.
QString describedBundle()
{
  static QTemporaryDir data;
  static const QString info = [] {
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString contents = data.filePath(QStringLiteral("Corvane/MIXORRA2/Plugins/Fuzzed.bundle/Contents"));
    QDir().mkpath(contents);
    return contents + QStringLiteral("/Info.plist");
  }();
  return info;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  QFile info(describedBundle());
  if (!info.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return 0;
  info.write(reinterpret_cast<const char*>(data), qint64(size));
  info.close();
  std::list<TPlugDescription*>* list = nullptr;
  EnumPlixPlugins(list);
  DisposeEnumPlixPlugins(list);
  return 0;
}
