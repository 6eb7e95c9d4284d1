// The container decoder on malformed, truncated and mutated streams: it refuses them and never reads
// outside the buffer it was given.
#include "CodecTestData.h"

#include "memAPI2/container/CSmtDataDecoder.h"
#include "memAPI2/container/CSmtDataEncoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

using namespace codectest;
using std::size_t;

namespace {

// Builds small valid streams with the encoder, damages them at known offsets and reads them back
// with the decoder. Damage goes in through put16 and put32 or as direct byte writes; readAll then
// calls Start and GetData until no record comes back, checking that each returned block lies
// inside the buffer. Start's answer is kept apart from the delivered payloads, so a test can tell
// a stream refused at once from one that stops at a bad record.
struct ReadResult {
  int started = 0;
  std::vector<Bytes> payloads;
};

ReadResult readAll(const Bytes& stream)
{
  ReadResult r;
  CSmtDataDecoder dec;
  // Reading goes on even if Start refused, so an expected count of 0 records also shows that
  // GetData hands out nothing after a refusal.
  r.started = dec.Start(0x0300, stream.data(), static_cast<quint32>(stream.size()), 0);
  quint8 kind = 0;
  quint16 index = 0;
  quint32 size = 0;
  // The bound ends the loop should a damaged stream make the decoder deliver records without end;
  // nullptr is the normal way out.
  for (int guard = 0; guard < 100000; ++guard) {
    const quint8* p = dec.GetData(&kind, &index, &size);
    if (p == nullptr)
      break;
    EXPECT_TRUE(p >= stream.data() && p + size <= stream.data() + stream.size());
    r.payloads.emplace_back(p, p + size);
  }
  return r;
}

// The worked example: a root with one category 0x34 and records 5 and 6 of 88 bytes.
Bytes workedExample()
{
  CSmtDataEncoder enc;
  enc.Start(0x0300, 0);
  const Bytes a(88, 0x11), b(88, 0x22);
  enc.SetData(0x34, 5, a.data(), 88);
  enc.SetData(0x34, 6, b.data(), 88);
  quint32 size = 0;
  const quint8* data = enc.End(&size);
  // Copies the bytes while the encoder still exists, so the returned stream does not depend on it.
  return Bytes(data, data + size);
}

Bytes multiCategory()
{
  CSmtDataEncoder enc;
  enc.Start(0x0300, 0);
  for (int i = 0; i < 5; ++i) {
    // The lengths are 10, 17, 24, 31 and 38, so even and odd sizes both occur, and the kinds
    // alternate between 0x50 and 0x34.
    const Bytes p(static_cast<size_t>(10 + i * 7), static_cast<uint8_t>(i));
    enc.SetData(i % 2 ? 0x34 : 0x50, static_cast<quint16>(i), p.data(), static_cast<quint32>(p.size()));
  }
  quint32 size = 0;
  const quint8* data = enc.End(&size);
  return Bytes(data, data + size);
}

// Stores the high byte first and overwrites in place: at + 1 must already lie inside the buffer,
// since nothing grows it.
void put16(Bytes& b, size_t at, uint16_t v)
{
  b[at] = static_cast<uint8_t>(v >> 8);
  b[at + 1] = static_cast<uint8_t>(v);
}

void put32(Bytes& b, size_t at, uint32_t v)
{
  put16(b, at, static_cast<uint16_t>(v >> 16));
  put16(b, at + 2, static_cast<uint16_t>(v));
}

}  // namespace

// The offsets follow the layout of workedExample: root header at 0x00 with its table at 0x10,
// category header at 0x20 with its table at 0x30, records at 0x48 and 0xA8. A header's or record's
// length sits 4 bytes after its start, so 0xAC is the second record's length. Changing it to 0x5A
// makes the payload end at 0xB0 + 90 = 266, two bytes past the 264.
TEST(SmtDecoderMalformed, BadHeadersAreRefusedAtStartOrAtTheirRecord)
{
  struct Case {
    const char* what;
    std::function<void(Bytes&)> mutate;
    int started;
    // Counts the records delivered before the fault. Damage to the second record leaves 1, damage
    // to the first leaves 0, because reading stops there and does not skip ahead.
    size_t records;
  };
  // clang-format off
    const Case cases[] = {
        {"unchanged", [](Bytes&) {}, 1, 2},
        {"root version above 0x0100", [](Bytes& b) { put16(b, 0x08, 0x0101); }, 0, 0},
        {"older root version", [](Bytes& b) { put16(b, 0x08, 0x00FF); }, 1, 2},
        {"category version above 0x0100", [](Bytes& b) { put16(b, 0x28, 0x0200); }, 0, 0},
        {"root header of type 2", [](Bytes& b) { b[0x00] = 2; }, 0, 0},
        {"root header length 9", [](Bytes& b) { put32(b, 0x04, 9); }, 0, 0},
        {"category header length 0", [](Bytes& b) { put32(b, 0x24, 0); }, 0, 0},
        {"root table of type 3", [](Bytes& b) { b[0x10] = 3; }, 0, 0},
        {"root without the root flag", [](Bytes& b) { b[0x0B] = 0; }, 0, 0},
        {"category with the root flag", [](Bytes& b) { b[0x2B] = 0x80; }, 0, 0},
        {"root key 0", [](Bytes& b) { put16(b, 0x18, 0); }, 0, 0},
        {"root key naming another kind", [](Bytes& b) { put16(b, 0x18, 0x35); }, 0, 0},
        {"root pointing at itself", [](Bytes& b) { put32(b, 0x1C, 0); }, 0, 0},
        {"root pointing past the end", [](Bytes& b) { put32(b, 0x1C, 0x1000); }, 0, 0},
        {"root pointing at its last bytes", [](Bytes& b) { put32(b, 0x1C, 264 - 8); }, 0, 0},
        {"root offset near 2^32", [](Bytes& b) { put32(b, 0x1C, 0xFFFFFFFC); }, 0, 0},
        {"root table longer than its count", [](Bytes& b) { put32(b, 0x14, 16); }, 0, 0},
        {"root table of 7 bytes", [](Bytes& b) { put32(b, 0x14, 7); }, 0, 0},
        {"category table past the end", [](Bytes& b) { put32(b, 0x34, 0x10000); put16(b, 0x2C, 0x2000); }, 0, 0},
        {"category count without table", [](Bytes& b) { put16(b, 0x2C, 3); }, 0, 0},
        {"record offset past the end", [](Bytes& b) { put32(b, 0x44, 0x200); }, 1, 1},
        {"record offset at the last 4 bytes", [](Bytes& b) { put32(b, 0x44, 260); }, 1, 1},
        {"record length past the end", [](Bytes& b) { put32(b, 0xAC, 0x5A); }, 1, 1},
        {"record length near 2^32", [](Bytes& b) { put32(b, 0xAC, 0xFFFFFFFE); }, 1, 1},
        {"record of type 1", [](Bytes& b) { b[0xA8] = 1; }, 1, 1},
        {"first record of type 2", [](Bytes& b) { b[0x48] = 2; }, 1, 0},
        {"padded flag 2", [](Bytes& b) { b[0xA9] = 2; }, 1, 1},
        {"odd record length", [](Bytes& b) { put32(b, 0xAC, 0x57); }, 1, 1},
        {"padded empty record", [](Bytes& b) { put32(b, 0x4C, 0); b[0x49] = 1; }, 1, 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    Bytes b = workedExample();
    // 32 bytes of root, 40 of category header and table, and two records of 8 + 88 bytes make 264.
    // If the encoder's layout moved, the fixed offsets in the cases would hit the wrong fields.
    ASSERT_EQ(b.size(), 264u);
    c.mutate(b);
    const ReadResult r = readAll(b);
    EXPECT_EQ(r.started, c.started) << c.what;
    EXPECT_EQ(r.payloads.size(), c.records) << c.what;
  }
}

TEST(SmtDecoderMalformed, RootInsideARootIsRefused)
{
  // A root whose table points at a second root, which in turn holds a valid category.
  const Bytes inner = workedExample();
  // clang-format off
    Bytes outer = {
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, //
        0x01, 0x00, 0x00, 0x80, 0x00, 0x01, 0x03, 0x00, //
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, //
        0x00, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, //
    };
  // clang-format on
  // The inner root's offsets count from the start of the whole buffer.
  Bytes moved = inner;
  // The outer root takes 0x20 bytes in front, so each of the three stored offsets grows by that
  // much.
  put32(moved, 0x1C, 0x20 + 0x20);
  put32(moved, 0x3C, 0x48 + 0x20);
  put32(moved, 0x44, 0xA8 + 0x20);
  outer.insert(outer.end(), moved.begin(), moved.end());
  const ReadResult nested = readAll(outer);
  EXPECT_EQ(nested.started, 0);
  EXPECT_TRUE(nested.payloads.empty());

  // The same inner root as the second category of a root: reading stops there.
  Bytes two = workedExample();
  const size_t at = two.size();
  // Count and table length have to agree, two entries of 8 bytes, or the root would be refused for
  // that reason instead of the nested one.
  put16(two, 0x0C, 2);
  put32(two, 0x14, 16);
  // Insert the second root entry after the first: shift everything behind it by 8.
  two.insert(two.begin() + 0x20, 8, 0);
  put16(two, 0x20, 0x34);
  // The appended root begins at 264 + 8 = 272, right behind the shifted example.
  put32(two, 0x24, static_cast<uint32_t>(at + 8));
  put32(two, 0x1C, 0x28);
  put32(two, 0x3C + 8, 0x48 + 8);
  put32(two, 0x44 + 8, 0xA8 + 8);
  Bytes movedAgain = inner;
  const uint32_t base = static_cast<uint32_t>(at + 8);
  put32(movedAgain, 0x1C, base + 0x20);
  put32(movedAgain, 0x3C, base + 0x48);
  put32(movedAgain, 0x44, base + 0xA8);
  two.insert(two.end(), movedAgain.begin(), movedAgain.end());
  const ReadResult second = readAll(two);
  // The first category is intact, so Start succeeds and its two records arrive; the nested root
  // only ends the reading after them.
  EXPECT_EQ(second.started, 1);
  EXPECT_EQ(second.payloads.size(), 2u);
}

TEST(SmtDecoderMalformed, EveryTruncationFailsBeforeTheLastRecord)
{
  const Bytes full = multiCategory();
  const ReadResult whole = readAll(full);
  ASSERT_EQ(whole.started, 1);
  ASSERT_EQ(whole.payloads.size(), 5u);
  for (size_t n = 0; n < full.size(); ++n) {
    // The prefix gets a buffer of its own instead of a smaller size on the full one, so the bytes
    // behind the cut are really absent.
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    const ReadResult r = readAll(cut);
    EXPECT_LT(r.payloads.size(), 5u) << "cut at " << n;
    for (size_t i = 0; i < r.payloads.size(); ++i)
      EXPECT_EQ(r.payloads[i], whole.payloads[i]);
  }
}

TEST(SmtDecoderMalformed, MutatedBytesNeverLeadOutsideTheBuffer)
{
  const Bytes full = multiCategory();
  for (size_t at = 0; at < full.size(); ++at) {
    // Four masks flip a single bit and 0xFF flips the whole byte; none is 0, so the byte changes
    // each time.
    for (const uint8_t x : {0x01, 0x02, 0x10, 0x80, 0xFF}) {
      Bytes b = full;
      b[at] ^= x;
      // The result is dropped because a changed payload byte can still give a valid stream; what
      // counts is the bounds check inside readAll.
      readAll(b);
    }
  }
}

TEST(SmtDecoderMalformed, StartAtAnOffsetAndWithoutABuffer)
{
  const Bytes full = workedExample();
  CSmtDataDecoder dec;
  EXPECT_EQ(dec.Start(0x0300, nullptr, 100, 0), 0);
  quint8 kind;
  quint16 index;
  quint32 size;
  EXPECT_EQ(dec.GetData(&kind, &index, &size), nullptr);
  // Adding 0x10 to this offset wraps to 0 in 32 bits, so a bounds check that adds before comparing
  // could be misled.
  EXPECT_EQ(dec.Start(0x0300, full.data(), static_cast<quint32>(full.size()), 0xFFFFFFF0u), 0);
  // The category inside the example opens on its own at its offset.
  EXPECT_EQ(dec.Start(0x0300, full.data(), static_cast<quint32>(full.size()), 0x20), 1);
  ASSERT_NE(dec.GetData(&kind, &index, &size), nullptr);
  EXPECT_EQ(index, 5);
}

TEST(SmtDecoderMalformed, FuzzFixturesAreHandled)
{
  const std::filesystem::path dir = fixtureDir() + "/smt";
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const Bytes b = readFile(entry.path().string());
    readAll(b);
    ++files;
  }
  // An empty directory would otherwise pass without reading a single stream.
  EXPECT_GT(files, 0);
}
