// The meter relay of a device server: it knows which meter groups the bound meter widgets use,
// asks the device for them and renews the requests every 8000 ms while meters are bound, parses the
// device's meter replies into the 392 meter channels and hands the values to the widgets every
// 100 ms on the GUI thread. Registered with the server under the meter key while meters are bound.
// The relay, its notifiers and its timers belong to the GUI thread.
#pragma once

#include "KernelLayer/observers/ObserverProxy.h"
#include "platform/threads/TRecursiveMutex.h"

#include <QAtomicInt>
#include <QMap>
#include <QPointer>

class CMeterObserverElement;
class CSimpleNotifier;
class QTimer;
class TServerValues;

class TMeterObserverProxy : public TObserverProxy {
  Q_OBJECT

public:
  enum { kNumMeterAllTotal = 392 };
  static constexpr quint32 kDefaultGroupKey = 0x00000010u;

  explicit TMeterObserverProxy(TServerValues* server);
  ~TMeterObserverProxy() override;
  // Called by a server deleted off the GUI thread before it hands the relay over for a deferred
  // delete: the relay and its notifiers let go of the server while it still exists.
  void detachServer();

  // A reply without its length is not read: the relay reads only what the reader hands it whole.
  void activate(const unsigned char* data) override;
  void activateMessage(const unsigned char* data, int length) override;
  // The server's own meter relay goes with the server.
  bool deletedByItsServer() const override { return true; }

  // The meter channel of (element, index, channel): 0 for an element that is no meter element,
  // -1 when the index or channel lies outside the element's meters; an effect VU value gives the
  // channel of the unit's level it is read from (sourceIndex).
  static int meterChannel(unsigned long element, unsigned long index, int channel);
  // Whether the device has a meter at (element, index, channel): a meter widget bound to a meter
  // value the device lacks (a name the element's meters do not reach) asks for nothing.
  // A matrix meter asks for nothing either: the device has no matrix outputs.
  static bool hasMeterChannel(unsigned long element, unsigned long index, int channel);
  // The parameter index whose level a meter of (element, index) shows: the index itself, or for an
  // effect VU value the device does not send, the unit's level it is read from.
  static unsigned long sourceIndex(unsigned long element, unsigned long index);
  static quint32 groupIdentifier(unsigned long element, unsigned long index, int channel);
  // The channel element, made on first request; null outside the meter channels.
  CMeterObserverElement* channelProxy(unsigned long element, unsigned long index, int channel);
  CMeterObserverElement* existingChannel(int meterChannel) const;
  // Raises or lowers the use count of the group; the new count.
  int setGroupUsage(bool on, unsigned long element, unsigned long index, int channel);
  int groupUsage(quint32 key) const;

  void halt();
  void resume();
  void setState(bool enabled);
  bool isActive() const;
  bool isEnable() const;
  int haltCount() const;

  // The intervals (ms): the request renewal (8000), the hand-over (100) and the meter-point delay
  // (200); shorter ones for tests.
  void setIntervals(int renewal, int update, int meterPoint);
  bool requestTimerActive() const;
  bool updateLoopActive() const;

signals:
  void peakHoldChanged(int value);
  void inpPointChanged(int value);
  void outPointChanged(int value);
  void meterReset();
  void meterUpdate();

public slots:
  void postMeterRequest();
  void postMeterRequest(quint32 groupKey);
  void handlePeakHoldChanged(int value);
  void handleMeterPointChanged(int value);
  void handleResetMeter();
  void changeMeterPoint();
  void updateMeter();
  void postMeterStopRequest();

private:
  static void bindNotifier_bridge(QObject* notifier, QObject* relay);
  static void startRequestTimer_bridge(QObject* relay);
  static void updateMeter_bridge(QObject* relay);
  CSimpleNotifier* makeNotifier(const char* address, const char* slot);
  CMeterObserverElement* createElement(int meterChannel, unsigned long element, unsigned long index);
  void sendGroupRequest(quint32 key);
  void startRequestTimer();
  bool serverValid() const;

  QPointer<TServerValues> m_server;
  CSimpleNotifier* m_peakHoldNotifier = nullptr;
  CSimpleNotifier* m_inpPointNotifier = nullptr;
  CSimpleNotifier* m_outPointNotifier = nullptr;
  QAtomicInt m_halt{0};
  CMeterObserverElement* m_channels[kNumMeterAllTotal] = {};
  mutable TRecursiveMutex m_channelLock;  // guards the channel elements and the group usage
  QMap<quint32, int> m_groupUsage;
  QAtomicInt m_enabled{1};
  QTimer* m_meterRequestTimer = nullptr;
  QTimer* m_updateTimer = nullptr;
  QAtomicInt m_updatePosted{0};
  TRecursiveMutex m_requestLock;
  int m_renewalInterval = 8000;
  int m_updateInterval = 100;
  int m_meterPointDelay = 200;
};

// Halts the meters of a relay (when there is one) for its own lifetime.
class TMeterHaltGuard {
public:
  explicit TMeterHaltGuard(TMeterObserverProxy* relay) : m_relay(relay)
  {
    if (m_relay)
      m_relay->halt();
  }
  ~TMeterHaltGuard()
  {
    if (m_relay)
      m_relay->resume();
  }
  TMeterHaltGuard(const TMeterHaltGuard&) = delete;
  TMeterHaltGuard& operator=(const TMeterHaltGuard&) = delete;

private:
  TMeterObserverProxy* m_relay;
};
