// The decoder on truncated, mutated and hand-made corrupt streams: it fails without reading or writing
// outside its buffers, and it leaves the destination untouched when it fails.
#include "CodecTestData.h"
#include "Lh5ReferenceDecoder.h"

#include "memAPI2/lh5/Lh5Codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

using namespace codectest;
using std::size_t;

namespace {

// Builds hand-made streams bit by bit.
class Bits {
public:
  explicit Bits(uint32_t length)
  {
    for (int s = 24; s >= 0; s -= 8)
      bytes_.push_back(static_cast<uint8_t>(length >> s));
  }
  Bits& put(int n, uint32_t v)
  {
    for (int i = n - 1; i >= 0; --i) {
      if (used_ % 8 == 0)
        bytes_.push_back(0);
      if ((v >> i) & 1)
        bytes_.back() = static_cast<uint8_t>(bytes_.back() | (0x80 >> (used_ % 8)));
      ++used_;
    }
    return *this;
  }
  Bytes done()
  {
    put(16, 0);
    return bytes_;
  }

private:
  Bytes bytes_;
  size_t used_ = 0;
};

// A block whose literal code has two symbols, 'A' (code 0) and the match of length 3 (code 1), and
// whose position code is the single symbol 0 (distance 1); the NT code has symbols 2 (code 0: a run
// of 20 or more zero lengths) and 3 (code 1: length 1).
Bits& twoSymbolHeader(Bits& b, uint32_t codes, uint32_t positionSymbol = 0)
{
  b.put(16, codes);
  b.put(5, 4).put(3, 0).put(3, 0).put(3, 1).put(2, 0).put(3, 1);
  b.put(9, 257);
  b.put(1, 0).put(9, 65 - 20).put(1, 1);
  b.put(1, 0).put(9, 255 - 65 - 20).put(1, 1);
  b.put(4, 0).put(4, positionSymbol);
  return b;
}

qint32 expandInto(const Bytes& stream, Bytes& out)
{
  return mem_Lh5Decomp(stream.data(), static_cast<quint32>(stream.size()), out.data(),
                       static_cast<quint32>(out.size()));
}

}  // namespace

TEST(Lh5Corrupt, HandMadeStreamDecodesWhenValid)
{
  Bits b(4);
  twoSymbolHeader(b, 2).put(1, 0).put(1, 1);
  Bytes out(4);
  EXPECT_EQ(expandInto(b.done(), out), 4);
  EXPECT_EQ(out, Bytes(4, 'A'));
}

TEST(Lh5Corrupt, MatchesReachUpTo1024BackAndRead0x20BeforeTheStart)
{
  // Every match uses the position code 10: values 512..1023, distances 513..1024.
  std::vector<uint8_t> expected;
  const int codes = 1500;
  uint32_t length = 0;
  for (int i = 0; i < codes; ++i)
    length += i % 5 == 0 ? 1 : 3;
  Bits b(length);
  twoSymbolHeader(b, codes, 10);
  for (int i = 0; i < codes; ++i) {
    if (i % 5 == 0) {
      b.put(1, 0);
      expected.push_back('A');
      continue;
    }
    const int value = 1023 - (i * 37) % 512;
    b.put(1, 1).put(9, static_cast<uint32_t>(value - 512));
    for (int j = 0; j < 3; ++j) {
      const long from = static_cast<long>(expected.size()) - value - 1;
      expected.push_back(from < 0 ? 0x20 : expected[static_cast<size_t>(from)]);
    }
  }
  const Bytes stream = b.done();
  Bytes out(length);
  ASSERT_EQ(expandInto(stream, out), static_cast<qint32>(length));
  EXPECT_EQ(out, expected);
  const auto ref = lh5ref::decodeStream(stream);
  EXPECT_TRUE(ref.ok);
  EXPECT_EQ(ref.data, expected);
}

TEST(Lh5Corrupt, HandMadeCorruptStreamsFail)
{
  struct Case {
    const char* what;
    Bytes stream;
  };
  std::vector<Case> cases;
  {
    Bits b(4);
    twoSymbolHeader(b, 2).put(1, 0).put(1, 1);
    Bytes s = b.done();
    s[3] = 3;  // the last match runs past the declared length
    cases.push_back({"match past the length", s});
  }
  cases.push_back({"block of no codes", Bits(3).put(16, 0).done()});
  cases.push_back({"NT count above 19", Bits(3).put(16, 3).put(5, 20).done()});
  cases.push_back({"NT single symbol above 18", Bits(3).put(16, 3).put(5, 0).put(5, 19).done()});
  cases.push_back({"NC single symbol above 508", Bits(3).put(16, 3).put(5, 0).put(5, 0).put(9, 0).put(9, 509).done()});
  cases.push_back({"NC count above 509", Bits(3).put(16, 3).put(5, 0).put(5, 3).put(9, 510).done()});
  cases.push_back(
      {"NP count above 11", Bits(3).put(16, 3).put(5, 0).put(5, 0).put(9, 0).put(9, 0x41).put(4, 12).done()});
  cases.push_back({"NP single symbol above 10",
                   Bits(3).put(16, 3).put(5, 0).put(5, 0).put(9, 0).put(9, 0x41).put(4, 0).put(4, 11).done()});
  cases.push_back({"incomplete NT code", Bits(3).put(16, 3).put(5, 2).put(3, 1).put(3, 2).done()});
  cases.push_back(
      {"over-subscribed NT code", Bits(3).put(16, 3).put(5, 3).put(3, 1).put(3, 1).put(3, 1).put(2, 0).done()});
  cases.push_back({"NT code length above 16", Bits(3).put(16, 3).put(5, 1).put(3, 7).put(10, 0x3FF).put(1, 0).done()});
  {
    Bits b(3);
    b.put(16, 3).put(5, 4).put(3, 0).put(3, 0).put(3, 1).put(2, 0).put(3, 1);
    b.put(9, 10).put(1, 0).put(9, 0);  // a run of 20 zero lengths in a table of 10
    cases.push_back({"NC zero run past its count", b.done()});
  }
  {
    Bits b(3);
    b.put(16, 3).put(5, 4).put(3, 0).put(3, 0).put(3, 1).put(2, 0).put(3, 1);
    b.put(9, 2).put(1, 1).put(1, 0).put(9, 0);  // lengths 1 then a run past the count
    cases.push_back({"NC run after a length", b.done()});
  }
  {
    Bits b(3);
    b.put(16, 3).put(5, 4).put(3, 0).put(3, 0).put(3, 1).put(2, 0).put(3, 1);
    b.put(9, 3).put(1, 1).put(1, 1).put(1, 1);  // three codes of length 1
    cases.push_back({"over-subscribed NC code", b.done()});
  }
  {
    Bits b(1000);
    twoSymbolHeader(b, 2).put(1, 0).put(1, 1);  // two codes, then the stream needs another block
    cases.push_back({"stream ends before the length", b.done()});
  }
  for (const Case& c : cases) {
    Bytes out(1024, 0x5A);
    EXPECT_EQ(expandInto(c.stream, out), -1) << c.what;
    EXPECT_EQ(out, Bytes(1024, 0x5A)) << c.what << ": destination changed";
  }
}

TEST(Lh5Corrupt, HeaderChecks)
{
  Bytes out(16, 0x5A);
  const Bytes shortStream = {0, 0, 0};
  EXPECT_EQ(mem_Lh5Decomp(shortStream.data(), 3, out.data(), 16), -1);
  const Bytes stream = compress(textLike(100, 1));
  EXPECT_EQ(expandInto(stream, out), -1);  // 100 bytes do not fit 16
  EXPECT_EQ(out, Bytes(16, 0x5A));
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
  Bytes big(1 << 16);
  EXPECT_EQ(mem_Lh5Decomp(huge.data(), 6, big.data(), 0xFFFFFFFFu), -1);
  quint32 length = 0;
  EXPECT_TRUE(mem_Lh5StreamLength(stream.data(), 4, &length));
  EXPECT_EQ(length, 100u);
  EXPECT_FALSE(mem_Lh5StreamLength(stream.data(), 3, &length));
}

TEST(Lh5Corrupt, TruncatedStreamsFailOrGiveTheWholeData)
{
  for (const Bytes& in : {textLike(3000, 2), sceneLike(5354, 3), randomBytes(2500, 4), equalBytes(700, 9)}) {
    const Bytes stream = compress(in);
    for (size_t n = 0; n < stream.size(); ++n) {
      const Bytes cut(stream.begin(), stream.begin() + static_cast<long>(n));
      Bytes out(in.size(), 0x5A);
      const qint32 r = expandInto(cut, out);
      if (n + 3 <= stream.size()) {
        EXPECT_EQ(r, -1) << "cut to " << n << " of " << stream.size();
      } else if (r >= 0) {
        // Only closing zero bits are missing.
        EXPECT_EQ(out, in);
      }
    }
  }
}

TEST(Lh5Corrupt, FlippedBitsNeverLeadOutsideTheBuffers)
{
  const Bytes in = sceneLike(3000, 8);
  const Bytes stream = compress(in);
  for (size_t at = 4; at < stream.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes b = stream;
      b[at] ^= static_cast<uint8_t>(1 << bit);
      Bytes out(in.size());
      const qint32 r = expandInto(b, out);
      EXPECT_TRUE(r == -1 || r == static_cast<qint32>(in.size()));
    }
  }
}

TEST(Lh5Corrupt, EncoderNeverWritesPastItsDestination)
{
  const Bytes in = randomBytes(5000, 5);
  const Bytes full = compress(in);
  for (const size_t room : {size_t(0), size_t(3), size_t(4), size_t(100), full.size() - 1, full.size()}) {
    Bytes out(room + 64, 0xEE);
    const qint32 r = mem_Lh5Comp(in.data(), 5000, out.data(), static_cast<quint32>(room));
    if (room < full.size()) {
      EXPECT_EQ(r, -1) << room;
    } else {
      EXPECT_EQ(r, static_cast<qint32>(full.size()));
      EXPECT_EQ(Bytes(out.begin(), out.begin() + r), full);
    }
    for (size_t i = room; i < out.size(); ++i)
      ASSERT_EQ(out[i], 0xEE) << "room " << room << " written at " << i;
  }
  Bytes out(8);
  EXPECT_EQ(mem_Lh5Comp(in.data(), -1, out.data(), 8), -1);
  EXPECT_EQ(mem_Lh5Comp(nullptr, 0, out.data(), 8), 0);
}

TEST(Lh5Corrupt, FuzzFixturesAgreeWithTheIndependentDecoder)
{
  const std::filesystem::path dir = fixtureDir() + "/lh5";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    Bytes b = readFile(entry.path().string());
    ++files;
    if (b.size() < 4)
      continue;
    // As the fuzz target does: the blocks behind a length of at most 65535.
    b[0] = b[1] = 0;
    const quint32 length = (quint32(b[2]) << 8) | b[3];
    Bytes out(length);
    const qint32 r = expandInto(b, out);
    ASSERT_TRUE(r == -1 || r == static_cast<qint32>(length)) << entry.path();
    if (r < 0)
      continue;
    const auto ref = lh5ref::decodeStream(b);
    EXPECT_TRUE(ref.ok) << entry.path();
    EXPECT_EQ(ref.data, out) << entry.path();
    bool ok = false;
    EXPECT_EQ(expand(compress(out), &ok), out) << entry.path();
    EXPECT_TRUE(ok);
  }
  EXPECT_GT(files, 0);
}

// The decoder is given exactly the room the data needs, one byte less, and a header that declares one
// byte less than the blocks hold (so that the last match or literal would land one byte past the
// end): it writes nothing past the room it was given, and fails untouched where the room is short.
// The rooms are heap blocks of their exact size, so that the sanitizer sees a single byte past them.
TEST(Lh5Corrupt, TheDecoderNeverWritesOneBytePastItsRoom)
{
  struct Case {
    const char* what;
    Bytes data;
  };
  const Case cases[] = {
      {"a run that ends in a match", equalBytes(300, 7)},
      {"text that ends in a literal or a match", textLike(3000, 11)},
      {"scene-like data", sceneLike(5354, 12)},
      {"random bytes, all literals", randomBytes(700, 13)},
      {"three equal bytes", equalBytes(3, 1)},
      {"one byte", equalBytes(1, 2)},
  };
  for (const Case& c : cases) {
    const Bytes stream = compress(c.data);
    const quint32 n = static_cast<quint32>(c.data.size());
    {
      SCOPED_TRACE(std::string(c.what) + ": exact room");
      auto room = std::make_unique<uint8_t[]>(n);
      EXPECT_EQ(mem_Lh5Decomp(stream.data(), static_cast<quint32>(stream.size()), room.get(), n),
                static_cast<qint32>(n));
      EXPECT_EQ(Bytes(room.get(), room.get() + n), c.data);
      Bytes guarded(n + 16, 0xEE);
      EXPECT_EQ(mem_Lh5Decomp(stream.data(), static_cast<quint32>(stream.size()), guarded.data(), n),
                static_cast<qint32>(n));
      EXPECT_EQ(Bytes(guarded.begin() + n, guarded.end()), Bytes(16, 0xEE)) << "written past its room";
    }
    {
      SCOPED_TRACE(std::string(c.what) + ": one byte too little room");
      Bytes guarded(n + 16, 0xEE);
      EXPECT_EQ(mem_Lh5Decomp(stream.data(), static_cast<quint32>(stream.size()), guarded.data(), n - 1), -1);
      EXPECT_EQ(guarded, Bytes(n + 16, 0xEE)) << "the room changed";
    }
    {
      SCOPED_TRACE(std::string(c.what) + ": a header one byte short of the blocks");
      Bytes shortHeader = stream;
      const quint32 declared = n - 1;
      for (int i = 0; i < 4; ++i)
        shortHeader[static_cast<size_t>(i)] = static_cast<uint8_t>(declared >> (24 - 8 * i));
      auto room = std::make_unique<uint8_t[]>(declared + 1);
      std::fill(room.get(), room.get() + declared + 1, uint8_t(0xEE));
      const qint32 r =
          mem_Lh5Decomp(shortHeader.data(), static_cast<quint32>(shortHeader.size()), room.get(), declared);
      // Blocks that hold more than the header declares are refused, or cut at the declared length.
      if (r >= 0) {
        EXPECT_EQ(r, static_cast<qint32>(declared));
        EXPECT_EQ(Bytes(room.get(), room.get() + declared), Bytes(c.data.begin(), c.data.end() - 1));
      } else {
        EXPECT_EQ(Bytes(room.get(), room.get() + declared), Bytes(declared, 0xEE)) << "the room changed";
      }
      EXPECT_EQ(room[declared], 0xEE) << "written one byte past its room";
    }
  }
}
