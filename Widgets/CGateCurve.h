// The static transfer curve of a console channel's gate or ducker: output level against input
// level in dB, one pixel per dB, -72 dB at the left and bottom edges. Bound to the gate threshold of
// a channel, it follows the range (parameter 7) and the type (parameter 5) of the same element and
// channel as well. Display only: it takes no input.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QColor>
#include <QWidget>

class QPainter;

// The colour of the curve.
extern const QColor curveOutline;

class CGateCurve : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  explicit CGateCurve(QWidget* parent = nullptr, const char* name = nullptr);
  ~CGateCurve() override;

  // Registers for the threshold, the range and the type, in this order.
  void connectMemAPI() override;
  void disconnectMemAPI() override;

  QSize sizeHint() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

  // The model's values; threshold in tenths of a dB. Threshold and range are kept to their limits
  // whenever the curve is drawn.
  short threshold = 0;
  short thresholdMin = 0;
  short thresholdMax = 0;
  short range = 0;
  short rangeMin = 0;
  short rangeMax = 0;
  short gateType = 0;  // 0 a gate, any other value a ducker

  // Parameters of the gate element besides the bound threshold.

private:
  // The three observer keys in order: threshold, range, type.
  void keys(quint32 out[3]) const;
};

// Transfer functions in dB, the result kept to 16 bits; a level equal to the threshold is below it.
int gate(int level, int threshold, int range);
int duck(int level, int threshold, int range);
// Plots the segment point by point (integer steps, divisions truncated toward zero).
void GateCurve_sub(QPainter* p, long x1, long y1, long x2, long y2);
