// One choice of a multiple-choice parameter: several radio buttons bound to one parameter, each
// with its own onValue. Choosing a button writes its value; the button whose value the parameter
// holds shows itself chosen, so the buttons are exclusive by value (none is chosen when the value
// matches none of them). Drawn from its off, on and tracking pictures; the tracking picture stays
// for a short delay after a release.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TClickDelay.h"
#include "Widgets/base/TPaintedWidget.h"

#include <QPixmap>
#include <QRadioButton>

class CRadioButton : public TPaintedWidget<QRadioButton>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(QPixmap offState READ offState WRITE setOffState)
  Q_PROPERTY(QPixmap trackingState READ trackingState WRITE setTrackingState)
  Q_PROPERTY(QPixmap onState READ onState WRITE setOnState)
  Q_PROPERTY(int onValue READ onValue WRITE setOnValue)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)

public:
  explicit CRadioButton(QWidget* parent = nullptr, const char* name = nullptr);
  ~CRadioButton() override;

  QPixmap offState() const { return m_off; }
  QPixmap trackingState() const { return m_tracking; }
  QPixmap onState() const { return m_on; }
  int onValue() const { return m_onValue; }
  int clickDelay() const { return m_clickDelay; }
  bool tracking() const { return m_clickDelayTimer.tracking(); }

  QPixmap lookupPixmapInCache() const override;
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setOffState(const QPixmap& picture);
  void setTrackingState(const QPixmap& picture) { m_tracking = picture; }
  void setOnState(const QPixmap& picture) { m_on = picture; }
  void setOnValue(int value) { m_onValue = value; }
  void setClickDelay(int milliseconds) { m_clickDelay = milliseconds; }
  void handleStateChanged(int state);

protected slots:
  void clickDelayDone();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The whole rectangle takes clicks.
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
  // A chosen button stays chosen when clicked again.
  void nextCheckState() override;

private:
  QPixmap m_off;
  QPixmap m_tracking;
  QPixmap m_on;
  int m_onValue = 0;
  TClickDelay m_clickDelayTimer;
  int m_clickDelay = 100;
};
