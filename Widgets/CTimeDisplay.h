// The device's time-code counter. While it is shown it keeps a time-code request running at the
// device (renewed every 8000 ms), takes the device's 12-byte time-code messages as they are read
// and paints the counter as hours, minutes, seconds and frames ("01:02:03.04") or in the device's
// counter form ("0128.05.06"). It has no parameter address: its binding is its time-code
// registration with the device server, and it follows the server's updateDelivered() (after every
// update the server delivers on the GUI thread) with updateIfNeeded().
#pragma once

#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/proxies/MemProxy.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/TPaintedWidget.h"
#include "platform/threads/TMutex.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class CTimeDisplay : public TPaintedWidget<QWidget>, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE
  Q_PROPERTY(int updateFrequency READ updateFrequency WRITE setUpdateFrequency)

public:
  enum { kCounterBytes = NS_DeviceMessage::kTimeCodeCounterBytes, kRenewalInterval = 8000 };

  explicit CTimeDisplay(QWidget* parent = nullptr, const char* name = nullptr);
  ~CTimeDisplay() override;

  // The repaint rate: 25 when the stored value is 0 or less.
  int updateFrequency() const { return m_updateFrequency > 0 ? m_updateFrequency : 25; }
  // The shortest time (ms) after the time-code window opened before a change paints at once.
  int paintInterval() const;
  // The text the counter bytes give (the time form when the first byte is 0).
  static QString formatCounter(const quint8 bytes[kCounterBytes]);
  QString text() const { return m_text; }
  int pendingChanges() const { return m_pending.loadAcquire(); }
  int paintCount() const { return m_paints; }
  // The request renewal interval (8000 ms); a shorter one for tests.
  void setRenewalInterval(int ms) { m_renewalInterval = ms; }

  QSize sizeHint() const override;
  // Takes the server and follows its online state (a counter shown before the device came online
  // asks again once it is) and its deliveries.
  void assignServer(TMemAPIBasic* server, int channel) override;
  void connectMemAPI() override {}
  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;

public slots:
  void setUpdateFrequency(int frequency) { m_updateFrequency = frequency; }
  void updateIfNeeded();
  void onlineChange(bool online);

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  // Asks the device for the time code (or stops it) and registers for it.
  void request(bool on);
  // Paints the latest counter now.
  void paintNow();

  mutable int m_counterOffset = 0;
  mutable int m_textHeight = 0;
  int m_updateFrequency = 20;
  QAtomicInt m_pending{0};
  QString m_text;
  // The counter bytes are written on the thread that reads the device and painted on the GUI thread.
  mutable TMutex m_bytesLock;
  quint8 m_bytes[kCounterBytes] = {};
  QElapsedTimer m_requestTimer;
  int m_renewalInterval = kRenewalInterval;
  int m_paints = 0;
  QMetaObject::Connection m_onlineConnection;
  QMetaObject::Connection m_deliveryConnection;
};
