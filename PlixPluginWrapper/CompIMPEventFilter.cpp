/*
 * Pulls the long events from the host's queue and passes complete System Exclusive messages on to
 * the port object. MPOnEvents drives the loop and frees the event data, while forwardEvent
 * filters, checks and rebuilds one message. The mutex guards the port pointer for the whole batch,
 * so setIO on another thread waits until the batch is done. The server comes from the outer
 * component on first need, and without it no event is taken.
 */
#include "PlixPluginWrapper/CompIMPEventFilter.h"

#include "KernelLayer/device/DeviceMessages.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/InputOutput.h"
#include "platform/com/ComMemory.h"
#include "platform/com/HostInterfaces.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QMutexLocker>

#include <cstring>

CompIMPEventFilter::CompIMPEventFilter(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIMPEventFilter::CompIMPEventFilter");
  Init_CompIMPEventFilter();
}

CompIMPEventFilter::~CompIMPEventFilter()
{
  COMPRINTF("CompIMPEventFilter::~CompIMPEventFilter");
  delete m_pmutex;
}

long CompIMPEventFilter::Init_CompIMPEventFilter()
{
  m_qtBasedHost = false;
  m_server = nullptr;
  // Recursive, because the port object's read runs with the lock held and the same thread may come
  // back through io or setIO.
  m_pmutex = new TRecursiveMutex;
  return 0;
}

CompIMPInitialise* CompIMPEventFilter::outerComponent() const
{
  return dynamic_cast<CompIMPInitialise*>(outerUnknown());
}

void CompIMPEventFilter::setIO(TInputOutput* io)
{
  QMutexLocker lock(m_pmutex);
  // Once this returns, no batch on another thread is still using the previous port object, so the
  // caller may then give it up.
  m_io = io;
}

TInputOutput* CompIMPEventFilter::io() const
{
  QMutexLocker lock(m_pmutex);
  return m_io;
}

void CompIMPEventFilter::setQTBasedHost()
{
  m_qtBasedHost = true;
}

HRESULT CompIMPEventFilter::MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status)
{
  if (!SYS_ASSERT(m_pmutex, "m_pmutex"))
    return E_FAIL;
  QMutexLocker lock(m_pmutex);
  // The outer component has no server until it connects, so a null result is not final: the next
  // call asks again.
  if (!m_server) {
    CompIMPInitialise* outer = outerComponent();
    if (SYS_ASSERT(outer, "pOuter"))
      m_server = outer->memapi();
  }
  // With a server but no queue, port or events there is simply nothing to do, which counts as
  // success; the queue is left untouched.
  if (!m_server || !queue || !m_io || !(status.flags & kMPQueueHasEvents))
    return m_server ? S_OK : E_FAIL;

  ULONG delivered = 0;
  ULONG more = 0;
  tagMPEVENT event{};
  HRESULT hr = queue->MPGetFirstEvent(&delivered, &event, &more, kMPEventLongMask);
  while (hr == 0 && delivered) {
    forwardEvent(event);
    // The plug-in owns the data of every long event it takes, forwarded or not.
    if ((event.dwKind & kMPEventLongMask) && event.data.pData)
      CoTaskMemFree(event.data.pData);
    if (!more)
      break;
    // Cleared before the next fetch, so that a call which fills in nothing ends the loop instead
    // of forwarding and freeing the previous event again.
    delivered = 0;
    more = 0;
    event = tagMPEVENT{};
    hr = queue->MPGetNextEvent(&delivered, &event, &more, kMPEventLongMask);
  }
  return S_OK;
}

// Call only with the lock held and m_io set, as MPOnEvents ensures; m_io is not checked here.
void CompIMPEventFilter::forwardEvent(const tagMPEVENT& event)
{
  // Only whole System Exclusive messages of the selected input port; the host has taken the F0.
  if (event.dwPort != m_io->inputPortId() || event.dwKind != kMPEventSysEx)
    return;
  const auto* data = static_cast<const quint8*>(event.data.pData);
  const quint32 length = event.dwLength;
  // A message must fit the size a message can have and end with its F7; anything else is refused
  // without reading past its last byte.
  if (!data || length == 0) {
    m_refusals.refuse(NS_EventFilter::kNoData);
    return;
  }
  // Comes before the allocation, so length + 1 can't overflow: the largest buffer is 1048577
  // bytes.
  if (length > kMaxIncomingBytes) {
    m_refusals.refuse(NS_EventFilter::kTooLong);
    return;
  }
  if (data[length - 1] != NS_DeviceMessage::kEndOfExclusive) {
    m_refusals.refuse(NS_EventFilter::kNoEnd);
    return;
  }
  // Puts the leading F0 back: the three bytes 01 02 F7 become the four bytes F0 01 02 F7. The
  // buffer lives only until read returns.
  auto* buffer = static_cast<quint8*>(CoTaskMemAlloc(length + 1));
  if (!buffer)
    return;
  buffer[0] = NS_DeviceMessage::kSysEx;
  std::memcpy(buffer + 1, data, length);
  m_io->read(int(length + 1), buffer);
  CoTaskMemFree(buffer);
}

HRESULT CompIMPEventFilter::MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second, ULONG* mask)
{
  if (first)
    *first = MPTIME_MILLISECONDS;
  if (second)
    *second = MPTIME_MILLISECONDS;
  if (mask)
    *mask = 7;
  return S_OK;
}

HRESULT CompIMPEventFilter::MPSetTimeFormat(_MPTIME_FORMAT format)
{
  // One shared bit with 7 is enough: 4 and 9 are accepted, 8 is refused.
  return (format & 7) ? S_OK : E_FAIL;
}
