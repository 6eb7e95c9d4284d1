// The library descriptors, their index conversions and the synchronisation table.
#include "BulkFixtures.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"

#include <gtest/gtest.h>

// Stored indexes of the 'E' library pass through both conversions unchanged, while 256 becomes 0
// in both and is not a setData case. 256 and 257 sit on either side of a range end, so a bound
// that is off by one shows up here.
TEST(LibraryInfo, EffectLibraryIndexConversions)
{
  ServerFixture f;
  const TLibraryInfo* info = f.server->libMapper(false).value('E');
  ASSERT_NE(info, nullptr);
  struct Case {
    int index;
    bool setDataCase;
    int normalize;
    int moduleIndex;
  };
  // clang-format off
  const Case cases[] = {
      {150, true, 150, 150}, {123, true, 123, 123}, {221, true, 221, 221}, {256, false, 0, 0},
      // Outside every range: unchanged.
      {50, true, 50, 50},     {222, true, 222, 222}, {257, true, 257, 257},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(info->setDataCase(c.index), c.setDataCase) << c.index;
    EXPECT_EQ(info->normalize(c.index), c.normalize) << c.index;
    EXPECT_EQ(info->moduleIndex(c.index), c.moduleIndex) << c.index;
  }
  // 8192 is a setData case like 150, yet it normalizes to 0 like 256, so neither answer can be
  // worked out from the other.
  EXPECT_TRUE(info->setDataCase(8192));
  EXPECT_EQ(info->normalize(8192), 0);
}

// normalize means two things here. In the first two ranges it gives the bank, 2 for both 520
// (0x208) and 8710 (0x2206); in the third it gives the offset, 1004 - 1000 = 4. moduleIndex
// subtracts the range's third value instead: 520 - 512 = 8, 8710 - 8704 = 6 and 1004 - 300 = 704.
TEST(LibraryInfo, BankedAndAlternativeRangesGiveTheBank)
{
  // The list has no length; the row with the negative start ends it. Declared before info, the
  // array also outlives it.
  const TIndexRange ranges[] = {
      {512, 639, 512, 0x10}, {8704, 8831, 8704, 0x10}, {1000, 1010, 300, 0x10}, {-1, -1, -1, 0}};
  TLibraryInfo info(0, 0, 0, 0, 'H', nullptr, -1, 1, ranges, QStringLiteral("Channel"), 100);
  EXPECT_FALSE(info.setDataCase(520));
  EXPECT_EQ(info.normalize(520), 2);
  EXPECT_EQ(info.moduleIndex(520), 8);
  EXPECT_EQ(info.normalize(8710), 2);
  EXPECT_EQ(info.moduleIndex(8710), 6);
  // Current data outside the banked forms: the index minus the range's start.
  EXPECT_EQ(info.normalize(1004), 4);
  EXPECT_EQ(info.moduleIndex(1004), 704);
}

TEST(LibraryInfo, TableRows)
{
  ServerFixture f;
  QMap<unsigned char, TLibraryInfo*>& map = f.server->libMapper(false);
  ASSERT_EQ(map.size(), 4);
  struct Row {
    unsigned char letter;
    const char* name;
    int order;
    int base;
    int documentOrder;
    int recordKind;
    int kind;
    int functionCode;
    int timeout;
  };
  const Row rows[] = {
      {'S', "Setup Memory", 0, 0, 0, 0x50, 9, -1, 100000},
      {'P', "Program Change Table", 1, 0, 16, 0x60, 5, -1, 200000},
      {'E', "Effect Library", 2, 0, 6, 0x34, 6, 4, 50000},
      {'m', "Scene Memory Library", 3, 1, 1, 0x10, 0, 0, 50000},
  };
  for (const Row& r : rows) {
    const TLibraryInfo* info = map.value(r.letter);
    ASSERT_NE(info, nullptr) << r.letter;
    EXPECT_EQ(info->libraryIdentifier(), r.letter);
    EXPECT_EQ(info->name(), QString::fromLatin1(r.name));
    EXPECT_EQ(info->order(), r.order);
    EXPECT_EQ(info->baseNumber(), r.base);
    EXPECT_EQ(info->documentOrder(), r.documentOrder);
    EXPECT_EQ(info->recordKind(), r.recordKind);
    EXPECT_EQ(info->libKind(), r.kind);
    EXPECT_EQ(info->functionCode(), r.functionCode);
    EXPECT_EQ(info->timeout(), r.timeout);
    ASSERT_NE(info->accessor(), nullptr);
    EXPECT_TRUE(info->accessor()->regularCase());
    EXPECT_EQ(&info->accessor()->memAPI(), f.server.get());
    // Every range list ends, and every range but the alternative one is ordered.
    int ranges = 0;
    // The walk stops at the first negative start, so a list without that end row would be read
    // past its last element.
    for (const TIndexRange* it = info->m_editRangeVector; it->m_start >= 0; ++it, ++ranges)
      EXPECT_TRUE(it->m_end >= it->m_start || it->m_start == TIndexRange::kAlternativeStart);
    // An empty list would pass the loop without a single check.
    EXPECT_GT(ranges, 0);
  }
}

// Repeated calls hand out the same map, and passing true clears the stored data in place. The
// descriptors survive that reset, so a pointer such as effect stays usable afterwards.
TEST(LibraryInfo, MapperIsMadeOnceAndResetOnlyOnRequest)
{
  ServerFixture f;
  QMap<unsigned char, TLibraryInfo*>* first = &f.server->libMapper(false);
  TLibraryInfo* effect = first->value('E');
  effect->m_storage.append("abc");
  effect->m_storageIndex = 1;
  QMap<unsigned char, TLibraryInfo*>* second = &f.server->libMapper(false);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->value('E'), effect);
  EXPECT_EQ(effect->m_storage, QByteArray("abc"));
  EXPECT_EQ(effect->m_storageIndex, 1);
  EXPECT_EQ(&f.server->libMapper(true), first);
  EXPECT_TRUE(effect->m_storage.isEmpty());
  EXPECT_EQ(effect->m_storageIndex, 0);
}
