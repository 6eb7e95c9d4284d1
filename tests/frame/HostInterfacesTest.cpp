// The stand-in host's own interface objects, as far as the frame uses them: port lists and port
// use, the notification connection point, the event queue, the MIDI output and memory streams.
#include "FrameFixtures.h"

#include "HostMidiPorts.h"
#include "THostEventQueue.h"
#include "platform/com/ComMemory.h"

#include <gtest/gtest.h>

namespace {

// Checks the host's interface objects by calling them directly; one test connects a real component
// to follow a notification. The objects are reference counted and end with Release, while memory
// that a call hands out, such as port names or the bytes of a system exclusive event, is freed by
// the test with CoTaskMemFree. The options made here switch the sequencer off and drop the log
// lines, so the port test relies on the loopback pair alone.
HostMidiPortsOptions quietLoopbackOnly()
{
  HostMidiPortsOptions options;
  options.useSequencer = false;
  options.log = [](const QString&) {};
  return options;
}

QString nameOf(const tagMPPORTENTRY& entry)
{
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.pName));
}

// Each name is an allocation of its own, so the names go before the array that points to them. The
// reset at the end keeps the freed pointers from being used again.
void freePorts(tagMPPORTDATA& ports)
{
  for (std::uint32_t i = 0; i < ports.dwCount; ++i)
    CoTaskMemFree(ports.pPorts[i].pName);
  CoTaskMemFree(ports.pPorts);
  ports = tagMPPORTDATA{};
}

}  // namespace

TEST(HostInterfaces, ClientListsAndOpensThePorts)
{
  HostMidiPorts midi(quietLoopbackOnly());
  midi.start();
  auto* client = new THostClient(&midi);

  for (ULONG direction : {kMPPortInput, kMPPortOutput}) {
    tagMPPORTDATA ports{};
    ASSERT_EQ(client->MPGetPorts(direction, &ports), S_OK);
    // Other ports may be listed too, so the loopback port is searched for by its id and not
    // expected at a fixed place.
    ASSERT_GE(ports.dwCount, 1u);
    const QUuid loopback = direction == kMPPortInput ? LoopbackPortPair::inputId() : LoopbackPortPair::outputId();
    bool found = false;
    for (std::uint32_t i = 0; i < ports.dwCount; ++i)
      if (uuidFromBytes(ports.pPorts[i].id) == loopback) {
        found = true;
        EXPECT_EQ(nameOf(ports.pPorts[i]),
                  direction == kMPPortInput ? LoopbackPortPair::inputName() : LoopbackPortPair::outputName());
        EXPECT_GE(ports.pPorts[i].nPort, 1);
      }
    EXPECT_TRUE(found);
    freePorts(ports);
  }
  EXPECT_EQ(client->MPGetPorts(2, nullptr), E_INVALIDARG);

  const CFUUIDBytes output = bytesFromUuid(LoopbackPortPair::outputId());
  const CFUUIDBytes unknown = bytesFromUuid(QUuid::createUuid());
  // Starts at 9 so that the 1 checked below must have been written by MPGetPortState.
  ULONG open = 9;
  EXPECT_EQ(client->MPPortOperation(kMPPortOpen, &output, 0, &CompIMPInitialise::guid, nullptr, 0), S_OK);
  EXPECT_TRUE(midi.isOpen(LoopbackPortPair::outputId(), true));
  EXPECT_EQ(client->MPGetPortState(&output, &open), S_OK);
  EXPECT_EQ(open, 1u);
  EXPECT_EQ(client->MPPortOperation(kMPPortClose, &output, 0, &CompIMPInitialise::guid, nullptr, 0), S_OK);
  EXPECT_FALSE(midi.isOpen(LoopbackPortPair::outputId(), true));
  EXPECT_EQ(quint32(client->MPPortOperation(kMPPortClose, &output, 0, nullptr, nullptr, 0)), quint32(E_UNEXPECTED))
      << "a port that is not open cannot be closed";
  // An unknown port and an unknown operation (7) both give E_INVALIDARG, which sets them apart
  // from E_UNEXPECTED for a known port in the wrong state.
  EXPECT_EQ(quint32(client->MPPortOperation(kMPPortOpen, &unknown, 0, nullptr, nullptr, 0)), quint32(E_INVALIDARG));
  EXPECT_EQ(quint32(client->MPPortOperation(7, &output, 0, nullptr, nullptr, 0)), quint32(E_INVALIDARG));

  // What the plug-in leaves open is closed when the host shuts the client down.
  EXPECT_EQ(client->MPPortOperation(kMPPortOpen, &output, 0, nullptr, nullptr, 0), S_OK);
  client->shutdown();
  EXPECT_FALSE(midi.isOpen(LoopbackPortPair::outputId(), true));
  // The client was given a pointer to midi, so it goes before midi is stopped and destroyed.
  client->Release();
  midi.stop();
}

TEST(HostInterfaces, ClientWithoutPortsListsNone)
{
  auto* client = new THostClient(nullptr);
  // The count starts at 5, so a 0 afterwards shows that the call wrote it even with no ports
  // behind the client.
  tagMPPORTDATA ports{5, nullptr};
  EXPECT_EQ(client->MPGetPorts(kMPPortInput, &ports), S_OK);
  EXPECT_EQ(ports.dwCount, 0u);
  void* none = nullptr;
  EXPECT_EQ(client->QueryInterface(IID_IMPQTBasedHost, &none), E_NOINTERFACE) << "the host does not run the toolkit";
  IConnectionPoint* point = nullptr;
  auto* container =
      queryAs<IConnectionPointContainer>(static_cast<IMPClientServices*>(client), IID_IConnectionPointContainer);
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(quint32(container->FindConnectionPoint(IID_IMPServices, &point)), quint32(CONNECT_E_NOCONNECTION));
  ASSERT_EQ(container->FindConnectionPoint(IID_IMPNotificationSink, &point), S_OK);
  CFUUIDBytes iid{};
  EXPECT_EQ(point->GetConnectionInterface(&iid), S_OK);
  EXPECT_TRUE(iid == IID_IMPNotificationSink);
  // No Advise was made on this point, so 12345 cannot be the cookie of a connection.
  EXPECT_EQ(quint32(point->Unadvise(12345)), quint32(CONNECT_E_NOCONNECTION));
  // FindConnectionPoint and QueryInterface each gave out a reference, which is returned here apart
  // from the client's own.
  point->Release();
  container->Release();
  client->Release();
}

TEST(HostInterfaces, NotificationsReachTheConnectedComponent)
{
  HostConnection host;
  CompIMPInitialise* outer = createOuter();
  ASSERT_EQ(host.connect(outer), S_OK);
  // Connecting made the component advise its sink on this point; MPDisconnect below takes the
  // count back to 0.
  EXPECT_EQ(host.client->notificationPoint()->connections(), 1);
  host.client->portsChanged();  // answered by the component's notification sink
  outer->MPDisconnect();
  EXPECT_EQ(host.client->notificationPoint()->connections(), 0);
  // Disconnecting does not end the component: the reference from createOuter is still to be
  // returned. The host's destructor shuts the client down after this.
  static_cast<IMPInitialise*>(outer)->Release();
}

TEST(HostInterfaces, EventQueueHandsOutEventsOfTheMask)
{
  auto* queue = new THostEventQueue;
  queue->pushSysEx(3, QByteArray::fromHex("f0431e09f7"));
  tagMPEVENT note{};
  note.dwKind = kMPEventNoteOn;
  note.dwPort = 3;
  queue->push(note);
  queue->pushSysEx(4, QByteArray::fromHex("f07ef7"));
  queue->pushSysEx(4, QByteArray::fromHex("43"));  // not a message: dropped

  tagMPQSTATUS status{};
  ASSERT_EQ(queue->MPGetQueueStatus(&status), S_OK);
  // Four pushes leave three events, as the single byte 43 was dropped; two of the three are system
  // exclusive and count as long.
  EXPECT_EQ(status.queued, 3u);
  EXPECT_EQ(status.longQueued, 2u);
  EXPECT_TRUE(status.flags & kMPQueueHasEvents);

  ULONG delivered = 0, more = 0;
  tagMPEVENT event{};
  ASSERT_EQ(queue->MPGetFirstEvent(&delivered, &event, &more, kMPEventLongMask), S_OK);
  EXPECT_EQ(delivered, 1u);
  EXPECT_EQ(more, 1u);
  EXPECT_EQ(event.dwKind, kMPEventSysEx);
  EXPECT_EQ(event.dwPort, 3u);
  // Five bytes were pushed, f0 43 1e 09 f7, but the event carries four: the leading f0 is left out
  // and the closing f7 is kept.
  ASSERT_EQ(event.dwLength, 4u);
  EXPECT_EQ(QByteArray(static_cast<const char*>(event.data.pData), 4), QByteArray::fromHex("431e09f7"));
  // The delivered bytes now belong to the caller. They must be freed before event is used for the
  // next read, which overwrites the pointer.
  CoTaskMemFree(event.data.pData);
  ASSERT_EQ(queue->MPGetNextEvent(&delivered, &event, &more, kMPEventLongMask), S_OK);
  EXPECT_EQ(delivered, 1u);
  // The value covers events of the mask only: the note is still queued, yet nothing more is
  // announced.
  EXPECT_EQ(more, 0u);
  EXPECT_EQ(event.dwPort, 4u);
  CoTaskMemFree(event.data.pData);
  // Finding nothing is still S_OK, so a caller has to look at the delivered count and not only at
  // the result.
  ASSERT_EQ(queue->MPGetNextEvent(&delivered, &event, &more, kMPEventLongMask), S_OK);
  EXPECT_EQ(delivered, 0u);
  EXPECT_EQ(queue->queued(), 1) << "the short event stays";
  EXPECT_EQ(queue->MPGetFirstEvent(nullptr, &event, &more, 0), E_INVALIDARG);
  queue->Release();  // frees what is still queued
}

TEST(HostInterfaces, OutputTakesSystemExclusiveOnly)
{
  auto* output = new THostAsyncOutput(nullptr);
  const QByteArray data = QByteArray::fromHex("431e09f7");
  tagMPEVENT event{};
  event.dwKind = kMPEventSysEx;
  event.dwLength = std::uint32_t(data.size());
  // The event only borrows these bytes, so data has to outlive the call; the cast is there to fit
  // the field's type.
  event.data.pData = const_cast<char*>(data.constData());
  EXPECT_EQ(output->MPOutput(&event, 1), S_OK);
  EXPECT_EQ(output->eventsTaken(), 1);
  event.dwKind = kMPEventNoteOn;
  EXPECT_EQ(quint32(output->MPOutput(&event, 1)), quint32(E_INVALIDARG));
  EXPECT_EQ(quint32(output->MPOutput(nullptr, 1)), quint32(E_INVALIDARG));
  EXPECT_EQ(output->eventsTaken(), 1);
  output->Release();
}

TEST(HostInterfaces, MemoryStreamMovesBytes)
{
  auto* stream = new THostMemoryStream;
  ULONG done = 0;
  EXPECT_EQ(stream->Write("abcd", 4, &done), S_OK);
  EXPECT_EQ(done, 4u);
  LARGE_INTEGER move{};
  // From position 1 of "abcd" three bytes remain, so the read of 8 below gives "bcd", a count of 3
  // and S_FALSE.
  move.QuadPart = 1;
  ULARGE_INTEGER position{};
  EXPECT_EQ(stream->Seek(move, STREAM_SEEK_SET, &position), S_OK);
  EXPECT_EQ(position.QuadPart, 1u);
  char buffer[8] = {};
  EXPECT_EQ(stream->Read(buffer, 8, &done), S_FALSE) << "the stream ended first";
  EXPECT_EQ(done, 3u);
  EXPECT_EQ(QByteArray(buffer, 3), QByteArray("bcd"));
  // The read left the position at 4, so this move would end at -6. It is refused and the position
  // stays at 4, where the next write begins.
  move.QuadPart = -10;
  EXPECT_EQ(stream->Seek(move, STREAM_SEEK_CUR, nullptr), E_INVALIDARG);
  // Between position 4 and a capacity of 5 there is room for one byte: of "xyz" only the x is
  // written, and the short write gives S_FALSE.
  stream->setCapacity(5);
  EXPECT_EQ(stream->Write("xyz", 3, &done), S_FALSE);
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(stream->bytes(), QByteArray("abcdx"));
  tagSTATSTG stat{};
  EXPECT_EQ(stream->Stat(&stat, 0), S_OK);
  EXPECT_EQ(stat.cbSize.QuadPart, 5u);
  stream->Release();
}
