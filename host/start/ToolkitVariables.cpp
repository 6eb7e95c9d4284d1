#include "ToolkitVariables.h"

#include "ToolkitVariableRanges.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <optional>

namespace {

using namespace ToolkitVariableRanges;

// The number a variable holds, read as the toolkit reads it; nullopt when it is unset or empty,
// *isNumber false when it holds no number.
std::optional<double> scaleFactor(bool* isNumber)
{
  const QByteArray text = qgetenv("QT_SCALE_FACTOR").trimmed();
  if (text.isEmpty())
    return std::nullopt;
  return text.toDouble(isNumber);
}

std::optional<int> fontDpi(bool* isNumber)
{
  const QByteArray text = qgetenv("QT_FONT_DPI").trimmed();
  if (text.isEmpty())
    return std::nullopt;
  return text.toInt(isNumber, 0);
}

QString given(const char* variable)
{
  return QStringLiteral("%1=%2").arg(QLatin1String(variable), qEnvironmentVariable(variable));
}

// The platforms the toolkit has plug-ins for, as it names them, where it looks for them.
QStringList platformKeys()
{
  QStringList folders;
  const QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!named.isEmpty())
    folders << named;
  // Those of QT_PLUGIN_PATH, then the toolkit's own. Its list of library paths is not asked for:
  // asked before the application is made, it would be kept without the program's own folder.
  QStringList paths = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  paths << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& path : paths)
    folders << path + QStringLiteral("/platforms");
  QStringList keys;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    // Regular files only: a named pipe among them would hold the read of its description.
    for (const QString& name : dir.entryList(QDir::Files)) {
      // The plug-in's description is read from its file; nothing of it is loaded.
      const QJsonObject data = QPluginLoader(dir.filePath(name)).metaData();
      if (!data.value(QStringLiteral("IID")).toString().contains(QLatin1String("QPA.QPlatformIntegrationFactory")))
        continue;
      for (const QJsonValue key :
           data.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
        if (!keys.contains(key.toString(), Qt::CaseInsensitive))
          keys << key.toString();
    }
  }
  return keys;
}

}  // namespace

namespace ToolkitVariables {

bool drawable(QString* sentence)
{
  bool scaleIsNumber = true;
  const std::optional<double> scale = scaleFactor(&scaleIsNumber);
  bool dpiIsNumber = true;
  const std::optional<int> dpi = fontDpi(&dpiIsNumber);
  if (scale && !scaleIsNumber) {
    *sentence = QStringLiteral("%1 is no number: it is to say how many times their size the toolkit draws the "
                               "windows (from %2 to %3). Start the host with a factor in that range, or without "
                               "QT_SCALE_FACTOR.")
                    .arg(given("QT_SCALE_FACTOR"))
                    .arg(kScaleFactorLeast)
                    .arg(kScaleFactorMost);
    return false;
  }
  // Written so that a value that is no number at all (nan) is outside the range too.
  if (scale && !(*scale >= kScaleFactorLeast && *scale <= kScaleFactorMost)) {
    *sentence = QStringLiteral("%1 asks the toolkit to draw the windows %2 times their size, and it can draw them "
                               "from %3 to %4 times: start the host with a factor in that range, or without "
                               "QT_SCALE_FACTOR.")
                    .arg(given("QT_SCALE_FACTOR"))
                    .arg(*scale)
                    .arg(kScaleFactorLeast)
                    .arg(kScaleFactorMost);
    return false;
  }
  if (dpi && !dpiIsNumber) {
    *sentence = QStringLiteral("%1 is no whole number: it is to say the resolution the toolkit lays the windows' "
                               "text out at, in dots an inch (from %2 to %3). Start the host with one in that range, "
                               "or without QT_FONT_DPI.")
                    .arg(given("QT_FONT_DPI"))
                    .arg(kFontDpiLeast)
                    .arg(kFontDpiMost);
    return false;
  }
  if (dpi && (*dpi < kFontDpiLeast || *dpi > kFontDpiMost)) {
    *sentence = QStringLiteral("%1 asks the toolkit to lay the windows' text out at %2 dots an inch, and it can lay "
                               "it out from %3 to %4: start the host with one in that range, or without QT_FONT_DPI.")
                    .arg(given("QT_FONT_DPI"))
                    .arg(*dpi)
                    .arg(kFontDpiLeast)
                    .arg(kFontDpiMost);
    return false;
  }
  // Within their ranges each, the two together can still ask for more than the toolkit gets through.
  const double onScreen = scale && dpi ? *scale * *dpi : 0.0;
  if (onScreen > kScreenFontDpiMost) {
    *sentence = QStringLiteral("%1 and %2 ask the toolkit to lay the windows' text out at %3 dots an inch on screen "
                               "(the font resolution times the scale factor), and it can lay it out up to %4: lower "
                               "one of them, and start the host again.")
                    .arg(given("QT_SCALE_FACTOR"), given("QT_FONT_DPI"))
                    .arg(onScreen)
                    .arg(kScreenFontDpiMost);
    return false;
  }
  return true;
}

bool platformKnown(QString* sentence)
{
  const QString value = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (value.trimmed().isEmpty())
    return true;
  const QStringList keys = platformKeys();
  // Each choice is a platform's name with its options after a colon; the toolkit takes the first
  // it has.
  for (const QString& choice : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (keys.contains(choice.section(QLatin1Char(':'), 0, 0).trimmed(), Qt::CaseInsensitive))
      return true;
  const QString known = keys.isEmpty() ? QStringLiteral("none: the toolkit's platform plug-ins are not installed")
                                       : keys.join(QStringLiteral(", "));
  *sentence = QStringLiteral("QT_QPA_PLATFORM=%1 names no platform the toolkit has (it has %2). Start the host with "
                             "one of those, or without QT_QPA_PLATFORM to draw on the display DISPLAY names, off "
                             "screen without one.")
                  .arg(value, known);
  return false;
}

}  // namespace ToolkitVariables
