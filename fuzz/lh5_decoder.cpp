// Fuzz target of the scene codec: the input as a stream to expand, and the input as data whose
// compressed stream must expand to the same bytes again.
#include "memAPI2/lh5/Lh5Codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr quint32 kMaxOutput = 1u << 16;
constexpr size_t kMaxRoundTrip = 1u << 12;

void roundTrip(const uint8_t* data, size_t size)
{
  std::vector<uint8_t> stream(mem_Lh5CompBound(static_cast<quint32>(size)));
  const qint32 n = mem_Lh5Comp(data, static_cast<qint32>(size), stream.data(), static_cast<quint32>(stream.size()));
  if (n < 0 || (size == 0 && n != 0))
    std::abort();
  const quint32 streamLength = size == 0 ? 4 : static_cast<quint32>(n);
  std::vector<uint8_t> back(size + 1);
  if (mem_Lh5Decomp(stream.data(), streamLength, back.data(), static_cast<quint32>(size)) != static_cast<qint32>(size))
    std::abort();
  if (size != 0 && std::memcmp(back.data(), data, size) != 0)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > kMaxOutput)
    return 0;
  quint32 length = 0;
  if (mem_Lh5StreamLength(data, static_cast<quint32>(size), &length)) {
    // The exact stream, with room for its length when that is small.
    if (length <= kMaxOutput) {
      std::vector<uint8_t> out(length);
      const qint32 r = mem_Lh5Decomp(data, static_cast<quint32>(size), out.data(), length);
      if (r != -1 && r != static_cast<qint32>(length))
        std::abort();
      // What expands must survive a round trip of its own.
      if (r > 0 && out.size() <= kMaxRoundTrip)
        roundTrip(out.data(), out.size());
    }
    // The same blocks behind a small length, so that every input is expanded.
    std::vector<uint8_t> copy(data, data + size);
    copy[0] = copy[1] = 0;
    length = (quint32(copy[2]) << 8) | copy[3];
    std::vector<uint8_t> out(length);
    const qint32 r = mem_Lh5Decomp(copy.data(), static_cast<quint32>(size), out.data(), length);
    if (r != -1 && r != static_cast<qint32>(length))
      std::abort();
    // Too little room is refused.
    if (length > 0 && mem_Lh5Decomp(copy.data(), static_cast<quint32>(size), out.data(), length - 1) != -1)
      std::abort();
  }
  if (size <= kMaxRoundTrip)
    roundTrip(data, size);
  return 0;
}
