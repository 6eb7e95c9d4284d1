// Fuzz target of the MIDI event filter: the host's queue of long events for a plug-in instance
// connected to a fake host (the port object's tests' own, input port 3), its server online, so that
// what the filter hands on is read by the device server. The input is cut into events: a byte of
// switches (bit 0: another port; bits 1-2: System Exclusive, a continued one or another long kind;
// bit 3: a stated length beyond what a message can have), a two-byte length and that many data
// bytes (as the host has them: without the F0).
#include "midiport/PortFixtures.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "appserver/CAppServer.h"

#include "AssertTrap.h"
#include "FuzzApplication.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

ConnectedInstance& instance()
{
  static ConnectedInstance* connected = [] {
    NS_Fuzz::drawOffScreen();
    CAppServer::Instance();
    NS_Fuzz::trapAssertReports();
    auto* made = new ConnectedInstance;
    if (made->connected != S_OK)
      std::abort();
    made->io()->selectPorts(kInA, kOutA);
    auto* server = static_cast<TMemAPI*>(made->server());
    server->setOnline(true);
    const unsigned char presence[] = {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7};
    server->read(int(sizeof presence), presence);
    QCoreApplication::sendPostedEvents();
    return made;
  }();
  return *connected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const quint32 kinds[] = {kMPEventSysEx, kMPEventSysExContinued, 0x100000, 0x200000};
  ConnectedInstance& connected = instance();
  FakeEventQueue queue;
  size_t at = 0;
  while (at + 3 <= size) {
    const uint8_t switches = data[at];
    const size_t length = size_t(data[at + 1]) << 8 | data[at + 2];
    at += 3;
    const size_t take = length < size - at ? length : size - at;
    // Task memory of exactly the stated bytes, so that a read past them is seen.
    const QByteArray bytes(reinterpret_cast<const char*>(data + at), qsizetype(take));
    const qint64 stated = (switches & 8) ? qint64(CompIMPEventFilter::kMaxIncomingBytes) + 1 + qint64(take) : -1;
    queue.addLong(kinds[(switches >> 1) & 3], (switches & 1) ? 7 : 3, bytes, stated);
    at += take;
  }
  tagMPQSTATUS status{};
  status.flags = kMPQueueHasEvents;
  connected.outer->eventFilter()->MPOnEvents(&queue, status);
  queue.freeUntaken();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
