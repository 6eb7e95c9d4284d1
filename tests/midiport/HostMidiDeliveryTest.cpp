// The host's delivery of incoming MIDI to a plug-in's event filter through its event queue.

#include "HostMidiPorts.h"
#include "THostEventQueue.h"
#include "THostMidiDelivery.h"

#include "platform/com/ComMemory.h"
#include "platform/com/InterfaceIds.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <gtest/gtest.h>

namespace {

// An event filter that takes every long event, keeps a copy and frees it.
class CollectingFilter final : public IMPEventFilter {
public:
  HRESULT QueryInterface(REFIID, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The count is only recorded for refs(). Release never deletes, since the filter is a local of
  // the test and starts at 1 for the test's own hold.
  ULONG AddRef() override { return ULONG(++m_refs); }
  ULONG Release() override { return ULONG(--m_refs); }
  HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) override
  {
    if (!(status.flags & kMPQueueHasEvents))
      return S_OK;
    ULONG delivered = 0, more = 0;
    tagMPEVENT event{};
    HRESULT hr = queue->MPGetFirstEvent(&delivered, &event, &more, kMPEventLongMask);
    // An S_OK answer with nothing delivered also ends the loop, so event is read only after a call
    // that filled it.
    while (hr == S_OK && delivered) {
      QMutexLocker lock(&m_mutex);
      // The bytes are copied before the free below, because whoever takes a long event owns its
      // data block.
      m_messages.append({event.dwPort, QByteArray(static_cast<const char*>(event.data.pData), event.dwLength)});
      CoTaskMemFree(event.data.pData);
      m_arrived.wakeAll();
      // Unlocked before the next queue call, so a thread in waitFor can take the mutex while this
      // one is inside the queue.
      lock.unlock();
      if (!more)
        break;
      hr = queue->MPGetNextEvent(&delivered, &event, &more, kMPEventLongMask);
    }
    return S_OK;
  }
  HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT*, _MPTIME_FORMAT*, ULONG*) override { return S_OK; }
  HRESULT MPSetTimeFormat(_MPTIME_FORMAT) override { return S_OK; }

  // Gives up after 20 seconds and returns whatever has arrived, so the caller has to check the
  // size before indexing.
  QList<std::pair<quint32, QByteArray>> waitFor(int n)
  {
    QMutexLocker lock(&m_mutex);
    QDeadlineTimer deadline(20000);
    // The size is tested before the first wait, so messages that came earlier count, and a
    // spurious wake-up just waits again.
    while (m_messages.size() < n && !deadline.hasExpired())
      m_arrived.wait(&m_mutex, deadline);
    return m_messages;
  }
  int refs() const { return m_refs; }

private:
  std::atomic<int> m_refs{1};
  TMutex m_mutex;
  TWaitCondition m_arrived;
  QList<std::pair<quint32, QByteArray>> m_messages;
};

TEST(HostMidiDelivery, SystemExclusiveOfOpenInputsReachesTheFilterThroughTheQueue)
{
  HostMidiPortsOptions options;
  options.useSequencer = false;
  options.log = [](const QString&) {};
  HostMidiPorts ports(options);
  ports.start();
  // Declared outside the block so that it outlives the delivery, whose reference cannot keep a
  // local object alive.
  CollectingFilter filter;
  {
    THostMidiDelivery delivery(ports, &filter);
    EXPECT_EQ(filter.refs(), 2);
    ports.open(LoopbackPortPair::inputId(), false);
    // Sent first, so that if it did reach the filter it would take the place of the expected first
    // entry.
    ports.loopback().sendFromFarEnd(QByteArray("\x90\x3C\x64", 3));  // no System Exclusive
    ports.loopback().sendFromFarEnd(QByteArray("\xF0\x43\x10\x3E\xF7", 5));
    const auto got = filter.waitFor(1);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].first, ports.portById(LoopbackPortPair::inputId(), false)->number);
    EXPECT_EQ(got[0].second, QByteArray("\x43\x10\x3E\xF7", 4));
    EXPECT_EQ(delivery.queue()->queued(), 0);
  }
  EXPECT_EQ(filter.refs(), 1);  // the delivery gave its reference back
  ports.stop();
}

}  // namespace
