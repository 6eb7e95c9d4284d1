#include "THostPluginOptions.h"

#include <QDir>
#include <QFileInfo>

THostPluginOptions THostPluginOptions::parse(const QStringList& arguments)
{
  THostPluginOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments.at(i);
    bool matched = false;
    for (const auto& [option, target] : {std::pair{QStringLiteral("--session"), &options.sessionFile},
                                         std::pair{QStringLiteral("--bundle"), &options.bundlePath}}) {
      QString value;
      if (arg == option) {
        matched = true;
        if (i + 1 < arguments.size())
          value = arguments.at(++i);
      } else if (arg.startsWith(option + QLatin1Char('='))) {
        matched = true;
        value = arg.mid(option.size() + 1);
      } else {
        continue;
      }
      // An empty value names nothing: refused as a missing one, never taken as no file at all. A
      // second one is refused: which was meant is not for the host to guess.
      if (value.isEmpty())
        options.errors << QStringLiteral("%1 needs a value").arg(option);
      else if (!target->isEmpty())
        options.errors << QStringLiteral("%1 is given twice (%2 and %3): name one").arg(option, *target, value);
      else
        *target = value;
    }
    if (!matched)
      options.errors << QStringLiteral("unknown argument \"%1\"").arg(arg);
  }
  if (options.bundlePath.isEmpty())
    options.bundlePath = defaultBundlePath();
  return options;
}

QString THostPluginOptions::defaultBundlePath()
{
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return QDir(QFileInfo(program).absolutePath()).absoluteFilePath(QStringLiteral("../tovra4kplixeditor.bundle"));
}
