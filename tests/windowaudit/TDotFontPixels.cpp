#include "TDotFontPixels.h"

#include "TTextContrast.h"

#include <QFontMetricsF>
#include <QSet>
#include <QWidget>

#include <cmath>

namespace NS_WindowAudit {
namespace {

// The field's colour and the ink's: all a text of whole-pixel dots shows.
constexpr int kDotColours = 2;
// The rows of dots of a capital, which stands on the baseline as high as the font's ascent.
constexpr qreal kCapitalDots = 7;
// How far from a whole number of pixels a dot may be (the font's metrics are in 1/64 pixels).
constexpr qreal kWholeSlack = 1.0 / 64;
const char* const kPanelFontFamilies[] = {"Mixorra Dot Font 1", "Mixorra Dot Font 3", "Mixorra Big Font"};

int dotCoverageAt(const TShownText& text, const QPoint& p)
{
  const QPoint in = p - text.coverageAt;
  if (in.x() < 0 || in.y() < 0 || in.x() >= text.coverage.width() || in.y() >= text.coverage.height())
    return 0;
  return text.coverage.constScanLine(in.y())[in.x()];
}

}  // namespace

bool isPanelFont(const QFont& font)
{
  for (const char* family : kPanelFontFamilies)
    if (font.family() == QLatin1String(family))
      return true;
  return false;
}

qreal dotPixels(const QFont& font)
{
  return QFontMetricsF(font).ascent() / kCapitalDots;
}

TTextPixels pixelsOf(const QImage& shot, const TShownText& text)
{
  TTextPixels pixels;
  QSet<QRgb> shown;
  QSet<QRgb> untouched;
  for (const QRect& r : text.shown.intersected(shot.rect()))
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb colour = shot.pixel(x, y);
        shown.insert(colour);
        if (dotCoverageAt(text, QPoint(x, y)) == 0)
          untouched.insert(colour);
      }
  pixels.flatField = untouched.size() == 1;
  pixels.colours = int(shown.size());
  return pixels;
}

QStringList auditDotPixels(const QWidget* window, const QString& windowName, const QList<TShownText>& texts)
{
  QStringList failures;
  QImage shot;
  for (const TShownText& text : texts) {
    if (!isPanelFont(text.font))
      continue;
    const qreal dot = dotPixels(text.font);
    if (std::abs(dot - std::round(dot)) > kWholeSlack) {
      failures << QStringLiteral("%1: text \"%2\" (%3) is drawn with dots %4 px wide: its dots fall between pixels")
                      .arg(windowName, text.text, text.owner)
                      .arg(dot, 0, 'f', 3);
      continue;
    }
    if (shot.isNull())
      shot = shotOf(window);
    const TTextPixels pixels = pixelsOf(shot, text);
    if (pixels.flatField && pixels.colours > kDotColours)
      failures << QStringLiteral("%1: text \"%2\" (%3) is painted in %4 colours on its flat field, where its field's "
                                 "and its ink's would do: its dots fall between pixels")
                      .arg(windowName, text.text, text.owner)
                      .arg(pixels.colours);
  }
  return failures;
}

}  // namespace NS_WindowAudit
