/*
 * Carries finished event records from the parsing thread to the transport's readers. pushEvent()
 * copies a record into the ring and wakes run(), which takes the records out one at a time. The
 * queued copy of a long event owns a QByteArray, which is freed after delivery or, if the event
 * was never taken, by the destructor.
 */
#include "TransportLayer/MIDIEventPushThread.h"

#include "TransportLayer/MIDITransport.h"
#include "platform/com/HostRecords.h"

#include <QByteArray>

namespace {
constexpr quint8 kTerminate = 0x80;
constexpr quint32 kLongKinds = 0x3F0000;
}  // namespace

TMIDIEventPushThread::TMIDIEventPushThread(TMIDITransport* transport) : m_transport(transport), m_queue(kBufferBytes) {}

TMIDIEventPushThread::~TMIDIEventPushThread()
{
  requestTermination();
  wait();
  // Whatever is still queued owns its message bytes.
  tagMPEVENT event;
  while (takeEvent(event))
    freeLongData(event);
}

bool TMIDIEventPushThread::pushEvent(tagMPEVENT* event)
{
  if (!event)
    return false;
  bool queued = false;
  m_queue.lock();
  if (m_queue.space() >= kEventBytes)
    queued = m_queue.write(reinterpret_cast<const unsigned char*>(event), kEventBytes) == kEventBytes;
  m_queue.unlock();
  // Taking the wake lock after the count has changed means the thread either sees the new count
  // before it waits or is already waiting and gets this wake-up.
  QMutexLocker locker(&m_wakeLock);
  m_wake.wakeAll();
  return queued;
}

void TMIDIEventPushThread::requestTermination()
{
  QMutexLocker locker(&m_wakeLock);
  m_flags |= kTerminate;
  m_wake.wakeAll();
}

bool TMIDIEventPushThread::takeEvent(tagMPEVENT& event)
{
  bool taken = false;
  m_queue.lock();
  if (m_queue.avail() >= kEventBytes)
    taken = m_queue.read(reinterpret_cast<unsigned char*>(&event), kEventBytes) == kEventBytes;
  m_queue.unlock();
  return taken;
}

void TMIDIEventPushThread::freeLongData(tagMPEVENT& event)
{
  // Other kinds keep plain data bytes in the same union, so only the kind tells whether there is a
  // pointer to delete.
  if (event.dwKind & kLongKinds)
    delete static_cast<QByteArray*>(event.data.pData);
  event.data.pData = nullptr;
}

void TMIDIEventPushThread::run()
{
  for (;;) {
    {
      QMutexLocker locker(&m_wakeLock);
      while (!(m_flags & kTerminate) && m_queue.avail() < kEventBytes)
        m_wake.wait(&m_wakeLock);
      if (m_flags & kTerminate)
        return;
    }
    tagMPEVENT event;
    while (takeEvent(event)) {
      QByteArray* message = nullptr;
      if (event.dwKind & kLongKinds) {
        message = static_cast<QByteArray*>(event.data.pData);
        // Skips the status byte, which dwLength does not count. Readers must copy what they want
        // to keep, since the array is deleted once they have returned.
        event.data.pData = message ? message->data() + 1 : nullptr;
      }
      if (m_transport)
        m_transport->deliverToReaders(event);
      delete message;
    }
  }
}
