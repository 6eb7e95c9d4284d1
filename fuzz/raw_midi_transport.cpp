// Fuzz target of the raw MIDI transport's byte-stream parser. The input is cut into buffers: each
// buffer is a length byte followed by that many bytes. Every input has a transport of its own; the
// notices of what they refuse are printed once for the whole run.
#include "TransportLayer/MIDITransport.h"

#include "NoticesOnce.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool once = (NS_Fuzz::giveNoticesOnce(), true);
  (void)once;
  TMIDITransport transport(nullptr);
  size_t at = 0;
  while (at < size) {
    const size_t length = data[at++];
    const size_t take = length < size - at ? length : size - at;
    transport.read(static_cast<int>(take), data + at);
    at += take;
  }
  return 0;
}
