// Fuzz target of the record container reader: any bytes as a stream, every record read and touched.
#include "memAPI2/container/CSmtDataDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > 0xFFFFFFFFu)
    return 0;
  CSmtDataDecoder decoder;
  decoder.Start(0x0300, data, static_cast<quint32>(size), 0);
  quint8 kind = 0;
  quint16 index = 0;
  quint32 length = 0;
  unsigned sum = 0;
  for (int records = 0; records < 1 << 20; ++records) {
    const quint8* payload = decoder.GetData(&kind, &index, &length);
    if (payload == nullptr)
      break;
    if (payload < data || payload + length > data + size)
      std::abort();
    for (quint32 i = 0; i < length; ++i)
      sum += payload[i];
  }
  volatile unsigned sink = sum;
  (void)sink;
  return 0;
}
