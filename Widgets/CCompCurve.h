// The static transfer curve (output over input level) of a console channel's compressor, expander
// or compander, in a square of 90 dB by 90 dB from -72 dB to +18 dB. Bound to the threshold of a
// dynamics element, it follows the type, the ratio, the gain and the knee (width) of the same element
// and channel as well. Display only: it takes no input and writes nothing.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QPixmap>
#include <QWidget>

class QPainter;

class CCompCurve : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  // Parameters of the dynamics element besides the bound threshold.
  // The types: 0 compressor, 1 expander, 2 and 3 the companders (hard, soft).
  enum { kComp = 0, kExpander = 1, kCompanderH = 2, kCompanderS = 3 };

  explicit CCompCurve(QWidget* parent = nullptr, const char* name = nullptr);
  ~CCompCurve() override;

  // Registers the threshold, gain, knee, ratio and type, in this order.
  void connectMemAPI() override;
  void disconnectMemAPI() override;

  QSize sizeHint() const override;
  // The look's cache key "CCompCurve/<name>/<identity>"; the curve never stores a look there.
  QString classifyState() const;
  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;
  // The output level in whole dB of the curve at an input level in whole dB, with the threshold t.
  int outputLevel(int in, int t) const;

  // The model's values, levels in tenths of a dB, the ratio an index into the ratio table.
  short threshold = 0, thresholdMin = 0, thresholdMax = 0;
  short gain = 0, gainMin = 0, gainMax = 0;
  short knee = 0, kneeMin = 0, kneeMax = 0;
  short ratio = 0, ratioMin = 0, ratioMax = 0;
  short compType = 0;

private:
  void keys(quint32 out[5]) const;
  // Reads every field; true when one changed.
  bool readModel();

  QPixmap m_backdrop;
};

// The ratio table: the reciprocals of the ratios 1 to infinity, by ratio value (clamped to 0..15).
extern const double dratio[16];
double ratioOf(int ratioValue);
// Knee correction in dB at a distance d from the threshold for a knee code.
int kneeCorrection(int d, int code, double ratio);
// Transfer functions in whole dB.
int compress(int in, double ratio, int threshold, int code);
int expand(int in, double ratio, int threshold, int code);
int expand_comp_limit(int in, double ratio, int threshold, double ratio2, int width, int gain);
// Plots the segment point by point (the same plotter as the gate curve's).
void CompCurve_sub(QPainter* p, long xs, long ys, long xe, long ye);
