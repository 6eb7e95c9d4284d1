// Fuzz target of the device server's incoming message reader: an online server (presence
// included) with a transport that keeps nothing. The input is cut into messages, each a two-byte
// big-endian length followed by that many bytes; what the reader posts is delivered after each
// input.
#include "MemAPI.h"
#include "MemAPITask.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

class NullTransport : public TMIDIProxyInOut {
public:
  int read(int, void const*) override { return 0; }
  int write(int, void const*) override { return 1; }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
};

TMemAPI* server()
{
  static int argc = 1;
  static char name[] = "fuzz_memapi_read";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  static TMemAPI* instance = [] {
    auto* s = static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr));
    s->assignTransport(new NullTransport);
    s->setOnline(true);
    const unsigned char presence[] = {0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7};
    s->read(int(sizeof presence), presence);
    QCoreApplication::sendPostedEvents();
    return s;
  }();
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TMemAPI* s = server();
  size_t at = 0;
  while (at + 2 <= size) {
    const size_t length = (size_t(data[at]) << 8 | data[at + 1]) & 0x0FFF;
    at += 2;
    const size_t take = length < size - at ? length : size - at;
    // A copy of exactly the message's bytes, so that a read past its end is seen.
    auto* message = new uint8_t[take ? take : 1];
    for (size_t i = 0; i < take; ++i)
      message[i] = data[at + i];
    s->read(static_cast<int>(take), message);
    delete[] message;
    at += take;
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
