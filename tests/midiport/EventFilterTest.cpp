// The MIDI event filter: System Exclusive messages of the selected input port reach the server's
// read with F0 restored, and every long event taken from the queue is freed.

#include "PortFixtures.h"
#include "support/PrintedLines.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A port object that keeps what reaches its read.
class RecordingPort : public TInputOutput {
public:
  using TInputOutput::TInputOutput;
  int read(int length, void const* data) override
  {
    m_messages.append(QByteArray(static_cast<const char*>(data), length));
    m_threads.append(QThread::currentThread());
    return TInputOutput::read(length, data);
  }
  QList<QByteArray> m_messages;
  QList<QThread*> m_threads;
};

tagMPQSTATUS withEvents()
{
  tagMPQSTATUS status{};
  status.flags = kMPQueueHasEvents;
  return status;
}

TEST(EventFilter, HandsOnTheInputPortsMessagesAndFreesEveryTakenEvent)
{
  ConnectedInstance instance;
  CompIMPEventFilter* filter = instance.outer->eventFilter();
  RecordingPort port(instance.outer, nullptr);
  port.connect(*instance.server());
  port.selectPorts(kInA, kOutA);  // input number 3
  filter->setIO(&port);

  FakeEventQueue queue;
  queue.addLong(0x10000, 3, QByteArray("\x43\x10\xF7", 3));
  queue.addLong(0x10000, 7, QByteArray("\x43\x11\xF7", 3));  // another port
  queue.addLong(0x10000, 3, QByteArray("\x43\x12\x01\xF7", 4));
  queue.addLong(0x20000, 3, QByteArray("\x01\x02\xF7", 3));  // a continued message
  queue.addLong(0x10000, 3, QByteArray("\xF7", 1));
  queue.addLong(0x200000, 3, QByteArray("\x55", 1));  // a long kind of its own: freed all the same

  HRESULT hr = E_FAIL;
  std::thread host([&] { hr = filter->MPOnEvents(&queue, withEvents()); });
  host.join();
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(queue.lastMask(), 0x3F0000u);
  ASSERT_EQ(port.m_messages.size(), 3);
  EXPECT_EQ(port.m_messages[0], QByteArray("\xF0\x43\x10\xF7", 4));
  EXPECT_EQ(port.m_messages[1], QByteArray("\xF0\x43\x12\x01\xF7", 5));
  EXPECT_EQ(port.m_messages[2], QByteArray("\xF0\xF7", 2));
  EXPECT_NE(port.m_threads[0], QThread::currentThread());  // on the host's thread
  EXPECT_EQ(instance.server()->messagesReceived(), 3);
  filter->setIO(instance.io());
  // Nothing left to free: the address sanitizer reports any event data not given back.
}

TEST(EventFilter, DropsMessagesWhoseLengthOrEndDoesNotFit)
{
  PrintedLines printed;
  ConnectedInstance instance;
  CompIMPEventFilter* filter = instance.outer->eventFilter();
  RecordingPort port(instance.outer, nullptr);
  port.selectPorts(kInA, kOutA);
  filter->setIO(&port);

  FakeEventQueue queue;
  queue.addLong(0x10000, 3, QByteArray("\x43\x10", 2));  // no F7
  queue.addLong(0x10000, 3, QByteArray("\x43\xF7", 2), 0);  // no bytes
  queue.addLong(0x10000, 3, QByteArray("\x43\xF7", 2),
                qint64(CompIMPEventFilter::kMaxIncomingBytes) + 1);  // longer than a message can be
  queue.addLong(0x10000, 3, QByteArray("\x43\x10\xF7\x00", 4), 2);  // the stated end is no F7
  queue.addLong(0x10000, 3, QByteArray("\x43\x7F\xF7", 3));
  queue.addLong(0x10000, 3, QByteArray("\x43\x10", 2));  // no F7 again
  EXPECT_EQ(filter->MPOnEvents(&queue, withEvents()), S_OK);
  ASSERT_EQ(port.m_messages.size(), 1);
  EXPECT_EQ(port.m_messages[0], QByteArray("\xF0\x43\x7F\xF7", 4));
  // Each refused with its kind, and the first of each kind logged.
  EXPECT_EQ(filter->refusals().count(NS_EventFilter::kNoEnd), 3u);
  EXPECT_EQ(filter->refusals().count(NS_EventFilter::kNoData), 1u);
  EXPECT_EQ(filter->refusals().count(NS_EventFilter::kTooLong), 1u);
  EXPECT_EQ(printed.countIn(QStringLiteral("tovra.midi"), QStringLiteral("MIDI event filter")), 3) << printed.summary();
  EXPECT_EQ(printed.count(QStringLiteral("ASSERT:")), 0) << printed.summary();
  filter->setIO(instance.io());
}

TEST(EventFilter, LeavesTheQueueAloneWithoutTheEventsFlagOrPortObject)
{
  ConnectedInstance instance;
  CompIMPEventFilter* filter = instance.outer->eventFilter();
  FakeEventQueue queue;
  queue.addLong(0x10000, 3, QByteArray("\x43\xF7", 2));
  EXPECT_EQ(filter->MPOnEvents(&queue, tagMPQSTATUS{}), S_OK);
  EXPECT_EQ(queue.calls(), 0);
  filter->setIO(nullptr);
  EXPECT_EQ(filter->MPOnEvents(&queue, withEvents()), S_OK);
  EXPECT_EQ(queue.calls(), 0);
  EXPECT_EQ(filter->MPOnEvents(nullptr, withEvents()), S_OK);
  queue.freeUntaken();
  filter->setIO(instance.io());
}

TEST(EventFilter, WithoutAServerItFails)
{
  CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
  auto* outer = dynamic_cast<CompIMPInitialise*>(static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, type)));
  CFRelease(type);
  ASSERT_NE(outer, nullptr);
  FakeEventQueue queue;
  EXPECT_EQ(outer->eventFilter()->MPOnEvents(&queue, withEvents()), E_FAIL);
  EXPECT_EQ(queue.calls(), 0);
  static_cast<IMPInitialise*>(outer)->Release();
}

}  // namespace
