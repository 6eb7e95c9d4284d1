// The library files of the disk data: the tables as a whole, the own and console forms byte for
// byte, round trips, the reading rules, and files from outside that are refused or skipped.
#include "LibraryManagerFixtures.h"

#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/LibraryDisk.h"
#include "memAPI2/container/CSmtDataDecoder.h"
#include "memAPI2/container/CSmtDataEncoder.h"

#include <QBuffer>
#include <QDataStream>
#include <QVariant>

#include <functional>

namespace {

// Checks how library disks are turned into files and back, working on byte arrays in memory.
// write() and read() pass the current disk through a QDataStream, in its own form or the
// console's, and hand on the result code, where 0 is success. container() builds input files from
// chosen records, so that tests can supply numbers, categories and damage that a disk would not
// write itself. The tests then compare bytes, entries, result codes and the messages for the user.
// Most of them work on the effect disk, which has kind 6, category 52 and 99 entries.
QByteArray write(LibraryDiskData& d, bool console, int* result = nullptr)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  const int r = d.WriteCurrentDisk(stream, console);
  if (result)
    *result = r;
  return bytes;
}

int read(LibraryDiskData& d, const QByteArray& bytes, bool console)
{
  // QBuffer wants a pointer to a non-const array, so the caller's constant bytes are copied first.
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  return d.ReadCurrentDisk(stream, console);
}

// One record for container(). The number is the one written to the file, not the disk index: in
// the own form of the effect disk, 123 stands for entry 0.
struct Rec {
  unsigned category;
  int number;
  QByteArray payload;
};

QByteArray container(unsigned category, const QList<Rec>& records, unsigned short stream = 768)
{
  CSmtDataEncoder encoder;
  if (!encoder.Start(stream, quint8(category)))
    return {};
  for (const Rec& r : records)
    encoder.SetData(quint8(r.category), quint16(r.number), r.payload.constData(), quint32(r.payload.size()));
  quint32 size = 0;
  const quint8* bytes = encoder.End(&size);
  // Copies the bytes out, because the encoder that returned the pointer is destroyed when this
  // function ends. If the encoder refuses to start, the caller gets an empty array instead.
  return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
}

// Appends one byte for each number given and does no splitting itself. Callers spell wider values
// out with the high byte first, as in 0x03, 0x00 for 768.
void appendBE(QByteArray& out, std::initializer_list<int> bytes)
{
  for (int b : bytes)
    out.append(char(b));
}

}  // namespace

TEST(LibraryDiskTablesTest, TenDisksOf765EntriesWithOneCategoryEach)
{
  using namespace LibraryDiskTables;
  int entries = 0;
  for (int i = 0; i < kNumDefaultDisks; ++i) {
    entries += defaultDiskDataInit[i];
    EXPECT_NE(categoryOfKind(defaultDiskIds[i]), 0u) << "disk " << i;
    // Compares each disk with those before it. Kinds and categories must both be unique, because a
    // disk can be selected by either one.
    for (int j = 0; j < i; ++j) {
      EXPECT_NE(defaultDiskIds[i], defaultDiskIds[j]);
      EXPECT_NE(categoryOfKind(defaultDiskIds[i]), categoryOfKind(defaultDiskIds[j]));
    }
    // The own form's numbers fit the container unchanged (below 256).
    EXPECT_LT(readOnlyOfKind(defaultDiskIds[i]) + defaultDiskDataInit[i], 256);
  }
  EXPECT_EQ(kNumDefaultDisks, 10);
  EXPECT_EQ(entries, 765);
  EXPECT_EQ(s_numKinds, 10);
  // Category 0 means that the kind has no disk. Kind 10 lies just past the table of ten kinds and
  // must give 0 rather than read beyond it.
  EXPECT_EQ(categoryOfKind(9), 0u);
  EXPECT_EQ(readOnlyOfKind(10), 0);
  // The last of the 99 effect entries has index 98, which makes 221 the highest number its own
  // form uses.
  EXPECT_EQ(readOnlyOfKind(6) + 98, 221);
}

TEST(LibraryDiskEntryTest, EmptyEntryHoldsTheSeventeenBytesOfTheDefaultText)
{
  LibItemData empty(true);
  EXPECT_FALSE(empty.isValid());
  ASSERT_EQ(empty.size(), 17);
  // The text has 16 characters; the seventeenth byte is the terminating zero of the literal, which
  // belongs to the entry's size.
  EXPECT_EQ(QByteArray(empty.data(), 17), QByteArray("[   No Data!   ]", 17));
  LibItemData copy(empty);
  EXPECT_FALSE(copy.isValid());
  LibItemData data("abc", 3);
  copy = data;
  EXPECT_TRUE(copy.isValid());
  EXPECT_EQ(QByteArray(copy.data(), copy.size()), QByteArray("abc"));
  // A null pointer turns the entry back into the empty one, and the size of 5 passed with it is
  // ignored.
  copy.setData(nullptr, 5);
  EXPECT_FALSE(copy.isValid());
  EXPECT_EQ(copy.size(), 17);

  LibraryDiskData d(LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                    LibraryDiskTables::defaultDiskIds);
  // An empty entry still has data and a size of 17, so isValidItem() is what tells it from a
  // filled one. Only an index past the end gives null and size 0.
  EXPECT_FALSE(d.isValidItem(0));
  ASSERT_EQ(d.getItemSize(0), 17);
  EXPECT_EQ(QByteArray(d.getItemData(0), 17), QByteArray("[   No Data!   ]", 17));
  EXPECT_EQ(d.getItem(99), nullptr);  // disk 0 has 99 entries
  EXPECT_EQ(d.getItemData(99), nullptr);
  EXPECT_EQ(d.getItemSize(99), 0);
}

TEST(LibraryDiskEntryTest, DisplayNames)
{
  const struct {
    QString file;
    QString shown;
  } cases[] = {
      {QStringLiteral("/home/studio/libraries/effects1"), QStringLiteral("effects1")},
      {QStringLiteral("effects2"), QStringLiteral("effects2")},
      {QString(), QStringLiteral("No File")},
  };
  LibraryDisk disk(6, 3);
  EXPECT_EQ(disk.displayname(), QStringLiteral("No File"));
  EXPECT_EQ(disk.libCatId(), 52u);
  for (const auto& c : cases) {
    // The shown name is the part after the last slash, while filename() keeps the full path. The
    // null name comes last, so it must also replace a name set earlier.
    disk.setFileName(c.file);
    EXPECT_EQ(disk.displayname(), c.shown);
    EXPECT_EQ(disk.filename(), c.file);
  }
}

TEST(LibraryDiskEntryTest, DiskSelection)
{
  LibraryDiskData d(LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                    LibraryDiskTables::defaultDiskIds);
  EXPECT_EQ(d.currentIndex(), 0);
  EXPECT_EQ(d.getCurrentNumReadOnly(), 1);
  // The argument is a kind, not an index: kind 6 sits at index 7.
  d.setCurrentDisk(6);
  EXPECT_EQ(d.currentIndex(), 7);
  EXPECT_EQ(d.getCurrentNumReadOnly(), 123);
  EXPECT_EQ(d.getCurrentNumItems(), 99);
  d.setCurrentDisk(9);  // no disk of that kind
  EXPECT_EQ(d.currentIndex(), 7);
  EXPECT_TRUE(d.setCurrentDiskByCatId(53));
  EXPECT_EQ(d.currentIndex(), 1);
  // An unknown category is reported by the return value, whereas an unknown kind above is passed
  // over silently. Both leave the selection where it was.
  EXPECT_FALSE(d.setCurrentDiskByCatId(99));
  EXPECT_EQ(d.currentIndex(), 1);
  EXPECT_EQ(d.getCurrentDisplayName(), QStringLiteral("No File"));
  EXPECT_TRUE(d.getCurrentFilename().isNull());
}

using LibraryFilesTest = LibServerFixture;

TEST_F(LibraryFilesTest, EntriesZeroAndFiveGiveTwoRecordsByteForByte)
{
  const QByteArray a = effectRecord(1, "Alpha");
  const QByteArray b = effectRecord(2, "Beta");
  setDisk(0, a);
  setDisk(5, b);

  // The whole file by hand: a category 52 container of stream 768 with a table of two records.
  auto expected = [](int first, int second, const QByteArray& x, const QByteArray& y) {
    // The offsets follow from the sizes: 16 header bytes, 8 for the table's header and two table
    // entries of 8 put the first record at 40. Its own 8-byte header and 88 data bytes move the
    // second to 136, or 0x88.
    QByteArray out;
    appendBE(out, {0x01, 0, 0, 0, 0, 0, 0, 0x08});  // category header
    appendBE(out, {0x01, 0x00, 0x34, 0x00, 0x00, 0x02, 0x03, 0x00});  // version, category 52, 2 entries, stream 768
    appendBE(out, {0x02, 0, 0, 0, 0, 0, 0, 0x10});  // table of two
    appendBE(out, {0x00, first, 0, 0, 0, 0, 0, 0x28});  // number, record at 40
    appendBE(out, {0x00, second, 0, 0, 0, 0, 0, 0x88});  // number, record at 136
    appendBE(out, {0x03, 0, 0, 0, 0, 0, 0, 0x58});  // 88 data bytes
    out += x;
    appendBE(out, {0x03, 0, 0, 0, 0, 0, 0, 0x58});
    out += y;
    return out;
  };
  int result = -1;
  // The own form adds the 123 read-only numbers to the index, so entries 0 and 5 become 123 and
  // 128.
  EXPECT_EQ(write(*disks, false, &result), expected(123, 128, a, b));
  EXPECT_EQ(result, 0);
  // The console form counts the same entries from 53, giving 53 and 58, and converts each record
  // while keeping its 88 bytes.
  EXPECT_EQ(write(*disks, true, &result), expected(53, 58, consoleForm(a), consoleForm(b)));
  EXPECT_EQ(result, 0);
}

TEST_F(LibraryFilesTest, RoundTripsInBothForms)
{
  const QByteArray a = effectRecord(3, "First");
  const QByteArray b = effectRecord(4, "Last");
  setDisk(0, a);
  setDisk(98, b);
  for (bool console : {false, true}) {
    const QByteArray file = write(*disks, console);
    // Erasing first makes sure that the entries checked below come from the file and are not left
    // over from setDisk().
    disks->eraseCurrentDisk();
    EXPECT_FALSE(disks->isValidItem(0));
    ASSERT_EQ(read(*disks, file, console), 0) << console;
    for (int i = 1; i < 98; ++i)
      EXPECT_FALSE(disks->isValidItem(unsigned(i))) << i;
    if (!console) {
      EXPECT_EQ(disk(0), a);
      EXPECT_EQ(disk(98), b);
    } else {
      // The console's form carries no display colour: the entries read back write the same file.
      EXPECT_EQ(write(*disks, true), file);
      // Puts the full records back, since the variant checks after the loop compare against a and
      // b and not against what the console form preserved.
      setDisk(0, a);
      setDisk(98, b);
    }
  }
  // The variant forms of one disk and of all disks.
  QVariant one;
  ASSERT_EQ(disks->WriteCurrentDisk(one, 52), 0);
  QVariant all;
  ASSERT_EQ(disks->WriteAllDisks(all), 0);
  // The map has an item for each of the ten disks, though this test fills just one of them.
  EXPECT_EQ(all.toMap().size(), 10);
  disks->eraseCurrentDisk();
  ASSERT_EQ(disks->ReadCurrentDisk(one, 52), 0);
  EXPECT_EQ(disk(98), b);
  disks->eraseCurrentDisk();
  ASSERT_EQ(disks->ReadAllDisks(all), 0);
  EXPECT_EQ(disk(0), a);
  EXPECT_EQ(disks->currentIndex(), kEffectDisk);

  // All disks in one container of several categories.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    ASSERT_EQ(disks->WriteAllDisks(stream), 0);
  }
  disks->eraseCurrentDisk();
  // Erasing has to come first, as it clears the selected disk. Moving the selection away then
  // shows that reading finds the effect disk by the records' category and leaves the selection
  // alone.
  disks->setCurrentDisk(0);
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    ASSERT_EQ(disks->ReadAllDisks(stream), 0);
  }
  EXPECT_EQ(disks->currentIndex(), 0);
  disks->setCurrentDisk(kEffectKind);
  EXPECT_EQ(disk(0), a);
  EXPECT_EQ(disk(98), b);
}

TEST_F(LibraryFilesTest, EmptyDiskWritesAContainerWithoutRecords)
{
  const QByteArray file = write(*disks, false);
  CSmtDataDecoder decoder;
  // A file without records is still a proper container: the decoder accepts it and then returns
  // null at the first request.
  ASSERT_TRUE(decoder.Start(768, file.constData(), quint32(file.size()), 0));
  quint8 kind = 0;
  quint16 number = 0;
  quint32 size = 0;
  EXPECT_EQ(decoder.GetData(&kind, &number, &size), nullptr);
  // The entry is set after the file was written. It survives the reading because a file replaces
  // just the entries it has records for and does not clear the disk first.
  setDisk(3, effectRecord(5, "Kept"));
  EXPECT_EQ(read(*disks, file, false), 0);
  EXPECT_TRUE(disks->isValidItem(3));
}

TEST_F(LibraryFilesTest, RecordNumbersOutsideTheDiskAreSkipped)
{
  const QByteArray r = effectRecord(6, "Edge");
  // The effect disk takes 123 to 221. Of these four, 122 falls just below and 222 would be index
  // 99, one past the end; 221 and 123 are entries 98 and 0. The refused numbers come before
  // accepted ones, so skipping must not stop the reading.
  const QByteArray file = container(52, {{52, 122, r}, {52, 221, r}, {52, 222, r}, {52, 123, r}});
  const LibraryDiskData::FileCheck check = disks->checkCurrentDisk(file, false);
  EXPECT_EQ(check.result, 0);
  EXPECT_EQ(check.taken, 2);
  EXPECT_EQ(check.skipped, 2);
  EXPECT_EQ(check.problem(), QStringLiteral("2 of its 4 records could not be read and were left out"));
  EXPECT_FALSE(disks->isValidItem(0)) << "checking reads nothing";
  ASSERT_EQ(read(*disks, file, false), 0);
  EXPECT_EQ(disk(98), r);
  EXPECT_EQ(disk(0), r);
  int valid = 0;
  // Counts the whole disk, so a skipped number that landed in some other entry would show up.
  for (int i = 0; i < 99; ++i)
    valid += disks->isValidItem(unsigned(i)) ? 1 : 0;
  EXPECT_EQ(valid, 2);
}

TEST_F(LibraryFilesTest, AForeignCategoryEndsTheReading)
{
  // A root of three categories in this order: effect records, a channel record, effect records.
  const QByteArray r = effectRecord(7, "Cat");
  // The third child's number 124 would be entry 1, a valid place, so its absence at the end can
  // only be due to the channel record before it.
  const QList<QByteArray> children{container(52, {{52, 123, r}}), container(53, {{53, 10, r}}),
                                   container(52, {{52, 124, r}})};
  auto put32 = [](QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
  };
  const int n = int(children.size());
  QByteArray root;
  appendBE(root, {0x01, 0, 0, 0, 0, 0, 0, 0x08, 0x01, 0x00, 0x00, 0x80, 0x00, n, 0x03, 0x00});
  appendBE(root, {0x02, 0, 0, 0, 0, 0, 0, 8 * n});
  const int tableAt = int(root.size());
  // The table is filled with zeros first and patched in the loop, because a child's offset is
  // known only once the children before it have been appended. With three children it ends at byte
  // 48, where the first child starts.
  root.append(QByteArray(8 * n, '\0'));
  for (int c = 0; c < n; ++c) {
    QByteArray child = children[c];
    const quint32 base = quint32(root.size());
    const int entries = (quint8(child[12]) << 8) | quint8(child[13]);
    for (int e = 0; e < entries; ++e) {  // the child's table offsets count from the root's first byte
      // A child's table entries start at byte 24, each with its offset in the last 4 of its 8
      // bytes. A single record lies at 32 within its child, so the first child, based at 48, gets
      // 80.
      const int at = 24 + 8 * e + 4;
      // The casts to quint8 keep bytes of 0x80 and above from being sign-extended where char is
      // signed, which would spoil the combined offset.
      const quint32 offset = (quint32(quint8(child[at])) << 24) | (quint32(quint8(child[at + 1])) << 16) |
                             (quint32(quint8(child[at + 2])) << 8) | quint8(child[at + 3]);
      put32(child, at, offset + base);
    }
    root[tableAt + 8 * c] = 0;
    root[tableAt + 8 * c + 1] = char(c == 1 ? 53 : 52);
    put32(root, tableAt + 8 * c + 4, base);
    root += child;
  }
  // Confirms that the decoder delivers the records in the order built here. If it sorted them by
  // category, the reading below would not meet the foreign one in the middle.
  CSmtDataDecoder order;
  ASSERT_TRUE(order.Start(768, root.constData(), quint32(root.size()), 0));
  QList<int> categories;
  quint8 kind = 0;
  quint16 number = 0;
  quint32 size = 0;
  while (order.GetData(&kind, &number, &size))
    categories << kind;
  ASSERT_EQ(categories, (QList<int>{52, 53, 52}));

  // The result is 0 because a record was taken before the foreign one. A file that has nothing but
  // a foreign record gives kFileForeignCategory in the next test.
  ASSERT_EQ(read(*disks, root, false), 0);
  EXPECT_EQ(disk(0), r);
  EXPECT_FALSE(disks->isValidItem(1));  // after the foreign record, though of the right category
}

TEST_F(LibraryFilesTest, BadFilesAreRefusedOrSkippedAndChangeNothingElse)
{
  const QByteArray good = effectRecord(8, "Good");
  const QByteArray kept = effectRecord(9, "Kept");
  const QByteArray valid = container(52, {{52, 124, good}});
  // Renews the checksum after a record was altered, so that the case fails for its length or
  // version and not for its checksum.
  auto withChecksum = [&](QByteArray r) {
    server->lock();
    effects()->SetCheckSumToBuffer(reinterpret_cast<quint8*>(r.data()), quint32(r.size()));
    server->unlock();
    return r;
  };
  QByteArray badChecksum = good;
  // Flips bits in the data and leaves the checksum as it was, so the two no longer agree.
  badChecksum[30] = char(badChecksum[30] ^ 0x5A);
  QByteArray badVersion = good;
  badVersion[17] = char(1);
  badVersion = withChecksum(badVersion);
  QByteArray wrongStream = valid;
  wrongStream[15] = char(0x01);  // stream 769
  QByteArray oversized = valid;
  // The container at the front is intact, so the 23896 bytes added behind it are the sole reason
  // to refuse the file.
  oversized.append(QByteArray(99 * 200 + 4096, '\0'));

  // The cuts follow the layout of the 128-byte valid file: 12 bytes end inside the 16-byte header,
  // 28 inside the table that ends at 32, and 118 inside the record. In the last case 53 is the
  // console's number for entry 0 and lies below the own form's range.
  const struct {
    const char* what;
    QByteArray file;
    int result;
  } cases[] = {
      {"empty", QByteArray(), LibraryDiskData::kFileEmpty},
      {"truncated header", valid.left(12), LibraryDiskData::kFileTooShort},
      {"truncated table", valid.left(28), LibraryDiskData::kFileTooShort},
      {"truncated record", valid.left(valid.size() - 10), LibraryDiskData::kFileTooShort},
      {"wrong stream id", wrongStream, LibraryDiskData::kFileNotContainer},
      {"other category", container(53, {{53, 124, good}}), LibraryDiskData::kFileForeignCategory},
      {"not a container", QByteArray("Lib File\nnot really"), LibraryDiskData::kFileNotContainer},
      {"oversized", oversized, LibraryDiskData::kFileTooLarge},
      {"87-byte record", container(52, {{52, 124, withChecksum(good.left(87))}}), LibraryDiskData::kFileDamagedRecord},
      {"89-byte record", container(52, {{52, 124, withChecksum(good + QByteArray(1, '\0'))}}),
       LibraryDiskData::kFileDamagedRecord},
      {"bad checksum", container(52, {{52, 124, badChecksum}}), LibraryDiskData::kFileDamagedRecord},
      {"bad version", container(52, {{52, 124, badVersion}}), LibraryDiskData::kFileDamagedRecord},
      {"bad record among good ones", container(52, {{52, 123, good}, {52, 124, badChecksum}, {52, 125, good}}),
       LibraryDiskData::kFileDamagedRecord},
      {"only records outside the disk", container(52, {{52, 53, good}, {52, 222, good}}),
       LibraryDiskData::kFileNothingReadable},
  };
  for (const auto& c : cases) {
    disks->eraseCurrentDisk();
    setDisk(0, kept);
    // Drops the undo steps made by the set-up, so that hasUndo() below would reveal one recorded
    // by the refused reading.
    disks->flushUndos();
    // The check and the reading agree, and neither changes a thing.
    EXPECT_EQ(disks->checkCurrentDisk(c.file, false).result, c.result) << c.what;
    EXPECT_EQ(read(*disks, c.file, false), c.result) << c.what;
    // In the case with a bad record among good ones, number 123 is a good record for this entry.
    // It must not replace the kept one, so the records have to be checked before the first is
    // stored.
    EXPECT_EQ(disk(0), kept) << c.what;
    EXPECT_FALSE(disks->isValidItem(1)) << c.what;
    EXPECT_FALSE(disks->isValidItem(2)) << c.what;
    EXPECT_FALSE(disks->hasUndo()) << c.what;
    EXPECT_FALSE(disks->checkCurrentDisk(c.file, false).problem().isEmpty()) << c.what;
    EXPECT_FALSE(LibraryDiskData::readFailureMessage(QStringLiteral("f"), c.result).isEmpty());
  }
  EXPECT_EQ(LibraryDiskData::readFailureMessage(QStringLiteral("/a/b"), LibraryDiskData::kFileEmpty),
            QStringLiteral("Could not open '/a/b' for reading: The file is empty"));
  // What the user reads names the entry and what is wrong with it.
  EXPECT_EQ(disks->checkCurrentDisk(container(52, {{52, 124, badChecksum}}), false).problem(),
            QStringLiteral("The record of No. 2 is damaged: its checksum does not match"));
  // Number 124 less the 123 read-only numbers is index 1, which the user sees counted from one as
  // No. 2.
  EXPECT_EQ(disks->checkCurrentDisk(container(52, {{52, 124, badVersion}}), false).problem(),
            QStringLiteral("The record of No. 2 is damaged: its data version is not this library's"));
  EXPECT_EQ(disks->checkCurrentDisk(valid.left(valid.size() - 10), false).problem(),
            QStringLiteral("The file is cut short: it ends inside its records"));
  // The good file itself is read.
  EXPECT_EQ(read(*disks, valid, false), 0);
  EXPECT_EQ(disk(1), good);
}

TEST_F(LibraryFilesTest, ConsoleFormFailsRatherThanDroppingEntries)
{
  setDisk(0, effectRecord(1, "One"));
  setDisk(1, QByteArray(40, 'x'));  // cannot be converted
  int result = 0;
  // Entry 0 could be converted, yet nothing at all is written: one entry that fails makes the
  // whole file fail, and the stream stays empty.
  EXPECT_TRUE(write(*disks, true, &result).isEmpty());
  EXPECT_EQ(result, LibraryDiskData::kFileConversion);

  // These disks have no server assigned, and the console form needs one to convert records. The
  // entry itself is good, so the missing server is what the result reports.
  LibraryDiskData noServer(LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                           LibraryDiskTables::defaultDiskIds);
  noServer.setCurrentDisk(kEffectKind);
  noServer.setItemData(0, effectRecord(1, "One").constData(), kEffectRecord);
  EXPECT_TRUE(write(noServer, true, &result).isEmpty());
  EXPECT_EQ(result, LibraryDiskData::kFileNoServer);
  // The own form needs no server to be written.
  EXPECT_FALSE(write(noServer, false, &result).isEmpty());
  EXPECT_EQ(result, 0);
}
