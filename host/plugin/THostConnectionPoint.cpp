/*
 * Keeps a cookie-keyed set of plug-in sinks and fans host notifications out to them. Advise stores
 * a sink with one counted reference and hands back its cookie; Unadvise or clear gives that
 * reference back. One mutex guards the map and the cookie counter, and it is dropped before a sink
 * is notified or released.
 */
#include "THostConnectionPoint.h"

#include "platform/com/InterfaceIds.h"
#include "platform/com/PluginInterfaces.h"

THostConnectionPoint::THostConnectionPoint(IConnectionPointContainer* container, CFUUIDBytes iid)
    : m_container(container), m_iid(iid)
{
}

THostConnectionPoint::~THostConnectionPoint()
{
  clear();
}

HRESULT THostConnectionPoint::QueryInterface(REFIID iid, void** object)
{
  if (!object)
    return E_INVALIDARG;
  if (iid == IID_IUnknown || iid == IID_IConnectionPoint) {
    AddRef();
    *object = static_cast<IConnectionPoint*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG THostConnectionPoint::AddRef()
{
  return m_refs.addRef();
}

ULONG THostConnectionPoint::Release()
{
  ULONG count = 0;
  if (m_refs.release(count))
    delete this;
  return count;
}

HRESULT THostConnectionPoint::GetConnectionInterface(CFUUIDBytes* iid)
{
  if (!iid)
    return E_INVALIDARG;
  *iid = m_iid;
  return S_OK;
}

HRESULT THostConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
  if (!container)
    return E_INVALIDARG;
  *container = m_container;
  // The caller gets a counted reference that it must release, although the point itself keeps the
  // container uncounted.
  if (m_container)
    m_container->AddRef();
  return S_OK;
}

HRESULT THostConnectionPoint::Advise(IUnknown* sink, ULONG* cookie)
{
  if (!sink || !cookie)
    return E_INVALIDARG;
  sink->AddRef();
  QMutexLocker lock(&m_mutex);
  *cookie = m_nextCookie++;
  m_sinks.insert(*cookie, sink);
  return S_OK;
}

HRESULT THostConnectionPoint::Unadvise(ULONG cookie)
{
  IUnknown* sink = nullptr;
  {
    QMutexLocker lock(&m_mutex);
    sink = m_sinks.take(cookie);
  }
  // take() yields null for an unknown cookie and Advise refuses null sinks, so null here means
  // there is no such connection.
  if (!sink)
    return CONNECT_E_NOCONNECTION;
  sink->Release();
  return S_OK;
}

HRESULT THostConnectionPoint::EnumConnections(IEnumConnections** connections)
{
  if (connections)
    *connections = nullptr;
  return E_NOTIMPL;
}

int THostConnectionPoint::connections() const
{
  QMutexLocker lock(&m_mutex);
  return int(m_sinks.size());
}

void THostConnectionPoint::notify(const tagMPMSG& message)
{
  // The snapshot holds its own reference on each sink, so one unadvised meanwhile stays alive
  // until its turn is over. MPNotify runs with the lock free, so a sink may call Advise or
  // Unadvise from it.
  QList<IUnknown*> sinks;
  {
    QMutexLocker lock(&m_mutex);
    sinks = m_sinks.values();
    for (IUnknown* sink : sinks)
      sink->AddRef();
  }
  for (IUnknown* sink : sinks) {
    IMPNotificationSink* target = nullptr;
    if (SUCCEEDED(sink->QueryInterface(IID_IMPNotificationSink, reinterpret_cast<void**>(&target))) && target) {
      target->MPNotify(message);
      target->Release();
    }
    sink->Release();
  }
}

void THostConnectionPoint::clear()
{
  QMap<ULONG, IUnknown*> sinks;
  {
    QMutexLocker lock(&m_mutex);
    sinks.swap(m_sinks);
  }
  for (IUnknown* sink : sinks)
    sink->Release();
}
