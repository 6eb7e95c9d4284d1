// A paint device that draws nothing and keeps every text drawn on it: its font and the pixels its
// letters light, in the device's coordinates.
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
    QRectF ink;   // the pixels the text lights, in the device's coordinates
    QRectF clip;  // where the painter let it draw (a text drawn into a box is clipped to the box); null: anywhere
  };

  explicit TTextRecorder(const QSize& size);
  ~TTextRecorder() override;

  QPaintEngine* paintEngine() const override;
  const QList<TText>& texts() const;

protected:
  int metric(PaintDeviceMetric metric) const override;

private:
  QSize m_size;
  std::unique_ptr<TTextRecorderEngine> m_engine;
};
