#include "KernelLayer/support/PanelFonts.h"

#include "platform/files/RegularFileRead.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

namespace NS_PanelFonts {

int registerFonts(const QString& resourcesDir)
{
  static QHash<QString, int> registered;  // canonical path -> the font database's id
  const QDir fonts(resourcesDir + QStringLiteral("/fonts"));
  int known = 0;
  for (const QFileInfo& file : fonts.entryInfoList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
    const QString path = file.canonicalFilePath();
    if (!registered.contains(path)) {
      // A font of the folder is read as any outside file: only a regular file, to its bound.
      constexpr qint64 kMaxFontBytes = qint64(16) << 20;
      const FileRead read = readRegularFile(path, kMaxFontBytes);
      if (!read.ok()) {
        qWarning("%s.", qPrintable(read.sentence(path)));
        continue;
      }
      const int id = QFontDatabase::addApplicationFontFromData(read.bytes);
      if (id < 0)
        continue;
      registered.insert(path, id);
    }
    ++known;
  }
  return known;
}

QFont panelFont(const char* family, const QFont& base)
{
  QFont font = base;
  font.setFamily(QString::fromLatin1(family));
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace NS_PanelFonts
