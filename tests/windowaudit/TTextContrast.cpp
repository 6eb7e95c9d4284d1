#include "TTextContrast.h"

#include "TAuditWording.h"
#include "TContrast.h"
#include "TContrastExceptions.h"

#include <QHash>
#include <QWidget>

namespace NS_WindowAudit {
namespace {

// A pixel three quarters covered or more shows the text's own colour (antialiasing mixes it with
// the background at the edges of the letters only).
constexpr int kCovered = 192;
// How far round the text its background is read.
constexpr int kRing = 2;

int coverageAt(const TShownText& text, const QPoint& p)
{
  const QPoint in = p - text.coverageAt;
  if (in.x() < 0 || in.y() < 0 || in.x() >= text.coverage.width() || in.y() >= text.coverage.height())
    return 0;
  return text.coverage.constScanLine(in.y())[in.x()];
}

// The colour most of the pixels show; the first counted of those as many.
struct TColourCount {
  QHash<QRgb, int> counts;
  QRgb best = 0;
  int bestCount = 0;
  void add(QRgb colour)
  {
    const int n = ++counts[colour];
    if (n > bestCount) {
      best = colour;
      bestCount = n;
    }
  }
};

}  // namespace

QImage shotOf(const QWidget* window)
{
  QImage shot = const_cast<QWidget*>(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shot.size() != window->size())
    shot = shot.scaled(window->size());
  return shot;
}

TTextColours coloursOf(const QImage& shot, const TShownText& text)
{
  TTextColours colours;
  if (text.coverage.isNull())
    return colours;
  const QRect inShot = shot.rect();
  const QRegion shown = text.shown.intersected(inShot);
  // The text's own pixels: those covered most, down to the cover of the best covered one that
  // shows when none is three quarters covered (a thin face's strokes).
  int most = 0;
  for (const QRect& r : shown)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        most = qMax(most, coverageAt(text, QPoint(x, y)));
  if (most == 0)
    return colours;
  const int least = qMin(most, kCovered);
  TColourCount own;
  for (const QRect& r : shown)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (coverageAt(text, QPoint(x, y)) >= least)
          own.add(shot.pixel(x, y));
  TColourCount round;
  const QRect around = shown.boundingRect().adjusted(-kRing, -kRing, kRing, kRing).intersected(inShot);
  for (int y = around.top(); y <= around.bottom(); ++y)
    for (int x = around.left(); x <= around.right(); ++x)
      if (coverageAt(text, QPoint(x, y)) == 0)
        round.add(shot.pixel(x, y));
  if (own.bestCount == 0 || round.bestCount == 0)
    return colours;
  colours.measured = true;
  colours.text = own.best;
  colours.background = round.best;
  return colours;
}

QStringList auditContrast(const QWidget* window, const QString& windowName, const QList<TShownText>& texts)
{
  QStringList failures;
  if (texts.isEmpty())
    return failures;
  const QImage shot = shotOf(window);
  for (const TShownText& text : texts) {
    // A control that cannot be used shows its legend dimmed on purpose: the least contrast is for
    // the texts a user reads and acts on.
    if (text.inactive)
      continue;
    const TTextColours colours = coloursOf(shot, text);
    if (!colours.measured)
      continue;
    const double ratio = contrastRatio(colours.text, colours.background);
    if (ratio >= kLeastContrast || contrastExceptionFor(text.owner, text.text))
      continue;
    failures << QStringLiteral("%1: text \"%2\" (%3) shows %4 on %5, a contrast of %6:1, below %7:1")
                    .arg(windowName, text.text, text.owner, colourText(colours.text), colourText(colours.background))
                    .arg(ratio, 0, 'f', 2)
                    .arg(kLeastContrast, 0, 'f', 1);
  }
  return failures;
}

}  // namespace NS_WindowAudit
