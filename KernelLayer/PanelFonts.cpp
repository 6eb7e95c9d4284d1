/*
 * Registers the panel's font files with Qt, once per file however often it is called.
 */
#include "KernelLayer/PanelFonts.h"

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
      const int id = QFontDatabase::addApplicationFont(path);
      if (id < 0)
        continue;
      registered.insert(path, id);
    }
    // Counts fonts registered by earlier calls too; a file that failed is left out and tried again
    // next time.
    ++known;
  }
  return known;
}

}  // namespace NS_PanelFonts
