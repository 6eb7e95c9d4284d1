// The coalesced update of one bound object, posted to the device server (type 1000) and delivered
// on the GUI thread: the server calls the object's process again there, without data.
#pragma once

#include "KernelLayer/proxies/MemProxyBasic.h"

#include <QEvent>
#include <QPointer>

#include <memory>

class TObserverEvent : public QEvent {
public:
  enum { kType = 1000 };

  explicit TObserverEvent(TMemProxyBasic* object)
      : QEvent(QEvent::Type(kType)), m_object(object), m_guard(dynamic_cast<QObject*>(object)),
        m_isQObject(dynamic_cast<QObject*>(object) != nullptr), m_life(object ? object->life() : nullptr)
  {
  }

  TMemProxyBasic* object() const { return m_object; }
  // True while the object lives and has not begun to be destroyed.
  bool referenceValid() const
  {
    if (!m_object || !m_life || !m_life->alive.load())
      return false;
    return !m_isQObject || !m_guard.isNull();
  }
  TMemProxyLife* life() const { return m_life.get(); }

private:
  TMemProxyBasic* m_object;
  QPointer<QObject> m_guard;
  bool m_isQObject;
  std::shared_ptr<TMemProxyLife> m_life;
};
