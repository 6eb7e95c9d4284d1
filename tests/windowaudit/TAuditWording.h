// How the audit's failures name a child, a rectangle and a font.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace NS_WindowAudit {

// The child's object names (class names where it has none) from the window down, "/"-joined.
inline QString pathOf(const QWidget* child, const QWidget* window)
{
  QStringList names;
  for (const QWidget* w = child; w && w != window; w = w->parentWidget())
    names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
  return names.isEmpty() ? QStringLiteral("(window)") : names.join(QLatin1Char('/'));
}

inline QString rectText(const QRectF& r)
{
  return QStringLiteral("(%1, %2, %3 x %4)")
      .arg(r.x(), 0, 'f', 1)
      .arg(r.y(), 0, 'f', 1)
      .arg(r.width(), 0, 'f', 1)
      .arg(r.height(), 0, 'f', 1);
}

inline QString fontText(const QFont& f)
{
  return QStringLiteral("%1 %2").arg(f.family(), f.pointSize() > 0 ? QStringLiteral("%1 pt").arg(f.pointSize())
                                                                   : QStringLiteral("%1 px").arg(f.pixelSize()));
}

}  // namespace NS_WindowAudit
