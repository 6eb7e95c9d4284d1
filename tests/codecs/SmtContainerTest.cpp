// The record container: the worked example byte for byte, the index mapping of every kind, and
// round trips of roots and single categories.
#include "memAPI2/container/CSmtDataDecoder.h"
#include "memAPI2/container/CSmtDataEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes lists of records through the encoder and compares the resulting bytes, or the records
// read back, with what is expected. A stream is started with kind 0 for a root that holds several
// categories, or with one kind for a single category; records are then added and the stream is
// ended before its bytes are valid to copy. The helpers wrap this order of calls, and the tests
// that need single return values use the encoder directly. Fixed byte positions in the tests
// follow from headers of 24 bytes, table entries of 8 and record headers of 8.
struct Record {
  uint8_t kind;
  uint16_t index;
  Bytes payload;
  bool operator==(const Record&) const = default;
};

// Gives an empty vector when Start refuses the kind. Results of SetData are not checked here, so a
// refused record shows up as missing when the caller compares.
Bytes encode(quint8 streamKind, const std::vector<Record>& records, quint16 streamId = 0x0300)
{
  CSmtDataEncoder enc;
  if (enc.Start(streamId, streamKind) != 1)
    return {};
  for (const Record& r : records)
    enc.SetData(r.kind, r.index, r.payload.data(), static_cast<quint32>(r.payload.size()));
  quint32 size = 0;
  // The bytes are copied before the encoder goes out of scope.
  const quint8* data = enc.End(&size);
  return Bytes(data, data + size);
}

// Reads every record; started is Start's result.
std::vector<Record> decode(const Bytes& stream, int* started = nullptr, quint16 streamId = 0x0300)
{
  CSmtDataDecoder dec;
  const int ok = dec.Start(streamId, stream.data(), static_cast<quint32>(stream.size()), 0);
  if (started != nullptr)
    *started = ok;
  std::vector<Record> out;
  quint8 kind = 0;
  quint16 index = 0;
  quint32 size = 0;
  while (const quint8* p = dec.GetData(&kind, &index, &size)) {
    // The payload pointer must lie within the stream that was passed in, together with its whole
    // length.
    EXPECT_GE(p, stream.data());
    EXPECT_LE(p + size, stream.data() + stream.size());
    out.push_back({kind, index, Bytes(p, p + size)});
  }
  return out;
}

// Counts up from first and wraps after 255, so shifted or swapped payloads do not compare equal.
Bytes filled(size_t n, uint8_t first)
{
  Bytes b(n);
  for (size_t i = 0; i < n; ++i)
    b[i] = static_cast<uint8_t>(first + i);
  return b;
}

}  // namespace

TEST(SmtContainer, WorkedExampleIsWrittenByteForByte)
{
  // Offsets in the tables count from the start of the stream. The root takes 24 + 8 = 32 bytes, so
  // the category is at 0x20; its 24 + 16 bytes put the first record at 0x48, and 8 + 88 bytes
  // later the second is at 0xA8.
  const Bytes a = filled(88, 0x10), b = filled(88, 0x80);
  const Bytes stream = encode(0, {{0x34, 5, a}, {0x34, 6, b}});
  // clang-format off
    Bytes expected = {
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, //
        0x01, 0x00, 0x00, 0x80, 0x00, 0x01, 0x03, 0x00, //
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, //
        0x00, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, //
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, //
        0x01, 0x00, 0x34, 0x00, 0x00, 0x02, 0x03, 0x00, //
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, //
        0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x48, //
        0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA8, //
        0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x58,
    };
  // clang-format on
  expected.insert(expected.end(), a.begin(), a.end());
  const Bytes second = {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x58};
  expected.insert(expected.end(), second.begin(), second.end());
  expected.insert(expected.end(), b.begin(), b.end());
  ASSERT_EQ(expected.size(), 264u);
  EXPECT_EQ(stream, expected);

  int started = 0;
  const auto back = decode(stream, &started);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(back, (std::vector<Record>{{0x34, 5, a}, {0x34, 6, b}}));
}

TEST(SmtContainer, RootWithSeveralCategoriesRoundTrips)
{
  // clang-format off
    const std::vector<Record> records = {
        {0x50, 256, filled(1200, 1)},    // setup memory
        {0x10, 0, filled(5354, 2)},      // scene library, undo entry
        {0x10, 1, filled(5354, 3)},
        {0x10, 256, filled(17, 4)},
        {0x60, 256, filled(256, 5)},     // program change table
        {0x34, 0, filled(88, 6)},
        {0x34, 255, filled(87, 7)},
        {0x35, 12, filled(0, 8)},
        {0x41, 0xFFFF, filled(3, 9)},
        {0x43, 40000, filled(1, 10)},
        {0xF0, 7, filled(2, 11)},
    };
  // clang-format on
  const Bytes stream = encode(0, records);
  EXPECT_EQ(decode(stream), records);
  // Eight categories: the root takes 24 + 8 x 8, each category 24, each record its table entry,
  // its header and its even payload.
  ASSERT_GE(stream.size(), 14u);
  EXPECT_EQ(stream[13], 8);
  // The fixed part is 280 bytes. The 11 records add 16 bytes each and 12366 bytes of payload
  // rounded up to even lengths, 12822 in all.
  size_t expected = 24 + 8 * 8 + 8 * 24;
  for (const auto& r : records)
    expected += 8 + 8 + ((r.payload.size() + 1) & ~size_t(1));
  EXPECT_EQ(stream.size(), expected);
}

TEST(SmtContainer, KindReturningAfterAnotherOpensANewCategory)
{
  // The encoder joins only neighbouring records of a kind. The second run of 0x34 gets its own
  // category, which keeps the order of the records when they are read back.
  const std::vector<Record> records = {
      {0x34, 1, filled(4, 1)}, {0x34, 2, filled(4, 2)}, {0x50, 256, filled(4, 3)}, {0x34, 3, filled(4, 4)}};
  const Bytes stream = encode(0, records);
  ASSERT_GE(stream.size(), 14u);
  EXPECT_EQ(stream[13], 3);  // three entries in the root's table
  EXPECT_EQ(decode(stream), records);
}

TEST(SmtContainer, IndexMappingOfEveryKind)
{
  // The key is the index as stored in the category's table and readBack is what the decoder makes
  // of it. Some kinds store 256 as 0xFFFE, others store the index plus one, so that 0xFFFF wraps
  // to 0, and 0x50, 0x60 and 0x70 drop the index and read back as 256. In refused rows both values
  // are unused.
  struct Case {
    uint8_t kind;
    uint16_t index;
    bool accepted;
    uint16_t key;
    uint16_t readBack;
  };
  // clang-format off
    const Case cases[] = {
        {0x10, 0, true, 0, 0}, {0x10, 255, true, 255, 255}, {0x10, 256, true, 0xFFFE, 256}, {0x10, 257, false, 0, 0},
        {0x20, 256, true, 0xFFFE, 256}, {0x34, 256, true, 0xFFFE, 256}, {0x37, 100, true, 100, 100},
        {0x38, 256, true, 0xFFFE, 256}, {0x39, 256, true, 0xFFFE, 256}, {0x3A, 300, false, 0, 0},
        {0x31, 255, true, 255, 255}, {0x31, 256, false, 0, 0}, {0x32, 256, false, 0, 0}, {0x33, 0, true, 0, 0},
        {0x35, 256, false, 0, 0}, {0x36, 9, true, 9, 9},
        {0x41, 0, true, 1, 0}, {0x42, 500, true, 501, 500}, {0x44, 0xFFFF, true, 0, 0xFFFF},
        {0x43, 0xFFFE, true, 0xFFFE, 0xFFFE},
        {0x50, 7, true, 0, 256}, {0x60, 0, true, 0, 256}, {0x70, 1000, true, 0, 256},
        {0xF0, 1234, true, 1234, 1234},
        {0x00, 1, false, 0, 0}, {0x30, 1, false, 0, 0}, {0x45, 1, false, 0, 0}, {0xFF, 1, false, 0, 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    CSmtDataEncoder enc;
    ASSERT_EQ(enc.Start(0x0300, 0), 1);
    const quint8 payload[2] = {0xAB, 0xCD};
    EXPECT_EQ(enc.SetData(c.kind, c.index, payload, 2), c.accepted ? 2u : 0u) << int(c.kind) << " " << c.index;
    if (!c.accepted)
      continue;
    quint32 size = 0;
    const quint8* data = enc.End(&size);
    // 74 bytes in the order of the stream: root header, root entry, category header, record entry,
    // record header, payload.
    ASSERT_EQ(size, 24u + 8 + 24 + 8 + 8 + 2);
    // The record's entry starts after 24 + 8 + 24 = 56 bytes, with the key high byte first.
    EXPECT_EQ((data[56] << 8) | data[57], c.key) << int(c.kind) << " " << c.index;
    const auto back = decode(Bytes(data, data + size));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].kind, c.kind);
    EXPECT_EQ(back[0].index, c.readBack) << int(c.kind) << " " << c.index;
  }
}

TEST(SmtContainer, OddPayloadIsPaddedAndReadBackAtItsTrueLength)
{
  const Bytes odd = filled(87, 0xF0);
  const Bytes stream = encode(0x34, {{0x34, 3, odd}});
  // Without a root the record header follows at 24 + 8 = 32 and the payload at 40.
  ASSERT_EQ(stream.size(), 24u + 8 + 8 + 88);
  EXPECT_EQ(stream[32], 3);  // data record
  EXPECT_EQ(stream[33], 1);  // padded
  EXPECT_EQ(stream[39], 88);  // even length
  // The last payload byte is 0xF0 + 86, cut to 0x46, so the zero at the end can only be the
  // padding.
  EXPECT_EQ(stream.back(), 0);
  const auto back = decode(stream);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].payload, odd);
}

TEST(SmtContainer, EmptyStreams)
{
  // A category without records: 24 bytes, opens, gives nothing.
  const Bytes category = encode(0x34, {});
  EXPECT_EQ(category.size(), 24u);
  int started = 0;
  EXPECT_TRUE(decode(category, &started).empty());
  EXPECT_EQ(started, 1);

  // A root without records: 24 bytes with entry count 0, refused.
  const Bytes root = encode(0, {});
  ASSERT_EQ(root.size(), 24u);
  // The number of table entries, which is what tells this stream from a usable root.
  EXPECT_EQ(root[13], 0);
  EXPECT_TRUE(decode(root, &started).empty());
  EXPECT_EQ(started, 0);
}

TEST(SmtContainer, OneCategoryStreamTakesOnlyItsKind)
{
  CSmtDataEncoder enc;
  ASSERT_EQ(enc.Start(0x0300, 0x34), 1);
  const quint8 payload[4] = {1, 2, 3, 4};
  EXPECT_EQ(enc.SetData(0x35, 1, payload, 4), 0u);
  EXPECT_EQ(enc.SetData(0x34, 1, payload, 4), 4u);
  quint32 size = 0;
  enc.End(&size);
  // The refused record leaves no trace: only the accepted one is counted.
  EXPECT_EQ(size, 24u + 8 + 8 + 4);
}

TEST(SmtContainer, EncoderRefusesUnknownKindsAndWorkWithoutAStream)
{
  CSmtDataEncoder enc;
  const quint8 payload[2] = {1, 2};
  EXPECT_EQ(enc.SetData(0x34, 1, payload, 2), 0u);
  // Starts at 99 to show that End sets the size to 0 when it has no stream to return.
  quint32 size = 99;
  EXPECT_EQ(enc.End(&size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(enc.Start(0x0300, 0x99), 0);
  // A Start that fails opens nothing, so the calls after it are refused as if it had not been
  // made.
  EXPECT_EQ(enc.SetData(0x34, 1, payload, 2), 0u);
  EXPECT_EQ(enc.End(&size), nullptr);
  // A new Start drops the earlier stream.
  ASSERT_EQ(enc.Start(0x0300, 0x34), 1);
  enc.SetData(0x34, 1, payload, 2);
  ASSERT_EQ(enc.Start(0x0300, 0x34), 1);
  enc.End(&size);
  // Just the category header: the record added before the second Start is gone.
  EXPECT_EQ(size, 24u);
}

TEST(SmtContainer, PayloadIsCopiedOnSetData)
{
  CSmtDataEncoder enc;
  ASSERT_EQ(enc.Start(0x0300, 0x31), 1);
  quint8 payload[2] = {1, 2};
  enc.SetData(0x31, 0, payload, 2);
  // The caller's buffer changes between SetData and End, yet the stream must still hold the old
  // value.
  payload[0] = 9;
  quint32 size = 0;
  const quint8* data = enc.End(&size);
  ASSERT_EQ(size, 42u);
  EXPECT_EQ(data[40], 1);
}

TEST(SmtContainer, OtherStreamIdentifiersAreWrittenAndRead)
{
  const std::vector<Record> records = {{0x36, 3, filled(6, 1)}};
  const Bytes stream = encode(0, records, 0x1234);
  EXPECT_EQ(stream[14], 0x12);
  EXPECT_EQ(stream[15], 0x34);
  // The stream carries 0x1234 while the decoder is started with 0x0300, so a differing identifier
  // does not stop it from reading the records.
  EXPECT_EQ(decode(stream, nullptr, 0x0300), records);
}
