// The observer registry of the device server, the coalesced updates of bound objects, the
// notification gates and the background task's creation and wake-ups.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/observers/ObserverEvent.h"
#include "KernelLayer/observers/ObserverProxy.h"
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "platform/diagnostics/SystemAssert.h"
#include "platform/threads/PostedEvents.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QWidget>

namespace {
// The largest numbers the fields of an observer key hold: 12 bits of element, 8 of channel and 12
// of index.
constexpr unsigned long kKeyElementLimit = 0xFFF;
constexpr unsigned long kKeyChannelLimit = 0xFF;
constexpr int kKeyIndexLimit = 0xFFF;
}  // namespace

quint32 TServerValues::buildUniqueKey(unsigned long element, int index, unsigned long channel)
{
  SYS_ASSERT(element <= kKeyElementLimit, "elementIndex <= 0x00000fff");
  SYS_ASSERT(index >= 0 && index <= kKeyIndexLimit, "index >= 0 && index <= 0x00000fff");
  SYS_ASSERT(channel <= kKeyChannelLimit, "ch <= 0x0ff");
  return quint32(element << 20 | channel << 12 | (quint32(index) & 0xFFFFFFFFu));
}

void TServerValues::registerObserver(TMemProxyBasic* object, unsigned long key, TObserverProxy* proxy, bool direct)
{
  QMutexLocker lock(&m_lock);
  if (closingDown())
    return;
  const quint32 k = quint32(key);
  TObserverProxy* relay = m_observers.value(k, nullptr);
  SYS_ASSERT(!proxy || !relay, "!proxy || lProxy == NULL");
  if (!relay) {
    relay = proxy ? proxy : new TObserverProxy(direct);
    m_observers.insert(k, relay);
  }
  if (object && relay->attach(object)) {
    if (!object->m_keys.contains(k))
      object->m_keys.append(k);
    if (object->m_memapi.isNull())
      object->keepServer(wholeServer());
  }
}

void TServerValues::unregisterObserver(TMemProxyBasic* object, unsigned long key)
{
  QMutexLocker lock(&m_lock);
  const quint32 k = quint32(key);
  TObserverProxy* relay = m_observers.value(k, nullptr);
  if (!relay)
    return;
  if (object) {
    relay->detach(object);
    object->m_keys.removeAll(k);
  }
  // The meter relay belongs to the server: it leaves the registry without being deleted.
  if (k == kMeterKey)
    m_observers.remove(k);
}

void TServerValues::unregisterAllKeys(TMemProxyBasic* object)
{
  QMutexLocker lock(&m_lock);
  for (quint32 k : std::as_const(object->m_keys))
    if (TObserverProxy* relay = m_observers.value(k, nullptr))
      relay->detach(object);
  object->m_keys.clear();
}

TObserverProxy* TServerValues::findObserver(unsigned long key) const
{
  QMutexLocker lock(&m_lock);
  return m_observers.value(quint32(key), nullptr);
}

bool TServerValues::alertObserver(quint32 key)
{
  // The relay is used under the lock, so that neither the registry nor a bound object's
  // unregistration can change under the delivery.
  QMutexLocker lock(&m_lock);
  TObserverProxy* relay = m_observers.value(key, nullptr);
  if (!relay || blocked())
    return relay != nullptr;
  relay->activate(nullptr);
  return true;
}

void TServerValues::postObserverEvent(TMemProxyBasic* object)
{
  SYS_ASSERT(object, "obj != NULL");
  if (closingDown() || !object)
    return;
  // Coalescing: an update already queued carries this one too.
  std::shared_ptr<TMemProxyLife> life = object->life();
  if (!life->alive.load() || !life->pending.testAndSetOrdered(0, 1))
    return;
  NS_PostedEvents::post(this, new TObserverEvent(object));
}

bool TServerValues::event(QEvent* e)
{
  if (e->type() == QEvent::Type(TObserverEvent::kType)) {
    auto* update = static_cast<TObserverEvent*>(e);
    if (TMemProxyLife* life = update->life()) {
      SYS_ASSERT(life->pending.loadAcquire() > 0, "proxy->eventPending()");
      life->pending.storeRelease(0);
    }
    if (update->referenceValid() && !closingDown())
      update->object()->process(nullptr, TMemProxyBasic::ERegularCase, 0);
    if (!closingDown())
      emit updateDelivered();
    return true;
  }
  if (TMarshallEvent::isMarshallType(int(e->type()))) {
    static_cast<TMarshallEvent*>(e)->process();
    return true;
  }
  return QObject::event(e);
}

void TServerValues::postToGuiThread(QEvent* marshalled)
{
  QObject* receiver = CAppServer::MS();
  NS_PostedEvents::post(receiver ? receiver : static_cast<QObject*>(this), marshalled);
}

void TServerValues::trigerMemAPITask(int element, int index, int channel)
{
  if (closingDown())
    return;
  // Under the lock the task cannot be ended and deleted meanwhile.
  QMutexLocker lock(&m_lock);
  notifyTaskObject(element, false);
  if (m_memApiTask)
    m_memApiTask->alertProxy(element, index, channel);
}

void TServerValues::notifyTaskObject(int element, bool onGuiThread)
{
  QMutexLocker lock(&m_lock);
  if (closingDown())
    return;
  if (!m_memApiTask) {
    if (onGuiThread)
      notifyTaskObject_bridge(this, element);
    else
      postToGuiThread(new TMarshallEvent(this, &TServerValues::notifyTaskObject_bridge, element));
    return;
  }
  if (element >= 0)
    m_memApiTask->processSingleElement(element);
  m_memApiTask->alert();
}

void TServerValues::notifyTaskObject_bridge(QObject* object, int element)
{
  auto* server = qobject_cast<TServerValues*>(object);
  if (!server)
    return;
  QMutexLocker lock(&server->m_lock);
  if (server->closingDown())
    return;
  if (!server->m_memApiTask) {
    server->m_memApiTask = new MemAPITask(server);
    server->m_memApiTask->start();
  }
  if (element >= 0)
    server->m_memApiTask->processSingleElement(element);
  server->m_memApiTask->alert();
}

MemAPITask* TServerValues::memApiTaskObject() const
{
  QMutexLocker lock(&m_lock);
  return m_memApiTask;
}

void TServerValues::terminateMemApiTaskObject()
{
  MemAPITask* task = nullptr;
  {
    QMutexLocker lock(&m_lock);
    task = m_memApiTask;
    m_memApiTask = nullptr;
  }
  if (!task)
    return;
  // Waited for without the lock: the task takes it for every value it looks at.
  task->requestTermination();
  task->wait();
  delete task;
}

void TServerValues::suspendNotifications()
{
  QMutexLocker lock(&m_lock);
  ++m_suspendCount;
}

void TServerValues::resumeNotifications()
{
  QMutexLocker lock(&m_lock);
  --m_suspendCount;
}

void TServerValues::prohibitNotifications()
{
  QMutexLocker lock(&m_lock);
  ++m_prohibitCount;
}

void TServerValues::permitNotifications()
{
  QMutexLocker lock(&m_lock);
  --m_prohibitCount;
}

bool TServerValues::suspended() const
{
  QMutexLocker lock(&m_lock);
  return m_suspendCount > 0;
}

bool TServerValues::prohibited() const
{
  QMutexLocker lock(&m_lock);
  return m_prohibitCount > 0;
}

bool TServerValues::blocked() const
{
  QMutexLocker lock(&m_lock);
  return m_suspendCount > 0 || m_prohibitCount > 0;
}

void TServerValues::releaseRelays()
{
  // Nothing is delivered through the relays from now on.
  QHash<quint32, TObserverProxy*> relays;
  {
    QMutexLocker lock(&m_lock);
    relays.swap(m_observers);
  }
  // The server's own meter relay is deleted by the server itself.
  for (auto it = relays.cbegin(); it != relays.cend(); ++it) {
    TObserverProxy* relay = it.value();
    if (it.key() == kMeterKey && relay->deletedByItsServer())
      continue;
    if (mainThreadRunning() || !NS_Utilities::s_guiThread)
      delete relay;
    else
      NS_PostedEvents::deleteLater(relay);
  }
}
