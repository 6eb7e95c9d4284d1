// A paint device that draws nothing and keeps every text drawn on it: its font, the pixels its
// letters light when the toolkit's raster engine draws it there (in the device's coordinates, the
// tails of g, j, p, q and y included) and where the painter let it draw. It keeps every picture
// drawn on it too (drawn, tiled or filled with as a brush), with where its pixels land, and the
// outlines its pen draws (lines and the edges of rectangles).
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <memory>

class TTextRecorderEngine;

class TTextRecorder : public QPaintDevice {
public:
  struct TText {
    QString text;
    QFont font;
    QRectF ink;  // the pixels the text lights, in the device's coordinates; null when it lights none
    QImage coverage;  // how much of each pixel of ink the text covers (alpha 0 to 255), ink's size
    QRectF clip;  // where the painter let it draw (a text drawn into a box is clipped to the box); null: anywhere
    int order = 0;  // how many texts and pictures were drawn before it
  };
  struct TPicture {
    QPixmap picture;
    QTransform toDevice;  // from the picture's pixels to the device's coordinates
    QRectF shown;  // the part of the device it was drawn on, the painter's clip applied
    int order = 0;  // how many texts and pictures were drawn before it
  };

  struct TStroke {
    QRectF line;  // the pixels one line or one edge of a rectangle covers, in the device's coordinates
    int order = 0;  // how many texts and pictures were drawn before it
  };

  explicit TTextRecorder(const QSize& size);
  ~TTextRecorder() override;

  QPaintEngine* paintEngine() const override;
  const QList<TText>& texts() const;
  const QList<TPicture>& pictures() const;
  const QList<TStroke>& strokes() const;

  // The pixels the text lights when drawn with the font at the baseline point through the
  // transform, on a device of the resolution; null when it lights none. With coverage, also how
  // much of each of those pixels it covers.
  static QRectF litPixels(const QString& text, const QFont& font, const QPointF& baseline, const QTransform& transform,
                          int dpi, QImage* coverage = nullptr);

protected:
  int metric(PaintDeviceMetric metric) const override;

private:
  QSize m_size;
  std::unique_ptr<TTextRecorderEngine> m_engine;
};
