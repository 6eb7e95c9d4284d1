// A paint device that draws nothing and keeps every text drawn on it: its font, the pixels its
// letters light when the toolkit's raster engine draws it there (in the device's coordinates, the
// tails of g, j, p, q and y included) and where the painter let it draw.
#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class TTextRecorderEngine;

class TTextRecorder : public QPaintDevice {
public:
  struct TText {
    QString text;
    QFont font;
    QRectF ink;   // the pixels the text lights, in the device's coordinates; null when it lights none
    QRectF clip;  // where the painter let it draw (a text drawn into a box is clipped to the box); null: anywhere
  };

  explicit TTextRecorder(const QSize& size);
  ~TTextRecorder() override;

  QPaintEngine* paintEngine() const override;
  const QList<TText>& texts() const;

  // The pixels the text lights when drawn with the font at the baseline point through the
  // transform, on a device of the resolution; null when it lights none.
  static QRectF litPixels(const QString& text, const QFont& font, const QPointF& baseline, const QTransform& transform,
                          int dpi);

protected:
  int metric(PaintDeviceMetric metric) const override;

private:
  QSize m_size;
  std::unique_ptr<TTextRecorderEngine> m_engine;
};
