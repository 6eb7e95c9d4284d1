// The value readers shared by the reader and the synchronisation.
#include "KernelLayer/device/MidiValues.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(MidiValues, FourSevenBitBytesAreOneSignExtendedValue)
{
  struct Case {
    unsigned char bytes[4];
    long value;
  };
  // Seven bits per byte, highest first, make 28 bits, and bit 6 of the first byte is the sign: 40
  // 00 00 00 is 2^27 - 2^28 = -134217728, while 3F 7F 7F 7F is the maximum, 2^27 - 1.
  const Case cases[] = {
      {{0x7F, 0x7F, 0x7F, 0x7F}, -1},
      {{0x00, 0x00, 0x00, 0x05}, 5},
      {{0x3F, 0x7F, 0x7F, 0x7F}, 134217727},
      {{0x40, 0x00, 0x00, 0x00}, -134217728},
      {{0x00, 0x00, 0x00, 0x00}, 0},
      {{0x00, 0x00, 0x01, 0x00}, 128},
      {{0x00, 0x01, 0x02, 0x2C}, 16384 + 256 + 44},
      {{0x7F, 0x7F, 0x7F, 0x00}, -128},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readMidiValue(c.bytes), c.value) << std::hex << int(c.bytes[0]) << " " << int(c.bytes[3]);
}

TEST(MidiValues, ChannelsAreKeptToTheCount)
{
  struct Case {
    int channel;
    int count;
    int kept;
  };
  // Negative channels become 0 and those at or past the count become count - 1, so 16 of 16 gives
  // 15.
  const Case cases[] = {{-3, 16, 0},  {20, 16, 15}, {7, 16, 7},      {0, 16, 0},     {15, 16, 15},
                        {16, 16, 15}, {-1, 110, 0}, {109, 110, 109}, {110, 110, 109}};
  for (const Case& c : cases)
    EXPECT_EQ(validateCh(c.channel, c.count), c.kept) << c.channel << " of " << c.count;
}

TEST(MidiValues, BulkIndexTransposeByLetter)
{
  const QString transposed = QStringLiteral("EGHJKOQRYam");
  // Covering every 7-bit code also proves that unlisted letters give 0, and that case matters: 'a'
  // gives 1, 'A' gives 0.
  for (int code = 0; code < 128; ++code) {
    const QChar letter(code);
    EXPECT_EQ(bulkLibIndexTranspose(letter), transposed.contains(letter) ? 1 : 0) << char(code);
  }
  EXPECT_EQ(bulkLibIndexTranspose(QChar(0x00E9)), 0);
}

}  // namespace
