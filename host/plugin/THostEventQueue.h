// The host's queue of MIDI events for one plug-in instance. Long events carry their data in a
// block from CoTaskMemAlloc that the taker frees.
#pragma once

#include "THostObject.h"
#include "platform/com/HostInterfaces.h"
#include "platform/threads/TMutex.h"

#include <QByteArray>
#include <QList>

class THostEventQueue final : public IMPEventQueue {
public:
  THostEventQueue();

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT MPGetQueueStatus(tagMPQSTATUS* status) override;
  // The first (next) queued event whose kind is inside the mask; events of other kinds stay.
  HRESULT MPGetFirstEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask) override;
  HRESULT MPGetNextEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask) override;

  // Queues one System Exclusive message (given with its F0) from an input port.
  void pushSysEx(quint32 port, const QByteArray& message, quint64 timeStamp = 0);
  // Queues an event as it stands; long data is copied into a block the taker frees.
  void push(const tagMPEVENT& event, const QByteArray& longData = QByteArray());
  int queued() const;

private:
  ~THostEventQueue();
  HRESULT take(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG kindMask);

  THostRefCount m_refs;
  mutable TMutex m_mutex;
  QList<tagMPEVENT> m_events;
};
