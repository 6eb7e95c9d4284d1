// The audit of one open window for texts too faint to read: every text a visible child shows (in
// a font, or carried by a built-in picture) is read off the window as it is drawn, its colour the
// one most of its fully covered pixels show, its background the one most of the pixels round it
// (up to two pixels out, none of the text's own) show; below the least contrast of small text it
// fails, unless it is one of the texts shown dim on purpose (TContrastExceptions.h).
#pragma once

#include "TTextOverlaps.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

struct TTextColours {
  bool measured = false;  // false: no pixel of the text shows
  QRgb text = 0;
  QRgb background = 0;
};

// The colours of the text in the picture of the window it is shown in.
TTextColours coloursOf(const QImage& shot, const TShownText& text);
// The window as the screen shows it, one pixel per pixel of its coordinates.
QImage shotOf(const QWidget* window);
// One line per text below the least contrast.
QStringList auditContrast(const QWidget* window, const QString& windowName, const QList<TShownText>& texts);

}  // namespace NS_WindowAudit
