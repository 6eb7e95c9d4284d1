// The relay of one observer key: every object bound to the key is told of a change through it.
// Relays belong to the GUI thread. Off the GUI thread a relay without direct delivery posts itself
// one update (at most one queued at a time) and tells its objects when the GUI thread delivers it.
#pragma once

#include "KernelLayer/proxies/MemProxyBasic.h"

#include <QAtomicInt>
#include <QHash>
#include <QObject>

class TObserverProxy : public QObject {
  Q_OBJECT

public:
  enum { kObserverEventType = 1000 };

  explicit TObserverProxy(bool direct = false);
  ~TObserverProxy() override;

  bool direct() const { return m_direct; }
  virtual void activate(const unsigned char* data);
  // A whole device message with its length (F0 to F7); relays that parse replies read it only as
  // far as length goes. The others take it as activate(data).
  virtual void activateMessage(const unsigned char* data, int length);
  // Whether the server that registered the relay deletes it itself, after its last delivery, rather
  // than with the other relays when delivery ends.
  virtual bool deletedByItsServer() const { return false; }

  // The bound objects, connected with a direct connection; an object that is a QObject is
  // disconnected by the toolkit when it goes.
  bool attach(TMemProxyBasic* object);
  void detach(TMemProxyBasic* object);
  int attachedCount() const { return int(m_connections.size()); }

  bool event(QEvent* e) override;

signals:
  void trigger(const UINT8* data, int operation, UInt32 flags);

private:
  bool m_direct;
  QAtomicInt m_queued{0};
  QHash<TMemProxyBasic*, QMetaObject::Connection> m_connections;
};
