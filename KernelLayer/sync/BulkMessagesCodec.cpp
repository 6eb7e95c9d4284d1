// 8-to-7 packing of bulk data, its reverse and the 7-bit checksum of bulk dumps.
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/sync/BulkMessages.h"

#include "KernelLayer/support/AssertSources.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {

// The unpacking proper; the output never overtakes the input, so data8 may equal data7.
int unpack(const unsigned char* data7, int nBytes, unsigned char* data8)
{
  int written = 0;
  int rp = 0;
  while (rp < nBytes) {
    // The last group may be shorter than eight bytes; a header byte standing alone yields nothing.
    const int group = qMin(nBytes - rp, 8);
    // The header is copied before any output, because unpacking in place overwrites its byte.
    const unsigned char header = data7[rp];
    for (int k = 0; k < group - 1; ++k) {
      // Bit 6 of the header is the top bit of the first byte, bit 5 that of the second. Header
      // 0x40 followed by 0x01 gives 0x81.
      const unsigned char top = static_cast<unsigned char>((header << (k + 1)) & 0x80);
      data8[written++] = static_cast<unsigned char>(data7[rp + 1 + k] | top);
    }
    rp += group;
  }
  return written;
}

}  // namespace

// Each started group of seven bytes costs one more byte: 7 bytes pack into 8, 8 into 10 and 3072
// into 3511.
int TMemAPIBasic::packedSize(int nBytes8)
{
  return nBytes8 <= 0 ? 0 : (nBytes8 * 8 + 6) / 7;
}

// Takes off one header byte for each started group of eight, so 10 packed bytes give 8.
int TMemAPIBasic::unpackedSize(int nBytes7)
{
  return nBytes7 <= 0 ? 0 : nBytes7 - (nBytes7 + 7) / 8;
}

// data7 needs room for packedSize(nBytes) bytes and must not be data8: the first header would
// overwrite the first input byte before it is read.
int TMemAPIBasic::convert8to7(const unsigned char* data8, int nBytes, unsigned char* data7)
{
  SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, data8 != nullptr, "data8 != NULL");
  SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, data7 != nullptr, "data7 != NULL");
  if (!data8 || !data7 || nBytes <= 0)
    return 0;
  int written = 0;
  for (int rp = 0; rp < nBytes; rp += 7) {
    const int group = qMin(nBytes - rp, 7);
    unsigned char header = 0;
    for (int k = 0; k < group; ++k)
      if (data8[rp + k] & 0x80)
        header = static_cast<unsigned char>(header | (0x40 >> k));
    data7[written++] = header;
    for (int k = 0; k < group; ++k)
      data7[written++] = static_cast<unsigned char>(data8[rp + k] & 0x7F);
  }
  return written;
}

// Without data8 the bytes are unpacked over data7, which then has to be writable. A count out of
// range gives 0.
int TMemAPIBasic::convert7to8(const unsigned char* data7, int nBytes, unsigned char* data8)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, nBytes >= 0 && nBytes < 32768, "nBytes >= 0 && nBytes < 32768")) {
    SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, nBytes == 0, "nBytes == 0");
    return 0;
  }
  if (!data7)
    return 0;
  return unpack(data7, nBytes, data8 ? data8 : const_cast<unsigned char*>(data7));
}

// Nothing is written unless the whole result fits the capacity; -1 tells a refusal from an empty
// result.
int TMemAPIBasic::convert7to8(const unsigned char* data7, int nBytes, unsigned char* data8, int capacity)
{
  if (!data7 || nBytes < 0 || nBytes > NS_Bulk::kMaxCodecBytes || capacity < 0)
    return -1;
  if (unpackedSize(nBytes) > capacity)
    return -1;
  return unpack(data7, nBytes, data8 ? data8 : const_cast<unsigned char*>(data7));
}

unsigned char TMemAPIBasic::calcChecksum(const unsigned char* data, long nBytes) const
{
  return NS_Bulk::checksum(data, nBytes);
}

namespace NS_Bulk {

quint8 checksum(const quint8* data, long nBytes)
{
  if (!data || nBytes <= 0)
    return 0;
  unsigned int sum = 0;
  for (long i = 0; i < nBytes; ++i)
    sum += data[i];
  // Data and checksum together add up to a multiple of 128: a sum of 0x85 gives 0x7B. Wrapping of
  // the sum does no harm, as 128 divides its range.
  return static_cast<quint8>((0u - sum) & 0x7Fu);
}

}  // namespace NS_Bulk
