// Notifiers: invisible bound objects that mirror one parameter as an integer, emit valueChanged
// whenever it changes and write it when setValue is called.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"

#include <QObject>

class TServerValues;

class CSimpleNotifier : public QObject, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  enum : qint32 { kUnsetValue = qint32(0xDEADBEEF) };

  explicit CSimpleNotifier(QObject* parent = nullptr, const char* name = nullptr);
  ~CSimpleNotifier() override;

  // Makes a notifier owned by parent on the address; connects its valueChanged( int ) to slot of
  // parent when a slot is given; with a channel of 0 or more binds it at once (the first value comes
  // with the binding's refresh). GUI thread.
  static CSimpleNotifier* Create(TServerValues& server, QObject* parent, const QString& address, int channel,
                                 const char* slot = nullptr);

  // The stored value, re-read from the model when bound (without emitting).
  int getValue() const;
  void triggerValueChanged();

public slots:
  virtual void setValue(int value);

signals:
  void valueChanged(int value);
  void valueChangedObj(int value, CSimpleNotifier* notifier);

protected:
  mutable qint32 m_value = kUnsetValue;
};

// Watches a run of consecutive channels of one parameter (channel up to channel + count - 1).
class CSimpleNotifierRange : public CSimpleNotifier {
  Q_OBJECT

public:
  CSimpleNotifierRange(QObject* parent, const char* name, int channelCount);
  ~CSimpleNotifierRange() override;

  int channelCount() const { return m_channelCount; }
  void connectMemAPI() override;
  void disconnectMemAPI() override;

public slots:
  void setChannelCount(int count) { m_channelCount = count; }

protected:
  qint32 m_channelCount;
};

// A range notifier that carries an object for its owner, which tells its notifiers apart through
// valueChangedObj.
class CProxyNotifier : public CSimpleNotifierRange {
  Q_OBJECT

public:
  CProxyNotifier(QObject* parent, const char* name, int channelCount);
  ~CProxyNotifier() override;

  void setObjectProxy(QObject* object) const { m_objectProxy = object; }
  QObject* objectProxy() const { return m_objectProxy; }

private:
  mutable QObject* m_objectProxy = nullptr;
};

// Writes on every setValue, equal or not, and emits nothing there; emits valueChanged on every
// model change, equal or not.
class CMorranNotifier : public CSimpleNotifier {
  Q_OBJECT

public:
  explicit CMorranNotifier(QObject* parent = nullptr, const char* name = nullptr);
  ~CMorranNotifier() override;

  void process(const UINT8* data, int operation, UInt32 flags) override;

public slots:
  void setValue(int value) override;
};
