// The audit of one open window for panel-font texts drawn between pixels. A dot of the panel fonts
// must be a square of whole screen pixels: the font drawn at a size where its capitals, seven dots
// high, are a whole multiple of seven pixels high, and the text placed so that each column of dots
// covers whole pixels. Then a text on a flat field shows the field's colour and its ink's and no
// other; one whose untouched pixels (those its letters do not cover at all) share one colour, the
// field's, yet that shows more colours where it lies has columns at half strength (grey, blurred
// letters) and fails, as does one drawn at a size whose dots are parts of pixels.
#pragma once

#include "TTextOverlaps.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// What a text shows where it lies in the picture of the window.
struct TTextPixels {
  bool flatField = false;  // its untouched pixels are of one colour
  int colours = 0;  // how many colours its pixels show, the field's included
};

// The font is one of the panel fonts.
bool isPanelFont(const QFont& font);
// The screen pixels one dot of the panel font is high and wide.
qreal dotPixels(const QFont& font);
TTextPixels pixelsOf(const QImage& shot, const TShownText& text);
// One line per panel-font text drawn at a size whose dots are parts of pixels, and per one on a flat
// field that shows more than its field's and its ink's colour.
QStringList auditDotPixels(const QWidget* window, const QString& windowName, const QList<TShownText>& texts);

}  // namespace NS_WindowAudit
