// Fuzz target of the bulk dump checks and the bounded 7-to-8 unpacking: any bytes as a dump from
// the device; what the checks accept is unpacked in place inside the message, and any bytes are
// unpacked into a buffer of a capacity taken from the input.
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/sync/BulkMessages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > 65536)
    return 0;
  std::vector<unsigned char> message(data, data + size);
  NS_Bulk::TBulkDumpFields fields;
  if (NS_Bulk::parseBulkDump(message.data(), int(message.size()), fields)) {
    if (fields.dataOffset < 0 || fields.dataCount < 0 ||
        size_t(fields.dataOffset) + size_t(fields.dataCount) + 2 > message.size())
      std::abort();
    const int n =
        TMemAPIBasic::convert7to8(message.data() + fields.dataOffset, fields.dataCount, nullptr, fields.dataCount);
    if (n < 0 || n > fields.dataCount)
      std::abort();
  }
  if (size >= 1) {
    const int capacity = data[0];
    std::vector<unsigned char> out(static_cast<size_t>(capacity) + 1);
    const int n = TMemAPIBasic::convert7to8(data + 1, int(size - 1), out.data(), capacity);
    if (n > capacity)
      std::abort();
  }
  return 0;
}
