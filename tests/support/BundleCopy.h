// A plug-in bundle of a test's own, made from the build's: its description copied and its
// resources linked, its module folder empty for the test to fill (a copy of the built module, a
// named pipe, a module cut short).
#pragma once

#include "support/HostProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

struct BundleCopy {
  // In the folder, under the name; made() says whether it could be.
  BundleCopy(const QString& folder, const QString& name)
  {
    const QString built = QFileInfo(hostProgram()).absolutePath() + QStringLiteral("/../tovra4kplixeditor.bundle");
    const QString modules = built + QStringLiteral("/Contents/Linux");
    const QStringList found = QDir(modules).entryList({QStringLiteral("*.so")}, QDir::Files);
    bundle = folder + QLatin1Char('/') + name;
    if (found.size() != 1 || !QDir().mkpath(bundle + QStringLiteral("/Contents/Linux")))
      return;
    builtModule = modules + QLatin1Char('/') + found.first();
    module = QDir(bundle).canonicalPath() + QStringLiteral("/Contents/Linux/") + found.first();
    m_made =
        QFile::copy(built + QStringLiteral("/Contents/Info.plist"), bundle + QStringLiteral("/Contents/Info.plist")) &&
        QFile::link(QFileInfo(built + QStringLiteral("/Contents/Resources")).canonicalFilePath(),
                    bundle + QStringLiteral("/Contents/Resources"));
  }
  bool made() const { return m_made; }

  QString bundle;
  QString builtModule;  // the build's own
  QString module;  // where the bundle's module goes (not made)

private:
  bool m_made = false;
};
