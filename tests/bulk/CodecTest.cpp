// 8-to-7 packing, 7-to-8 unpacking (plain, in place and bounded) and the 7-bit checksum.
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/sync/BulkMessages.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the codec that carries 8-bit data in 7-bit bytes, along with the checksum over such data.
// Up to seven data bytes form a group, sent behind one header byte that holds their top bits. The
// pack helper sizes its buffer with packedSize and adds a guard byte of 0xEE, a value that 7-bit
// output can't produce, so an overrun shows. Packed data is then unpacked again, into a second
// buffer or over itself, and compared.
std::vector<unsigned char> pack(const std::vector<unsigned char>& data8)
{
  std::vector<unsigned char> out(size_t(TMemAPIBasic::packedSize(int(data8.size()))) + 1, 0xEE);
  const int n = TMemAPIBasic::convert8to7(data8.data(), int(data8.size()), out.data());
  EXPECT_EQ(out.back(), 0xEE) << "wrote past the packed size";
  out.resize(size_t(n));
  return out;
}

}  // namespace

TEST(BulkCodec, PacksTopBitsIntoTheGroupHeader)
{
  const std::vector<unsigned char> data8{0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFF};
  // The first byte's top bit goes to bit 6 of the header and the seventh's to bit 0: 0x80 and 0xFF
  // give 0x40 + 0x01 = 0x41.
  const std::vector<unsigned char> expected{0x41, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x7F};
  EXPECT_EQ(pack(data8), expected);

  std::vector<unsigned char> back(7, 0);
  EXPECT_EQ(TMemAPIBasic::convert7to8(expected.data(), 8, back.data()), 7);
  EXPECT_EQ(back, data8);
}

TEST(BulkCodec, PackedAndUnpackedSizes)
{
  struct Case {
    int n8;
    int n7;
  };
  // A started group costs a header of its own, so 8 bytes need 8 + 2 = 10.
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{7, 8}, Case{8, 10}, Case{14, 16}, Case{15, 18}, Case{3072, 3511}}) {
    std::vector<unsigned char> data8(size_t(c.n8), 0xA5);
    EXPECT_EQ(int(pack(data8).size()), c.n7) << c.n8;
    EXPECT_EQ(TMemAPIBasic::packedSize(c.n8), c.n7) << c.n8;
    EXPECT_EQ(TMemAPIBasic::unpackedSize(c.n7), c.n8) << c.n7;
  }
  for (int n = 0; n < 300; ++n)
    EXPECT_EQ(TMemAPIBasic::unpackedSize(TMemAPIBasic::packedSize(n)), n) << n;
}

TEST(BulkCodec, RoundTripOfRandomSizesAlsoInPlace)
{
  // The fixed seed gives the same sizes and data on each run, so a failure can be repeated.
  QRandomGenerator random(12);
  for (int round = 0; round < 200; ++round) {
    const int n = int(random.bounded(4000));
    std::vector<unsigned char> data8(static_cast<size_t>(n));
    for (auto& b : data8)
      b = static_cast<unsigned char>(random.bounded(256));
    std::vector<unsigned char> data7 = pack(data8);
    for (unsigned char b : data7)
      ASSERT_LT(b, 0x80);

    std::vector<unsigned char> out(size_t(n) + 1, 0xEE);
    ASSERT_EQ(TMemAPIBasic::convert7to8(data7.data(), int(data7.size()), out.data()), n);
    EXPECT_EQ(out.back(), 0xEE);
    out.resize(size_t(n));
    EXPECT_EQ(out, data8);

    // In place, through the bounded form with the packed buffer as capacity.
    std::vector<unsigned char> inPlace = data7;
    // Unpacking over the source works because each group gives one byte fewer than it takes, so
    // writing stays behind reading.
    ASSERT_EQ(TMemAPIBasic::convert7to8(inPlace.data(), int(inPlace.size()), nullptr, int(inPlace.size())), n);
    inPlace.resize(size_t(n));
    EXPECT_EQ(inPlace, data8);
  }
}

TEST(BulkCodec, UnpackingIgnoresTheHeadersOwnTopBitAndShortLastGroups)
{
  const unsigned char data7[] = {0xC0, 0x11, 0x22};
  unsigned char out[2] = {};
  ASSERT_EQ(TMemAPIBasic::convert7to8(data7, 3, out), 2);
  // Bit 7 of 0xC0 is ignored and bit 6 belongs to the first byte: 0x11 + 0x80 = 0x91. Bit 5 is
  // clear, so 0x22 stays.
  EXPECT_EQ(out[0], 0x91);
  EXPECT_EQ(out[1], 0x22);
  // A last group of a header alone gives nothing.
  const unsigned char lone[] = {0x7F};
  EXPECT_EQ(TMemAPIBasic::convert7to8(lone, 1, out), 0);
}

TEST(BulkCodec, BoundedUnpackingRefusesWhatDoesNotFit)
{
  const std::vector<unsigned char> data7{0x41, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x7F};
  unsigned char out[8];
  std::fill(std::begin(out), std::end(out), 0xEE);
  // Seven bytes don't fit in six, and the refusal comes before the first write, so no partial
  // result is left.
  EXPECT_EQ(TMemAPIBasic::convert7to8(data7.data(), 8, out, 6), -1);
  for (unsigned char b : out)
    EXPECT_EQ(b, 0xEE) << "a refused unpacking wrote";
  EXPECT_EQ(TMemAPIBasic::convert7to8(data7.data(), 8, out, 7), 7);
  EXPECT_EQ(TMemAPIBasic::convert7to8(data7.data(), -1, out, 8), -1);
  // The source holds only 8 bytes, so the count has to be refused against the capacity before any
  // data is read.
  EXPECT_EQ(TMemAPIBasic::convert7to8(data7.data(), 40000, out, 8), -1);
  EXPECT_EQ(TMemAPIBasic::convert7to8(nullptr, 8, out, 8), -1);
  // The unbounded form writes nothing for a negative count.
  EXPECT_EQ(TMemAPIBasic::convert7to8(data7.data(), -5, out), 0);
}

TEST(BulkCodec, Checksum)
{
  const unsigned char data[] = {0x01, 0x02, 0x03};
  // The checksum is the sum's complement in seven bits: 128 - 6 = 122, which is 0x7A.
  EXPECT_EQ(NS_Bulk::checksum(data, 3), 0x7A);
  EXPECT_EQ(NS_Bulk::checksum(data, 0), 0);
  EXPECT_EQ(NS_Bulk::checksum(nullptr, 4), 0);
  // A block and its checksum sum to 0 in the low seven bits.
  const unsigned char block[] = {0x7F, 0x7F, 0x40, 0x01};
  // The block sums to 319, its checksum is 65, and 384 is three times 128.
  EXPECT_EQ((0x7F + 0x7F + 0x40 + 0x01 + NS_Bulk::checksum(block, 4)) & 0x7F, 0);
}
