// The thin send-level bar: its thumb picture is revealed from the left edge up to the value, and a
// left press and horizontal drag set the value. While the button is held every change also reports
// the value's display text or picture, for a label nearby to show in place of its own.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "Widgets/base/TRangeControl.h"

#include <QPixmap>
#include <QWidget>

class CAux : public TPaintedWidget<QWidget>, public TRangeControl, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)

public:
  explicit CAux(QWidget* parent = nullptr, const char* name = nullptr);
  ~CAux() override;

  QPixmap thumbImage() const { return m_thumb; }
  int tableId() const { return m_tableId; }
  bool stateDisplayActive() const { return m_stateDisplay; }
  // The usable span: the widget's width.
  int available() const { return width(); }
  // The width of the revealed thumb.
  int filledWidth() const { return positionFromValue(value(), available()); }
  // The display text of a value of the bar's range while its button is held, and the picture
  // shown in its place where the table gives one.
  QString textOfValue(int value, QPixmap& picture) const;

  void connectMemAPI() override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;
  // The look's cache key "CAux/<name>/<filled width>".
  QString classifyState() const;

public slots:
  void setMinValue(int v) { TRangeControl::setMinValue(v); }
  void setMaxValue(int v) { TRangeControl::setMaxValue(v); }
  void setThumbImage(const QPixmap& picture);
  void setTableId(int table) { m_tableId = table; }

signals:
  void valueChanged(int value);
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();
  void textualValueChange(const QString& text);
  void pixmapValueChange(const QPixmap& picture);

protected:
  void valueChange() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  void setValueFromX(int x) { setValue(valueFromPosition(x, available())); }

  QPixmap m_thumb;
  qint32 m_tableId = 5;
  bool m_down = false;
  bool m_stateDisplay = false;
};
