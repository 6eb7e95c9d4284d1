#pragma once
// The push thread of the raw MIDI transport: takes the events the parser has built from its ring
// buffer and hands them to the transport's readers on a thread of its own.

#include "TransportLayer/CircularBuffer.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TThread.h"
#include "platform/threads/TWaitCondition.h"

struct tagMPEVENT;
class TMIDITransport;

class TMIDIEventPushThread : public TThread {
public:
  static constexpr int kEventBytes = 56;
  static constexpr int kBufferBytes = 512 * kEventBytes;  // 28672

  explicit TMIDIEventPushThread(TMIDITransport* transport);
  ~TMIDIEventPushThread() override;

  // Queues the event's 56 bytes when all of them fit and wakes the thread. False when the buffer
  // is full: the event is dropped and the caller still owns what it points to.
  bool pushEvent(tagMPEVENT* event);
  void requestTermination();

  int queuedBytes() const { return m_queue.avail(); }

protected:
  void run() override;

private:
  bool takeEvent(tagMPEVENT& event);
  static void freeLongData(tagMPEVENT& event);

  TMIDITransport* m_transport;
  quint8 m_flags = 0;  // bit 7: asked to end; guarded by m_wakeLock
  TMutex m_wakeLock;
  TWaitCondition m_wake;
  CircularBuffer m_queue;
};
