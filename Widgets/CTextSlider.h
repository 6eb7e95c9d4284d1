// A small field that shows one parameter's value as text and changes it by a vertical drag (2
// pixels a unit; in wide ranges the press's column multiplies by 10 or 100), the wheel and the
// step keys. The text is a number (format and unit label, after a fixed divisor or the device's
// sample rate, which shows a delay held in samples as milliseconds), a display table's string, or
// the text of an installed lookup function. In the sample-rate form the steps count tenths of a
// millisecond.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "Widgets/base/TRangeControl.h"

#include <QString>
#include <QWidget>

struct CTextSliderPrivate {
  CTextSliderPrivate() : tracking(1), moving(0), pressed(0), baseValue(0), baseOffset(0), baseX(0), pixelsPerStep(2) {}
  qint32 tracking;
  qint32 moving;  // set while a mouse move updates the value
  qint32 pressed;
  qint32 baseValue;  // the value at the press
  qint32 baseOffset;  // half the height minus the press's y
  qint32 baseX;  // the press's x
  qint32 pixelsPerStep;
};

class CTextSlider : public TPaintedWidget<QWidget>, public TRangeControl, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(bool tracking READ tracking WRITE setTracking)
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int lineStep READ lineStep WRITE setLineStep)
  Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
  Q_PROPERTY(int value READ value WRITE setValue)
  Q_PROPERTY(QString valueLabel READ valueLabel WRITE setValueLabel)
  Q_PROPERTY(int rangeDiv READ rangeDiv WRITE setRangeDiv)
  Q_PROPERTY(QString formatLabel READ formatLabel WRITE setFormatLabel)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(bool useTableId READ useTableId WRITE setUseTableId)

public:
  using LookupFunc = bool (*)(QString& text, int value);

  explicit CTextSlider(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
  CTextSlider(int minValue, int maxValue, int pageStep, int value, QWidget* parent = nullptr,
              const char* name = nullptr);
  ~CTextSlider() override;

  bool tracking() const { return d ? d->tracking != 0 : true; }
  void setMinValue(int v) { TRangeControl::setMinValue(v); }
  void setMaxValue(int v) { TRangeControl::setMaxValue(v); }
  void setLineStep(int n) { setSteps(n, pageStep()); }
  void setPageStep(int n) { setSteps(lineStep(), n); }
  QString valueLabel() const { return m_valueLabel; }
  QString formatLabel() const { return m_formatLabel; }
  int rangeDiv() const { return m_rangeDiv; }
  int tableId() const { return m_tableId; }
  bool useTableId() const { return m_tableMode; }
  QString valueText() const { return m_text; }
  // The text the slider shows for a value of its range: its lookup function's, its number in its
  // format, or its display table's string (empty without a server).
  QString textOfValue(int value) const;
  void setLookupFunc(LookupFunc function) { m_lookup = function; }
  bool pressed() const { return d->pressed != 0; }
  bool moving() const { return d->moving != 0; }

  // One time-mode step: the value in samples as tenths of a millisecond at the rate (kHz), the
  // step added, back to samples (truncated).
  static int addTimeScaleSample(int value, int step, double rateKHz);
  // The printf format of a number text: the format label (one floating conversion, else the
  // default "%0.1f") followed by the unit label, whose "%" signs stay text.
  static QString numberFormat(const QString& formatLabel, const QString& valueLabel);
  // The value of a pointer at the point during a press.
  int valueFromPoint(const QPoint& point) const;

  void connectMemAPI() override;
  QSize sizeHint() const override { return minimumSizeHint(); }
  QSize minimumSizeHint() const override { return QSize(33, 14); }
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setTableId(int table) { m_tableId = table; }
  void setUseTableId(bool on) { m_tableMode = on; }
  void setValue(int value) { TRangeControl::setValue(value); }
  void addLine() { step(lineStep()); }
  void subtractLine() { step(-lineStep()); }
  void addPage() { step(pageStep()); }
  void subtractPage() { step(-pageStep()); }
  void setValueText(const QString& text) { m_text = text; }
  virtual void setTracking(bool enable) { d->tracking = enable ? 1 : 0; }
  void setValueLabel(const QString& label) { m_valueLabel = label; }
  void setFormatLabel(const QString& label) { m_formatLabel = label; }
  void setRangeDiv(int divisor);

signals:
  void valueChanged(int value);
  void dialPressed();
  void dialMoved(int value);
  void dialReleased();

protected:
  void valueChange() override;
  void rangeChange() override { update(); }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent*) override { updateErasePixmap(nullptr); }
  void focusOutEvent(QFocusEvent*) override { updateErasePixmap(nullptr); }

private:
  void initWidget();
  void step(int amount);
  bool valueLookup(QString& text, int value) const;

  CTextSliderPrivate* d;
  QString m_text;
  LookupFunc m_lookup = nullptr;
  QString m_valueLabel = QStringLiteral("ms");
  QString m_formatLabel = QStringLiteral("%0.1f");
  qint32 m_rangeDiv = 10;
  qint32 m_tableId = 5;
  bool m_tableMode = false;
};
