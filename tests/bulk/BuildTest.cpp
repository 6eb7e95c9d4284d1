// The bulk request and dump builders, the category letters, the bulk index of current data and
// the checks of an incoming dump.
#include "BulkFixtures.h"

#include "KernelLayer/sync/BulkMessages.h"

#include "memAPI2/scene/CSceneMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One whole dump message built the way a synchronisation builds it.
QByteArray buildDump(TMemAPI& server, unsigned char letter, int index, int block, int lastBlock,
                     const std::vector<unsigned char>& data8)
{
  std::vector<unsigned char> message(NS_Bulk::kConsoleTxRxBufferSize, 0);
  // The header length depends on the letter, so a first pass with a count of 0 finds where the
  // data starts. The count is known only after packing, and the second call below writes the same
  // header again with the real value.
  const int h = server.buildBulkSendMsg(message.data(), letter, index, block, lastBlock, 0);
  const int packed = TMemAPIBasic::convert8to7(data8.data(), int(data8.size()), message.data() + h);
  // Rounds up to whole bytes: 3072 data bytes give (24576 + 6) / 7 = 3511.
  EXPECT_EQ(packed, (int(data8.size()) * 8 + 6) / 7);
  // The count covers the rest of the header from kCountStart as well as the packed data: for 'E'
  // that is 13 + 3511 = 3524.
  const auto count = static_cast<unsigned long>(packed + h - NS_Bulk::kCountStart);
  EXPECT_EQ(server.buildBulkSendMsg(message.data(), letter, index, block, lastBlock, count), h);
  // Summed over the same range as the count, so the header must be final before this line.
  message[size_t(h + packed)] = server.calcChecksum(message.data() + NS_Bulk::kCountStart, long(count));
  message[size_t(h + packed + 1)] = 0xF7;
  return bytesOf(message.data(), h + packed + 2);
}

}  // namespace

TEST(BulkBuild, RequestMessage)
{
  ServerFixture f;
  unsigned char buffer[16];
  // The index is sent as two 7-bit bytes, high part first: 300 = 2 * 128 + 44 gives 0x02, 0x2C.
  ASSERT_EQ(f.server->buildBulkRequestMsg(buffer, 'E', 300), 16);
  EXPECT_EQ(bytesOf(buffer, 16),
            bytes({0xF0, 0x43, 0x20, 0x7E, 0x4C, 0x4D, 0x20, 0x20, 0x38, 0x44, 0x31, 0x31, 0x45, 0x02, 0x2C, 0xF7}));
  // The device number goes into the low half of the third byte, turning 0x20 into 0x25.
  f.server->setDeviceNumber(5);
  ASSERT_EQ(f.server->buildBulkRequestMsg(buffer, 'S', 256, "ABCDEFGH"), 16);
  EXPECT_EQ(bytesOf(buffer, 16),
            bytes({0xF0, 0x43, 0x25, 0x7E, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'S', 0x02, 0x00, 0xF7}));
  // A name of another length keeps the message its length.
  ASSERT_EQ(f.server->buildBulkRequestMsg(buffer, 'S', 1, "AB"), 16);
  // A short name is padded with spaces to eight characters, which keeps the letter and index at
  // their places.
  EXPECT_EQ(bytesOf(buffer + 4, 8), QByteArray("AB      "));
  EXPECT_EQ(buffer[15], 0xF7);
  EXPECT_EQ(f.server->buildBulkRequestMsg(nullptr, 'S', 1), 0);
}

TEST(BulkBuild, DumpHeaders)
{
  ServerFixture f;
  unsigned char buffer[32];
  // The count is split the same way: 3524 = 27 * 128 + 68 gives 0x1B, 0x44.
  ASSERT_EQ(f.server->buildBulkSendMsg(buffer, 'E', 256, 0, 0, 3524), 19);
  EXPECT_EQ(bytesOf(buffer, 19), bytes({0xF0, 0x43, 0x00, 0x7E, 0x1B, 0x44, 'L', 'M', ' ', ' ', '8', 'D', '1', '1',
                                        0x45, 0x02, 0x00, 0x00, 0x00}));
  // Other categories: last block, then current block.
  ASSERT_EQ(f.server->buildBulkSendMsg(buffer, 'm', 5, 2, 3, 100), 19);
  EXPECT_EQ(buffer[17], 3);
  EXPECT_EQ(buffer[18], 2);
  // Automix: current block and last block, two bytes each.
  ASSERT_EQ(f.server->buildBulkSendMsg(buffer, 'a', 256, 130, 200, 100), 21);
  // 130 = 1 * 128 + 2 gives 0x01, 0x02 and 200 = 1 * 128 + 72 gives 0x01, 0x48.
  EXPECT_EQ(bytesOf(buffer + 17, 4), bytes({0x01, 0x02, 0x01, 0x48}));
  ASSERT_EQ(f.server->buildBulkSendMsg(buffer, 'N', 256, 1, 2, 100), 25);
  // Here both block numbers take two bytes, current block first, and four zero bytes follow.
  EXPECT_EQ(bytesOf(buffer + 17, 8), bytes({0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}));
  // These are the header bytes included in the count, six fewer than the full header lengths of
  // 19, 21 and 25.
  EXPECT_EQ(NS_Bulk::headerSkipBytes('E'), 13);
  EXPECT_EQ(NS_Bulk::headerSkipBytes('a'), 15);
  EXPECT_EQ(NS_Bulk::headerSkipBytes('N'), 19);
}

TEST(BulkBuild, CategoryLetters)
{
  // 'm' stands for both kind 0 and kind 5, and is also the answer for a kind out of range, so a
  // letter can't be turned back into one kind.
  const char expected[] = {'m', 'H', 'G', 'Y', 'Q', 'm', 'E', 'R', 'O', 'J', 'K', 'a'};
  for (int kind = 0; kind < 12; ++kind)
    EXPECT_EQ(TMemAPI::getBulkCategoryID(kind), expected[kind]) << kind;
  EXPECT_EQ(TMemAPI::getBulkCategoryID(-1), 'm');
  EXPECT_EQ(TMemAPI::getBulkCategoryID(12), 'm');
}

TEST(BulkBuild, IndexOfCurrentData)
{
  // Kinds 1 and 2 use bank and channel: 256 + 1 * 128 + 5 = 389. Kinds 3 and 6 add the channel
  // alone, so bank 5, channel 2 gives 258. Kind 0 ignores both. The alternative adds 8192, as in
  // 8192 + 389 = 8581, but kind 11 stays at 256 even then, while the unknown kind 42 gets it.
  struct Case {
    int kind;
    unsigned short bank;
    unsigned short channel;
    bool alternative;
    int index;
  };
  // clang-format off
  const Case cases[] = {
      {2, 1, 5, false, 389}, {2, 1, 5, true, 8581}, {0, 0, 0, true, 8448}, {0, 3, 9, false, 256},
      {7, 0, 0, true, 8448}, {1, 4, 127, false, 895}, {3, 5, 2, false, 258}, {6, 0, 3, false, 259},
      {5, 0, 1, true, 8449}, {11, 2, 2, true, 256}, {42, 0, 0, true, 8448},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(TMemAPI::getIndexForCurrentDataBulk(c.kind, c.bank, c.channel, c.alternative), c.index) << c.kind;
}

TEST(BulkBuild, WholeDumpPassesItsOwnChecks)
{
  ServerFixture f;
  std::vector<unsigned char> data8(3072);
  for (size_t i = 0; i < data8.size(); ++i)
    data8[i] = static_cast<unsigned char>(i * 37);
  // Current and last block differ so that swapping them between builder and parser would show.
  const QByteArray message = buildDump(*f.server, 'E', 300, 1, 2, data8);
  // The two bytes after header and data are the checksum and the closing 0xF7.
  ASSERT_EQ(message.size(), 19 + 3511 + 2);
  ASSERT_LE(message.size(), NS_Bulk::kFinalLimitSend);

  NS_Bulk::TBulkDumpFields fields;
  ASSERT_TRUE(
      NS_Bulk::parseBulkDump(reinterpret_cast<const quint8*>(message.constData()), int(message.size()), fields));
  EXPECT_TRUE(fields.checksumGood);
  EXPECT_EQ(fields.letter, 'E');
  EXPECT_EQ(fields.wireIndex, 300);
  EXPECT_EQ(fields.currentBlock, 1);
  EXPECT_EQ(fields.lastBlock, 2);
  EXPECT_EQ(fields.dataOffset, 19);
  EXPECT_EQ(fields.dataCount, 3511);

  std::vector<unsigned char> copy(message.begin(), message.end());
  // A null output unpacks in place, so the result starts at dataOffset. The 3511 bytes are 438
  // full groups and one of 7, giving 438 * 7 + 6 = 3072.
  const int n = TMemAPIBasic::convert7to8(copy.data() + fields.dataOffset, fields.dataCount, nullptr, fields.dataCount);
  ASSERT_EQ(n, 3072);
  EXPECT_TRUE(std::equal(data8.begin(), data8.end(), copy.begin() + fields.dataOffset));

  // A changed data byte breaks the checksum, not the layout.
  copy.assign(message.begin(), message.end());
  // Byte 100 lies in the data, and flipping its lowest bit keeps it a valid 7-bit value while
  // changing the sum by one.
  copy[100] ^= 0x01;
  ASSERT_TRUE(NS_Bulk::parseBulkDump(copy.data(), int(copy.size()), fields));
  // parseBulkDump still returns true for a bad checksum, so a caller has to look at checksumGood
  // as well.
  EXPECT_FALSE(fields.checksumGood);
}

TEST(BulkBuild, MalformedDumpsAreRefused)
{
  ServerFixture f;
  const QByteArray good = buildDump(*f.server, 'a', 256, 0, 0, std::vector<unsigned char>(20, 0x81));
  NS_Bulk::TBulkDumpFields fields;
  ASSERT_TRUE(NS_Bulk::parseBulkDump(reinterpret_cast<const quint8*>(good.constData()), int(good.size()), fields));
  EXPECT_EQ(fields.dataOffset, 21);
  EXPECT_TRUE(fields.checksumGood);

  struct Case {
    const char* what;
    QByteArray message;
  };
  QByteArray countTooLarge = good;
  // The count of 38, made of 15 header bytes and 23 packed ones, becomes 39 and no longer matches
  // the message's length.
  countTooLarge[5] = char(countTooLarge[5] + 1);
  QByteArray countBelowHeader = good;
  countBelowHeader[4] = 0;
  // A count of 10 is less than the 15 header bytes it has to include for 'a', which would leave a
  // negative data length.
  countBelowHeader[5] = 10;
  QByteArray noF7 = good;
  noF7[noF7.size() - 1] = 0x00;
  QByteArray wrongStatus = good;
  wrongStatus[2] = 0x10;
  QByteArray highCount = good;
  highCount[4] = char(0x81);
  // clang-format off
  const Case cases[] = {
      {"truncated", good.left(good.size() - 3)},
      {"header only", good.left(18)},
      {"count beyond the message", countTooLarge},
      {"count shorter than the header", countBelowHeader},
      {"no F7 after the checksum", noF7},
      {"not a dump", wrongStatus},
      {"count byte above 7 bits", highCount},
      {"empty", QByteArray()},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_FALSE(
        NS_Bulk::parseBulkDump(reinterpret_cast<const quint8*>(c.message.constData()), int(c.message.size()), fields))
        << c.what;
}

TEST(BulkBuild, IndexTableGoesForTheSceneMemoryAlone)
{
  ServerFixture f;
  ASSERT_TRUE(f.settle());
  f.transport->clear();
  for (int kind : {1, 6, 11, -1})
    EXPECT_EQ(f.server->postSetLibIndexTable(kind), 0) << kind;
  EXPECT_EQ(f.transport->count(), 0);

  auto* scenes = dynamic_cast<CSceneMemory*>(f.server->libraryAt(0));
  ASSERT_NE(scenes, nullptr);
  const quint32 size = scenes->GetLibIndexTableSize();
  // The table size is in bytes and each entry takes two.
  std::vector<quint16> table(size / 2);
  scenes->GetLibIndexTable(table.data());
  QByteArray expected8;
  for (quint16 entry : table)
    expected8 += bytes({quint8(entry >> 8), quint8(entry & 0xFF)});

  EXPECT_EQ(f.server->postSetLibIndexTable(0), 0);
  ASSERT_EQ(f.transport->count(), 1);
  const QByteArray m = f.transport->messages().first();
  ASSERT_EQ(m.size(), qsizetype(7 + TMemAPIBasic::packedSize(int(size)) + 1));
  EXPECT_EQ(m.left(7), bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x13, 0x00}));
  EXPECT_EQ(quint8(m.back()), 0xF7);
  QByteArray unpacked(qsizetype(size), 0);
  // Skips the 7 header bytes and leaves out the closing 0xF7, hence 8 less than the message; this
  // message carries no checksum.
  EXPECT_EQ(TMemAPIBasic::convert7to8(reinterpret_cast<const unsigned char*>(m.constData()) + 7, int(m.size()) - 8,
                                      reinterpret_cast<unsigned char*>(unpacked.data())),
            int(size));
  EXPECT_EQ(unpacked, expected8);
}
