// The codec's stated vectors and stream properties, read back through the independent decoder.
#include "CodecTestData.h"
#include "Lh5ReferenceDecoder.h"

#include "memAPI2/lh5/Lh5Codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace codectest;
using std::size_t;

// Checks exact streams and coding choices. Inputs go through the codec's compressor, and the
// independent decoder turns the result into literals, matches and block sizes that the tests
// inspect. Small inputs are compared byte for byte, larger ones are built so that one limit
// decides the outcome: match length, match distance, codes in a block or buffer space. The last
// cases look at how the stream ends and at its length header.
TEST(Lh5Vectors, EmptyInputWritesFourZeroBytesAndReturnsZero)
{
  // The 0xAA filling shows that nothing after the four length bytes is touched.
  quint8 out[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
  EXPECT_EQ(mem_Lh5Comp("", 0, out, sizeof out), 0);
  const quint8 expected[8] = {0, 0, 0, 0, 0xAA, 0xAA, 0xAA, 0xAA};
  EXPECT_EQ(0, memcmp(out, expected, sizeof out));
  // C++ has no arrays of length zero, so one byte stands here while the call passes a capacity of
  // 0.
  quint8 dst[1];
  EXPECT_EQ(mem_Lh5Decomp(out, 4, dst, 0), 0);
}

TEST(Lh5Vectors, ThreeEqualBytesGiveTheTwelveByteStream)
{
  const Bytes in = {0x41, 0x41, 0x41};
  quint8 out[64] = {};
  ASSERT_EQ(mem_Lh5Comp(in.data(), 3, out, sizeof out), 12);
  // Four bytes of length, two of block count, then bit fields. Two fields of 5 bits and two of 9
  // place the 0x41 in bits 19 to 27 after the count, which shows as 0x04 0x10.
  const Bytes expected = {0x00, 0x00, 0x00, 0x03, 0x00, 0x03, 0x00, 0x00, 0x04, 0x10, 0x00, 0x00};
  EXPECT_EQ(Bytes(out, out + 12), expected);

  const auto ref = lh5ref::decodeStream(expected);
  ASSERT_TRUE(ref.ok);
  EXPECT_EQ(ref.data, in);
  // After the first literal only two bytes remain, fewer than the shortest match of 3, so all
  // three stay literals.
  ASSERT_EQ(ref.codes.size(), 3u);
  for (const auto& c : ref.codes)
    EXPECT_FALSE(c.match);
}

TEST(Lh5Vectors, ThreeHundredEqualBytesGiveALiteralAndTwoMatchesAtDistanceOne)
{
  const auto stream = compress(equalBytes(300, 0x41));
  const auto ref = lh5ref::decodeStream(stream);
  ASSERT_TRUE(ref.ok);
  EXPECT_EQ(ref.data, equalBytes(300, 0x41));
  // 300 bytes split into 1 literal, a match cut at the longest length of 255, and the remaining
  // 44. Distance 1 means that a match copies bytes it has just produced itself.
  ASSERT_EQ(ref.codes.size(), 3u);
  EXPECT_FALSE(ref.codes[0].match);
  EXPECT_EQ(ref.codes[0].literal, 0x41);
  EXPECT_TRUE(ref.codes[1].match);
  EXPECT_EQ(ref.codes[1].length, 255);
  EXPECT_EQ(ref.codes[1].distance, 1);
  EXPECT_TRUE(ref.codes[2].match);
  EXPECT_EQ(ref.codes[2].length, 44);
  EXPECT_EQ(ref.codes[2].distance, 1);
}

TEST(Lh5Vectors, ShortOrUnrepeatedInputIsCodedAsLiterals)
{
  // In 1, 2, 1, 2 the repeated part is only two bytes long, which is too short for a match.
  for (const Bytes& in : {Bytes{0x10}, Bytes{0x10, 0x20}, Bytes{1, 2, 1, 2}, randomBytes(200, 7)}) {
    const auto ref = lh5ref::decodeStream(compress(in));
    ASSERT_TRUE(ref.ok);
    EXPECT_EQ(ref.data, in);
    for (const auto& c : ref.codes)
      EXPECT_FALSE(c.match) << "input of " << in.size() << " bytes";
  }
}

TEST(Lh5Vectors, SingleValueBlockWritesItsOneSymbolAndNoCodeBits)
{
  // Two bytes of one value: count 2, NT 0/0, NC 0/0x41, NP 0/0, then 16 zero bits.
  const auto stream = compress(equalBytes(2, 0x41));
  // Differs from the stream of three equal bytes only in the length and the block count, as a
  // block with a single symbol spends no bits per code.
  const Bytes expected = {0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x04, 0x10, 0x00, 0x00};
  EXPECT_EQ(stream, expected);
}

TEST(Lh5Vectors, RepetitionAt1023IsFoundAnd1024IsNot)
{
  for (const int distance : {1023, 1024}) {
    Bytes in = randomBytes(static_cast<size_t>(distance), 99);
    // Repeating the first 64 bytes after exactly distance random bytes leaves one long repetition,
    // and it lies at that distance alone.
    in.insert(in.end(), in.begin(), in.begin() + 64);
    const auto ref = lh5ref::decodeStream(compress(in));
    ASSERT_TRUE(ref.ok);
    EXPECT_EQ(ref.data, in);
    bool longMatch = false;
    for (const auto& c : ref.codes) {
      EXPECT_LE(c.distance, 1023);
      // Half of the 64 repeated bytes is enough, so the check does not depend on where exactly the
      // match starts or stops.
      if (c.match && c.length >= 32)
        longMatch = true;
    }
    EXPECT_EQ(longMatch, distance == 1023) << "distance " << distance;
  }
}

TEST(Lh5Vectors, BlocksHoldAtMost1800CodesAndLiteralsFillTheFirstExactly)
{
  const Bytes in = randomBytes(10000, 3);
  const auto ref = lh5ref::decodeStream(compress(in));
  ASSERT_TRUE(ref.ok);
  EXPECT_EQ(ref.data, in);
  ASSERT_GE(ref.blockSizes.size(), 2u);
  EXPECT_EQ(ref.blockSizes[0], 1800);
  int total = 0;
  for (const int size : ref.blockSizes) {
    EXPECT_LE(size, 1800);
    total += size;
  }
  // Each decoded code must belong to exactly one block, so the block counts add up to the number
  // of codes.
  EXPECT_EQ(total, static_cast<int>(ref.codes.size()));
}

TEST(Lh5Vectors, BlockOfMatchesClosesWhenItsBufferIsNearlyFull)
{
  // Mostly matches: a block closes before 2024 buffer bytes, so it holds far fewer codes.
  Bytes in;
  const Bytes pattern = randomBytes(900, 11);
  std::mt19937 rng(5);
  while (in.size() < 60000) {
    // Starts of 0 to 799 and lengths of 3 to 8 end at 807 at most, inside the 900 bytes of the
    // pattern.
    const size_t at = rng() % 800;
    in.insert(in.end(), pattern.begin() + static_cast<long>(at),
              pattern.begin() + static_cast<long>(at + 3 + rng() % 6));
    // The random byte usually ends the repetition, which keeps the matches short and their number
    // high.
    in.push_back(static_cast<uint8_t>(rng()));
  }
  const auto ref = lh5ref::decodeStream(compress(in));
  ASSERT_TRUE(ref.ok);
  EXPECT_EQ(ref.data, in);
  ASSERT_GE(ref.blockSizes.size(), 3u);
  // The last block is left out because it closes at the end of the input and may hold any smaller
  // number of codes.
  for (size_t b = 0; b + 1 < ref.blockSizes.size(); ++b) {
    // Staying below 1800 shows that the code count did not close the block; the lower bound
    // catches blocks that close much too early.
    EXPECT_LT(ref.blockSizes[b], 1800);
    EXPECT_GT(ref.blockSizes[b], 600);
  }
}

TEST(Lh5Vectors, StreamEndsWithTheClosingZeroBitsOfCompletedBytes)
{
  for (const size_t n : {1u, 5u, 100u, 769u, 5000u}) {
    const Bytes in = textLike(n, static_cast<uint32_t>(n));
    const Bytes stream = compress(in);
    ASSERT_GE(stream.size(), 6u);
    // At least nine closing zero bits are written, so the last byte is a whole zero byte.
    EXPECT_EQ(stream.back(), 0);
    // Without that byte only closing bits are missing, none of the blocks: it still decodes.
    bool ok = false;
    const Bytes cut1(stream.begin(), stream.end() - 1);
    EXPECT_EQ(expand(cut1, &ok), in);
    EXPECT_TRUE(ok);
  }
}

TEST(Lh5Vectors, CompressionReturnsTheBytesWrittenAndHeaderIsBigEndian)
{
  const Bytes in = sceneLike(5354, 1);
  // The extra 16 bytes keep the position after the stream inside the buffer, and 0xEE there shows
  // that the returned count is not too small.
  Bytes out(mem_Lh5CompBound(5354) + 16, 0xEE);
  const qint32 n = mem_Lh5Comp(in.data(), 5354, out.data(), static_cast<quint32>(out.size()));
  ASSERT_GT(n, 12);
  EXPECT_EQ(out[static_cast<size_t>(n)], 0xEE);
  EXPECT_EQ(out[0], 0x00);
  EXPECT_EQ(out[1], 0x00);
  // 0x14EA is 5354.
  EXPECT_EQ(out[2], 0x14);
  EXPECT_EQ(out[3], 0xEA);
  EXPECT_LT(n, 5354 / 2);
}
