// One send-level bar of a composite aux strip: an invisible bound object on the send's level
// parameter, which also watches the send's on/off and pre/post parameters (the two parameters just
// before the level) and owns the notifier that switches the send on and off. The strip lays it out,
// paints it and hands it its mouse events in the strip's coordinates.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"

#include <QObject>
#include <QRect>

class CCompositeAux;
class CSimpleNotifier;
class QMouseEvent;
class QPainter;
class QPoint;
class QSize;

class CAuxChild : public QObject, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  explicit CAuxChild(CCompositeAux* strip);
  ~CAuxChild() override;

  CCompositeAux* composite() const;

  QRect getRect() const { return m_rect; }
  void setPos(const QPoint& at) { m_rect.setTopLeft(at); }
  void setSize(const QSize& size) { m_rect.setSize(size); }
  CSimpleNotifier* AuxOnProxy() const { return m_AuxOnProxy; }
  int value() const { return m_value; }
  int state() const { return m_state; }
  bool pressed() const { return m_pressed != 0; }

  // Registers the level, on/off and pre/post keys (element, index, index - 2, index - 1).
  void connectMemAPI() override;
  void disconnectMemAPI() override;

  // Shows the level; writes it when not silent and tells the strip.
  void SetValue(int v);
  // The level under x (strip coordinates) and the bar width of a level, over the strip's thumb.
  int ValueFromPosition(int x) const;
  int PositionFromValue(int v) const;
  // 2 x on + pre of the send; 2 (on, post-fader) without a model.
  int stateSelector() const;
  void paintEventPrimitive(QPainter& painter);

  void mousePressEvent(QMouseEvent* event);
  void mouseReleaseEvent(QMouseEvent* event);
  void mouseMoveEvent(QMouseEvent* event);

public slots:
  int minValue() const { return m_minValue; }
  int maxValue() const { return m_maxValue; }

private:
  void keys(quint32 out[3]) const;
  void repaintStrip();

  QRect m_rect;
  int m_value = 0;
  int m_minValue = 0;
  int m_maxValue = 1;
  int m_state = -1;
  int m_pressed = 0;
  CSimpleNotifier* m_AuxOnProxy = nullptr;
};
