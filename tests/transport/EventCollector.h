#pragma once
// A reader of the raw transport that keeps a copy of every event it is given and lets a test wait
// for a number of them.

#include "TransportLayer/MIDIInterfaces.h"
#include "platform/com/HostRecords.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <QByteArray>
#include <QList>
#include <QThread>

struct SeenEvent {
  quint32 kind = 0;
  quint32 channel = 0;
  quint32 length = 0;
  QByteArray data;  // long kinds: the bytes behind the pointer; short kinds: the two data bytes
  QThread* thread = nullptr;
};

class EventCollector : public TMIDIReaderRefConInterface {
public:
  int read(int length, void const* data) override
  {
    const auto* event = static_cast<const tagMPEVENT*>(data);
    SeenEvent seen;
    seen.kind = event->dwKind;
    seen.channel = event->dwChannel;
    seen.length = event->dwLength;
    seen.thread = QThread::currentThread();
    if (event->dwKind & 0x3F0000)
      seen.data = QByteArray(static_cast<const char*>(event->data.pData), event->dwLength);
    else
      seen.data = QByteArray(reinterpret_cast<const char*>(event->data.abData), 4);
    QMutexLocker locker(&m_mutex);
    m_lengths << length;
    m_events << seen;
    m_arrived.wakeAll();
    return 0;
  }

  // Waits (at most a generous bound) until at least n events are in; returns what is in.
  QList<SeenEvent> waitFor(int n)
  {
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer deadline(20000);
    while (m_events.size() < n && !deadline.hasExpired())
      m_arrived.wait(&m_mutex, deadline);
    return m_events;
  }

  QList<int> lengths()
  {
    QMutexLocker locker(&m_mutex);
    return m_lengths;
  }

private:
  TMutex m_mutex;
  TWaitCondition m_arrived;
  QList<SeenEvent> m_events;
  QList<int> m_lengths;
};
