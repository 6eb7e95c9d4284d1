/*
 * Fans one alert out to the objects attached to a relay, by connecting each object's process to
 * the trigger signal. On the GUI thread, or for a direct relay, activate emits that signal at
 * once; from other threads it posts an event, and event() emits on delivery. The m_queued flag
 * ties these two halves together.
 */
#include "KernelLayer/observers/ObserverProxy.h"

#include "KernelLayer/support/Utilities.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The relay's own update: the first 16-bit word of the alert's data.
class TRelayEvent : public QEvent {
public:
  explicit TRelayEvent(quint16 word) : QEvent(QEvent::Type(TObserverProxy::kObserverEventType)), data(word) {}
  quint32 data;
};

}  // namespace

TObserverProxy::TObserverProxy(bool direct) : QObject(nullptr), m_direct(direct)
{
  if (NS_Utilities::s_guiThread && thread() != NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
}

TObserverProxy::~TObserverProxy() = default;

bool TObserverProxy::attach(TMemProxyBasic* object)
{
  // Null gives false; an object already attached gives true without a second connection, so one
  // alert never calls it twice.
  if (!object || m_connections.contains(object))
    return object != nullptr;
  // With the object itself as context, Qt drops the connection when that QObject is destroyed.
  QObject* context = dynamic_cast<QObject*>(object);
  if (!context)
    context = this;
  QMetaObject::Connection c = connect(
      this, &TObserverProxy::trigger, context,
      // An object whose destruction has begun is never called.
      [object, life = object->life()](const UINT8* data, int operation, UInt32 flags) {
        if (life->alive.load())
          object->process(data, operation, flags);
      },
      Qt::DirectConnection);
  if (!SYS_ASSERT(bool(c), "bDidConnect"))
    return false;
  m_connections.insert(object, c);
  return true;
}

void TObserverProxy::detach(TMemProxyBasic* object)
{
  auto it = m_connections.find(object);
  if (it == m_connections.end())
    return;
  disconnect(it.value());
  m_connections.erase(it);
}

void TObserverProxy::activate(const unsigned char* data)
{
  if (!m_direct && !mainThreadRunning()) {
    // One queued update carries every alert that comes before its delivery.
    if (!m_queued.testAndSetOrdered(0, 1))
      return;
    // Non-null data must hold at least two bytes: 0x34, 0x12 travel as 0x1234. Data of alerts
    // merged into a queued event is dropped.
    quint16 word = 0;
    if (data)
      word = quint16(data[0] | (data[1] << 8));
    NS_PostedEvents::post(this, new TRelayEvent(word));
    return;
  }
  emit trigger(data, 0, 0);
}

void TObserverProxy::activateMessage(const unsigned char* data, int)
{
  activate(data);
}

bool TObserverProxy::event(QEvent* e)
{
  if (e->type() != QEvent::Type(kObserverEventType))
    return QObject::event(e);
  auto* relay = dynamic_cast<TRelayEvent*>(e);
  if (!SYS_ASSERT(relay, "dynamic_cast< QCustomEvent * > ( e )"))
    return true;
  // Cleared before the emit, so an alert raised while observers run queues a new event instead of
  // being lost.
  m_queued.storeRelease(0);
  quint32 word = relay->data;
  emit trigger(reinterpret_cast<const UINT8*>(&word), 0, 0);
  return true;
}
