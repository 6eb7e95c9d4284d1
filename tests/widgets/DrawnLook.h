// A painted widget's whole look drawn onto black, and the pixels of one colour in it: the points a
// curve widget draws in the curves' colour.
#pragma once

#include "Widgets/CGateCurve.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPair>
#include <QSet>

using PointSet = QSet<QPair<int, int>>;

// The look the widget draws (its repaintScreenPrimitive, unclipped) onto black, at its size.
template <class TWidget>
QImage lookOnBlack(TWidget& w)
{
  QImage image(w.size(), QImage::Format_ARGB32);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    w.repaintScreenPrimitive(p, nullptr);
  }
  return image;
}

// The points of the picture in the colour.
inline PointSet pointsIn(const QImage& image, const QColor& colour)
{
  PointSet points;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour.rgb())
        points.insert({x, y});
  return points;
}

// The pixels drawn in the curves' colour when the look is drawn onto black.
template <class TCurve>
PointSet curvePixels(TCurve& w)
{
  return pointsIn(lookOnBlack(w), curveOutline);
}
