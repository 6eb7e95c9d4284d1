// The frequency response of a console channel's four-band parametric EQ (low, low-mid, high-mid and
// high band; high-pass and low-pass filters on the outer bands) as a filled curve around a centre
// line. Each band's shape comes from the prototype tables, scaled by its gain and shifted to its
// frequency on the 128-step grid; the four shapes are summed. Dragging moves the band nearest to the
// press: horizontally its frequency, vertically its gain.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "memAPI2/MemParamNumbers.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QPainter;

// The fill under the EQ curve; the line is the curve colour of the dynamics displays.
extern const QColor curveFill;

class CEqCurve : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  // The EQ element's parameters: the mode, then type (Q), frequency and gain of each band, the
  // high-pass switch after the low band and the low-pass switch at the end.
  enum : int {
    kEQMode = Param::kInputEQ::kEQMode,
    kEQHPFOn = Param::kInputEQ::kEQHPFOn,
    kEQLPFOn = Param::kInputEQ::kEQLPFOn,
    kWatchedParams = Param::kInputEQ::kEQLPFOn + 1,
  };
  static constexpr int kBands = 4;
  static constexpr int kPoints = 128;
  static constexpr int kSteps = 25;  // the curve's range in steps each side of the centre
  static const int kTypeParam[kBands];
  static const int kFrequencyParam[kBands];
  static const int kGainParam[kBands];

  explicit CEqCurve(QWidget* parent = nullptr, const char* name = nullptr);
  ~CEqCurve() override;

  // Registers the mode up to the low-pass switch.
  void connectMemAPI() override;
  void disconnectMemAPI() override;

  QSize sizeHint() const override;
  void adjustParams() { setFixedSize(sizeHint()); }
  QString classifyState() const;
  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

  // The response of one band into its row, and the sum of the four into the curve.
  void lcd_eq_tbl(long type, long frequency, long gain, unsigned char band);
  void lcd_eq_curve(long);
  // The gain (tenths of a dB) that brings the curve at the selected band's frequency to a level.
  short getGainFromEq(short level) const;
  // The posted recalculation.
  static void ForceUpdateRecalc_bridge(QObject* object);

  bool updatePosted() const { return m_updateEventPosted != 0; }
  int selectedBand() const { return m_selectedBand; }
  const qint8* curve() const { return m_curve; }
  const qint16* response(int band) const { return m_response[band]; }

  // The model's values as last read (set directly to draw without a model).
  qint16 bandType[kBands] = {};
  qint16 bandFrequency[kBands] = {};
  qint16 bandGain[kBands] = {};
  qint16 frequencyMin = 0, frequencyMax = 0;
  qint16 gainMin = 0, gainMax = 0;
  quint16 filterFlags = 0;  // kHighPassOn, kLowPassOn
  qint32 mode = 0;
  static constexpr quint16 kHighPassOn = 0x8000;
  static constexpr quint16 kLowPassOn = 0x4000;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void readModel();
  void scheduleRecalc();
  // The half-dB gain of a filter band (types 43 and 44): full when its switch is on.
  qint16 filterGain(int type) const;
  void write(int param, long value);

  qint32 m_pressed = 0;
  qint16 m_response[kBands][kPoints] = {};
  qint8 m_curve[kPoints] = {};
  QPoint m_pressPos;
  qint16 m_selectedBand = 0;
  qint16 m_pressFrequency = 0;
  qint16 m_pressLevel = 0;
  QPixmap m_backdrop;
  qint32 m_updateEventPosted = 0;
};
