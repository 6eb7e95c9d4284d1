// Fuzz target of the host's reassembly of System Exclusive messages from a MIDI driver's fragments.
// The first byte sets the size limit (in units of 16 bytes); the rest is cut into fragments, each
// a length byte followed by that many bytes. Every message it completes must run from F0 to F7
// with data bytes between and fit the limit.
#include "SysExAssembler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  const int limit = data[0] * 16;
  SysExAssembler assembler(limit);
  QList<QByteArray> complete;
  size_t at = 1;
  while (at < size) {
    const size_t length = data[at++];
    const size_t take = length < size - at ? length : size - at;
    assembler.feed(reinterpret_cast<const char*>(data + at), qsizetype(take), complete);
    at += take;
  }
  for (const QByteArray& m : complete) {
    if (m.size() < 2 || quint8(m.front()) != 0xF0 || quint8(m.back()) != 0xF7 || m.size() > qMax(limit, 2))
      std::abort();
    for (qsizetype i = 1; i + 1 < m.size(); ++i)
      if (quint8(m[i]) & 0x80)
        std::abort();
  }
  return 0;
}
