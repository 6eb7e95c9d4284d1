/*
 * Holds MIDI events in the order they were queued until a consumer takes them out by kind. push
 * appends, pushSysEx wraps a message for it, and both fetch methods go through take, which removes
 * what it delivers. A long event's data block belongs to the queue while the event waits and to
 * the caller once it is taken. One mutex guards the list.
 */
#include "THostEventQueue.h"

#include "platform/com/ComMemory.h"
#include "platform/com/InterfaceIds.h"

#include <cstring>

THostEventQueue::THostEventQueue() = default;

// Events nobody took still own their blocks, so these are freed with the queue.
THostEventQueue::~THostEventQueue()
{
  for (tagMPEVENT& event : m_events)
    if (event.dwKind & kMPEventLongMask)
      CoTaskMemFree(event.data.pData);
}

HRESULT THostEventQueue::QueryInterface(REFIID iid, void** object)
{
  if (!object)
    return E_INVALIDARG;
  if (iid == IID_IUnknown || iid == IID_IMPEventQueue) {
    AddRef();
    *object = static_cast<IMPEventQueue*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG THostEventQueue::AddRef()
{
  return m_refs.addRef();
}

ULONG THostEventQueue::Release()
{
  ULONG count = 0;
  if (m_refs.release(count))
    delete this;
  return count;
}

HRESULT THostEventQueue::MPGetQueueStatus(tagMPQSTATUS* status)
{
  if (!status)
    return E_INVALIDARG;
  QMutexLocker lock(&m_mutex);
  *status = tagMPQSTATUS{};
  status->size = sizeof(tagMPQSTATUS);
  status->queued = std::uint32_t(m_events.size());
  for (const tagMPEVENT& event : m_events)
    if (event.dwKind & kMPEventLongMask)
      ++status->longQueued;
  if (!m_events.isEmpty())
    status->flags |= kMPQueueHasEvents;
  return S_OK;
}

HRESULT THostEventQueue::take(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask)
{
  if (!delivered || !event || !more)
    return E_INVALIDARG;
  *delivered = 0;
  *more = 0;
  QMutexLocker lock(&m_mutex);
  for (qsizetype i = 0; i < m_events.size(); ++i) {
    if (!(m_events[i].dwKind & kindMask))
      continue;
    *event = m_events.takeAt(i);
    *delivered = 1;
    // takeAt closed the gap, so index i is now the following event, and those before i already
    // failed the mask. If events 0 and 2 of three match, taking 0 leaves the other match at index
    // 1 and more becomes 1.
    for (qsizetype j = i; j < m_events.size(); ++j)
      if (m_events[j].dwKind & kindMask) {
        *more = 1;
        break;
      }
    break;
  }
  return S_OK;
}

HRESULT THostEventQueue::MPGetFirstEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask)
{
  return take(delivered, event, more, kindMask);
}

// Delivery removes the event, so the next one is simply the first match left and no cursor is
// kept.
HRESULT THostEventQueue::MPGetNextEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask)
{
  return take(delivered, event, more, kindMask);
}

void THostEventQueue::pushSysEx(quint32 port, const QByteArray& message, quint64 timeStamp)
{
  if (message.isEmpty() || quint8(message[0]) != 0xF0)
    return;
  tagMPEVENT event{};
  event.dwKind = kMPEventSysEx;
  event.dwPort = port;
  event.qwTimeStamp = timeStamp;
  event.dwOne = 1;
  // The F0 is left out of the stored data: F0 41 10 F7 becomes 41 10 F7 with dwLength 3.
  push(event, message.mid(1));
}

void THostEventQueue::push(const tagMPEVENT& event, const QByteArray& longData)
{
  tagMPEVENT queued = event;
  if (queued.dwKind & kMPEventLongMask) {
    queued.dwLength = std::uint32_t(longData.size());
    // Asking for at least one byte gives empty data a block too, so null means the allocation
    // failed, and then nothing is queued.
    queued.data.pData = CoTaskMemAlloc(std::size_t(qMax<qsizetype>(longData.size(), 1)));
    if (!queued.data.pData)
      return;
    if (!longData.isEmpty())
      std::memcpy(queued.data.pData, longData.constData(), std::size_t(longData.size()));
  }
  QMutexLocker lock(&m_mutex);
  m_events.append(queued);
}

int THostEventQueue::queued() const
{
  QMutexLocker lock(&m_mutex);
  return int(m_events.size());
}
