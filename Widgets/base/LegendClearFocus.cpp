#include "Widgets/base/LegendClearFocus.h"

#include "KernelLayer/support/PanelLook.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>

namespace {

// How far apart two colours stand, channel by channel: a legend, lit or dim, stands well apart
// from its face; the face's own shading does not.
constexpr int kLegendDistance = 60;
// The least of the frame that shows the focus at a glance: a one-pixel frame round a box of ten
// pixels a side, and a few more.
constexpr int kLeastFramePixels = 40;
// A piece of the frame smaller than this, left between two letters, reads as a dot of the legend.
constexpr int kLeastPiece = 6;

int colourDistance(QRgb a, QRgb b)
{
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

bool onLegend(const QImage& legend, int x, int y)
{
  return x >= 0 && y >= 0 && x < legend.width() && y < legend.height() && legend.constScanLine(y)[x] != 0;
}

// Leaves out every piece of the frame (pixels joined by their sides) smaller than a speck.
int dropSpecks(QImage& frame)
{
  const int w = frame.width();
  QList<bool> seen(qsizetype(w) * frame.height(), false);
  const auto opaque = [&frame](int x, int y) {
    return x >= 0 && y >= 0 && x < frame.width() && y < frame.height() &&
           qAlpha(reinterpret_cast<const QRgb*>(frame.constScanLine(y))[x]) != 0;
  };
  int kept = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < w; ++x) {
      if (seen[y * w + x] || !opaque(x, y))
        continue;
      QList<QPoint> piece{QPoint(x, y)};
      seen[y * w + x] = true;
      for (qsizetype i = 0; i < piece.size(); ++i)
        for (const QPoint& step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
          const QPoint q = piece[i] + step;
          if (opaque(q.x(), q.y()) && !seen[q.y() * w + q.x()]) {
            seen[q.y() * w + q.x()] = true;
            piece << q;
          }
        }
      if (piece.size() < kLeastPiece)
        for (const QPoint& p : piece)
          reinterpret_cast<QRgb*>(frame.scanLine(p.y()))[p.x()] = 0;
      else
        kept += int(piece.size());
    }
  return kept;
}

// The frame less its pixels on the legend and beside it (by a side, and with corners by a corner
// too); with specks false, less its specks as well. kept: the pixels left.
QImage clearOfLegend(const QImage& frame, const QImage& legend, bool corners, bool specks, int* kept)
{
  QImage clear = frame;
  *kept = 0;
  for (int y = 0; y < clear.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(clear.scanLine(y));
    for (int x = 0; x < clear.width(); ++x) {
      if (qAlpha(row[x]) == 0)
        continue;
      bool touches = onLegend(legend, x, y) || onLegend(legend, x - 1, y) || onLegend(legend, x + 1, y) ||
                     onLegend(legend, x, y - 1) || onLegend(legend, x, y + 1);
      for (int dy = -1; corners && dy <= 1 && !touches; dy += 2)
        for (int dx = -1; dx <= 1 && !touches; dx += 2)
          touches = onLegend(legend, x + dx, y + dy);
      if (touches)
        row[x] = 0;
      else
        ++*kept;
    }
  }
  if (!specks)
    *kept = dropSpecks(clear);
  return clear;
}

}  // namespace

QImage NS_LegendClearFocus::legendOf(const QPixmap& picture)
{
  const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
  QImage legend(image.size(), QImage::Format_Grayscale8);
  legend.fill(0);
  const int w = image.width();
  const int h = image.height();
  if (w < 3 || h < 3)
    return legend;
  // The face: the commonest colour inside the rim.
  QHash<QRgb, int> counts;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      ++counts[image.pixel(x, y)];
  QRgb face = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) {
      most = it.value();
      face = it.key();
    }
  // Off the rounded corners, where the rim shades the face.
  const auto inCorner = [w, h](int x, int y) { return (x < 2 || x >= w - 2) && (y < 2 || y >= h - 2); };
  for (int y = 1; y < h - 1; ++y) {
    uchar* row = legend.scanLine(y);
    for (int x = 1; x < w - 1; ++x)
      row[x] = !inCorner(x, y) && colourDistance(image.pixel(x, y), face) >= kLegendDistance ? 1 : 0;
  }
  return legend;
}

void NS_LegendClearFocus::drawFocusFrame(QPainter& painter, const QRect& place, const QPixmap& picture)
{
  if (place.isEmpty())
    return;
  QImage frame(place.size(), QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::transparent);
  {
    QPainter framePainter(&frame);
    NS_PanelLook::drawFocusFrame(framePainter, frame.rect());
  }
  const QImage legend = legendOf(picture);
  // The frame without its pixels on the legend and beside it: beside it by a side or a corner,
  // and no speck of it left between two letters; where that leaves too little of the frame to be
  // seen, beside it by a side; and at the last the specks too.
  const struct {
    bool corners;
    bool specks;
  } ways[] = {{true, false}, {false, false}, {false, true}};
  QImage clear;
  for (const auto& way : ways) {
    int kept = 0;
    clear = clearOfLegend(frame, legend, way.corners, way.specks, &kept);
    if (kept >= kLeastFramePixels)
      break;
  }
  painter.drawImage(place.topLeft(), clear);
}
