// One button of a composite bus-assign strip: an invisible bound object on one on/off parameter
// (a channel's assignment to a bus). A press toggles it and writes at once; the tracking picture
// stays for the strip's click delay after the release. The strip lays it out, paints it and hands
// it its mouse events in the strip's coordinates.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/TClickDelay.h"

#include <QObject>
#include <QRect>

class CCompositeRouter;
class QMouseEvent;
class QPainter;
class QPoint;
class QSize;

class CRouterChild : public QObject, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  CRouterChild(CCompositeRouter* strip, int number);
  ~CRouterChild() override;

  CCompositeRouter* composite() const;

  QRect getRect() const { return m_rect; }
  void setPos(const QPoint& at) { m_rect.setTopLeft(at); }
  void setSize(const QSize& size) { m_rect.setSize(size); }
  bool isOn() const { return m_on == 1; }
  bool tracking() const { return m_clickDelay.tracking(); }
  int number() const { return m_number; }

  // Registers the key (channel 0 in select mode) and shows the state.
  void connectMemAPI() override;

  void setOn(bool on);
  void SetValue(bool v);
  void paintEventPrimitive(QPainter& painter);
  void mousePressEvent(QMouseEvent* event);
  void mouseReleaseEvent(QMouseEvent* event);

public slots:
  // Writes the button's state to its parameter; the argument is not used.
  void handleStateChanged(int);
  void clickDelayDone();

private:
  // The value written for "on": the strip's clip value, 1 when that is 0.
  long onValue() const;
  // The bit of the button's channel (0 from channel 32 up).
  long channelBit() const;
  void repaintStrip();

  QRect m_rect;
  int m_value = 0;
  int m_number;
  int m_on = 0;
  TClickDelay m_clickDelay;
};
