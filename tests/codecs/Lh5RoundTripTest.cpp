// Round trips over sizes that cross the window slides and block boundaries and over several kinds of
// data; every stream is also read by the independent decoder.
#include "CodecTestData.h"
#include "Lh5ReferenceDecoder.h"

#include "memAPI2/lh5/Lh5Codec.h"

#include <gtest/gtest.h>

#include <functional>

using namespace codectest;
using std::size_t;

namespace {

// Generates inputs from a table of data makers crossed with a table of sizes, compresses them, and
// compares what two separate decoders give back with the input. The independent decoder also
// returns the single codes, so match lengths and distances can be checked against their limits.
// Further cases join mixed data into one large input, bound the growth of random bytes and compare
// two runs over equal input.
struct Kind {
  const char* name;
  std::function<Bytes(size_t, uint32_t)> make;
};

const Kind kKinds[] = {
    {"equal", [](size_t n, uint32_t) { return equalBytes(n, 0x00); }},
    {"equal20", [](size_t n, uint32_t) { return equalBytes(n, 0x20); }},
    {"random", randomBytes},
    {"text", textLike},
    {"scene", sceneLike},
    {"lowEntropy",
     [](size_t n, uint32_t seed) {
       Bytes b = randomBytes(n, seed);
       for (auto& x : b)
         x &= 0x03;
       return b;
     }},
};

// 1..3 bytes, the first slide after 769 positions and the following every 1024, the dictionary, a
// block of 1800 literals, longest matches and a few larger sizes.
const size_t kSizes[] = {1,    2,    3,    4,    254,  255,  256,  257,  768,   769,  770,  1023,
                         1024, 1025, 1279, 1280, 1792, 1793, 1794, 1799, 1800,  1801, 2047, 2048,
                         2049, 2816, 2817, 2818, 3600, 3601, 5354, 8192, 20000, 70001};

}  // namespace

TEST(Lh5RoundTrip, EveryKindAndSizeComesBackFromBothDecoders)
{
  // The seed goes up with each input, so no two cases share one: 6 kinds by 34 sizes use the seeds
  // 1 to 204.
  uint32_t seed = 1;
  for (const Kind& kind : kKinds) {
    for (const size_t n : kSizes) {
      const Bytes in = kind.make(n, seed++);
      const Bytes stream = compress(in);
      ASSERT_FALSE(stream.empty()) << kind.name << " " << n;
      ASSERT_LE(stream.size(), mem_Lh5CompBound(static_cast<quint32>(n)));
      bool ok = false;
      EXPECT_EQ(expand(stream, &ok), in) << kind.name << " " << n;
      EXPECT_TRUE(ok) << kind.name << " " << n;
      const auto ref = lh5ref::decodeStream(stream);
      EXPECT_TRUE(ref.ok) << kind.name << " " << n;
      EXPECT_EQ(ref.data, in) << kind.name << " " << n;
      for (const auto& c : ref.codes) {
        if (c.match) {
          ASSERT_GE(c.length, 3);
          ASSERT_LE(c.length, 255);
          ASSERT_GE(c.distance, 1);
          ASSERT_LE(c.distance, 1023);
        }
      }
    }
  }
}

TEST(Lh5RoundTrip, MixedDataOfOneMebibyte)
{
  Bytes in;
  uint32_t seed = 77;
  while (in.size() < (1u << 20)) {
    // The product wraps at 32 bits and spreads neighbouring seeds over lengths of 500 to 9499.
    // Seed 77 gives 2528090685, whose remainder by 9000 is 8685, so the first part has 9185 bytes
    // and, as 77 % 4 is 1, holds text.
    const size_t n = 500 + (seed * 2654435761u) % 9000;
    Bytes part;
    switch (seed % 4) {
    case 0:
      part = randomBytes(n, seed);
      break;
    case 1:
      part = textLike(n, seed);
      break;
    case 2:
      part = sceneLike(n, seed);
      break;
    default:
      part = equalBytes(n, static_cast<uint8_t>(seed));
      break;
    }
    in.insert(in.end(), part.begin(), part.end());
    ++seed;
  }
  // The last part may run past the target; the cut leaves exactly 1048576 bytes.
  in.resize(1u << 20);
  const Bytes stream = compress(in);
  bool ok = false;
  EXPECT_EQ(expand(stream, &ok), in);
  EXPECT_TRUE(ok);
  const auto ref = lh5ref::decodeStream(stream);
  EXPECT_TRUE(ref.ok);
  EXPECT_EQ(ref.data, in);
}

TEST(Lh5RoundTrip, RandomBytesGrowByLittle)
{
  const Bytes in = randomBytes(100000, 12);
  const Bytes stream = compress(in);
  // Integer arithmetic puts the limit at 104000 bytes for 100000.
  EXPECT_LT(stream.size(), in.size() * 104 / 100);
}

TEST(Lh5RoundTrip, TheSameInputGivesTheSameStream)
{
  const Bytes in = sceneLike(5354, 4);
  EXPECT_EQ(compress(in), compress(in));
}
