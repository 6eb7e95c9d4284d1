// The response curve of one graphic-EQ module: the 31 band gains summed as narrow peaking shapes
// (saturating as they are summed) and drawn as one vertical bar per pixel column over the
// widget's background picture, which carries the scale and the zero line. Display only: it
// observes the gains of its module, repaints when one changes, writes the defaults (the flat
// operation) and copies and pastes the 31 gains. It does not follow the limit type by itself: the
// window reloads it when the limit type changes.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/CGEQCurve/data/GEQCurveTables.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "memAPI2/MemParamNumbers.h"

#include <QWidget>

#include <array>

class QPainter;

class CGEQCurve : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  // The graphic-EQ element's parameters: the band gains (tenths of a dB) and the limit type.
  enum : int {
    kFirstGain = Param::kGEQ::kGEQGain1,
    kLastGain = Param::kGEQ::kGEQGain31,
    kLimitType = Param::kGEQ::kGEQLimitType
  };

  explicit CGEQCurve(QWidget* parent = nullptr, const char* name = nullptr);
  ~CGEQCurve() override;

  QSize sizeHint() const override;
  // Registers the 31 gains of the module (not the limit type).
  void connectMemAPI() override;
  void disconnectMemAPI() override;

  // Fills the curve from the module's 31 gains with these limits (1/512 dB); the curve is
  // expected cleared.
  void lcd_GEQGrfGainDataAdd(short upper, short lower);
  // Draws the curve's bars with the painter's pen for the limit type.
  void lcd_GEQGraphDraw(unsigned short limitType, QPainter& painter);
  // The curve of the last paint, 271 points.
  const qint16* curve() const { return m_curve.data(); }

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

private:
  void repaintCurve();

  std::array<qint16, NS_GEQCurveTables::kPoints> m_curve{};
};
