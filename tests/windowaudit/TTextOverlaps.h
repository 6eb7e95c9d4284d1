// The audit of one open window for texts drawn over each other: every text a visible child draws
// (in a font, or carried by a built-in picture it shows) is taken as the pixels it lights, in the
// window's coordinates, as far as the child and its ancestors let it show and no opaque picture or
// child filled with one colour drawn after it covers it; no two texts may light the same pixel rectangle. The lines and
// runs one child draws as one label are one text, and a picture shown through at the same place by several children
// counts once.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

struct TShownText {
  QString text;
  QString owner;  // the child and what the text is drawn with (its font, or the picture's name)
  QRectF ink;  // the pixels it lights, in the window's coordinates
  QRegion shown;  // the part of them that shows
  qint64 order;  // its place in the order the window is drawn in
  QImage coverage;  // how much of each pixel the text covers (alpha 0 to 255) ...
  QPoint coverageAt;  // ... from this pixel of the window on
  bool inactive = false;  // drawn by a disabled control, which shows its text dimmed
  const QWidget* drawnBy = nullptr;  // the child that draws it
  QFont font;  // the font it is drawn in (a picture's text: the default font)
};

// Every text the window's visible children draw.
QList<TShownText> shownTexts(const QWidget* window);
// One line per pair of texts whose shown pixels overlap.
QStringList auditOverlaps(const QWidget* window, const QString& windowName);
QStringList auditOverlaps(const QList<TShownText>& texts, const QString& windowName);

}  // namespace NS_WindowAudit
